// The evaluation of a filter: the rules' edge cases as tables, each checked against the
// expected verdict and against the plain reference evaluator, then random filters (nested
// groups, inactive members, recovery slots, weights) on random and padded combinations.
#include "filtroprove.h"
#include "riferimentofiltro.h"

#include <filter/condizionifiltro.h>
#include <filter/filtrocompilato.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <thread>

namespace valutazione_test {

std::vector<std::int16_t> corta(const std::vector<int> &v) { return {v.begin(), v.end()}; }

bool filtra(const cl_filtro &f, const std::vector<int> &comb)
{
    const auto c = corta(comb);
    return f.Filtra(c);
}

void ammetti(std::array<std::int16_t, 21> &t, std::initializer_list<int> valori, std::int16_t v = 1)
{
    for (int x : valori)
        t[std::size_t(x)] = v;
}

// The answer of one condition alone and its slot counter, by the filter and the reference.
struct Esito
{
    bool risposta;
    int contatore;
};

Esito prova(const CondizioneFiltro &c, const std::vector<int> &comb, cl_filtro *pesi = nullptr)
{
    cl_filtro vuoto;
    const cl_filtro &f = pesi ? *pesi : vuoto;
    CondizioniFiltro::Contatori cont;
    cont.fill(-1);
    const auto numeri = corta(comb);
    const CondizioniFiltro::Contesto x{numeri, std::span<const DefinizionePesi>(f.Pesi).subspan(1), nullptr};
    const bool r = CondizioniFiltro::test(c.TipoCondizione)(x, c, cont);
    std::vector<int> rif(27, -1);
    const bool atteso = riferimentofiltro::condizione(f, c, comb, rif);
    EXPECT_EQ(r, atteso) << "the reference disagrees";
    const int slot = c.SlotPres > 0 ? c.SlotPres : 1;
    EXPECT_EQ(cont[std::size_t(slot)], rif[std::size_t(slot)]) << "slot counter";
    return {r, cont[std::size_t(slot)]};
}

TEST(CondizioniFiltro, KindsOnTheRulesExamples)
{
    // Kind 1: numbers 5 and 12, presences only 2, any run.
    CondizioneFiltro c1 = filtroprove::condizioneAperta(1);
    c1.NumeriScelti[5] = c1.NumeriScelti[12] = true;
    for (int i = 7; i <= 20; ++i)
        c1.PosizioniAttive[std::size_t(i)] = false;
    ammetti(c1.TabellaPres, {2});
    ammetti(c1.TabellaCons, {0, 1, 2, 3, 4, 5, 6});
    EXPECT_TRUE(prova(c1, {5, 12, 33, 40, 41, 42}).risposta);
    EXPECT_FALSE(prova(c1, {5, 33, 40, 41, 42, 43}).risposta);
    c1.TabellaCons.fill(0);
    ammetti(c1.TabellaCons, {0, 1});
    EXPECT_FALSE(prova(c1, {5, 12, 33}).risposta);
    EXPECT_TRUE(prova(c1, {5, 7, 12}).risposta);

    // Kind 2 with positions 1 and 3 active on 2 7 8: h = 2, r = 2.
    CondizioneFiltro c2 = filtroprove::condizioneAperta(2);
    c2.PosizioniAttive.fill(false);
    c2.PosizioniAttive[1] = c2.PosizioniAttive[3] = true;
    ammetti(c2.TabellaPres, {2});
    ammetti(c2.TabellaCons, {2});
    EXPECT_TRUE(prova(c2, {2, 7, 8}).risposta);

    // Kind 6 on 3 4 5 9: h = 2, r = 2. Kind 9 on 12 23 35: h = 2, r = 2; on 21 30: miss.
    CondizioneFiltro c6 = filtroprove::condizioneAperta(6);
    ammetti(c6.TabellaPres, {2});
    ammetti(c6.TabellaCons, {2});
    EXPECT_TRUE(prova(c6, {3, 4, 5, 9}).risposta);
    CondizioneFiltro c9 = filtroprove::condizioneAperta(9);
    ammetti(c9.TabellaPres, {2});
    ammetti(c9.TabellaCons, {2});
    EXPECT_TRUE(prova(c9, {12, 23, 35}).risposta);
    CondizioneFiltro c9b = filtroprove::condizioneAperta(9);
    ammetti(c9b.TabellaPres, {0});
    ammetti(c9b.TabellaCons, {0});
    EXPECT_TRUE(prova(c9b, {21, 30}).risposta);

    // Kind 4 sums only the chosen numbers: 1..45 chosen, 10 20 50 sums to 30.
    CondizioneFiltro c4 = filtroprove::condizioneAperta(4);
    for (int n = 1; n <= 45; ++n)
        c4.NumeriScelti[std::size_t(n)] = true;
    c4.IntervalliMin[1] = c4.IntervalliMax[1] = 30;
    EXPECT_TRUE(prova(c4, {10, 20, 50}).risposta);
    c4.IntervalliMin[1] = c4.IntervalliMax[1] = 80;
    EXPECT_FALSE(prova(c4, {10, 20, 50}).risposta);

    // Kind 4: an overlapping allowed and recovery interval answers True and counts.
    CondizioneFiltro c4r = filtroprove::condizioneAperta(4);
    c4r.NumeriScelti.fill(true);
    c4r.IntervalliMin[1] = 0; c4r.IntervalliMax[1] = 100;
    c4r.RecuperoMin[1] = 50; c4r.RecuperoMax[1] = 60;
    c4r.SlotPres = 3;
    const Esito e4 = prova(c4r, {20, 35});
    EXPECT_TRUE(e4.risposta);
    EXPECT_EQ(e4.contatore, 1);

    // Kind 7 with no active position: -30000, outside every ordinary interval.
    CondizioneFiltro c7 = filtroprove::condizioneAperta(7);
    c7.PosizioniAttive.fill(false);
    c7.IntervalliMin[1] = -1000; c7.IntervalliMax[1] = 1000;
    EXPECT_FALSE(prova(c7, {1, 2, 3}).risposta);

    // Kind 8, mean of successive distances on 1 5 6: 2.5 rounds to 2.
    CondizioneFiltro c8 = filtroprove::condizioneAperta(8);
    c8.ModoCondizione = 2;
    c8.IntervalliMin[1] = c8.IntervalliMax[1] = 2;
    EXPECT_TRUE(prova(c8, {1, 5, 6}).risposta);
    // Measure 5 beyond the combination's length fails without touching the slot.
    CondizioneFiltro c85 = filtroprove::condizioneAperta(8);
    c85.ModoCondizione = 5;
    c85.Parametro1 = 2;
    c85.Parametro2 = 7;
    c85.SlotPres = 4;
    const Esito e85 = prova(c85, {1, 5, 6});
    EXPECT_FALSE(e85.risposta);
    EXPECT_EQ(e85.contatore, -1);

    // Kind 11 cifre on 11 22: Uguali 2, Distinte 2.
    CondizioneFiltro c11 = filtroprove::condizioneAperta(11);
    c11.ValoriDistanze[11] = 4;
    ammetti(c11.TabellaPres, {2});
    EXPECT_TRUE(prova(c11, {11, 22}).risposta);
    c11.ValoriDistanze[12] = 1;
    EXPECT_TRUE(prova(c11, {11, 22}).risposta);

    // A combination of one number fails kind 8 without touching any slot.
    CondizioneFiltro c8u = filtroprove::condizioneAperta(8);
    c8u.ModoCondizione = 1;
    c8u.SlotPres = 2;
    EXPECT_EQ(prova(c8u, {7}).contatore, -1);
}

TEST(CondizioniFiltro, WeightsZeroIsNeitherEvenNorOdd)
{
    cl_filtro f;
    DefinizionePesi p;
    p.ValoriPeso[4] = 0;
    p.ValoriPeso[6] = 3;
    f.Pesi.push_back(p);
    for (int tipo : {2, 3}) {
        CondizioneFiltro c = filtroprove::condizioneAperta(tipo);
        c.IndicePeso = 1;
        ammetti(c.TabellaPres, {1});
        ammetti(c.TabellaCons, {1});
        // 4 weighs 0 (no hit), 6 weighs 3 (odd).
        EXPECT_EQ(prova(c, {4, 6}, &f).risposta, tipo == 3);
    }
}

TEST(CondizioniFiltro, DecinaCabalistica)
{
    const std::pair<int, int> casi[] = {{90, 1}, {9, 1}, {1, 1}, {10, 2}, {19, 2}, {89, 9}, {80, 9}, {100, 2}};
    for (auto [n, atteso] : casi)
        EXPECT_EQ(cl_filtro::DecinaCabalistica(n), atteso) << n;
}

// A filter with one group of conditions under group 1.
struct GruppoUnico
{
    cl_filtro f;
    explicit GruppoUnico(std::int16_t legame) { f.Gruppi[1].TipoLegame = legame; }
    void aggiungi(const CondizioneFiltro &c) { f.aggiungiCondizione(1, c); }
};

TEST(ValutazioneFiltro, LinksAndRecoveryEdgeCases)
{
    // The new filter passes everything.
    cl_filtro nuovo;
    EXPECT_TRUE(filtra(nuovo, {1, 2, 3}));

    // An empty group of groups: AND and NOT pass, OR and XOR fail.
    for (std::int16_t legame : {1, 2, 3, 4}) {
        cl_filtro f;
        f.Gruppi[1].TipoLegame = legame;
        EXPECT_EQ(filtra(f, {1, 2}), legame == 1 || legame == 4) << legame;
        EXPECT_EQ(riferimentofiltro::filtra(f, {1, 2}), legame == 1 || legame == 4);
    }

    // A group of conditions all inactive.
    for (std::int16_t legame : {1, 2, 3, 4}) {
        GruppoUnico g(legame);
        CondizioneFiltro c = filtroprove::condizioneAperta(2);
        c.CondizioneAttiva = false;
        g.aggiungi(c);
        EXPECT_EQ(filtra(g.f, {1, 2}), legame == 1 || legame == 4) << legame;
    }

    // AND over three kind-1 conditions naming slot A, (A,1) True, (A,2) False.
    GruppoUnico g(LegameAND);
    for (int n : {10, 20, 30}) {
        CondizioneFiltro c = filtroprove::condizioneAperta(1);
        c.NumeriScelti[std::size_t(n)] = true;
        ammetti(c.TabellaPres, {1});
        ammetti(c.TabellaPres, {0}, 2); // absent: in recovery
        ammetti(c.TabellaCons, {0, 1});
        c.SlotPres = 1;
        g.aggiungi(c);
    }
    g.f.Gruppi[1].TabellaRecupero.imposta(1, 1, true);
    g.f.Gruppi[1].TabellaRecupero.imposta(1, 0, true);
    EXPECT_TRUE(filtra(g.f, {10, 20, 30}));       // link holds
    EXPECT_TRUE(filtra(g.f, {10, 20, 31}));       // one in recovery
    EXPECT_FALSE(filtra(g.f, {10, 21, 31}));      // two in recovery
    // One condition failing with a value 0 (not allowed): the slot is marked with 0.
    g.f.Gruppi[1].condizione(3).TabellaPres[0] = 0;
    EXPECT_TRUE(filtra(g.f, {10, 20, 31}));
    g.f.Gruppi[1].TabellaRecupero.imposta(1, 0, false);
    EXPECT_FALSE(filtra(g.f, {10, 20, 31}));
    for (const auto &comb : {std::vector<int>{10, 20, 30}, {10, 20, 31}, {10, 21, 31}})
        EXPECT_EQ(filtra(g.f, comb), riferimentofiltro::filtra(g.f, comb));
}

// Group 1 over children built from single kind-1 conditions on one number each.
cl_filtro alberoFigli(std::int16_t legame, const std::vector<int> &numeri, const std::vector<bool> &attivi)
{
    cl_filtro f;
    f.Gruppi[1].TipoLegame = legame;
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        GruppoFiltro g;
        g.NomeGruppo = QStringLiteral("G");
        g.TipoLegame = LegameAND;
        g.GruppoPadre = 1;
        g.GruppoAttivo = attivi[i];
        f.Gruppi.push_back(g);
        ++f.Gruppi[1].NumSottogruppi;
        CondizioneFiltro c = filtroprove::condizioneAperta(1);
        c.NumeriScelti[std::size_t(numeri[i])] = true;
        ammetti(c.TabellaPres, {1});
        ammetti(c.TabellaCons, {1});
        f.aggiungiCondizione(f.numerogruppi(), c);
    }
    return f;
}

