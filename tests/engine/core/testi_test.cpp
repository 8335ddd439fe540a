// Number-list texts, text utilities and the string builders.
#include "support/qtprinters.h"

#include <core/cl_strcount.h>
#include <core/cspeedstring.h>
#include <core/testi.h>

#include <memory>

#include <gtest/gtest.h>

namespace testi_test {

using namespace Principale;

TEST(Testi, NumberLists)
{
    EXPECT_EQ(StringaNumeri({3, 5, 0, 12}, true), QStringLiteral("05.12"));
    EXPECT_EQ(StringaNumeri({3, 5, 0, 12}, false), QStringLiteral("5.12"));
    EXPECT_EQ(StringaNumeri({0}, true), QString());
    EXPECT_EQ(StringaSelezionati(QList<int>{1, 0, 1, 0, 0, 7}), QStringLiteral("02.05"));
    EXPECT_EQ(StringaSelezionati(QList<int>{}), QString());
    EXPECT_EQ(StringaVettore({1, 2, 33}), QStringLiteral("01.02.33"));
}

TEST(Testi, SplittingAndCounting)
{
    QStringList parts;
    DividiTesto(QStringLiteral("1,2;3"), QStringLiteral(",;"), parts);
    EXPECT_EQ(parts, (QStringList{QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    DividiTesto(QStringLiteral("a,,b"), QStringLiteral(","), parts);
    EXPECT_EQ(parts, (QStringList{QString(), QStringLiteral("a"), QString(), QStringLiteral("b")}));
    DividiTesto(QString(), QStringLiteral(","), parts);
    EXPECT_EQ(parts, (QStringList{QString(), QString()}));
    EXPECT_EQ(ContaOccorrenze(QStringLiteral("Abcabc"), QStringLiteral("BC")), 2);
    EXPECT_EQ(ContaOccorrenze(QStringLiteral("aaa"), QStringLiteral("aa")), 1);
    EXPECT_EQ(ContaOccorrenze(QString(), QStringLiteral("a")), 0);
    EXPECT_EQ(ContaCaratteri(QStringLiteral("1,2;3;"), QStringLiteral(",;")), 3);
}

TEST(Testi, AlignmentQuotesAndSmallHelpers)
{
    EXPECT_EQ(AllineaTesto(QStringLiteral("ab"), true, 5), QStringLiteral("ab   "));
    EXPECT_EQ(AllineaTesto(QStringLiteral("ab"), false, 5), QStringLiteral("   ab"));
    EXPECT_EQ(AllineaTesto(QStringLiteral("abcdef"), true, 3), QStringLiteral("abcdef"));
    EXPECT_EQ(Virgolette(QStringLiteral("x")), QStringLiteral("\"x\""));
    EXPECT_EQ(TogliUltimo(QStringLiteral("abc")), QStringLiteral("ab"));
    EXPECT_EQ(TogliUltimo(QString()), QString());
}

TEST(Testi, CurrencyInTheItalianStyle)
{
    EXPECT_EQ(ValutaDaTesto(QStringLiteral("1.234,50")), 12345000);
    EXPECT_EQ(ValutaDaTesto(QStringLiteral("0,5")), 5000);
    EXPECT_EQ(ValutaDaTesto(QStringLiteral("  ")), 0);
    EXPECT_EQ(ValutaDaTesto(QStringLiteral("abc")), 0);
    EXPECT_EQ(FormatoValuta(12345000), QStringLiteral("1.234,50"));
    EXPECT_EQ(FormatoValuta(-5000), QStringLiteral("-0,50"));
}

// An amount is shown by its exact value in ten-thousandths, rounded to the cent with halves
// away from zero: the amounts on a half cent that a double holds just below or above it
// (6,675 is 6,67499... as a double, 1,265 is 1,26499...) round as the digits say.
TEST(Testi, CurrencyRoundsItsExactHalfCentsAwayFromZero)
{
    struct Caso
    {
        Vb::Currency valore;
        const char *atteso;
    };
    const Caso casi[] = {
        {66750, "6,68"},
        {12650, "1,27"},
        {-7350, "-0,74"},
        {-66750, "-6,68"},
        {10050, "1,01"},
        {10049, "1,00"},
        {10051, "1,01"},
        {-10049, "-1,00"},
        {49, "0,00"},
        {50, "0,01"},
        {-49, "0,00"},
        {-50, "-0,01"},
        {0, "0,00"},
        {99950, "10,00"},
        {9999950, "1.000,00"},
        {12345675050, "1.234.567,51"},
        {-12345675050, "-1.234.567,51"},
        {9223372036854775807, "922.337.203.685.477,58"},
        {-9223372036854775807 - 1, "-922.337.203.685.477,58"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(FormatoValuta(c.valore), QString::fromLatin1(c.atteso)) << c.valore;
}

TEST(CSpeedString, GrowsInSteps)
{
    cSpeedString b;
    EXPECT_EQ(b.Data(), QString());
    b.Append(QString(3000, QLatin1Char('x')));
    EXPECT_EQ(b.capacita(), 3072);
    EXPECT_EQ(b.Data().size(), 3000);
    b.Reset();
    EXPECT_EQ(b.Data(), QString());
    b.Append(QStringLiteral("abcdef"), 3);
    b.Append(QStringLiteral("èé"), 0);
    EXPECT_EQ(b.Data(), QStringLiteral("abcèé"));
    cSpeedString other;
    other.Append(QStringLiteral("z"));
    EXPECT_EQ(b.Data(), QStringLiteral("abcèé"));
    EXPECT_EQ(other.Data(), QStringLiteral("z"));
}

TEST(ClStrCount, CountsAndFinds)
{
    const auto c = std::make_unique<cl_strcount>();
    const QString t = QStringLiteral("Abc abc ABC");
    EXPECT_EQ(c->Conta(t, QStringLiteral("abc"), 1, false), 1);
    EXPECT_EQ(c->Conta(t, QStringLiteral("abc"), 1, true), 3);
    EXPECT_EQ(c->Conta(t, QStringLiteral("abc"), 2, true), 2);
    EXPECT_EQ(c->Trova(t, QStringLiteral("ABC"), 1, false), 9);
    EXPECT_EQ(c->Trova(t, QStringLiteral("x"), 1, false), 0);
    EXPECT_EQ(c->TrovaUltima(t, QStringLiteral("abc"), 0, true), 9);
    EXPECT_EQ(c->TrovaUltima(t, QStringLiteral("abc"), 8, true), 5);
    EXPECT_EQ(c->Conta(QStringLiteral("šŠ"), QStringLiteral("Š"), 1, true), 2);
}

} // namespace testi_test
