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

// Every column moved by each generator of the group is again a column of the system, as often
// as the column itself appears.
void verificaInvarianza(const Sistema &s, const GruppoPermutazioni &g)
{
    std::multiset<std::vector<int>> colonne(s.begin(), s.end());
    for (const std::vector<int> &gen : g.generatori) {
        std::multiset<std::vector<int>> mosse;
        for (const std::vector<int> &c : s) {
            std::vector<int> m;
            for (int x : c)
                m.push_back(gen[std::size_t(x - 1)] + 1);
            std::sort(m.begin(), m.end());
            mosse.insert(m);
        }
        EXPECT_TRUE(colonne == mosse) << g.nome;
    }
}

// The permutations made by composing the generators of the group (the identity among them).
std::set<std::vector<int>> elementiGenerati(const GruppoPermutazioni &g)
{
    std::set<std::vector<int>> elementi{g.generatori.at(0)};
    std::vector<std::vector<int>> daFare{g.generatori.at(0)};
    while (!daFare.empty()) {
        const std::vector<int> x = daFare.back();
        daFare.pop_back();
        for (const std::vector<int> &gen : g.generatori) {
            std::vector<int> y(x.size());
            for (std::size_t i = 0; i < x.size(); ++i)
                y[i] = gen[std::size_t(x[i])];
            if (elementi.insert(y).second)
                daFare.push_back(y);
        }
    }
    return elementi;
}

// The parameters of a search of the case with the seed and the moves given.
ParametriOrbite parametri(int v, int k, int t, std::uint32_t seme, std::int64_t mosse)
{
    ParametriOrbite p;
    p.v = v;
    p.k = k;
    p.t = t;
    p.seme = seme;
    p.mosse = mosse;
    return p;
}

struct Caso
{
    int v, k, t;
    GruppoPermutazioni gruppo;
    long long massimo; // columns at most
};

// The plane of order 2 and 3, the triple systems on 13 and 19 numbers and the plane of order 4
// and 5 are developed from one or two cyclic base columns: the search reaches their sizes. The
// other cases, with fixed numbers and several cycles, must give a cover kept by the group, below
// the largest-coverage start of the ordinary search.
TEST(GeneratoreRicercaOrbite, CoperturaCompletaEConservataDalGruppo)
{
    const Caso casi[] = {
        {7, 3, 2, GruppoDiCicli(7, {7}), 7},
        {13, 4, 2, GruppoDiCicli(13, {13}), 13},
        {13, 3, 2, GruppoDiCicli(13, {13}), 26},
        {19, 3, 2, GruppoDiCicli(19, {19}), 57},
        {21, 5, 2, GruppoDiCicli(21, {21}), 21},
        {31, 6, 2, GruppoDiCicli(31, {31}), 31},
        {10, 5, 3, GruppoDiCicli(10, {9}), 20},
        {14, 5, 3, GruppoDiCicli(14, {7, 7}), 50},
        {15, 6, 4, GruppoDiCicli(15, {13}), 135},
        {16, 6, 3, GruppoDiCicli(16, {5, 5, 5}), 44},
        {13, 4, 3, GruppoDiCicli(13, {13}), 104},
        {12, 6, 5, GruppoDiCicli(12, {11}), 198},
        // Cycles of two lengths, and maps x -> a x + b on two blocks of 7.
        {18, 6, 4, GruppoDiCicli(18, {15}), 250},
        {18, 6, 4, GruppoDiCicli(18, {8, 8, 2}), 265},
        {14, 5, 3, GruppoAffine(14, 7, 3, 2), 50},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE("C(" + std::to_string(c.v) + "," + std::to_string(c.k) + "," + std::to_string(c.t) + ") "
                     + c.gruppo.nome);
        const ParametriOrbite p = parametri(c.v, c.k, c.t, 11, 100000);
        const auto s = CoperturaPerOrbite(p, c.gruppo);
        ASSERT_TRUE(s.has_value());
        verificaCopertura(*s, c.v, c.k, c.t);
        verificaInvarianza(*s, c.gruppo);
        EXPECT_LE(static_cast<long long>(s->size()), c.massimo);
    }
}