TEST(ValutazioneFiltro, GroupsOfGroups)
{
    // XOR: exactly one passing child.
    const cl_filtro x = alberoFigli(LegameXOR, {1, 2}, {true, true});
    EXPECT_TRUE(filtra(x, {1, 5}));
    EXPECT_FALSE(filtra(x, {1, 2}));
    // An inactive child is ignored by AND and never satisfies OR.
    const cl_filtro a = alberoFigli(LegameAND, {1, 2}, {true, false});
    EXPECT_TRUE(filtra(a, {1, 5}));
    const cl_filtro o = alberoFigli(LegameOR, {1}, {false});
    EXPECT_FALSE(filtra(o, {1}));
    // Group 1 inactive: every combination fails.
    cl_filtro spento;
    spento.Gruppi[1].GruppoAttivo = false;
    EXPECT_FALSE(filtra(spento, {1}));
}

// ---- Random filters against the reference --------------------------------------------

struct Casuale
{
    std::mt19937 rng;
    explicit Casuale(unsigned seme) : rng(seme) {}
    int tra(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }
    bool moneta(int percento = 50) { return tra(1, 100) <= percento; }

    void intervalli(std::array<double, 11> &mn, std::array<double, 11> &mx, int alto)
    {
        for (int j = 1; j <= 10; ++j) {
            if (j <= 3 && moneta(70)) {
                mn[std::size_t(j)] = tra(0, alto);
                mx[std::size_t(j)] = mn[std::size_t(j)] + tra(0, alto / 2 + 1);
            } else {
                mn[std::size_t(j)] = mx[std::size_t(j)] = -1;
            }
        }
    }

