#include "generator/costruzioninote.h"

#include "colonneprova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

using namespace generatore;

namespace costruzioninote_test {

using Sistema = std::vector<std::vector<int>>;

using colonneprova::binomialeProva;

// Plain count: every column has k distinct numbers 1..v in increasing order, the columns come
// in lexicographic order, and the distinct t-subsets met inside the columns are all C(v, t).
void verificaCopertura(const Sistema &s, int v, int k, int t)
{
    EXPECT_TRUE(std::is_sorted(s.begin(), s.end()));
    EXPECT_EQ(colonneprova::tInsiemiCoperti(s, v, k, t), binomialeProva(v, t)) << "C(" << v << "," << k << "," << t << ")";
}

struct Caso
{
    int v, k, t;
    long long colonne;
};

// Steiner systems: every t-subset in exactly one column, so C(v, t) / C(k, t) columns. Binary
// and ternary Golay codes and their derived designs, triple and quadruple systems, affine and
// projective planes and spaces, inversive planes, unitals, difference families, and the kept
// S(4, 6, 27) with its derived S(3, 5, 26).
TEST(CostruzioniNote, SistemiDiSteinerHannoLaMisuraEsatta)
{
    const Caso casi[] = {
        {24, 8, 5, 759}, {23, 7, 4, 253}, {22, 6, 3, 77}, {21, 5, 2, 21},
        {7, 3, 2, 7},    {9, 3, 2, 12},   {13, 3, 2, 26}, {15, 3, 2, 35},  {19, 3, 2, 57},
        {21, 3, 2, 70},  {31, 3, 2, 155}, {8, 4, 3, 14},  {10, 4, 3, 30},  {16, 4, 3, 140},
        {20, 4, 3, 285}, {13, 4, 2, 13},  {16, 4, 2, 20}, {25, 5, 2, 30},  {31, 6, 2, 31},
        {40, 4, 2, 130}, {49, 7, 2, 56},  {57, 8, 2, 57}, {17, 5, 3, 68},  {26, 6, 3, 130},
        {12, 6, 5, 132}, {11, 5, 4, 66},  {28, 4, 2, 63}, {65, 5, 2, 208}, {25, 4, 2, 50},
        {37, 4, 2, 111}, {41, 5, 2, 82},  {61, 5, 2, 183}, {73, 4, 2, 438}, {32, 4, 3, 1240},
        {14, 4, 3, 91},  {22, 4, 3, 385}, {26, 4, 3, 650}, {28, 4, 3, 819}, {27, 6, 4, 1170},
        {26, 5, 3, 260},
    };
    for (const Caso &c : casi) {
        const auto s = costruzioneNota(c.v, c.k, c.t);
        ASSERT_TRUE(s.has_value()) << "C(" << c.v << "," << c.k << "," << c.t << ")";
        EXPECT_EQ(static_cast<long long>(s->size()), c.colonne) << "C(" << c.v << "," << c.k << "," << c.t << ")";
        EXPECT_EQ(binomialeProva(c.v, c.t), c.colonne * binomialeProva(c.k, c.t));
        verificaCopertura(*s, c.v, c.k, c.t);
    }
}

// Pools a few numbers away from a design's: still every t-subset covered, with no more columns
// than the design gives (a point deleted) or than Schönheim's lower bound where a point joined
// to two smaller systems reaches it (C(23,6,3) = 77 + C(22,5,2) = 104, C(28,6,4) = 1170 + the
// kept 319 cinquine for C(27,5,3), ...).
TEST(CostruzioniNote, PuntiTolti)
{
    const Caso casi[] = {
        {21, 6, 3, 77}, {20, 6, 3, 77}, {19, 6, 3, 77}, {24, 5, 2, 30}, {23, 5, 2, 30},
        {30, 6, 2, 31}, {28, 6, 2, 31}, {18, 3, 2, 54}, {12, 3, 2, 24}, {14, 3, 2, 33},
        {19, 4, 3, 285}, {25, 6, 3, 130}, {22, 7, 4, 253}, {23, 8, 5, 759},
        {23, 6, 3, 104}, {27, 6, 3, 167}, {18, 5, 3, 94},  {12, 5, 4, 113}, {23, 4, 3, 466},
        {29, 4, 3, 950}, {26, 4, 2, 59},  {27, 5, 3, 319}, {28, 6, 4, 1489}, {26, 6, 4, 1170},
        {25, 5, 3, 260},
    };
    for (const Caso &c : casi) {
        const auto s = costruzioneNota(c.v, c.k, c.t);
        ASSERT_TRUE(s.has_value()) << "C(" << c.v << "," << c.k << "," << c.t << ")";
        EXPECT_LE(static_cast<long long>(s->size()), c.colonne) << "C(" << c.v << "," << c.k << "," << c.t << ")";
        verificaCopertura(*s, c.v, c.k, c.t);
    }
}

// No construction near the case, or a case that is not one: nothing.
TEST(CostruzioniNote, NienteSenzaCostruzione)
{
    const Caso casi[] = {
        {20, 5, 3, 0}, {10, 5, 3, 0}, {40, 6, 4, 0}, {10, 10, 3, 0},
        {10, 4, 5, 0}, {0, 0, 0, 0},  {12, 4, 0, 0}, {91, 10, 2, 0},
    };
    for (const Caso &c : casi)
        EXPECT_FALSE(costruzioneNota(c.v, c.k, c.t).has_value()) << "C(" << c.v << "," << c.k << "," << c.t << ")";
}

// Several threads asking for the same cases at once (the record search's threads) all get the
// same system, and a later call gives it again.
TEST(CostruzioniNote, StessoSistemaDaPiuThread)
{
    const Caso casi[] = {{21, 6, 3, 0}, {15, 4, 3, 0}, {24, 5, 2, 0}};
    std::vector<std::vector<std::optional<Sistema>>> visti(4);
    std::vector<std::thread> thread;
    for (std::size_t i = 0; i < visti.size(); ++i)
        thread.emplace_back([&casi, &visto = visti[i]] {
            for (const Caso &c : casi)
                visto.push_back(costruzioneNota(c.v, c.k, c.t));
        });
    for (auto &t : thread)
        t.join();
    for (std::size_t j = 0; j < std::size(casi); ++j) {
        const Caso &c = casi[j];
        const auto atteso = costruzioneNota(c.v, c.k, c.t);
        ASSERT_TRUE(atteso.has_value());
        verificaCopertura(*atteso, c.v, c.k, c.t);
        for (const auto &visto : visti)
            EXPECT_EQ(visto[j], atteso) << "C(" << c.v << "," << c.k << "," << c.t << ")";
    }
}

} // namespace costruzioninote_test
