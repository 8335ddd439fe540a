// The unstable equilibrium against a plain reference written here: for every partition the
// counted draws listed and cut into cycles, the presences counted through the archive, every
// formation and wheel walked cycle by cycle for its run and record, and the ranking pass as
// the rule reads (each formation against the threshold, the table searched, sorted and cut);
// on the real Lotto (whole and filtered), SuperEnalotto and WinForLife archives. Plus the
// worked details "2,1,3,(1-1)" and ",(0-1-0)" on a small archive, and Esc.
#include "engine/stats/tables/provereali.h"

#include <stats/cycles/equilibrioinstabile.h>

#include <archives/cl_archivio.h>

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace equilibrioinstabile_test {

using namespace EquilibrioInstabile;

struct Rif
{
    const cl_archivio &a;
    const Opzioni &o;

    bool contata(int e) const
    {
        if (!a.getEstrProc(e))
            return false;
        if (a.gioco() != 0)
            return true;
        for (int w = 1; w <= 11; ++w)
            if (a.getRuotaSel(w) && a.getEstratto(e, w, 1) > 0)
                return true;
        return false;
    }

    std::vector<int> numeri() const
    {
        std::vector<int> v;
        for (int n = 1; n <= a.getNN(); ++n)
            if (a.getNumero(n))
                v.push_back(n);
        return v;
    }

    std::vector<std::array<int, 3>> formazioni() const
    {
        const std::vector<int> v = numeri();
        std::vector<std::array<int, 3>> f;
        for (std::size_t i = 0; i < v.size(); ++i)
            for (std::size_t j = i + 1; j < v.size(); ++j) {
                if (!o.terzine) {
                    f.push_back({v[i], v[j], 0});
                    continue;
                }
                for (std::size_t k = j + 1; k < v.size(); ++k)
                    f.push_back({v[i], v[j], v[k]});
            }
        return f;
    }

    std::vector<int> ruote() const
    {
        if (a.gioco() != 0 || o.unite)
            return {0};
        std::vector<int> r;
        for (int w = 1; w <= 11; ++w)
            if (a.getRuotaSel(w))
                r.push_back(w);
        return r;
    }

    std::vector<Riga> calcola(Progress &p = NullProgress::instance()) const
    {
        const int L = o.durata;
        const int membri = o.terzine ? 3 : 2;
        std::map<std::tuple<int, int, int, int>, int> corsa, rec;
        std::vector<Riga> righe;
        for (int k = 0; k < L; ++k) {
            if (p.doPercent(0, L - 1, k))
                break;
            std::vector<int> cont;
            for (int e = a.iniric + k; e <= a.finric; ++e)
                if (contata(e))
                    cont.push_back(e);
            const int iniziati = (int(cont.size()) + L - 1) / L;
            const int pos = cont.empty() ? L : int(cont.size()) - (iniziati - 1) * L;
            if (o.soloCompleti && pos < L)
                continue;
            if (iniziati < 1)
                break;
            // P[c][w][n]
            std::vector<std::vector<std::vector<int>>> P(std::size_t(iniziati + 1),
                                                         std::vector<std::vector<int>>(12, std::vector<int>(91, 0)));
            std::vector<int> F(91, 0);
            for (std::size_t i = 0; i < cont.size(); ++i) {
                const int c = int(i) / L + 1, e = cont[i];
                if (a.gioco() == 0) {
                    for (int w = 1; w <= 11; ++w)
                        if (a.getRuotaSel(w))
                            for (int q = 1; q <= 5; ++q) {
                                const int n = a.getEstratto(e, w, q);
                                if (n > 0) {
                                    ++P[std::size_t(c)][std::size_t(w)][std::size_t(n)];
                                    ++P[std::size_t(c)][0][std::size_t(n)];
                                    ++F[std::size_t(n)];
                                }
                            }
                } else {
                    for (int q = 1; q <= a.getNE() + (o.jolly ? a.getNB() : 0); ++q) {
                        const int n = a.getEstratto(e, q);
                        if (n > 0) {
                            ++P[std::size_t(c)][0][std::size_t(n)];
                            ++F[std::size_t(n)];
                        }
                    }
                }
            }
            const int C = iniziati - (pos < L ? 1 : 0);
            const int ini = C > 0 ? cont[std::size_t((C - 1) * L)] : 0;
            const int fin = C > 0 ? cont[std::size_t(C * L - 1)] : 0;
            auto bil = [&](int c, int w, const std::array<int, 3> &f) {
                const int v = P[std::size_t(c)][std::size_t(w)][std::size_t(f[0])];
                for (int i = 1; i < membri; ++i)
                    if (P[std::size_t(c)][std::size_t(w)][std::size_t(f[std::size_t(i)])] != v)
                        return false;
                return v >= o.minimo;
            };
            for (const auto &f : formazioni())
                for (int w : ruote()) {
                    int run = 0, best = 0;
                    for (int c = 1; c <= C; ++c) {
                        if (bil(c, w, f)) {
                            ++run;
                        } else {
                            best = std::max(best, run);
                            run = 0;
                        }
                    }
                    const auto key = std::make_tuple(f[0], f[1], f[2], w);
                    corsa[key] = run;
                    rec[key] = o.terzine ? best : std::max(rec[key], best);
                }
            int T = -1;
            for (int w : ruote())
                for (const auto &f : formazioni()) {
                    if (o.equilibrioAttuale && pos < L) {
                        bool ok = true;
                        for (int i = 1; i < membri; ++i)
                            ok = ok && P[std::size_t(C + 1)][std::size_t(w)][std::size_t(f[std::size_t(i)])] ==
                                           P[std::size_t(C + 1)][std::size_t(w)][std::size_t(f[0])];
                        if (!ok)
                            continue;
                    }
                    const auto key = std::make_tuple(f[0], f[1], f[2], w);
                    const int R = corsa[key];
                    if (R <= T)
                        continue;
                    Riga g;
                    g.numeri = f;
                    g.ruota = w;
                    g.cicliEq = R;
                    g.storico = rec[key];
                    g.posizioneAttuale = pos;
                    g.inizio = ini;
                    g.fine = fin;
                    for (int c = C - R + 1; c <= C; ++c)
                        g.dettaglio += (c > C - R + 1 ? QStringLiteral(",") : QString()) +
                                       QString::number(P[std::size_t(c)][std::size_t(w)][std::size_t(f[0])]);
                    if (pos < L) {
                        g.dettaglio += QStringLiteral(",(");
                        for (int i = 0; i < membri; ++i)
                            g.dettaglio += (i ? QStringLiteral("-") : QString()) +
                                           QString::number(P[std::size_t(C + 1)][std::size_t(w)][std::size_t(f[std::size_t(i)])]);
                        g.dettaglio += QStringLiteral(")");
                    }
                    for (int i = 0; i < membri; ++i)
                        g.frequenze[std::size_t(i)] = F[std::size_t(f[std::size_t(i)])];
                    g.offset = k;
                    std::size_t r = 0;
                    while (r < righe.size() && !(righe[r].numeri == f && righe[r].ruota == w))
                        ++r;
                    if (r == righe.size())
                        righe.push_back(g);
                    else if (R > righe[r].cicliEq || (R == righe[r].cicliEq && pos > righe[r].posizioneAttuale))
                        righe[r] = g;
                    std::stable_sort(righe.begin(), righe.end(),
                                     [](const Riga &u, const Riga &v) { return u.cicliEq > v.cicliEq; });
                    if (righe.size() == 21)
                        righe.pop_back();
                    T = righe.back().cicliEq;
                }
        }
        return righe;
    }
};

void confronta(const std::vector<Riga> &r, const std::vector<Riga> &atteso)
{
    ASSERT_EQ(r.size(), atteso.size());
    for (std::size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "riga " << i + 1 << ": " << atteso[i].numeri[0] << "." << atteso[i].numeri[1]
                                        << "." << atteso[i].numeri[2] << " ruota " << atteso[i].ruota);
        EXPECT_EQ(r[i].numeri, atteso[i].numeri);
        EXPECT_EQ(r[i].ruota, atteso[i].ruota);
        EXPECT_EQ(r[i].cicliEq, atteso[i].cicliEq);
        EXPECT_EQ(r[i].storico, atteso[i].storico);
        EXPECT_EQ(r[i].posizioneAttuale, atteso[i].posizioneAttuale);
        EXPECT_EQ(r[i].inizio, atteso[i].inizio);
        EXPECT_EQ(r[i].fine, atteso[i].fine);
        EXPECT_EQ(r[i].dettaglio, atteso[i].dettaglio);
        EXPECT_EQ(r[i].frequenze, atteso[i].frequenze);
        EXPECT_EQ(r[i].offset, atteso[i].offset);
    }
}

