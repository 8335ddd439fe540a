// Synchronous numbers against the plain pass written from their definition (a histogram of
// the current delays rebuilt at every draw of a wheel, the delays scanned one by one), on the
// real Lotto archive (whole range and a filtered sub-range, every level) and on small
// archives: the worked example of a wheel's last draw, and delays beyond 300 draws.
#include "archivireali.h"

#include <stats/tables/sincrononi.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace sincrononi_test {

using Sincrononi::Risultato;

// The plain pass: the histogram is as long as the archive, so no delay falls outside it.
Risultato riferimento(const cl_archivio &a, int L)
{
    Risultato r;
    r.livello = L;
    const int N = a.NumeroEstrazioni + 2;
    std::array<int, 12> cnt{};
    std::array<std::array<int, 91>, 12> last{};
    std::array<std::array<bool, 91>, 12> seen{};
    std::vector<std::vector<int>> hist(12, std::vector<int>(std::size_t(N), 0));
    std::array<int, 12> maxD{};
    for (int e = std::max(1, a.iniric); e <= std::min(a.finric, a.NumeroEstrazioni); ++e) {
        if (!a.getEstrProc(e))
            continue;
        for (int w = 1; w <= 11; ++w) {
            std::fill(hist[std::size_t(w)].begin(), hist[std::size_t(w)].begin() + maxD[std::size_t(w)] + 1, 0);
            maxD[std::size_t(w)] = 0;
        }
        for (int w = 1; w <= 11; ++w) {
            if (a.getEstratto(e, w, 1) == 0)
                continue;
            const int c = ++cnt[std::size_t(w)];
            for (int p = 1; p <= 5; ++p) {
                const int n = a.getEstratto(e, w, p);
                last[std::size_t(w)][std::size_t(n)] = c;
                seen[std::size_t(w)][std::size_t(n)] = true;
            }
            auto &h = hist[std::size_t(w)];
            int D = 0;
            for (int n = 1; n <= 90; ++n)
                if (seen[std::size_t(w)][std::size_t(n)]) {
                    const int d = c - last[std::size_t(w)][std::size_t(n)];
                    ++h[std::size_t(d)];
                    D = std::max(D, d);
                }
            maxD[std::size_t(w)] = D;
            Sincrononi::Ruota &x = r.ruote[std::size_t(w)];
            for (int i = 0; i <= D; ++i)
                if (h[std::size_t(i)] == L)
                    x.Rc = i;
            for (int i = x.Sto; i <= D; ++i)
                if (std::min(h[std::size_t(i)], 5) == L) {
                    x.Sto = i;
                    x.estrazioneSto = e;
                }
        }
    }
    for (int w = 1; w <= 11; ++w) {
        Sincrononi::Ruota &x = r.ruote[std::size_t(w)];
        const auto &h = hist[std::size_t(w)];
        int B = -1;
        for (int i = 0; i < N; ++i)
            if (h[std::size_t(i)] == L) {
                B = i;
                ++x.sincroni;
            }
        for (int i = N - 1; i >= x.Rc; --i)
            x.posizione += h[std::size_t(i)] > 0 ? 1 : 0;
        for (int n = 1; n <= 90 && B >= 0; ++n)
            if (seen[std::size_t(w)][std::size_t(n)] && cnt[std::size_t(w)] - last[std::size_t(w)][std::size_t(n)] == B)
                x.numeri.push_back(n);
    }
    return r;
}

void confronta(const Risultato &r, const Risultato &rif)
{
    for (int w = 1; w <= 11; ++w) {
        SCOPED_TRACE(w);
        const Sincrononi::Ruota &x = r.ruote[std::size_t(w)];
        const Sincrononi::Ruota &y = rif.ruote[std::size_t(w)];
        EXPECT_EQ(x.Rc, y.Rc);
        EXPECT_EQ(x.numeri, y.numeri);
        EXPECT_EQ(x.posizione, y.posizione);
        EXPECT_EQ(x.sincroni, y.sincroni);
        EXPECT_EQ(x.Sto, y.Sto);
        EXPECT_EQ(x.estrazioneSto, y.estrazioneSto);
    }
}

TEST(SincrononiReali, EveryLevelMatchesThePlainPass)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_00_archivioita &a = *ArchiviReali::caricati().lotto;
    struct Caso { int ini, fin, filtro; };
    for (const Caso &k : {Caso{1, a.NumeroEstrazioni, 0}, Caso{4200, 6900, 4}}) {
        a.attivaTutte();
        a.iniric = k.ini;
        a.finric = k.fin;
        for (int e = k.filtro; k.filtro && e <= a.NumeroEstrazioni; e += k.filtro)
            a.setEstrProc(e, false);
        for (int L = 1; L <= 5; ++L) {
            SCOPED_TRACE(testing::Message() << "range " << k.ini << " level " << L);
            Risultato r;
            ASSERT_TRUE(Sincrononi::Calcola(a, L, r));
            confronta(r, riferimento(a, L));
        }
    }
    a.attivaTutte();
    a.iniric = 1;
}