    CondizioneFiltro condizione(int pesi)
    {
        CondizioneFiltro c;
        c.TipoCondizione = std::int16_t(tra(1, 11));
        if (c.TipoCondizione == 10)
            c.TipoCondizione = std::int16_t(tra(1, 9)); // kind 10 is checked on the real archives
        c.CondizioneAttiva = moneta(85);
        c.IndicePeso = std::int16_t(pesi > 0 && moneta(30) ? tra(1, pesi) : 0);
        for (int i = 1; i <= 20; ++i)
            c.PosizioniAttive[std::size_t(i)] = moneta(80);
        for (int n = 1; n <= 90; ++n)
            c.NumeriScelti[std::size_t(n)] = moneta(35);
        for (int v = 0; v <= 20; ++v) {
            c.TabellaPres[std::size_t(v)] = std::int16_t(tra(0, 2));
            c.TabellaCons[std::size_t(v)] = std::int16_t(tra(0, 2));
        }
        for (int d = 1; d <= 89; ++d)
            c.ValoriDistanze[std::size_t(d)] = std::int16_t(tra(0, 2));
        const int alto = c.TipoCondizione == 4 ? 400 : 90;
        intervalli(c.IntervalliMin, c.IntervalliMax, alto);
        intervalli(c.RecuperoMin, c.RecuperoMax, alto);
        switch (c.TipoCondizione) {
        case 5: c.IntervalliMin[1] = tra(2, 10); break;
        case 8:
            c.ModoCondizione = std::int16_t(tra(1, 6));
            c.Parametro1 = std::int16_t(c.ModoCondizione == 5 ? tra(1, 8) : tra(0, 1));
            c.Parametro2 = std::int16_t(tra(1, 8));
            c.TabellaPres[20] = std::int16_t(tra(0, 30));
            break;
        case 11:
            c.ValoriDistanze[11] = std::int16_t(tra(0, 5));
            c.ValoriDistanze[12] = std::int16_t(tra(0, 2));
            break;
        default: break;
        }
        c.SlotPres = std::int16_t(moneta(50) ? tra(1, 4) : 0);
        c.SlotCons = std::int16_t(moneta(40) ? tra(1, 4) : 0);
        return c;
    }

