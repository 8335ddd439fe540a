#include "generator/datigeneratore.h"
#include "generator/fontecasuale.h"
#include "generator/ricercagenerale.h"
#include "generator/riduzione.h"

#include "colonneprova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace generatore;

namespace ricercagenerale_test {

using colonneprova::binomialeProva;
using colonneprova::colonneProva;

using Gruppo = std::vector<int>;

// Every n-subset of 1..v in colexicographic order, so that the r-th (from 1) has rank r.
std::vector<Gruppo> gruppiColex(int v, int n)
{
    std::vector<Gruppo> tutti;
    Gruppo a;
    const auto passo = [&](auto &&self, int fino) -> void {
        if (static_cast<int>(a.size()) == n) {
            tutti.emplace_back(a.rbegin(), a.rend());
            return;
        }
        for (int x = n - static_cast<int>(a.size()); x <= fino; ++x) {
            a.push_back(x);
            self(self, x - 1);
            a.pop_back();
        }
    };
    // Largest element first, ascending: {1,2}, {1,3}, {2,3}, {1,4}, ...
    for (int alto = n; alto <= v; ++alto) {
        a.push_back(alto);
        passo(passo, alto - 1);
        a.pop_back();
    }
    return tutti;
}

// Prizes of category g of each target, by rank (index 0 unused): sum of C(|T & C|, g).
std::vector<long long> premiGenerale(const std::vector<Gruppo> &cols, int v, int g, int i)
{
    std::vector<long long> out{0};
    for (const Gruppo &t : gruppiColex(v, i)) {
        long long n = 0;
        for (const Gruppo &c : cols) {
            int comuni = 0;
            for (int p : t)
                for (int q : c)
                    comuni += p == q ? 1 : 0;
            n += binomialeProva(comuni, g);
        }
        out.push_back(n);
    }
    return out;
}

bool sommaPariGenerale(std::span<const std::int16_t> n)
{
    int s = 0;
    for (auto x : n)
        s += x;
    return s % 2 == 0;
}

struct CasoGenerale
{
    int v, k, g, i, m;
    double pct;
    bool tutti, condizionato;
};

cl_DatiGeneratore datiGenerale(const CasoGenerale &c)
{
    cl_DatiGeneratore d;
    d.numNumeri = c.v;
    d.lunghezzaColonna = c.k;
    d.sorteGarantita = c.g;
    d.numeriDaIndovinare = c.i;
    d.vinciteMultiple = c.m;
    d.percentualeCopertura = c.pct;
    d.tuttiINumeri = c.tutti;
    d.riduzioneAttiva = true;
    d.condizionamentoAttivo = c.condizionato;
    for (int p = 1; p <= c.v; ++p)
        d.numeriScelti[p] = static_cast<std::int16_t>(p);
    d.filtro = sommaPariGenerale;
    EXPECT_TRUE(d.inizia());
    d.targetDaCoprire = c.condizionato ? d.ValutaTarget() : d.numTarget;
    return d;
}

bool richiestoGenerale(const CasoGenerale &c, const Gruppo &t)
{
    int s = 0;
    for (int p : t)
        s += p;
    return !c.condizionato || s % 2 == 0;
}

// Greedy reduction, then the search with a budget of controller calls.
struct EsitoGenerale
{
    std::vector<Gruppo> ridotto, finale;
    long long obiettivo = 0;
    bool simmetrico = false;
    long long chiamate = 0;
};

EsitoGenerale cercaGenerale(const CasoGenerale &c, long long passiMassimi, std::uint32_t seme,
            const std::vector<std::vector<int>> &iniziali = {})
{
    cl_DatiGeneratore d = datiGenerale(c);
    FonteCasuale caso(seme);
    EsitoGenerale e;
    cl_Riduzione rid(d, caso);
    ParametriRiduzione par;
    par.ottimizzazione = Ottimizzazione::Primato1;
    par.colonneIniziali = iniziali;
    par.ricercaPrimato = [&](Ottimizzazione) {
        e.ridotto = colonneProva(d);
        d.controllo = [&] { return ++e.chiamate > passiMassimi; };
        cl_RicercaGenerale ricerca(d, caso);
        ricerca.RicercaPrimatoGenerale();
        e.obiettivo = ricerca.obiettivo();
        e.simmetrico = ricerca.ortogonaleSimmetrico();
        EXPECT_FALSE(d.interrotto);
    };
    EXPECT_EQ(rid.Riduci(par), EsitoRiduzione::Completata);
    e.finale = colonneProva(d);
    return e;
}

} // namespace ricercagenerale_test

using namespace ricercagenerale_test;

TEST(GeneratoreRicercaGenerale, OgniPrimatoConservaLaGaranziaDelSistemaRidotto)
{
    const CasoGenerale casi[] = {
        {10, 5, 2, 3, 1, 1.0, false, false}, {12, 6, 3, 4, 1, 1.0, false, false},
        {11, 4, 2, 4, 1, 1.0, true, false},  {9, 4, 2, 3, 2, 1.0, false, false},
        {10, 4, 1, 3, 1, 1.0, false, false}, {12, 5, 2, 3, 1, 0.7, false, false},
        {11, 5, 2, 3, 1, 1.0, false, true},  {10, 3, 2, 4, 3, 1.0, true, false},
    };
    for (const CasoGenerale &c : casi)
        for (std::uint32_t seme : {3U, 8U}) {
            const EsitoGenerale e = cercaGenerale(c, 400, seme);
            const auto prima = premiGenerale(e.ridotto, c.v, c.g, c.i);
            const auto dopo = premiGenerale(e.finale, c.v, c.g, c.i);
            const std::vector<Gruppo> target = gruppiColex(c.v, c.i);
            long long persi = 0;
            for (std::size_t r = 1; r < dopo.size(); ++r)
                if (richiestoGenerale(c, target[r - 1]) && prima[r] >= c.m && dopo[r] < c.m)
                    ++persi;
            EXPECT_EQ(persi, 0) << c.v << " " << c.k << " " << c.g << " " << c.i << " seme " << seme;
            EXPECT_LE(e.finale.size(), e.ridotto.size());
            std::set<int> presenti;
            for (const Gruppo &col : e.finale) {
                EXPECT_EQ(static_cast<int>(col.size()), c.k);
                EXPECT_EQ(std::set<int>(col.begin(), col.end()).size(), col.size());
                presenti.insert(col.begin(), col.end());
            }
            EXPECT_TRUE(!c.tutti || static_cast<int>(presenti.size()) == c.v);
        }
}

