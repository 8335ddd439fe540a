// Compared delays against a literal walk of the window's description: each wheel's delays
// rebuilt from its numbers' latest appearances at each of its draws, the leaders found among
// them, the wheels ranked by the two passes of exchanges at every draw of the range and each
// place's run followed; then the leaders and Rc at the end of the range checked once more by
// walking back from it number by number. On the real Lotto archive, whole and filtered, both
// tables; the ranking rule, the leaders' text, a short range and Esc on their own.
#include "engine/stats/tables/provereali.h"

#include <stats/delays2/ritardicomparati.h>

#include "support/escalpasso.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

namespace ritardicomparati_test {

using namespace RitardiComparati;

struct Caso
{
    const char *nome;
    Tabella tabella;
    int ini = 0, fin = 0, filtro = 0;
};

// What the walk keeps of a wheel.
struct Ruota
{
    int contate = 0;
    std::array<int, 91> ultima{};
    std::vector<int> capi;
    int rr = 0, rc = 0;
};

struct Atteso
{
    std::vector<std::array<int, 4>> classifica; // per place: wheel, code, RR, Rc
    std::vector<std::array<int, 3>> posti;      // per place: run, record, record draw
    double maxRR = 0, maxRc = 0;
    int estrRR = 0, estrRc = 0;
};

// The two passes of exchanges as described, on (wheel, code, RR, Rc) entries.
void classifica(std::vector<std::array<int, 4>> &v, bool relativo)
{
    const int k1 = relativo ? 2 : 3, k2 = relativo ? 3 : 2;
    for (std::size_t j = 0; j + 1 < v.size(); ++j)
        for (std::size_t k = j + 1; k < v.size(); ++k)
            if (v[k][std::size_t(k1)] > v[j][std::size_t(k1)])
                std::swap(v[j], v[k]);
    for (std::size_t j = 0; j + 1 < v.size(); ++j)
        for (std::size_t k = j + 1; k < v.size(); ++k)
            if (v[k][std::size_t(k1)] == v[j][std::size_t(k1)] && v[k][std::size_t(k2)] > v[j][std::size_t(k2)])
                std::swap(v[j], v[k]);
}

Atteso cammina(const cl_archivio &a, bool relativo)
{
    Atteso at;
    std::vector<Ruota> ruote(12);
    std::vector<std::array<int, 4>> prima(11, std::array<int, 4>{});
    at.posti.assign(11, std::array<int, 3>{});
    int attive = 0;
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (a.getEstrProc(e)) {
            ++attive;
            for (int w = 1; w <= 11; ++w) {
                if (a.getEstratto(e, w, 1) == 0)
                    continue;
                Ruota &r = ruote[std::size_t(w)];
                ++r.contate;
                for (int p = 1; p <= 5; ++p)
                    r.ultima[std::size_t(a.getEstratto(e, w, p))] = r.contate;
                int massimo = -1;
                for (int x = 1; x <= 90; ++x)
                    massimo = std::max(massimo, r.contate - r.ultima[std::size_t(x)]);
                std::vector<int> capi;
                for (int x = 1; x <= 90; ++x)
                    if (r.contate - r.ultima[std::size_t(x)] == massimo && capi.size() < 5)
                        capi.push_back(x);
                bool comune = false;
                for (int x : capi)
                    comune = comune || std::count(r.capi.begin(), r.capi.end(), x) > 0;
                r.rr = comune ? r.rr + 1 : 0;
                r.rc = massimo;
                r.capi = capi;
            }
        }
        std::vector<std::array<int, 4>> ora;
        for (int w = 1; w <= 11; ++w) {
            const Ruota &r = ruote[std::size_t(w)];
            int codice = 0;
            for (std::size_t i = 0; i < 3; ++i)
                codice = codice * 100 + (i < r.capi.size() ? r.capi[i] : 0);
            ora.push_back({w, codice, r.rr, r.rc});
        }
        classifica(ora, relativo);
        for (std::size_t p = 0; p < 11; ++p) {
            std::array<int, 3> &s = at.posti[p];
            if (attive <= 200 || ora[p][0] != prima[p][0] || ora[p][2] == 0) {
                s[0] = 0;
                continue;
            }
            ++s[0];
            if (s[0] > s[1]) {
                s[1] = s[0];
                s[2] = e;
            }
        }
        if (attive > 200) {
            const double run = at.posti[0][0];
            if (ora[0][2] > 0 && run / ora[0][2] > at.maxRR) {
                at.maxRR = run / ora[0][2];
                at.estrRR = e;
            }
            if (ora[0][3] > 0 && run / ora[0][3] > at.maxRc) {
                at.maxRc = run / ora[0][3];
                at.estrRc = e;
            }
        }
        prima = ora;
        at.classifica = ora;
    }
    return at;
}

