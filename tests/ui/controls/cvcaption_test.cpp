// The caption label: text and the etched rule under it.
#include <controls/cvcaption.h>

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
