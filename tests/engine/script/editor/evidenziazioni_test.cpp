// Background highlights as ranges, checked against one colour per character painted in turn.
#include <script/editor/evidenziazioni.h>

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace evidenziazioni_test {

using Evidenziazioni::Tratto;

std::vector<std::uint32_t> pittura(const std::vector<Tratto> &t, int n)
{
    std::vector<std::uint32_t> c(std::size_t(n), 0);
    for (const Tratto &x : t)
        for (int i = x.inizio; i < x.fine; ++i)
            c[std::size_t(i)] = x.colore;
    return c;
}

TEST(Evidenziazioni, ANewRangeCutsTheOnesBeneathIt)
{
    const std::uint32_t giallo = 0x0000FFFF, verde = 0x0000FF00;
    // A line holding a highlighted part: the inner highlight goes.
    EXPECT_EQ(Evidenziazioni::evidenzia({{3, 5, verde}}, 0, 10, giallo), (std::vector<Tratto>{{0, 10, giallo}}));
    // A range inside an older one: the old one stops at its start and goes on after its end.
    EXPECT_EQ(Evidenziazioni::evidenzia({{0, 10, verde}}, 3, 5, giallo),
              (std::vector<Tratto>{{0, 3, verde}, {3, 5, giallo}, {5, 10, verde}}));
    EXPECT_EQ(Evidenziazioni::evidenzia({{0, 10, verde}}, 4, 4, giallo), (std::vector<Tratto>{{0, 10, verde}}));
    EXPECT_TRUE(Evidenziazioni::rimuovi({{0, 3, verde}, {3, 5, giallo}}, 0, true).empty());
    EXPECT_EQ(Evidenziazioni::rimuovi({{0, 3, verde}, {3, 5, giallo}}, giallo, false),
              (std::vector<Tratto>{{0, 3, verde}}));
}

TEST(Evidenziazioni, RandomRangesAgreeWithPaintingCharacters)
{
    QRandomGenerator g(111);
    for (int prova = 0; prova < 500; ++prova) {
        const int n = 20;
        std::vector<Tratto> t;
        std::vector<std::uint32_t> attesi(n, 0);
        for (int k = 0; k < 6; ++k) {
            const int a = int(g.bounded(n + 1)), b = int(g.bounded(n + 1));
            const std::uint32_t c = 1 + g.bounded(3u);
            t = Evidenziazioni::evidenzia(t, std::min(a, b), std::max(a, b), c);
            for (int i = std::min(a, b); i < std::max(a, b); ++i)
                attesi[std::size_t(i)] = c;
            ASSERT_EQ(pittura(t, n), attesi);
            for (std::size_t i = 1; i < t.size(); ++i)
                ASSERT_LE(t[i - 1].fine, t[i].inizio);
        }
        const std::uint32_t via = 1 + g.bounded(3u);
        for (auto &c : attesi)
            if (c == via)
                c = 0;
        ASSERT_EQ(pittura(Evidenziazioni::rimuovi(t, via, false), n), attesi);
    }
}

} // namespace evidenziazioni_test
