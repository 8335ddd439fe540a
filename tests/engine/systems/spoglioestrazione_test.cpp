#include "sistemiprova.h"

#include "../stats/tables/archivireali.h"

#include <archives/cl_02_10elotto.h>
#include <platform/progress.h>
#include <systems/cl_sistema.h>
#include <systems/spoglioestrazione.h>
#include <systems/spogliostorico.h>

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <bit>
#include <vector>

namespace spoglioestrazione_test {

using SpoglioEstrazione::Risultato;
using SpoglioEstrazione::Riga;
using Vb::Currency;
using Serie = std::vector<std::vector<int>>;
using sistemiprova::combinazioni;
using sistemiprova::contiene;
using sistemiprova::sistemaDaSerie;

Principale::TabellaPoste posteProva()
{
    Principale::TabellaPoste p{};
    for (int s = 1; s <= 7; ++s)
        for (int n = 1; n <= 10; ++n)
            if ((s <= 5 && n >= s) || s >= 6)
                p[std::size_t((s - 1) + (n - 1) * 7)] = Currency(1000 * (1 + (s * 5 + n) % 7));
    return p;
}

Currency stake(const Principale::TabellaPoste &p, int s, int n)
{
    return (s <= 5 && n < s) ? 0 : p[std::size_t((s - 1) + (n - 1) * 7)];
}

// The Lotto check as the rules read: every formation on every selected wheel drawn that day.
Risultato riferimentoLotto(const cl_archivio &a, int d, const Serie &serie, const std::array<bool, 12> &ruote,
                           const Principale::TabellaPoste &p)
{
    const double base[] = {55.0, 11.232, 250.0, 4500.0, 120000.0, 6000000.0};
    Risultato r;
    for (std::size_t i = 0; i < serie.size(); ++i) {
        const auto &f = serie[i];
        const int l = int(f.size());
        for (int w = 1; w <= 11; ++w) {
            if (!ruote[std::size_t(w)] || a.getEstratto(d, w, 1) == 0)
                continue;
            int h = 0;
            for (int q = 1; q <= 5; ++q)
                h += contiene(f, a.getEstratto(d, w, q));
            if (h > 0) {
                Riga x;
                x.serie = std::int32_t(i + 1);
                x.ruota = w;
                for (int s = 1; s <= 5; ++s) {
                    x.celle[std::size_t(s - 1)] = int(combinazioni(h, s));
                    const double premio = s > l ? 0 : base[s] / combinazioni(l, s);
                    x.vincita += Vb::toCurrency(combinazioni(h, s) * Vb::fromCurrency(stake(p, s, l)) * premio * 0.92);
                }
                for (int q = 1; q <= 5; ++q)
                    if (contiene(f, a.getEstratto(d, w, q))) {
                        x.celle[std::size_t(q + 4)] = 1;
                        x.vincita += Vb::toCurrency(Vb::fromCurrency(stake(p, 6, l)) * 55.0 / l * 0.92);
                    }
                r.vinto += x.vincita;
                r.righe.push_back(x);
            }
            for (int s = 1; s <= 5; ++s)
                r.speso += stake(p, s, l);
            r.speso += 5 * stake(p, 6, l); // one estratto determinato for each position
        }
    }
    return r;
}

void uguali(const Risultato &x, const Risultato &y)
{
    ASSERT_EQ(x.righe.size(), y.righe.size());
    for (std::size_t i = 0; i < x.righe.size(); ++i) {
        EXPECT_EQ(x.righe[i].serie, y.righe[i].serie) << i;
        EXPECT_EQ(x.righe[i].ruota, y.righe[i].ruota) << i;
        EXPECT_EQ(x.righe[i].celle, y.righe[i].celle) << i;
        EXPECT_EQ(x.righe[i].vincita, y.righe[i].vincita) << i;
    }
    EXPECT_EQ(x.vinto, y.vinto);
    EXPECT_EQ(x.speso, y.speso);
}

Serie serieDa(const cl_archivio &a, int ultima, int quante, bool lotto, int minimo, int massimo)
{
    Serie serie;
    for (int i = 0; i < quante; ++i) {
        std::vector<int> f;
        for (int e : {ultima - i, ultima - 50 - i})
            for (int p = 1; p <= (lotto ? 10 : 6); ++p) {
                const int x = lotto ? a.getEstratto(e, p <= 5 ? 1 : 6, (p - 1) % 5 + 1) : a.getEstratto(e, p);
                if (x > 0 && !contiene(f, x))
                    f.push_back(x);
            }
        f.resize(std::size_t(minimo + i % (massimo - minimo + 1)));
        serie.push_back(f);
    }
    return serie;
}

TEST(SpoglioEstrazione, LottoAgreesWithReferenceOnSampleDraws)
{
    ArchiviReali::Caricati &ar = ArchiviReali::caricati();
    if (!ar.lotto)
        GTEST_SKIP() << "the real Lotto archive (shared data folder) is not there";
    const cl_archivio &a = *ar.lotto;
    const Serie serie = serieDa(a, a.NumeroEstrazioni, 60, true, 1, 10);
    const cl_sistema s = sistemaDaSerie(serie);
    const Principale::TabellaPoste p = posteProva();
    std::array<bool, 12> tutte{};
    tutte.fill(true);
    std::array<bool, 12> alcune{};
    alcune[1] = alcune[6] = alcune[11] = true;
    for (int d : {1, 2000, a.NumeroEstrazioni - 60, a.NumeroEstrazioni - 1, a.NumeroEstrazioni})
        for (const auto &ruote : {tutte, alcune}) {
            SCOPED_TRACE(d);
            uguali(SpoglioEstrazione::lotto(s, a, d, ruote, p), riferimentoLotto(a, d, serie, ruote, p));
        }
}

TEST(SpoglioEstrazione, LottoCases)
{
    TempDataFolder cartella;
    std::array<std::array<int, 5>, 12> e{};
    for (int w = 1; w <= 10; ++w)
        e[std::size_t(w)] = {60, 61, 62, 63, 64};
    e[6] = {11, 22, 5, 33, 7};  // Napoli: 5 and 7 drawn, 5 third
    auto a = ArchiviReali::lottoPiccolo(cartella, {e});
    ASSERT_TRUE(a);
    const cl_sistema s = sistemaDaSerie({{5, 7, 80}});
    const Principale::TabellaPoste p = posteProva();
    std::array<bool, 12> ruote{};
    ruote[6] = true;
    const Risultato r = SpoglioEstrazione::lotto(s, *a, 1, ruote, p);
    ASSERT_EQ(r.righe.size(), 1U);
    const Riga &x = r.righe[0];
    EXPECT_EQ(x.ruota, 6);
    EXPECT_EQ((std::array<int, 5>{x.celle[0], x.celle[1], x.celle[2], x.celle[3], x.celle[4]}),
              (std::array<int, 5>{2, 1, 0, 0, 0}));
    EXPECT_EQ(x.celle[7], 1); // D3
    EXPECT_EQ(x.celle[9], 1); // D5
    const Currency atteso = Vb::toCurrency(2 * Vb::fromCurrency(stake(p, 1, 3)) * 11.232 / 3 * 0.92)
                            + Vb::toCurrency(1 * Vb::fromCurrency(stake(p, 2, 3)) * 250.0 / 3 * 0.92)
                            + 2 * Vb::toCurrency(Vb::fromCurrency(stake(p, 6, 3)) * 55.0 / 3 * 0.92);
    EXPECT_EQ(x.vincita, atteso);
    // On a wheel not selected: no row, no cost.
    ruote[6] = false;
    ruote[1] = true;
    const Risultato b = SpoglioEstrazione::lotto(s, *a, 1, ruote, p);
    EXPECT_TRUE(b.righe.empty());
    EXPECT_EQ(b.speso, stake(p, 1, 3) + stake(p, 2, 3) + stake(p, 3, 3) + 5 * stake(p, 6, 3));
}

// The check of one draw and the historical check run on that draw alone, with the estratto
// determinato on every position and no ambetto, win and spend the same; a wheel without a draw
// on that date is neither won nor paid.
TEST(SpoglioEstrazione, LottoAsTheHistoricalCheckOfTheSameDraw)
{
    ArchiviReali::Caricati &ar = ArchiviReali::caricati();
    if (!ar.lotto)
        GTEST_SKIP() << "the real Lotto archive (shared data folder) is not there";
    cl_archivio &a = *ar.lotto;
    a.attivaTutte();
    const cl_sistema s = sistemaDaSerie(serieDa(a, a.NumeroEstrazioni, 40, true, 1, 10));
    SpoglioStorico::Opzioni o;
    o.poste = posteProva();
    for (int n = 1; n <= 10; ++n)
        o.poste[std::size_t(6 + (n - 1) * 7)] = 0; // no ambetto: the one-draw check has none
    o.posizioni.fill(true);
    std::array<bool, 12> alcune{};
    alcune[2] = alcune[6] = alcune[11] = true;
    std::array<bool, 12> tutte{};
    tutte.fill(true);
    // The first draw (1939) has eight wheels, the 3000th (1980s) none for the Nazionale.
    for (int d : {a.NumeroEstrazioni, a.NumeroEstrazioni - 33, 1, 3000})
        for (const auto &ruote : {alcune, tutte}) {
            SCOPED_TRACE(d);
            o.prima = o.ultima = d;
            o.ruote = ruote;
            const SpoglioStorico::Risultato st = SpoglioStorico::esegui(s, a, o, NullProgress::instance());
            const Risultato r = SpoglioEstrazione::lotto(s, a, d, ruote, o.poste);
            EXPECT_EQ(r.vinto, st.vinciteSorte[0]);
            EXPECT_EQ(r.speso, st.speseSorte[0]);
        }
}

TEST(SpoglioEstrazione, SuperEnalottoAndTenELottoAgreeWithReference)
{
    ArchiviReali::Caricati &ar = ArchiviReali::caricati();
    if (!ar.lotto || !ar.superena)
        GTEST_SKIP() << "the real archives (shared data folder) are not there";
    cl_archivio &se = *ar.superena;
    const int d = se.NumeroEstrazioni - 3;
    // A prize record for the draw: category k pays 1000 * (k + 1) euro.
    std::array<std::int32_t, 6> nv{};
    std::array<Currency, 6> premi{};
    for (int k = 0; k < 6; ++k)
        premi[std::size_t(k)] = Currency(1000 * (k + 1)) * Vb::kCurrencyScale;
    ASSERT_TRUE(se.setQuote(d, nv, premi, nv, {}, 0, 0, 0));
    std::vector<int> sei;
    for (int p = 1; p <= 6; ++p)
        sei.push_back(se.getEstratto(d, p));
    const int jolly = se.getEstratto(d, 7);
    Serie serie = serieDa(se, d, 20, false, 6, 9);
    serie.push_back({sei[0], sei[1], sei[2], sei[3], sei[4], jolly});
    serie.push_back({sei[0], sei[1], sei[2], sei[3], sei[4], sei[5], jolly});
    const cl_sistema s = sistemaDaSerie(serie);
    const Risultato r = SpoglioEstrazione::superEnalotto(s, se, d, 5000);
    // Every series developed into its columns of six, each column checked on its own.
    Risultato rif;
    for (std::size_t i = 0; i < serie.size(); ++i) {
        const auto &f = serie[i];
        const int l = int(f.size());
        rif.speso += Vb::toCurrency(combinazioni(l, 6) * 0.5);
        Riga x;
        x.serie = std::int32_t(i + 1);
        for (unsigned m = 0; m < (1U << l); ++m) {
            if (std::popcount(m) != 6)
                continue;
            int h = 0;
            bool conJolly = false;
            for (int b = 0; b < l; ++b)
                if ((m >> b) & 1U) {
                    h += contiene(sei, f[std::size_t(b)]);
                    conJolly = conJolly || f[std::size_t(b)] == jolly;
                }
            if (h < 2)
                continue;
            const int colonna = h == 6 ? 7 : (h == 5 && conJolly) ? 6 : h;
            const int categoria = h == 6 ? 0 : (h == 5 && conJolly) ? 1 : 7 - h;
            ++x.celle[std::size_t(colonna - 2)];
            x.vincita += premi[std::size_t(categoria)];
        }
        if (x.vincita == 0)
            continue;
        rif.vinto += x.vincita;
        rif.righe.push_back(x);
    }
    uguali(r, rif);
    // The five and the jolly in six numbers: one "5+1". The six and the jolly in seven: one
    // "6" (the jolly left out) and six "5+1" (each of the six left out in turn).
    const Riga &seiPiuJolly = r.righe.back();
    EXPECT_EQ(r.righe[r.righe.size() - 2].celle, (std::array<int, 10>{0, 0, 0, 0, 1}));
    EXPECT_EQ(seiPiuJolly.celle, (std::array<int, 10>{0, 0, 0, 0, 6, 1}));
    EXPECT_EQ(seiPiuJolly.vincita, premi[0] + 6 * premi[1]);
    EXPECT_EQ(r.speso, rif.speso);
    EXPECT_GT(std::count_if(serie.begin(), serie.end(), [](const auto &f) { return f.size() > 6; }), 10);

    ar.lotto->attivaTutte();
    cl_02_10elotto dl(ar.lotto.get());
    dl.calcola(NullProgress::instance());
    ASSERT_GT(dl.NumeroEstrazioni, 10);
    const Serie dieci = serieDa(*ar.lotto, ar.lotto->NumeroEstrazioni, 40, true, 1, 10);
    const cl_sistema s10 = sistemaDaSerie(dieci);
    for (int e : {dl.NumeroEstrazioni, dl.NumeroEstrazioni - 7}) {
        const Risultato x = SpoglioEstrazione::dieciELotto(s10, dl, e);
        Risultato y;
        for (std::size_t i = 0; i < dieci.size(); ++i) {
            int h = 0;
            for (int p = 1; p <= 20; ++p)
                h += contiene(dieci[i], dl.getEstratto(e, p));
            if (h == 0 || h >= 5) {
                Riga z;
                z.serie = std::int32_t(i + 1);
                z.celle[std::size_t(h == 0 ? 0 : h - 4)] = 1;
                y.righe.push_back(z);
            }
        }
        uguali(x, y);
    }
}

} // namespace spoglioestrazione_test
