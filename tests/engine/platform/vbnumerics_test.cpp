// The numeric conversions every figure of the program goes through.
#include "support/qtprinters.h"

#include <platform/vbnumerics.h>

#include <charconv>
#include <iomanip>
#include <random>
#include <string>
#include <gtest/gtest.h>

#include <limits>

namespace vbnumerics_test {

TEST(VbNumerics, WholeNumbersRoundHalvesToEven)
{
    const struct { double x; double round; int cint; } cases[] = {
        {0.5, 0, 0}, {1.5, 2, 2}, {2.5, 2, 2}, {3.5, 4, 4}, {-2.5, -2, -2}, {-3.5, -4, -4},
        {2.4999, 2, 2}, {2.5001, 3, 3}, {-0.4, 0, 0}, {32767.4, 32767, 32767},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Vb::roundHalfEven(c.x), c.round) << c.x;
        bool ok = false;
        EXPECT_EQ(Vb::CInt(c.x, &ok), c.cint) << c.x;
        EXPECT_TRUE(ok) << c.x;
    }
}

TEST(VbNumerics, OverflowIsReportedNotWrapped)
{
    bool ok = true;
    EXPECT_EQ(Vb::CInt(32767.5, &ok), 0); // rounds to 32768
    EXPECT_FALSE(ok);
    EXPECT_EQ(Vb::CInt(-32768.5, &ok), -32768); // rounds to even -32768
    EXPECT_TRUE(ok);
    EXPECT_EQ(Vb::CLng(2147483647.0, &ok), 2147483647);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Vb::CLng(2147483648.0, &ok), 0);
    EXPECT_FALSE(ok);
}

