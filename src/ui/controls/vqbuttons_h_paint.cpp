// The program's push button: the painting layers (outline rings, face, picture and caption,
// bevel, focus mark, outline frame).
#include "vqbuttons_h.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cstdlib>

using namespace VqColors;

namespace {

// The pixels of a one-pixel line from a to b, b itself left out.
QList<QPoint> linePixels(QPoint a, QPoint b)
{
    QList<QPoint> pts;
    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
    const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
    int err = dx + dy;
    while (x != b.x() || y != b.y()) {
        pts << QPoint(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return pts;
}

void plot(QPainter &p, const QList<QPoint> &pts, const QColor &c)
{
    for (const QPoint &q : pts)
        p.fillRect(QRect(q, QSize(1, 1)), c);
}

// The one-pixel border along the inside of a region.
QRegion innerFrame(const QRegion &r)
{
    const QRegion core = r & r.translated(1, 0) & r.translated(-1, 0) & r.translated(0, 1)
        & r.translated(0, -1);
    return r - core;
}

void fillRegion(QPainter &p, const QRegion &r, int colour)
{
    for (const QRect &rect : r)
        p.fillRect(rect, toQColor(colour));
}

// A picture drawn grey where it is dark, leaving the face where it is white: destination
// where the picture's bit is 1, grey where it is 0.
void drawSilhouette(QPainter &p, const QRect &rect, const QImage &onWhite)
{
    QImage grey(onWhite.size(), QImage::Format_RGB32);
    for (int y = 0; y < onWhite.height(); ++y)
        for (int x = 0; x < onWhite.width(); ++x)
            grey.setPixel(x, y, ~onWhite.pixel(x, y) & 0x00808080);
    p.save();
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(rect.topLeft(), onWhite);
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    p.drawImage(rect.topLeft(), grey);
    p.restore();
}

// The picture with its key colour (the top-left pixel) made transparent.
QImage keyedTransparent(const QImage &keyed)
{
    QImage out = keyed.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = keyed.pixel(0, 0) | 0xFF000000;
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((line[x] | 0xFF000000) == key)
                line[x] = 0;
        }
    }
    return out;
}

} // namespace

VqPaintState vqButtons_H::paintState() const
{
    VqPaintState s;
    s.style = m_style;
    s.shape = m_shape;
    s.mode = m_mode;
    s.value = Value();
    s.enabled = isEnabled();
    s.defaultLook = m_showFocusRect && (hasFocus() || isDefault());
    s.leftDown = isDown();
    s.pointerInside = m_hovering || isDown();
    s.hovering = m_hovering;
    s.heldDown = m_heldDown || isDown();
    s.showFocusRect = m_showFocusRect;
    s.gradientMode = m_colors.gradientMode();
    s.gradientColor = translateSysColor(m_colors.gradient());
    s.foreColor = translateSysColor(m_colors.fore());
    s.hoverForeColor = translateSysColor(m_colors.hoverFore());
    const QWidget *host = parentWidget();
    s.containerColor = fromQColor((host ? host : this)->palette().color(QPalette::Window));
    s.size = size();
    s.insetLeft = m_outline.insetLeft;
    s.insetRight = m_outline.insetRight > 0 ? m_outline.insetRight : width();
    s.colors = m_derived;
    return s;
}

void vqButtons_H::paintEvent(QPaintEvent *)
{
    m_delayed = false;
    QPainter p(this);
    const VqPaintState s = paintState();
    const VqStyleChoice c = vqStyleChoice(s);
    const int result = prepareShapeClip(p, s);
    if (result == 0)
        return;
    paintFace(p, s, c);
    drawCaption(p, s, c);
    if (c.drawBevel)
        drawBevel(p, s, c);
    drawFocus(p, s, c);
    p.setClipping(false);
    if (m_shape >= 4 && c.frame && result > 1)
        drawFrame(p, s, c, result);
}

void vqButtons_H::paintGradient(QPainter &p, int mode, int first, int second) const
{
    const QScreen *screen = this->screen();
    const QSize sz = screen ? screen->size() : QSize(1024, 768);
    const int extent = mode <= 2 ? sz.width() : sz.height();
    for (const GradientBand &b : gradientBands(mode, size(), extent, first, second))
        p.fillRect(b.rect, toQColor(b.colour));
}

