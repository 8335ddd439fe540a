// Poster text drawn as a path inside a rectangle of a canvas.
#include "support/fotografie.h"
#include "support/qtprinters.h"

#include <common/frmsfondo.h>
#include <common/modgdipluslogo.h>
#include <platform/gdiplusapi.h>
#include <platform/picturebox.h>

#include <QDir>
#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

namespace modgdipluslogo_test {

TEST(ModGdiPlusLogoTest, AlignmentCodes)
{
    struct Case { int code; Qt::Alignment a; };
    const Case cases[] = {{0, Qt::AlignLeft | Qt::AlignTop},
                          {4, Qt::AlignHCenter | Qt::AlignVCenter},
                          {5, Qt::AlignRight | Qt::AlignVCenter},
                          {8, Qt::AlignRight | Qt::AlignBottom}};
    for (const Case &c : cases)
        EXPECT_EQ(modGDIPlusLogo::allineamento(c.code), c.a) << c.code;
}

// The bounding box of the pixels that differ from white.
QRect inked(const QImage &img)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (QColor(img.pixel(x, y)) != QColor(Qt::white))
                r |= QRect(x, y, 1, 1);
    return r;
}

TEST(ModGdiPlusLogoTest, TextLandsWhereTheAlignmentSays)
{
    frmsfondo f;
    PictureBox &pb = *f.Picture1;
    pb.setDimensioni(400, 200);
    pb.Font() = QFont(QStringLiteral("Arial"), 20, QFont::Bold);
    const double k = pb.pixelPerMm();
    float x = 10, y = 10, w = float(300 / k), h = float(150 / k);
    const std::int32_t blu = GDIPlusAPI::coloreARGB(255, 0, 0, 255);
    modGDIPlusLogo::scriviTestoGrafico(pb, QStringLiteral("Lotto"), x, y, w, h, blu, -1, 0, 1,
                                       false, blu);
    const QRect left = inked(pb.Image());
    ASSERT_FALSE(left.isEmpty());
    EXPECT_LT(left.left(), 10 * k + 10);
    EXPECT_LT(left.top(), 10 * k + 15);
    pb.Cls();
    modGDIPlusLogo::scriviTestoGrafico(pb, QStringLiteral("Lotto"), x, y, w, h, blu, -1, 8, 1,
                                       false, blu);
    const QRect right = inked(pb.Image());
    EXPECT_GT(right.right(), 10 * k + 300 - 10);
    EXPECT_GT(right.bottom(), 10 * k + 150 - 20);

    pb.Cls();
    const std::int32_t trasparente = GDIPlusAPI::coloreARGB(0, 255, 0, 0);
    float x2 = 0, y2 = 0, w2 = 20, h2 = 20;
    modGDIPlusLogo::scriviTestoGrafico(pb, QString(), x2, y2, w2, h2, blu, trasparente, 4, 0,
                                       false, blu);
    EXPECT_TRUE(inked(pb.Image()).isEmpty()) << "alpha 0 leaves the background";
    // The whole canvas as the box: the wrapped, centred text (at most one line per word)
    // stays clear of the box's top row in the font the canvas gets, so the corner shows the
    // background.
    const QString testo = QStringLiteral("Superenalotto e molto altro");
    w2 = float(pb.Image().width() / k);
    h2 = float(pb.Image().height() / k);
    QFont carattere = pb.Font();
    carattere.setPixelSize(int(20 * k * 25.4 / 72.0 + 0.5));
    const double alto = QFontMetricsF(carattere).height() * double(testo.count(QLatin1Char(' ')) + 1) + 2 * 2;
    ASSERT_LT(alto, pb.Image().height() - 4) << "the font is too tall for this canvas";
    const std::int32_t giallo = GDIPlusAPI::coloreARGB(255, 255, 255, 0);
    modGDIPlusLogo::scriviTestoGrafico(pb, testo, x2, y2, w2, h2, GDIPlusAPI::coloreARGB(255, 200, 0, 0),
                                       giallo, 4, 2, true, blu);
    EXPECT_EQ(QColor(pb.Image().pixel(1, 1)), QColor(255, 255, 0));
    Fotografie::salva(pb.Image(), QStringLiteral("res_logo.png"));
}

} // namespace modgdipluslogo_test
