// Wheel ticks: the short-name text and the Nazionale rules.
#include "support/qtprinters.h"

#include <common/selezioneruote.h>

#include <gtest/gtest.h>

namespace selezioneruote_test {

TEST(SelezioneRuote, StringaRuote)
{
    const struct { QList<int> ruote; const char *testo; } casi[] = {
        {{1, 6, 11}, "Ba.Na.Nz"},
        {{}, ""},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "Ba.Ca.Fi.Ge.Mi.Na.Pa.Ro.To.Ve"},
    };
    for (const auto &c : casi) {
        SelezioneRuote s;
        for (int w : c.ruote)
            s.setRuota(w, true);
        EXPECT_EQ(s.getStringaRuote(), QString::fromLatin1(c.testo));
        EXPECT_EQ(s.SelCount(), c.ruote.size());
    }
}

TEST(SelezioneRuote, SelTutteLeavesTheNazionale)
{
    SelezioneRuote s;
    s.setRuota(11, true);
    s.selTutte(true);
    EXPECT_EQ(s.SelCount(), 11);
    s.selTutte(false);
    EXPECT_EQ(s.SelCount(), 1);
    EXPECT_TRUE(s.ruota(11));
    s.setRuota(11, false);
    s.selTutte();
    EXPECT_FALSE(s.ruota(11));
    EXPECT_EQ(s.SelCount(), 10);
}

TEST(SelezioneRuote, VectorRoundTrip)
{
    SelezioneRuote s;
    QList<bool> in(12, false);
    in[2] = in[11] = true;
    s.copiaSel(in);
    EXPECT_EQ(s.getStringaRuote(), QStringLiteral("Ca.Nz"));
    QList<bool> out; // shorter than 1..11: grows
    s.getVettoreSel(out);
    ASSERT_EQ(out.size(), 12);
    EXPECT_EQ(out, in);
    // A short input vector counts the missing wheels as not ticked.
    s.copiaSel(QList<bool>{false, true});
    EXPECT_EQ(s.getStringaRuote(), QStringLiteral("Ba"));
}

} // namespace selezioneruote_test
