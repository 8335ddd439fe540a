// The record search of a plain covering shows its progress: the greedy first, then the orbit
// search's systems while it runs, then the annealing's; each record announced is smaller than the
// one before and covers every t-subset by the plain count.
#include "generator/coperturaavida.h"
#include "generator/datigeneratore.h"
#include "generator/fontecasuale.h"
#include "generator/partenzecopertura.h"
#include "generator/riduzione.h"

#include "colonneprova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace generatore;

namespace partenzecopertura_test {

using Sistema = std::vector<std::vector<int>>;

// The store's columns, each sorted.
Sistema colonneDelDeposito(const cl_DatiGeneratore &d)
{
    Sistema s;
    for (long long c = 1; c <= d.numColonne(); ++c) {
        std::vector<int> col;
        for (int j = 1; j <= d.lunghezzaColonna; ++j)
            col.push_back(d.cella(c, j));
        std::sort(col.begin(), col.end());
        s.push_back(col);
    }
    return s;
}

struct Annunci
{
    std::vector<Sistema> record;  // every system announced
    std::size_t primaDelPassaggio = 0; // how many came before the orbit search handed over
    long long ridotto = 0;
    long long finale = 0;
};

// A reduction of C(v, k, t), then the starts and the search on two threads for `secondi`.
Annunci cerca(int v, int k, int t, double secondi)
{
    cl_DatiGeneratore d;
    d.numNumeri = v;
    d.lunghezzaColonna = k;
    d.sorteGarantita = d.numeriDaIndovinare = t;
    d.riduzioneAttiva = true;
    d.tuttiINumeri = true;
    for (int p = 1; p <= v; ++p)
        d.numeriScelti[p] = static_cast<std::int16_t>(p);
    EXPECT_TRUE(d.inizia());
    d.targetDaCoprire = d.numTarget;
    FonteCasuale caso(3);
    cl_Riduzione rid(d, caso);
    ParametriRiduzione par;
    par.ottimizzazione = Ottimizzazione::Primato1;
    Annunci a;
    par.ricercaPrimato = [&](Ottimizzazione) {
        a.ridotto = d.numColonne();
        d.nuovoRecord = [&] { a.record.push_back(colonneDelDeposito(d)); };
        cl_RicercaRicottura ricerca(d, 11);
        ricerca.thread = 2;
        ParametriOrbite po;
        po.v = v;
        po.k = k;
        po.t = t;
        po.seme = 11;
        PreparaPartenze(d, ricerca, po, 2, secondi);
        a.primaDelPassaggio = a.record.size();
        EXPECT_TRUE(ricerca.RicercaPrimato());
    };
    EXPECT_EQ(rid.Riduci(par), EsitoRiduzione::Completata);
    a.finale = d.numColonne();
    return a;
}

} // namespace partenzecopertura_test

// C(20,6,3) (reduced to some 180 columns) and C(15,6,4): the first record is the greedy's system,
// and the orbit search's systems are shown while it runs, before it hands them over.
TEST(GeneratorePartenzeCopertura, IPrimatiScendonoDalPrimoIstanteEOgnunoCopre)
{
    struct Caso { int v, k, t; };
    for (const Caso c : {Caso{20, 6, 3}, Caso{15, 6, 4}}) {
        const partenzecopertura_test::Annunci a =
            partenzecopertura_test::cerca(c.v, c.k, c.t, 2.0);
        ASSERT_GE(a.record.size(), 2U) << c.v;
        EXPECT_EQ(a.record.front().size(), CoperturaAvida(c.v, c.k, c.t, {}).size()) << c.v;
        EXPECT_LT(static_cast<long long>(a.record.front().size()), a.ridotto) << c.v;
        EXPECT_GE(a.primaDelPassaggio, 2U) << c.v;
        for (std::size_t r = 0; r < a.record.size(); ++r) {
            EXPECT_EQ(colonneprova::tInsiemiCoperti(a.record[r], c.v, c.k, c.t),
                      colonneprova::binomialeProva(c.v, c.t))
                << c.v << " record " << r;
            if (r > 0) {
                EXPECT_LT(a.record[r].size(), a.record[r - 1].size()) << c.v;
            }
        }
        EXPECT_EQ(static_cast<long long>(a.record.back().size()), a.finale) << c.v;
    }
}