// The rings of elliptic and custom outlines and the clip of the face.
int vqButtons_H::prepareShapeClip(QPainter &p, const VqPaintState &s) const
{
    const int shape = m_shape;
    // The outer ring, raised: white at the top to grey at the bottom.
    if (m_style != 5 && (shape == 4 || shape == 5 || shape == 8))
        paintGradient(p, 3, White, Grey);
    else if (m_style != 5 && shape == 6)
        fillRegion(p, innerFrame(m_outline.region), Black);
    else if (shape == 7)
        fillRegion(p, innerFrame(m_outline.region), translateSysColor(m_colors.back()));
    if (shape < 4)
        return 1;
    if (!s.hovering && !s.pressed() && !s.value && m_style == 5)
        return 1;
    const bool ringless = shape == 6 || shape == 7;
    if (m_style == 5 && (s.value || !ringless)) {
        paintGradient(p, 3, White, Grey);
        p.setClipRegion(m_outline.inset2);
        return 4;
    }
    if ((s.pressed() || s.value) && !ringless) {
        p.setClipRegion(m_outline.inset1);
        paintGradient(p, 3, Grey, White);
        p.setClipRegion(m_outline.inset2);
        return 4;
    }
    if (shape == 6 && !s.hovering)
        return 1;
    if (shape == 6)
        fillRegion(p, innerFrame(m_outline.region), Black);
    p.setClipRegion(m_outline.inset1);
    return 3;
}

void vqButtons_H::paintFace(QPainter &p, const VqPaintState &s, const VqStyleChoice &c) const
{
    const int hover = s.colors.hover;
    int fill = c.face;
    if (s.hovering && ((s.mode == 0 && !s.pressed()) || (!s.value && s.mode > 0)))
        fill = hover;
    const int w = width(), h = height();
    if (s.gradientMode != 0 && !s.value && m_shape < 7) {
        if (s.hovering && !s.pressed() && m_colors.gradient() != m_colors.hoverBack())
            p.fillRect(rect(), toQColor(fill));
        else
            paintGradient(p, s.gradientMode, c.face, c.gradient < 0 ? c.face : c.gradient);
    } else if (m_style == 2 && (s.enabled || s.mode > 0)) {
        for (int y = 0; y <= h; ++y)
            p.fillRect(0, y, w, 1, toQColor(shadeColor(fill, style2RowOffset(y, h), true)));
    } else {
        p.fillRect(rect(), toQColor(fill));
    }
}

