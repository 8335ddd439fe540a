#include "generator/datigeneratore.h"
#include "generator/enumerazionepremi.h"
#include "generator/memoriagrande.h"
#include "generator/motoremersenne.h"
#include "generator/fontecasuale.h"
#include "generator/rangotarget.h"
#include "generator/riduzione.h"
#include "generator/sviluppo.h"

#include "colonneprova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <span>
#include <vector>

using namespace generatore;

namespace generatore_test {

using colonneprova::binomialeProva;
using colonneprova::colonneProva;

using Insieme = std::vector<int>;

// Every n-subset of 1..v, in lexicographic order.
std::vector<Insieme> sottoinsiemi(int v, int n)
{
    std::vector<Insieme> out;
    Insieme a;
    std::function<void(int)> passo = [&](int da) {
        if (static_cast<int>(a.size()) == n) {
            out.push_back(a);
            return;
        }
        for (int x = da; x <= v; ++x) {
            a.push_back(x);
            passo(x + 1);
            a.pop_back();
        }
    };
    passo(1);
    return out;
}

int comuni(const Insieme &t, const Insieme &col)
{
    int m = 0;
    for (int p : t)
        m += std::count(col.begin(), col.end(), p) > 0 ? 1 : 0;
    return m;
}

// Prizes of category g each i-subset gets from the columns, by target (brute force).
std::map<Insieme, long long> premi(const std::vector<Insieme> &cols, int v, int g, int i)
{
    std::map<Insieme, long long> out;
    for (const Insieme &t : sottoinsiemi(v, i)) {
        long long n = 0;
        for (const Insieme &c : cols)
            n += binomialeProva(comuni(t, c), g);
        out[t] = n;
    }
    return out;
}

cl_DatiGeneratore dati(int v, int k, int g, int i, int m = 1, bool riduzione = true)
{
    cl_DatiGeneratore d;
    d.numNumeri = v;
    d.lunghezzaColonna = k;
    d.sorteGarantita = g;
    d.numeriDaIndovinare = i;
    d.vinciteMultiple = m;
    d.riduzioneAttiva = riduzione;
    for (int p = 1; p <= v; ++p)
        d.numeriScelti[p] = static_cast<std::int16_t>(p * 3);
    EXPECT_TRUE(d.inizia());
    d.targetDaCoprire = d.numTarget;
    return d;
}

} // namespace generatore_test

using namespace generatore_test;

TEST(GeneratoreRango, NumeraISottoinsiemiInOrdineColessicografico)
{
    const int v5i2[][2] = {{1, 2}, {1, 3}, {2, 3}, {1, 4}, {2, 4}, {3, 4}, {1, 5}};
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(RangoTarget(v5i2[r], 2), r + 1);
    const int ultimo[] = {4, 5};
    EXPECT_EQ(RangoTarget(ultimo, 2), 10);
    const int t[] = {2, 4, 7};
    EXPECT_EQ(RangoTarget(t, 3), 25);
    // Every size 1..10: the ranks of all n-subsets of 1..12 are exactly 1..C(12, n).
    for (int n = 1; n <= 10; ++n) {
        std::set<long long> visti;
        for (const Insieme &a : sottoinsiemi(12, n))
            visti.insert(RangoTarget(a.data(), n));
        EXPECT_EQ(static_cast<long long>(visti.size()), binomialeProva(12, n)) << n;
        EXPECT_EQ(*visti.begin(), 1);
        EXPECT_EQ(*visti.rbegin(), binomialeProva(12, n));
    }
    const int alto[] = {81, 82, 83, 84, 85, 86, 87, 88, 89, 90};
    EXPECT_EQ(RangoTarget(alto, 10), binomialeProva(90, 10));
    EXPECT_EQ(RangoTarget(alto, 11), 0);
    const int uno[] = {37};
    EXPECT_EQ(RangoTarget(uno, 1), 37);
}

TEST(GeneratoreCopertura, UnaColonnaDaPremiPariAlleCoppieComuni)
{
    cl_DatiGeneratore d = dati(10, 6, 2, 3);
    d.iniziaConteggi();
    EXPECT_EQ(d.PremiPerColonna(6), 120);
    const Insieme col{2, 3, 5, 7, 8, 10};
    long long foglie = 0;
    d.PerOgniPremio(col, [&](std::int64_t) { return ++foglie, false; });
    EXPECT_EQ(foglie, 120);
    // A column with empty slots counts like the shorter one.
    cl_DatiGeneratore e = dati(10, 8, 2, 3);
    e.iniziaConteggi();
    e.colonnaCorrente = {0, 2, 3, 5, 7, 8, 10, 0, 0};
    e.MemorizzaColonna();
    const auto attesi = premi({col}, 10, 2, 3);
    for (const auto &[t, n] : attesi)
        EXPECT_EQ(e.conteggioCopertura[static_cast<std::size_t>(RangoTarget(t.data(), 3))], n);
}

