// Bivalent and trivalent pairs and numbers against plain loops over the draws: the delay,
// hits and last draw of every pair and number on every wheel counted here, then every group
// of two or three selected wheels compared. Real Lotto archive (whole range and a filtered
// sub-range, all wheels, a few wheels with the Nazionale) and small archives for the rows a
// pair or number makes.
#include "archivireali.h"

#include <stats/tables/bivalenti.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace bivalenti_test {

using Bivalenti::Riga;

struct Conta
{
    int fre = 0, rit = 0, ult = 0;
};

// Per wheel and item (pair rank a * 91 + b, or number a * 91): hits, delay, last draw.
std::vector<Conta> conteggi(const cl_archivio &a, bool coppie)
{
    std::vector<Conta> t(12 * 91 * 91);
    for (int w = 1; w <= 11; ++w) {
        int c = 0;
        std::vector<int> ultimo(91 * 91, 0);
        for (int e = a.iniric; e <= a.finric; ++e) {
            if (!a.getEstrProc(e) || a.getEstratto(e, w, 1) == 0)
                continue;
            ++c;
            for (int p = 1; p <= 5; ++p)
                for (int q = coppie ? p + 1 : 0; q <= (coppie ? 5 : 0); ++q) {
                    const int x = a.getEstratto(e, w, p), y = q ? a.getEstratto(e, w, q) : 0;
                    const int k = coppie ? std::min(x, y) * 91 + std::max(x, y) : x * 91;
                    Conta &z = t[std::size_t(w * 8281 + k)];
                    ++z.fre;
                    z.ult = e;
                    ultimo[std::size_t(k)] = c;
                }
        }
        for (int k = 0; k < 8281; ++k)
            t[std::size_t(w * 8281 + k)].rit = c - ultimo[std::size_t(k)];
    }
    return t;
}

std::vector<Riga> riferimento(const cl_archivio &a, bool coppie, int valenza)
{
    const std::vector<Conta> t = conteggi(a, coppie);
    std::vector<Riga> righe;
    for (int x = 1; x <= 90; ++x)
        for (int y = coppie ? x + 1 : 0; y <= (coppie ? 90 : 0); ++y) {
            const int k = x * 91 + y;
            auto ok = [&](int w) { return a.getRuotaSel(w) && t[std::size_t(w * 8281 + k)].fre > 0; };
            auto rit = [&](int w) { return t[std::size_t(w * 8281 + k)].rit; };
            std::vector<std::vector<int>> gruppi;
            for (int w1 = 1; w1 <= 11; ++w1)
                for (int w2 = w1 + 1; w2 <= 11; ++w2) {
                    if (valenza == 2)
                        gruppi.push_back({w1, w2});
                    for (int w3 = w2 + 1; valenza == 3 && w3 <= 11; ++w3)
                        gruppi.push_back({w1, w2, w3});
                }
            for (const auto &g : gruppi) {
                if (!std::all_of(g.begin(), g.end(), [&](int w) { return ok(w) && rit(w) == rit(g[0]); }))
                    continue;
                Riga r{x, y, g, rit(g[0]), t[std::size_t(g[0] * 8281 + k)].ult, {}};
                for (int w = 1; w <= 11; ++w)
                    r.ritardi[std::size_t(w)] = rit(w);
                righe.push_back(r);
            }
        }
    std::stable_sort(righe.begin(), righe.end(), [](const Riga &p, const Riga &q) { return p.ritardo > q.ritardo; });
    return righe;
}

void confronta(const std::vector<Riga> &r, const std::vector<Riga> &rif)
{
    ASSERT_EQ(r.size(), rif.size());
    for (std::size_t i = 0; i < r.size(); ++i)
        ASSERT_TRUE(r[i].a == rif[i].a && r[i].b == rif[i].b && r[i].ruote == rif[i].ruote
                    && r[i].ritardo == rif[i].ritardo && r[i].ultima == rif[i].ultima && r[i].ritardi == rif[i].ritardi)
            << "row " << i << ": " << r[i].a << "." << r[i].b << " vs " << rif[i].a << "." << rif[i].b;
}

