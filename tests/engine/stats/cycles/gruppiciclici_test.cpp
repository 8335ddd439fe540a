// Cyclic groups against the cycles walked here with getEstratto over the real Lotto archive,
// whole range and a filtered sub-range: each cycle's draws gathered first, then every number's
// rank, wait and presences read off them.
#include "engine/stats/tables/provereali.h"

#include <stats/cycles/gruppiciclici.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace gruppiciclici_test {

using namespace GruppiCiclici;

struct Scelta
{
    const char *nome;
    int ini = 0, fin = 0, filtro = 0;
    std::set<int> numeri;
    std::vector<int> ruote;
};

class GruppiCiclici : public ArchiviReali::ProvaLotto
{
protected:
    void prepara(const Scelta &k)
    {
        ArchiviReali::impostaRicerca(*a, k.ini, k.fin, k.filtro);
        for (int x = 1; x <= 90; ++x)
            a->setNumero(x, k.numeri.count(x) > 0);
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, std::find(k.ruote.begin(), k.ruote.end(), w) != k.ruote.end());
    }
    void ripristina() override { ArchiviReali::ripristinaSelezioni(*a); }
};

struct Atteso
{
    std::vector<int> posizioni; // ranks, one per cycle with an arrival
    std::vector<int> presenzeChiuse;
    int attesaSto = 0;
    int presenzeAttuali = 0;
    int ultimaPrima = 0; // ordinal of the first arrival in the open cycle, 0 = none
};

TEST_F(GruppiCiclici, AgreeWithCyclesWalkedByHand)
{
    std::set<int> tutti;
    for (int x = 1; x <= 90; ++x)
        tutti.insert(x);
    const std::vector<Scelta> scelte = {
        {"Sei", 0, 0, 0, {3, 17, 29, 45, 61, 88}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"FiltratoDueRuote", 2000, 6500, 4, {1, 9, 22, 33, 40, 57, 71, 90, 12, 64}, {4, 11}},
        {"Tutti", 0, 0, 0, tutti, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Scelta &k : scelte) {
        SCOPED_TRACE(k.nome);
        prepara(k);
        // The active draws as (ordinal, selected numbers drawn in wheel and position order).
        std::vector<std::vector<int>> estrazioni;
        for (int e = a->iniric; e <= a->finric; ++e) {
            if (!a->getEstrProc(e))
                continue;
            std::vector<int> v;
            for (int w : k.ruote)
                for (int p = 1; p <= 5; ++p)
                    if (k.numeri.count(a->getEstratto(e, w, p)))
                        v.push_back(a->getEstratto(e, w, p));
            estrazioni.push_back(v);
        }
        std::map<int, Atteso> atteso;
        int cicli = 1;
        std::size_t inizio = 0;
        std::set<int> usciti;
        for (std::size_t i = 0; i < estrazioni.size(); ++i) {
            for (int x : estrazioni[i])
                if (usciti.insert(x).second)
                    atteso[x].ultimaPrima = int(i) + 1;
            if (usciti.size() < k.numeri.size())
                continue;
            // The cycle inizio..i: ranks in order of first arrival, presences, waits.
            std::set<int> visti;
            int posizione = 0;
            std::map<int, int> pre;
            for (std::size_t j = inizio; j <= i; ++j)
                for (int x : estrazioni[j]) {
                    ++pre[x];
                    if (visti.insert(x).second)
                        atteso[x].posizioni.push_back(++posizione);
                }
            for (int x : k.numeri) {
                atteso[x].presenzeChiuse.push_back(pre[x]);
                atteso[x].attesaSto = std::max(atteso[x].attesaSto, int(i) + 1 - atteso[x].ultimaPrima);
                atteso[x].ultimaPrima = 0;
            }
            ++cicli;
            usciti.clear();
            inizio = i + 1;
        }
        // The open cycle: ranks and presences from the first active draw with a number out.
        {
            std::set<int> visti;
            int posizione = 0;
            std::size_t j0 = inizio;
            while (j0 < estrazioni.size() && estrazioni[j0].empty())
                ++j0;
            for (std::size_t j = j0; j < estrazioni.size(); ++j)
                for (int x : estrazioni[j]) {
                    ++atteso[x].presenzeAttuali;
                    if (visti.insert(x).second)
                        atteso[x].posizioni.push_back(++posizione);
                }
        }
        const Risultato r = Calcola(*a);
        ASSERT_EQ(r.cicli, cicli);
        ASSERT_GT(r.cicli, 2);
        EXPECT_EQ(r.attive, int(estrazioni.size()));
        EXPECT_EQ(r.selezionati - r.usciti, int(k.numeri.size()) - int(usciti.size()));
        for (int x : k.numeri) {
            SCOPED_TRACE(x);
            const Atteso &t = atteso[x];
            const Numero &v = r.numeri[x];
            double somma = 0;
            for (int p : t.posizioni)
                somma += p;
            EXPECT_DOUBLE_EQ(v.posizioneMedia, somma / t.posizioni.size());
            EXPECT_EQ(v.posizioneMinima, *std::min_element(t.posizioni.begin(), t.posizioni.end()));
            EXPECT_EQ(v.posizioneMassima, *std::max_element(t.posizioni.begin(), t.posizioni.end()));
            EXPECT_EQ(v.presenzeMinime, *std::min_element(t.presenzeChiuse.begin(), t.presenzeChiuse.end()));
            EXPECT_EQ(v.presenzeMassime, *std::max_element(t.presenzeChiuse.begin(), t.presenzeChiuse.end()));
            EXPECT_EQ(v.attesaStorica, t.attesaSto);
            EXPECT_EQ(v.presenze, usciti.empty() ? 0 : t.presenzeAttuali);
            EXPECT_EQ(v.primaUscita, t.ultimaPrima);
            const QStringList c = Celle(r, x);
            EXPECT_EQ(c[1], t.ultimaPrima ? QString::number(r.attive - t.ultimaPrima) : QStringLiteral("-"));
            EXPECT_EQ(c[3].startsWith(QLatin1Char('(')), t.ultimaPrima == 0);
        }
    }
}

TEST_F(GruppiCiclici, EdgeCasesAndTexts)
{
    // No selected number: every active draw closes a cycle.
    prepara({"Nessuno", 100, 400, 3, {}, {1}});
    const Risultato r = Calcola(*a);
    EXPECT_EQ(r.cicli, a->estrAttive() + 1);
    // One cycle in progress only.
    prepara({"Breve", 100, 101, 0, {1, 2, 3, 4, 5, 6, 7, 8}, {1}});
    EXPECT_FALSE(Calcola(*a).valido());
    EXPECT_EQ(TestoTrascinamento(QStringLiteral("17"), QStringLiteral("Tu.Nz")),
              QStringLiteral("17\tBa.Ca.Fi.Ge.Mi.Na.Pa.Ro.To.Ve.Nz"));
    EXPECT_TRUE(Intestazioni().front().startsWith(QLatin1Char('N')));
    EXPECT_EQ(Intestazioni().size(), 9);
}

} // namespace gruppiciclici_test
