#include "generator/coperturarapida.h"
#include "generator/datigeneratore.h"
#include "generator/fontecasuale.h"
#include "generator/ricercaricottura.h"
#include "generator/riduzione.h"

#include "colonneprova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <iterator>
#include <set>
#include <vector>

using namespace generatore;

namespace ricercaricottura_test {

struct CasoRicottura
{
    int v, k, g, i, m;
    bool condizionato;
    double percentuale;
};

// The filter of the conditioned cases: the sum of the numbers is even.
bool sommaPari(std::span<const std::int16_t> n)
{
    int s = 0;
    for (auto x : n)
        s += x;
    return s % 2 == 0;
}

using colonneprova::binomialeProva;

// Plain count of the targets short of prizes: every i-subset of 1..v (required: all of them, or
// those of even sum when conditioned), its prizes summed column by column as C(|T & C|, g).
long long targetCorti(const cl_DatiGeneratore &d, const CasoRicottura &c)
{
    std::vector<int> t(static_cast<std::size_t>(c.i));
    for (int j = 0; j < c.i; ++j)
        t[static_cast<std::size_t>(j)] = j + 1;
    long long corti = 0;
    while (true) {
        int somma = 0;
        for (int p : t)
            somma += p;
        if (!c.condizionato || somma % 2 == 0) {
            long long premi = 0;
            for (long long col = 1; col <= d.numColonne(); ++col) {
                int comuni = 0;
                for (int s = 1; s <= c.k; ++s)
                    for (int p : t)
                        comuni += d.cella(col, s) == p ? 1 : 0;
                premi += binomialeProva(comuni, c.g);
            }
            corti += premi < c.m ? 1 : 0;
        }
        int j = c.i - 1;
        while (j >= 0 && t[static_cast<std::size_t>(j)] == c.v - c.i + j + 1)
            --j;
        if (j < 0)
            return corti;
        ++t[static_cast<std::size_t>(j)];
        for (int q = j + 1; q < c.i; ++q)
            t[static_cast<std::size_t>(q)] = t[static_cast<std::size_t>(q - 1)] + 1;
    }
}

long long targetRichiestiProva(const CasoRicottura &c)
{
    long long n = 0;
    std::vector<int> t(static_cast<std::size_t>(c.i));
    for (int j = 0; j < c.i; ++j)
        t[static_cast<std::size_t>(j)] = j + 1;
    while (true) {
        int somma = 0;
        for (int p : t)
            somma += p;
        n += !c.condizionato || somma % 2 == 0 ? 1 : 0;
        int j = c.i - 1;
        while (j >= 0 && t[static_cast<std::size_t>(j)] == c.v - c.i + j + 1)
            --j;
        if (j < 0)
            return n;
        ++t[static_cast<std::size_t>(j)];
        for (int q = j + 1; q < c.i; ++q)
            t[static_cast<std::size_t>(q)] = t[static_cast<std::size_t>(q - 1)] + 1;
    }
}

struct EsitoRicottura
{
    long long ridotto = 0;          // columns of the greedy reduction
    long long colonne = 0;          // columns of the result
    std::vector<long long> record;  // the column counts announced
    std::vector<long long> cortiRecord; // the plain count of short targets at each announcement
    double secondi = 0;
};

// The generator's data for the case, with the required targets marked.
void prepara(const CasoRicottura &c, cl_DatiGeneratore &d)
{
    d.numNumeri = c.v;
    d.lunghezzaColonna = c.k;
    d.sorteGarantita = c.g;
    d.numeriDaIndovinare = c.i;
    d.vinciteMultiple = c.m;
    d.percentualeCopertura = c.percentuale;
    d.riduzioneAttiva = true;
    d.condizionamentoAttivo = c.condizionato;
    d.tuttiINumeri = c.g == c.i;
    for (int p = 1; p <= c.v; ++p)
        d.numeriScelti[p] = static_cast<std::int16_t>(p);
    d.filtro = sommaPari;
    EXPECT_TRUE(d.inizia());
    d.targetDaCoprire = c.condizionato ? d.ValutaTarget() : d.numTarget;
}

// What a search may be given besides the case: a start system, and double swaps ("2 sost").
struct Opzioni
{
    std::vector<std::vector<std::vector<int>>> inizi;
    bool doppia = false;
};

// A reduction followed by the annealing search, stopped by `ferma` (asked at the search's
// control steps) or after `secondi`.
template <typename Ferma>
EsitoRicottura cerca(const CasoRicottura &c, double secondi, int thread, Ferma &&ferma, cl_DatiGeneratore &d,
                     const Opzioni &o = {})
{
    prepara(c, d);
    EsitoRicottura e;
    FonteCasuale caso(5);
    cl_Riduzione rid(d, caso);
    ParametriRiduzione par;
    par.ottimizzazione = Ottimizzazione::Primato1;
    par.ricercaPrimato = [&](Ottimizzazione) {
        e.ridotto = d.numColonne();
        d.controllo = [&] { return ferma(d); };
        d.nuovoRecord = [&] {
            e.record.push_back(d.numColonne());
            e.cortiRecord.push_back(targetCorti(d, c));
        };
        cl_RicercaRicottura ricerca(d, 17);
        ricerca.sistemiIniziali = o.inizi;
        if (o.doppia)
            ricerca.dueSostituzioni = [] { return true; };
        ricerca.thread = thread;
        ricerca.secondiMassimi = secondi;
        const auto inizio = std::chrono::steady_clock::now();
        EXPECT_TRUE(ricerca.RicercaPrimato());
        e.secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        EXPECT_FALSE(d.interrotto);
    };
    EXPECT_EQ(rid.Riduci(par), EsitoRiduzione::Completata);
    e.colonne = d.numColonne();
    return e;
}

} // namespace ricercaricottura_test

