// The board statistics window driven offscreen on the real Lotto archive: the grid from the
// core, the heading, the highlight and its refusal of a ratio that is no number.
#include "ui/stats/finestrareale.h"

#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/boards/apristatistichetabellone.h>
#include <stats/boards/frmstatana.h>
#include <stats/boards/statisticheanalitico.h>

#include "support/escalpasso.h"
#include "support/fotografie.h"
#include "support/lottostorico.h"
#include "support/testpaths.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace frmstatana_test {

class FinestraStatAnaReale : public FinestreReali::Prova<frmStatAna>
{
protected:
    FinestraStatAnaReale() : Prova(FinestreReali::Archivi::Lotto, QStringLiteral("statana_")) {}
    frmStatAna *apri() override { return ApriStatisticheTabellone(nullptr); }
};

TEST_F(FinestraStatAnaReale, RunShowsTheCoreGridAndTheHighlightRefusesANonNumber)
{
    EXPECT_FALSE(f->CmdEvidenzia->isEnabled());
    f->Combo1->setCurrentIndex(2);
    f->CmdElabora->Click();
    ASSERT_TRUE(f->CmdEvidenzia->isEnabled());
    EXPECT_TRUE(f->Text1->text().startsWith("Ruota di Firenze\r\nDa "));
    StatisticheAnalitico::Statistiche st;
    ASSERT_TRUE(StatisticheAnalitico::elabora(*s->lotto, 3, st));
    const auto g = StatisticheAnalitico::griglia(st, false, Principale::RitStorico()).celle;
    for (int r : {0, 1, 2, 3, 50, 251})
        for (int c = 0; c < 31; ++c)
            EXPECT_EQ(f->grid->TextMatrix(r, c), g.text(r, c)) << r << "," << c;
    EXPECT_FALSE(f->evidenzia("due"));
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_FALSE(f->evidenzia(""));
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(f->evidenzia("0,5"));
    f->resize(1300, 650);
    fotografa(QStringLiteral("firenze"));
}

// The board of one wheel counted from the archive's text over draws ini..fin: after draw d
// the cell (delay r, position p) holds the number drawn at p in draw d - r when it has not
// come out again on the wheel since.
struct Tabellone
{
    const std::vector<LottoStorico::Estrazione> &e;
    int ruota, ini;

    [[nodiscard]] bool esce(int d, int x) const
    {
        return volte(e[std::size_t(d - 1)], ruota, x) > 0;
    }
    // The number in the cell after draw d, 0 when empty.
    [[nodiscard]] int cella(int d, int r, int p) const
    {
        if (d - r < ini)
            return 0;
        const int x = e[std::size_t(d - r - 1)].n[std::size_t(ruota)][std::size_t(p)];
        for (int k = d - r + 1; k <= d; ++k)
            if (esce(k, x))
                return 0;
        return x;
    }
};

// Two ranges and two wheels run one after the other in one window: the numbers on the board
// now and how many draws left a few cells occupied, as counted by hand; the heading names
// the wheel and the range of the figures shown.
TEST_F(FinestraStatAnaReale, BoardCellsFollowTheRangeAndTheWheelAsCountedByHand)
{
    const auto e = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    cl_00_archivioita &a = *s->lotto;
    ASSERT_EQ(int(e.size()), a.NumeroEstrazioni);
    const int N = a.NumeroEstrazioni;
    struct Caso
    {
        int ruota, ini, fin;
        const char *nome;
    };
    const Caso casi[] = {{3, N - 1499, N - 200, "Ruota di Firenze\r\n"}, {11, N - 999, N, "Ruota Nazionale\r\n"}};
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.ruota);
        a.iniric = k.ini;
        a.finric = k.fin;
        f->Combo1->setCurrentIndex(k.ruota - 1);
        f->CmdElabora->Click();
        ASSERT_TRUE(f->CmdTabella->isEnabled());
        EXPECT_EQ(f->Text1->text(), QString::fromLatin1(k.nome) + a.stringaEstremi(0, 0, false));
        const Tabellone t{e, k.ruota, k.ini};
        for (int r = 0; r <= 40; ++r)
            for (int p = 1; p <= 5; ++p) {
                const int x = t.cella(k.fin, r, p);
                EXPECT_EQ(f->grid->TextMatrix(r + 2, p), x ? QString::number(x) : QString()) << r << "," << p;
            }
        for (const auto &[r, p] : {std::pair{0, 1}, std::pair{2, 5}, std::pair{9, 3}}) {
            int occupata = 0;
            for (int d = k.ini; d <= k.fin; ++d)
                occupata += t.cella(d, r, p) ? 1 : 0;
            EXPECT_EQ(f->grid->TextMatrix(r + 2, p + 15), QString::number(occupata)) << r << "," << p;
        }
    }
}

// Esc part way through a run after a complete one: the heading says the run was stopped and
// the earlier table no longer stands under it; nothing to print or highlight.
TEST_F(FinestraStatAnaReale, EscPartWayLeavesNoEarlierTable)
{
    f->CmdElabora->Click();
    ASSERT_FALSE(f->grid->TextMatrix(2, 1).isEmpty());
    {
        EscAlPasso esc(2);
        f->CmdElabora->Click();
    }
    EXPECT_EQ(f->Text1->text(), QStringLiteral("Elaborazione interrotta."));
    for (int r = 2; r < f->grid->Rows(); ++r)
        for (int c = 1; c < f->grid->Cols(); ++c)
            ASSERT_TRUE(f->grid->TextMatrix(r, c).isEmpty()) << r << "," << c;
    EXPECT_EQ(f->grid->TextMatrix(0, 1), QStringLiteral("Attuale"));
    EXPECT_TRUE(f->grid->Tag().isEmpty());
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    EXPECT_FALSE(f->CmdEvidenzia->isEnabled());
    EXPECT_TRUE(messaggi.isEmpty());
    f->resize(1300, 650);
    fotografa(QStringLiteral("interrotta"));
}

} // namespace frmstatana_test
