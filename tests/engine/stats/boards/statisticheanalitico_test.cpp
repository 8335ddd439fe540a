// The board statistics of one wheel on the real Lotto archive against the plain rule
// written here: a 251-row board shifted at every wheel draw and every cell counted at
// every draw; then the grid's texts and the highlight.
#include "engine/stats/tables/provereali.h"

#include <stats/boards/statisticheanalitico.h>

#include "support/testpaths.h"

#include <gtest/gtest.h>

namespace statisticheanalitico_test {

using StatisticheAnalitico::Statistiche;

Statistiche riferimento(const cl_archivio &a, int w)
{
    int tab[251][6] = {};
    long vuoto[251][6] = {}, sto[251][6] = {}, fre[251][6] = {}, pres[251][6] = {}, stoPres[251][6] = {};
    long t = 0;
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e) || a.getEstratto(e, w, 1) <= 0)
            continue;
        ++t;
        for (int r = 250; r >= 1; --r)
            for (int p = 1; p <= 5; ++p)
                tab[r][p] = tab[r - 1][p];
        for (int p = 1; p <= 5; ++p) {
            const int n = a.getEstratto(e, w, p);
            tab[0][p] = n;
            for (int r = 1; r <= 250; ++r)
                for (int q = 1; q <= 5; ++q)
                    if (tab[r][q] == n)
                        tab[r][q] = 0;
        }
        for (int r = 0; r <= 250; ++r)
            for (int p = 1; p <= 5; ++p) {
                if (tab[r][p] != 0) {
                    ++fre[r][p];
                    sto[r][p] = std::max(sto[r][p], vuoto[r][p]);
                    vuoto[r][p] = 0;
                    ++pres[r][p];
                } else {
                    ++vuoto[r][p];
                    stoPres[r][p] = std::max(stoPres[r][p], pres[r][p]);
                    pres[r][p] = 0;
                }
            }
    }
    Statistiche s;
    s.ruota = w;
    s.estrazioniRuota = std::int32_t(t);
    for (int r = 0; r <= 250; ++r)
        for (int p = 1; p <= 5; ++p) {
            auto &c = s.celle[std::size_t(r)][std::size_t(p - 1)];
            c = {tab[r][p], std::int32_t(vuoto[r][p]), std::int32_t(sto[r][p]), std::int32_t(fre[r][p]),
                 std::int32_t(pres[r][p]), std::int32_t(stoPres[r][p])};
        }
    return s;
}

std::string differenza(const Statistiche &x, const Statistiche &y)
{
    if (x.estrazioniRuota != y.estrazioniRuota)
        return "wheel draws";
    for (int r = 0; r <= 250; ++r)
        for (int p = 0; p < 5; ++p) {
            const auto &a = x.celle[std::size_t(r)][std::size_t(p)];
            const auto &b = y.celle[std::size_t(r)][std::size_t(p)];
            const int va[] = {a.numero, a.ritardo, a.storico, a.frequenza, a.presenza, a.stoPresenza};
            const int vb[] = {b.numero, b.ritardo, b.storico, b.frequenza, b.presenza, b.stoPresenza};
            for (int k = 0; k < 6; ++k)
                if (va[k] != vb[k])
                    return "cell " + std::to_string(r) + "," + std::to_string(p + 1) + " field " + std::to_string(k)
                           + ": " + std::to_string(va[k]) + " != " + std::to_string(vb[k]);
        }
    return "";
}

using StatisticheAnaliticoReale = ArchiviReali::ProvaLotto;

TEST_F(StatisticheAnaliticoReale, CellCountsMatchTheShiftedBoardWholeRangeAndFiltered)
{
    for (int w : {1, 11}) {
        Statistiche st;
        ASSERT_TRUE(StatisticheAnalitico::elabora(*a, w, st));
        EXPECT_EQ(differenza(st, riferimento(*a, w)), "") << "wheel " << w;
    }
    a->iniric = 3000;
    a->finric = a->NumeroEstrazioni - 100;
    for (int e = 1; e <= a->NumeroEstrazioni; ++e)
        a->setEstrProc(e, e % 7 != 3);
    Statistiche st;
    ASSERT_TRUE(StatisticheAnalitico::elabora(*a, 7, st));
    EXPECT_EQ(differenza(st, riferimento(*a, 7)), "");
}

TEST_F(StatisticheAnaliticoReale, GridTextsAndHighlight)
{
    // Nazionale before it was drawn: no wheel draws, "--" everywhere.
    a->finric = 100;
    Statistiche vuota;
    ASSERT_TRUE(StatisticheAnalitico::elabora(*a, 11, vuota));
    auto g = StatisticheAnalitico::griglia(vuota, false, 1).celle;
    EXPECT_EQ(g.text(2, 11), "--");
    EXPECT_EQ(g.text(251, 0), "249");
    ripristina();
    Statistiche st;
    ASSERT_TRUE(StatisticheAnalitico::elabora(*a, 1, st));
    g = StatisticheAnalitico::griglia(st, false, 1).celle;
    EXPECT_EQ(g.text(0, 6), "Ritardi");
    EXPECT_EQ(g.text(1, 0), "Rit.");
    // Row 0 is occupied at every wheel draw.
    EXPECT_EQ(g.text(2, 6), "0");
    EXPECT_EQ(g.text(2, 11), "1");
    EXPECT_EQ(g.text(2, 16), QString::number(st.estrazioniRuota));
    EXPECT_EQ(g.text(2, 26), QStringLiteral("(%1)").arg(st.estrazioniRuota));
    StatisticheAnalitico::evidenzia(g, 0.5);
    int gialle = 0;
    for (int r = 2; r < 252; ++r)
        for (int p = 1; p <= 5; ++p) {
            const bool gialla = g.backColor(r, p + 5) == 0x00FFFFu;
            gialle += gialla;
            const QString sto = g.text(r, p + 10);
            const bool attesa = sto != "--" && g.text(r, p + 5).toDouble() > sto.toDouble() * 0.5;
            EXPECT_EQ(gialla, attesa) << r << "," << p;
        }
    EXPECT_GT(gialle, 0);
    // Never-occupied cells ("--") are never highlighted, whatever the ratio.
    auto h = StatisticheAnalitico::griglia(vuota, false, 1).celle;
    StatisticheAnalitico::evidenzia(h, 0);
    EXPECT_NE(h.backColor(40, 7), 0x00FFFFu);
    const struct
    {
        const char *testo;
        bool valido;
    } rapporti[] = {{"0,2", true}, {"0.2", true}, {" 1 ", true}, {"abc", false}, {"0,2x", false}, {"", false}};
    for (const auto &r : rapporti)
        EXPECT_EQ(StatisticheAnalitico::leggiRapporto(r.testo).has_value(), r.valido) << r.testo;
    EXPECT_DOUBLE_EQ(*StatisticheAnalitico::leggiRapporto("0,2"), 0.2);
}

} // namespace statisticheanalitico_test
