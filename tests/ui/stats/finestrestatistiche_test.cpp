// Steps every statistics window shares: the main window's game following the active window,
// and the header sort of a statistics grid.
#include <core/griglie.h>
#include <platform/finestrafiglia.h>
#include <platform/flexgrid.h>
#include <stats/finestrestatistiche.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace finestrestatistiche_test {

TEST(FinestreStatistiche, ActivatingTheWindowMakesItsCurrentGameTheMainWindowsOne)
{
    std::vector<int> giochi;
    const auto prima = std::exchange(FinestreStatistiche::gestoreBarra(), [&giochi](int g) { giochi.push_back(g); });
    QWidget finestra, altra;
    int gioco = 3;
    FinestreStatistiche::barraAllAttivazione(&finestra, [&gioco] { return gioco; });
    finestra.show();
    altra.show();
    QApplication::setActiveWindow(&altra);
    giochi.clear();
    QApplication::setActiveWindow(&finestra);
    EXPECT_EQ(giochi, std::vector<int>{3});
    gioco = 5; // the game asked at each activation, not when installed
    QApplication::setActiveWindow(&altra);
    EXPECT_EQ(giochi, std::vector<int>{3}) << "leaving the window changes nothing";
    QApplication::setActiveWindow(&finestra);
    EXPECT_EQ(giochi, (std::vector<int>{3, 5}));
    FinestreStatistiche::gestoreBarra() = prima;
}

TEST(FinestreStatistiche, ActivatingTheMdiChildMakesItsGameTheMainWindowsOne)
{
    std::vector<int> giochi;
    const auto prima = std::exchange(FinestreStatistiche::gestoreBarra(), [&giochi](int g) { giochi.push_back(g); });
    QMainWindow principale;
    auto *area = new QMdiArea;
    principale.setCentralWidget(area);
    principale.show();
    QApplication::setActiveWindow(&principale);
    // Installed before the window goes into the area (as a window built then loaded) and after.
    auto *tre = new QWidget;
    FinestreStatistiche::barraAllAttivazione(tre, [] { return 3; });
    QMdiSubWindow *s3 = area->addSubWindow(tre);
    QMdiSubWindow *s7 = area->addSubWindow(new QWidget);
    FinestreStatistiche::barraAllAttivazione(s7->widget(), [] { return 7; });
    QMdiSubWindow *sNessuno = area->addSubWindow(new QWidget);
    FinestreStatistiche::barraAllAttivazione(sNessuno->widget(), [] { return -1; });
    for (QMdiSubWindow *s : {s3, s7, sNessuno})
        s->show();
    giochi.clear();
    area->setActiveSubWindow(s3);
    area->setActiveSubWindow(s7);
    area->setActiveSubWindow(s3);
    area->setActiveSubWindow(sNessuno);
    EXPECT_EQ(giochi, (std::vector<int>{3, 7, 3})) << "a window with no game chosen changes nothing";
    // Moved into another child window: followed there, no longer through the old one.
    auto *nuova = new QMdiSubWindow;
    area->addSubWindow(nuova);
    nuova->show();
    s3->setWidget(nullptr);
    nuova->setWidget(tre);
    giochi.clear();
    area->setActiveSubWindow(s3);
    area->setActiveSubWindow(nuova);
    EXPECT_EQ(giochi, std::vector<int>{3});
    // A window opened as the program opens its statistics windows, in the main window's area.
    principale.setObjectName(QStringLiteral("kvmain"));
    auto *f = new FinestraFiglia;
    FinestreStatistiche::barraAllAttivazione(f, [] { return 9; });
    giochi.clear();
    FinestreStatistiche::mostraInArea(area, f);
    ASSERT_NE(f->subWindow(), nullptr);
    area->setActiveSubWindow(s7);
    area->setActiveSubWindow(f->subWindow());
    EXPECT_EQ(giochi, (std::vector<int>{9, 7, 9})) << "shown active, then each time it is activated again";
    FinestreStatistiche::gestoreBarra() = prima;
}

// The kind of sort is read from grid row 2: numbers without "." by value, pairs ("07.12")
// and anything else as text; a grid without row 2 sorts as text and never fails.
TEST(FinestreStatistiche, HeaderSortReadsGridRowTwo)
{
    struct Caso
    {
        QStringList colonna; // rows 1..
        bool discendente;
        QStringList atteso;
    };
    const Caso casi[] = {
        {{"9", "10", "100"}, true, {"100", "10", "9"}},
        {{"9", "10", "100"}, false, {"9", "10", "100"}},
        {{"07.12", "01.90", "10.11"}, false, {"01.90", "07.12", "10.11"}},
        {{"9", "10.5", "100"}, false, {"10.5", "100", "9"}},
        {{"b"}, true, {"b"}},
        {{}, true, {}},
    };
    for (const Caso &k : casi) {
        FlexGrid g;
        Principale::ImpostaGriglia(g, true, int(k.colonna.size()) + 1, 2, 1, 0);
        g.setTextMatrix(0, 0, QStringLiteral("N"));
        for (int r = 0; r < k.colonna.size(); ++r)
            g.setTextMatrix(r + 1, 0, k.colonna[r]);
        FinestreStatistiche::OrdinaIntestazione(g, 0, k.discendente);
        FinestreStatistiche::OrdinaIntestazione(g, 5, k.discendente); // outside the grid: nothing
        QStringList letto;
        for (int r = 1; r < g.Rows(); ++r)
            letto << g.TextMatrix(r, 0);
        EXPECT_EQ(letto, k.atteso) << k.colonna.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("N"));
    }
}

} // namespace finestrestatistiche_test
