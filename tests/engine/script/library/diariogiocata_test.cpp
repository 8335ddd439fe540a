// The diary of one play in one call: a play that never starts is noted once, however many
// colpi fall beyond the archive.
#include <script/library/diariogiocata.h>

#include <gtest/gtest.h>

namespace diariogiocata_test {

TEST(DiarioGiocata, NotStartedIsNotedOnce)
{
    DiarioGiocata d;
    for (int c = 1; c <= 3; ++c)
        d.nonIniziata(3);
    EXPECT_EQ(d.testo, QStringLiteral("     i.c. (3 colpi)"));
    ASSERT_EQ(d.righe.size(), 1u);
    EXPECT_EQ(d.righe[0].esito, QStringLiteral("i.c."));
    EXPECT_EQ(d.righe[0].colpo, QStringLiteral("(3 colpi)"));
}

} // namespace diariogiocata_test