    cl_filtro filtro()
    {
        cl_filtro f;
        const int pesi = tra(0, 2);
        for (int p = 1; p <= pesi; ++p) {
            DefinizionePesi d;
            for (int n = 1; n <= 90; ++n)
                d.ValoriPeso[std::size_t(n)] = std::int16_t(moneta(50) ? tra(0, 90) : tra(0, 1000));
            f.Pesi.push_back(d);
        }
        const int gruppi = tra(1, 6);
        for (int g = 2; g <= gruppi; ++g) {
            // Parents among the groups without conditions.
            std::vector<int> candidati;
            for (int p = 1; p < g; ++p)
                if (f.Gruppi[std::size_t(p)].NumCondizioni == 0)
                    candidati.push_back(p);
            GruppoFiltro gr;
            gr.NomeGruppo = QStringLiteral("G%1").arg(g);
            gr.GruppoPadre = std::int16_t(candidati[std::size_t(tra(0, int(candidati.size()) - 1))]);
            gr.GruppoAttivo = moneta(85);
            f.Gruppi.push_back(gr);
            ++f.Gruppi[std::size_t(gr.GruppoPadre)].NumSottogruppi;
        }
        for (int g = 1; g <= f.numerogruppi(); ++g) {
            GruppoFiltro &gr = f.Gruppi[std::size_t(g)];
            gr.TipoLegame = std::int16_t(tra(0, 4));
            if (gr.NumSottogruppi == 0 && moneta(85)) {
                const int n = tra(1, 5);
                for (int c = 0; c < n; ++c)
                    f.aggiungiCondizione(g, condizione(pesi));
            }
            const int membri = gr.NumCondizioni > 0 ? gr.NumCondizioni : gr.NumSottogruppi;
            gr.LegameMin = std::int16_t(tra(0, membri));
            gr.LegameMax = std::int16_t(tra(gr.LegameMin, membri));
            for (int s = 1; s <= 26; ++s)
                for (int e = 0; e < gr.TabellaRecupero.conteggi(); ++e)
                    gr.TabellaRecupero.imposta(s, e, moneta(60));
        }
        return f;
    }

