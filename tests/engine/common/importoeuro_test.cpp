// Euro box rules: five-cent rounding, texts, typed characters.
#include "support/qtprinters.h"

#include <common/importoeuro.h>

#include <gtest/gtest.h>

namespace importoeuro_test {

TEST(ImportoEuro, RoundingGoldenRows)
{
    const struct { const char *in; const char *out; } casi[] = {
        {"1,23", "1,25"}, {"1,22", "1,20"}, {"1,27", "1,25"}, {"1,28", "1,30"},
        {"0,99", "1,00"}, {"2,00", "2,00"}, {"", "0,00"}, {"1234,5", "1.234,50"},
        {"0,024", "0,00"}, {"0,026", "0,05"}, {"1.000,03", "1.000,05"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ImportoEuro::testoArrotondato(QString::fromLatin1(c.in)),
                  QString::fromLatin1(c.out)) << c.in;
    EXPECT_EQ(ImportoEuro::valore(QString()), 0);
    EXPECT_EQ(ImportoEuro::valore(QStringLiteral("abc")), 0);
}

TEST(ImportoEuro, MoneyText)
{
    EXPECT_EQ(ImportoEuro::testo(Vb::toCurrency(1234.5)), QStringLiteral("1.234,50"));
    EXPECT_EQ(ImportoEuro::valore(QStringLiteral("1.234,50")), Vb::toCurrency(1234.5));
}

TEST(ImportoEuro, TypedCharacters)
{
    for (QChar c : QStringLiteral("0123456789,"))
        EXPECT_TRUE(ImportoEuro::carattereAmmesso(c));
    for (QChar c : QStringLiteral("abc.-+ "))
        EXPECT_FALSE(ImportoEuro::carattereAmmesso(c));
}

} // namespace importoeuro_test
