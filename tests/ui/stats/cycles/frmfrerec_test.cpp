// The presences in the last cycles window driven through its controls on the real archives:
// the table at opening against the core, its headings, highlights and description, the
// refusals and the short range, the Jolly of the SuperEnalotto, the chart and the header sort.
#include "ui/stats/finestrareale.h"

#include <common/frmgrafico.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/vbnumerics.h>
#include <platform/flexgrid.h>
#include <stats/cycles/apripresenzeciclo.h>
#include <stats/cycles/frmfrerec.h>
#include <stats/cycles/presenzeultimicicli.h>

#include "support/fotografie.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>

#include <gtest/gtest.h>

namespace frmfrerec_test {

class FinestraPresenze : public FinestreReali::Prova<QWidget>
{
protected:
    FinestraPresenze() : Prova(FinestreReali::Archivi::LottoESuperEnalotto) {}
    void prepara() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void ripristina() override
    {
        QLocale::setDefault(QLocale::c());
        ArchiviReali::ripristinaSelezioni(*s->lotto);
        ArchiviReali::ripristinaSelezioni(*s->superena);
    }
};

TEST_F(FinestraPresenze, OpeningComputesTheDefaultTable)
{
    cl_archivio &a = *s->lotto;
    for (int n = 1; n <= 90; ++n)
        a.setNumero(n, n % 9 == 0);
    for (int w = 1; w <= 11; ++w)
        a.setRuotaSel(w, w == 1 || w == 8);
    std::unique_ptr<frmFreRec> f(ApriPresenzeUltimiCicli(nullptr, 0));
    f->resize(1100, 600);
    ASSERT_TRUE(f->CmdTabella->isEnabled());
    EXPECT_TRUE(f->CmdGrafico->isEnabled());
    EXPECT_FALSE(f->chkjolly->isVisible());
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("10"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("18"));
    EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("18"));
    const FlexGrid &g = *f->grid;
    ASSERT_EQ(g.Cols(), 13);
    ASSERT_EQ(g.Rows(), 3 + 10);
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("N.ro/Ciclo"));
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("Inizio"));
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("Fine"));
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("1°"));
    EXPECT_EQ(g.TextMatrix(0, 10), QStringLiteral("10° (Att)"));
    EXPECT_EQ(g.TextMatrix(0, 11), QStringLiteral("Somma"));
    EXPECT_EQ(g.TextMatrix(0, 12), QStringLiteral("Media"));
    EXPECT_EQ(g.TextMatrix(2, 10), QLocale::c().toString(Vb::toDate(a.getData(a.finric)), QStringLiteral("dd.MM.yy")));
    const PresenzeUltimiCicli::Risultato r = PresenzeUltimiCicli::Calcola(a, PresenzeUltimiCicli::Opzioni{});
    EXPECT_EQ(g.TextMatrix(1, 1), PresenzeUltimiCicli::DataCiclo(a, r.inizio[10]));
    for (int i = 0; i < 10; ++i) {
        const int x = 9 * (i + 1), riga = 3 + i;
        ASSERT_EQ(g.TextMatrix(riga, 0), QString::number(x));
        int somma = 0, massimo = 0;
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(g.TextMatrix(riga, k), QString::number(r.presenza(x, 11 - k)));
            somma += r.presenza(x, 11 - k);
            massimo = std::max(massimo, r.presenza(x, 11 - k));
        }
        EXPECT_EQ(g.TextMatrix(riga, 11), QString::number(somma));
        EXPECT_EQ(g.TextMatrix(riga, 12), QLocale().toString(somma / 10.0, 'f', 2));
        for (int k = 1; k < 10; ++k) // column 10 takes the current cycle's colour
            EXPECT_EQ(g.snapshot().backColor(riga, k) == 0x00C8C8DE, r.presenza(x, 11 - k) == massimo) << x << " " << k;
    }
    EXPECT_EQ(f->Text1->text(), QStringLiteral("Ruote: Ba.Ro\r\nDurata ciclo: 18\r\nPosizione attuale nel ciclo: 18 (ciclo concluso)"));
    EXPECT_EQ(g.Tag(), QStringLiteral("Presenze Ultimi Cicli\r\n") + f->Text1->text());
    EXPECT_EQ(f->pannello1->text(), a.stringaEstremi());
    Fotografie::salva(f->grab(), QStringLiteral("frmfrerec.png"));

    f->graficoPresenze(45);
    QWidget *grafico = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *c = qobject_cast<frmGrafico *>(w); c && c->Caption() == QStringLiteral("Presenze ultimi cicli del numero 45"))
            grafico = c;
    ASSERT_NE(grafico, nullptr);
    delete grafico;
}

TEST_F(FinestraPresenze, ShortRangesAndEmptySelectionsAreRefused)
{
    cl_archivio &a = *s->lotto;
    std::unique_ptr<frmFreRec> f(ApriPresenzeUltimiCicli(nullptr, 0));
    messaggi.clear();
    ArchiviReali::impostaRicerca(a, 1, 180);
    EXPECT_FALSE(f->elabora());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi.at(0).startsWith(QStringLiteral("Numero di estrazioni disponibili insufficienti")));
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    EXPECT_EQ(f->grid->Rows(), 3);
    ArchiviReali::impostaRicerca(a, 1, 181);
    EXPECT_TRUE(f->elabora());
    // Numbers are those of the window's game: the Lotto's selection does not matter to the
    // SuperEnalotto, whose wheels are none.
    for (int n = 1; n <= 90; ++n)
        a.setNumero(n, false);
    for (int w = 1; w <= 11; ++w)
        a.setRuotaSel(w, false);
    messaggi.clear();
    EXPECT_FALSE(f->elabora());
    EXPECT_EQ(messaggi.size(), 1);
    f->tipog1->setGioco(1);
    EXPECT_EQ(f->gioco(), 1);
    EXPECT_FALSE(f->chkjolly->isHidden());
    messaggi.clear();
    f->Combo1->setCurrentIndex(0);
    f->Combo2->setCurrentIndex(6);
    emit f->Combo2->activated(6);
    EXPECT_EQ(f->Combo3->count(), 7);
    EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("7"));
    f->chkjolly->setChecked(true);
    ASSERT_TRUE(f->elabora()) << (messaggi.isEmpty() ? QString() : messaggi.at(0)).toStdString();
    EXPECT_TRUE(messaggi.isEmpty());
    EXPECT_EQ(f->grid->Cols(), 4);
    EXPECT_EQ(f->grid->TextMatrix(0, 1), QStringLiteral("1° (Att)"));
    EXPECT_EQ(f->grid->Rows(), 3 + 90);
    // Seven numbers a draw over seven draws: 49 presences in all.
    int totale = 0;
    for (int r = 3; r < f->grid->Rows(); ++r) {
        totale += f->grid->TextMatrix(r, 2).toInt();
        EXPECT_EQ(f->grid->TextMatrix(r, 3), QLocale().toString(f->grid->TextMatrix(r, 2).toDouble(), 'f', 2));
    }
    EXPECT_EQ(totale, 49);
    EXPECT_TRUE(f->Text1->text().startsWith(Principale::NomeGioco(1)));
}

} // namespace frmfrerec_test
