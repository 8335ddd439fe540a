// The program's push button on QPushButton: the members the windows set and the Click event.
#include "vqbuttons_h.h"

#include <common/risorse.h>

#include <QMouseEvent>

namespace {

int vbButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int vbShift(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier)
        s |= 1;
    if (m & Qt::ControlModifier)
        s |= 2;
    if (m & Qt::AltModifier)
        s |= 4;
    return s;
}

} // namespace

vqButtons_H::vqButtons_H(QWidget *parent)
    : vqButtons_H(QString(), parent)
{
}

vqButtons_H::vqButtons_H(const QString &caption, QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    setCaption(caption);
    applyIconSize();
    connect(this, &QPushButton::clicked, this, [this] { emit Click(); });
}

void vqButtons_H::setCaption(const QString &caption)
{
    m_caption = caption;
    QString shown = caption;
    shown.replace(QStringLiteral("||"), QStringLiteral("\n"));
    setText(shown);
}

void vqButtons_H::setCaptionAlign(int align)
{
    if (align < 0 || align > 2)
        return;
    m_captionAlign = align;
    applyCaptionAlign();
}

void vqButtons_H::applyCaptionAlign()
{
    switch (m_captionAlign) {
    case 0: setStyleSheet(QStringLiteral("text-align: left; padding-left: 6px;")); break;
    case 1: setStyleSheet(QStringLiteral("text-align: right; padding-right: 6px;")); break;
    default: setStyleSheet(QString()); break;
    }
}

void vqButtons_H::setPicture(const QIcon &picture)
{
    setIcon(picture);
    applyIconSize();
}

void vqButtons_H::setPictureId(int resourceId)
{
    setPicture(Risorse::icona(resourceId));
}

void vqButtons_H::setPictureSize(int size)
{
    if (size < 0 || size > 4)
        return;
    m_pictureSize = size;
    applyIconSize();
}

void vqButtons_H::applyIconSize()
{
    int side = 16;
    switch (m_pictureSize) {
    case 1: side = 24; break;
    case 2: side = 32; break;
    case 3:
    case 4: side = qMax(16, height() - 8); break;
    default: break;
    }
    setIconSize(QSize(side, side));
}

void vqButtons_H::setMode(int mode)
{
    if (mode < 0 || mode > 2 || mode == m_mode)
        return;
    if (mode == 0)
        setChecked(false);
    m_mode = mode;
    setCheckable(mode != 0);
    setAutoExclusive(mode == 2);
}

bool vqButtons_H::Value() const
{
    return m_mode != 0 && isChecked();
}

void vqButtons_H::setValue(bool value)
{
    if (m_mode == 0)
        return;
    setChecked(value);
}

void vqButtons_H::mousePressEvent(QMouseEvent *event)
{
    QPushButton::mousePressEvent(event);
    const QPointF p = event->position();
    emit MouseDown(vbButton(event->button()), vbShift(event->modifiers()), p.x(), p.y());
}

void vqButtons_H::mouseReleaseEvent(QMouseEvent *event)
{
    QPushButton::mouseReleaseEvent(event);
    const QPointF p = event->position();
    emit MouseUp(vbButton(event->button()), vbShift(event->modifiers()), p.x(), p.y());
}

void vqButtons_H::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    if (m_pictureSize >= 3)
        applyIconSize();
}
