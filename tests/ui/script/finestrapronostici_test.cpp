// A script run offscreen in the script window on the real Lotto archive: the plays table
// shown when the run ends, the report window beside the editor and the balance chart; a
// second run replaces the plays table of the first.
#include "engine/stats/tables/archivireali.h"

#include <common/frmgrafico.h>
#include <common/frmmultitab.h>
#include <platform/flexgrid.h>
#include <script/finestrapronostici.h>
#include <script/frmquillex.h>

#include "support/fotografie.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace finestrapronostici_test {

void esegui(frmQuillex &f, const QString &script)
{
    f.findChild<QPlainTextEdit *>("text1")->setPlainText(script);
    f.EseguiScript();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.findChild<QToolButton *>("avvia")->isEnabled(); }, 60000));
}

template <typename T>
QList<T *> finestre(const QString &nome)
{
    QList<T *> v;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *x = qobject_cast<T *>(w); x && x->objectName() == nome && x->isVisible())
            v << x;
    return v;
}

void salvaSchermata(QWidget &w, const QString &nome)
{
    Fotografie::aRichiesta(w, nome + QStringLiteral(".png"));
}

// Every draw of a range: the ambo of the two numbers drawn first on Bari, on Bari and
// Napoli for 9 colpi; a VinciCasa play would need its archive, so the Lotto only.
const char *kScript = R"(Sub Main()
  Dim nn(2), rr(2), pp(10), e
  TabellaGiocate True
  rr(1) = BA_ : rr(2) = NA_ : pp(1) = 1 : pp(2) = 1
  For e = EstrazioniArchivio - 60 To EstrazioniArchivio - 1
    nn(1) = Estratto(e, 1, 1) : nn(2) = Estratto(e, 1, 2)
    ImpostaGiocata 1, nn, rr, pp, 9
    Gioca e
  Next
  ScriviResoconto 0, True
End Sub
)";

TEST(FinestraPronostici, ARunShowsThePlaysTableTheReportAndTheChart)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    ArchiviReali::Caricati &s = ArchiviReali::installati();
    ASSERT_TRUE(s.lotto);
    frmQuillex f;
    f.show();
    esegui(f, QString::fromLatin1(kScript));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finestre<frmMultiTab>("FinestraPronostici").isEmpty(); }, 20000));
    frmMultiTab *tabella = finestre<frmMultiTab>("FinestraPronostici").value(0);
    EXPECT_EQ(tabella, Principale::FinestraPronostici().data());
    EXPECT_EQ(tabella->windowTitle(), QStringLiteral("Output Quillex - Tabella Pronostici"));
    ASSERT_EQ(tabella->ts1->count(), 1);
    EXPECT_EQ(tabella->ts1->tabText(0), QStringLiteral("Resoconto Giocate"));
    FlexGrid *g = tabella->grid(0);
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Data Pron"));
    EXPECT_EQ(g->TextMatrix(0, 8), QStringLiteral("Estr.successo"));
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("1"));
    EXPECT_EQ(g->TextMatrix(1, 0), s.lotto->DataLunga(s.lotto->NumeroEstrazioni - 60));
    EXPECT_GE(g->Rows(), 61);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !finestre<frmMultiTab>("ResocontoGiocate").isEmpty(); }, 20000));
    frmMultiTab *resoconto = finestre<frmMultiTab>("ResocontoGiocate").value(0);
    EXPECT_EQ(resoconto->windowTitle(), QStringLiteral("Resoconto totale giocate"));
    ASSERT_EQ(resoconto->ts1->count(), 4);
    EXPECT_EQ(resoconto->ts1->tabText(2), QStringLiteral("Resoconto economico"));
    EXPECT_EQ(resoconto->grid(0)->TextMatrix(0, 0), QStringLiteral("Casi esaminati:"));
    EXPECT_EQ(resoconto->grid(0)->TextMatrix(0, 1), QStringLiteral("60"));
    EXPECT_EQ(resoconto->grid(2)->TextMatrix(0, 4), QStringLiteral("-8%"));
    EXPECT_NEAR(resoconto->Left(), f.Left() + 800, 15); // one pixel
    EXPECT_NEAR(resoconto->Top(), f.Top() + 800, 15);

    QList<frmGrafico *> grafici;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *x = qobject_cast<frmGrafico *>(w); x && x->isVisible())
            grafici << x;
    ASSERT_EQ(grafici.size(), 1);
    EXPECT_EQ(grafici[0]->windowTitle(), QStringLiteral("Resoconto totale"));

    tabella->resize(1100, 600);
    salvaSchermata(*tabella, QStringLiteral("tabella-pronostici"));
    resoconto->resize(900, 420);
    for (int t = 0; t < 4; ++t) {
        resoconto->ts1->setCurrentIndex(t);
        salvaSchermata(*resoconto, QStringLiteral("resoconto-%1").arg(t));
    }
    grafici[0]->resize(800, 500);
    salvaSchermata(*grafici[0], QStringLiteral("rendimento"));

    // A second run: the plays table of the first is closed, the new one holds its rows.
    QPointer<frmMultiTab> prima = tabella;
    delete resoconto;
    delete grafici[0];
    esegui(f, QStringLiteral("Sub Main()\n  Dim nn(1), rr(1), pp(10)\n  TabellaGiocate\n  nn(1) = 91 : rr(1) = 1 : pp(1) = 1\n"
                             "  ImpostaGiocata 1, nn, rr, pp, 2\n  Gioca 100\nEnd Sub\n"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return prima.isNull() || !prima->isVisible(); }, 20000));
    ASSERT_EQ(finestre<frmMultiTab>("FinestraPronostici").size(), 1);
    FlexGrid *g2 = Principale::FinestraPronostici()->grid(0);
    EXPECT_EQ(g2->Rows(), 2);
    EXPECT_EQ(g2->TextMatrix(1, 5), QStringLiteral("negativo"));
    EXPECT_TRUE(finestre<frmMultiTab>("ResocontoGiocate").isEmpty()); // no report asked
    delete Principale::FinestraPronostici().data();
    ArchiviReali::disinstalla();
}