using ricercaricottura_test::CasoRicottura;
using ricercaricottura_test::EsitoRicottura;
using ricercaricottura_test::Opzioni;
using ricercaricottura_test::cerca;
using ricercaricottura_test::prepara;
using ricercaricottura_test::targetCorti;
using ricercaricottura_test::targetRichiestiProva;

// Each record announced, and the result, keeps the guarantee by the plain count: without and
// with conditioning, with two prizes per target, with a guarantee below the numbers guessed and
// with a coverage below 100 %.
TEST(GeneratoreRicercaRicottura, OgniPrimatoRispettaLaGaranzia)
{
    const CasoRicottura casi[] = {
        {9, 3, 2, 2, 1, false, 1.0},  {10, 4, 3, 3, 1, false, 1.0}, {11, 4, 2, 2, 2, false, 1.0},
        {10, 4, 2, 3, 1, false, 1.0}, {12, 5, 2, 4, 2, false, 1.0}, {10, 4, 3, 3, 1, true, 1.0},
        {12, 5, 2, 4, 1, true, 1.0},  {11, 4, 2, 3, 2, true, 1.0},  {12, 4, 3, 3, 1, false, 0.9},
    };
    for (const CasoRicottura &c : casi) {
        cl_DatiGeneratore d;
        const EsitoRicottura e = cerca(c, 0.6, 2, [](const cl_DatiGeneratore &) { return false; }, d);
        const long long ammessi = std::llround((1.0 - c.percentuale) * double(targetRichiestiProva(c)));
        const std::string nome = std::to_string(c.v) + "," + std::to_string(c.k) + "," + std::to_string(c.g) + ","
            + std::to_string(c.i) + " m=" + std::to_string(c.m) + (c.condizionato ? " cond" : "");
        EXPECT_LE(targetCorti(d, c), ammessi) << nome;
        EXPECT_LE(e.colonne, e.ridotto) << nome;
        for (std::size_t r = 0; r < e.record.size(); ++r) {
            EXPECT_LE(e.cortiRecord[r], ammessi) << nome << " record " << e.record[r];
            if (r > 0) {
                EXPECT_LT(e.record[r], e.record[r - 1]) << nome;
            }
        }
        if (!e.record.empty()) {
            EXPECT_EQ(e.record.back(), e.colonne) << nome;
        }
    }
}

// Small designs whose best size is known are reached, and the search then ends by itself.
TEST(GeneratoreRicercaRicottura, RaggiungeIMinimiNoti)
{
    struct Noto { CasoRicottura c; long long minimo; };
    const Noto casi[] = {{{7, 3, 2, 2, 1, false, 1.0}, 7}, {{9, 3, 2, 2, 1, false, 1.0}, 12},
                         {{13, 4, 2, 2, 1, false, 1.0}, 13}, {{10, 5, 3, 3, 1, false, 1.0}, 17}};
    for (const Noto &n : casi) {
        cl_DatiGeneratore d;
        const EsitoRicottura e = cerca(n.c, 20, 2, [&](const cl_DatiGeneratore &x) { return x.numColonne() <= n.minimo; }, d);
        EXPECT_EQ(e.colonne, n.minimo) << n.c.v << "," << n.c.k << "," << n.c.i;
        EXPECT_EQ(targetCorti(d, n.c), 0);
    }
}