TEST(GeneratoreCopertura, ConteggiDopoSequenzeCasualiUgualiAlRicalcolo)
{
    struct Caso { int v, k, g, i, m; };
    // The last case takes two words of membership bits per column.
    const Caso casi[] = {{9, 4, 2, 2, 1}, {10, 5, 2, 3, 2}, {8, 4, 3, 4, 1}, {11, 3, 1, 2, 3}, {70, 6, 2, 3, 1}};
    std::mt19937 gen(7);
    for (const Caso &cs : casi) {
        cl_DatiGeneratore d = dati(cs.v, cs.k, cs.g, cs.i, cs.m);
        d.iniziaConteggi();
        auto colonnaCasuale = [&] {
            Insieme p(static_cast<std::size_t>(cs.v));
            std::iota(p.begin(), p.end(), 1);
            std::shuffle(p.begin(), p.end(), gen);
            for (int s = 1; s <= cs.k; ++s)
                d.colonnaCorrente[static_cast<std::size_t>(s)] = p[static_cast<std::size_t>(s - 1)];
        };
        for (int passo = 0; passo < 60; ++passo) {
            const int mossa = static_cast<int>(gen() % 3);
            if (mossa == 0 || d.numColonne() == 0) {
                colonnaCasuale();
                d.MemorizzaColonna();
            } else if (mossa == 1) {
                d.RimuoviColonna(1 + static_cast<long long>(gen() % d.numColonne()));
            } else {
                colonnaCasuale();
                d.SostituisciColonna(1 + static_cast<long long>(gen() % d.numColonne()));
            }
        }
        const auto cols = colonneProva(d);
        long long scoperti = 0;
        for (const auto &[t, n] : premi(cols, cs.v, cs.g, cs.i)) {
            ASSERT_EQ(d.conteggioCopertura[static_cast<std::size_t>(RangoTarget(t.data(), cs.i))], n);
            scoperti += n < cs.m ? 1 : 0;
        }
        EXPECT_EQ(d.targetScoperti, scoperti);
        for (int p = 1; p <= cs.v; ++p) {
            long long f = 0;
            for (long long c = 1; c <= d.numColonne(); ++c) {
                const bool in = std::count(cols[static_cast<std::size_t>(c - 1)].begin(),
                                           cols[static_cast<std::size_t>(c - 1)].end(), p) > 0;
                EXPECT_EQ(d.contiene(c, p), in);
                f += in ? 1 : 0;
            }
            EXPECT_EQ(d.frequenza(p), f);
        }
        // Some column holding exactly `quanti` of a few positions, against a scan of the columns.
        for (int prova = 0; prova < 40; ++prova) {
            Insieme p(static_cast<std::size_t>(cs.v));
            std::iota(p.begin(), p.end(), 1);
            std::shuffle(p.begin(), p.end(), gen);
            p.resize(static_cast<std::size_t>(1 + prova % 4));
            const int quanti = prova % 3;
            const bool atteso = std::any_of(cols.begin(), cols.end(),
                                            [&](const Insieme &c) { return comuni(p, c) == quanti; });
            EXPECT_EQ(d.colonnaConEsattamente(p.data(), static_cast<int>(p.size()), quanti), atteso);
        }
    }
}

namespace generatore_test {

struct CasoRiduzione { int v, k, g, i, m; double pct; };

// Runs the greedy reduction and checks the guarantee with the brute-force count.
void verificaRiduzione(const CasoRiduzione &cs, std::uint32_t seme, Ottimizzazione ott = Ottimizzazione::Nessuna)
{
    cl_DatiGeneratore d = dati(cs.v, cs.k, cs.g, cs.i, cs.m);
    d.percentualeCopertura = cs.pct;
    FonteCasuale caso(seme);
    cl_Riduzione rid(d, caso);
    ParametriRiduzione par;
    par.ottimizzazione = ott;
    ASSERT_EQ(rid.Riduci(par), EsitoRiduzione::Completata);
    long long coperti = 0, tot = 0;
    for (const auto &[t, n] : premi(colonneProva(d), cs.v, cs.g, cs.i)) {
        coperti += n >= cs.m ? 1 : 0;
        ++tot;
    }
    const long long richiesti = tot - ScopertiAmmessi(cs.pct, tot);
    EXPECT_GE(coperti, richiesti) << cs.v << " " << cs.k << " " << cs.g << " " << cs.i;
    for (const Insieme &c : colonneProva(d))
        EXPECT_EQ(std::set<int>(c.begin(), c.end()).size(), c.size());
}

} // namespace generatore_test

