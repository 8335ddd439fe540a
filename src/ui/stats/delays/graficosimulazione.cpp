#include "graficosimulazione.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int kMargine = 33; // 500 twips
const QColor kGrigio(200, 200, 200);

} // namespace

GraficoSimulazione::GraficoSimulazione(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(300, 200);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void GraficoSimulazione::imposta(double p, double attese, std::int64_t record, std::vector<std::int64_t> simulati)
{
    m_p = p;
    m_attese = attese;
    m_record = record;
    m_simulati = std::move(simulati);
    update();
}

void GraficoSimulazione::pulisci()
{
    m_record = -1;
    m_simulati.clear();
    update();
}

void GraficoSimulazione::paintEvent(QPaintEvent *)
{
    if (m_record <= 0)
        return;
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    const int w = width(), h = height();
    // Delays per vertical step (20 steps) and frequency per horizontal step (Q steps).
    const std::int64_t xPasso = m_record / 20 + 1;
    const double cima = m_attese * m_p;
    std::int64_t yPasso = std::int64_t(cima / 20);
    std::int64_t q = 20;
    if (yPasso == 0) {
        yPasso = 1;
        q = std::max<std::int64_t>(5, std::int64_t(cima));
    }
    const double xUnit = double(w - 2 * kMargine) / double(xPasso * 20);
    const double yUnit = double(h - 2 * kMargine) / double(q * yPasso);
    QFont piccolo = font();
    piccolo.setPointSize(7);
    g.setFont(piccolo);
    g.setPen(kGrigio);
    g.drawRect(kMargine, kMargine, w - 2 * kMargine, h - 2 * kMargine);
    for (int l = 0; l <= 20; ++l) {
        const int x = int(l * xUnit * double(xPasso)) + kMargine;
        g.setPen(kGrigio);
        g.drawLine(x, kMargine, x, h - kMargine);
        g.setPen(Qt::black);
        g.drawText(QRect(x - 30, h - kMargine + 2, 60, 14), Qt::AlignHCenter, QString::number(l * xPasso));
    }
    for (std::int64_t l = 0; l <= q; ++l) {
        const int y = int(double(l) * yUnit * double(yPasso)) + kMargine;
        g.setPen(kGrigio);
        g.drawLine(kMargine, y, w - kMargine, y);
        g.setPen(Qt::black);
        g.drawText(QRect(0, y - 7, kMargine - 6, 14), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number((q - l) * yPasso));
    }
    g.drawText(QRect(0, h - 14, w, 14), Qt::AlignHCenter, QStringLiteral("Estrazioni"));
    QFont grande = font();
    grande.setPointSize(10);
    g.setFont(grande);
    g.drawText(QRect(0, 2, w, 20), Qt::AlignHCenter, QStringLiteral("Frequenza dei ritardi"));

    QPointF prima;
    for (std::int64_t l = 0; l <= m_record; ++l) {
        const double teorico = std::pow(1.0 - m_p, double(l)) * m_p * m_attese;
        const QPointF punto(double(l) * xUnit + kMargine, h - kMargine - teorico * yUnit);
        if (l > 0 && prima.y() > kMargine) {
            g.setPen(QColor(0, 0, 255));
            g.drawLine(prima, punto);
        }
        prima = punto;
        const std::int64_t simulato = std::size_t(l) < m_simulati.size() ? m_simulati[std::size_t(l)] : 0;
        if (simulato > 0) {
            g.setPen(Qt::red);
            g.setBrush(Qt::red);
            g.drawEllipse(QPointF(double(l) * xUnit + kMargine, h - kMargine - double(simulato) * yUnit), 1.5, 1.5);
            g.setBrush(Qt::NoBrush);
        }
    }
}
