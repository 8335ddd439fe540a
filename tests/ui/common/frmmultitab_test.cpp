// The multi-tab result window driven through its tabs and grids.
#include "support/eventiprova.h"
#include "support/fotografie.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <common/frmmultitab.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <platform/flexgrid.h>
#include <platform/serviziui.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTabBar>

#include <gtest/gtest.h>

namespace frmmultitab_test {

using namespace EventiProva;

// A press (or double click) on a cell, through the widget that shows it.
void onCell(FlexGrid *g, int r, int c, bool doppio = false, Qt::MouseButton b = Qt::LeftButton)
{
    g->Refresh();
    const QPoint p = g->viewport()->pos()
                     + QPoint(g->columnViewportPosition(c) + 4, g->rowViewportPosition(r) + 4);
    QWidget *w = g->childAt(p);
    ASSERT_NE(w, nullptr);
    const QPoint local = w->mapFrom(g, p);
    sendMouse(w, QEvent::MouseButtonPress, b, local);
    sendMouse(w, QEvent::MouseButtonRelease, b, local);
    if (doppio) {
        sendMouse(w, QEvent::MouseButtonDblClick, b, local);
        sendMouse(w, QEvent::MouseButtonRelease, b, local);
    }
}

QStringList column(const FlexGrid *g, int c)
{
    QStringList out;
    for (int r = g->FixedRows(); r < g->Rows(); ++r)
        out << g->TextMatrix(r, c);
    return out;
}

void fill(FlexGrid *g, int fixed)
{
    g->setCols(3);
    g->setRows(fixed);
    g->setFixedCols(0);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < fixed; ++r)
            g->setTextMatrix(r, c, r == fixed - 1 ? QStringLiteral("C%1").arg(c) : QStringLiteral("G"));
    g->setTextMatrix(fixed - 1, 2, QStringLiteral("Formazione"));
    for (const char *t : {"1\t5\t01.02", "2\t17\t03.04", "3\t9\t05.06"})
        g->AddItem(QString::fromLatin1(t));
    g->setFixedRows(fixed);
}

TEST(FrmMultiTabTest, SetTabsMakesTabsAndHiddenGrids)
{
    frmMultiTab w;
    w.setTabs(3, {QStringLiteral("A"), QStringLiteral("B")});
    ASSERT_EQ(w.ts1->count(), 3);
    EXPECT_EQ(w.ts1->tabText(0), QStringLiteral("A"));
    EXPECT_EQ(w.ts1->tabText(1), QStringLiteral("B"));
    EXPECT_EQ(w.ts1->tabText(2), QString());
    ASSERT_EQ(w.gridCount(), 3);
    EXPECT_FALSE(w.isVisible()) << "loaded, not shown";
    w.show();
    settle();
    EXPECT_TRUE(w.grid(0)->isVisible());
    EXPECT_FALSE(w.grid(1)->isVisible());
    w.ts1->setCurrentIndex(2);
    EXPECT_FALSE(w.grid(0)->isVisible());
    EXPECT_TRUE(w.grid(2)->isVisible());
    EXPECT_EQ(w.grid(2)->width(), w.width());
    EXPECT_EQ(w.grid(2)->geometry().bottom(), w.height() - 1);

    frmMultiTab one;
    one.setTabs(1, {QStringLiteral("Resoconto Giocate"), QStringLiteral("Resoconto Successi")});
    EXPECT_EQ(one.ts1->count(), 1);
    EXPECT_EQ(one.ts1->tabText(0), QStringLiteral("Resoconto Giocate"));
}

TEST(FrmMultiTabTest, ExecutingRefusesToClose)
{
    TempDataFolder data;
    const QString oldLang = modLanguage::FileLingua();
    modLanguage::ImpostaFileLingua(data.file(QStringLiteral("lang.ita")));
    QList<Avvisi::Messaggio> shown;
    auto old = Avvisi::imposta([&](const Avvisi::Messaggio &m) { shown << m; });
    auto *w = new frmMultiTab;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    w->executing = true;
    w->close();
    EXPECT_TRUE(w->isVisible()) << "still open";
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(shown[0].testo.isEmpty());
    EXPECT_EQ(shown[0].titolo, QStringLiteral("Avvertenza"));
    w->executing = false;
    w->close();
    EXPECT_FALSE(w->isVisible());
    Avvisi::imposta(old);
    modLanguage::ImpostaFileLingua(oldLang);
    delete w;
}