TEST(GeneratoreRiduzione, OgniSistemaRidottoGarantisceLaSorte)
{
    const CasoRiduzione casi[] = {
        {6, 4, 2, 2, 1, 1.0}, {10, 5, 2, 3, 1, 1.0}, {10, 6, 3, 3, 1, 1.0}, {12, 6, 3, 4, 1, 1.0},
        {9, 4, 2, 2, 2, 1.0}, {10, 5, 3, 3, 1, 0.6}, {8, 3, 2, 2, 3, 0.8}, {11, 5, 1, 1, 1, 1.0},
    };
    for (const CasoRiduzione &cs : casi)
        for (std::uint32_t seme : {1U, 2U, 3U})
            verificaRiduzione(cs, seme);
}

namespace generatore_test {

struct CasoCostruzione { int v, k, g, i; double pct; bool condizionato, iniziali, tutti; int fermaAlla; };

struct Costruzione
{
    std::vector<Insieme> colonne;
    long long scoperti = 0;
    int domande = 0;
};

// The greedy construction of a case, with or without a (do-nothing) record search after it;
// the search sees the counts and checks them against the brute-force prizes.
Costruzione costruisci(const CasoCostruzione &cs, bool conRicerca)
{
    cl_DatiGeneratore d = dati(cs.v, cs.k, cs.g, cs.i);
    d.percentualeCopertura = cs.pct;
    d.tuttiINumeri = cs.tutti;
    if (cs.condizionato) {
        d.condizionamentoAttivo = true;
        d.filtro = [](std::span<const std::int16_t> n) { return (n[0] + n[1]) % 9 != 0; };
        d.targetDaCoprire = d.ValutaTarget();
    }
    Costruzione out;
    d.controllo = [&] { return ++out.domande == cs.fermaAlla; };
    FonteCasuale caso(11);
    cl_Riduzione rid(d, caso);
    ParametriRiduzione par;
    if (cs.iniziali)
        par.colonneIniziali = {{1, 2, 3, 4}, {2, 5, 7, 0}};
    if (conRicerca) {
        par.ottimizzazione = Ottimizzazione::Primato1;
        par.ricercaPrimato = [&](Ottimizzazione) {
            for (const auto &[t, n] : premi(colonneProva(d), cs.v, cs.g, cs.i))
                EXPECT_EQ(d.conteggioCopertura[static_cast<std::size_t>(RangoTarget(t.data(), cs.i))], n);
        };
    }
    EXPECT_EQ(rid.Riduci(par), EsitoRiduzione::Completata);
    out.colonne = colonneProva(d);
    out.scoperti = d.targetScoperti;
    return out;
}

} // namespace generatore_test

// Without a search after it the construction keeps a covered bit per target instead of the
// counts: the columns, the uncovered targets and the controller's questions stay the same.
TEST(GeneratoreRiduzione, LaCostruzioneNonCambiaSenzaRicercaDopo)
{
    const CasoCostruzione casi[] = {
        {12, 5, 3, 3, 1.0, false, false, false, 0}, {13, 6, 2, 3, 1.0, false, false, true, 0},
        {11, 5, 2, 4, 0.7, false, true, false, 0},  {12, 4, 2, 2, 1.0, true, false, false, 0},
        {12, 5, 3, 4, 1.0, true, true, true, 0},    {30, 6, 3, 3, 1.0, false, false, false, 3},
        {24, 8, 4, 4, 1.0, false, false, false, 0},
    };
    for (const CasoCostruzione &cs : casi) {
        const Costruzione aBit = costruisci(cs, false);
        const Costruzione conteggi = costruisci(cs, true);
        EXPECT_FALSE(aBit.colonne.empty());
        EXPECT_EQ(aBit.colonne, conteggi.colonne) << cs.v << " " << cs.k << " " << cs.g << " " << cs.i;
        EXPECT_EQ(aBit.scoperti, conteggi.scoperti);
        EXPECT_EQ(aBit.domande, conteggi.domande);
    }
}

