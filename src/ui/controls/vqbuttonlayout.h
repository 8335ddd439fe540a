// Where the caption and the picture of the owner-drawn button go.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

// A rectangle by its edges, right and bottom exclusive; the caption rectangle of an empty caption
// may have its right edge left of its left edge.
struct VqBox
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] QRect toRect() const { return QRect(left, top, right - left, bottom - top); }
    [[nodiscard]] int width() const { return right - left; }
    [[nodiscard]] int height() const { return bottom - top; }
    void translate(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    bool operator==(const VqBox &) const = default;
};

struct VqLayoutInput
{
    QSize size;
    int shape = 0;
    int insetLeft = 0;
    int insetRight = 0;
    QString caption;     // with "||" for a line break
    int captionAlign = 2; // 0 left, 1 right, 2 centre
    int captionStyle = 0;
    int pictureAlign = 0; // 0 left edge, 1 left of caption, 2 right edge, 3 right of caption,
                          // 4 top centre, 5 bottom centre
    int picturePixels = 16; // 16, 24, 32, 40 stretched, 48 fitted
    QSize picture;          // the picture's own size; empty without a picture
};

struct VqLayout
{
    VqBox caption;
    VqBox picture;
    bool pictureResized = false; // the sized copy of the picture must be made again
};

// Measures the caption text (line breaks as "\n", "&" as access-key mark) wrapped at a box.
using VqMeasure = std::function<QSize(const QString &text, QSize box)>;

// The caption text as drawn: "||" becomes a line break.
[[nodiscard]] QString vqCaptionText(const QString &caption);

// The picture scaled into a box keeping its proportions (also enlarged).
[[nodiscard]] QSize vqScaleToFit(QSize picture, int boxWidth, int boxHeight);

[[nodiscard]] VqLayout vqCalculateLayout(const VqLayoutInput &in, const VqMeasure &measure);
