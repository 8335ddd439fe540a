// The caption label: text band on top, then a grey and a white line across the whole width.
#include "cvcaption.h"

#include <QPainter>

CvCaption::CvCaption(QWidget *parent)
    : CvCaption(QString(), parent)
{
}

CvCaption::CvCaption(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

QSize CvCaption::sizeHint() const
{
    // 255 twips high: the text band, the two lines and a pixel of air.
    return QSize(qMax(QLabel::sizeHint().width(), 40), qMax(17, fontMetrics().height() + 4));
}

QSize CvCaption::minimumSizeHint() const
{
    return QSize(10, qMax(17, fontMetrics().height() + 4));
}

void CvCaption::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const int textHeight = qMax(kTextHeight, fontMetrics().height());
    if (!text().isEmpty()) {
        p.setFont(font());
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::WindowText));
        p.drawText(QRect(0, 0, width(), textHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   text());
    }
    // Grey line 15 twips (one pixel) under the text band, white one a pixel under that.
    const int y = qMin(textHeight + 1, height() - 2);
    p.setPen(QColor(148, 148, 148));
    p.drawLine(0, y, width() - 1, y);
    p.setPen(Qt::white);
    p.drawLine(0, y + 1, width() - 1, y + 1);
    Q_UNUSED(event);
}
