// The column analysis window on the real Lotto archive: the run drives the scroll bar from
// min(50, n) to n, the chart of the chosen column with its moving average, the colours, the
// statistics table, the export through a file and the message for a range without draws.
#include "ui/stats/finestrareale.h"

#include <common/frmgrid.h>
#include <platform/flexgrid.h>
#include <platform/picturebox.h>
#include <stats/cycles/analisicolonne.h>
#include <stats/cycles/apricicli.h>
#include <stats/cycles/colonne.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

namespace colonne_test {

class FinestraColonne : public FinestreReali::Prova<colonne>
{
protected:
    FinestraColonne() : Prova(FinestreReali::Archivi::Lotto, QStringLiteral("colonne_")) {}
    void prepara() override
    {
        ArchiviReali::impostaRicerca(*a);
        FinestreReali::selezionaNumeri(*a);
        FinestreReali::selezionaRuote(*a, 10);
    }
    colonne *apri() override { return ApriAnalisiColonne(nullptr); }
    void ripristina() override { ArchiviReali::ripristinaSelezioni(*a); }
};

TEST_F(FinestraColonne, RunChartTableAndExport)
{
    EXPECT_FALSE(f->HScroll1->isEnabled());
    EXPECT_FALSE(f->CmdEsp->isEnabled());
    EXPECT_EQ(f->Combo2->count(), 5);
    f->Combo3->setCurrentIndex(1);
    emit f->Combo3->activated(1);
    EXPECT_EQ(f->Combo2->count(), 6);
    f->chkTabella->setChecked(true);
    f->elabora();
    ASSERT_TRUE(f->HScroll1->isEnabled());
    EXPECT_EQ(f->HScroll1->minimum(), 50);
    EXPECT_EQ(f->HScroll1->maximum(), a->NumeroEstrazioni);
    EXPECT_EQ(f->HScroll1->value(), a->NumeroEstrazioni);
    EXPECT_TRUE(f->Label5->text().endsWith(QStringLiteral("[%1]").arg(a->NumeroEstrazioni)));
    EXPECT_EQ(f->Label1->text(), QStringLiteral("90 numeri selezionati per la ricerca."));
    f->Check1->setChecked(true);
    f->impostaColore(1, 0x0000A000);
    EXPECT_EQ(f->colore(1), 0x0000A000u);
    fotografa(QStringLiteral("grafico"));

    // The table: "Att" of column 2 on Bari is the last value of the run.
    ASSERT_NE(f->tabella(), nullptr);
    const AnalisiColonne::Serie s = AnalisiColonne::Calcola(*a, AnalisiColonne::Tipo::SommaRitardi);
    const FlexGrid &g = *f->tabella()->grid;
    EXPECT_EQ(g.TextMatrix(9, 2), QString::number(s.valore(s.n, 2, 1)));
    EXPECT_EQ(g.TextMatrix(25, 13), QString::number(s.valore(s.n, 0, 0)));
    EXPECT_EQ(g.TextMatrix(2, 12), QStringLiteral("-")); // the Nazionale not selected
    fotografa(f->tabella(), QStringLiteral("tabella"), QSize(900, 500));

    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("colonna.txt"));
    f->Combo2->setCurrentIndex(5);
    ASSERT_TRUE(f->esporta(file));
    QFile letto(file);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(letto.readAll(), AnalisiColonne::Esportazione(s, 0));
    // A folder that does not exist: the message, no file.
    EXPECT_FALSE(f->esporta(cartella.filePath(QStringLiteral("manca/colonna.txt"))));
    EXPECT_EQ(messaggi.size(), 1);

    // A short range: the bar starts at n.
    ArchiviReali::impostaRicerca(*a, 100, 130);
    f->elabora();
    EXPECT_EQ(f->HScroll1->minimum(), 31);
    EXPECT_EQ(f->HScroll1->maximum(), 31);
    // No active draw: the message, the former series kept.
    ArchiviReali::impostaRicerca(*a, 100, 102, 1);
    f->elabora();
    EXPECT_EQ(messaggi.size(), 2);
    EXPECT_EQ(f->HScroll1->maximum(), 31);
}

} // namespace colonne_test
