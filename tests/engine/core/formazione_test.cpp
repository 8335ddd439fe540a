// Formation parsing: the rule that fails first names the message.
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <core/avvisi.h>
#include <core/formazione.h>
#include <core/modlanguage.h>

#include <gtest/gtest.h>

namespace formazione_test {

using namespace Principale;
using E = ErroreFormazione;

TEST(Formazione, RulesInOrder)
{
    const struct { const char *text; int max; int high; bool required; E error; } cases[] = {
        {"5.23.78", 10, 90, false, E::Nessuno},
        {"5. 23", 10, 90, false, E::CarattereNonValido},
        {"5a", 10, 90, false, E::CarattereNonValido},
        {"5..23", 10, 90, false, E::ErroreNumeri},
        {"5.", 10, 90, false, E::ErroreNumeri},
        {".5", 10, 90, false, E::ErroreNumeri},
        {"0", 10, 90, false, E::ErroreNumeri},
        {"00", 10, 90, false, E::ErroreNumeri},
        {"91", 10, 90, false, E::NumeriMaggioriDi},
        {"95.95", 10, 90, false, E::NumeriMaggioriDi},
        {"3.95.3", 10, 90, false, E::NumeriRipetuti},
        {"1.2.3.4.5.6.7.8.9.10.11", 10, 90, false, E::MassimoNumeri},
        {"1.2.3.4.5.6.7.8.9.10.0", 10, 90, false, E::MassimoNumeri},
        {"", 10, 90, false, E::Nessuno},
        {"", 10, 90, true, E::FormazioneNonIndicata},
        {"41", 10, 40, false, E::NumeriMaggioriDi},
        {"95", 10, 100, false, E::NumeriMaggioriDi},
        {"05.7", 10, 90, false, E::Nessuno},
        {"99999999999999999999", 10, 90, false, E::NumeriMaggioriDi},
    };
    for (const auto &c : cases) {
        QString text = QString::fromLatin1(c.text);
        QList<std::int16_t> numbers;
        EXPECT_EQ(AnalizzaFormazione(text, c.max, numbers, c.high, c.required), c.error) << c.text;
        EXPECT_EQ(numbers.size(), c.max + 1) << c.text;
        if (c.error != E::Nessuno) {
            EXPECT_EQ(numbers.count(0), numbers.size()) << c.text;
        }
    }
}

TEST(Formazione, KeepsTheWrittenOrderAndRewritesDashes)
{
    QString text = QStringLiteral("5-23-78");
    QList<std::int16_t> numbers;
    ASSERT_TRUE(LeggiFormazione(text, 5, numbers, 90, false, true));
    EXPECT_EQ(text, QStringLiteral("5.23.78"));
    EXPECT_EQ(numbers, (QList<std::int16_t>{3, 5, 23, 78, 0, 0}));
}

TEST(Formazione, MessagesAreShownUnlessSilent)
{
    TempDataFolder data;
    modLanguage::ImpostaFileLingua(data.file(QStringLiteral("lang.ita")));
    QList<Avvisi::Messaggio> shown;
    const auto previous = Avvisi::imposta([&](const Avvisi::Messaggio &m) { shown << m; });
    QList<std::int16_t> numbers;
    QString text = QStringLiteral("1.2.3");
    EXPECT_FALSE(LeggiFormazione(text, 2, numbers, 90, false, true));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(LeggiFormazione(text, 2, numbers, 90));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].titolo, QStringLiteral("Errore di digitazione"));
    EXPECT_TRUE(shown[0].testo.contains(QLatin1String("2"))) << shown[0].testo.toStdString();
    EXPECT_FALSE(shown[0].testo.contains(QLatin1String("%1")));
    text = QStringLiteral("91");
    EXPECT_FALSE(LeggiFormazione(text, 5, numbers, 90));
    EXPECT_TRUE(shown.last().testo.contains(QLatin1String("90")));
    Avvisi::imposta(previous);
    modLanguage::ImpostaFileLingua(QString());
}

} // namespace formazione_test