// A stop (Esc or the run button, through the controller) and the time limit both end the
// search with its best record in the store.
TEST(GeneratoreRicercaRicottura, SiFermaETieneIlPrimato)
{
    const CasoRicottura c{20, 6, 3, 3, 1, false, 1.0};
    {
        cl_DatiGeneratore d;
        int chiamate = 0;
        const EsitoRicottura e = cerca(c, 0, 4, [&](const cl_DatiGeneratore &) { return ++chiamate > 15; }, d);
        EXPECT_LT(e.secondi, 5.0);
        EXPECT_EQ(targetCorti(d, c), 0);
        ASSERT_FALSE(e.record.empty());
        EXPECT_EQ(e.colonne, e.record.back());
    }
    {
        cl_DatiGeneratore d;
        const EsitoRicottura e = cerca(c, 1.0, 4, [](const cl_DatiGeneratore &) { return false; }, d);
        EXPECT_GE(e.secondi, 0.9);
        EXPECT_LT(e.secondi, 5.0);
        EXPECT_EQ(targetCorti(d, c), 0);
        ASSERT_FALSE(e.record.empty());
        EXPECT_EQ(e.colonne, e.record.back());
        EXPECT_LT(e.colonne, e.ridotto);
    }
}

// A larger pool, where the largest-coverage start draws its candidates.
TEST(GeneratoreRicercaRicottura, PoolGrandeRispettaLaGaranzia)
{
    const CasoRicottura c{30, 6, 3, 3, 1, false, 1.0};
    cl_DatiGeneratore d;
    const EsitoRicottura e = cerca(c, 3.0, 4, [](const cl_DatiGeneratore &) { return false; }, d);
    EXPECT_EQ(targetCorti(d, c), 0);
    for (std::size_t r = 0; r < e.record.size(); ++r)
        EXPECT_EQ(e.cortiRecord[r], 0) << e.record[r];
    EXPECT_LE(e.colonne, e.ridotto);
}

// Double swaps ("2 sost") keep the guarantee on every record, with one and two prizes, with
// conditioning and with a coverage below 100 %.
TEST(GeneratoreRicercaRicottura, DueSostituzioniRispettanoLaGaranzia)
{
    const CasoRicottura casi[] = {{12, 4, 3, 3, 1, false, 1.0},
                                  {11, 4, 2, 2, 2, false, 1.0},
                                  {11, 4, 3, 3, 1, true, 1.0},
                                  {12, 5, 3, 3, 1, false, 0.9}};
    Opzioni o;
    o.doppia = true;
    for (const CasoRicottura &c : casi) {
        cl_DatiGeneratore d;
        const EsitoRicottura e = cerca(c, 0.4, 2, [](const cl_DatiGeneratore &) { return false; }, d, o);
        const long long ammessi = std::llround((1.0 - c.percentuale) * double(targetRichiestiProva(c)));
        const std::string nome = std::to_string(c.v) + "," + std::to_string(c.k) + "," + std::to_string(c.i)
            + " m=" + std::to_string(c.m) + (c.condizionato ? " cond" : "");
        EXPECT_LE(targetCorti(d, c), ammessi) << nome;
        for (std::size_t r = 0; r < e.cortiRecord.size(); ++r)
            EXPECT_LE(e.cortiRecord[r], ammessi) << nome << " record " << e.record[r];
    }
}