TEST(BivalentiReali, PairsAndNumbersMatchThePlainCount)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_00_archivioita &a = *ArchiviReali::caricati().lotto;
    struct Caso { int ini, fin, filtro; std::vector<int> ruote; };
    const Caso casi[] = {{1, a.NumeroEstrazioni, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                         {5200, 7000, 3, {2, 5, 8, 11}}};
    for (const Caso &k : casi) {
        a.attivaTutte();
        a.iniric = k.ini;
        a.finric = k.fin;
        for (int e = k.filtro; k.filtro && e <= a.NumeroEstrazioni; e += k.filtro)
            a.setEstrProc(e, false);
        for (int w = 1; w <= 11; ++w)
            a.setRuotaSel(w, std::find(k.ruote.begin(), k.ruote.end(), w) != k.ruote.end());
        a.modoambi = false;
        for (int valenza : {2, 3}) {
            SCOPED_TRACE(testing::Message() << "range " << k.ini << " valence " << valenza);
            const auto ambi = Bivalenti::Ambi(a, valenza);
            EXPECT_TRUE(valenza == 3 || !ambi.empty());
            confronta(ambi, riferimento(a, true, valenza));
            const auto numeri = Bivalenti::Estratti(a, valenza);
            EXPECT_TRUE(valenza == 3 || !numeri.empty());
            confronta(numeri, riferimento(a, false, valenza));
        }
    }
    a.attivaTutte();
    a.iniric = 1;
    a.finric = a.NumeroEstrazioni;
    for (int w = 1; w <= 11; ++w)
        a.setRuotaSel(w, true);
    a.modoambi = false;
}

TEST(BivalentiPiccoli, RowsOfOneDelayOnSeveralWheels)
{
    // The pair 5.37 and the number 5 out in draw 1 on Ba, Ca, Fi, Ge; 5.37 also on Mi in draw 2
    // (another delay there). The number 5 on Mi in draw 2 too; Na never holds them.
    std::vector<std::array<std::array<int, 5>, 12>> v(3);
    for (int w = 1; w <= 11; ++w)
        for (int e = 0; e < 3; ++e)
            v[std::size_t(e)][std::size_t(w)] = {60 + e, 70 + e, 80 + e, 11 + w, 24 + w};
    for (int w = 1; w <= 4; ++w)
        v[0][std::size_t(w)] = {5, 37, 60, 70, 80};
    v[1][5] = {5, 37, 61, 71, 81};
    TempDataFolder cartella;
    auto a = ArchiviReali::lottoPiccolo(cartella, v);
    ASSERT_TRUE(a);
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w <= 6);
    struct Caso { bool coppie; int valenza; std::size_t righe; };
    for (const Caso &k : {Caso{true, 2, 6}, Caso{true, 3, 4}, Caso{false, 2, 6}, Caso{false, 3, 4}}) {
        SCOPED_TRACE(testing::Message() << k.coppie << " " << k.valenza);
        const auto r = k.coppie ? Bivalenti::Ambi(*a, k.valenza) : Bivalenti::Estratti(*a, k.valenza);
        std::vector<Riga> mie;
        for (const Riga &x : r)
            if (x.a == 5 && x.b == (k.coppie ? 37 : 0))
                mie.push_back(x);
        ASSERT_EQ(mie.size(), k.righe);
        EXPECT_EQ(mie[0].ruote, (k.valenza == 2 ? std::vector<int>{1, 2} : std::vector<int>{1, 2, 3}));
        EXPECT_EQ(mie[0].ritardo, 2);
        EXPECT_EQ(mie[0].ritardi[5], 1);
        EXPECT_EQ(mie[0].ritardi[6], 3); // never out on Na: the archive's delay, no group
        EXPECT_EQ(mie[0].ultima, 1);
        confronta(r, riferimento(*a, k.coppie, k.valenza));
    }
}

} // namespace bivalenti_test
