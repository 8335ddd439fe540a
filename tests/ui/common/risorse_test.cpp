// The program's pictures exist at the sizes the windows lay them out with.
#include <common/risorse.h>

#include <gtest/gtest.h>

namespace risorse_test {

TEST(Risorse, IconsAndGamePictures)
{
    for (int id : {151, 152, 2400, 2401, 2402, 2403, 2404, 2405, 2406, 2407, 2408, 2409, 2411,
                   2412, 2413, 2414, 2415, 2417, 2418, 2419, 2421, 2422})
        EXPECT_FALSE(Risorse::icona(id).isNull()) << id;
    EXPECT_EQ(Risorse::immagine(2406).size(), QSize(32, 32));
    for (int g = 0; g < 8; ++g) {
        EXPECT_EQ(Risorse::immagine(2500 + g).size(), QSize(16, 16)) << g;
        EXPECT_EQ(Risorse::immagine(3500 + g).size(), QSize(32, 32)) << g;
        EXPECT_FALSE(Risorse::iconaGioco(g, true).isNull());
    }
    EXPECT_TRUE(Risorse::icona(2499).isNull());
    EXPECT_TRUE(Risorse::percorso(1).isEmpty());
}

TEST(Risorse, LogosAtTheirLayoutSizes)
{
    const struct { int id; int w; int h; } casi[] = {
        {101, 600, 97}, {110, 236, 109}, {111, 436, 91}, {112, 159, 89}, {113, 306, 74},
        {123, 1200, 193}, {124, 294, 213}, {125, 576, 87}, {126, 730, 183}, {127, 454, 150},
    };
    for (const auto &c : casi) {
        EXPECT_EQ(Risorse::immagineGif(c.id).size(), QSize(c.w, c.h)) << c.id;
        EXPECT_FALSE(Risorse::datiGif(c.id).isEmpty()) << c.id;
    }
    EXPECT_EQ(Risorse::bitmap(103).size(), QSize(482, 119));
    EXPECT_FALSE(Risorse::bitmap(101).isNull());
    EXPECT_TRUE(Risorse::datiGif(999).isEmpty());
    EXPECT_TRUE(Risorse::immagineGif(999).isNull());
}

} // namespace risorse_test
