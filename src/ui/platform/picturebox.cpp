#include "picturebox.h"

#include "colorevb.h"
#include "twips.h"

#include <QPainter>

#include <cmath>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    m_font = font();
    nuovaImmagine(QSize(100, 100));
}

namespace {
double pixelPerMmSchermo() { return 1440.0 / Twips::perPixelX() / 25.4; }
} // namespace

double PictureBox::pixelPerMm() const
{
    return m_ppm > 0 ? m_ppm : pixelPerMmSchermo();
}

void PictureBox::setPixelPerMm(double ppm)
{
    m_ppm = ppm > 0 ? ppm : 0;
    const int dpm = int(pixelPerMm() * 1000.0 + 0.5);
    m_image.setDotsPerMeterX(dpm);
    m_image.setDotsPerMeterY(dpm);
}

double PictureBox::scalaSchermo() const
{
    return m_ppm > 0 ? m_ppm / pixelPerMmSchermo() : 1.0;
}

QPen PictureBox::penna(const QColor &colore) const
{
    // Width 0 is the one-pixel cosmetic pen of the screen.
    const double s = scalaSchermo();
    return QPen(colore, s < 1.5 ? 0.0 : std::round(s));
}

void PictureBox::nuovaImmagine(const QSize &size)
{
    m_image = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const int dpm = int(pixelPerMm() * 1000.0 + 0.5);
    m_image.setDotsPerMeterX(dpm);
    m_image.setDotsPerMeterY(dpm);
    resize(m_image.size());
    Cls();
}

void PictureBox::setDimensioni(int larghezza, int altezza)
{
    nuovaImmagine(QSize(larghezza, altezza));
}

void PictureBox::setBackColor(std::uint32_t c)
{
    m_back = c & 0xFFFFFF;
    Cls();
}

void PictureBox::Cls()
{
    m_image.fill(ColoreVb(m_back));
    if (!m_picture.isNull()) {
        QPainter p(&m_image);
        p.drawImage(0, 0, m_picture);
    }
    CurrentX = CurrentY = 0;
    update();
}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    if (m_autoSize && !picture.isNull())
        nuovaImmagine(picture.size());
    else
        Cls();
}

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on && !m_picture.isNull())
        nuovaImmagine(m_picture.size());
}

double PictureBox::aPixelX(double v) const
{
    switch (m_scaleMode) {
    case Pixel: return v;
    case Millimetro: return v * pixelPerMm();
    default: return v / Twips::perPixelX() * scalaSchermo();
    }
}

double PictureBox::aPixelY(double v) const
{
    switch (m_scaleMode) {
    case Pixel: return v;
    case Millimetro: return v * pixelPerMm();
    default: return v / Twips::perPixelY() * scalaSchermo();
    }
}

double PictureBox::daPixelX(double px) const
{
    switch (m_scaleMode) {
    case Pixel: return px;
    case Millimetro: return px / pixelPerMm();
    default: return px * Twips::perPixelX() / scalaSchermo();
    }
}

double PictureBox::daPixelY(double px) const
{
    switch (m_scaleMode) {
    case Pixel: return px;
    case Millimetro: return px / pixelPerMm();
    default: return px * Twips::perPixelY() / scalaSchermo();
    }
}

double PictureBox::ScaleWidth() const { return daPixelX(m_image.width()); }
double PictureBox::ScaleHeight() const { return daPixelY(m_image.height()); }

double PictureBox::TextWidth(const QString &testo) const
{
    return daPixelX(QFontMetricsF(m_font, &m_image).horizontalAdvance(testo));
}

double PictureBox::TextHeight(const QString &testo) const
{
    const int righe = int(testo.count(QLatin1Char('\n'))) + 1;
    return daPixelY(QFontMetricsF(m_font, &m_image).height() * righe);
}

void PictureBox::Print(const QString &testo)
{
    {
        QPainter p(&m_image);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(m_font);
        p.setPen(ColoreVb(m_fore));
        const QFontMetricsF fm(m_font, &m_image);
        p.drawText(QPointF(aPixelX(CurrentX), aPixelY(CurrentY) + fm.ascent()), testo);
    }
    CurrentY += TextHeight(testo);
    CurrentX = 0;
    update();
}

void PictureBox::Line(double x1, double y1, double x2, double y2, std::uint32_t colore)
{
    QPainter p(&m_image);
    p.setPen(penna(ColoreVb(colore)));
    p.drawLine(QPointF(aPixelX(x1), aPixelY(y1)), QPointF(aPixelX(x2), aPixelY(y2)));
    CurrentX = x2;
    CurrentY = y2;
    update();
}

void PictureBox::Box(double x1, double y1, double x2, double y2, std::uint32_t colore)
{
    QPainter p(&m_image);
    p.setPen(penna(ColoreVb(colore)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(aPixelX(x1), aPixelY(y1)), QPointF(aPixelX(x2), aPixelY(y2))));
    update();
}

void PictureBox::PaintPicture(const QImage &picture, double x, double y, double w, double h)
{
    QPainter p(&m_image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // At its own size a picture keeps the millimetres it covers on the screen.
    const double s = scalaSchermo();
    const QRectF dest(aPixelX(x), aPixelY(y), w < 0 ? picture.width() * s : aPixelX(w),
                      h < 0 ? picture.height() * s : aPixelY(h));
    p.drawImage(dest, picture);
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}
