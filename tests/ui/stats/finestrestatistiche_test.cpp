// Steps every statistics window shares: the main window's game following the active window.
#include <stats/finestrestatistiche.h>

#include <QApplication>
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

} // namespace finestrestatistiche_test
