// Busy window.
#include "frmmsg.h"

#include <common/risorse.h>
#include <platform/twips.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

frmmsg::frmmsg(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                          | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("frmmsg"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFixedSize(Twips::toPixelsX(7305), Twips::toPixelsY(2745));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    const QPixmap figura = Risorse::immagine(2400);
    if (!figura.isNull())
        Image1->setPixmap(figura.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image1->adjustSize();

    lblmsg = new QLabel(this);
    lblmsg->setObjectName(QStringLiteral("lblmsg"));
    QFont f(QStringLiteral("Tahoma"), 12);
    lblmsg->setFont(f);
    lblmsg->setAlignment(Qt::AlignCenter);
    lblmsg->setAttribute(Qt::WA_TranslucentBackground);

    pb1 = new QProgressBar(this);
    pb1->setObjectName(QStringLiteral("pb1"));
    pb1->setTextVisible(false);
    pb1->setFixedHeight(Twips::toPixelsY(255));
    pb1->hide();

    if (const QScreen *s = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    disponi();
}

void frmmsg::setMessaggio(const QString &testo)
{
    lblmsg->setText(testo);
    disponi();
    if (isVisible())
        repaint();
    emit messaggioCambiato(testo);
}

void frmmsg::disponi()
{
    const int barra = pb1->height();
    Image1->move((width() - Image1->width()) / 2,
                 std::max(0, (height() - Image1->height() - barra) / 2 - 24));
    pb1->setGeometry(20, height() - barra - 40, width() - 40, barra);
    lblmsg->adjustSize();
    lblmsg->move((width() - lblmsg->width()) / 2,
                 std::max(Image1->geometry().bottom() + 4, (height() - lblmsg->height() - barra) / 2 + 24));
}

void frmmsg::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    disponi();
}

void frmmsg::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(QPen(QColor(0, 0, 255), 1));
    p.drawRect(5, 5, width() - 20, height() - 20);
}
