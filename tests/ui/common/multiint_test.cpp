// Interval editor: the tick chain, typing, reading and validation through the controls.
#include "selettoriprove.h"
#include "support/qtprinters.h"

#include <common/campofiltrato.h>
#include <common/multiint.h>

#include <QCheckBox>

#include <gtest/gtest.h>

namespace multiint_test {

QCheckBox *casella(MultiInt &m, int i)
{
    return m.findChild<QCheckBox *>(QStringLiteral("Check1(%1)").arg(i - 1));
}
QLineEdit *minimo(MultiInt &m, int i)
{
    return m.findChild<QLineEdit *>(QStringLiteral("Text1(%1)").arg(i - 1));
}
QLineEdit *massimo(MultiInt &m, int i)
{
    return m.findChild<QLineEdit *>(QStringLiteral("Text2(%1)").arg(i - 1));
}

TEST(MultiInt, TickChain)
{
    MultiInt m;
    m.show();
    EXPECT_TRUE(casella(m, 1)->isVisible());
    EXPECT_FALSE(casella(m, 1)->isChecked());
    EXPECT_FALSE(casella(m, 2)->isVisible());
    EXPECT_FALSE(minimo(m, 1)->isVisible());

    casella(m, 1)->click();
    EXPECT_TRUE(minimo(m, 1)->isVisible());
    EXPECT_TRUE(massimo(m, 1)->isVisible());
    EXPECT_TRUE(casella(m, 2)->isVisible());
    casella(m, 2)->click();
    casella(m, 3)->click();
    casella(m, 2)->click(); // untick 2: 2..10 unticked and hidden
    EXPECT_FALSE(casella(m, 2)->isChecked());
    EXPECT_FALSE(casella(m, 3)->isChecked());
    EXPECT_FALSE(casella(m, 3)->isVisible());
    EXPECT_FALSE(minimo(m, 2)->isVisible());
    EXPECT_TRUE(casella(m, 2)->isVisible());

    m.setMin(3, 4); // golden row: ticks 3 and shows box 4
    EXPECT_TRUE(casella(m, 3)->isChecked());
    EXPECT_TRUE(casella(m, 4)->isVisible());
    EXPECT_EQ(minimo(m, 3)->text(), QStringLiteral("4"));
}

TEST(MultiInt, TypingAndReading)
{
    MultiInt m;
    m.show();
    casella(m, 1)->click();
    minimo(m, 1)->setFocus();
    Prove::scrivi(minimo(m, 1), QStringLiteral("2a,5-"));
    EXPECT_EQ(minimo(m, 1)->text(), QStringLiteral("2,5"));
    Prove::scrivi(massimo(m, 1), QStringLiteral("5%"));
    EXPECT_EQ(massimo(m, 1)->text(), QStringLiteral("5%"));
    EXPECT_EQ(m.getMin(1), 2.5);
    EXPECT_EQ(m.getMax(1), 0.0); // not a number
    EXPECT_EQ(m.getMin(2), -1.0);
    massimo(m, 1)->setText(QStringLiteral("5"));
    EXPECT_TRUE(m.Valida());
}

TEST(MultiInt, ValidaGoldenRows)
{
    const struct { bool tick; double min; const char *minT; const char *maxT; const char *msg; }
        casi[] = {
            {false, -2, "", "", "Attivare almeno un intervallo."},
            {true, -2, "", "5", "Inserire i valori per tutti gli intervalli attivi."},
            {true, -2, "7", "5", "I valori indicati come minimo non possono superare i valori "
                                 "indicati come massimo."},
            {true, -0.5, nullptr, "5", "Non sono ammessi valori negativi negli estremi degli "
                                       "intervalli."},
            {true, -2, "2,5", "5", nullptr},
        };
    for (const auto &c : casi) {
        Prove::Ambiente amb;
        MultiInt m;
        if (c.tick)
            casella(m, 1)->click();
        if (c.min > -1)
            m.setMin(1, c.min);
        if (c.minT)
            minimo(m, 1)->setText(QString::fromLatin1(c.minT));
        massimo(m, 1)->setText(QString::fromLatin1(c.maxT));
        const bool ok = m.Valida();
        EXPECT_EQ(ok, c.msg == nullptr);
        if (c.msg) {
            ASSERT_EQ(amb.messaggi.size(), 1);
            EXPECT_EQ(amb.messaggi[0].testo, QString::fromUtf8(c.msg));
            EXPECT_EQ(amb.messaggi[0].titolo, QStringLiteral("Attenzione"));
        } else {
            EXPECT_EQ(m.getMin(1), 2.5);
        }
    }
    MultiInt m;
    m.setMin(1, -1);
    EXPECT_FALSE(casella(m, 1)->isChecked());
}

TEST(MultiInt, Picture)
{
    MultiInt m;
    m.setMin(1, 1);
    m.setMax(1, 10);
    m.setMin(2, 2.5);
    m.resize(260, 120);
    m.show();
    Prove::fotografa(&m, QStringLiteral("MultiInt"));
}

} // namespace multiint_test