TEST(FrmMultiTabTest, AccposSortsOnTheSecondHeaderRow)
{
    frmMultiTab w;
    w.Tag = QStringLiteral("accpos");
    w.setTabs(1, {QStringLiteral("Tab")});
    fill(w.grid(0), 2);
    w.show();
    settle();
    onCell(w.grid(0), 1, 1);
    EXPECT_EQ(column(w.grid(0), 1), (QStringList{"17", "9", "5"}));
    onCell(w.grid(0), 1, 1);
    EXPECT_EQ(column(w.grid(0), 1), (QStringList{"5", "9", "17"}));
    onCell(w.grid(0), 0, 0);
    EXPECT_EQ(column(w.grid(0), 1), (QStringList{"5", "9", "17"})) << "row 0 does not sort";
    onCell(w.grid(0), 1, 0, true);
    Fotografie::salva(w.grab(), QStringLiteral("res_multitab.png"));
}

TEST(FrmMultiTabTest, DoubleClicksSortOrOpenSearch)
{
    frmMultiTab w;
    w.setTabs(2, {QStringLiteral("Uno"), QStringLiteral("Due")});
    fill(w.grid(0), 1);
    w.show();
    settle();
    onCell(w.grid(0), 0, 1, true);
    EXPECT_EQ(column(w.grid(0), 1), (QStringList{"17", "9", "5"}));
    onCell(w.grid(0), 0, 1, true);
    EXPECT_EQ(column(w.grid(0), 1), (QStringList{"5", "9", "17"}));

    int gioco = -1;
    QString formazione;
    ServiziUi::Gestori g;
    g.apriRicerca = [&](int gi, const QString &f) { gioco = gi; formazione = f; };
    auto old = ServiziUi::imposta(g);
    frmMultiTab tu;
    tu.Tag = QStringLiteral("TU");
    tu.gioco = 3;
    fill(tu.grid(0), 1);
    tu.show();
    settle();
    onCell(tu.grid(0), 2, 1, true);
    EXPECT_EQ(gioco, -1) << "only the Formazione column";
    onCell(tu.grid(0), 2, 2, true);
    EXPECT_EQ(gioco, 3);
    EXPECT_EQ(formazione, QStringLiteral("03.04"));
    ServiziUi::imposta(old);
}

TEST(FrmMultiTabTest, RightPressOpensTheTableMenuWhenEnabled)
{
    int menu = 0;
    bool abilitato = false;
    QPoint where;
    ServiziUi::Gestori g;
    g.menuTabella = [&](const QPoint &p) { ++menu; where = p; };
    g.menuTabellaAbilitato = [&] { return abilitato; };
    auto old = ServiziUi::imposta(g);
    frmMultiTab w;
    fill(w.grid(0), 1);
    w.show();
    settle();
    onCell(w.grid(0), 2, 1, false, Qt::RightButton);
    EXPECT_EQ(menu, 0);
    abilitato = true;
    onCell(w.grid(0), 2, 1, false, Qt::RightButton);
    EXPECT_EQ(menu, 1);
    const QPoint cell = w.grid(0)->viewport()->mapToGlobal(
        QPoint(w.grid(0)->columnViewportPosition(1) + 4, w.grid(0)->rowViewportPosition(2) + 4));
    EXPECT_LE((where - cell).manhattanLength(), 2) << "at the mouse";
    EXPECT_EQ(ServiziUi::ControlloMenu(), nullptr);
    ServiziUi::imposta(old);
}

TEST(FrmMultiTabTest, HiddenTabStripAndTextLine)
{
    frmMultiTab w;
    w.Tag = QStringLiteral("convergenze");
    w.ts1->hide();
    w.Print(QStringLiteral("Numeri presenti in più previsioni"));
    fill(w.grid(0), 1);
    w.show();
    settle();
    EXPECT_GT(w.grid(0)->y(), 0) << "the grid starts below the text line";
    EXPECT_EQ(w.grid(0)->geometry().bottom(), w.height() - 1);
}

} // namespace frmmultitab_test
