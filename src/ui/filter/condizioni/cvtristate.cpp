#include "cvtristate.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Twips of the layout at 15 twips per pixel.
constexpr int kLatoImmagine = 16;
constexpr int kSpazioEtichetta = 3; // 40 twips
constexpr int kAltoEtichetta = 1;   // 20 twips

QPixmap disegnaStato(int stato)
{
    QPixmap p(kLatoImmagine, kLatoImmagine);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    static const QColor bordi[] = {QColor(110, 110, 110), QColor(170, 40, 10), QColor(20, 50, 150)};
    static const QColor pieni[] = {QColor(190, 190, 190), QColor(255, 80, 30), QColor(40, 90, 210)};
    g.setPen(QPen(bordi[stato], 1));
    QRadialGradient sfumato(QPointF(6, 5), 9);
    sfumato.setColorAt(0, pieni[stato].lighter(150));
    sfumato.setColorAt(1, pieni[stato]);
    g.setBrush(sfumato);
    g.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    if (stato == 2) {
        // The letter r in light blue, drawn as strokes (no font involved).
        QPainterPath r;
        r.moveTo(6, 11.5);
        r.lineTo(6, 5.5);
        r.moveTo(6, 7.5);
        r.cubicTo(6.5, 5.5, 8.5, 5, 10.5, 5.5);
        g.setPen(QPen(QColor(170, 220, 255), 1.8, Qt::SolidLine, Qt::RoundCap));
        g.setBrush(Qt::NoBrush);
        g.drawPath(r);
    }
    return p;
}

} // namespace

CvTristate::CvTristate(QWidget *parent) : QWidget(parent), m_image(new QLabel(this)), m_label(new QLabel(this))
{
    m_image->setObjectName(QStringLiteral("Image1"));
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setText(QStringLiteral("Label1"));
    m_image->setPixmap(immagine(0));
    m_image->setFixedSize(kLatoImmagine, kLatoImmagine);
    m_image->move(0, 0);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_image->installEventFilter(this);
    m_label->installEventFilter(this);
}

QPixmap CvTristate::immagine(int stato)
{
    static const QPixmap immagini[] = {disegnaStato(0), disegnaStato(1), disegnaStato(2)};
    return immagini[stato >= 0 && stato <= 2 ? stato : 0];
}

void CvTristate::setValore(int v)
{
    m_valore = v >= 0 && v <= 2 ? v : 0;
    m_image->setPixmap(immagine(m_valore));
    emit PropertyChanged(QStringLiteral("valore"));
}

QString CvTristate::Caption() const { return m_label->text(); }

void CvTristate::setCaption(const QString &testo)
{
    m_label->setText(testo);
    emit PropertyChanged(QStringLiteral("Caption"));
}

void CvTristate::setBackColor(const QColor &c)
{
    m_backColor = c;
    emit PropertyChanged(QStringLiteral("BackColor"));
}

void CvTristate::setForeColor(const QColor &c)
{
    m_foreColor = c;
    emit PropertyChanged(QStringLiteral("ForeColor"));
}

void CvTristate::setEnabled(bool e)
{
    m_enabled = e;
    emit PropertyChanged(QStringLiteral("Enabled"));
}

void CvTristate::setFont(const QFont &f)
{
    QWidget::setFont(f);
    emit PropertyChanged(QStringLiteral("Font"));
}

void CvTristate::setBackStyle(int s)
{
    m_backStyle = s;
    emit PropertyChanged(QStringLiteral("BackStyle"));
}

void CvTristate::setBorderStyle(int s)
{
    m_borderStyle = s;
    emit PropertyChanged(QStringLiteral("BorderStyle"));
}

QSize CvTristate::sizeHint() const
{
    const QSize l = m_label->sizeHint();
    return {kLatoImmagine + kSpazioEtichetta + l.width(), std::max(kLatoImmagine, l.height() + kAltoEtichetta)};
}

bool CvTristate::eventFilter(QObject *obj, QEvent *event)
{
    if (obj != m_image && obj != m_label)
        return QWidget::eventFilter(obj, event);
    if (event->type() == QEvent::MouseButtonPress) {
        setValore(m_valore > 1 ? 0 : m_valore + 1);
        m_premuto = obj;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *w = static_cast<QWidget *>(obj);
        const bool sopra = w->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint());
        const bool stesso = m_premuto == obj;
        m_premuto = nullptr;
        if (stesso && sopra)
            emit Click();
        return true;
    }
    return QWidget::eventFilter(obj, event);
}

void CvTristate::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_image->move(0, 0);
    const int larghezza = width() - kLatoImmagine - kSpazioEtichetta;
    m_label->move(kLatoImmagine + kSpazioEtichetta, kAltoEtichetta);
    if (larghezza > 0)
        m_label->resize(larghezza, std::max(1, height() - kAltoEtichetta));
}
