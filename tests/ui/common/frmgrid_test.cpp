// The generic grid window driven through its controls.
#include "support/eventiprova.h"
#include "support/fotografie.h"
#include "support/qtprinters.h"

#include <common/frmgrid.h>
#include <platform/flexgrid.h>
#include <platform/serviziui.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace frmgrid_test {

using namespace EventiProva;

// Captures the main window's services for one test.
struct Servizi
{
    Servizi()
    {
        ServiziUi::Gestori g;
        g.menuTabella = [this](const QPoint &p) {
            ++menu;
            target = ServiziUi::ControlloMenu();
            where = p;
        };
        g.menuTabellaAbilitato = [this] { return abilitato; };
        g.apriAiuto = [this](const QString &p) { aiuto = p; };
        old = ServiziUi::imposta(g);
    }
    ~Servizi() { ServiziUi::imposta(old); ServiziUi::ImpostaControlloMenu(nullptr); }
    ServiziUi::Gestori old;
    int menu = 0;
    QWidget *target = nullptr;
    QPoint where;
    bool abilitato = true;
    QString aiuto;
};

// Presses a cell of the grid with a button (through the widget that shows it).
void press(FlexGrid *g, int r, int c, Qt::MouseButton b = Qt::LeftButton)
{
    g->Refresh();
    const QPoint p = g->viewport()->pos()
                     + QPoint(g->columnViewportPosition(c) + 4, g->rowViewportPosition(r) + 4);
    QWidget *w = g->childAt(p);
    ASSERT_NE(w, nullptr);
    mousePress(w, b, w->mapFrom(g, p));
    mouseRelease(w, b, w->mapFrom(g, p));
}

QStringList column(const FlexGrid *g, int c)
{
    QStringList out;
    for (int r = g->FixedRows(); r < g->Rows(); ++r)
        out << g->TextMatrix(r, c);
    return out;
}

class FrmGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w = new frmgrid;
        FlexGrid *g = w->grid;
        g->setVisible(false);
        g->setCols(3);
        g->setRows(1);
        g->setTextMatrix(0, 0, QStringLiteral("Num"));
        g->setTextMatrix(0, 1, QStringLiteral("Rit"));
        g->setTextMatrix(0, 2, QStringLiteral("Nome"));
        for (const char *t : {"5\t12\tbeta", "17\t3\tAlfa", "9\t100\tgamma", "33\t7\tDelta"})
            g->AddItem(QString::fromLatin1(t));
        g->setVisible(true);
        w->setDimensions(9000, 4500);
        w->Show();
        settle();
        settle();
    }
    void TearDown() override { delete w; }
    frmgrid *w = nullptr;
};

TEST_F(FrmGridTest, HeaderPressesSortAlternatingDescendingFirst)
{
    EXPECT_EQ(w->grid->FixedRows(), 1);
    press(w->grid, 0, 1);
    EXPECT_EQ(column(w->grid, 1), (QStringList{"100", "12", "7", "3"}));
    EXPECT_FALSE(w->grid->snapshot().isValidCell(-1, 0));
    press(w->grid, 0, 2);
    EXPECT_EQ(column(w->grid, 2), (QStringList{"Alfa", "beta", "Delta", "gamma"}))
        << "the second press ascends, texts ignore case";
    press(w->grid, 0, 0);
    EXPECT_EQ(column(w->grid, 0), (QStringList{"33", "17", "9", "5"}));
    w->grid->setRow(0);
    w->grid->setCol(0);
    EXPECT_TRUE(w->grid->CellPicture().isNull() == false) << "the arrow marks the sorted column";
    w->grid->setCol(2);
    EXPECT_TRUE(w->grid->CellPicture().isNull()) << "and only that one";
    Fotografie::salva(w->grab(), QStringLiteral("res_frmgrid.png"));
}