// S5 on the 30 cosets of one of its subgroups of order 4 has few target orbits: the branch and
// bound over them reaches the best-known covering of 225 columns, where the local search alone
// stops near 240.
TEST(GeneratoreRicercaOrbite, IlBranchAndBoundRaggiungeIlMiglioreNoto)
{
    const std::string nome = "S5 su 30 laterali (sottogruppo 4.3)";
    const std::vector<GruppoPermutazioni> gruppi = GruppiPerOrbite(30, 6, 3);
    const auto g = std::find_if(gruppi.begin(), gruppi.end(), [&](const GruppoPermutazioni &x) { return x.nome == nome; });
    ASSERT_NE(g, gruppi.end());
    const ParametriOrbite p = parametri(30, 6, 3, 1, 100000);
    const auto s = CoperturaPerOrbite(p, *g);
    ASSERT_TRUE(s.has_value());
    verificaCopertura(*s, 30, 6, 3);
    verificaInvarianza(*s, *g);
    EXPECT_LE(static_cast<long long>(s->size()), 225);
}

// The threads take the groups in turn: the same seed gives the same systems whatever their
// number, and each system covers.
TEST(GeneratoreRicercaOrbite, LoStessoSemeDaLoStessoSistemaConPiuThread)
{
    const ParametriOrbite p = parametri(14, 5, 3, 5, 20000);
    const auto uno = SistemiPerOrbite(p, 1, 0, {});
    const auto tre = SistemiPerOrbite(p, 3, 0, {});
    ASSERT_FALSE(uno.empty());
    EXPECT_EQ(uno, tre);
    for (const auto &s : uno)
        verificaCopertura(s, 14, 5, 3);
}

// Each group's system is handed over as soon as the group ends, while the search runs: without a
// limit exactly the systems returned, with one also those of the later rounds; every one covers.
TEST(GeneratoreRicercaOrbite, OgniSistemaArrivaAllaFineDelSuoGruppo)
{
    const ParametriOrbite p = parametri(14, 5, 3, 5, 20000);
    for (const double secondi : {0.0, 1.0}) {
        std::vector<Sistema> arrivati;
        const auto arriva = [&](const Sistema &s) { arrivati.push_back(s); };
        auto sistemi = SistemiPerOrbite(p, 2, secondi, {}, arriva);
        ASSERT_FALSE(sistemi.empty()) << secondi;
        for (const Sistema &s : arrivati)
            verificaCopertura(s, 14, 5, 3);
        for (const Sistema &s : sistemi)
            EXPECT_NE(std::find(arrivati.begin(), arrivati.end(), s), arrivati.end()) << secondi;
        if (secondi == 0) {
            std::sort(arrivati.begin(), arrivati.end());
            std::sort(sistemi.begin(), sistemi.end());
            EXPECT_EQ(arrivati, sistemi);
        }
    }
}

// A stop asked at once, or a short time limit, ends a search of minutes within moments; what
// comes back, if anything, still covers.
TEST(GeneratoreRicercaOrbite, SiFermaSuRichiestaESulTempo)
{
    const ParametriOrbite p = parametri(30, 6, 4, 3, 1000000000);
    struct Fermata
    {
        double secondi;
        bool subito;
    };
    for (const Fermata f : {Fermata{0, true}, Fermata{0.5, false}}) {
        const auto inizio = std::chrono::steady_clock::now();
        const auto sistemi = SistemiPerOrbite(p, 2, f.secondi, [&] { return f.subito; });
        const double trascorsi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        EXPECT_LT(trascorsi, 5.0) << f.secondi;
        for (const auto &s : sistemi)
            verificaCopertura(s, 30, 6, 4);
    }
}

