// The Mersenne Twister against the reference sequence, and lottery draws.
#include <core/avvisi.h>
#include <core/modmersenne.h>

#include <random>
#include <set>

#include <gtest/gtest.h>

namespace modmersenne_test {

TEST(ModMersenne, MatchesTheReferenceSequence)
{
    modMersenne::Inizializza(5489);
    EXPECT_EQ(modMersenne::Genera32Positivo(), 3499211612.0);
    modMersenne::Inizializza(5489);
    EXPECT_EQ(modMersenne::Genera32(), -795755684);
    // The standard library's mt19937 is the same published generator.
    std::mt19937 reference(12345);
    modMersenne::Inizializza(12345);
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(std::uint32_t(modMersenne::Genera32()), reference()) << i;
}

TEST(ModMersenne, IntegersStayInsideTheirRange)
{
    modMersenne::Inizializza(1);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        const int v = modMersenne::CasualeIntero(1, 90);
        ASSERT_TRUE(v >= 1 && v <= 90) << v;
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 90u);
    for (int i = 0; i < 1000; ++i) {
        const auto v = modMersenne::CasualeLong(-5, -3);
        ASSERT_TRUE(v >= -5 && v <= -3);
    }
}

TEST(ModMersenne, TopOutputBelongsToTheLastValue)
{
    // The largest output, 0xFFFFFFFF, reads as the real 1.
    EXPECT_EQ(4294967295.0 * (1.0 / 4294967295.0), 1.0);
    EXPECT_EQ(modMersenne::InteroDaReale(1.0, 1, 90), 90);
    EXPECT_EQ(modMersenne::InteroDaReale(0.0, 1, 90), 1);
    EXPECT_EQ(modMersenne::InteroDaReale(0.99999, 1, 90), 90);
    EXPECT_EQ(modMersenne::InteroDaReale(0.5, 1, 90), 46);
}

TEST(EstraiNumeri, DistinctNumbersInRange)
{
    const auto all = Principale::EstraiNumeri(6, true, 6);
    ASSERT_EQ(all.size(), 7);
    std::set<int> s(all.begin() + 1, all.end());
    EXPECT_EQ(s, (std::set<int>{1, 2, 3, 4, 5, 6}));
    const auto ninety = Principale::EstraiNumeri(90, false, 90);
    EXPECT_EQ(std::set<int>(ninety.begin() + 1, ninety.end()).size(), 90u);
}

TEST(EstraiNumeri, TooManyIsRefusedWithAMessage)
{
    int messages = 0;
    const auto previous = Avvisi::imposta([&](const Avvisi::Messaggio &m) {
        ++messages;
        EXPECT_EQ(m.icona, Avvisi::Icona::Errore);
    });
    EXPECT_TRUE(Principale::EstraiNumeri(7, true, 6).isEmpty());
    EXPECT_EQ(messages, 1);
    Avvisi::imposta(previous);
}

} // namespace modmersenne_test
