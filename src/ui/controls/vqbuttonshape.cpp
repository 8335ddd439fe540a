// Outlines of the owner-drawn button: the window region, its insets and the straight face.
#include "vqbuttonshape.h"

#include "vqbuttonlayout.h"

#include <QPolygon>

#include <cstdlib>

namespace {

QRegion cornerPixel(int x, int y)
{
    return QRegion(x, y, 1, 1);
}

QRegion cornerTriangle(QPoint a, QPoint b, QPoint c)
{
    return QRegion(QPolygon({a, b, c}), Qt::WindingFill);
}

// The single corner pixels of the left (L) or right (R) side.
QRegion cutPixels(bool left, int style, int w, int h)
{
    if (left)
        return style == 3 ? cornerPixel(0, h - 1)
                          : cornerPixel(0, 0) + cornerPixel(0, h - 1);
    return style == 3 ? cornerPixel(w - 1, 0)
                      : cornerPixel(w - 1, h - 1) + cornerPixel(w - 1, 0);
}

// The small corner triangles of the left (TL) or right (TR) side.
QRegion cutTriangles(bool left, int w, int h)
{
    if (left)
        return cornerTriangle({0, 0}, {2, 0}, {0, 2})
            + cornerTriangle({0, h}, {3, h}, {0, h - 3});
    return cornerTriangle({w, 0}, {w - 2, 0}, {w, 2})
        + cornerTriangle({w, h}, {w - 3, h}, {w, h - 3});
}

// The corner cuts of a side by style; none for the styles without corners.
QRegion corners(bool left, int style, bool enabled, int w, int h)
{
    if (style == 1 || (style == 3 && enabled))
        return cutPixels(left, style, w, h);
    if (style == 2 || style == 7)
        return cutTriangles(left, w, h);
    return {};
}

void buildSlanted(VqShape &s, int shape, int style, bool enabled)
{
    const int h = s.size.height();
    s.size.setWidth(vqSlantedWidth(s.size.width(), h));
    const int w = s.size.width();
    const int m = h + 1;
    const int k = w - m;
    s.insetRight = w;
    QPolygon p({{0, 0}, {0, h + 1}, {w + 1, h + 1}, {w + 1, 0}});
    if (shape == 1 || shape == 3) {
        p[1] = QPoint(m, h + 1);
        s.insetLeft = m;
    }
    if (shape == 2 || shape == 3) {
        p[3] = QPoint(k + 1, 0);
        s.insetRight = k;
    }
    s.region = QRegion(p, Qt::WindingFill);
    if (shape == 1)
        s.region -= corners(false, style, enabled, w, h);
    else if (shape == 2)
        s.region -= corners(true, style, enabled, w, h);
}

void buildCustom(VqShape &s, const QImage &picture)
{
    if (picture.isNull() || picture.width() == 0 || picture.height() == 0) {
        s.valid = false;
        return;
    }
    s.size = vqScaleToFit(picture.size(), s.size.width(), s.size.height());
    const int w = s.size.width();
    const int h = s.size.height();
    s.insetRight = w;
    s.shapeBitmap = picture.scaled(s.size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .convertToFormat(QImage::Format_RGB32);
    s.region = QRegion(0, 0, w, h);
    s.inset1 = s.region;
    s.inset2 = s.region;
    vqCutTransparent(s.shapeBitmap, &s.region, &s.inset1, &s.inset2);
    const QRect b = s.region.boundingRect();
    const QRect b1 = s.inset1.boundingRect();
    const QRect b2 = s.inset2.boundingRect();
    s.inset1.translate(b.left() - b1.left() + 1, b.top() - b1.top() + 1);
    s.inset2.translate(b.left() - b2.left() + 2, b.top() - b2.top() + 2);
}

} // namespace

int vqSlantedWidth(int width, int height)
{
    int n = width;
    while (n - (height + 1) < 5)
        n += 5;
    return n;
}

bool vqNearKey(QRgb pixel, QRgb key)
{
    return std::abs(qRed(pixel) - qRed(key)) <= 3 && std::abs(qGreen(pixel) - qGreen(key)) <= 3
        && std::abs(qBlue(pixel) - qBlue(key)) <= 3;
}

void vqCutTransparent(QImage &image, QRegion *region, QRegion *inset1, QRegion *inset2)
{
    if (image.isNull())
        return;
    const QRgb key = image.pixel(0, 0);
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y <= h; ++y) {
        int start = -1;
        for (int x = 0; x <= w; ++x) {
            const bool inside = x < w && y < h;
            const QRgb p = inside ? image.pixel(x, y) : qRgb(255, 255, 255);
            const bool clear = vqNearKey(p, key);
            if (clear && inside)
                image.setPixel(x, y, key);
            if (clear && start < 0)
                start = x;
            const bool ends = start >= 0 && (!clear || x == w);
            if (!ends)
                continue;
            if (region) {
                const QRect run(start, y, x - start, 1);
                *region -= QRegion(run);
                *inset1 -= QRegion(run.adjusted(-1, -1, 1, 1));
                *inset2 -= QRegion(run.adjusted(-2, -2, 2, 2));
            }
            start = -1;
        }
    }
}

VqShape vqBuildButtonRegion(int shape, int style, bool enabled, QSize size,
                            const QImage &picture)
{
    VqShape s;
    s.size = size;
    s.insetRight = size.width();
    const int w = size.width();
    const int h = size.height();
    if (shape == 0) {
        s.region = QRegion(0, 0, w + 1, h + 1);
        s.region -= corners(true, style, enabled, w, h);
        s.region -= corners(false, style, enabled, w, h);
    } else if (shape <= 3) {
        buildSlanted(s, shape, style, enabled);
    } else if (shape <= 6) {
        s.region = QRegion(0, 0, w, h, QRegion::Ellipse);
        s.inset1 = QRegion(1, 1, w - 2, h - 2, QRegion::Ellipse);
        s.inset2 = w > 4 && h > 4 ? QRegion(2, 2, w - 4, h - 4, QRegion::Ellipse) : QRegion();
    } else {
        buildCustom(s, picture);
    }
    if (s.insetRight == 0)
        s.insetRight = s.size.width();
    return s;
}
