// Isochronous numbers and synchronism levels on the real Lotto archive against plain walks
// written here with a fresh board (generaTab) at every draw they read.
#include "engine/stats/tables/provereali.h"

#include <core/nomi.h>
#include <stats/boards/cl_tabellone.h>
#include <stats/boards/livellisincronismo.h>
#include <stats/boards/numeriisocroni.h>

#include "support/testpaths.h"

#include <gtest/gtest.h>

namespace statistichetabellone_test {

using NumeriIsocroni::Gruppo;

int seguente(const cl_archivio &a, int e)
{
    for (int n = e + 1; n <= a.NumeroEstrazioni; ++n)
        if (a.getEstrProc(n))
            return n;
    return 0;
}

// The numbers and positions of row d of wheel w of a board.
std::vector<std::pair<int, int>> riga(const cl_tabellone &t, int w, int d)
{
    std::vector<std::pair<int, int>> v;
    for (int p = 1; p <= 5; ++p)
        if (t.getEstratto(d, w, p) > 0)
            v.push_back({t.getEstratto(d, w, p), p});
    return v;
}

Gruppo testi(const cl_tabellone &t, const std::vector<int> &ruote, int d)
{
    Gruppo g;
    g.ritardo = d;
    for (std::size_t i = 0; i < ruote.size(); ++i) {
        const QString sep = i ? QStringLiteral(" , ") : QString();
        g.numeri += sep;
        g.posizioni += sep;
        g.ruote += sep + Principale::SiglaRuota(ruote[i]);
        const auto r = riga(t, ruote[i], d);
        for (std::size_t j = 0; j < r.size(); ++j) {
            g.numeri += (j ? "." : "") + QStringLiteral("%1").arg(r[j].first, 2, 10, QLatin1Char('0'));
            g.posizioni += (j ? "." : "") + QString::number(r[j].second);
        }
    }
    return g;
}

// Every group (k selected wheels, delay d) of a board, largest delay first, wheels ascending.
std::vector<std::pair<std::vector<int>, int>> gruppi(const cl_tabellone &t, const cl_archivio &a, int k, int mn, int mx)
{
    std::vector<int> sel;
    int massimo = -1;
    for (int w = 1; w <= 11; ++w)
        if (a.getRuotaSel(w)) {
            sel.push_back(w);
            massimo = std::max(massimo, t.getMaxRit(w));
        }
    std::vector<std::pair<std::vector<int>, int>> v;
    std::array<std::vector<int>, 12> conta;
    for (int w : sel)
        for (int d = 0; d <= massimo; ++d) {
            int n = 0;
            for (int q = 1; q <= 5; ++q)
                n += t.getEstratto(d, w, q) > 0;
            conta[std::size_t(w)].push_back(n);
        }
    const auto ok = [&](int w, int d) {
        const int n = conta[std::size_t(w)][std::size_t(d)];
        return n >= mn && n <= mx;
    };
    for (int d = massimo; d >= 0; --d)
        for (std::size_t i = 0; i < sel.size(); ++i)
            for (std::size_t j = i + 1; j < sel.size(); ++j) {
                if (!ok(sel[i], d) || !ok(sel[j], d))
                    continue;
                if (k == 2)
                    v.push_back({{sel[i], sel[j]}, d});
                for (std::size_t l = j + 1; l < sel.size() && k == 3; ++l)
                    if (ok(sel[l], d))
                        v.push_back({{sel[i], sel[j], sel[l]}, d});
            }
    return v;
}

std::vector<Gruppo> storicoAtteso(const cl_archivio &a, const NumeriIsocroni::Parametri &p)
{
    cl_tabellone t(a);
    std::vector<Gruppo> candidati;
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        const int n = seguente(a, e);
        if (n == 0)
            continue;
        t.generaTab(e, false);
        for (const auto &[ruote, d] : gruppi(t, a, p.ruote, p.minNumeri, p.maxNumeri)) {
            bool sfalda = false;
            for (int w : ruote)
                for (const auto &x : riga(t, w, d))
                    for (int q = 1; q <= 5; ++q)
                        sfalda = sfalda || a.getEstratto(n, w, q) == x.first;
            if (sfalda && d > 0) {
                Gruppo g = testi(t, ruote, d);
                g.estrazione = e;
                candidati.push_back(g);
            }
        }
    }
    std::stable_sort(candidati.begin(), candidati.end(),
                     [](const Gruppo &x, const Gruppo &y) { return x.ritardo > y.ritardo; });
    candidati.resize(std::min(candidati.size(), std::size_t(p.posizioni)));
    return candidati;
}