// The plays table of a script saved in a file, run from a script window of the main area:
// its first grid titled with the script's file for printing and exporting, its empty area
// grey 140, the window at its normal size 800 twips right of and below the script window; a
// maximised script window is brought back to its normal size at the area's top left first.
TEST(FinestraPronostici, ThePlaysTableOpensBesideTheScriptWindowTitledWithItsFile)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    ArchiviReali::Caricati &s = ArchiviReali::installati();
    ASSERT_TRUE(s.lotto);
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString file = cartella.filePath(QStringLiteral("ambi.qx"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kScript);
    }
    QWidget principale;
    principale.setObjectName(QStringLiteral("kvmain"));
    auto *area = new QMdiArea(&principale);
    (new QVBoxLayout(&principale))->addWidget(area);
    principale.resize(1400, 900);
    principale.show();
    auto *f = new frmQuillex;
    f->Show();
    ASSERT_NE(f->subWindow(), nullptr);
    ASSERT_TRUE(f->apriScript(file));
    for (bool ingrandita : {true, false}) {
        if (ingrandita) {
            f->setWindowState(2);
        } else {
            f->setTop(1500);
            f->setLeft(2500);
        }
        f->EseguiScript();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->findChild<QToolButton *>("avvia")->isEnabled(); }, 60000));
        frmMultiTab *tabella = Principale::FinestraPronostici();
        ASSERT_NE(tabella, nullptr) << ingrandita;
        FlexGrid *g = tabella->grid(0);
        EXPECT_EQ(g->Tag(), QStringLiteral("Pronostici generati dal metodo \r\n") + file) << ingrandita;
        EXPECT_EQ(g->BackColorBkg(), 0x8C8C8Cu) << ingrandita;
        EXPECT_EQ(f->WindowState(), 0) << ingrandita;
        EXPECT_EQ(tabella->WindowState(), 0) << ingrandita;
        if (ingrandita) {
            EXPECT_EQ(f->subWindow()->pos(), QPoint(0, 0));
        } else {
            EXPECT_NEAR(f->Top(), 1500, 15);
            EXPECT_NEAR(f->Left(), 2500, 15);
        }
        EXPECT_NEAR(tabella->Left(), f->Left() + 800, 15) << ingrandita; // one pixel
        EXPECT_NEAR(tabella->Top(), f->Top() + 800, 15) << ingrandita;
        salvaSchermata(principale, ingrandita ? QStringLiteral("pronostici-da-ingrandita") : QStringLiteral("pronostici-accanto"));
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("ResocontoGiocate"))
                delete w;
        for (QMdiSubWindow *sub : area->subWindowList())
            if (sub->widget() != f)
                delete sub;
    }
    delete f->subWindow();
    ArchiviReali::disinstalla();
}

} // namespace finestrapronostici_test
