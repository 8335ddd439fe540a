// Never-drawn triples against plain loops: per pair, the triples none of whose pairs came out
// on the selected wheels, with their statistics from clFormazione::calcolaStat; on all wheels,
// the triples followed draw by draw with Principale::IndiceTerni. Real Lotto archive (whole
// range and filtered sub-ranges, all wheels, one wheel, the Nazionale, head numbers) and
// small archives for the edge cases.
#include "archivireali.h"

#include <core/combinatoria.h>
#include <stats/tables/ternivergini.h>
#include <usertables/clformazione.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace ternivergini_test {

using namespace TerniVergini;

// Per pair: the virgin triples of the selection, plain.
std::vector<std::array<int, 3>> virginiPerAmbo(const cl_archivio &a, int h)
{
    std::set<std::pair<int, int>> visti;
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5 && a.getRuotaSel(w); ++p)
                for (int q = p + 1; q <= 5; ++q) {
                    const int x = a.getEstratto(e, w, p), y = a.getEstratto(e, w, q);
                    if (x > 0 && y > 0)
                        visti.insert({std::min(x, y), std::max(x, y)});
                }
    }
    std::vector<std::array<int, 3>> t;
    for (int x = 1; x <= 88; ++x)
        for (int y = x + 1; y <= 89; ++y)
            for (int z = y + 1; z <= 90; ++z)
                if (!visti.count({x, y}) && !visti.count({x, z}) && !visti.count({y, z})
                    && (h == 0 || h == x || h == y || h == z))
                    t.push_back({x, y, z});
    return t;
}

// The listed triples against the plain list; the statistics of every k-th one against the
// formation's own pass.
void verificaPerAmbo(const cl_archivio &a, int h, std::size_t passo)
{
    RisultatoAmbo r;
    PerAmbo(a, h, r);
    EXPECT_FALSE(r.interrotto);
    const auto rif = virginiPerAmbo(a, h);
    ASSERT_EQ(r.terni.size(), rif.size());
    clFormazione f;
    for (std::size_t i = 0; i < rif.size(); ++i) {
        const TernoAmbo &t = r.terni[i];
        ASSERT_TRUE(t.a == rif[i][0] && t.b == rif[i][1] && t.c == rif[i][2]) << "row " << i;
        if (i % passo != 0)
            continue;
        f.Reset();
        for (int n : rif[i])
            f.addNum(n);
        f.copiaruotesel();
        f.calcolaStat(1, 0, 0, 0, false);
        EXPECT_EQ(t.ritardo, f.ritardo) << "row " << i;
        EXPECT_EQ(t.frequenza, f.frequenza) << "row " << i;
        EXPECT_EQ(t.storico, f.storico) << "row " << i;
    }
}

void prepara(cl_00_archivioita &a, int ini, int fin, int filtro, const std::vector<int> &ruote)
{
    a.attivaTutte();
    a.iniric = ini;
    a.finric = fin;
    for (int e = filtro; filtro && e <= a.NumeroEstrazioni; e += filtro)
        a.setEstrProc(e, false);
    for (int w = 1; w <= 11; ++w)
        a.setRuotaSel(w, std::find(ruote.begin(), ruote.end(), w) != ruote.end());
}

class TerniReali : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        a = ArchiviReali::caricati().lotto.get();
        ASSERT_TRUE(a);
        Principale::ImpostaArchivio(0, a);
    }
    void TearDown() override
    {
        if (!a) // skipped without the real archive
            return;
        prepara(*a, 1, a->NumeroEstrazioni, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        for (int n = 1; n <= 90; ++n)
            a->setNumero(n, true);
        Principale::ImpostaArchivio(0, nullptr);
    }
    cl_00_archivioita *a = nullptr;
};

