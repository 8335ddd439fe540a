// Interval editor: validation messages in order, numbers, visibility chain.
#include "support/catturaavvisi.h"
#include "support/qtprinters.h"

#include <common/modellointervalli.h>

#include <gtest/gtest.h>

namespace modellointervalli_test {

const char kManca[] = "Inserire i valori per tutti gli intervalli attivi.";
const char kOrdine[] = "I valori indicati come minimo non possono superare i valori indicati "
                       "come massimo.";
const char kNegativi[] = "Non sono ammessi valori negativi negli estremi degli intervalli.";
const char kNessuno[] = "Attivare almeno un intervallo.";

TEST(ModelloIntervalli, ValidaGoldenRows)
{
    const struct { bool tick; const char *min; const char *max; const char *errore; } casi[] = {
        {false, "", "", kNessuno},
        {true, "", "5", kManca},
        {true, "7", "5", kOrdine},
        {true, "2,5", "5", nullptr},
        {true, "0", "0", nullptr},
    };
    for (const auto &c : casi) {
        ModelloIntervalli m;
        m.setAttivo(1, c.tick);
        m.setTestoMin(1, QString::fromLatin1(c.min));
        m.setTestoMax(1, QString::fromLatin1(c.max));
        const auto e = m.errore();
        if (c.errore)
            EXPECT_EQ(e.value_or(QString()), QString::fromUtf8(c.errore)) << c.min;
        else
            EXPECT_FALSE(e.has_value()) << e.value_or(QString()).toStdString();
    }
}

TEST(ModelloIntervalli, NegativeBoundsAndSetters)
{
    ModelloIntervalli m;
    m.setMin(1, -1);
    EXPECT_FALSE(m.attivo(1));
    EXPECT_EQ(m.getMin(1), -1.0);
    m.setMin(1, -0.5);
    m.setMax(1, 5);
    EXPECT_TRUE(m.attivo(1));
    EXPECT_EQ(m.testoMin(1), QStringLiteral("-0,5"));
    EXPECT_EQ(m.errore().value_or(QString()), QString::fromUtf8(kNegativi));

    ModelloIntervalli ok;
    ok.setAttivo(1, true);
    ok.setTestoMin(1, QStringLiteral("2,5"));
    ok.setTestoMax(1, QStringLiteral("1.000"));
    EXPECT_EQ(ok.getMin(1), 2.5);
    EXPECT_EQ(ok.getMax(1), 1000.0);
    EXPECT_EQ(ok.getMin(2), -1.0);
    ok.setTestoMax(1, QStringLiteral("5%"));
    EXPECT_EQ(ok.getMax(1), 0.0); // not a number reads as 0
}

TEST(ModelloIntervalli, FirstFailingIntervalDecides)
{
    ModelloIntervalli m;
    m.setMin(1, 1);
    m.setMax(1, 2);
    m.setMin(2, 9);
    m.setMax(2, 3);
    m.setAttivo(3, true); // both texts empty, but interval 2 fails first
    EXPECT_EQ(m.errore().value_or(QString()), QString::fromUtf8(kOrdine));
}

TEST(ModelloIntervalli, VisibilityChain)
{
    ModelloIntervalli m;
    EXPECT_TRUE(m.casellaVisibile(1));
    EXPECT_FALSE(m.casellaVisibile(2));
    EXPECT_FALSE(m.testiVisibili(1));

    m.setMin(3, 4);
    EXPECT_TRUE(m.attivo(3));
    EXPECT_TRUE(m.testiVisibili(3));
    EXPECT_TRUE(m.casellaVisibile(4));
    EXPECT_FALSE(m.attivo(4));

    m.setAttivo(1, true);
    m.setAttivo(2, true);
    m.setAttivo(2, false);
    for (int i = 2; i <= 10; ++i) {
        EXPECT_FALSE(m.attivo(i)) << i;
        EXPECT_FALSE(m.testiVisibili(i)) << i;
    }
    EXPECT_TRUE(m.casellaVisibile(2));
    EXPECT_FALSE(m.casellaVisibile(3));
    EXPECT_TRUE(m.attivo(1));

    m.setAttivo(10, true); // the last has no next box
    EXPECT_TRUE(m.attivo(10));
}

TEST(ModelloIntervalli, ValidaShowsTheMessage)
{
    CatturaAvvisi avvisi;
    ModelloIntervalli m;
    EXPECT_FALSE(m.Valida());
    ASSERT_EQ(avvisi.messaggi.size(), 1);
    EXPECT_EQ(avvisi.messaggi[0].titolo, QStringLiteral("Attenzione"));
    EXPECT_EQ(avvisi.messaggi[0].icona, Avvisi::Icona::Avvertenza);
    EXPECT_EQ(avvisi.messaggi[0].testo, QString::fromUtf8(kNessuno));
    EXPECT_FALSE(m.Valida(true));
    EXPECT_EQ(avvisi.messaggi.size(), 1);
}

TEST(ModelloIntervalli, TypedCharacters)
{
    for (QChar c : QStringLiteral("0123456789.,'%"))
        EXPECT_TRUE(ModelloIntervalli::carattereAmmesso(c)) << int(c.unicode());
    for (QChar c : QStringLiteral("a-+ e"))
        EXPECT_FALSE(ModelloIntervalli::carattereAmmesso(c)) << int(c.unicode());
}

} // namespace modellointervalli_test