std::string testo(const std::vector<Gruppo> &v)
{
    std::string s;
    for (const Gruppo &g : v)
        s += QStringLiteral("%1 | %2 | %3 | %4 | %5\n").arg(g.numeri, g.ruote).arg(g.ritardo).arg(g.posizioni).arg(g.estrazione).toStdString();
    return s;
}

class StatisticheTabellone : public ArchiviReali::ProvaLotto
{
protected:
    void ripristina() override
    {
        ProvaLotto::ripristina();
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, true);
    }
    // From 1990 to 300 draws before the end, every third draw inactive, some wheels off.
    void filtra()
    {
        int ini = 1;
        while (Vb::toDate(a->getData(ini)).year() < 1990)
            ++ini;
        a->iniric = ini;
        a->finric = a->NumeroEstrazioni - 300;
        for (int e = 1; e <= a->NumeroEstrazioni; ++e)
            a->setEstrProc(e, e % 3 != 1);
        for (int w : {2, 5, 9})
            a->setRuotaSel(w, false);
    }
};

TEST_F(StatisticheTabellone, IsochronousHistoryMatchesAFreshBoardAtEveryDraw)
{
    for (bool filtrato : {false, true}) {
        if (filtrato)
            filtra();
        const std::vector<NumeriIsocroni::Parametri> casi =
            filtrato ? std::vector<NumeriIsocroni::Parametri>{{3, 30, 1, 2, true}, {2, 10, 2, 5, true}}
                     : std::vector<NumeriIsocroni::Parametri>{{2, 20, 1, 1, true}};
        for (const auto &p : casi) {
            const auto r = NumeriIsocroni::cerca(*a, p);
            ASSERT_EQ(r.esito, NumeriIsocroni::Esito::Ok);
            EXPECT_EQ(testo(r.gruppi), testo(storicoAtteso(*a, p)))
                << "k " << p.ruote << " min " << p.minNumeri << " max " << p.maxNumeri << " filtered " << filtrato;
        }
    }
}

TEST_F(StatisticheTabellone, IsochronousCurrentListsTheGroupsLargestDelayFirst)
{
    for (bool filtrato : {false, true}) {
        if (filtrato)
            filtra();
        for (const NumeriIsocroni::Parametri &p : {NumeriIsocroni::Parametri{2, 20, 1, 1, false},
                                                   NumeriIsocroni::Parametri{3, 100, 1, 5, false}}) {
            cl_tabellone t(*a);
            t.generaTab(a->finric, false);
            std::vector<Gruppo> atteso;
            for (const auto &[ruote, d] : gruppi(t, *a, p.ruote, p.minNumeri, p.maxNumeri))
                if (int(atteso.size()) < p.posizioni)
                    atteso.push_back(testi(t, ruote, d));
            EXPECT_EQ(testo(NumeriIsocroni::cerca(*a, p).gruppi), testo(atteso)) << p.ruote;
        }
    }
}

TEST_F(StatisticheTabellone, IsochronousRefusals)
{
    for (int w = 2; w <= 11; ++w)
        a->setRuotaSel(w, false);
    EXPECT_EQ(NumeriIsocroni::cerca(*a, {2, 20, 1, 1, false}).esito, NumeriIsocroni::Esito::RuoteInsufficienti);
    a->setRuotaSel(2, true);
    EXPECT_EQ(NumeriIsocroni::cerca(*a, {3, 20, 1, 1, false}).esito, NumeriIsocroni::Esito::RuoteInsufficienti);
    EXPECT_EQ(NumeriIsocroni::cerca(*a, {2, 20, 3, 2, false}).esito, NumeriIsocroni::Esito::MinSuperaMax);
}

