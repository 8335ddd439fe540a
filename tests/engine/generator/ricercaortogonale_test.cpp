#include "generator/datigeneratore.h"
#include "generator/fontecasuale.h"
#include "generator/rangotarget.h"
#include "generator/ricercaortogonale.h"
#include "generator/ricercariparazione.h"
#include "generator/riduzione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace generatore;

namespace ricercaortogonale_test {

struct Esito
{
    long long colonne = 0;
    bool simmetrico = false;
    bool valido = false;
    bool fermataConTargetCorti = false; // the stop came while the system was short of coverage
};

// Independent checker: every i-subset of 1..v lies whole in at least m columns.
bool copre(const cl_DatiGeneratore &d, int m)
{
    const int v = d.numNumeri, i = d.numeriDaIndovinare;
    std::vector<int> t(static_cast<std::size_t>(i));
    for (int j = 0; j < i; ++j)
        t[static_cast<std::size_t>(j)] = j + 1;
    while (true) {
        int n = 0;
        for (long long c = 1; c <= d.numColonne(); ++c) {
            int dentro = 0;
            for (int p : t)
                for (int s = 1; s <= d.lunghezzaColonna; ++s)
                    dentro += d.cella(c, s) == p ? 1 : 0;
            n += dentro == i ? 1 : 0;
        }
        if (n < m)
            return false;
        int j = i - 1;
        while (j >= 0 && t[static_cast<std::size_t>(j)] == v - i + j + 1)
            --j;
        if (j < 0)
            return true;
        ++t[static_cast<std::size_t>(j)];
        for (int q = j + 1; q < i; ++q)
            t[static_cast<std::size_t>(q)] = t[static_cast<std::size_t>(q - 1)] + 1;
    }
}

// The controller stops after passiMassimi calls, or as soon as the system covers everything in at
// most `basta` columns.
Esito cerca(int v, int k, int t, int m, long long passiMassimi, std::uint32_t seme, int algoritmo = 1,
            long long basta = 0)
{
    cl_DatiGeneratore d;
    d.numNumeri = v;
    d.lunghezzaColonna = k;
    d.sorteGarantita = d.numeriDaIndovinare = t;
    d.vinciteMultiple = m;
    d.riduzioneAttiva = true;
    d.tuttiINumeri = true;
    EXPECT_TRUE(d.inizia());
    d.targetDaCoprire = d.numTarget;
    long long passi = 0;
    FonteCasuale generale(seme), mersenne(seme + 100);
    Esito e;
    cl_Riduzione rid(d, generale);
    ParametriRiduzione par;
    par.ottimizzazione = algoritmo == 1 ? Ottimizzazione::Primato1 : Ottimizzazione::Primato2;
    par.ricercaPrimato = [&](Ottimizzazione o) {
        d.controllo = [&] {
            if (d.numColonne() <= basta && d.targetScoperti == 0)
                return true;
            if (++passi <= passiMassimi)
                return false;
            e.fermataConTargetCorti = e.fermataConTargetCorti || d.targetScoperti > 0;
            return true;
        };
        cl_RicercaRiparazione ricerca(d, generale, mersenne);
        ricerca.dueSostituzioni = [&] { return algoritmo == 3; };
        if (o == Ottimizzazione::Primato1)
            ricerca.RicercaPrimatoOrtogonale();
        else
            ricerca.RicercaPrimatoRiparazione();
        e.simmetrico = ricerca.ortogonaleSimmetrico();
        EXPECT_FALSE(d.interrotto);
    };
    EXPECT_EQ(rid.Riduci(par), EsitoRiduzione::Completata);
    e.colonne = d.numColonne();
    e.valido = copre(d, m);
    // Every position stays in the system (the run asks for all numbers when g = i).
    for (int p = 1; p <= v; ++p) {
        bool presente = false;
        for (long long c = 1; c <= d.numColonne(); ++c)
            for (int s = 1; s <= k; ++s)
                presente = presente || d.cella(c, s) == p;
        e.valido = e.valido && presente;
    }
    return e;
}

} // namespace ricercaortogonale_test

using namespace ricercaortogonale_test;

TEST(GeneratoreLimite, LimitiTeorici)
{
    EXPECT_DOUBLE_EQ(LimiteTeoricoOrtogonale(7, 3, 2, 2), 7.0);
    EXPECT_DOUBLE_EQ(LimiteTeoricoOrtogonale(8, 3, 2, 2), 28.0 / 3.0);
    EXPECT_DOUBLE_EQ(LimiteTeoricoOrtogonale(4, 3, 2, 2), 2.0);
    EXPECT_EQ(ObiettivoColonne(28.0 / 3.0), 10);
    EXPECT_EQ(ObiettivoColonne(7.0), 7);
    EXPECT_EQ(LimiteTeoricoOrtogonale(5, 3, 0, 2), 0.0);
}