TEST_F(FrmGridTest, TwoFixedRowsSortOnTheSecondAsNumbers)
{
    FlexGrid *g = w->grid;
    g->AddItem(QStringLiteral("2\t2,5\tx"), 1);
    ASSERT_TRUE(g->setFixedRows(2));
    press(g, 0, 1);
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("12")) << "the first header row does not sort";
    press(g, 1, 1);
    EXPECT_EQ(column(g, 1), (QStringList{"100", "12", "7", "3"}));
}

TEST_F(FrmGridTest, TableButtonAndRightPressOpenTheTableMenu)
{
    Servizi s;
    mouseClick(w->CmdTabella, Qt::LeftButton);
    EXPECT_EQ(s.menu, 0) << "no menu while the Tag is empty";
    w->grid->setTag(QStringLiteral("Titolo"));
    mouseClick(w->CmdTabella, Qt::LeftButton);
    EXPECT_EQ(s.menu, 1);
    EXPECT_EQ(s.target, w->grid);
    EXPECT_EQ(s.where, w->CmdTabella->mapToGlobal(QPoint(0, w->CmdTabella->height())));

    press(w->grid, 2, 1, Qt::RightButton);
    EXPECT_EQ(s.menu, 2);
    EXPECT_EQ(s.target, nullptr) << "a right press leaves the target to the active control";
    s.abilitato = false;
    press(w->grid, 2, 1, Qt::RightButton);
    EXPECT_EQ(s.menu, 2) << "not while the menu is disabled";
    s.abilitato = true;
    press(w->grid, 0, 1, Qt::RightButton);
    EXPECT_EQ(s.menu, 2) << "not on the header";
}

TEST_F(FrmGridTest, KeepsItsSizeAndPlaceAndOpensHelp)
{
    Servizi s;
    EXPECT_NEAR(w->Width(), 9000, 30);
    EXPECT_NEAR(w->Height(), 4500, 30);
    EXPECT_EQ(w->cornice()->pos(), QPoint(0, 0));
    w->cornice()->resize(200, 150);
    settle();
    EXPECT_NEAR(w->Width(), 9000, 30) << "resized back in the normal state";
    EXPECT_EQ(w->CmdTabella->geometry().right(), w->width() - 5);
    EXPECT_EQ(w->grid->height(), w->height());
    w->CmdTabella->hide();
    EXPECT_EQ(w->grid->width(), w->width()) << "without the button the grid takes the width";
    w->paginahelp = QStringLiteral("guida-in-linea-cerulvane/prova");
    keyPress(w, Qt::Key_F1);
    EXPECT_EQ(s.aiuto, w->paginahelp);
}

} // namespace frmgrid_test

#include <common/frmgrafico.h>
#include <platform/chartcontrol.h>
#include <shell/kvmain.h>

#include <QMdiArea>
#include <QMdiSubWindow>

namespace frmgrid_test {

TEST(RisultatiMdiTest, ResultWindowsBecomeChildrenOfTheMainWindow)
{
    kvmain main;
    main.resize(1000, 700);
    main.show();
    settle();
    auto *g = new frmgrid;
    g->setDimensions(6000, 3000);
    g->Show();
    settle();
    ASSERT_NE(g->subWindow(), nullptr);
    EXPECT_EQ(g->subWindow()->mdiArea(), main.area());
    EXPECT_EQ(g->subWindow()->pos(), QPoint(0, 0)) << "the top-left corner of the client area";
    EXPECT_NEAR(g->Width(), 6000, 30);

    auto *c = new frmGrafico;
    c->Show();
    settle();
    ASSERT_NE(c->subWindow(), nullptr);
    EXPECT_NEAR(c->MSChart1->width(), 600, 40) << "the default 9000 x 6000 twips";
    const QRect area = main.area()->viewport()->rect();
    const QRect f = c->subWindow()->frameGeometry();
    EXPECT_NEAR(f.center().x(), area.center().x(), 2) << "centred";
    EXPECT_NEAR(f.center().y(), area.center().y(), 2);
    Fotografie::salva(main.grab(), QStringLiteral("res_mdi.png"));
    g->subWindow()->close();
    settle();
    EXPECT_EQ(main.area()->subWindowList().size(), 1);
}

} // namespace frmgrid_test
