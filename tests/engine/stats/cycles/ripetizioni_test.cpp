// Both repetition tables against a reference written here as plain loops over the draws
// (the following draws searched afresh for every detection), on the real Lotto archive over
// the whole range and a filtered sub-range; plus the expected rates and the texts.
#include "engine/stats/tables/provereali.h"

#include <stats/cycles/ripetizioni.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace ripetizioni_test {

using namespace Ripetizioni;

struct Scelta
{
    const char *nome;
    int ini = 0, fin = 0, filtro = 0;
    std::array<bool, 6> ril{false, true, true, true, true, true};
    std::array<bool, 6> rip{false, true, true, true, true, true};
    bool incrociate = false;
    int successive = 1;
    int numeriOgni = 1; // the numbers selected: those that are multiples of it
    std::vector<int> ruote{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
};

const std::vector<Scelta> kScelte = {
    {"Tutto", 0, 0, 0},
    {"Filtrato", 3000, 7000, 7, {false, true, false, true, false, true}, {false, false, true, true, true, false}, false, 5, 3, {1, 5, 11}},
    {"Incrociate18", 0, 0, 0, {false, true, true, true, true, true}, {false, true, true, true, true, true}, true, 18, 1, {2, 3, 4, 11}},
    {"IncrociateFiltrato", 2000, 5000, 4, {false, false, true, false, false, false}, {false, true, true, true, true, true}, true, 7, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"UnaPosizione", 100, 7300, 0, {false, false, false, true, false, false}, {false, false, false, true, false, false}, false, 3, 1, {6}},
};

class Ripetizioni : public ArchiviReali::ProvaLotto
{
protected:
    void prepara(const Scelta &k)
    {
        ArchiviReali::impostaRicerca(*a, k.ini, k.fin, k.filtro);
        for (int x = 1; x <= 90; ++x)
            a->setNumero(x, x % k.numeriOgni == 0);
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, std::find(k.ruote.begin(), k.ruote.end(), w) != k.ruote.end());
    }
    void ripristina() override { ArchiviReali::ripristinaSelezioni(*a); }
};

long long binomiale(int k, int g)
{
    long long c = 1;
    for (int i = 0; i < g; ++i)
        c = c * (k - i) / (i + 1);
    return k < g ? 0 : c;
}

// The general table as the loops read: the following draw searched from e+1 each time.
Generale generaleRiferimento(const cl_archivio &a, const Scelta &k)
{
    Generale r;
    for (int e = a.iniric; e <= a.finric - 1; ++e) {
        if (!a.getEstrProc(e))
            continue;
        r.contati[0] += 1;
        int f = 0;
        for (int d = e + 1; d <= a.finric; ++d)
            if (a.getEstrProc(d)) {
                f = d;
                break;
            }
        if (f == 0)
            break;
        bool colpito[4] = {};
        for (int w = 1; w <= 11; ++w) {
            if (a.getEstratto(e, w, 1) < 1)
                continue;
            r.contati[w] += 1;
            int kk = 0;
            for (int p = 1; p <= 5; ++p) {
                const int n = a.getEstratto(e, w, p);
                if (!k.ril[p] || !a.getNumero(n))
                    continue;
                for (int h = 1; h <= 5; ++h)
                    if (k.rip[h] && a.getEstratto(f, w, h) == n)
                        kk += 1;
            }
            for (int g = 1; g <= 3; ++g) {
                if (kk < g) {
                    r.ritardo[w][g] += 1;
                } else {
                    r.frequenza[w][g] += int(binomiale(kk, g));
                    r.frequenza[0][g] += int(binomiale(kk, g));
                    if (r.ritardo[w][g] > r.storico[w][g])
                        r.storico[w][g] = r.ritardo[w][g];
                    if (r.ritardo[0][g] > r.storico[0][g])
                        r.storico[0][g] = r.ritardo[0][g];
                    colpito[g] = true;
                    r.ritardo[w][g] = 0;
                }
            }
        }
        for (int g = 1; g <= 3; ++g)
            r.ritardo[0][g] = colpito[g] ? 0 : r.ritardo[0][g] + 1;
    }
    return r;
}

PerNumero perNumeroRiferimento(const cl_archivio &a, const Scelta &k)
{
    PerNumero r;
    for (int e = a.iniric; e <= a.finric - 1; ++e) {
        if (!a.getEstrProc(e))
            continue;
        for (int n = 1; n <= 90; ++n)
            r.numeri[n].ritardo += 1;
        bool estratta = false;
        for (int w = 1; w <= 11; ++w) {
            if (!a.getRuotaSel(w) || a.getEstratto(e, w, 1) <= 0)
                continue;
            estratta = true;
            for (int p = 1; p <= 5; ++p) {
                const int n = a.getEstratto(e, w, p);
                if (!k.ril[p] || !a.getNumero(n))
                    continue;
                Numero &x = r.numeri[n];
                x.frequenza += 1;
                int v = 0;
                for (int ru = 1; ru <= 11; ++ru) {
                    if (!a.getRuotaSel(ru) || (!k.incrociate && ru != w))
                        continue;
                    for (int i = 1; i <= k.successive && e + i <= a.finric; ++i)
                        for (int h = 1; h <= 5; ++h)
                            if (k.rip[h] && a.getEstratto(e + i, ru, h) == n) {
                                x.storico = std::max(x.storico, x.ritardo);
                                x.ritardo = 0;
                                v += 1;
                            }
                }
                x.volte[std::min(v, 6)] += 1;
                if (v > 0)
                    x.ripetuti += 1;
            }
        }
        if (estratta)
            r.attive += 1;
    }
    for (int n = 1; n <= 90; ++n)
        if (r.numeri[n].ripetuti > 0)
            r.numeri[n].media = double(r.attive) / r.numeri[n].ripetuti;
    return r;
}