// Blocks of every size class, two at a time, hold what is written in them, also when a
// block given back is handed out again.
TEST(GeneratoreMemoria, BlocchiDiOgniTagliaTengonoIDati)
{
    for (const std::size_t byte : {std::size_t{1000}, std::size_t{20} << 10, std::size_t{100} << 10, std::size_t{300} << 10,
                                   std::size_t{3} << 20}) {
        for (int giro = 0; giro < 2; ++giro) {
            auto *a = static_cast<unsigned char *>(RiservaGrande(byte));
            auto *b = static_cast<unsigned char *>(RiservaGrande(byte));
            std::fill(a, a + byte, static_cast<unsigned char>(1 + giro));
            std::fill(b, b + byte, static_cast<unsigned char>(3 + giro));
            EXPECT_EQ(std::count(a, a + byte, 1 + giro), static_cast<std::ptrdiff_t>(byte)) << byte;
            EXPECT_EQ(std::count(b, b + byte, 3 + giro), static_cast<std::ptrdiff_t>(byte)) << byte;
            LiberaGrande(a, byte);
            LiberaGrande(b, byte);
        }
    }
}

// A large block given back is kept for the next run even when small blocks fill every place
// (it comes back with what was written in it, where a fresh mapping would be all zero).
TEST(GeneratoreMemoria, UnBloccoGrandeNonCedeIlPostoAiPiccoli)
{
    constexpr std::size_t piccolo = std::size_t{20} << 10;
    constexpr std::size_t grande = std::size_t{5} << 20;
    std::vector<void *> piccoli;
    for (int i = 0; i < 16; ++i)
        piccoli.push_back(RiservaGrande(piccolo));
    for (void *p : piccoli)
        LiberaGrande(p, piccolo);
    auto *a = static_cast<unsigned char *>(RiservaGrande(grande));
    std::fill(a, a + grande, static_cast<unsigned char>(7));
    LiberaGrande(a, grande);
    auto *b = static_cast<unsigned char *>(RiservaGrande(grande));
    EXPECT_EQ(b[0], 7);
    EXPECT_EQ(b[grande - 1], 7);
    LiberaGrande(b, grande);
}

// The blocks kept for the next run hold little memory together: of three large blocks given
// back, not all three come back with what was written in them.
TEST(GeneratoreMemoria, IBlocchiConservatiTengonoPocaMemoria)
{
    constexpr std::size_t grande = std::size_t{50} << 20;
    std::vector<unsigned char *> blocchi;
    for (int i = 0; i < 3; ++i) {
        blocchi.push_back(static_cast<unsigned char *>(RiservaGrande(grande)));
        blocchi.back()[0] = 9;
    }
    for (unsigned char *b : blocchi)
        LiberaGrande(b, grande);
    int conservati = 0;
    for (unsigned char *&b : blocchi) {
        b = static_cast<unsigned char *>(RiservaGrande(grande));
        conservati += b[0] == 9 ? 1 : 0;
    }
    EXPECT_LE(conservati, 2);
    for (unsigned char *b : blocchi)
        LiberaGrande(b, grande);
}

// Positions of a column in order, empty slots dropped: distinct ones, repeated ones and any
// length, against a plain sort.
TEST(GeneratoreRango, PosizioniOrdinateComeUnOrdinamento)
{
    std::mt19937 caso(5);
    for (int prova = 0; prova < 2000; ++prova) {
        const int n = 1 + static_cast<int>(caso() % 12);
        const int massimo = prova % 3 == 0 ? 8 : MaxPosizioni;
        std::vector<int> colonna(static_cast<std::size_t>(n));
        for (int &p : colonna)
            p = static_cast<int>(caso() % static_cast<unsigned>(massimo + 1));
        std::vector<int> attese;
        for (int p : colonna)
            if (p != 0)
                attese.push_back(p);
        std::sort(attese.begin(), attese.end());
        int pos[16] = {};
        const int m = PosizioniOrdinate(colonna.data(), n, pos);
        EXPECT_EQ(std::vector<int>(pos, pos + m), attese) << prova;
    }
}

