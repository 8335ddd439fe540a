#include "frmtooltip.h"

#include <script/editor/completamentoquillex.h>

#include <QPainter>

namespace {

// 60 twips at 96 dots per inch.
constexpr int margine = 4;

} // namespace

frmTooltip::frmTooltip(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmTooltip"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

QFont frmTooltip::carattere(bool grassetto) const
{
    QFont f(QStringLiteral("Courier New"));
    f.setPointSize(9);
    f.setBold(grassetto);
    return f;
}

void frmTooltip::imposta(const QString &firma, int parametro)
{
    m_firma = firma;
    m_parametro = parametro;
    resize(sizeHint());
    update();
}

QSize frmTooltip::sizeHint() const
{
    int larghezza = 0;
    for (const CompletamentoQuillex::Tratto &t : CompletamentoQuillex::tratti(m_firma, m_parametro))
        larghezza += QFontMetrics(carattere(t.evidenziato)).horizontalAdvance(t.testo);
    return {larghezza + 2 * margine, QFontMetrics(carattere(false)).height() + 2 * margine};
}

void frmTooltip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(220, 240, 220));
    int x = margine;
    for (const CompletamentoQuillex::Tratto &t : CompletamentoQuillex::tratti(m_firma, m_parametro)) {
        const QFont f = carattere(t.evidenziato);
        p.setFont(f);
        p.setPen(t.evidenziato ? QColor(0, 0, 255) : QColor(Qt::black));
        p.drawText(x, margine + QFontMetrics(f).ascent(), t.testo);
        x += QFontMetrics(f).horizontalAdvance(t.testo);
    }
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