    std::vector<int> combinazione()
    {
        const int k = tra(1, 9);
        std::vector<int> numeri(90);
        std::iota(numeri.begin(), numeri.end(), 1);
        std::shuffle(numeri.begin(), numeri.end(), rng);
        std::vector<int> comb(numeri.begin(), numeri.begin() + k);
        if (moneta(50))
            std::sort(comb.begin(), comb.end());
        const int zeri = moneta(25) ? tra(1, 3) : 0; // padded as the system's filtering pads
        comb.insert(comb.end(), std::size_t(zeri), 0);
        return comb;
    }
};

TEST(ValutazioneFiltro, RandomFiltersAgreeWithTheReference)
{
    Casuale r(20261214);
    int passate = 0, totale = 0;
    for (int filtro = 0; filtro < 400; ++filtro) {
        const cl_filtro f = r.filtro();
        for (int i = 0; i < 60; ++i) {
            const std::vector<int> comb = r.combinazione();
            const bool atteso = riferimentofiltro::filtra(f, comb);
            ASSERT_EQ(filtra(f, comb), atteso) << "filter " << filtro << " combination " << i;
            passate += atteso ? 1 : 0;
            ++totale;
        }
        for (int g = 1; g <= f.numerogruppi(); ++g) {
            if (f.Gruppi[std::size_t(g)].NumCondizioni == 0)
                continue;
            const std::vector<int> comb = r.combinazione();
            ASSERT_EQ(f.FiltraGruppo(g, corta(comb)), riferimentofiltro::gruppo(f, g, comb));
        }
    }
    // Both verdicts occur often enough for the comparison to mean something.
    EXPECT_GT(passate, totale / 20);
    EXPECT_LT(passate, totale - totale / 20);
}

TEST(ValutazioneFiltro, SeveralThreadsOnOneFilterAgree)
{
    Casuale r(31);
    std::vector<cl_filtro> filtri;
    for (int i = 0; i < 20; ++i)
        filtri.push_back(r.filtro());
    std::vector<std::vector<int>> combinazioni;
    for (int i = 0; i < 300; ++i)
        combinazioni.push_back(r.combinazione());
    std::vector<char> attesi;
    for (const cl_filtro &f : filtri)
        for (const auto &c : combinazioni)
            attesi.push_back(riferimentofiltro::filtra(f, c));
    std::vector<std::vector<char>> ottenuti(4);
    std::vector<std::thread> fili;
    for (std::size_t t = 0; t < ottenuti.size(); ++t) {
        fili.emplace_back([&, t] {
            for (const cl_filtro &f : filtri)
                for (const auto &c : combinazioni)
                    ottenuti[t].push_back(filtra(f, c));
        });
    }
    for (std::thread &t : fili)
        t.join();
    for (const auto &o : ottenuti)
        EXPECT_EQ(o, attesi);
}

TEST(ValutazioneFiltro, EvaluationChangesNothing)
{
    Casuale r(7);
    const cl_filtro f = r.filtro();
    const cl_filtro prima = f;
    for (int i = 0; i < 50; ++i)
        (void)filtra(f, r.combinazione());
    EXPECT_EQ(f.Gruppi, prima.Gruppi);
    EXPECT_EQ(f.Pesi, prima.Pesi);
}

// The compiled form of a run against the plain reference: random filters on random
// combinations (padded ones among them, of changing lengths), then on runs of combinations
// in lexicographic order, where each evaluation resumes from the numbers it shares with the
// previous one. Numbers outside 0..90 (no combination holds them) get the verdicts of the
// evaluation from the records.
std::vector<int> fuoriGamma(Casuale &r)
{
    std::vector<int> comb = r.combinazione();
    comb[std::size_t(r.tra(0, int(comb.size()) - 1))] = r.moneta() ? 91 + r.tra(0, 200) : -r.tra(1, 5);
    return comb;
}