// After a construction on covered bits (g = i), the store answers membership as its cells
// say, also after a deletion, a column more and a changed cell.
TEST(GeneratoreRiduzione, AppartenenzaDopoLaCostruzioneABit)
{
    cl_DatiGeneratore d = dati(12, 5, 3, 3);
    FonteCasuale caso(3);
    cl_Riduzione rid(d, caso);
    ParametriRiduzione par;
    ASSERT_EQ(rid.Riduci(par), EsitoRiduzione::Completata);
    ASSERT_GT(d.numColonne(), 3);
    const auto verifica = [&d](const char *fase) {
        const std::vector<Insieme> colonne = colonneProva(d);
        for (std::size_t c = 0; c < colonne.size(); ++c)
            for (int p = 1; p <= d.numNumeri; ++p)
                EXPECT_EQ(d.contiene(static_cast<std::int64_t>(c) + 1, p),
                          std::count(colonne[c].begin(), colonne[c].end(), p) == 1)
                    << fase << " " << c + 1 << " " << p;
        const int coppia[] = {colonne[0][0], colonne[0][1]};
        std::vector<std::int64_t> elenco;
        d.colonneConEsattamente(coppia, 2, 2, elenco);
        std::vector<std::int64_t> attese;
        for (std::size_t c = 0; c < colonne.size(); ++c)
            if (std::count(colonne[c].begin(), colonne[c].end(), coppia[0])
                && std::count(colonne[c].begin(), colonne[c].end(), coppia[1]))
                attese.push_back(static_cast<std::int64_t>(c) + 1);
        EXPECT_EQ(elenco, attese) << fase;
    };
    verifica("costruzione");
    d.EliminaColonna(2);
    verifica("eliminazione");
    d.iniziaConteggi();
    d.colonnaCorrente = {0, 1, 4, 7, 10, 12};
    d.MemorizzaColonna();
    d.ImpostaCella(d.numColonne(), 2, 9);
    verifica("aggiunta");
}

TEST(GeneratoreRiduzione, MistoOrtogonaleNonGiocaDueVolteUnaCoppia)
{
    cl_DatiGeneratore d = dati(9, 5, 2, 2);
    FonteCasuale caso(5);
    cl_Riduzione rid(d, caso);
    ParametriRiduzione par;
    par.ottimizzazione = Ottimizzazione::MistoOrtogonale;
    par.livelloOttimizzazione = 1;
    ASSERT_EQ(rid.Riduci(par), EsitoRiduzione::Completata);
    for (const auto &[t, n] : premi(colonneProva(d), 9, 2, 2))
        EXPECT_EQ(n, 1);
}

TEST(GeneratoreRiduzione, ControlliDelleOpzioniEDellaMemoria)
{
    {
        cl_DatiGeneratore d = dati(9, 5, 2, 3);
        FonteCasuale caso;
        cl_Riduzione rid(d, caso);
        ParametriRiduzione par;
        par.ottimizzazione = Ottimizzazione::MistoOrtogonale;
        EXPECT_EQ(rid.Riduci(par), EsitoRiduzione::Ortogonale1);
        EXPECT_EQ(d.numColonne(), 0);
    }
    {
        cl_DatiGeneratore d = dati(9, 5, 2, 2);
        FonteCasuale caso;
        cl_Riduzione rid(d, caso);
        ParametriRiduzione par;
        par.ottimizzazione = Ottimizzazione::MistoOrtogonale;
        par.sorgente = Sorgente::File;
        EXPECT_EQ(rid.Riduci(par), EsitoRiduzione::Ortogonale2);
    }
    {
        cl_DatiGeneratore d = dati(9, 5, 2, 2);
        d.condizionamentoAttivo = true;
        d.ValutaTarget();
        FonteCasuale caso;
        cl_Riduzione rid(d, caso);
        ParametriRiduzione par;
        par.ottimizzazione = Ottimizzazione::Primato2;
        Ottimizzazione chiamata = Ottimizzazione::Nessuna;
        par.ricercaPrimato = [&](Ottimizzazione o) { chiamata = o; };
        EXPECT_EQ(rid.Riduci(par), EsitoRiduzione::Completata);
        EXPECT_TRUE(rid.algoritmoCorretto());
        EXPECT_EQ(chiamata, Ottimizzazione::Primato1);
    }
    {
        // Above fifty million targets the question comes first; No allocates nothing.
        cl_DatiGeneratore d = dati(9, 5, 2, 2);
        d.numTarget = SogliaDomandaMemoria + 1;
        FonteCasuale caso;
        cl_Riduzione rid(d, caso);
        ParametriRiduzione par;
        double mb = 0;
        par.domandaMemoria = [&](double x) { return mb = x, false; };
        EXPECT_EQ(rid.Riduci(par), EsitoRiduzione::MemoriaRifiutata);
        EXPECT_EQ(std::lround(mb * 100), 9537);
        EXPECT_TRUE(d.conteggioCopertura.empty());
    }
    EXPECT_EQ(ScopertiAmmessi(0.30, 1000), 700);
    EXPECT_EQ(ScopertiAmmessi(0.5, 5), 2); // halves to even
    {
        // k = v: no record search.
        cl_DatiGeneratore d = dati(6, 6, 2, 2);
        FonteCasuale caso;
        cl_Riduzione rid(d, caso);
        ParametriRiduzione par;
        par.ottimizzazione = Ottimizzazione::Primato1;
        bool chiamata = false;
        par.ricercaPrimato = [&](Ottimizzazione) { chiamata = true; };
        EXPECT_EQ(rid.Riduci(par), EsitoRiduzione::Completata);
        EXPECT_FALSE(chiamata);
        EXPECT_EQ(d.numColonne(), 1);
    }
}

