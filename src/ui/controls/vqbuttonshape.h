// Outlines of the owner-drawn button: the window region, its insets and the straight face.
#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>

struct VqShape
{
    QRegion region;      // the outline of the control (clicks land only inside it)
    QRegion inset1;      // the outline shrunk by 1 pixel (shapes 4..8)
    QRegion inset2;      // shrunk by 2 pixels (shapes 4..8)
    int insetLeft = 0;   // x where the straight top edge begins
    int insetRight = 0;  // x where it ends
    QSize size;          // the control's size after the rebuild (slanted and custom shapes)
    bool valid = true;   // false: a custom shape without a usable picture keeps the old outline
    QImage shapeBitmap;  // custom shapes: the picture at the control's size, cleaned for keying
};

// The width a slanted shape needs: grown by 5 until the straight part is 5 pixels or more.
[[nodiscard]] int vqSlantedWidth(int width, int height);

// The outline of shape 0..8 for a style. picture is the bitmap of custom shapes 7 and 8 (null
// for none or an icon).
[[nodiscard]] VqShape vqBuildButtonRegion(int shape, int style, bool enabled, QSize size,
                                          const QImage &picture);

// Whether a pixel belongs to the key colour (each channel within 3 of it).
[[nodiscard]] bool vqNearKey(QRgb pixel, QRgb key);

// Makes the near-key pixels of image exactly the key colour (its top-left pixel) and, when
// regions are given, cuts the transparent runs out of them (grown by 0, 1 and 2 pixels).
void vqCutTransparent(QImage &image, QRegion *region, QRegion *inset1, QRegion *inset2);
