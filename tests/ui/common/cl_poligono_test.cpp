// The filled polygon of the draws bar.
#include <common/cl_poligono.h>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace cl_poligono_test {

TEST(ClPoligonoTest, FillsWithoutOutlineAndTruncatesPoints)
{
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    cl_poligono p;
    p.StartPolygon(0x0000FF, 3); // red
    p.SetPoint(0, 5.9, 5.9);
    p.SetPoint(1, 30.7, 5.2);
    p.SetPoint(2, 30, 30);
    p.SetPoint(3, 5, 30);
    p.SetPoint(9, 1, 1); // outside: ignored
    ASSERT_EQ(p.punti().size(), 4);
    EXPECT_EQ(p.punti()[0], QPoint(5, 5));
    EXPECT_EQ(p.punti()[1], QPoint(30, 5));
    QPainter painter(&img);
    p.Render(painter);
    painter.end();
    EXPECT_EQ(QColor(img.pixel(15, 15)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(img.pixel(2, 2)), QColor(255, 255, 255));
    EXPECT_TRUE(p.punti().isEmpty()) << "the points are released";
}

TEST(ClPoligonoTest, SelfCrossingPolygonUsesNonZeroWinding)
{
    // A five-pointed star: with the non-zero rule its centre is filled too.
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    cl_poligono p;
    p.StartPolygon(0x000000, 4);
    const QPoint star[] = {{50, 5}, {78, 95}, {5, 38}, {95, 38}, {22, 95}};
    for (int i = 0; i < 5; ++i)
        p.SetPoint(i, star[i].x(), star[i].y());
    QPainter painter(&img);
    p.Render(painter);
    painter.end();
    EXPECT_EQ(QColor(img.pixel(50, 55)), QColor(0, 0, 0));
}

} // namespace cl_poligono_test