TEST(GeneratoreRiduzione, CondizionamentoColonneInizialiETuttiINumeri)
{
    // Conditioning: only the targets the filter accepts (even sum of numbers) need a column.
    cl_DatiGeneratore d = dati(10, 4, 2, 3);
    d.condizionamentoAttivo = true;
    d.filtro = [](std::span<const std::int16_t> n) {
        int s = 0;
        for (auto x : n)
            s += x;
        return s % 2 == 0;
    };
    d.targetDaCoprire = d.ValutaTarget();
    long long accettati = 0;
    for (const Insieme &t : sottoinsiemi(10, 3))
        accettati += (3 * (t[0] + t[1] + t[2])) % 2 == 0 ? 1 : 0;
    EXPECT_EQ(d.targetDaCoprire, accettati);
    FonteCasuale caso(9);
    cl_Riduzione rid(d, caso);
    ParametriRiduzione par;
    ASSERT_EQ(rid.Riduci(par), EsitoRiduzione::Completata);
    for (const auto &[t, n] : premi(colonneProva(d), 10, 2, 3))
        if ((3 * (t[0] + t[1] + t[2])) % 2 == 0) {
            EXPECT_GE(n, 1);
        }

    // Start columns covering everything get nothing added; tuttiINumeri adds the missing ones.
    cl_DatiGeneratore e = dati(8, 7, 2, 2);
    e.tuttiINumeri = true;
    FonteCasuale caso2(3);
    cl_Riduzione rid2(e, caso2);
    ParametriRiduzione par2;
    par2.sorgente = Sorgente::File;
    par2.colonneIniziali = {{1, 2, 3, 4, 5, 6, 7}};
    ASSERT_EQ(rid2.Riduci(par2), EsitoRiduzione::Completata);
    const auto cols = colonneProva(e);
    for (const auto &[t, n] : premi(cols, 8, 2, 2))
        EXPECT_GE(n, 1);
    for (int p = 1; p <= 8; ++p)
        EXPECT_GE(e.frequenza(p), 1);
    EXPECT_EQ(cols[0], (Insieme{1, 2, 3, 4, 5, 6, 7}));
}

TEST(GeneratoreRiduzione, LoStopTerminaLaCostruzione)
{
    cl_DatiGeneratore d = dati(30, 6, 3, 3);
    int chiamate = 0;
    d.controllo = [&] { return ++chiamate >= 2; };
    FonteCasuale caso(1);
    cl_Riduzione rid(d, caso);
    ParametriRiduzione par;
    EXPECT_EQ(rid.Riduci(par), EsitoRiduzione::Completata);
    EXPECT_TRUE(d.interrotto);
    EXPECT_GT(d.numColonne(), 0);
}

