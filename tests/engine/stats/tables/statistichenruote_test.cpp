// Statistics over N wheels on the real Lotto archive against the plain walk over every
// group of wheels (subsets by bit mask in lexicographic order) and every candidate, with
// the per-wheel values read from the archive (delays) or counted by plain loops (numbers'
// frequencies over the active draws).
#include "archivireali.h"

#include <stats/tables/statistichenruote.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace statistichenruote_test {

using namespace NRuote;

// The groups of n wheels of 1..T in the walk's order.
std::vector<std::vector<int>> gruppi(int T, int n)
{
    std::vector<std::vector<int>> g;
    for (int m = 1; m < (1 << T); ++m)
        if (__builtin_popcount(unsigned(m)) == n) {
            std::vector<int> v;
            for (int w = 1; w <= T; ++w)
                if (m & (1 << (w - 1)))
                    v.push_back(w);
            g.push_back(v);
        }
    std::sort(g.begin(), g.end());
    return g;
}

struct Rif
{
    int a = 0, b = 0;
    std::vector<int> ruote, valori;
};

// valore(i, w) of candidate i; the plain walk with the tie sum for numbers' delays.
template <typename F>
std::vector<Rif> cammino(const cl_archivio &arch, const std::vector<std::pair<int, int>> &cand, F &&valore,
                         int misura, bool numeri, int T)
{
    std::vector<Rif> r(std::size_t(T) + 1);
    for (int n = 1; n <= T; ++n) {
        long migliore = -1, sommaMigliore = -1;
        for (const auto &g : gruppi(T, n))
            for (std::size_t i = 0; i < cand.size(); ++i) {
                long v = 0, s = 0;
                if (misura == Ritardi) {
                    v = arch.NumeroEstrazioni;
                    for (int w : g)
                        if (valore(i, w) < v) {
                            v = valore(i, w);
                            s += v;
                        }
                } else {
                    for (int w : g)
                        v += valore(i, w);
                }
                if (v > migliore || (numeri && misura == Ritardi && v == migliore && s > sommaMigliore)) {
                    migliore = v;
                    sommaMigliore = s;
                    Rif x{cand[i].first, cand[i].second, g, {}};
                    for (int w : g)
                        x.valori.push_back(valore(i, w));
                    r[std::size_t(n)] = x;
                }
            }
    }
    return r;
}

void confronta(const Risultato &r, const std::vector<Rif> &rif)
{
    for (std::size_t n = 1; n < rif.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(r.perTaglia[n].a, rif[n].a);
        EXPECT_EQ(r.perTaglia[n].b, rif[n].b);
        EXPECT_EQ(r.perTaglia[n].ruote, rif[n].ruote);
        EXPECT_EQ(r.perTaglia[n].valori, rif[n].valori);
    }
}

class NRuoteReali : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        s = &ArchiviReali::caricati();
        ASSERT_TRUE(s->lotto);
    }
    void prepara(int ini, int fin, int filtro, int passoNumeri)
    {
        cl_00_archivioita &a = *s->lotto;
        a.attivaTutte();
        a.iniric = ini;
        a.finric = fin;
        if (filtro)
            for (int e = filtro; e <= a.NumeroEstrazioni; e += filtro)
                a.setEstrProc(e, false);
        for (int n = 1; n <= 90; ++n)
            a.setNumero(n, n % passoNumeri == 0);
        a.modoambi = false;
    }
    ArchiviReali::Caricati *s = nullptr;
};

TEST_F(NRuoteReali, NumbersMatchThePlainWalk)
{
    cl_00_archivioita &a = *s->lotto;
    struct Caso { int ini, fin, filtro, passo; bool naz; };
    for (const Caso &k : {Caso{1, a.NumeroEstrazioni, 0, 1, true}, Caso{3000, 6500, 5, 3, false}}) {
        SCOPED_TRACE(k.ini);
        prepara(k.ini, k.fin, k.filtro, k.passo);
        std::vector<std::pair<int, int>> cand;
        for (int n = 1; n <= 90; ++n)
            if (a.getNumero(n))
                cand.emplace_back(n, 0);
        const int T = k.naz ? 11 : 10;
        // Frequencies over the active draws of the range, plain.
        std::vector<std::array<int, 12>> fre(91);
        for (int e = a.iniric; e <= a.finric; ++e)
            if (a.getEstrProc(e))
                for (int w = 1; w <= 11; ++w)
                    for (int p = 1; p <= 5; ++p)
                        if (a.getEstratto(e, w, p) > 0)
                            ++fre[std::size_t(a.getEstratto(e, w, p))][std::size_t(w)];
        Risultato r;
        ASSERT_TRUE(Calcola(a, Ambata, Frequenze, k.naz, r));
        confronta(r, cammino(a, cand, [&](std::size_t i, int w) { return fre[std::size_t(cand[i].first)][std::size_t(w)]; },
                             Frequenze, true, T));
        ASSERT_TRUE(Calcola(a, Ambata, Ritardi, k.naz, r));
        confronta(r, cammino(a, cand, [&](std::size_t i, int w) { return a.getRitardoNumero(cand[i].first, w, 0, false); },
                             Ritardi, true, T));
    }
}

TEST_F(NRuoteReali, PairsMatchThePlainWalkOverEveryGroup)
{
    cl_00_archivioita &a = *s->lotto;
    struct Caso { int ini, fin, filtro, passo; bool naz; };
    for (const Caso &k : {Caso{1, a.NumeroEstrazioni, 0, 1, true}, Caso{5000, 7000, 3, 5, false}}) {
        SCOPED_TRACE(k.ini);
        prepara(k.ini, k.fin, k.filtro, k.passo);
        std::vector<std::pair<int, int>> cand;
        for (int x = 1; x <= 90; ++x)
            for (int y = x + 1; y <= 90; ++y)
                if (a.getNumero(x) && a.getNumero(y))
                    cand.emplace_back(x, y);
        const int T = k.naz ? 11 : 10;
        Risultato r;
        ASSERT_TRUE(Calcola(a, Ambo, Ritardi, k.naz, r));
        ASSERT_TRUE(a.modoambi);
        confronta(r, cammino(a, cand, [&](std::size_t i, int w) { return a.amboRit(w, cand[i].first, cand[i].second); },
                             Ritardi, false, T));
        ASSERT_TRUE(Calcola(a, Ambo, Frequenze, k.naz, r));
        confronta(r, cammino(a, cand, [&](std::size_t i, int w) { return a.amboFre(w, cand[i].first, cand[i].second); },
                             Frequenze, false, T));
    }
}

TEST(NRuoteNaturale, NaturalDelays)
{
    const double ambata[] = {18.00, 9.26, 6.35, 4.89, 4.02, 3.44, 3.03, 2.72, 2.49, 2.30, 2.14};
    const double ambo[] = {400.50, 200.50, 133.83, 100.50, 80.50, 67.17, 57.64, 50.50, 44.95, 40.50, 36.87};
    for (int n = 1; n <= 11; ++n) {
        EXPECT_NEAR(RitardoNaturale(Ambata, n), ambata[n - 1], 0.005) << n;
        EXPECT_NEAR(RitardoNaturale(Ambo, n), ambo[n - 1], 0.005) << n;
    }
}

} // namespace statistichenruote_test