// A start system that meets the guarantee and is smaller than the reduced one is the first
// record (here the projective plane of order 3, the lines {j, j+1, j+3, j+9} mod 13, which is
// also the least possible, so the search ends on it), also after starts that miss a target,
// which are ignored.
TEST(GeneratoreRicercaRicottura, SistemaDiPartenza)
{
    const CasoRicottura c{13, 4, 2, 2, 1, false, 1.0};
    std::vector<std::vector<int>> piano;
    for (int j = 0; j < 13; ++j)
        piano.push_back({j % 13 + 1, (j + 1) % 13 + 1, (j + 3) % 13 + 1, (j + 9) % 13 + 1});
    {
        cl_DatiGeneratore d;
        Opzioni o;
        const std::vector<std::vector<int>> senzaPrima(piano.begin() + 1, piano.end());
        o.inizi = {senzaPrima, piano};
        const EsitoRicottura e = cerca(c, 5.0, 2, [](const cl_DatiGeneratore &) { return false; }, d, o);
        ASSERT_GT(e.ridotto, 13);
        ASSERT_FALSE(e.record.empty());
        EXPECT_EQ(e.record.front(), 13);
        EXPECT_EQ(e.colonne, 13);
        EXPECT_EQ(targetCorti(d, c), 0);
        // The stored system is the plane itself, line for line.
        std::set<std::set<int>> righe, colonne;
        for (const auto &r : piano)
            righe.insert(std::set<int>(r.begin(), r.end()));
        for (long long col = 1; col <= d.numColonne(); ++col) {
            std::set<int> x;
            for (int s = 1; s <= c.k; ++s)
                x.insert(d.cella(col, s));
            colonne.insert(x);
        }
        EXPECT_EQ(colonne, righe);
    }
    {
        // Without the first line, {1, 2, 4, 10}: its six pairs lie in no other line.
        cl_DatiGeneratore d;
        Opzioni o;
        o.inizi = {std::vector<std::vector<int>>(piano.begin() + 1, piano.end())};
        const EsitoRicottura e = cerca(c, 0.3, 2, [](const cl_DatiGeneratore &) { return false; }, d, o);
        EXPECT_EQ(targetCorti(d, c), 0);
        for (std::size_t r = 0; r < e.record.size(); ++r)
            EXPECT_EQ(e.cortiRecord[r], 0) << e.record[r];
    }
}

// Two starts a column apart (the plane with two and with three columns more) become two lines of
// descent on four threads: the records still fall one by one from the smaller start, each meets
// the guarantee, and the search ends on the plane's 13 columns.
TEST(GeneratoreRicercaRicottura, LineeDiDiscesa)
{
    const CasoRicottura c{13, 4, 2, 2, 1, false, 1.0};
    std::vector<std::vector<int>> piano;
    for (int j = 0; j < 13; ++j)
        piano.push_back({j % 13 + 1, (j + 1) % 13 + 1, (j + 3) % 13 + 1, (j + 9) % 13 + 1});
    std::vector<std::vector<int>> quindici = piano, sedici = piano;
    quindici.insert(quindici.end(), {{1, 2, 3, 5}, {6, 7, 8, 9}});
    sedici.insert(sedici.end(), {{1, 5, 9, 13}, {2, 6, 10, 11}, {3, 4, 7, 12}});
    cl_DatiGeneratore d;
    Opzioni o;
    o.inizi = {quindici, sedici};
    const EsitoRicottura e = cerca(c, 10.0, 4, [](const cl_DatiGeneratore &) { return false; }, d, o);
    ASSERT_FALSE(e.record.empty());
    EXPECT_EQ(e.record.front(), 15);
    for (std::size_t r = 0; r < e.record.size(); ++r) {
        EXPECT_EQ(e.cortiRecord[r], 0) << e.record[r];
        if (r > 0) {
            EXPECT_LT(e.record[r], e.record[r - 1]);
        }
    }
    EXPECT_EQ(e.colonne, 13);
    EXPECT_EQ(targetCorti(d, c), 0);
}

// The check every record passes before it is stored agrees with the plain count of the test on
// random systems of borderline size: g = i and g < i, one and two prizes, conditioning, some
// targets allowed short, and (g = i) every position required in some column.
TEST(GeneratoreRicercaRicottura, ControlloDeiPrimatiComeIlConteggioSemplice)
{
    struct Caso { CasoRicottura c; long long colonne; };
    const Caso casi[] = {{{9, 4, 3, 3, 1, false, 1.0}, 75}, {{9, 4, 3, 3, 2, false, 1.0}, 115},
                         {{10, 4, 3, 3, 1, true, 1.0}, 95}, {{8, 3, 2, 2, 1, false, 1.0}, 25},
                         {{9, 4, 2, 3, 1, false, 1.0}, 6},  {{10, 5, 2, 4, 2, true, 1.0}, 4}};
    std::mt19937 caso(321);
    for (const Caso &x : casi) {
        const CasoRicottura &c = x.c;
        cl_DatiGeneratore d;
        prepara(c, d);
        int esiti[2] = {0, 0};
        for (int prova = 0; prova < 60; ++prova) {
            cl_DatiGeneratore::Istantanea s;
            s.numColonne = x.colonne;
            std::vector<bool> presente(static_cast<std::size_t>(c.v) + 1, false);
            for (long long col = 0; col < x.colonne; ++col) {
                std::vector<int> p(static_cast<std::size_t>(c.v));
                for (int j = 0; j < c.v; ++j)
                    p[static_cast<std::size_t>(j)] = j + 1;
                std::shuffle(p.begin(), p.end(), caso);
                for (int j = 0; j < c.k; ++j) {
                    s.celle.push_back(static_cast<std::uint8_t>(p[static_cast<std::size_t>(j)]));
                    presente[static_cast<std::size_t>(p[static_cast<std::size_t>(j)])] = true;
                }
            }
            d.ripristina(s);
            bool tutti = true;
            for (int q = 1; q <= c.v; ++q)
                tutti = tutti && presente[static_cast<std::size_t>(q)];
            const long long corti = targetCorti(d, c);
            for (const long long ammessi : {0LL, 2LL}) {
                const bool atteso = corti <= ammessi && (tutti || !d.tuttiINumeri);
                EXPECT_EQ(GaranziaRispettata(d, s, ammessi), atteso)
                    << c.v << "," << c.k << "," << c.g << "," << c.i << " m=" << c.m << " corti=" << corti;
                ++esiti[atteso ? 1 : 0];
            }
        }
        // Both answers occur, so the comparison tells something.
        EXPECT_GT(esiti[0], 0) << c.v << "," << c.k << "," << c.i;
        EXPECT_GT(esiti[1], 0) << c.v << "," << c.k << "," << c.i;
    }
}