// The groups as described: cycles on consecutive blocks with the rest fixed; x -> x + 1 and
// x -> a x (a of order 3 mod 13) on both blocks of 13 at once, the last number fixed. The groups
// tried for C(18,6,4) include the two that reach its best-known size of 236.
TEST(GeneratoreRicercaOrbite, GruppiDescritti)
{
    const GruppoPermutazioni cicli = GruppoDiCicli(20, {8, 8, 2});
    ASSERT_EQ(cicli.generatori.size(), 1U);
    const std::vector<int> &c = cicli.generatori[0];
    EXPECT_EQ(c[0], 1);
    EXPECT_EQ(c[7], 0);
    EXPECT_EQ(c[15], 8);
    EXPECT_EQ(c[16], 17);
    EXPECT_EQ(c[17], 16);
    EXPECT_EQ(c[18], 18);
    EXPECT_EQ(c[19], 19);

    const GruppoPermutazioni affine = GruppoAffine(27, 13, 3, 2);
    ASSERT_EQ(affine.generatori.size(), 2U);
    const std::vector<int> &somma = affine.generatori[0];
    const std::vector<int> &prodotto = affine.generatori[1];
    const int a = prodotto[1];
    EXPECT_NE(a, 1);
    EXPECT_EQ(a * a * a % 13, 1);
    for (int x = 0; x < 13; ++x) {
        EXPECT_EQ(somma[std::size_t(x)], (x + 1) % 13);
        EXPECT_EQ(somma[std::size_t(13 + x)], 13 + (x + 1) % 13);
        EXPECT_EQ(prodotto[std::size_t(x)], x * a % 13);
        EXPECT_EQ(prodotto[std::size_t(13 + x)], 13 + x * a % 13);
    }
    EXPECT_EQ(somma[26], 26);
    EXPECT_EQ(prodotto[26], 26);

    // A5 on the 12 cosets of the subgroup of a 5-cycle: a permutation group of 60 elements moving
    // all 12 numbers (counted here by closing the generators under composition).
    const GruppoPermutazioni laterali
        = GruppoSuLaterali(14, {{1, 2, 3, 4, 0}, {1, 2, 0, 3, 4}}, {{1, 2, 3, 4, 0}}, "A5 su 12");
    ASSERT_FALSE(laterali.generatori.empty());
    const std::set<std::vector<int>> elementi = elementiGenerati(laterali);
    EXPECT_EQ(elementi.size(), 60U);
    std::set<int> mossi;
    for (const std::vector<int> &x : elementi)
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i] != int(i))
                mossi.insert(int(i));
    EXPECT_EQ(mossi.size(), 12U);

    std::set<std::string> nomi;
    for (const GruppoPermutazioni &g : GruppiPerOrbite(18, 6, 4))
        nomi.insert(g.nome);
    EXPECT_TRUE(nomi.count(GruppoDiCicli(18, {15}).nome));
    EXPECT_TRUE(nomi.count(GruppoDiCicli(18, {8, 8, 2}).nome));
}