TEST(GeneratoreSviluppo, IntegraleECondizionato)
{
    cl_DatiGeneratore d = dati(10, 5, 2, 2, 1, false);
    const ContatoriSviluppo n = Sviluppa(d);
    EXPECT_EQ(n.colonneIntegrali, 252);
    EXPECT_EQ(n.colonneSviluppate, 252);
    const auto cols = colonneProva(d);
    EXPECT_EQ(cols, sottoinsiemi(10, 5));

    cl_DatiGeneratore e = dati(10, 5, 2, 2, 1, false);
    e.condizionamentoAttivo = true;
    e.filtro = [](std::span<const std::int16_t> x) { return x[0] == 3; }; // number 3 = position 1
    const ContatoriSviluppo m = Sviluppa(e);
    EXPECT_EQ(e.numColonne(), binomialeProva(9, 4));
    EXPECT_EQ(m.colonneScartate, 252 - binomialeProva(9, 4));

    cl_DatiGeneratore f = dati(5, 5, 2, 2, 1, false);
    EXPECT_EQ(Sviluppa(f).colonneSviluppate, 1);
    EXPECT_EQ(f.numColonne(), 1);

    cl_DatiGeneratore h = dati(12, 5, 2, 2, 1, false);
    h.controllo = [] { return true; };
    Sviluppa(h);
    EXPECT_TRUE(h.interrotto);
    EXPECT_LT(h.numColonne(), binomialeProva(12, 5));
}

TEST(GeneratoreSviluppo, ColonneScritteSulPostoComeMemorizzate)
{
    // Batches written in place past the room reserved (the store grows), mixed with single
    // stores: the same columns and frequencies as a plain list of them.
    cl_DatiGeneratore d = dati(20, 3, 2, 2, 1, false);
    d.riservaColonne(5);
    std::mt19937 caso(7);
    std::vector<Insieme> attese;
    const auto casuale = [&] {
        Insieme c{int(caso() % 6) + 1, int(caso() % 7) + 7, int(caso() % 7) + 14};
        attese.push_back(c);
        return c;
    };
    for (int giro = 0; giro < 12; ++giro) {
        const int lotti = int(caso() % 4);
        std::int64_t posti = 0;
        std::uint8_t *cella = d.SpazioColonne(1, posti);
        std::int64_t liberi = posti;
        for (int l = 0; l < lotti; ++l) {
            const std::int64_t m = std::min<std::int64_t>(liberi, caso() % 9);
            for (std::int64_t j = 0; j < m; ++j)
                for (int x : casuale())
                    *cella++ = std::uint8_t(x);
            d.AccodaScritte(m);
            liberi -= m;
            EXPECT_EQ(d.numColonne(), std::int64_t(attese.size()));
        }
        d.ChiudiScritte();
        const Insieme c = casuale();
        std::copy(c.begin(), c.end(), d.colonnaCorrente.begin() + 1);
        d.MemorizzaColonna();
    }
    EXPECT_GT(attese.size(), 30U);
    EXPECT_EQ(colonneProva(d), attese);
    EXPECT_EQ(d.celle().size(), attese.size() * 3);
    for (int p = 1; p <= 20; ++p) {
        std::int64_t f = 0;
        for (const Insieme &c : attese)
            f += std::count(c.begin(), c.end(), p);
        EXPECT_EQ(d.frequenza(p), f) << p;
    }
}

TEST(GeneratoreCopertura, IConteggiNonSiAzzeranoOltreI16Bit)
{
    cl_DatiGeneratore d = dati(2, 2, 1, 1);
    d.iniziaConteggi();
    d.colonnaCorrente = {0, 1, 2};
    for (int c = 0; c < 70000; ++c)
        d.MemorizzaColonna();
    EXPECT_EQ(d.conteggioCopertura[1], 70000U);
    EXPECT_EQ(d.conteggioCopertura[2], 70000U);
    EXPECT_EQ(d.targetScoperti, 0);
}

namespace generatore_test {

// The prizes of a column as the brute force lists them: each g-subset S of its positions
// (ascending, in lexicographic order), then every i-subset of 1..v holding S, in order.
std::vector<long long> premiInOrdine(const Insieme &col, int v, int g, int i)
{
    Insieme pos;
    for (int p : col)
        if (p != 0)
            pos.push_back(p);
    std::sort(pos.begin(), pos.end());
    std::vector<long long> out;
    for (const Insieme &indici : sottoinsiemi(static_cast<int>(pos.size()), g))
        for (const Insieme &t : sottoinsiemi(v, i))
            if (std::all_of(indici.begin(), indici.end(), [&](int x) {
                    return std::count(t.begin(), t.end(), pos[static_cast<std::size_t>(x - 1)]) == 1;
                }))
                out.push_back(RangoTarget(t.data(), i));
    return out;
}

} // namespace generatore_test