TEST(GeneratoreRicercaGenerale, ObiettivoELimiteRaggiunto)
{
    struct AttesoGenerale { CasoGenerale c; long long obiettivo; };
    // 70 / 36 rounds up to 2; every number present needs ceil(10 / 4) = 3; 12 in sestine
    // guaranteeing an ambo on a terno needs exactly 2 (any three numbers put two in one half).
    const AttesoGenerale casi[] = {
        {{10, 4, 2, 4, 1, 1.0, true, false}, 3},
        {{12, 6, 2, 3, 1, 1.0, false, false}, 2},
        {{12, 6, 2, 3, 1, 1.0, true, false}, 2},
    };
    for (const AttesoGenerale &a : casi) {
        const EsitoGenerale e = cercaGenerale(a.c, 200000, 5);
        EXPECT_EQ(e.obiettivo, a.obiettivo);
        EXPECT_EQ(static_cast<long long>(e.finale.size()), a.obiettivo);
        EXPECT_TRUE(e.simmetrico);
        const auto n = premiGenerale(e.finale, a.c.v, a.c.g, a.c.i);
        EXPECT_GE(*std::min_element(n.begin() + 1, n.end()), 1);
    }
    // Without every number present 10 / 4 aims at 2, which no system reaches: only the stop ends
    // the search, with a valid record.
    const EsitoGenerale e = cercaGenerale({10, 4, 2, 4, 1, 1.0, false, false}, 300, 6);
    EXPECT_EQ(e.obiettivo, 2);
    EXPECT_FALSE(e.simmetrico);
    EXPECT_GE(e.finale.size(), 3U);
    const auto dopo = premiGenerale(e.finale, 10, 2, 4);
    for (std::size_t r = 1; r < dopo.size(); ++r)
        EXPECT_GE(dopo[r], 1);
    // Start columns already at the target count: no step of the search runs.
    const EsitoGenerale f = cercaGenerale({12, 6, 2, 3, 1, 1.0, false, false}, 10, 1, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
    EXPECT_EQ(f.chiamate, 0);
    EXPECT_EQ(f.finale.size(), 2U);
    EXPECT_TRUE(f.simmetrico);
}

TEST(GeneratoreRicercaGenerale, ConteggiDopoSweepScambiEColonneCasuali)
{
    const CasoGenerale casi[] = {
        {10, 4, 2, 3, 1, 1.0, false, false},
        {9, 5, 2, 4, 2, 1.0, false, false},
        {10, 5, 1, 3, 1, 0.8, false, true},
    };
    for (const CasoGenerale &c : casi) {
        cl_DatiGeneratore d = datiGenerale(c);
        FonteCasuale caso(21);
        cl_Riduzione rid(d, caso);
        ParametriRiduzione par;
        par.ottimizzazione = Ottimizzazione::Primato1;
        par.ricercaPrimato = [&](Ottimizzazione) {
            cl_RicercaGenerale ricerca(d, caso);
            const std::vector<Gruppo> target = gruppiColex(c.v, c.i);
            std::vector<long long> prima = premiGenerale(colonneProva(d), c.v, c.g, c.i);
            int scambi = 0;
            for (int passo = 0; passo < 60; ++passo) {
                const int mossa = passo % 7;
                bool scambio = false;
                if (mossa == 0)
                    ricerca.AggiungiColonnaCasuale();
                else if (mossa == 3)
                    (void)ricerca.RimuoviColonneVerificate();
                else
                    scambio = ricerca.ScambioNeutro();
                scambi += scambio ? 1 : 0;
                const std::vector<long long> dopo = premiGenerale(colonneProva(d), c.v, c.g, c.i);
                long long scoperti = 0;
                for (std::size_t r = 1; r < dopo.size(); ++r) {
                    ASSERT_EQ(d.conteggioCopertura[r], static_cast<std::uint32_t>(dopo[r])) << r;
                    const bool req = richiestoGenerale(c, target[r - 1]);
                    scoperti += req && dopo[r] < c.m ? 1 : 0;
                    const bool persoODiminuito = prima[r] >= c.m ? dopo[r] < c.m : dopo[r] < prima[r];
                    EXPECT_FALSE(mossa != 0 && req && persoODiminuito) << "target " << r;
                    EXPECT_FALSE(scambio && prima[r] == 0 && dopo[r] > 0) << "target " << r << " senza premi";
                }
                EXPECT_EQ(d.targetScoperti, scoperti);
                prima = dopo;
            }
            EXPECT_GT(scambi, 10);
        };
        ASSERT_EQ(rid.Riduci(par), EsitoRiduzione::Completata);
    }
}