TEST(VbNumerics, RoundIntFix)
{
    EXPECT_DOUBLE_EQ(Vb::Round(2.345, 2), 2.34); // 2.345 is just below in binary... or even
    EXPECT_DOUBLE_EQ(Vb::Round(2.5), 2.0);
    EXPECT_DOUBLE_EQ(Vb::Round(1.005, 1), 1.0);
    EXPECT_DOUBLE_EQ(Vb::Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(Vb::Round(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(Vb::Int(-1.5), -2.0);
    EXPECT_DOUBLE_EQ(Vb::Fix(-1.5), -1.0);
    EXPECT_DOUBLE_EQ(Vb::Int(1.9), 1.0);
}

TEST(VbNumerics, RoundAndCurrencyTieOnlyOnExactHalves)
{
    // Large scaled values: a value near a half is no half (the old tolerance grew with size).
    const struct { double x; int digits; double rounded; } rounds[] = {
        {1234567.0011, 3, 1234567.001}, {98765432.11, 2, 98765432.11}, {2.718281828459045, 10, 2.7182818285},
        {1234567.0015, 3, 1234567.002}, {1234567.0025, 3, 1234567.002}, {-0.125, 2, -0.12},
        {123456789.12500001, 2, 123456789.13}, {9.995, 2, 10.0}, {0.0005, 3, 0.0}, {1.5, 30, 1.5},
    };
    for (const auto &c : rounds)
        EXPECT_EQ(Vb::Round(c.x, c.digits), c.rounded) << c.x << " " << c.digits;
    EXPECT_EQ(Vb::RoundSingle(2.345f, 2), 2.34);
    const struct { double x; Vb::Currency units; } currencies[] = {
        {1234567.00005, 12345670000}, {1234567.00015, 12345670002}, {98765432.11, 987654321100},
        {0.00005, 0}, {-0.00015, -2}, {2.34565, 23456}, {123456789012.34567, 1234567890123457},
        {0.0003, 3}, {2.0001, 20001}, {1.2345, 12345}, {-0.0003, -3}, {7, 70000}, {0, 0},
    };
    for (const auto &c : currencies)
        EXPECT_EQ(Vb::toCurrency(c.x), c.units) << c.x;
}

TEST(VbNumerics, ValReadsTheLeadingNumber)
{
    const struct { const char *text; double value; } cases[] = {
        {"", 0}, {"abc", 0}, {"12", 12}, {"  12abc", 12}, {"1 2 3", 123},
        {" 1615 198th Street", 1615198}, {"-3.5", -3.5}, {"+7", 7}, {"3,5", 3},
        {"1e3", 1000}, {"2D2", 200}, {"1e", 1}, {".5", 0.5}, {"&HFF", 255},
        {"&HFFFF", -1}, {"&H7FFF", 32767}, {"&O17", 15}, {"1.2.3", 1.2}, {"0", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Vb::Val(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(VbNumerics, IsNumericAcceptsCommaOrPoint)
{
    EXPECT_TRUE(Vb::IsNumeric(u" 12 "));
    EXPECT_TRUE(Vb::IsNumeric(u"3,5"));
    EXPECT_DOUBLE_EQ(Vb::toNumber(u"3,5"), 3.5);
    EXPECT_FALSE(Vb::IsNumeric(u""));
    EXPECT_FALSE(Vb::IsNumeric(u"1.2.3"));
    EXPECT_FALSE(Vb::IsNumeric(u"12a"));
}

TEST(VbNumerics, NumberTexts)
{
    const struct { double x; const char *text; } cases[] = {
        {0, "0"}, {1, "1"}, {-1.5, "-1.5"}, {0.1, "0.1"}, {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"}, {1e15, "1E+15"}, {2.5e-20, "2.5E-20"},
        {11.232, "11.232"}, {0.0001, "0.0001"}, {1e-5, "1E-05"}, {-1.0 / 30000, "-3.33333333333333E-05"},
        {999999999999999.9, "1E+15"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Vb::numberText(c.x), QString::fromLatin1(c.text)) << c.x;
    // A Single's seven digits.
    EXPECT_EQ(Vb::numberText(double(1.0f / 3), 7), QStringLiteral("0.3333333"));
    EXPECT_EQ(Vb::numberText(double(1e7f), 7), QStringLiteral("1E+07"));
    EXPECT_EQ(Vb::numberText(double(1.0f / 30000), 7), QStringLiteral("3.333333E-05"));
    EXPECT_EQ(Vb::Str(5), QStringLiteral(" 5"));
    EXPECT_EQ(Vb::Str(-5), QStringLiteral("-5"));
}

TEST(VbNumerics, CurrencyIsScaledByTenThousand)
{
    EXPECT_EQ(Vb::toCurrency(1.5), 15000);
    EXPECT_EQ(Vb::toCurrency(0.00005), 0); // half to even
    EXPECT_EQ(Vb::toCurrency(0.00015), 2);
    EXPECT_DOUBLE_EQ(Vb::fromCurrency(12345), 1.2345);
}

// Currency from the decimal digits of the double, written here: its shortest digits that read
// back as the same double, then half to even at the fourth place.
Vb::Currency valutaDalleCifre(double x)
{
    char buf[128];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::abs(x), std::chars_format::fixed);
    std::string t(buf, r.ptr);
    if (t.find('.') == std::string::npos)
        t += '.';
    t += "00000";
    const std::size_t punto = t.find('.');
    long long unita = std::stoll(t.substr(0, punto)) * 10000 + std::stoll(t.substr(punto + 1, 4));
    const std::string resto = t.substr(punto + 5);
    const bool meta = resto[0] == '5' && resto.find_first_not_of('0', 1) == std::string::npos;
    if (resto[0] > '5' || (resto[0] == '5' && !meta) || (meta && unita % 2 == 1))
        ++unita;
    return x < 0 ? -unita : unita;
}

TEST(VbNumerics, CurrencyAgreesWithTheDigitsOnProductsOfStakesAndPrizes)
{
    std::mt19937_64 g(20261216);
    std::uniform_real_distribution<double> u(-50000, 50000);
    for (int i = 0; i < 200000; ++i) {
        const double x = i % 3 == 0 ? u(g) : (i % 3 == 1 ? 11.232 / (1 + i % 45) * (0.05 * (1 + i % 200)) * 0.92
                                                         : (i % 4096) / 32.0 + 1e-4 * (i % 7));
        ASSERT_EQ(Vb::toCurrency(x), valutaDalleCifre(x)) << std::setprecision(17) << x;
    }
}

TEST(VbNumerics, DatesAreDaysSince1899)
{
    EXPECT_DOUBLE_EQ(Vb::fromDate(QDate(1899, 12, 30)), 0.0);
    EXPECT_DOUBLE_EQ(Vb::fromDate(QDate(1900, 1, 1)), 2.0);
    EXPECT_DOUBLE_EQ(Vb::fromDate(QDate(2026, 8, 21)), 46255.0);
    EXPECT_DOUBLE_EQ(Vb::fromDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_EQ(Vb::toDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_EQ(Vb::toDateTime(46255.5), QDateTime(QDate(2026, 8, 21), QTime(12, 0)));
    const QDateTime wfl(QDate(2013, 1, 21), QTime(23, 0));
    EXPECT_EQ(Vb::toDateTime(Vb::fromDateTime(wfl)), wfl);
    EXPECT_EQ(Vb::toDate(46255.99), QDate(2026, 8, 21));
}

TEST(VbNumerics, SerialsOutsideTheDateRangeGiveNoDate)
{
    // 1 January 100 .. 31 December 9999, as VB.
    EXPECT_EQ(Vb::toDate(-657434.0), QDate(100, 1, 1));
    EXPECT_EQ(Vb::toDate(-657434.5), QDate(100, 1, 1)); // the fraction counts forward
    EXPECT_EQ(Vb::toDate(2958465.5), QDate(9999, 12, 31));
    EXPECT_TRUE(Vb::isDateSerial(2958465.99));
    const double fuori[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), 2958466.0, -657435.0, 1e300, -1e300,
                            9.3e18, -9.3e18};
    for (double x : fuori) {
        EXPECT_FALSE(Vb::isDateSerial(x)) << x;
        EXPECT_FALSE(Vb::toDate(x).isValid()) << x;
        EXPECT_FALSE(Vb::toDateTime(x).isValid()) << x;
    }
}

TEST(VbNumerics, ColoursKeepRedInTheLowByte)
{
    EXPECT_EQ(Vb::RGB(172, 141, 245), 16092588u);
    EXPECT_EQ(Vb::redOf(16092588u), 172);
    EXPECT_EQ(Vb::greenOf(16092588u), 141);
    EXPECT_EQ(Vb::blueOf(16092588u), 245);
}

} // namespace vbnumerics_test