void vqButtons_H::drawPicture(QPainter &p, const QRect &target) const
{
    if (!hasPicture() || target.isEmpty())
        return;
    QRect r = target;
    if (m_shape >= 7) {
        r = rect();
        if (isDown())
            r.adjust(1, 1, -1, -1);
    }
    // The picture with its transparency, on its own.
    QImage picture(r.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter ip(&picture);
        if (!m_bitmap.isNull()) {
            QImage keyed = m_sizedPicture.size() == r.size()
                ? m_sizedPicture
                : m_bitmap.scaled(r.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            if (m_sizedPicture.size() != r.size())
                vqCutTransparent(keyed, nullptr, nullptr, nullptr);
            ip.drawImage(0, 0, keyedTransparent(keyed));
        } else {
            ip.drawPixmap(0, 0, icon().pixmap(r.size()).scaled(r.size()));
        }
    }
    if (isEnabled()) {
        p.drawImage(r.topLeft(), picture);
        return;
    }
    QImage onWhite(r.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter(&onWhite).drawImage(0, 0, picture);
    drawSilhouette(p, r, onWhite);
}

void vqButtons_H::drawCaption(QPainter &p, const VqPaintState &s, const VqStyleChoice &c) const
{
    QRect cap = m_layout.caption.toRect();
    QRect pic = m_layout.picture.toRect();
    if ((c.captionDown || s.pressed()) && m_style != 3) {
        const QPoint d = m_shape <= 3 ? QPoint(1, 1) : QPoint(0, 1);
        cap.translate(d);
        pic.translate(d);
    }
    if (!s.value || m_shape < 7)
        drawPicture(p, pic);
    if (m_caption.isEmpty() || (m_shape > 4 && !s.value))
        return;
    const QString text = vqCaptionText(m_caption);
    const int align = (m_captionAlign == 0 ? Qt::AlignLeft
                       : m_captionAlign == 1 ? Qt::AlignRight : Qt::AlignHCenter)
        | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
    p.setFont(font());
    auto draw = [&](const QRect &r, int colour) {
        p.setPen(toQColor(colour));
        p.drawText(r, align, text);
    };
    if (s.enabled) {
        int colour = s.hovering && !s.pressed() ? c.hoverForeColor : s.foreColor;
        if (m_style == 7 && (s.value || s.gradientMode == 0))
            colour = c.text;
        if (m_captionStyle != 0) {
            const int o = m_captionStyle == 2 ? 40 : -40;
            cap.translate(-1, 0);
            draw(cap, shadeColor(c.face, o));
            cap.translate(2, 2);
            draw(cap, shadeColor(c.face, -o));
            cap.translate(-1, -1);
        }
        draw(cap, colour < 0 ? s.foreColor : colour);
        return;
    }
    bool secondary = c.captionSecondary;
    int colour = c.text;
    if (c.text < 0 || s.gradientMode != 0) {
        colour = White;
        cap.translate(1, 1);
        secondary = false;
    }
    draw(cap, colour);
    if (!secondary) {
        cap.translate(-1, -1);
        draw(cap, Grey);
    }
}

void vqButtons_H::drawBevel(QPainter &p, const VqPaintState &s, const VqStyleChoice &c) const
{
    const std::array<QPoint, 16> pts = vqBevelPoints(s.size, s.insetLeft, s.insetRight);
    int pen = c.face;
    for (const VqBevelSegment &seg : vqBevelSegments()) {
        const int colour = c.bevel[seg.entry];
        if (colour < 0)
            continue;
        pen = colour;
        plot(p, linePixels(pts[seg.from], pts[seg.to]), toQColor(colour));
    }
    plot(p, linePixels(pts[14], pts[15]), toQColor(pen));
    for (const auto &px : c.pixels)
        p.fillRect(QRect(px.first, QSize(1, 1)), toQColor(px.second));
}

void vqButtons_H::drawFocus(QPainter &p, const VqPaintState &s, const VqStyleChoice &c) const
{
    const VqFocusOutline f = vqFocusOutline(s, m_layout, !m_caption.isEmpty(), c);
    if (f.kind == VqFocusOutline::Solid) {
        for (int i = 0; i + 1 < f.polyline.size(); ++i)
            plot(p, linePixels(f.polyline.at(i), f.polyline.at(i + 1)), toQColor(f.color));
        return;
    }
    if (f.kind != VqFocusOutline::Dotted || f.rect.isEmpty())
        return;
    // The dotted focus rectangle inverts every other pixel of its border.
    const QRect r = f.rect;
    QList<QPoint> border;
    for (int x = r.left(); x <= r.right(); ++x)
        border << QPoint(x, r.top()) << QPoint(x, r.bottom());
    for (int y = r.top() + 1; y < r.bottom(); ++y)
        border << QPoint(r.left(), y) << QPoint(r.right(), y);
    p.save();
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const QPoint &q : border) {
        if ((q.x() + q.y()) % 2 == 0)
            p.fillRect(QRect(q, QSize(1, 1)), Qt::white);
    }
    p.restore();
}

void vqButtons_H::drawFrame(QPainter &p, const VqPaintState &s, const VqStyleChoice &c,
                            int) const
{
    int colour = c.bevel[12];
    if (m_shape >= 7) {
        if (s.hovering && !s.pressed()) {
            if (m_style != 2) {
                colour = s.colors.hover;
                if (colour == translateSysColor(m_colors.back()))
                    return;
            }
            fillRegion(p, innerFrame(m_outline.region), colour);
            return;
        }
        if (!s.defaultLook)
            return;
        if (s.value && m_style != 2)
            colour = shadeColor(s.colors.pressed, -32);
        fillRegion(p, innerFrame(m_shape == 8 ? m_outline.inset2 : m_outline.inset1), colour);
        return;
    }
    if (m_style == 2 && !s.pressed())
        fillRegion(p, innerFrame(m_outline.inset1), colour);
    else if (m_shape == 6)
        fillRegion(p, innerFrame(m_outline.region), colour);
}