TEST_F(TerniReali, PerPairMatchesThePlainListAndTheFormationStatistics)
{
    prepara(*a, 1, a->NumeroEstrazioni, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    verificaPerAmbo(*a, 0, 1);
    // One wheel over a filtered sub-range; the Nazionale alone; a head number.
    prepara(*a, 6000, 6260, 2, {3});
    verificaPerAmbo(*a, 0, 97);
    verificaPerAmbo(*a, 17, 1);
    prepara(*a, 7000, a->NumeroEstrazioni, 0, {11});
    verificaPerAmbo(*a, 44, 1);
}

// On all wheels, plain, with the triple table and the delays of every appearance.
struct RifTutte
{
    std::vector<EstrazioneTutte> estrazioni;
    std::array<int, 11> cadute{}, ritardo{}, storico{};
    std::array<int, 91> ritNum{};
    std::vector<std::array<int, 3>> terni;
};

RifTutte riferimentoTutte(const cl_archivio &a, int h)
{
    RifTutte R;
    std::vector<int> visto(117481, 0);
    std::array<int, 91> last{};
    std::array<int, 11> ultima{};
    int c = 0, cum = 0;
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        if (a.almenoUnaR(e))
            ++c;
        int nuovi = 0;
        for (int w = 1; w <= 10; ++w) {
            for (int p = 1; p <= 5; ++p)
                if (a.getNumero(a.getEstratto(e, w, p)))
                    last[std::size_t(a.getEstratto(e, w, p))] = c;
            for (int p = 1; p <= 3; ++p)
                for (int q = p + 1; q <= 4; ++q)
                    for (int r = q + 1; r <= 5; ++r) {
                        const int x = a.getEstratto(e, w, p), y = a.getEstratto(e, w, q), z = a.getEstratto(e, w, r);
                        if (!a.getNumero(x) || !a.getNumero(y) || !a.getNumero(z))
                            continue;
                        if (h && h != x && h != y && h != z)
                            continue;
                        const int i = Principale::IndiceTerni(x, y, z);
                        if (visto[std::size_t(i)]++ == 0) {
                            ++nuovi;
                            ++R.cadute[std::size_t(w)];
                            ++R.cadute[0];
                            R.storico[std::size_t(w)] = std::max(R.storico[std::size_t(w)], c - ultima[std::size_t(w)] - 1);
                            ultima[std::size_t(w)] = c;
                        }
                    }
        }
        if (nuovi) {
            R.storico[0] = std::max(R.storico[0], c - ultima[0] - 1);
            ultima[0] = c;
        }
        cum += nuovi;
        R.estrazioni.push_back({e, nuovi, cum});
    }
    for (int n = 1; n <= 90; ++n)
        R.ritNum[std::size_t(n)] = c - last[std::size_t(n)];
    for (int w = 0; w <= 10; ++w)
        R.ritardo[std::size_t(w)] = c - ultima[std::size_t(w)];
    for (int x = 1; x <= 88; ++x)
        for (int y = x + 1; y <= 89; ++y)
            for (int z = y + 1; z <= 90; ++z)
                if (a.getNumero(x) && a.getNumero(y) && a.getNumero(z) && !visto[std::size_t(Principale::IndiceTerni(x, y, z))]
                    && (h == 0 || h == x || h == y || h == z))
                    R.terni.push_back({x, y, z});
    return R;
}

void verificaTutte(const cl_archivio &a, int h)
{
    RisultatoTutte r;
    ATutte(a, h, r);
    const RifTutte R = riferimentoTutte(a, h);
    EXPECT_EQ(r.totale, h ? 3916 : 117480);
    ASSERT_EQ(r.estrazioni.size(), R.estrazioni.size());
    for (std::size_t i = 0; i < R.estrazioni.size(); ++i)
        ASSERT_TRUE(r.estrazioni[i].estrazione == R.estrazioni[i].estrazione
                    && r.estrazioni[i].sfaldati == R.estrazioni[i].sfaldati
                    && r.estrazioni[i].cumulata == R.estrazioni[i].cumulata)
            << "row " << i;
    EXPECT_EQ(r.cadute, R.cadute);
    EXPECT_EQ(r.ritardo, R.ritardo);
    EXPECT_EQ(r.storico, R.storico);
    for (int n = 1; n <= 90; ++n)
        if (a.getNumero(n)) {
            EXPECT_EQ(r.ritardoNumero[std::size_t(n)], R.ritNum[std::size_t(n)]) << n;
        }
    EXPECT_EQ(r.troppi, R.terni.size() > std::size_t(kMassimoElenco));
    const std::size_t quanti = std::min(R.terni.size(), std::size_t(kMassimoElenco));
    ASSERT_EQ(r.terni.size(), quanti);
    for (std::size_t i = 0; i < quanti; ++i) {
        const TernoTutte &t = r.terni[i];
        ASSERT_TRUE(t.a == R.terni[i][0] && t.b == R.terni[i][1] && t.c == R.terni[i][2]) << "row " << i;
        EXPECT_EQ(t.ritardi[0], R.ritNum[std::size_t(t.a)]);
        EXPECT_EQ(t.ritardi[2], R.ritNum[std::size_t(t.c)]);
    }
}