// The combinations of k of the numbers 1..n from a random one on, in lexicographic order.
std::vector<std::vector<int>> sequenza(Casuale &r, int n, int k, int quante)
{
    std::vector<int> c = r.combinazione();
    c.resize(std::size_t(k));
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    std::shuffle(v.begin(), v.end(), r.rng);
    std::copy(v.begin(), v.begin() + k, c.begin());
    std::sort(c.begin(), c.end());
    std::vector<std::vector<int>> out;
    while (int(out.size()) < quante) {
        out.push_back(c);
        int i = k - 1;
        while (i >= 0 && c[std::size_t(i)] == n - k + i + 1)
            --i;
        if (i < 0)
            break;
        ++c[std::size_t(i)];
        for (int j = i + 1; j < k; ++j)
            c[std::size_t(j)] = c[std::size_t(j - 1)] + 1;
    }
    return out;
}

TEST(ValutazioneFiltro, TheCompiledFormAgreesWithTheReference)
{
    Casuale r(20261215);
    int passate = 0, totale = 0;
    for (int filtro = 0; filtro < 400; ++filtro) {
        const cl_filtro f = r.filtro();
        const CorsaFiltro corsa(f);
        std::vector<std::vector<int>> combinazioni;
        for (int i = 0; i < 40; ++i)
            combinazioni.push_back(r.moneta(85) ? r.combinazione() : fuoriGamma(r));
        const int k = r.tra(2, 9);
        for (const auto &c : sequenza(r, r.tra(k, 40), k, 60))
            combinazioni.push_back(c);
        combinazioni.push_back(combinazioni.back()); // the same combination twice
        for (std::size_t i = 0; i < combinazioni.size(); ++i) {
            const auto c16 = corta(combinazioni[i]);
            const bool fuori = std::any_of(c16.begin(), c16.end(), [](int x) { return x < 0 || x > 90; });
            const bool atteso = fuori ? f.FiltraSemplice(c16) : riferimentofiltro::filtra(f, combinazioni[i]);
            ASSERT_EQ(corsa.Filtra(c16), atteso) << "filter " << filtro << " combination " << i;
            ASSERT_EQ(f.Filtra(c16), atteso) << "filter " << filtro << " combination " << i;
            passate += atteso ? 1 : 0;
            ++totale;
        }
    }
    EXPECT_GT(passate, totale / 20);
    EXPECT_LT(passate, totale - totale / 20);
}

// Two runs on one thread, taken in turns, and several threads on one run: each evaluation
// resumes only from its own filter's previous combination.
TEST(ValutazioneFiltro, RunsInTurnsAndOnSeveralThreadsAgree)
{
    Casuale r(99);
    const cl_filtro a = r.filtro(), b = r.filtro();
    const auto combinazioni = sequenza(r, 30, 6, 3000);
    std::vector<char> attesiA, attesiB;
    for (const auto &c : combinazioni) {
        attesiA.push_back(riferimentofiltro::filtra(a, c));
        attesiB.push_back(riferimentofiltro::filtra(b, c));
    }
    {
        const CorsaFiltro ca(a), cb(b);
        for (std::size_t i = 0; i < combinazioni.size(); ++i) {
            const auto c16 = corta(combinazioni[i]);
            ASSERT_EQ(ca.Filtra(c16), bool(attesiA[i])) << i;
            ASSERT_EQ(cb.Filtra(c16), bool(attesiB[i])) << i;
        }
    }
    const CorsaFiltro corsa(a);
    std::vector<std::vector<char>> ottenuti(4);
    std::vector<std::thread> fili;
    for (std::size_t t = 0; t < ottenuti.size(); ++t) {
        fili.emplace_back([&, t] {
            // Each thread a slice of its own, as a generator splits a development.
            for (std::size_t i = t; i < combinazioni.size(); i += t + 1)
                ottenuti[t].push_back(a.Filtra(corta(combinazioni[i])) == bool(attesiA[i]));
        });
    }
    for (std::thread &t : fili)
        t.join();
    for (const auto &o : ottenuti)
        EXPECT_EQ(std::count(o.begin(), o.end(), 0), 0);
}