class RitardiComparatiReali : public ArchiviReali::ProvaReale<Caso>
{
};

TEST_P(RitardiComparatiReali, ComeLaCamminataLetterale)
{
    const Caso &k = GetParam();
    cl_archivio &a = *s->lotto;
    ArchiviReali::impostaRicerca(a, k.ini, k.fin, k.filtro);
    const Risultato r = Calcola(a, k.tabella);
    ASSERT_FALSE(r.interrotto);
    const Atteso at = cammina(a, k.tabella == Tabella::Relativo);
    for (std::size_t p = 0; p < 11; ++p) {
        const Posto &g = r.posti[p];
        EXPECT_EQ((std::array<int, 4>{g.voce.ruota, g.voce.codice, g.voce.rr, g.voce.rc}), at.classifica[p]) << p;
        EXPECT_EQ((std::array<int, 3>{g.corsa, g.record, g.estrazioneRecord}), at.posti[p]) << p;
    }
    EXPECT_EQ(r.suRR.valore, at.maxRR);
    EXPECT_EQ(r.suRR.estrazione, at.estrRR);
    EXPECT_EQ(r.suRc.valore, at.maxRc);
    EXPECT_EQ(r.suRc.estrazione, at.estrRc);
    // Something was measured: the case is not a run of zeros.
    int record = 0;
    for (const Posto &g : r.posti)
        record = std::max(record, g.record);
    EXPECT_GT(record, 0);
    EXPECT_GT(r.suRR.estrazione, 0);

    // Each wheel's Rc and leaders at the end, walking back from it number by number.
    for (const Posto &g : r.posti) {
        const int w = g.voce.ruota;
        std::array<int, 91> ritardo{};
        bool estratta = false;
        for (int e = a.iniric; e <= a.finric; ++e)
            estratta = estratta || (a.getEstrProc(e) && a.getEstratto(e, w, 1) != 0);
        if (!estratta) { // no leader, no delay
            EXPECT_EQ(std::make_tuple(g.voce.codice, g.voce.rr, g.voce.rc), std::make_tuple(0, 0, 0)) << w;
            continue;
        }
        for (int x = 1; x <= 90; ++x)
            for (int e = a.finric; e >= a.iniric; --e) {
                if (!a.getEstrProc(e) || a.getEstratto(e, w, 1) == 0)
                    continue;
                bool uscito = false;
                for (int p = 1; p <= 5; ++p)
                    uscito = uscito || a.getEstratto(e, w, p) == x;
                if (uscito)
                    break;
                ++ritardo[std::size_t(x)];
            }
        const int rc = *std::max_element(ritardo.begin() + 1, ritardo.end());
        EXPECT_EQ(g.voce.rc, rc) << w;
        std::vector<int> capi;
        for (int x = 1; x <= 90 && capi.size() < 3; ++x)
            if (ritardo[std::size_t(x)] == rc)
                capi.push_back(x);
        capi.resize(3);
        EXPECT_EQ(g.voce.codice, capi[0] * 10000 + capi[1] * 100 + capi[2]) << w;
    }
}

INSTANTIATE_TEST_SUITE_P(Lotto, RitardiComparatiReali,
                         ::testing::Values(Caso{"RelativoTutto", Tabella::Relativo},
                                           Caso{"CronologicoTutto", Tabella::Cronologico},
                                           Caso{"RelativoFiltrato", Tabella::Relativo, 1000, 7370, 4},
                                           Caso{"CronologicoFiltrato", Tabella::Cronologico, 3000, 5200, 3},
                                           Caso{"PrimaDelNazionale", Tabella::Cronologico, 1, 600, 7}),
                         [](const auto &i) { return std::string(i.param.nome); });