TEST(GeneratoreRicercaOrtogonale, RaggiungeISistemiDiSteiner)
{
    struct Caso { int v, k, t; long long attese; };
    const Caso casi[] = {{7, 3, 2, 7}, {9, 3, 2, 12}, {13, 3, 2, 26}, {13, 4, 2, 13}, {8, 4, 3, 14}};
    for (int algoritmo : {1, 2})
        for (const Caso &c : casi) {
            const Esito e = cerca(c.v, c.k, c.t, 1, 20000, 11, algoritmo);
            EXPECT_TRUE(e.valido) << c.v;
            EXPECT_EQ(e.colonne, c.attese) << c.v << " " << c.k << " " << c.t << " alg " << algoritmo;
            EXPECT_TRUE(e.simmetrico) << c.v;
        }
}

TEST(GeneratoreRicercaOrtogonale, LoStopConservaIlPrimatoValido)
{
    // C(8,3,2) = 11 against a bound of 10: only the stop ends the search.
    for (int algoritmo : {1, 2, 3}) {
        const Esito e = cerca(8, 3, 2, 1, 300, 4, algoritmo);
        EXPECT_TRUE(e.valido);
        EXPECT_GE(e.colonne, 11);
        EXPECT_FALSE(e.simmetrico);
    }
    // Two prizes per target.
    const Esito f = cerca(7, 3, 2, 2, 300, 5);
    EXPECT_TRUE(f.valido);
    EXPECT_GE(f.colonne, 14);
}

TEST(GeneratoreRicercaOrtogonale, LaRicotturaScendeOltreIlRistagno)
{
    // C(14,5,3): the best known system has 43 columns; both algorithms get within 10 % of it.
    for (int algoritmo : {1, 2}) {
        const Esito e = cerca(14, 5, 3, 1, 200000, 11, algoritmo, 47);
        EXPECT_TRUE(e.valido) << algoritmo;
        EXPECT_LE(e.colonne, 47) << algoritmo;
        EXPECT_FALSE(e.fermataConTargetCorti) << algoritmo;
    }
    // Stopped in the middle of an annealed repair (the first algorithm gets there once its
    // passes stall): the record that covers everything comes back.
    for (int algoritmo : {1, 2}) {
        const Esito e = cerca(14, 5, 3, 1, algoritmo == 1 ? 1000 : 300, 5, algoritmo);
        EXPECT_TRUE(e.fermataConTargetCorti) << algoritmo;
        EXPECT_TRUE(e.valido) << algoritmo;
        EXPECT_LE(e.colonne, 47) << algoritmo;
    }
}

TEST(GeneratoreRicercaRiparazione, ConteggiEBersagliCortiDopoScartiEScambi)
{
    // Deletions and repair swaps (single and double, with and without a temperature that lets a
    // swap leave more targets short): the counts follow the columns, and at temperature 0 no
    // swap leaves more targets short.
    for (const bool doppio : {false, true}) {
        cl_DatiGeneratore d;
        d.numNumeri = 10;
        d.lunghezzaColonna = 4;
        d.sorteGarantita = d.numeriDaIndovinare = 3;
        d.vinciteMultiple = 2;
        d.riduzioneAttiva = true;
        ASSERT_TRUE(d.inizia());
        d.targetDaCoprire = d.numTarget;
        FonteCasuale generale(3), mersenne(4);
        cl_Riduzione rid(d, generale);
        ParametriRiduzione par;
        par.ottimizzazione = Ottimizzazione::Primato2;
        par.ricercaPrimato = [&](Ottimizzazione) {
            cl_RicercaRiparazione ricerca(d, generale, mersenne);
            // Stopped at once: the target lists are set up and the system is left as it is.
            d.controllo = [] { return true; };
            ricerca.RicercaPrimatoRiparazione();
            d.controllo = nullptr;
            for (int passo = 0; passo < 300; ++passo) {
                ricerca.temperatura = passo < 150 ? 0.0 : 0.7;
                const long long prima = ricerca.targetPersi();
                if (passo % 50 == 0)
                    ricerca.ScartaColonna(1 + passo / 50);
                else if (doppio)
                    ricerca.DoppioScambioRiparatore();
                else
                    ricerca.ScambioRiparatore();
                EXPECT_TRUE(passo % 50 == 0 || passo >= 150 || ricerca.targetPersi() <= prima);
                // Brute force: columns holding each 3-subset.
                long long corti = 0;
                for (int a = 1; a <= 10; ++a)
                    for (int b = a + 1; b <= 10; ++b)
                        for (int c = b + 1; c <= 10; ++c) {
                            long long n = 0;
                            for (long long col = 1; col <= d.numColonne(); ++col)
                                n += d.contiene(col, a) && d.contiene(col, b) && d.contiene(col, c) ? 1 : 0;
                            const int t[] = {a, b, c};
                            ASSERT_EQ(d.conteggioCopertura[static_cast<std::size_t>(RangoTarget(t, 3))],
                                      static_cast<std::uint32_t>(n));
                            corti += n < 2 ? 1 : 0;
                        }
                ASSERT_EQ(d.targetScoperti, corti);
            }
        };
        ASSERT_EQ(rid.Riduci(par), EsitoRiduzione::Completata);
    }
}
