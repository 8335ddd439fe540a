// Steps every statistics window shares: the main window's game following the active window.
#include <platform/finestrafiglia.h>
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

} // namespace finestrestatistiche_test