namespace ricercaricottura_test {

// Colex rank of the sorted set a (1 + the sum of C(a_j - 1, j)), written out for the test.
long long rangoProva(const std::vector<int> &a)
{
    long long r = 1;
    for (std::size_t j = 0; j < a.size(); ++j)
        r += binomialeProva(a[j] - 1, static_cast<int>(j) + 1);
    return r;
}

// The cost of a chain for g = i by the plain count: for every required t-set, the prizes it lacks
// to reach m (the columns holding it whole), plus the positions no column holds when all are asked.
long long costoProva(const std::vector<std::uint8_t> &celle, int v, int k, int t, int m, bool tutti,
                     const std::vector<std::uint8_t> *richiesti)
{
    const auto colonne = static_cast<long long>(celle.size()) / k;
    long long costo = 0;
    std::vector<int> a(static_cast<std::size_t>(t));
    for (int j = 0; j < t; ++j)
        a[static_cast<std::size_t>(j)] = j + 1;
    while (true) {
        if (!richiesti || (*richiesti)[static_cast<std::size_t>(rangoProva(a))] != 0) {
            long long volte = 0;
            for (long long c = 0; c < colonne; ++c) {
                int dentro = 0;
                for (int s = 0; s < k; ++s)
                    dentro += std::count(a.begin(), a.end(), celle[static_cast<std::size_t>(c * k + s)]) > 0 ? 1 : 0;
                volte += dentro == t ? 1 : 0;
            }
            costo += std::max(0LL, m - volte);
        }
        int j = t - 1;
        while (j >= 0 && a[static_cast<std::size_t>(j)] == v - t + j + 1)
            --j;
        if (j < 0)
            break;
        ++a[static_cast<std::size_t>(j)];
        for (int q = j + 1; q < t; ++q)
            a[static_cast<std::size_t>(q)] = a[static_cast<std::size_t>(q - 1)] + 1;
    }
    if (tutti)
        for (int p = 1; p <= v; ++p)
            costo += std::count(celle.begin(), celle.end(), p) == 0 ? 1 : 0;
    return costo;
}

// The chain's case for every t-subset of 1..v wanted m times.
generatore::ricottura::CasoCopertura casoProva(int v, int k, int t, int m)
{
    generatore::ricottura::CasoCopertura cx;
    cx.v = v;
    cx.k = k;
    cx.t = t;
    cx.m = static_cast<std::uint16_t>(m);
    cx.numTarget = colonneprova::binomialeProva(v, t);
    return cx;
}

} // namespace ricercaricottura_test

