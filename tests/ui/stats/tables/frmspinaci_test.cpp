// The triangle of pairs driven through its controls on the real Lotto archive: the layout,
// the measures against the computation, the title lines and the two highlights.
#include "ui/stats/finestrareale.h"

#include <core/avvisi.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/tables/apritabelle.h>
#include <stats/tables/frmspinaci.h>
#include <stats/tables/tabelleambi.h>
#include <stats/tables/triangoloambi.h>

#include "support/fotografie.h"
#include "support/lottostorico.h"
#include "support/testpaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace frmspinaci_test {

class FinestraTriangolo : public FinestreReali::Prova<frmspinaci>
{
protected:
    FinestraTriangolo() : Prova(FinestreReali::Archivi::LottoESuperEnalotto) {}
    void prepara() override { REQUIRE_SHARED_DATA("eurojackpot.txt"); }
    frmspinaci *apri() override
    {
        frmspinaci *w = ApriTriangoloAmbi(nullptr, 0);
        w->resize(1100, 700);
        return w;
    }
};

TEST_F(FinestraTriangolo, RecordDelaysOfTheNazionaleFillTheUpperLeftTriangle)
{
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    EXPECT_FALSE(f->chkjolly->isVisible());
    f->Combo1->setCurrentIndex(10); // Nazionale
    f->Combo2->setCurrentIndex(1);  // record
    f->CmdElabora->click();
    FlexGrid &g = *f->grid;
    ASSERT_EQ(g.Rows(), 91);
    ASSERT_EQ(g.Cols(), 91);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("90"));
    EXPECT_EQ(g.TextMatrix(0, 90), QStringLiteral("1"));
    EXPECT_EQ(g.TextMatrix(90, 0), QStringLiteral("90"));
    TabelleAmbi::Triangolo t;
    TabelleAmbi::CalcolaTriangolo(*a, 11, TabelleAmbi::Ambo, false, t);
    const int rs = Principale::RitStorico();
    for (int x = 1; x < 90; ++x)
        for (int y = x + 1; y <= 90; ++y)
            ASSERT_EQ(g.TextMatrix(x, 91 - y), QString::number(t.Sto[std::size_t(TabelleAmbi::Rango(x, y, 90))] + rs));
    EXPECT_TRUE(g.TextMatrix(90, 1).isEmpty());
    EXPECT_TRUE(g.TextMatrix(5, 90).isEmpty()); // column of 1: no pair (5, 1) above the diagonal
    const QString titolo = QStringLiteral("Lotto Italiano - Ritardo Storico (Sorte di Ambo) su Nazionale");
    EXPECT_EQ(f->lbltitolo->text(), titolo);
    EXPECT_EQ(g.Tag(), QStringLiteral("Triangolo degli Ambi\r\n") + titolo + QStringLiteral("\r\n") + a->stringaEstremi());
    EXPECT_TRUE(f->CmdEvidenzia->isEnabled());

    // Threshold: at least the value; then the numbers 1.2.3 repaint their rows.
    const QString v = g.TextMatrix(1, 89); // pair 1.2
    f->evidenziaValori(v.toInt());
    g.setRow(1);
    g.setCol(89);
    EXPECT_EQ(g.CellBackColor(), 0x0000FFFFu);
    f->evidenziaNumeri(QStringLiteral("1.2.3"));
    g.setRow(1);
    g.setCol(89);
    EXPECT_EQ(g.CellBackColor(), 0x00A6DEA6u);
    g.setRow(1);
    g.setCol(1); // pair 1.90
    EXPECT_EQ(g.CellBackColor(), 0x00FFFFFFu);
    f->show();
    QApplication::processEvents();
    Fotografie::salva(f->grab(), QStringLiteral("triangolo.png"));
}

TEST_F(FinestraTriangolo, SuperEnalottoCountsTheJollyWhenTicked)
{
    f->impostaGioco(1);
    EXPECT_TRUE(f->chkjolly->isVisibleTo(f));
    EXPECT_FALSE(f->Combo1->isVisibleTo(f));
    f->Combo2->setCurrentIndex(2); // frequency
    f->chkjolly->setChecked(true);
    f->CmdElabora->click();
    TabelleAmbi::Triangolo t;
    TabelleAmbi::CalcolaTriangolo(*Principale::ArchivioGioco(1), 0, TabelleAmbi::Ambo, true, t);
    EXPECT_EQ(f->grid->TextMatrix(1, 89), QString::number(t.Fre[1]));
    EXPECT_EQ(f->lbltitolo->text(), Principale::NomeGioco(1) + QStringLiteral(" - Frequenza (Sorte di Ambo)"));
}

// Pairs of one wheel over part of the archive, counted from its text for a few pairs: the
// draws since both (Ambo) or either (Ambata) came out, and their outcomes (Ambata: each
// number of the pair drawn counts once).
TEST_F(FinestraTriangolo, DelaysAndFrequenciesOfAWheelMatchACountByHandOverChangingRanges)
{
    const auto e = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    ASSERT_EQ(int(e.size()), a->NumeroEstrazioni);
    const int N = a->NumeroEstrazioni;
    struct Caso
    {
        int ruota, ini, fin, misura, sorte;
    };
    const Caso casi[] = {{8, N - 2999, N - 50, 0, TabelleAmbi::Ambo},
                         {8, N - 2999, N - 50, 2, TabelleAmbi::Ambo},
                         {3, N - 399, N, 0, TabelleAmbi::Ambata},
                         {3, N - 399, N, 2, TabelleAmbi::Ambata}};
    const std::pair<int, int> coppie[] = {{1, 2}, {7, 45}, {13, 90}, {33, 34}, {60, 88}, {89, 90}};
    FlexGrid &g = *f->grid;
    for (const Caso &k : casi) {
        SCOPED_TRACE(QStringLiteral("ruota %1 %2-%3 misura %4 sorte %5").arg(k.ruota).arg(k.ini).arg(k.fin).arg(k.misura).arg(k.sorte).toStdString());
        a->iniric = k.ini;
        a->finric = k.fin;
        f->Combo1->setCurrentIndex(k.ruota - 1);
        f->Combo2->setCurrentIndex(k.misura);
        f->Combo3->setCurrentIndex(k.sorte - 1);
        f->CmdElabora->click();
        EXPECT_EQ(f->pannello(), a->stringaEstremi());
        EXPECT_TRUE(f->lbltitolo->text().endsWith(QStringLiteral(" su ") + Principale::NomeRuota(k.ruota)));
        for (const auto &[x, y] : coppie) {
            int ritardo = -1, uscite = 0;
            for (int d = k.fin; d >= k.ini; --d) {
                const int quanti = volte(e[std::size_t(d - 1)], k.ruota, x) + volte(e[std::size_t(d - 1)], k.ruota, y);
                const int colpo = k.sorte == TabelleAmbi::Ambo ? (quanti == 2 ? 1 : 0) : quanti;
                if (colpo > 0 && ritardo < 0)
                    ritardo = k.fin - d;
                uscite += colpo;
            }
            ASSERT_GE(ritardo, 0) << x << "." << y;
            EXPECT_EQ(g.TextMatrix(x, 91 - y), QString::number(k.misura == 0 ? ritardo : uscite)) << x << "." << y;
        }
    }
}

} // namespace frmspinaci_test