// Wheel 1 only. Last draw's delays: 0 (1 2 3 4 6), 3 (12 44), 17 (8 61), 25 (30), 40 (5 9 77).
std::vector<std::array<std::array<int, 5>, 12>> esempio()
{
    std::vector<std::array<std::array<int, 5>, 12>> v(41);
    for (int e = 1; e <= 41; ++e)
        v[std::size_t(e - 1)][1] = {1, 2, 3, 4, 6};
    v[0][1] = {5, 9, 77, 30, 8};
    v[15][1] = {30, 1, 2, 3, 4};
    v[23][1] = {8, 61, 1, 2, 3};
    v[37][1] = {12, 44, 1, 2, 3};
    return v;
}

TEST(SincrononiPiccoli, TheWorkedExampleOfALastDraw)
{
    TempDataFolder cartella;
    auto a = ArchiviReali::lottoPiccolo(cartella, esempio());
    ASSERT_TRUE(a);
    struct Atteso { int L, Rc; std::vector<int> numeri; int posizione, sincroni; };
    const Atteso casi[] = {
        {2, 17, {8, 61}, 3, 2},
        {1, 25, {30}, 2, 1},
        {3, 40, {5, 9, 77}, 1, 1},
        {5, 0, {1, 2, 3, 4, 6}, 5, 1},
    };
    for (const Atteso &k : casi) {
        SCOPED_TRACE(k.L);
        Risultato r;
        ASSERT_TRUE(Sincrononi::Calcola(*a, k.L, r));
        const Sincrononi::Ruota &x = r.ruote[1];
        EXPECT_EQ(x.Rc, k.Rc);
        EXPECT_EQ(x.numeri, k.numeri);
        EXPECT_EQ(x.posizione, k.posizione);
        EXPECT_EQ(x.sincroni, k.sincroni);
        confronta(r, riferimento(*a, k.L));
        // The wheels never drawn: nothing.
        EXPECT_EQ(r.ruote[2].Rc, 0);
        EXPECT_TRUE(r.ruote[2].numeri.empty());
        EXPECT_EQ(r.ruote[2].estrazioneSto, 0);
    }
    // Level 4: no delay of the last draw holds four numbers; Rc stays from earlier draws.
    Risultato r;
    ASSERT_TRUE(Sincrononi::Calcola(*a, 4, r));
    EXPECT_TRUE(r.ruote[1].numeri.empty());
    EXPECT_EQ(r.ruote[1].sincroni, 0);
    confronta(r, riferimento(*a, 4));
}

TEST(SincrononiPiccoli, DelaysBeyondThreeHundredDrawsAreCounted)
{
    // 1..5 in the first draw only; 6..90 in seventeen groups of five, in turn.
    std::vector<std::array<std::array<int, 5>, 12>> v(400);
    v[0][1] = {1, 2, 3, 4, 5};
    for (int e = 2; e <= 400; ++e) {
        const int g = (e - 2) % 17;
        for (int p = 0; p < 5; ++p)
            v[std::size_t(e - 1)][1][std::size_t(p)] = 6 + g * 5 + p;
    }
    TempDataFolder cartella;
    auto a = ArchiviReali::lottoPiccolo(cartella, v);
    ASSERT_TRUE(a);
    Risultato r;
    ASSERT_TRUE(Sincrononi::Calcola(*a, 5, r));
    EXPECT_EQ(r.ruote[1].Rc, 399);
    EXPECT_EQ(r.ruote[1].numeri, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(r.ruote[1].posizione, 1);
    EXPECT_EQ(r.ruote[1].sincroni, 18);
    EXPECT_EQ(r.ruote[1].Sto, 399);
    EXPECT_EQ(r.ruote[1].estrazioneSto, 400);
    confronta(r, riferimento(*a, 5));
}

TEST(SincrononiPiccoli, EscStopsTheRun)
{
    struct Esc : Progress
    {
        void msgShow(const QString &) override {}
        void msgHide() override {}
        bool doPercent(double, double, double) override { return true; }
    } esc;
    TempDataFolder cartella;
    std::vector<std::array<std::array<int, 5>, 12>> v(300);
    for (auto &x : v)
        x[1] = {1, 2, 3, 4, 5};
    auto a = ArchiviReali::lottoPiccolo(cartella, v);
    ASSERT_TRUE(a);
    Risultato r;
    EXPECT_FALSE(Sincrononi::Calcola(*a, 1, r, esc));
}

} // namespace sincrononi_test
