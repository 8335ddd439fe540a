// Where the caption and the picture of the owner-drawn button go.
#include "vqbuttonlayout.h"

#include <algorithm>
#include <cmath>

namespace {

// The face band: left, right and usable width.
struct Band
{
    int left = 0;
    int right = 0;
    int usable = 0;
};

Band faceBand(const VqLayoutInput &in)
{
    const int w = in.size.width();
    const int il = in.insetLeft;
    const int ir = in.insetRight;
    const int slantedLeft = il - il / 3 + 3;
    const int slantedRight = ir + (w - ir) / 3;
    switch (in.shape) {
    case 1: return {slantedLeft, w, w - slantedLeft};
    case 2: return {0, slantedRight, slantedRight};
    case 3: return {slantedLeft, slantedRight, slantedRight - slantedLeft};
    case 7:
    case 8: return {3, ir - 3, ir - 3};
    default: return {0, w, ir};
    }
}

void limitToBand(VqBox &b, const Band &band, int h)
{
    b.top = std::max(b.top, 4);
    b.left = std::max(b.left, band.left + 4);
    b.right = std::min(b.right, band.right - 4);
    b.bottom = std::min(b.bottom, h - 5);
}

} // namespace

QString vqCaptionText(const QString &caption)
{
    QString text = caption;
    text.replace(QStringLiteral("||"), QStringLiteral("\n"));
    return text;
}

QSize vqScaleToFit(QSize picture, int boxWidth, int boxHeight)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return {};
    const double f = std::min(double(boxWidth) / picture.width(),
                              double(boxHeight) / picture.height());
    return QSize(int(std::nearbyint(picture.width() * f)),
                 int(std::nearbyint(picture.height() * f)));
}

VqLayout vqCalculateLayout(const VqLayoutInput &in, const VqMeasure &measure)
{
    const int w = in.size.width();
    const int h = in.size.height();
    const Band band = faceBand(in);
    const bool hasPicture = in.picture.width() + in.picture.height() > 0;
    const int pp = in.picturePixels;
    int pl = 0, pr = 0, pt = 0, pb = 0;
    if (hasPicture && pp <= 32) {
        switch (in.pictureAlign) {
        case 0:
        case 1: pl = pp; break;
        case 2:
        case 3: pr = pp; break;
        case 4: pt = pp; break;
        case 5: pb = pp; break;
        default: break;
        }
    }

    VqLayout out;
    VqBox &cap = out.caption;
    const bool hasCaption = !in.caption.isEmpty();
    int wc = 0, hc = 0;
    if (hasCaption) {
        const QSize box(band.usable - (pl + pr) - 8, h - 8 - (pt + pb));
        const QSize m = measure(vqCaptionText(in.caption), box);
        wc = m.width() + (in.captionStyle != 0 ? 2 : 0);
        hc = m.height() + (in.captionStyle != 0 ? 2 : 0);
        cap = VqBox{0, 0, wc, hc};
        int dx = 0;
        if (in.captionAlign == 0)
            dx = band.left + 4 + pl + (pl > 0 ? 4 : 0);
        else if (in.captionAlign == 1)
            dx = band.right - wc - pr - (pr > 0 ? 4 : 0) - 4;
        else if (pl > 0 && in.pictureAlign == 1)
            dx = band.left + 4 + pl + (band.usable - wc - pl - 4) / 2;
        else if (pr > 0 && in.pictureAlign == 3)
            dx = band.left + (band.usable - wc - pr - 4) / 2;
        else
            dx = band.left + pl + (band.usable - wc - pr - pl) / 2;
        cap.translate(dx, 0);
    }

    VqBox &pic = out.picture;
    if (hasPicture) {
        int left = 0, top = 0;
        switch (in.pictureAlign) {
        case 0: left = band.left + 4; break;
        case 1: left = hasCaption ? cap.left - pl - 4 : band.left + 4; break;
        case 2: left = band.right - pr - 4; break;
        case 3: left = hasCaption ? cap.right + 4 : band.right - pr - 4; break;
        case 4: {
            const int t = (h - (hc + pt)) / 2;
            top = t;
            cap.translate(0, t + pt + 2);
            break;
        }
        default: {
            const int t = (h - (hc + pb)) / 2;
            top = t + hc + 4;
            cap.translate(0, t + 2);
            break;
        }
        }
        if (in.pictureAlign <= 3) {
            cap.translate(0, (h - hc) / 2);
            top = (h - pp) / 2;
        } else {
            left = band.left + (band.usable - pp) / 2;
        }
        pic = VqBox{left, top, left + pp, top + pp};
    } else {
        cap.translate(0, (h - hc) / 2);
    }
    limitToBand(cap, band, h);

    if (pp <= 32) {
        if (hasPicture)
            limitToBand(pic, band, h);
    } else if (pp == 40) {
        const int m = in.shape == 6 ? 1 : 3;
        pic = VqBox{m, m, w - m, h - m};
        out.pictureResized = true;
    } else if (in.shape == 7 || in.shape == 8) {
        pic = VqBox{0, 0, w, h};
    } else if (hasPicture) {
        const QSize s = vqScaleToFit(in.picture, band.usable - 12, h - 12);
        const int left = band.left + (band.usable - s.width()) / 2;
        const int top = (h - s.height()) / 2;
        pic = VqBox{left, top, left + s.width(), top + s.height()};
        out.pictureResized = true;
    }
    return out;
}