TEST_F(TerniReali, OnAllWheelsMatchesThePlainPass)
{
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, true);
    prepara(*a, 1, a->NumeroEstrazioni, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    verificaTutte(*a, 0);
    verificaTutte(*a, 9);
    // A filtered sub-range, a partial selection, one selected wheel for the counter.
    prepara(*a, 6500, 6900, 3, {4});
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n % 3 != 0);
    verificaTutte(*a, 0);
    verificaTutte(*a, 20);
    // No wheel selected: the counter never moves.
    prepara(*a, 6500, 6600, 0, {});
    verificaTutte(*a, 0);
}

TEST(TerniPiccoli, OneDrawOnOneWheelAndTheEdgeCases)
{
    // Draw 1: 1 2 3 4 5 on Ba; 10 20 30 40 50 on Ca; draw 2: 6 7 8 9 10 on Ba, 1 on Ca in
    // position 5 behind unselected numbers; Nazionale 1 2 3 4 5 in draw 2.
    std::vector<std::array<std::array<int, 5>, 12>> v(2);
    v[0][1] = {1, 2, 3, 4, 5};
    v[0][2] = {10, 20, 30, 40, 50};
    v[1][1] = {6, 7, 8, 9, 10};
    v[1][2] = {61, 71, 81, 85, 1};
    v[1][11] = {1, 2, 3, 4, 5};
    TempDataFolder cartella;
    auto a = ArchiviReali::lottoPiccolo(cartella, v);
    ASSERT_TRUE(a);
    Principale::ImpostaArchivio(0, a.get());
    // One draw on one wheel: ten pairs cover 880 - 20 triples.
    a->finric = 1;
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 1);
    RisultatoAmbo r;
    PerAmbo(*a, 0, r);
    EXPECT_EQ(r.terni.size(), std::size_t(kTerni - 860));
    EXPECT_EQ(r.terni.front().a, 1);
    EXPECT_EQ(r.terni.front().b, 6); // every triple with two of 1..5 is covered
    EXPECT_EQ(r.terni.front().c, 7);
    RisultatoAmbo h;
    PerAmbo(*a, 90, h);
    EXPECT_EQ(h.terni.size(), std::size_t(kTerniCapogioco - 10)); // x.y.90 with x, y of 1..5 covered
    a->finric = 2;
    // On all wheels, 1, 2, 6..10 and the Ca numbers selected: 1 behind unselected numbers on Ca
    // has its delay from draw 2; the Nazionale is not followed.
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n <= 2 || (n >= 6 && n <= 10) || n % 10 == 0);
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, true);
    RisultatoTutte t;
    ATutte(*a, 0, t);
    EXPECT_EQ(t.ritardoNumero[1], 0);
    EXPECT_EQ(t.ritardoNumero[2], 1);
    ASSERT_EQ(t.estrazioni.size(), 2u);
    EXPECT_EQ(t.estrazioni[0].sfaldati, 10); // 10.20.30.40.50; 1.2 with no third selected
    EXPECT_EQ(t.estrazioni[1].sfaldati, 10); // 6..10 on Ba; Ca holds one selected number
    EXPECT_EQ(t.cadute[1], 10);
    EXPECT_EQ(t.cadute[2], 10);
    // "Attesi" divides by the triples followed: with a head number, 3916.
    RisultatoTutte c;
    ATutte(*a, 10, c);
    EXPECT_EQ(c.totale, kTerniCapogioco);
    EXPECT_DOUBLE_EQ(c.attesi(0), 100.0);
    EXPECT_DOUBLE_EQ(c.attesi(c.estrazioni[0].cumulata), (3916.0 - c.estrazioni[0].cumulata) * 100.0 / 3916.0);
    verificaTutte(*a, 0);
    verificaTutte(*a, 10);
    Principale::ImpostaArchivio(0, nullptr);
}

TEST(TerniPiccoli, TheIndexIsTheTripleTables)
{
    for (int x = 1; x <= 88; x += 7)
        for (int y = x + 1; y <= 89; y += 5)
            for (int z = y + 1; z <= 90; z += 3)
                ASSERT_EQ(Indice(x, y, z), Principale::IndiceTerni(x, y, z));
    EXPECT_EQ(Indice(1, 2, 3), 1);
    EXPECT_EQ(Indice(88, 89, 90), kTerni);
}

} // namespace ternivergini_test