// Up to 200 active draws nothing is compared: every run, record and maximum is 0, at draw 0.
// The Nazionale, never drawn so early, has no leader and ranks last.
TEST(RitardiComparati, FinoADuecentoEstrazioniAttiveTuttoZero)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_archivio &a = *ArchiviReali::caricati().lotto;
    ArchiviReali::impostaRicerca(a, 1, 250, 5); // 200 active draws
    for (Tabella t : {Tabella::Relativo, Tabella::Cronologico}) {
        const Risultato r = Calcola(a, t);
        for (const Posto &p : r.posti)
            EXPECT_EQ(std::tie(p.corsa, p.record, p.estrazioneRecord), std::make_tuple(0, 0, 0));
        EXPECT_EQ(r.suRR.valore, 0.0);
        EXPECT_EQ(r.suRR.estrazione, 0);
        EXPECT_EQ(r.suRc.valore, 0.0);
        EXPECT_EQ(r.suRc.estrazione, 0);
        EXPECT_EQ(r.posti[10].voce.ruota, 11);
        EXPECT_EQ(Numeri(r.posti[10].voce.codice), QStringLiteral("00"));
        EXPECT_GT(r.posti[9].voce.rc, 0);
    }
    // One more active draw and the runs may start.
    ArchiviReali::impostaRicerca(a, 1, 400, 5);
    EXPECT_GT(Calcola(a, Tabella::Cronologico).suRc.estrazione, 250);
    ArchiviReali::impostaRicerca(a);
}

TEST(RitardiComparati, LeDueTornateDiScambi)
{
    auto voci = [](std::array<int, 11> chiavi) {
        Classifica c{};
        for (int w = 1; w <= 11; ++w)
            c[std::size_t(w - 1)] = Voce{w, 0, chiavi[std::size_t(w - 1)], 0};
        return c;
    };
    auto ruote = [](const Classifica &c, int quante) {
        std::vector<int> v;
        for (int i = 0; i < quante; ++i)
            v.push_back(c[std::size_t(i)].ruota);
        return v;
    };
    // Bari 1, Cagliari 1, Firenze 2: Firenze, Cagliari, Bari; with Firenze at 0: Bari, Cagliari.
    Classifica c = voci({1, 1, 2});
    Ordina(c, Tabella::Relativo);
    EXPECT_EQ(ruote(c, 3), (std::vector<int>{3, 2, 1}));
    c = voci({1, 1, 0});
    Ordina(c, Tabella::Relativo);
    EXPECT_EQ(ruote(c, 3), (std::vector<int>{1, 2, 3}));
    // The same keys as Rc in the chronological table.
    for (Voce &v : c = voci({1, 1, 2}))
        std::swap(v.rr, v.rc);
    Ordina(c, Tabella::Cronologico);
    EXPECT_EQ(ruote(c, 3), (std::vector<int>{3, 2, 1}));
    // The other delay breaks ties: Genova's larger Rc puts it above Milano on equal RR.
    c = voci({0, 0, 0, 5, 5});
    c[3].rc = 2;
    c[4].rc = 9;
    Ordina(c, Tabella::Relativo);
    EXPECT_EQ(ruote(c, 2), (std::vector<int>{5, 4}));
}

TEST(RitardiComparati, NumeriDeiCapi)
{
    EXPECT_EQ(Numeri(72300), QStringLiteral("07,23"));
    EXPECT_EQ(Numeri(0), QStringLiteral("00"));
    EXPECT_EQ(Numeri(10203), QStringLiteral("01,02,03"));
    EXPECT_EQ(Numeri(900000), QStringLiteral("90"));
}

TEST(RitardiComparati, EscFermaIlCalcolo)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_archivio &a = *ArchiviReali::caricati().lotto;
    ArchiviReali::impostaRicerca(a);
    EscAlPasso esc(3);
    const Risultato r = Calcola(a, Tabella::Relativo, esc);
    EXPECT_TRUE(r.interrotto);
    EXPECT_EQ(r.posti[0].voce.ruota, 0);
}

} // namespace ritardicomparati_test
