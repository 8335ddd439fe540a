// Items of "Write #" files written by hand: numbers, quoted strings with commas and blanks
// inside, items on one line or on many, and damaged texts.
#include <platform/vociscritte.h>

#include <gtest/gtest.h>

#include <QStringList>

namespace vociscritte_test {

QStringList testi(const std::vector<VociScritte::Voce> &v)
{
    QStringList s;
    for (const VociScritte::Voce &x : v)
        s << (x.virgolette ? QStringLiteral("\"") + x.testo + QStringLiteral("\"") : x.testo);
    return s;
}

TEST(VociScritte, ReadsItemsOnLinesAndAfterCommas)
{
    struct Caso
    {
        QByteArray testo;
        QStringList attese;
    };
    const Caso casi[] = {
        {"1\r\n2.5\r\n\"a, b\"\r\n", {"1", "2.5", "\"a, b\""}},
        {"1,-3,\"x\",.5\r\n\"\"\r\n", {"1", "-3", "\"x\"", ".5", "\"\""}},
        {"  7 , \"y z\" ,8\n9", {"7", "\"y z\"", "8", "9"}},
        {"\"\xe8\"\r\n", {QStringLiteral("\"\u00e8\"")}},
        {"", {}},
    };
    for (const Caso &c : casi) {
        const auto v = VociScritte::leggi(c.testo);
        ASSERT_TRUE(v) << c.testo.toStdString();
        EXPECT_EQ(testi(*v), c.attese) << c.testo.toStdString();
    }
}

TEST(VociScritte, AnUnclosedQuoteIsDamage)
{
    EXPECT_FALSE(VociScritte::leggi("1\r\n\"abc\r\n2\r\n"));
}

TEST(VociScritte, WholeNumbersOnly)
{
    EXPECT_EQ(VociScritte::intero({QStringLiteral("12"), false}), 12);
    EXPECT_EQ(VociScritte::intero({QStringLiteral("-3"), false}), -3);
    for (const char *t : {"", "-", "1.5", "abc", "1 2", "\xd9\xa3"})
        EXPECT_FALSE(VociScritte::intero({QString::fromUtf8(t), false})) << t;
}

} // namespace vociscritte_test