// Levels: the board at the range's last draw, and the past draws' boards against their
// following draws until the 44 ambo entries are met.
void confrontaLivelli(const cl_archivio &a)
{
    const auto l = LivelliSincronismo::calcolaLivelli(a);
    cl_tabellone t(a);
    t.generaTab(a.finric, false);
    for (int w = 1; w <= 11; ++w)
        for (int k = 1; k <= 5; ++k) {
            int ns = 0, mx = 0;
            for (int d = 0; d <= t.getMaxRit(w); ++d)
                if (int(riga(t, w, d).size()) == k) {
                    ++ns;
                    mx = d;
                }
            EXPECT_EQ(l.ns[std::size_t(w)][std::size_t(k)], ns) << w << " " << k;
            EXPECT_EQ(l.maxRc[std::size_t(w)][std::size_t(k)], mx) << w << " " << k;
        }
    std::array<std::array<int, 6>, 12> ambata{}, ambo{};
    for (auto &r : ambata)
        r.fill(-1);
    for (auto &r : ambo)
        r.fill(-1);
    int trovati = 0, eta = -1;
    for (int p = a.finric - 1; p >= 1 && trovati < 44; --p) {
        if (!a.getEstrProc(p))
            continue;
        ++eta;
        const int n = seguente(a, p);
        t.generaTab(p, false);
        for (int w = 1; w <= 11; ++w)
            for (int d = 0; d <= t.getMaxRit(w); ++d) {
                const auto r = riga(t, w, d);
                int colpi = 0;
                for (const auto &x : r)
                    for (int q = 1; q <= 5; ++q)
                        colpi += a.getEstratto(n, w, q) == x.first;
                const std::size_t k = r.size();
                if (k == 0)
                    continue;
                if (colpi >= 1 && ambata[std::size_t(w)][k] < 0)
                    ambata[std::size_t(w)][k] = eta;
                if (colpi >= 2 && ambo[std::size_t(w)][k] < 0) {
                    ambo[std::size_t(w)][k] = eta;
                    ++trovati;
                }
            }
    }
    EXPECT_EQ(l.trovati, trovati);
    for (int w = 1; w <= 11; ++w)
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(l.etaAmbata[std::size_t(w)][std::size_t(k)], ambata[std::size_t(w)][std::size_t(k)]) << w << k;
            EXPECT_EQ(l.etaAmbo[std::size_t(w)][std::size_t(k)], ambo[std::size_t(w)][std::size_t(k)]) << w << k;
        }
    for (int k = 2; k <= 5; ++k)
        EXPECT_EQ(l.etaAmbo[1][std::size_t(k)] >= 0, true);
    EXPECT_EQ(l.etaAmbo[1][1], -1) << "a single number gives no ambo";
}

TEST_F(StatisticheTabellone, LevelsMatchFreshBoardsWholeRangeAndFiltered)
{
    confrontaLivelli(*a);
    filtra();
    confrontaLivelli(*a);
}

TEST_F(StatisticheTabellone, LevelsWalkStopsAtTheFirstDrawKeepingWhatItFound)
{
    // A range ending at draw 30: the walk meets draw 1 before all 44 ambo entries.
    a->finric = 30;
    const auto l = LivelliSincronismo::calcolaLivelli(*a);
    EXPECT_LT(l.trovati, 44);
    EXPECT_FALSE(l.interrotta);
    EXPECT_GE(l.etaAmbata[1][5], 0);
    EXPECT_EQ(LivelliSincronismo::kTh[1], 17.6);
    EXPECT_EQ(LivelliSincronismo::kTh[5], 3.94);
}

} // namespace statistichetabellone_test