struct Caso
{
    const char *nome;
    int gioco;
    bool terzine, unite;
    int durata, minimo;
    bool jolly, soloCompleti, attuale;
    int ini, fin, filtro;
    int ultimoNumero;        // numbers 1..ultimoNumero selected
    std::vector<int> ruote;  // Lotto (empty: all)
};

class EquilibrioReali : public ArchiviReali::ProvaReale<Caso>
{
};

TEST_P(EquilibrioReali, AgreesWithThePlainReference)
{
    const Caso &k = GetParam();
    cl_archivio *g = ArchiviReali::archivioGioco(k.gioco);
    if (g == nullptr)
        FAIL() << "real archive of game " << k.gioco << " missing (the build unpacks data/estrazioni)";
    altro = g;
    cl_archivio &a = *g;
    ArchiviReali::impostaRicerca(a, k.ini, k.fin, k.filtro);
    if (a.gioco() == 0)
        for (int w = 1; w <= 11; ++w)
            a.setRuotaSel(w, k.ruote.empty() || std::find(k.ruote.begin(), k.ruote.end(), w) != k.ruote.end());
    for (int n = 1; n <= a.getNN(); ++n)
        a.setNumero(n, n <= k.ultimoNumero);
    Opzioni o;
    o.terzine = k.terzine;
    o.unite = k.unite;
    o.durata = k.durata;
    o.minimo = k.minimo;
    o.jolly = k.jolly;
    o.soloCompleti = k.soloCompleti;
    o.equilibrioAttuale = k.attuale;
    const Risultato r = Elabora(a, o);
    EXPECT_FALSE(r.interrotta);
    EXPECT_FALSE(r.senzaEstrazioni);
    const std::vector<Riga> atteso = Rif{a, o}.calcola();
    ASSERT_GE(atteso.size(), 5u) << "the case should rank formations";
    confronta(r.righe, atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Archivi, EquilibrioReali,
    ::testing::Values(
        Caso{"LottoCoppieSeparate", 0, false, false, 12, 0, false, false, false, 0, 0, 0, 40, {}},
        Caso{"LottoCoppieUniteFiltrate", 0, false, true, 7, 2, false, false, false, 3000, 7000, 3, 90, {1, 3, 5}},
        Caso{"LottoCoppieAttuale", 0, false, false, 18, 1, false, false, true, 5000, 0, 0, 90, {4, 11}},
        Caso{"LottoCoppieCompletiFiltrate", 0, false, false, 9, 0, false, true, false, 4000, 7003, 4, 90, {2, 7}},
        Caso{"LottoCoppieCicliDiUnaEstrazione", 0, false, false, 1, 0, false, false, false, 6500, 7000, 0, 30, {1, 6}},
        Caso{"LottoTerzineSeparate", 0, true, false, 18, 0, false, false, true, 0, 0, 0, 20, {2, 5}},
        Caso{"LottoTerzineUniteCompleti", 0, true, true, 5, 1, false, true, false, 6000, 0, 2, 25, {}},
        Caso{"SuperEnaCoppieJolly", 1, false, false, 10, 1, true, false, false, 0, 0, 0, 90, {}},
        Caso{"SuperEnaTerzine", 1, true, false, 4, 0, false, false, true, 2000, 0, 0, 30, {}},
        Caso{"WinForLifeCoppie", 6, false, false, 24, 0, false, false, false, 0, 0, 0, 20, {}}),
    [](const auto &i) { return std::string(i.param.nome); });

// Stops at the start of the partition of the given offset.
class FermaA : public Progress
{
public:
    explicit FermaA(int k) : m_k(k) {}
    void msgShow(const QString &) override {}
    bool doPercent(double, double, double v) override { return int(v) >= m_k; }
    void msgHide() override {}

private:
    int m_k;
};

// Bari only. Cycles of 3 from draw 1: 1 and 2 drawn (1,0) (2,2) (1,1) (3,3) and (1,1) in the
// current cycle; the partitions from draws 2 and 3 give shorter runs.
std::vector<std::array<std::array<int, 5>, 12>> piccolo()
{
    const std::vector<std::vector<int>> ba = {{},     {},     {1},    {1, 2},    {1, 2}, {},   {2},
                                              {1},    {},     {1, 2, 3}, {1, 2}, {1, 2}, {1, 2, 4}};
    std::vector<std::array<std::array<int, 5>, 12>> e(ba.size());
    for (std::size_t i = 0; i < ba.size(); ++i) {
        std::array<int, 5> x{};
        std::size_t p = 0;
        for (int n : ba[i])
            x[p++] = n;
        for (int f = 50; p < 5; ++f)
            x[p++] = f + int(i);
        e[i][1] = x;
    }
    return e;
}

TEST(EquilibrioPiccolo, TheDetailShowsTheRunAndTheCurrentCycle)
{
    TempDataFolder cartella;
    auto a = ArchiviReali::lottoPiccolo(cartella, piccolo());
    ASSERT_TRUE(a);
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 1);
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n <= 2);
    Opzioni o;
    o.durata = 3;
    const Risultato r = Elabora(*a, o);
    ASSERT_EQ(r.righe.size(), 1u);
    const Riga &g = r.righe[0];
    EXPECT_EQ(Cella(*a, o, g, 1), QStringLiteral("01.02"));
    EXPECT_EQ(Cella(*a, o, g, 2), QStringLiteral("Ba"));
    EXPECT_EQ(g.cicliEq, 3);
    EXPECT_EQ(g.storico, 0);
    EXPECT_EQ(g.posizioneAttuale, 1);
    EXPECT_EQ(g.dettaglio, QStringLiteral("2,1,3,(1-1)"));
    EXPECT_EQ(g.inizio, 10);
    EXPECT_EQ(g.fine, 12);
    EXPECT_EQ(g.frequenze[0], 8);
    EXPECT_EQ(g.frequenze[1], 7);
    EXPECT_EQ(Cella(*a, o, g, 11), QString());

    // A triple not balanced in the last cycle, with 4 alone in the current one; Esc at the
    // second partition keeps the rows of the first.
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n >= 3 && n <= 5);
    o.terzine = true;
    FermaA ferma(1);
    const Risultato t = Elabora(*a, o, ferma);
    EXPECT_TRUE(t.interrotta);
    ASSERT_EQ(t.righe.size(), 1u);
    EXPECT_EQ(t.righe[0].cicliEq, 0);
    EXPECT_EQ(t.righe[0].dettaglio, QStringLiteral(",(0-1-0)"));
    EXPECT_EQ(Intestazione(true).size(), 12);
    EXPECT_EQ(Intestazione(true)[1], QStringLiteral("Terzina"));

    // L larger than the counted draws of the later partitions: a partition without a complete
    // cycle shows no dates.
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n <= 2);
    o.terzine = false;
    o.durata = 12;
    const Partizione p = CostruisciCicli(*a, 12, 5);
    EXPECT_EQ(p.numeroCicli, 1);
    EXPECT_EQ(p.posizioneAttuale, 8);
    EXPECT_EQ(p.inizioUltimoCiclo, 0);
    EXPECT_EQ(a->StrData(p.inizioUltimoCiclo), QStringLiteral("-"));
}

// Esc at the first partition: no row, interrupted.
TEST(EquilibrioPiccolo, EscAtTheFirstPartitionLeavesAnEmptyTable)
{
    TempDataFolder cartella;
    auto a = ArchiviReali::lottoPiccolo(cartella, piccolo());
    ASSERT_TRUE(a);
    FermaA ferma(0);
    const Risultato r = Elabora(*a, Opzioni{}, ferma);
    EXPECT_TRUE(r.interrotta);
    EXPECT_TRUE(r.righe.empty());
}

} // namespace equilibrioinstabile_test