// An edit ends the run's hold on the filter: the verdicts follow the filter as edited.
TEST(ValutazioneFiltro, AnEditDuringARunIsFollowed)
{
    cl_filtro f;
    CondizioneFiltro c = filtroprove::condizioneAperta(2); // evens: exactly one
    c.TabellaPres.fill(0);
    c.TabellaPres[1] = 1;
    c.TabellaCons.fill(1);
    f.aggiungiCondizione(1, c);
    const CorsaFiltro corsa(f);
    EXPECT_TRUE(filtra(f, {1, 2, 3}));
    CondizioneFiltro d = filtroprove::condizioneAperta(3); // odds: none
    d.TabellaPres.fill(0);
    d.TabellaPres[0] = 1;
    d.TabellaCons.fill(1);
    f.aggiungiCondizione(1, d);
    EXPECT_FALSE(filtra(f, {1, 2, 3}));
    const CorsaFiltro seconda(f);
    EXPECT_FALSE(filtra(f, {1, 2, 3}));
    f.invertiStato(1, 2); // the odds condition off
    EXPECT_TRUE(filtra(f, {1, 2, 3}));
    const CorsaFiltro terza(f);
    f.valutaPesi();
    f.invertiStato(1, 2);
    EXPECT_FALSE(filtra(f, {1, 2, 3}));
}

// A development judged a prefix at a time against the reference: random filters on every
// combination of a small random list (unsorted, zeros and repeats among its numbers), in
// lexicographic order of the indices; a number outside 0..90 gives the verdicts of the
// evaluation from the records.
std::vector<std::int16_t> listaCasuale(Casuale &r, int v)
{
    std::vector<std::int16_t> numeri;
    for (int i = 0; i < v; ++i)
        numeri.push_back(std::int16_t(r.moneta(10) ? 0 : r.tra(1, 90)));
    if (r.moneta(50))
        std::sort(numeri.begin(), numeri.end());
    if (r.moneta(5))
        numeri[std::size_t(r.tra(0, v - 1))] = std::int16_t(91 + r.tra(0, 20));
    return numeri;
}

// Develops k of a random list of v numbers with a random filter and checks the order of the
// combinations and every verdict against the reference and the single evaluation; counts the
// verdicts that pass.
void confrontaSviluppo(Casuale &r, int filtro, int v, int k, int &passate, int &totale)
{
    const cl_filtro f = r.filtro();
    const std::vector<std::int16_t> numeri = listaCasuale(r, v);
    const bool fuori = std::any_of(numeri.begin(), numeri.end(), [](int x) { return x > 90; });
    // The index combinations the development must visit, in order.
    std::vector<int> atteso(static_cast<std::size_t>(k));
    std::iota(atteso.begin(), atteso.end(), 0);
    bool finito = false;
    int visitate = 0;
    const CorsaFiltro corsa(f);
    corsa.Sviluppa(numeri, k, [&](std::span<const std::int16_t> c, std::span<const int> indici, bool passa) {
        EXPECT_FALSE(finito) << "filter " << filtro << ": a combination past the last";
        EXPECT_TRUE(std::equal(indici.begin(), indici.end(), atteso.begin(), atteso.end())) << "filter " << filtro;
        std::vector<int> comb;
        for (int i = 0; i < k; ++i) {
            EXPECT_EQ(c[std::size_t(i)], numeri[std::size_t(atteso[std::size_t(i)])]);
            comb.push_back(numeri[std::size_t(atteso[std::size_t(i)])]);
        }
        const bool giusto = fuori ? f.FiltraSemplice(corta(comb)) : riferimentofiltro::filtra(f, comb);
        EXPECT_EQ(passa, giusto) << "filter " << filtro << " combination " << visitate;
        EXPECT_EQ(passa, filtra(f, comb)) << "filter " << filtro << " combination " << visitate;
        passate += giusto ? 1 : 0;
        ++totale;
        ++visitate;
        int i = k - 1;
        while (i >= 0 && atteso[std::size_t(i)] == v - k + i)
            --i;
        if (i < 0) {
            finito = true;
        } else {
            ++atteso[std::size_t(i)];
            for (int j = i + 1; j < k; ++j)
                atteso[std::size_t(j)] = atteso[std::size_t(j - 1)] + 1;
        }
        return !::testing::Test::HasFailure();
    });
    ASSERT_FALSE(::testing::Test::HasFailure()) << "filter " << filtro;
    ASSERT_TRUE(finito) << "filter " << filtro << ": the development stopped early";
}

TEST(ValutazioneFiltro, TheDevelopmentByPrefixesAgreesWithTheReference)
{
    Casuale r(20261216);
    int passate = 0, totale = 0;
    for (int filtro = 0; filtro < 300; ++filtro) {
        const int v = r.tra(1, 12);
        ASSERT_NO_FATAL_FAILURE(confrontaSviluppo(r, filtro, v, r.tra(1, std::min(v, 7)), passate, totale));
    }
    EXPECT_GT(passate, totale / 20);
    EXPECT_LT(passate, totale - totale / 20);
}