// The annealing chain for g = i values all the swaps of a column at once and makes the one it
// keeps from the ranks it kept: after every move, single or double, its cost is the plain count
// of its columns. Cases with t from 1 to 4, two prizes, part of the targets required, and with
// and without every position asked; when the chain completes, a column goes again.
TEST(GeneratoreCatenaCopertura, CostoComeIlConteggioSemplice)
{
    using namespace generatore::ricottura;
    using ricercaricottura_test::costoProva;
    using ricercaricottura_test::casoProva;
    struct Caso { int v, k, t, m; bool tutti, parziale; };
    const Caso casi[] = {{10, 5, 3, 1, true, false}, {12, 6, 4, 1, true, false}, {11, 4, 2, 2, true, false},
                         {9, 3, 1, 1, false, false}, {12, 5, 3, 1, false, true}, {10, 4, 3, 2, true, true}};
    for (const Caso &x : casi) {
        const std::string nome = std::to_string(x.v) + "," + std::to_string(x.k) + "," + std::to_string(x.t)
            + " m=" + std::to_string(x.m) + (x.tutti ? " tutti" : "") + (x.parziale ? " parziale" : "");
        CasoCopertura cx = casoProva(x.v, x.k, x.t, x.m);
        cx.tutti = x.tutti;
        // Part of the targets: those whose rank is not a multiple of 3.
        std::vector<std::uint8_t> richiesti;
        if (x.parziale) {
            richiesti.assign(static_cast<std::size_t>(cx.numTarget) + 1, 0);
            for (long long r = 1; r <= cx.numTarget; ++r)
                richiesti[static_cast<std::size_t>(r)] = r % 3 != 0 ? 1 : 0;
            cx.richiesti = &richiesti;
        }
        CatenaCopertura ch(cx, 11);
        const auto mai = [] { return false; };
        ch.costruisciAvido(mai);
        ASSERT_TRUE(ch.completa()) << nome;
        int tolte = 0;
        for (int mossa = 0; mossa < 600; ++mossa) {
            if (ch.completa() && ch.colonne() > 1) {
                ch.togliColonna(ch.colonnaDaTogliere());
                ++tolte;
            }
            ch.ricuoci(1, mossa % 4 == 3, mai);
            ASSERT_EQ(ch.costo(), costoProva(ch.celle(), x.v, x.k, x.t, x.m, x.tutti, cx.richiesti))
                << nome << " mossa " << mossa;
        }
        // The chain did work: the columns taken away left targets short to make up for.
        EXPECT_GT(tolte, 0) << nome;
    }
}

// A swap the chain for g = i has just made is not undone at once: for 20 moves the position that
// left a column does not come back into it, nor the one that came in leave it (single moves read
// from the columns before and after each; after a column is taken away the record starts again).
TEST(GeneratoreCatenaCopertura, UnoScambioNonSiDisfaSubito)
{
    using namespace generatore::ricottura;
    using ricercaricottura_test::casoProva;
    struct Caso { int v, k, t, m; };
    const Caso casi[] = {{12, 6, 4, 1}, {10, 5, 3, 1}, {11, 4, 2, 2}};
    struct Scambio { int mossa; long long colonna; int uscito, entrato; };
    for (const Caso &x : casi) {
        const std::string nome = std::to_string(x.v) + "," + std::to_string(x.k) + "," + std::to_string(x.t);
        const CasoCopertura cx = casoProva(x.v, x.k, x.t, x.m);
        CatenaCopertura ch(cx, 23);
        const auto mai = [] { return false; };
        ch.costruisciAvido(mai);
        std::vector<Scambio> fatti;
        int scambi = 0;
        for (int mossa = 0; mossa < 3000; ++mossa) {
            if (ch.completa()) {
                ch.togliColonna(ch.colonnaDaTogliere());
                fatti.clear();
            }
            const std::vector<std::uint8_t> prima = ch.celle();
            ch.ricuoci(1, false, mai);
            const std::vector<std::uint8_t> dopo = ch.celle();
            for (long long c = 0; c < static_cast<long long>(dopo.size()) / x.k; ++c) {
                const auto inizio = static_cast<std::ptrdiff_t>(c * x.k);
                const std::set<int> a(prima.begin() + inizio, prima.begin() + inizio + x.k);
                const std::set<int> b(dopo.begin() + inizio, dopo.begin() + inizio + x.k);
                if (a == b)
                    continue;
                std::vector<int> uscito, entrato;
                std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(uscito));
                std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(entrato));
                ASSERT_EQ(uscito.size(), 1U) << nome;
                ASSERT_EQ(entrato.size(), 1U) << nome;
                for (const Scambio &s : fatti)
                    if (s.colonna == c && mossa - s.mossa < 20) {
                        EXPECT_NE(entrato[0], s.uscito) << nome << " mossa " << mossa;
                        EXPECT_NE(uscito[0], s.entrato) << nome << " mossa " << mossa;
                    }
                fatti.push_back({mossa, c, uscito[0], entrato[0]});
                ++scambi;
            }
        }
        EXPECT_GT(scambi, 100) << nome;
    }
}