// Fields of p^n elements: the maps x -> a x + b of GF(q) with a of order q - 1 take any two
// distinct numbers of the block to any other two in exactly one way (q (q - 1) elements), with
// x -> x^p as many times more; the translations alone are q maps, each but the identity moving
// every number of the block with order p. A wrong product table breaks all of this.
TEST(GeneratoreRicercaOrbite, GruppiAffiniDeiCampi)
{
    struct Campo
    {
        int q, p, n;
    };
    for (const Campo c : {Campo{4, 2, 2}, Campo{8, 2, 3}, Campo{9, 3, 2}, Campo{16, 2, 4}, Campo{25, 5, 2}, Campo{27, 3, 3}}) {
        SCOPED_TRACE("GF(" + std::to_string(c.q) + ")");
        const int v = c.q + 2;
        const std::set<std::vector<int>> affini = elementiGenerati(GruppoAffine(v, c.q, c.q - 1, 1));
        EXPECT_EQ(affini.size(), std::size_t(c.q * (c.q - 1)));
        std::set<std::pair<int, int>> coppie;
        for (const std::vector<int> &x : affini) {
            coppie.insert({x[0], x[1]});
            EXPECT_EQ(x[std::size_t(c.q)], c.q);
            EXPECT_EQ(x[std::size_t(c.q + 1)], c.q + 1);
        }
        EXPECT_EQ(coppie.size(), affini.size());
        EXPECT_EQ(elementiGenerati(GruppoAffine(v, c.q, c.q - 1, 1, c.p)).size(), std::size_t(c.q * (c.q - 1) * c.n));

        const std::set<std::vector<int>> traslazioni = elementiGenerati(GruppoAffine(v, c.q, 1, 1));
        EXPECT_EQ(traslazioni.size(), std::size_t(c.q));
        for (const std::vector<int> &x : traslazioni) {
            if (x[0] == 0)
                continue;
            for (int y = 0; y < c.q; ++y) {
                int z = y;
                for (int j = 0; j < c.p; ++j)
                    z = x[std::size_t(z)];
                EXPECT_NE(x[std::size_t(y)], y);
                EXPECT_EQ(z, y);
            }
        }
    }
    // C(29,5,3) from the maps x -> a x + b of GF(25), a of order 3, with four numbers fixed: a
    // start within a tenth of the best-known size, where no cycle or prime field comes near.
    const GruppoPermutazioni gf25 = GruppoAffine(29, 25, 3, 1);
    std::set<std::string> nomi;
    for (const GruppoPermutazioni &g : GruppiPerOrbite(29, 5, 3))
        nomi.insert(g.nome);
    EXPECT_TRUE(nomi.count(gf25.nome)) << gf25.nome;
    // A field on two blocks, when one block leaves too many numbers fixed: GF(8) twice and four
    // numbers fixed on 20.
    nomi.clear();
    for (const GruppoPermutazioni &g : GruppiPerOrbite(20, 6, 4))
        nomi.insert(g.nome);
    EXPECT_TRUE(nomi.count(GruppoAffine(20, 8, 7, 2).nome));
    const auto s = CoperturaPerOrbite(parametri(29, 5, 3, 11, 300000), gf25);
    ASSERT_TRUE(s.has_value());
    verificaCopertura(*s, 29, 5, 3);
    verificaInvarianza(*s, gf25);
    EXPECT_LE(static_cast<long long>(s->size()), 402);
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
    EXPECT_FALSE(CoperturaPerOrbite(p, GruppoDiCicli(10, {10})).has_value());
    EXPECT_TRUE(SistemiPerOrbite(p, 2, 0, {}).empty());
    // A generator that is not a permutation of the numbers.
    p.k = 5;
    p.t = 3;
    EXPECT_FALSE(CoperturaPerOrbite(p, GruppoPermutazioni{{{1, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, "guasto"}).has_value());
}

// The starts of a record search: a known construction that meets the lower bound is taken alone
// (the Steiner system of 77 columns on 22 numbers); otherwise every system found, smallest first.
TEST(GeneratoreRicercaOrbite, SistemiDiPartenza)
{
    struct Partenza
    {
        int v, k, t;
        long long massimo;
        bool unico;
    };
    for (const Partenza c : {Partenza{22, 6, 3, 77, true}, Partenza{21, 5, 2, 21, true}, Partenza{15, 6, 4, 140, false}}) {
        const ParametriOrbite p = parametri(c.v, c.k, c.t, 9, 50000);
        const auto s = SistemiDiPartenza(p, 2, 0, {});
        ASSERT_FALSE(s.empty()) << c.v;
        EXPECT_EQ(s.size() == 1, c.unico) << c.v;
        for (std::size_t j = 0; j < s.size(); ++j) {
            verificaCopertura(s[j], c.v, c.k, c.t);
            if (j > 0) {
                EXPECT_LE(s[j - 1].size(), s[j].size()) << c.v;
            }
        }
        EXPECT_LE(static_cast<long long>(s.front().size()), c.massimo) << c.v;
    }
}

} // namespace ricercaorbite_test
