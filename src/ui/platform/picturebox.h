// The picture canvas: a persistent image that keeps what is drawn on it, with a background
// colour, a picture, a font, a pen colour, a text cursor (CurrentX/CurrentY), text, lines
// and boxes, in a scale of twips, millimetres or pixels. Backed by a QImage at the screen's
// resolution, so a picture's own size in millimetres follows the display; a surface drawn for
// the printer takes a resolution of its own, on which texts, pictures and lines keep the
// size in millimetres they have on the screen.
#pragma once

#include <QFont>
#include <QImage>
#include <QPen>
#include <QWidget>

#include <cstdint>

class PictureBox : public QWidget
{
    Q_OBJECT

public:
    enum ScaleModo { Twip = 1, Pixel = 3, Millimetro = 6 };

    explicit PictureBox(QWidget *parent = nullptr);

    // Background colour (0x00BBGGRR), white by default; Cls fills with it.
    [[nodiscard]] std::uint32_t BackColor() const { return m_back; }
    void setBackColor(std::uint32_t c);
    [[nodiscard]] std::uint32_t ForeColor() const { return m_fore; }
    void setForeColor(std::uint32_t c) { m_fore = c; }

    // Clears the drawing to the background colour and the picture.
    void Cls();
    // The background picture; with AutoSize the canvas takes its size.
    [[nodiscard]] const QImage &Picture() const { return m_picture; }
    void setPicture(const QImage &picture);
    [[nodiscard]] bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    // What is shown: the picture with everything drawn on it.
    [[nodiscard]] const QImage &Image() const { return m_image; }
    // The image to paint on directly (in pixels); call update() afterwards.
    [[nodiscard]] QImage &immagine() { return m_image; }

    // Size of the drawing surface in pixels.
    void setDimensioni(int larghezza, int altezza);

    [[nodiscard]] int ScaleMode() const { return m_scaleMode; }
    void setScaleMode(int modo) { m_scaleMode = modo; }
    [[nodiscard]] double ScaleWidth() const;
    [[nodiscard]] double ScaleHeight() const;
    // Scale units to pixels and back.
    [[nodiscard]] double aPixelX(double v) const;
    [[nodiscard]] double aPixelY(double v) const;
    [[nodiscard]] double daPixelX(double px) const;
    [[nodiscard]] double daPixelY(double px) const;
    // Pixels per millimetre of the canvas: the screen's unless set.
    [[nodiscard]] double pixelPerMm() const;
    // The resolution of the surface in pixels per millimetre (0: the screen's again); the
    // drawing size stays in pixels, so set it before setDimensioni.
    void setPixelPerMm(double ppm);
    // The pixels of this surface one screen pixel covers (1 at the screen's resolution).
    [[nodiscard]] double scalaSchermo() const;
    // A pen one screen pixel wide: the surface's lines and box outlines.
    [[nodiscard]] QPen penna(const QColor &colore) const;

    [[nodiscard]] QFont &Font() { return m_font; }
    [[nodiscard]] const QFont &Font() const { return m_font; }

    double CurrentX = 0;
    double CurrentY = 0;
    // Prints a text at the text cursor and moves it to the start of the next line.
    void Print(const QString &testo);
    [[nodiscard]] double TextWidth(const QString &testo) const;
    [[nodiscard]] double TextHeight(const QString &testo = QStringLiteral("Ag")) const;
    void Line(double x1, double y1, double x2, double y2, std::uint32_t colore);
    // An unfilled rectangle.
    void Box(double x1, double y1, double x2, double y2, std::uint32_t colore);
    void PaintPicture(const QImage &picture, double x, double y, double w = -1, double h = -1);

    QString Tag;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void nuovaImmagine(const QSize &size);

    QImage m_image;
    QImage m_picture;
    QFont m_font;
    std::uint32_t m_back = 0xFFFFFF;
    std::uint32_t m_fore = 0;
    int m_scaleMode = Twip;
    double m_ppm = 0; // 0: the screen's
    bool m_autoSize = false;
};
