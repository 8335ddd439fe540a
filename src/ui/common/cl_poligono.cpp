#include "cl_poligono.h"

#include <platform/colorevb.h>

#include <QPainter>

#include <cmath>

void cl_poligono::StartPolygon(std::uint32_t BrushColor, int PointNum)
{
    m_colore = ColoreVb(BrushColor);
    m_punti = QVector<QPoint>(std::max(0, PointNum + 1));
}

void cl_poligono::SetPoint(int PointNum, double x, double y)
{
    if (PointNum >= 0 && PointNum < m_punti.size())
        m_punti[PointNum] = QPoint(int(std::trunc(x)), int(std::trunc(y)));
}

void cl_poligono::Render(QPainter &hDC)
{
    if (m_punti.size() >= 3) {
        hDC.save();
        hDC.setPen(Qt::NoPen);
        hDC.setBrush(m_colore);
        hDC.drawPolygon(m_punti.constData(), int(m_punti.size()), Qt::WindingFill);
        hDC.restore();
    }
    m_punti.clear();
    m_colore = QColor();
}