TEST_F(Ripetizioni, AgreeWithThePlainLoopsOnTheRealArchive)
{
    for (const Scelta &k : kScelte) {
        SCOPED_TRACE(k.nome);
        prepara(k);
        Posizioni p;
        p.rilevamento = k.ril;
        p.ripetizione = k.rip;
        const Generale g = CalcolaGenerale(*a, p);
        const Generale gr = generaleRiferimento(*a, k);
        EXPECT_EQ(g.contati, gr.contati);
        EXPECT_EQ(g.ritardo, gr.ritardo);
        EXPECT_EQ(g.storico, gr.storico);
        EXPECT_EQ(g.frequenza, gr.frequenza);
        EXPECT_GT(g.frequenza[0][1], 0);

        const PerNumero r = CalcolaPerNumero(*a, {p, k.incrociate, k.successive});
        const PerNumero rr = perNumeroRiferimento(*a, k);
        EXPECT_EQ(r.attive, rr.attive);
        int rilevati = 0;
        for (int n = 1; n <= 90; ++n) {
            if (!a->getNumero(n))
                continue;
            SCOPED_TRACE(n);
            const Numero &x = r.numeri[n];
            const Numero &y = rr.numeri[n];
            EXPECT_EQ(x.frequenza, y.frequenza);
            EXPECT_EQ(x.ripetuti, y.ripetuti);
            EXPECT_EQ(x.ritardo, y.ritardo);
            EXPECT_EQ(x.storico, y.storico);
            EXPECT_EQ(x.volte, y.volte);
            EXPECT_DOUBLE_EQ(x.media, y.media);
            rilevati += x.ripetuti;
        }
        EXPECT_GT(rilevati, 0);
    }
}

TEST_F(Ripetizioni, ExpectedRatesWithEveryPositionAndNumber)
{
    EXPECT_NEAR(Atteso(1, 90, 5, 5), 25.0 / 90.0, 1e-12);
    EXPECT_NEAR(Atteso(2, 90, 5, 5), 0.02413, 5e-6);
    EXPECT_NEAR(Atteso(3, 90, 5, 5), 0.000832, 5e-7);
    // One selected number still expects pairs when both rows tick two positions or more.
    EXPECT_GT(Atteso(2, 1, 2, 2), 0.0);
    EXPECT_EQ(Atteso(1, 90, 0, 5), 0.0);
    Generale g;
    g.contati[1] = 1000;
    g.contati[0] = 1000;
    for (int o = 1; o <= 3; ++o)
        g.atteso[o] = Atteso(o, 90, 5, 5);
    EXPECT_NEAR(g.frequenzaAttesa(1, 1), 277.8, 0.05);
    EXPECT_NEAR(g.frequenzaAttesa(1, 2), 24.1, 0.05);
    EXPECT_NEAR(g.frequenzaAttesa(1, 3), 0.8, 0.05);
    EXPECT_NEAR(g.frequenzaAttesa(0, 1), 2778.0, 0.5); // ten wheels in the total
}

TEST_F(Ripetizioni, ThreeRepeatedNumbersAddThreeThreeAndOne)
{
    // Find a wheel and draw where three numbers came back in the next draw; the general table
    // of that one detection draw adds C(3, g).
    for (int e = 1; e < n; ++e)
        for (int w = 1; w <= 11; ++w) {
            int k = 0;
            for (int p = 1; p <= 5; ++p)
                for (int h = 1; h <= 5; ++h)
                    k += a->getEstratto(e, w, p) > 0 && a->getEstratto(e, w, p) == a->getEstratto(e + 1, w, h);
            if (k != 3)
                continue;
            ArchiviReali::impostaRicerca(*a, e, e + 1);
            const Generale g = CalcolaGenerale(*a, Posizioni{});
            EXPECT_EQ(g.frequenza[w][1], 3);
            EXPECT_EQ(g.frequenza[w][2], 3);
            EXPECT_EQ(g.frequenza[w][3], 1);
            return;
        }
    FAIL() << "no draw with three repeated numbers";
}

TEST_F(Ripetizioni, Texts)
{
    EXPECT_EQ(TitoloOrdine(1), QStringLiteral("Ambata (Ripetizione 1 numeri)"));
    EXPECT_EQ(TitoloOrdine(3), QStringLiteral("Terno (Ripetizione 3 numeri)"));
    Posizioni p;
    p.rilevamento = {false, true, false, true, false, false};
    const QStringList righe = IntestazioneGenerale(*a, p, 90).split(QStringLiteral("\r\n"));
    ASSERT_EQ(righe.size(), 3);
    EXPECT_EQ(righe[0], QStringLiteral("Tabella Generale delle Ripetizioni"));
    EXPECT_EQ(righe[2], QStringLiteral("90 numeri attivi  Pos.ril.: 1 3   Pos.rip.: 1 2 3 4 5 "));
    EXPECT_TRUE(IntestazionePerNumero(*a, 7).endsWith(QStringLiteral("\r\nEstrazioni successive: 7")));
}

} // namespace ripetizioni_test
