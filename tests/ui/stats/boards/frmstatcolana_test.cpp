// The column statistics window driven offscreen on the real Lotto archive: the grid against
// the core's figures, a sub-range from the draws bar, the Nazionale before it began, and a
// picture of the window for a look.
#include "engine/stats/tables/archivireali.h"

#include <controls/vqbuttons_h.h>
#include <core/modlanguage.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/boards/frmstatcolana.h>
#include <stats/boards/statistichecolonne.h>

#include "support/fotografie.h"
#include "support/testpaths.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

namespace frmstatcolana_test {

class FinestraColonne : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        ArchiviReali::Caricati &s = ArchiviReali::installati();
        ASSERT_TRUE(s.lotto);
        a = s.lotto.get();
        f = ApriStatisticheColonne(nullptr);
    }
    void TearDown() override
    {
        delete f;
        if (a) {
            a->iniric = 1;
            a->finric = a->NumeroEstrazioni;
        }
        ArchiviReali::disinstalla();
    }
    void confronta(int ruota, int sorte)
    {
        f->Combo1->setCurrentIndex(ruota - 1);
        f->Combo2->setCurrentIndex(sorte - 1);
        f->CmdElabora->click();
        ASSERT_TRUE(f->CmdTabella->isEnabled());
        StatisticheColonne::Risultato r;
        ASSERT_TRUE(StatisticheColonne::Calcola(*a, ruota, sorte, a->iniric, a->finric, r));
        const FlexGrid &g = *f->grid;
        ASSERT_EQ(g.Rows(), 10);
        ASSERT_EQ(g.Cols(), 6);
        for (int c = 1; c <= 5; ++c) {
            const StatisticheColonne::Colonna &x = r.colonne[std::size_t(c)];
            EXPECT_EQ(g.TextMatrix(0, c), QString::number(c));
            EXPECT_EQ(g.TextMatrix(1, c).toInt(), x.ultimo);
            EXPECT_EQ(g.TextMatrix(2, c).toInt(), x.presenti);
            EXPECT_EQ(g.TextMatrix(3, c).toInt(), x.record);
            EXPECT_EQ(g.TextMatrix(4, c), x.estrazioneRecord > 0 ? a->StrData(x.estrazioneRecord) : QStringLiteral("-"));
            EXPECT_EQ(g.TextMatrix(5, c), x.origine >= 0 ? QString::number(x.origine) : QStringLiteral("-"));
            EXPECT_EQ(g.TextMatrix(7, c).toInt(), x.frequenza);
            EXPECT_EQ(g.TextMatrix(8, c).toInt(), x.ritardo);
            // The record wait as the historical-count setting asks, once the column had a hit.
            EXPECT_EQ(g.TextMatrix(9, c).toInt(), x.storico + (x.frequenza > 0 ? Principale::RitStorico() : 0));
        }
    }
    cl_00_archivioita *a = nullptr;
    frmStatColAna *f = nullptr;
};

TEST_F(FinestraColonne, WholeRangeAndASubRange)
{
    EXPECT_EQ(f->Caption(), QStringLiteral("Statistiche Colonne Tabellone Analitico"));
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    EXPECT_EQ(f->Combo1->count(), 11);
    EXPECT_EQ(f->Combo2->count(), 5);
    confronta(1, 1);
    EXPECT_EQ(f->grid->TextMatrix(7, 0), QStringLiteral("Frequenza"));
    EXPECT_EQ(f->lbltitolo->text(), QStringLiteral("Ruota: Bari"));
    EXPECT_TRUE(f->grid->Tag().startsWith(QStringLiteral("Statistiche Colonne Tabellone Analitico\r\nRuota: Bari\r\n")));
    f->resize(900, 420);
    f->show();
    QApplication::processEvents();
    Fotografie::salva(f->grab(), QStringLiteral("statcolana.png"));
    a->iniric = 3000;
    a->finric = 6000;
    confronta(8, 2);
    // The Nazionale before it began: nothing counted, every column at its record.
    a->iniric = 100;
    a->finric = 3000;
    confronta(11, 1);
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(f->grid->TextMatrix(5, c), QStringLiteral("-"));
        EXPECT_EQ(f->grid->TextMatrix(4, c), QStringLiteral("-"));
    }
}

TEST_F(FinestraColonne, TheRecordWaitFollowsTheHistoricalCountSetting)
{
    struct Ripristino
    {
        int prima = Principale::RitStorico();
        ~Ripristino() { Principale::ImpostaRitStorico(prima); }
    } ripristino;
    for (int rs : {0, 1}) {
        Principale::ImpostaRitStorico(rs);
        confronta(3, 2);
        a->iniric = 100;
        a->finric = 3000;
        confronta(11, 1);
        a->iniric = 1;
        a->finric = a->NumeroEstrazioni;
    }
}

} // namespace frmstatcolana_test
