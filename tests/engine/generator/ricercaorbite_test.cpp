#include "generator/ricercaorbite.h"

#include "colonneprova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <vector>

using namespace generatore;

namespace ricercaorbite_test {

using Sistema = std::vector<std::vector<int>>;

using colonneprova::binomialeProva;

// Plain count: every column holds k distinct numbers 1..v, ascending, and the distinct t-subsets
// met inside the columns are all C(v, t) of them.
void verificaCopertura(const Sistema &s, int v, int k, int t)
{
    EXPECT_EQ(colonneprova::tInsiemiCoperti(s, v, k, t), binomialeProva(v, t)) << "C(" << v << "," << k << "," << t << ")";
}

// The image of a number under one step of the group, written from its description: in block c
// (numbers c*n+1 .. c*n+n) the last goes back to the first, the others move up by one; the
// numbers after the blocks stay.
int immagine(int x, const GruppoCiclico &g)
{
    if (x > g.n * g.copie)
        return x;
    const int blocco = (x - 1) / g.n;
    const int dentro = (x - 1) % g.n;
    return blocco * g.n + (dentro + 1) % g.n + 1;
}

// Every column moved by the group is again a column of the system, as often as the column
// itself appears.
void verificaInvarianza(const Sistema &s, const GruppoCiclico &g)
{
    std::multiset<std::vector<int>> colonne(s.begin(), s.end());
    std::multiset<std::vector<int>> mosse;
    for (const std::vector<int> &c : s) {
        std::vector<int> m;
        for (int x : c)
            m.push_back(immagine(x, g));
        std::sort(m.begin(), m.end());
        mosse.insert(m);
    }
    EXPECT_TRUE(colonne == mosse);
}

struct Caso
{
    int v, k, t;
    GruppoCiclico gruppo;
    long long massimo; // columns at most
};

// The plane of order 2 and 3, the triple systems on 13 and 19 numbers and the plane of order 4
// and 5 are developed from one or two cyclic base columns: the search reaches their sizes. The
// other cases, with fixed numbers and several cycles, must give a cover kept by the group, below
// the largest-coverage start of the ordinary search.
TEST(GeneratoreRicercaOrbite, CoperturaCompletaEConservataDalGruppo)
{
    const Caso casi[] = {
        {7, 3, 2, {7, 1}, 7},      {13, 4, 2, {13, 1}, 13}, {13, 3, 2, {13, 1}, 26},  {19, 3, 2, {19, 1}, 57},
        {21, 5, 2, {21, 1}, 21},   {31, 6, 2, {31, 1}, 31}, {10, 5, 3, {9, 1}, 20},   {14, 5, 3, {7, 2}, 50},
        {15, 6, 4, {13, 1}, 135},  {16, 6, 3, {5, 3}, 44},  {13, 4, 3, {13, 1}, 104}, {12, 6, 5, {11, 1}, 198},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE("C(" + std::to_string(c.v) + "," + std::to_string(c.k) + "," + std::to_string(c.t) + ") Z"
                     + std::to_string(c.gruppo.n) + " x" + std::to_string(c.gruppo.copie));
        ParametriOrbite p;
        p.v = c.v;
        p.k = c.k;
        p.t = c.t;
        p.seme = 11;
        p.mosse = 300000;
        const auto s = CoperturaPerOrbite(p, c.gruppo);
        ASSERT_TRUE(s.has_value());
        verificaCopertura(*s, c.v, c.k, c.t);
        verificaInvarianza(*s, c.gruppo);
        EXPECT_LE(static_cast<long long>(s->size()), c.massimo);
    }
}

// The threads take the groups in turn: the same seed gives the same system whatever their
// number, and the system covers.
TEST(GeneratoreRicercaOrbite, LoStessoSemeDaLoStessoSistemaConPiuThread)
{
    ParametriOrbite p;
    p.v = 14;
    p.k = 5;
    p.t = 3;
    p.seme = 5;
    p.mosse = 200000;
    const auto uno = RicercaPerOrbite(p, 1, 0, {});
    const auto tre = RicercaPerOrbite(p, 3, 0, {});
    ASSERT_TRUE(uno.has_value());
    ASSERT_TRUE(tre.has_value());
    EXPECT_EQ(*uno, *tre);
    verificaCopertura(*uno, 14, 5, 3);
}

// A stop asked at once, or a short time limit, ends a search of minutes within moments; what
// comes back, if anything, still covers.
TEST(GeneratoreRicercaOrbite, SiFermaSuRichiestaESulTempo)
{
    ParametriOrbite p;
    p.v = 30;
    p.k = 6;
    p.t = 4;
    p.seme = 3;
    p.mosse = 1000000000;
    struct Fermata
    {
        double secondi;
        bool subito;
    };
    for (const Fermata f : {Fermata{0, true}, Fermata{0.5, false}}) {
        const auto inizio = std::chrono::steady_clock::now();
        const auto s = RicercaPerOrbite(p, 2, f.secondi, [&] { return f.subito; });
        const double trascorsi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        EXPECT_LT(trascorsi, 5.0) << f.secondi;
        if (s)
            verificaCopertura(*s, 30, 6, 4);
    }
}

// Cases out of reach give nothing rather than a wrong system: t not below k, a pool over 62.
TEST(GeneratoreRicercaOrbite, CasiFuoriPortata)
{
    EXPECT_FALSE(OrbiteAdatte(10, 4, 4));
    EXPECT_FALSE(OrbiteAdatte(70, 5, 2));
    EXPECT_TRUE(OrbiteAdatte(30, 6, 4));
    ParametriOrbite p;
    p.v = 10;
    p.k = 4;
    p.t = 4;
    EXPECT_FALSE(CoperturaPerOrbite(p, {10, 1}).has_value());
    EXPECT_FALSE(RicercaPerOrbite(p, 2, 0, {}).has_value());
}

// The start of a record search: a known construction that meets the lower bound is taken as
// it is (the Steiner system of 77 columns on 22 numbers); otherwise the smaller of the two.
TEST(GeneratoreRicercaOrbite, SistemaDiPartenza)
{
    struct Partenza
    {
        int v, k, t;
        long long massimo;
    };
    for (const Partenza c : {Partenza{22, 6, 3, 77}, Partenza{21, 5, 2, 21}, Partenza{15, 6, 4, 140}}) {
        ParametriOrbite p;
        p.v = c.v;
        p.k = c.k;
        p.t = c.t;
        p.seme = 9;
        p.mosse = 200000;
        const auto s = SistemaDiPartenza(p, 2, 0, {});
        ASSERT_TRUE(s.has_value()) << c.v;
        verificaCopertura(*s, c.v, c.k, c.t);
        EXPECT_LE(static_cast<long long>(s->size()), c.massimo) << c.v;
    }
}

} // namespace ricercaorbite_test
