#include "sistemiprova.h"

#include "../stats/tables/archivireali.h"

#include <archives/cl_02_10elotto.h>
#include <platform/progress.h>
#include <systems/cl_sistema.h>
#include <systems/spogliostorico.h>

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace spogliostorico_test {

using SpoglioStorico::Opzioni;
using SpoglioStorico::Risultato;
using Vb::Currency;
using Serie = std::vector<std::vector<int>>;
using sistemiprova::combinazioni;
using sistemiprova::contiene;
using sistemiprova::sistemaDaSerie;

// Stakes in cents, different for every kind and length so that a mix-up shows.
Principale::TabellaPoste poste(int zeroOgni = 0)
{
    Principale::TabellaPoste p{};
    for (int s = 1; s <= 7; ++s)
        for (int n = 1; n <= 10; ++n) {
            const int i = (s - 1) + (n - 1) * 7;
            p[std::size_t(i)] = (zeroOgni > 0 && i % zeroOgni == 0) ? 0 : Currency(500 * (1 + (s * 3 + n * 7) % 13));
        }
    return p;
}

Currency posta(const Opzioni &o, int s, int n)
{
    const bool valida = (s <= 5 && n >= s) || s >= 6;
    return valida ? o.poste[std::size_t((s - 1) + (n - 1) * 7)] : 0;
}

// The prize per unit of stake of one combination of kind k in n numbers.
double premio(int k, int n)
{
    const double base[] = {260.0, 55.0, 11.232, 250.0, 4500.0, 120000.0, 6000000.0};
    if (k > n)
        return 0;
    const double comb = k == 0 ? n : k == -1 ? 4.0 * combinazioni(n, 2) : combinazioni(n, k);
    return comb > 0 ? base[k + 1] / comb : 0;
}

// The run as the rules read, series by series and position by position.
Risultato riferimentoLotto(const cl_archivio &a, const Serie &serie, const Opzioni &o)
{
    Risultato r;
    std::vector<int> ruote;
    for (int w = 1; w <= 11; ++w)
        if (o.tutte ? w <= 10 : o.ruote[std::size_t(w)])
            ruote.push_back(w);
    const double d = o.tutte ? 10 : 1;
    std::unordered_map<double, Currency> arrotondati; // the rounding is slow: each value once
    const auto cur = [&](double x) {
        const auto [i, nuovo] = arrotondati.try_emplace(x, 0);
        if (nuovo)
            i->second = Vb::toCurrency(x);
        return i->second;
    };
    Currency utile = 0;
    r.grafico.resize(std::size_t(o.ultima - o.prima + 1));
    for (int c = o.prima; c <= o.ultima; ++c) {
        if (!a.getEstrProc(c))
            continue;
        SpoglioStorico::Riga riga;
        riga.estrazione = c;
        bool qualcuna = false;
        for (int w : ruote)
            qualcuna = qualcuna || a.getEstratto(c, w, 1) > 0;
        if (qualcuna) {
            for (int k = 1; k <= 11; ++k)
                r.ritardo[std::size_t(k)]++;
            for (int w : ruote) {
                if (a.getEstratto(c, w, 1) == 0)
                    continue;
                for (const auto &s : serie) {
                    const int l = int(s.size());
                    int hits = 0, ambetti = 0;
                    for (int p = 1; p <= 5; ++p) {
                        const int n = a.getEstratto(c, w, p);
                        const bool det = posta(o, 6, l) > 0 && o.posizioni[std::size_t(p)];
                        if (contiene(s, n)) {
                            ++hits;
                            if (det) {
                                const Currency v = cur(Vb::fromCurrency(posta(o, 6, l)) * premio(0, l) * 0.92 / d);
                                r.vinciteSorte[std::size_t(p + 5)] += v;
                                riga.vincita += v;
                                riga.esiti[std::size_t(p + 5)]++;
                                r.frequenza[std::size_t(p + 5)]++;
                                r.ritardo[std::size_t(p + 5)] = 0;
                            }
                            if (posta(o, 7, l) > 0) {
                                for (int q = 1; q <= 5; ++q) {
                                    const int x = a.getEstratto(c, w, q);
                                    if (q == p || contiene(s, x))
                                        continue;
                                    const int giu = x == 1 ? 90 : x - 1;
                                    const int su = x == 90 ? 1 : x + 1;
                                    ambetti += (contiene(s, giu) && giu != n) + (contiene(s, su) && su != n);
                                }
                            }
                        }
                        if (det) {
                            const Currency st = cur(Vb::fromCurrency(posta(o, 6, l)) / d);
                            r.speseSorte[std::size_t(p + 5)] += st;
                            riga.spesa += st;
                        }
                    }
                    for (int k = 1; k <= hits; ++k) {
                        r.ritardo[std::size_t(k)] = 0;
                        r.frequenza[std::size_t(k)] += std::int64_t(combinazioni(hits, k));
                    }
                    if (ambetti > 0) {
                        r.ritardo[11] = 0;
                        r.frequenza[11] += ambetti;
                    }
                    for (int k = 1; k <= 5; ++k) {
                        const double pk = Vb::fromCurrency(posta(o, k, l));
                        if (hits >= k) {
                            const Currency v = cur(combinazioni(hits, k) * pk * premio(k, l) * 0.92 / d);
                            r.vinciteSorte[std::size_t(k)] += v;
                            riga.vincita += v;
                            riga.esiti[std::size_t(k)] += std::int32_t(combinazioni(hits, k));
                        }
                        r.speseSorte[std::size_t(k)] += cur(pk / d);
                        riga.spesa += cur(pk / d);
                    }
                    const double p7 = Vb::fromCurrency(posta(o, 7, l));
                    const Currency v = cur(p7 * premio(-1, l) * ambetti * 0.92 / d);
                    r.vinciteSorte[11] += v;
                    riga.vincita += v;
                    riga.esiti[11] += ambetti;
                    r.speseSorte[11] += cur(p7 / d);
                    riga.spesa += cur(p7 / d);
                }
            }
            for (int k = 1; k <= 11; ++k)
                r.ritardoStorico[std::size_t(k)] = std::max(r.ritardoStorico[std::size_t(k)], r.ritardo[std::size_t(k)]);
        }
        if (riga.vincita > riga.spesa)
            r.estrazioniInUtile++;
        utile += riga.vincita - riga.spesa;
        r.grafico[std::size_t(c - o.prima)] = {c, utile, true};
        r.righe.push_back(riga);
    }
    for (int k = 1; k <= 11; ++k) {
        r.vinciteSorte[0] += r.vinciteSorte[std::size_t(k)];
        r.speseSorte[0] += r.speseSorte[std::size_t(k)];
    }
    return r;
}

// The other games: categories smin..smax with j bonus hits in cell (s - smin) * (nb + 1) + j.
Risultato riferimentoAltri(const cl_archivio &a, const Serie &serie, const Opzioni &o, int smin, int smax, int nb)
{
    Risultato r;
    const int ne = a.getNE();
    for (int c = o.prima; c <= o.ultima; ++c) {
        if (!a.getEstrProc(c))
            continue;
        SpoglioStorico::Riga riga;
        riga.estrazione = c;
        if (a.getEstratto(c, 1) > 0) {
            for (auto &x : r.ritardo)
                x = x + 1;
            for (const auto &s : serie) {
                if (o.gioco == 1)
                    r.speseSorte[0] += Vb::toCurrency(Vb::fromCurrency(o.colonnaSE) * combinazioni(int(s.size()), 6));
                int hits = 0, bonus = 0;
                for (int p = 1; p <= ne; ++p)
                    hits += contiene(s, a.getEstratto(c, p));
                for (int p = ne + 1; p <= ne + nb; ++p)
                    bonus += contiene(s, a.getEstratto(c, p));
                if (o.gioco == 1 && hits != 5)
                    bonus = 0;
                if (hits >= smin && hits <= smax) {
                    const auto k = std::size_t((hits - smin) * (nb + 1) + bonus);
                    r.ritardo[k] = 0;
                    r.frequenza[k]++;
                    riga.esiti[k]++;
                    r.ultimaUscita[k] = c;
                }
            }
            for (std::size_t k = 0; k < r.ritardo.size(); ++k)
                r.ritardoStorico[k] = std::max(r.ritardoStorico[k], r.ritardo[k]);
        }
        r.righe.push_back(riga);
    }
    return r;
}

void confronta(const Risultato &x, const Risultato &rif, int celle)
{
    ASSERT_FALSE(x.interrotto);
    ASSERT_EQ(x.righe.size(), rif.righe.size());
    for (std::size_t i = 0; i < x.righe.size(); ++i) {
        const auto &a = x.righe[i];
        const auto &b = rif.righe[i];
        ASSERT_EQ(a.estrazione, b.estrazione) << i;
        ASSERT_EQ(a.vincita, b.vincita) << "draw " << a.estrazione;
        ASSERT_EQ(a.spesa, b.spesa) << "draw " << a.estrazione;
        for (int k = 0; k < celle; ++k)
            ASSERT_EQ(a.esiti[std::size_t(k)], b.esiti[std::size_t(k)]) << "draw " << a.estrazione << " cell " << k;
    }
    for (int k = 0; k < celle; ++k) {
        const auto kk = std::size_t(k);
        EXPECT_EQ(x.frequenza[kk], rif.frequenza[kk]) << k;
        EXPECT_EQ(x.ritardo[kk], rif.ritardo[kk]) << k;
        EXPECT_EQ(x.ritardoStorico[kk], rif.ritardoStorico[kk]) << k;
        EXPECT_EQ(x.ultimaUscita[kk], rif.ultimaUscita[kk]) << k;
        EXPECT_EQ(x.vinciteSorte[kk], rif.vinciteSorte[kk]) << k;
        EXPECT_EQ(x.speseSorte[kk], rif.speseSorte[kk]) << k;
    }
    EXPECT_EQ(x.estrazioniInUtile, rif.estrazioniInUtile);
    ASSERT_EQ(x.grafico.size(), rif.grafico.size());
    for (std::size_t i = 0; i < x.grafico.size(); ++i) {
        ASSERT_EQ(x.grafico[i].valida, rif.grafico[i].valida) << i;
        ASSERT_EQ(x.grafico[i].estrazione, rif.grafico[i].estrazione) << i;
        ASSERT_EQ(x.grafico[i].utile, rif.grafico[i].utile) << i;
    }
}

// Series of 1..10 numbers taken from the Bari and Napoli draws of the last draws.
Serie serieLotto(const cl_archivio &a, int quante)
{
    Serie serie;
    for (int i = 0; i < quante; ++i) {
        const int e = a.NumeroEstrazioni - i;
        std::vector<int> s;
        for (int w : {1, 6})
            for (int p = 1; p <= 5; ++p)
                if (const int x = a.getEstratto(e, w, p); x > 0 && !contiene(s, x))
                    s.push_back(x);
        s.resize(std::min<std::size_t>(s.size(), std::size_t(1 + i % 10)));
        serie.push_back(s);
    }
    return serie;
}

struct CasoLotto
{
    const char *nome;
    int prima; // 0: the whole archive
    int ultima;
    int filtro; // every filtro-th draw inactive (0: none)
    std::vector<int> ruote;
    bool tutte;
    std::vector<int> posizioni;
    int zeroOgni;
};

TEST(SpoglioStorico, LottoAgreesWithReferenceOnRealArchive)
{
    ArchiviReali::Caricati &ar = ArchiviReali::caricati();
    if (!ar.lotto)
        GTEST_SKIP() << "the real Lotto archive (shared data folder) is not there";
    cl_archivio &a = *ar.lotto;
    const Serie serie = serieLotto(a, 40);
    const cl_sistema s = sistemaDaSerie(serie);
    const std::vector<CasoLotto> casi = {
        {"whole archive, all wheels and positions", 0, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false, {1, 2, 3, 4, 5}, 0},
        {"sub-range with a filter, three wheels, two positions, some stakes 0", 3000, 5200, 3, {1, 6, 11}, false, {2, 4}, 4},
        {"Giocata su Tutte", 0, 0, 0, {}, true, {1, 3, 5}, 0},
    };
    for (const CasoLotto &k : casi) {
        SCOPED_TRACE(k.nome);
        a.attivaTutte();
        if (k.filtro > 0)
            for (int e = 1; e <= a.NumeroEstrazioni; e += k.filtro)
                a.setEstrProc(e, false);
        Opzioni o;
        o.prima = k.prima > 0 ? k.prima : 1;
        o.ultima = k.ultima > 0 ? k.ultima : a.NumeroEstrazioni;
        for (int w : k.ruote)
            o.ruote[std::size_t(w)] = true;
        o.tutte = k.tutte;
        for (int p : k.posizioni)
            o.posizioni[std::size_t(p)] = true;
        o.poste = poste(k.zeroOgni);
        ASSERT_EQ(SpoglioStorico::verifica(s, a, o), SpoglioStorico::Verifica::Valida);
        const Risultato x = SpoglioStorico::esegui(s, a, o, NullProgress::instance());
        const Risultato rif = riferimentoLotto(a, serie, o);
        confronta(x, rif, 12);
        EXPECT_GT(x.frequenza[11], 0);
        EXPECT_GT(x.frequenza[3], 0);
        EXPECT_EQ(x.numeroRuote, k.tutte ? 1 : int(k.ruote.size()));
    }
    a.attivaTutte();
}

// Without the ambetto staked, a few series (each looked at by its mask), a small system (walked
// number by number), a large one (walked pair by pair, no neighbours looked at) and one series of
// ten numbers at ambo alone, with and without the estratto determinato: every figure as the rules
// read.
TEST(SpoglioStorico, WithoutAmbettoAgreesWithReference)
{
    ArchiviReali::Caricati &ar = ArchiviReali::caricati();
    if (!ar.lotto)
        GTEST_SKIP() << "the real Lotto archive (shared data folder) is not there";
    cl_archivio &a = *ar.lotto;
    a.attivaTutte();
    struct Caso
    {
        const char *nome;
        Serie serie;
        bool soloAmbo;
        bool determinato;
    };
    const std::vector<Caso> casi = {
        {"12 series", serieLotto(a, 12), false, true},
        {"40 series", serieLotto(a, 40), false, true},
        {"120 series", serieLotto(a, 120), false, false},
        {"ten numbers at ambo", {{3, 11, 24, 27, 38, 45, 56, 69, 77, 88}}, true, false},
        {"ten numbers, ambo and estratto determinato",
         {{3, 11, 24, 27, 38, 45, 56, 69, 77, 88}},
         true,
         true},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        const cl_sistema s = sistemaDaSerie(k.serie);
        Opzioni o;
        o.prima = a.NumeroEstrazioni - 3000;
        o.ultima = a.NumeroEstrazioni;
        o.ruote.fill(true);
        o.posizioni[2] = o.posizioni[5] = true;
        o.poste = poste();
        for (int n = 1; n <= 10; ++n)
            for (int t = 1; t <= 7; ++t) {
                const bool determinato = t == 6 && k.determinato;
                const bool tenuta = k.soloAmbo ? t == 2 || determinato : t < 6 || determinato;
                if (!tenuta)
                    o.poste[std::size_t((t - 1) + (n - 1) * 7)] = 0;
            }
        const Risultato x = SpoglioStorico::esegui(s, a, o, NullProgress::instance());
        confronta(x, riferimentoLotto(a, k.serie, o), 12);
        EXPECT_GT(x.frequenza[2], 0);
        EXPECT_EQ(x.frequenza[11], 0);
        EXPECT_EQ(x.frequenza[7] > 0 || x.frequenza[10] > 0, k.determinato);
    }
}

// Every ambo and terno of a pool of numbers with neighbours among them, and a few cinquine:
// most drawn numbers share series, and many neighbours of drawn numbers are drawn too.
TEST(SpoglioStorico, OverlappingSeriesAgreeWithReference)
{
    ArchiviReali::Caricati &ar = ArchiviReali::caricati();
    if (!ar.lotto)
        GTEST_SKIP() << "the real Lotto archive (shared data folder) is not there";
    cl_archivio &a = *ar.lotto;
    a.attivaTutte();
    const std::vector<int> gruppo = {1, 10, 11, 12, 13, 14, 15, 44, 45, 46, 89, 90};
    const int g = int(gruppo.size());
    Serie serie;
    for (int i = 0; i < g; ++i)
        for (int j = i + 1; j < g; ++j) {
            serie.push_back({gruppo[std::size_t(i)], gruppo[std::size_t(j)]});
            for (int k = j + 1; k < g; ++k)
                serie.push_back({gruppo[std::size_t(i)], gruppo[std::size_t(j)], gruppo[std::size_t(k)]});
        }
    for (int i = 0; i < g; ++i) {
        std::vector<int> c;
        for (int j = 0; j < 5; ++j)
            c.push_back(gruppo[std::size_t((i + j) % g)]);
        serie.push_back(c);
    }
    const cl_sistema s = sistemaDaSerie(serie);
    Opzioni o;
    o.prima = a.NumeroEstrazioni - 800;
    o.ultima = a.NumeroEstrazioni;
    o.ruote.fill(true);
    o.posizioni.fill(true);
    o.poste = poste();
    const Risultato x = SpoglioStorico::esegui(s, a, o, NullProgress::instance());
    confronta(x, riferimentoLotto(a, serie, o), 12);
    EXPECT_GT(x.frequenza[3], 0);
    EXPECT_GT(x.frequenza[11], 0);
}

TEST(SpoglioStorico, SuperEnalottoAndTenELottoAgreeWithReference)
{
    ArchiviReali::Caricati &ar = ArchiviReali::caricati();
    if (!ar.lotto || !ar.superena)
        GTEST_SKIP() << "the real archives (shared data folder) are not there";
    {
        SCOPED_TRACE("SuperEnalotto");
        cl_archivio &a = *ar.superena;
        a.attivaTutte();
        Serie serie;
        for (int i = 0; i < 30; ++i) {
            std::vector<int> t;
            for (int e : {a.NumeroEstrazioni - i, a.NumeroEstrazioni - 40 - i})
                for (int p = 1; p <= 7; ++p)
                    if (const int x = a.getEstratto(e, p); !contiene(t, x))
                        t.push_back(x);
            t.resize(std::size_t(6 + i % 5));
            serie.push_back(t);
        }
        const cl_sistema s = sistemaDaSerie(serie);
        Opzioni o;
        o.gioco = 1;
        o.prima = 1;
        o.ultima = a.NumeroEstrazioni;
        o.colonnaSE = 3333;
        ASSERT_EQ(SpoglioStorico::verifica(s, a, o), SpoglioStorico::Verifica::Valida);
        const Risultato x = SpoglioStorico::esegui(s, a, o, NullProgress::instance());
        EXPECT_EQ(x.smin, 1);
        EXPECT_EQ(x.smax, 6);
        EXPECT_EQ(x.nb, 1);
        const Risultato rif = riferimentoAltri(a, serie, o, 1, 6, 1);
        confronta(x, rif, 12);
        EXPECT_GT(x.frequenza[std::size_t(x.cella(3, 0))], 0);
        EXPECT_GT(x.speseSorte[0], 0);
    }
    {
        SCOPED_TRACE("10eLotto");
        ar.lotto->attivaTutte();
        cl_02_10elotto d(ar.lotto.get());
        d.calcola(NullProgress::instance());
        ASSERT_GT(d.NumeroEstrazioni, 100);
        d.attivaTutte();
        for (int e = 2; e <= d.NumeroEstrazioni; e += 5)
            d.setEstrProc(e, false);
        const Serie serie = serieLotto(*ar.lotto, 30);
        const cl_sistema s = sistemaDaSerie(serie);
        Opzioni o;
        o.gioco = 2;
        o.prima = std::max(1, d.NumeroEstrazioni - 3000);
        o.ultima = d.NumeroEstrazioni;
        const Risultato x = SpoglioStorico::esegui(s, d, o, NullProgress::instance());
        EXPECT_EQ(x.smin, 0);
        EXPECT_EQ(x.smax, 10);
        const Risultato rif = riferimentoAltri(d, serie, o, 0, 10, 0);
        confronta(x, rif, 11);
        EXPECT_GT(x.frequenza[0], 0);
    }
}

// One Lotto draw of five numbers on Bari (the other wheels drawn far from the formations).
std::vector<std::array<std::array<int, 5>, 12>> unaEstrazione(std::array<int, 5> bari, bool tutte = false)
{
    std::array<std::array<int, 5>, 12> e{};
    for (int w = 1; w <= 11; ++w)
        e[std::size_t(w)] = (w == 1 || (tutte && w <= 10)) ? bari : std::array<int, 5>{61, 63, 65, 67, 69};
    return {e};
}

struct CasoAmbetto
{
    std::vector<int> formazione;
    std::array<int, 5> bari;
    int ambi;
    int ambetti;
};

TEST(SpoglioStorico, AmbettoCases)
{
    const std::vector<CasoAmbetto> casi = {
        {{10, 20}, {10, 21, 40, 44, 48}, 0, 1},  {{10, 20}, {10, 19, 21, 44, 48}, 0, 2},
        {{10, 20}, {10, 20, 40, 44, 48}, 1, 0},  {{10, 20, 30}, {10, 30, 21, 44, 48}, 1, 2},
        {{1, 50}, {50, 90, 40, 44, 48}, 0, 1},   {{1, 90}, {90, 89, 40, 44, 48}, 0, 0},
    };
    for (const CasoAmbetto &k : casi) {
        SCOPED_TRACE(testing::PrintToString(k.formazione) + " on " + testing::PrintToString(k.bari));
        TempDataFolder cartella;
        auto a = ArchiviReali::lottoPiccolo(cartella, unaEstrazione(k.bari));
        ASSERT_TRUE(a);
        const cl_sistema s = sistemaDaSerie({k.formazione});
        Opzioni o;
        o.ultima = 1;
        o.ruote[1] = true;
        o.poste = poste();
        const Risultato x = SpoglioStorico::esegui(s, *a, o, NullProgress::instance());
        ASSERT_EQ(x.righe.size(), 1U);
        EXPECT_EQ(x.righe[0].esiti[2], k.ambi);
        EXPECT_EQ(x.righe[0].esiti[11], k.ambetti);
        const int l = int(k.formazione.size());
        EXPECT_EQ(x.vinciteSorte[11],
                  Vb::toCurrency(Vb::fromCurrency(posta(o, 7, l)) * 260.0 / (4 * combinazioni(l, 2)) * k.ambetti * 0.92));
        // Without the ambetto stake nothing is counted.
        for (int n = 1; n <= 10; ++n)
            o.poste[std::size_t(6 + (n - 1) * 7)] = 0;
        const Risultato y = SpoglioStorico::esegui(s, *a, o, NullProgress::instance());
        EXPECT_EQ(y.righe[0].esiti[11], 0);
        EXPECT_EQ(y.frequenza[11], 0);
        EXPECT_EQ(y.speseSorte[11], 0);
    }
}

TEST(SpoglioStorico, ThreeHitsAndGiocataSuTutte)
{
    for (const bool tutte : {false, true}) {
        SCOPED_TRACE(tutte ? "Giocata su Tutte" : "Bari");
        TempDataFolder cartella;
        auto a = ArchiviReali::lottoPiccolo(cartella, unaEstrazione({7, 33, 45, 80, 12}, tutte));
        ASSERT_TRUE(a);
        const cl_sistema s = sistemaDaSerie({{45, 7, 12}});
        Opzioni o;
        o.ultima = 1;
        o.ruote[1] = true;
        o.tutte = tutte;
        o.posizioni[2] = true;
        o.poste = poste();
        o.poste[std::size_t(0 + 2 * 7)] = Vb::kCurrencyScale; // ambata on 3 numbers: 1 euro
        const Risultato x = SpoglioStorico::esegui(s, *a, o, NullProgress::instance());
        const int ruote = tutte ? 10 : 1;
        const double d = tutte ? 10 : 1;
        ASSERT_EQ(x.righe.size(), 1U);
        EXPECT_EQ(x.righe[0].esiti[1], 3 * ruote);
        EXPECT_EQ(x.righe[0].esiti[2], 3 * ruote);
        EXPECT_EQ(x.righe[0].esiti[3], 1 * ruote);
        EXPECT_EQ(x.frequenza[1], 3 * ruote);
        for (int k = 1; k <= 3; ++k) {
            const double pk = Vb::fromCurrency(posta(o, k, 3));
            EXPECT_EQ(x.vinciteSorte[std::size_t(k)], ruote * Vb::toCurrency(combinazioni(3, k) * pk * premio(k, 3) * 0.92 / d)) << k;
        }
        EXPECT_EQ(x.speseSorte[1], Vb::kCurrencyScale); // 1 euro per formation and draw in total
        EXPECT_EQ(x.speseSorte[4], 0);
        EXPECT_EQ(x.speseSorte[5], 0);
        // No number of the formation is drawn second: no estratto determinato win, its stake charged.
        EXPECT_EQ(x.frequenza[7], 0);
        EXPECT_EQ(x.speseSorte[7], ruote * Vb::toCurrency(Vb::fromCurrency(posta(o, 6, 3)) / d));
        EXPECT_EQ(x.speseSorte[6], 0);
    }
}

TEST(SpoglioStorico, EstrattoDeterminatoOnItsPositionOnly)
{
    TempDataFolder cartella;
    auto a = ArchiviReali::lottoPiccolo(cartella, unaEstrazione({5, 33, 45, 80, 12}));
    ASSERT_TRUE(a);
    const cl_sistema s = sistemaDaSerie({{33, 70}, {5, 71}});
    Opzioni o;
    o.ultima = 1;
    o.ruote[1] = true;
    o.posizioni[2] = true;
    o.poste = poste();
    const Risultato x = SpoglioStorico::esegui(s, *a, o, NullProgress::instance());
    EXPECT_EQ(x.frequenza[7], 1);
    EXPECT_EQ(x.vinciteSorte[7], Vb::toCurrency(Vb::fromCurrency(posta(o, 6, 2)) * 55.0 / 2 * 0.92));
    EXPECT_EQ(x.frequenza[6], 0);
    EXPECT_EQ(x.speseSorte[6], 0);
    EXPECT_EQ(x.speseSorte[7], 2 * posta(o, 6, 2));
}

TEST(SpoglioStorico, SuperEnalottoJollyCategories)
{
    ArchiviReali::Caricati &ar = ArchiviReali::caricati();
    if (!ar.superena)
        GTEST_SKIP() << "the real SuperEnalotto archive (shared data folder) is not there";
    cl_archivio &a = *ar.superena;
    a.attivaTutte();
    const int e = a.NumeroEstrazioni;
    std::vector<int> sei;
    for (int p = 1; p <= 6; ++p)
        sei.push_back(a.getEstratto(e, p));
    const int jolly = a.getEstratto(e, 7);
    int fuori = 1;
    while (contiene(sei, fuori) || fuori == jolly)
        ++fuori;
    struct Caso
    {
        std::vector<int> formazione;
        int categoria;
        int bonus;
    };
    const std::vector<Caso> casi = {
        {{sei[0], sei[1], sei[2], sei[3], sei[4], sei[5], jolly}, 6, 0},
        {{sei[0], sei[1], sei[2], sei[3], sei[4], fuori, jolly}, 5, 1},
        {{sei[0], sei[1], sei[2], sei[3], sei[4], fuori}, 5, 0},
        {{sei[0], sei[1], sei[2], jolly}, 3, 0},
    };
    for (const Caso &k : casi) {
        std::vector<int> f = k.formazione;
        while (f.size() < 7) {
            int y = 1;
            while (contiene(f, y) || contiene(sei, y) || y == jolly)
                ++y;
            f.push_back(y);
        }
        SCOPED_TRACE(testing::PrintToString(f));
        const cl_sistema s = sistemaDaSerie({f});
        Opzioni o;
        o.gioco = 1;
        o.prima = e;
        o.ultima = e;
        const Risultato x = SpoglioStorico::esegui(s, a, o, NullProgress::instance());
        ASSERT_EQ(x.righe.size(), 1U);
        const auto c = std::size_t(x.cella(k.categoria, k.bonus));
        EXPECT_EQ(x.righe[0].esiti[c], 1);
        EXPECT_EQ(x.ultimaUscita[c], e);
        EXPECT_EQ(x.speseSorte[0], Vb::toCurrency(1.0 * combinazioni(int(f.size()), 6)));
    }
}

TEST(SpoglioStorico, RangeAndLengthChecks)
{
    ArchiviReali::Caricati &ar = ArchiviReali::caricati();
    if (!ar.lotto || !ar.superena)
        GTEST_SKIP() << "the real archives (shared data folder) are not there";
    const cl_sistema s = sistemaDaSerie({{1, 2, 3}});
    Opzioni o;
    o.prima = 1;
    o.ultima = 20000;
    EXPECT_EQ(SpoglioStorico::verifica(s, *ar.lotto, o), SpoglioStorico::Verifica::Valida);
    o.ultima = 20001;
    EXPECT_EQ(SpoglioStorico::verifica(s, *ar.lotto, o), SpoglioStorico::Verifica::TroppeEstrazioni);
    o.ultima = 100;
    EXPECT_EQ(SpoglioStorico::verifica(s, *ar.superena, o), SpoglioStorico::Verifica::LunghezzeNonGiocabili);
    const cl_sistema undici = sistemaDaSerie({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {20, 21, 22, 23, 24, 25}});
    EXPECT_EQ(SpoglioStorico::verifica(undici, *ar.lotto, o), SpoglioStorico::Verifica::LunghezzeNonGiocabili);
    EXPECT_EQ(SpoglioStorico::verifica(undici, *ar.superena, o), SpoglioStorico::Verifica::Valida);
    const QString t = SpoglioStorico::testoLunghezzeNonGiocabili(*ar.lotto, 0);
    EXPECT_TRUE(t.contains(QStringLiteral("I limiti per il gioco Lotto Italiano sono:"))) << t.toStdString();
    EXPECT_TRUE(t.endsWith(QStringLiteral("Numero numeri massimo per colonna: 10")));
}

// Records the progress calls and answers Esc at one of them.
class Avanzamento final : public Progress
{
public:
    explicit Avanzamento(int escAlla = 0) : m_esc(escAlla) {}
    void msgShow(const QString &) override {}
    bool doPercent(double a, double b, double v) override
    {
        valori.push_back(int(v));
        EXPECT_EQ(a, primo);
        EXPECT_EQ(b, ultimo);
        return int(valori.size()) == m_esc;
    }
    void msgHide() override {}
    std::vector<int> valori;
    double primo = 0, ultimo = 0;

private:
    int m_esc;
};

TEST(SpoglioStorico, ProgressStepAndEscThenNewRun)
{
    EXPECT_EQ(SpoglioStorico::passoAvanzamento(1, 79), 1);
    EXPECT_EQ(SpoglioStorico::passoAvanzamento(1, 200), 2);  // 2.5 -> 2
    EXPECT_EQ(SpoglioStorico::passoAvanzamento(1, 280), 4);  // 3.5 -> 4
    EXPECT_EQ(SpoglioStorico::passoAvanzamento(1, 20000), 250);
    ArchiviReali::Caricati &ar = ArchiviReali::caricati();
    if (!ar.lotto)
        GTEST_SKIP() << "the real Lotto archive (shared data folder) is not there";
    cl_archivio &a = *ar.lotto;
    a.attivaTutte();
    const cl_sistema s = sistemaDaSerie(serieLotto(a, 20));
    Opzioni o;
    o.prima = 1001;
    o.ultima = 3000;
    o.ruote.fill(true);
    o.posizioni.fill(true);
    o.poste = poste();
    Avanzamento tutto;
    tutto.primo = o.prima;
    tutto.ultimo = o.ultima;
    const Risultato intero = SpoglioStorico::esegui(s, a, o, tutto);
    std::vector<int> attesi;
    for (int c = o.prima; c <= o.ultima; ++c)
        if (c % 25 == 0)
            attesi.push_back(c);
    EXPECT_EQ(tutto.valori, attesi);
    Avanzamento esc(10);
    esc.primo = o.prima;
    esc.ultimo = o.ultima;
    EXPECT_TRUE(SpoglioStorico::esegui(s, a, o, esc).interrotto);
    EXPECT_EQ(esc.valori.size(), 10U);
    const Risultato dopo = SpoglioStorico::esegui(s, a, o, NullProgress::instance());
    confronta(dopo, intero, 12);
}

TEST(SpoglioStorico, InactiveDrawsAndUndrawnWheels)
{
    std::vector<std::array<std::array<int, 5>, 12>> estr(4);
    for (auto &e : estr)
        for (int w = 1; w <= 10; ++w)
            e[std::size_t(w)] = {1, 2, 3, 4, 5};
    TempDataFolder cartella;
    auto a = ArchiviReali::lottoPiccolo(cartella, estr);
    ASSERT_TRUE(a);
    a->setEstrProc(2, false);
    const cl_sistema s = sistemaDaSerie({{70, 71}});
    Opzioni o;
    o.ultima = 4;
    o.ruote[11] = true; // Nazionale never drawn
    o.poste = poste();
    const Risultato x = SpoglioStorico::esegui(s, *a, o, NullProgress::instance());
    ASSERT_EQ(x.righe.size(), 3U);
    EXPECT_EQ(x.righe[1].estrazione, 3);
    EXPECT_EQ(x.ritardo[1], 0);
    EXPECT_EQ(x.speseSorte[0], 0);
    EXPECT_FALSE(x.grafico[1].valida);
    o.ruote[1] = true;
    const Risultato y = SpoglioStorico::esegui(s, *a, o, NullProgress::instance());
    EXPECT_EQ(y.ritardo[1], 3);
    EXPECT_EQ(y.ritardoStorico[2], 3);
    EXPECT_EQ(y.estrazioniInUtile, 0);
    EXPECT_EQ(y.grafico[3].utile, -3 * y.righe[0].spesa);
}

} // namespace spogliostorico_test
