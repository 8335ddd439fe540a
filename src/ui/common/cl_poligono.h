// A filled polygon drawn with the non-zero winding rule and no outline (the draws bar).
#pragma once

#include <QColor>
#include <QPoint>
#include <QVector>

#include <cstdint>

class QPainter;

class cl_poligono
{
public:
    // Colour 0x00BBGGRR; PointNum is the highest point index (points 0..PointNum).
    void StartPolygon(std::uint32_t BrushColor, int PointNum);
    // One point, coordinates truncated to whole pixels.
    void SetPoint(int PointNum, double x, double y);
    // Fills the polygon through the points, then releases them and the brush.
    void Render(QPainter &hDC);

    [[nodiscard]] const QVector<QPoint> &punti() const { return m_punti; }

private:
    QColor m_colore;
    QVector<QPoint> m_punti;
};