// The controller is asked every few thousand prizes, so the order the prizes come in is what
// the counts and bits hold at each question.
TEST(GeneratoreCopertura, PremiDiUnaColonnaNellOrdineDeiTarget)
{
    struct Caso { int v, g, i; Insieme colonna; };
    const Caso casi[] = {
        {12, 2, 3, {9, 2, 5, 11, 7}}, {12, 1, 3, {1, 12, 6}},      {11, 2, 4, {3, 0, 4, 10, 8}},
        {10, 3, 5, {2, 9, 5, 6}},     {9, 1, 4, {9, 1}},            {13, 3, 4, {13, 12, 11, 1, 2}},
    };
    for (const Caso &cs : casi) {
        std::vector<long long> visti;
        PerOgniPremioDi(cs.colonna.data(), static_cast<int>(cs.colonna.size()), cs.v, cs.g, cs.i,
                        [&](std::int64_t r) { return visti.push_back(r), false; });
        EXPECT_EQ(visti, premiInOrdine(cs.colonna, cs.v, cs.g, cs.i)) << cs.v << " " << cs.g << " " << cs.i;
    }
}

// With a bit per target, the walk's question whether a column holds g given positions (read
// from a bit per g-subset when those are kept) gives the same answer as the brute force, with
// columns stored before and during the construction, and after an edit of the store.
TEST(GeneratoreCopertura, GruppiTenutiConLaCoperturaABit)
{
    struct Caso { int v, k, g, i; };
    const Caso casi[] = {{12, 5, 2, 3}, {10, 4, 3, 4}, {70, 6, 2, 3}, {9, 3, 1, 3}};
    std::mt19937 gen(5);
    for (const Caso &cs : casi) {
        cl_DatiGeneratore d = dati(cs.v, cs.k, cs.g, cs.i);
        const auto colonnaCasuale = [&] {
            Insieme p(static_cast<std::size_t>(cs.v));
            std::iota(p.begin(), p.end(), 1);
            std::shuffle(p.begin(), p.end(), gen);
            for (int s = 1; s <= cs.k; ++s)
                d.colonnaCorrente[static_cast<std::size_t>(s)] = p[static_cast<std::size_t>(s - 1)];
            d.colonnaCorrente[1] = gen() % 4 == 0 ? 0 : d.colonnaCorrente[1];
        };
        d.iniziaConteggi();
        colonnaCasuale();
        d.MemorizzaColonna();
        d.iniziaCoperturaABit();
        const auto verifica = [&](const char *fase) {
            const auto cols = colonneProva(d);
            for (const Insieme &t : sottoinsiemi(cs.v, cs.g)) {
                Insieme rovescio(t.rbegin(), t.rend());
                const bool atteso = std::any_of(cols.begin(), cols.end(),
                                                [&](const Insieme &c) { return comuni(t, c) == cs.g; });
                ASSERT_EQ(d.colonnaConEsattamente(rovescio.data(), cs.g, cs.g), atteso) << fase << " " << cs.v;
            }
        };
        for (int c = 0; c < 6; ++c) {
            colonnaCasuale();
            d.MemorizzaColonna();
        }
        verifica("costruzione");
        d.EliminaColonna(2);
        verifica("eliminazione");
        colonnaCasuale();
        d.MemorizzaColonna();
        verifica("aggiunta");
    }
}

// A position or an index drawn is Int(n * u) of the engine's next value u = x / 2^32, for
// small and large n alike: the same seed gives the same draws, and so the same systems.
TEST(GeneratoreCasuale, EstrazioniComeIntDelProdotto)
{
    for (const int n : {1, 2, 6, 90, 91, 1000, (1 << 21) - 1, 1 << 21, 123456789, 2147483647}) {
        FonteCasuale caso(17);
        std::mt19937 motore(17);
        for (int t = 0; t < 2000; ++t) {
            const double u = static_cast<double>(motore()) / 4294967296.0;
            const int atteso = static_cast<int>(n * u);
            if (t % 2 == 0)
                ASSERT_EQ(caso.indice(n), atteso) << n << " " << t;
            else
                ASSERT_EQ(caso.posizione(n), atteso + 1) << n << " " << t;
        }
    }
}

// The generator's own Mersenne Twister gives the values of the standard one, seed by seed,
// across several refills of its state and after a new seed.
TEST(GeneratoreCasuale, MersenneComeQuelloStandard)
{
    for (const std::uint32_t seme : {0U, 1U, 7U, 5489U, 0x9e3779b9U, 0xffffffffU}) {
        MotoreMersenne nostro(seme ^ 1U);
        nostro.seed(seme);
        std::mt19937 standard(seme);
        for (int t = 0; t < 5000; ++t)
            ASSERT_EQ(nostro(), standard()) << seme << " " << t;
    }
}