// Long lists: one word of candidates, two (k = 3 up to 100 numbers), and more numbers than two
// words hold.
TEST(ValutazioneFiltro, TheDevelopmentOfLongListsAgreesWithTheReference)
{
    Casuale r(20261217);
    int passate = 0, totale = 0;
    for (int filtro = 0; filtro < 60; ++filtro) {
        const int v = r.tra(13, 130);
        const int k = v > 100 ? 2 : v > 20 ? 3 : 4;
        ASSERT_NO_FATAL_FAILURE(confrontaSviluppo(r, filtro, v, k, passate, totale));
    }
    EXPECT_GT(passate, totale / 20);
    EXPECT_LT(passate, totale - totale / 20);
}

// The visitor's false stops the development at once.
TEST(ValutazioneFiltro, TheDevelopmentStopsWhenAsked)
{
    Casuale r(5);
    const cl_filtro f = r.filtro();
    const CorsaFiltro corsa(f);
    const std::vector<std::int16_t> numeri = {3, 8, 13, 21, 34, 55, 60, 71, 89};
    for (int ferma : {1, 9, 40}) {
        int visitate = 0;
        corsa.Sviluppa(numeri, 4, [&](std::span<const std::int16_t>, std::span<const int>, bool) {
            return ++visitate < ferma;
        });
        EXPECT_EQ(visitate, ferma);
    }
}

// Several threads developing over one run: each development its own, every one as on one thread.
TEST(ValutazioneFiltro, DevelopmentsOnSeveralThreadsAgree)
{
    Casuale r(77);
    for (int filtro = 0; filtro < 4; ++filtro) {
        const cl_filtro f = r.filtro();
        const std::vector<std::int16_t> numeri = listaCasuale(r, filtro % 2 == 0 ? 22 : 70);
        const int k = filtro % 2 == 0 ? 4 : 3;
        const CorsaFiltro corsa(f);
        const auto sviluppo = [&] {
            std::vector<char> verdetti;
            corsa.Sviluppa(numeri, k, [&](std::span<const std::int16_t>, std::span<const int>, bool passa) {
                verdetti.push_back(passa);
                return true;
            });
            return verdetti;
        };
        const std::vector<char> attesi = sviluppo();
        std::vector<std::vector<char>> ottenuti(4);
        std::vector<std::thread> fili;
        for (std::size_t t = 0; t < ottenuti.size(); ++t)
            fili.emplace_back([&, t] { ottenuti[t] = sviluppo(); });
        for (std::thread &t : fili)
            t.join();
        for (const auto &o : ottenuti)
            EXPECT_EQ(o, attesi) << "filter " << filtro;
    }
}

// A chain of groups, each the only child of the previous one, as deep as a filter file
// holds, developed on a thread of its own (whose stack is the default one).
TEST(ValutazioneFiltro, ADeepChainOfGroupsIsDeveloped)
{
    cl_filtro f;
    for (int g = 2; g <= 32000; ++g) {
        GruppoFiltro gr;
        gr.NomeGruppo = QStringLiteral("G");
        gr.TipoLegame = LegameAND;
        gr.GruppoPadre = std::int16_t(g - 1);
        f.Gruppi.push_back(gr);
        ++f.Gruppi[std::size_t(g - 1)].NumSottogruppi;
    }
    CondizioneFiltro c = filtroprove::condizioneAperta(1);
    c.NumeriScelti[5] = c.NumeriScelti[12] = true;
    ammetti(c.TabellaPres, {1});
    ammetti(c.TabellaCons, {1});
    f.aggiungiCondizione(f.numerogruppi(), c);
    // More numbers than one word of candidates holds.
    std::vector<std::int16_t> numeri(70);
    std::iota(numeri.begin(), numeri.end(), std::int16_t(1));
    std::vector<char> verdetti, attesi;
    std::thread filo([&] {
        const CorsaFiltro corsa(f);
        corsa.Sviluppa(numeri, 2, [&](std::span<const std::int16_t> comb, std::span<const int>, bool passa) {
            verdetti.push_back(passa);
            attesi.push_back(f.Filtra(comb));
            return true;
        });
    });
    filo.join();
    EXPECT_EQ(verdetti.size(), 70u * 69u / 2u);
    EXPECT_EQ(verdetti, attesi);
    EXPECT_NE(std::count(attesi.begin(), attesi.end(), 1), 0);
    EXPECT_NE(std::count(attesi.begin(), attesi.end(), 0), 0);
}

} // namespace valutazione_test
