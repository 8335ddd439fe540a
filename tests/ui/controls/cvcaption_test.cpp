// The caption label: text and the etched rule under it.
#include <controls/cvcaption.h>

#include "support/fotografie.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(CvCaption, DrawsGreyAndWhiteRuleUnderTheText)
{
    CvCaption c(QStringLiteral("Ruote"));
    c.resize(200, 17);
    EXPECT_EQ(c.Caption(), QStringLiteral("Ruote"));
    const QImage img = c.grab().toImage();
    // Somewhere in the lower rows a full-width grey line followed by a white one.
    int grey = -1;
    for (int y = 0; y < img.height() - 1; ++y)
        if (img.pixelColor(190, y) == QColor(148, 148, 148)
            && img.pixelColor(5, y) == QColor(148, 148, 148)) {
            grey = y;
            break;
        }
    ASSERT_GE(grey, 10);
    EXPECT_EQ(img.pixelColor(100, grey + 1), QColor(Qt::white));
}

TEST(CvCaption, EmptyCaptionIsAPlainRule)
{
    CvCaption c;
    EXPECT_TRUE(c.Caption().isEmpty());
    EXPECT_GE(c.sizeHint().height(), 17);
}

namespace cvcaption_test {

// The darkest pixel of the text band.
int piuScuro(const QImage &img, int altezza)
{
    int minimo = 255;
    for (int y = 0; y < altezza; ++y)
        for (int x = 0; x < img.width(); ++x)
            minimo = qMin(minimo, qGray(img.pixel(x, y)));
    return minimo;
}

} // namespace cvcaption_test

TEST(CvCaption, LinesLieOneAndTwoPixelsUnderTheLabelBand)
{
    CvCaption c(QStringLiteral("Ruote"));
    c.resize(200, 17);
    if (c.logicalDpiY() != 96)
        GTEST_SKIP() << "the places below are those of a 96-dpi screen";
    EXPECT_EQ(c.altezzaTesto(), 13);
    EXPECT_EQ(c.rigaGrigia(), 14);
    EXPECT_EQ(c.rigaBianca(), 15);
    EXPECT_EQ(c.sizeHint().height(), 17);
    const QImage img = c.grab().toImage();
    for (int x : {0, 100, 199}) {
        EXPECT_EQ(img.pixelColor(x, 14), QColor(148, 148, 148)) << x;
        EXPECT_EQ(img.pixelColor(x, 15), QColor(Qt::white)) << x;
        EXPECT_NE(img.pixelColor(x, 13), QColor(148, 148, 148)) << x;
        EXPECT_NE(img.pixelColor(x, 16), QColor(Qt::white)) << x;
    }
}

TEST(CvCaption, DisabledGreysTheTextOnlyAndStoredPropertiesChangeNothing)
{
    CvCaption c(QStringLiteral("Sorte di default"));
    c.resize(160, 17);
    const QImage abilitata = c.grab().toImage();
    const int band = c.altezzaTesto();
    c.setEnabled(false);
    const QImage spenta = c.grab().toImage();
    Fotografie::aRichiesta(abilitata.scaled(abilitata.size() * 4), QStringLiteral("cvcaption_abilitata.png"));
    Fotografie::aRichiesta(spenta.scaled(spenta.size() * 4), QStringLiteral("cvcaption_disabilitata.png"));
    EXPECT_LT(cvcaption_test::piuScuro(abilitata, band), cvcaption_test::piuScuro(spenta, band) - 40);
    EXPECT_EQ(abilitata.copy(0, c.rigaGrigia(), 160, 2), spenta.copy(0, c.rigaGrigia(), 160, 2));
    c.setEnabled(true);
    // Colours, font and styles are held and draw nothing different.
    QFont grande(QStringLiteral("Arial"));
    grande.setPointSize(20);
    c.setFontProprieta(grande);
    c.setBackColor(Qt::red);
    c.setForeColor(Qt::green);
    c.setBackStyle(1);
    c.setBorderStyle(1);
    EXPECT_EQ(c.Font().pointSize(), 20);
    EXPECT_EQ(c.BackColor(), QColor(Qt::red));
    EXPECT_EQ(c.ForeColor(), QColor(Qt::green));
    EXPECT_EQ(c.BackStyle(), 1);
    EXPECT_EQ(c.BorderStyle(), 1);
    EXPECT_EQ(c.grab().toImage(), abilitata);
    // An empty caption is the rule alone.
    c.setCaption(QString());
    EXPECT_EQ(cvcaption_test::piuScuro(c.grab().toImage(), band), qGray(c.palette().color(QPalette::Window).rgb()));
}
