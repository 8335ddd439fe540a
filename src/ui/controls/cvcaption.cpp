// The caption label: text band on top, then a grey and a white line across the whole width.
#include "cvcaption.h"

#include <QPainter>

namespace {

// Heights in twips: the text band, the grey line, the white line, the whole control.
constexpr int kTesto = 195;
constexpr int kGrigia = 210;
constexpr int kBianca = 225;
constexpr int kControllo = 255;

} // namespace

CvCaption::CvCaption(QWidget *parent)
    : CvCaption(QString(), parent)
{
}

CvCaption::CvCaption(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    // The ambient font is what Font answers; the text has its own.
    m_font = font();
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

int CvCaption::pixel(int twips) const
{
    const int dpi = logicalDpiY() > 0 ? logicalDpiY() : 96;
    return qRound(twips * dpi / 1440.0);
}

int CvCaption::altezzaTesto() const { return pixel(kTesto); }
int CvCaption::rigaGrigia() const { return pixel(kGrigia); }
int CvCaption::rigaBianca() const { return qMax(pixel(kBianca), rigaGrigia() + 1); }

QSize CvCaption::sizeHint() const
{
    return QSize(qMax(QLabel::sizeHint().width(), 40), qMax(pixel(kControllo), rigaBianca() + 2));
}

QSize CvCaption::minimumSizeHint() const { return QSize(10, qMax(pixel(kControllo), rigaBianca() + 2)); }

void CvCaption::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter p(this);
    if (!text().isEmpty()) {
        p.setFont(font());
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        // Text that is taller than its band is not cut; the rule stays where it is.
        p.drawText(QRect(0, 0, width(), altezzaTesto()), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text());
    }
    p.setPen(QColor(148, 148, 148));
    p.drawLine(0, rigaGrigia(), width() - 1, rigaGrigia());
    p.setPen(Qt::white);
    p.drawLine(0, rigaBianca(), width() - 1, rigaBianca());
}
