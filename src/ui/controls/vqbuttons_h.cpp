// The program's push button: properties, modes, keyboard, mouse and hover on a Qt push button.
#include "vqbuttons_h.h"

#include <common/risorse.h>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <array>

using namespace VqColors;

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

int vbButtons(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0)
        | (b & Qt::MiddleButton ? 4 : 0);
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

// The key code of the program's key events: letters and digits as upper-case characters,
// the keys the button cares about by their codes.
int vbKeyCode(int key)
{
    switch (key) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Space: return 32;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Tab: return 9;
    default: return key < 0x80 ? key : 0;
    }
}

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right
        || key == Qt::Key_Down;
}

// The usual pointer codes as Qt cursors.
Qt::CursorShape cursorOf(int pointer)
{
    static const std::array<Qt::CursorShape, 16> shapes = {
        Qt::ArrowCursor, Qt::ArrowCursor, Qt::CrossCursor, Qt::IBeamCursor,
        Qt::ArrowCursor, Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor, Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor, Qt::WhatsThisCursor, Qt::SizeAllCursor};
    return pointer >= 0 && pointer < int(shapes.size()) ? shapes[pointer] : Qt::ArrowCursor;
}

// Offsets of a custom-shaped button while pressed, by CustomClick.
QPoint nudgeOffset(int direction)
{
    static const std::array<QPoint, 9> offsets = {
        QPoint(0, 0), QPoint(0, -1), QPoint(1, -1), QPoint(-1, -1), QPoint(1, 1),
        QPoint(-1, 1), QPoint(1, 0), QPoint(0, 1), QPoint(-1, 0)};
    return offsets[direction];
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
    updateColors();
    setCaption(caption);
    applyIconSize();
    connect(this, &QPushButton::clicked, this, &vqButtons_H::onClicked);
}

// ---- properties ----------------------------------------------------------------------------

void vqButtons_H::setCaption(const QString &caption)
{
    m_caption = caption;
    setText(vqCaptionText(caption));
    calculateLayout();
    redraw();
}

void vqButtons_H::setCaptionAlign(int align)
{
    if (align < 0 || align > 2)
        return;
    if (align != 2 && m_pictureAlign >= 4 && hasPicture())
        return;
    m_captionAlign = align;
    calculateLayout();
    redraw();
}

void vqButtons_H::setPicture(const QIcon &picture)
{
    m_bitmap = QImage();
    setIcon(picture);
    if (m_shape >= 7)
        m_shape = 0;
    applyIconSize();
    rebuild();
}

void vqButtons_H::setPicture(const QImage &bitmap)
{
    m_bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
    setIcon(bitmap.isNull() ? QIcon() : QIcon(QPixmap::fromImage(bitmap)));
    if (m_shape >= 7 && bitmap.isNull())
        m_shape = 0;
    applyIconSize();
    rebuild();
}

void vqButtons_H::setPictureId(int resourceId)
{
    setPicture(Risorse::icona(resourceId));
}

void vqButtons_H::setPictureSize(int size)
{
    if (size < 0 || size > 4 || m_shape >= 7)
        return;
    m_picturePixels = vqPicturePixels(size);
    applyIconSize();
    calculateLayout();
    redraw();
}

void vqButtons_H::setPictureAlign(int align)
{
    if (align < 0 || align > 5)
        return;
    m_pictureAlign = align;
    if (align >= 4)
        m_captionAlign = 2;
    calculateLayout();
    redraw();
}

void vqButtons_H::applyIconSize()
{
    // The size the layouts of the windows measure the button with.
    const int side = m_picturePixels <= 32 ? m_picturePixels : qMax(16, height() - 8);
    setIconSize(QSize(side, side));
}

void vqButtons_H::setMode(int mode)
{
    if (mode < 0 || mode > 2 || mode == m_mode)
        return;
    if (mode == 0)
        setValue(false);
    m_mode = mode;
    setCheckable(mode != 0);
    setAutoExclusive(mode == 2);
    redraw();
}

bool vqButtons_H::Value() const
{
    return m_mode != 0 && isChecked();
}

void vqButtons_H::setValue(bool value)
{
    if (m_mode == 0)
        return;
    {
        const QSignalBlocker quiet(this);
        // Cleared from code, a set option button leaves its group with none set: Qt's
        // exclusivity would refuse it. Set, it clears the others as usual.
        const bool esclusivo = autoExclusive();
        if (!value)
            setAutoExclusive(false);
        setChecked(value);
        setAutoExclusive(esclusivo);
    }
    redraw();
}

void vqButtons_H::setButtonStyle(int style)
{
    if (style < 0 || style > 7)
        return;
    m_style = style;
    updateColors();
    rebuild();
}

void vqButtons_H::setButtonShape(int shape)
{
    if (shape < 0 || shape > 8)
        return;
    if (shape >= 7) {
        if (m_bitmap.isNull())
            return;
        m_picturePixels = 48;
    }
    m_shape = shape;
    m_captionAlign = 2;
    rebuild();
}

void vqButtons_H::setCaptionStyle(int style)
{
    if (style < 0 || style > 2)
        return;
    m_captionStyle = style;
    if (!m_caption.isEmpty()) {
        calculateLayout();
        redraw();
    }
}

void vqButtons_H::setCustomClick(int direction)
{
    if (direction >= 0 && direction <= 8)
        m_customClick = direction;
}

void vqButtons_H::setShowFocusRect(bool show)
{
    m_showFocusRect = show;
    redraw();
}

void vqButtons_H::setMousePointer(int pointer)
{
    m_mousePointer = pointer;
    if (pointer == 99)
        setCursor(m_mouseIcon);
    else if (pointer == 0)
        unsetCursor();
    else
        setCursor(cursorOf(pointer));
}

void vqButtons_H::setMouseIcon(const QCursor &icon)
{
    m_mouseIcon = icon;
    if (!icon.pixmap().isNull() || icon.shape() == Qt::BitmapCursor)
        setMousePointer(99);
}

void vqButtons_H::setFontStyle(int style)
{
    QFont f = font();
    vqApplyFontStyle(f, style);
    setFont(f);
    calculateLayout();
    redraw();
}

void vqButtons_H::setForeColor(int colour)
{
    if (m_colors.setFore(colour))
        Refresh();
}

void vqButtons_H::setBackColor(int colour)
{
    m_colors.setBack(colour);
    updateColors();
    redraw();
}

void vqButtons_H::setGradientColor(int colour)
{
    m_colors.setGradient(colour);
    updateColors();
    if (m_colors.gradientMode() != 0)
        redraw();
}

void vqButtons_H::setGradientMode(int mode)
{
    if (!m_colors.setGradientMode(mode))
        return;
    updateColors();
    redraw();
}

void vqButtons_H::setHoverColorLocks(int locks)
{
    m_colors.setLocks(locks);
    updateColors();
}

void vqButtons_H::setHoverForeColor(int colour)
{
    m_colors.setHoverFore(colour);
}

void vqButtons_H::setHoverBackColor(int colour)
{
    m_colors.setHoverBack(colour);
    updateColors();
}

void vqButtons_H::ResetDefaultColors()
{
    m_colors.reset();
    updateColors();
    redraw();
}

void vqButtons_H::Refresh()
{
    m_delayed = false;
    redraw();
}

void vqButtons_H::DelayDrawing(bool delay)
{
    m_delayed = delay;
    if (!delay)
        Refresh();
}

void vqButtons_H::updateColors()
{
    m_derived = deriveColors(m_style, translateSysColor(m_colors.back()),
                             translateSysColor(m_colors.hoverBack()));
}

bool vqButtons_H::hasPicture() const
{
    return !icon().isNull();
}

QSize vqButtons_H::pictureSize() const
{
    if (!m_bitmap.isNull())
        return m_bitmap.size();
    if (icon().isNull())
        return {};
    const QList<QSize> sizes = icon().availableSizes();
    return sizes.isEmpty() ? QSize(32, 32) : sizes.last();
}

// ---- outline and layout --------------------------------------------------------------------

void vqButtons_H::redraw()
{
    if (!m_delayed)
        update();
}

void vqButtons_H::rebuild()
{
    rebuildOutline();
    calculateLayout();
    redraw();
}

void vqButtons_H::rebuildOutline()
{
    if (m_delayed)
        return;
    VqShape s = vqBuildButtonRegion(m_shape, m_style, isEnabled(), size(), m_bitmap);
    if (!s.valid)
        return;
    m_outline = s;
    if (s.size != size()) {
        m_resizing = true;
        resize(s.size);
        m_resizing = false;
    }
    const QRegion whole(rect());
    if ((m_outline.region & whole) == whole)
        clearMask();
    else
        setMask(m_outline.region);
}

void vqButtons_H::calculateLayout()
{
    VqLayoutInput in;
    in.size = size();
    in.shape = m_shape;
    in.insetLeft = m_outline.insetLeft;
    in.insetRight = m_outline.insetRight > 0 ? m_outline.insetRight : width();
    in.caption = m_caption;
    in.captionAlign = m_captionAlign;
    in.captionStyle = m_captionStyle;
    in.pictureAlign = m_pictureAlign;
    in.picturePixels = m_picturePixels;
    in.picture = pictureSize();
    const QFontMetrics fm(font());
    m_layout = vqCalculateLayout(in, [&fm](const QString &text, QSize box) {
        return fm.boundingRect(QRect(QPoint(0, 0), box),
                               Qt::TextWordWrap | Qt::TextShowMnemonic, text)
            .size();
    });
    m_sizedPicture = QImage();
    const QSize target = m_layout.picture.toRect().size();
    if (!m_bitmap.isNull() && !target.isEmpty()) {
        m_sizedPicture = m_bitmap.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        vqCutTransparent(m_sizedPicture, nullptr, nullptr, nullptr);
    }
}

void vqButtons_H::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    if (m_picturePixels > 32)
        applyIconSize();
    if (m_resizing)
        return;
    rebuild();
}

void vqButtons_H::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        if (m_style == 3 && m_mode == 0 && m_shape <= 3)
            rebuild();
        else
            redraw();
    } else if (event->type() == QEvent::FontChange) {
        calculateLayout();
        redraw();
    } else if (event->type() == QEvent::PaletteChange) {
        updateColors();
        redraw();
    }
}

// ---- the click rule and modes --------------------------------------------------------------

void vqButtons_H::nextCheckState()
{
    const bool before = isChecked();
    QPushButton::nextCheckState();
    m_checkChanged = before != isChecked();
}

void vqButtons_H::onClicked()
{
    const bool changed = m_checkChanged;
    m_checkChanged = false;
    // A set option button clicked again says nothing.
    if (m_mode == 2 && !changed)
        return;
    redraw();
    emit Click();
}

bool vqButtons_H::groupHasValue() const
{
    if (!parentWidget())
        return false;
    const auto members = parentWidget()->findChildren<vqButtons_H *>(Qt::FindDirectChildrenOnly);
    for (const vqButtons_H *b : members) {
        if (b->m_mode == 2 && b->Value())
            return true;
    }
    return false;
}

// ---- mouse ---------------------------------------------------------------------------------

void vqButtons_H::mousePressEvent(QMouseEvent *event)
{
    m_lastButton = vbButton(event->button());
    QPushButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        m_heldDown = true;
        m_delayed = false;
        nudge(isDown());
        redraw();
    }
    const QPointF p = event->position();
    emit MouseDown(m_lastButton, vbShift(event->modifiers()), p.x(), p.y());
}

void vqButtons_H::mouseReleaseEvent(QMouseEvent *event)
{
    m_heldDown = false;
    if (m_lastButton == -1 && event->button() == Qt::LeftButton) {
        // The release of a double click's second press: DoubleClick told it, no second Click
        // (a command would run twice, a check button toggle back).
        setDown(false);
    } else {
        QPushButton::mouseReleaseEvent(event);
    }
    if (event->button() == Qt::LeftButton) {
        nudge(false);
        m_delayed = false;
        redraw();
    }
    const QPointF p = event->position();
    emit MouseUp(vbButton(event->button()), vbShift(event->modifiers()), p.x(), p.y());
    m_lastButton = vbButton(event->button());
}

void vqButtons_H::mouseMoveEvent(QMouseEvent *event)
{
    const bool wasDown = isDown();
    QPushButton::mouseMoveEvent(event);
    if (wasDown != isDown()) {
        nudge(isDown());
        redraw();
    }
    const QPointF p = event->position();
    emit MouseMove(vbButtons(event->buttons()), vbShift(event->modifiers()), p.x(), p.y());
}

void vqButtons_H::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit DoubleClick(m_lastButton);
    if (m_lastButton == 1 && event->button() == Qt::LeftButton) {
        mousePressEvent(event);
        m_lastButton = -1;
        return;
    }
    const QPointF p = event->position();
    emit MouseDown(1, 0, p.x(), p.y());
}

// A pressed custom-shaped command button moves by its CustomClick offset and back.
void vqButtons_H::nudge(bool pressed)
{
    if (m_customClick == 0 || m_mode != 0 || m_shape < 7)
        return;
    if (pressed && !m_nudged) {
        move(pos() + nudgeOffset(m_customClick));
        m_nudged = true;
    } else if (!pressed && m_nudged) {
        move(pos() - nudgeOffset(m_customClick));
        m_nudged = false;
    }
}

void vqButtons_H::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    if (m_hovering)
        return;
    m_hovering = true;
    emit MouseOnButton(true);
    m_delayed = false;
    if (event->buttons() & Qt::LeftButton)
        m_heldDown = true;
    redraw();
}

void vqButtons_H::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    if (!m_hovering)
        return;
    m_hovering = false;
    m_delayed = false;
    emit MouseOnButton(false);
    m_heldDown = false;
    redraw();
}

// ---- keyboard ------------------------------------------------------------------------------

void vqButtons_H::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (isArrow(key)) {
        // The arrows move the focus through the window, as the container would, also onto
        // the unset options of a group (which the tab key passes over).
        moveFocus(key == Qt::Key_Right || key == Qt::Key_Down);
        event->accept();
        return;
    }
    if (key == Qt::Key_Space && !event->isAutoRepeat())
        m_heldDown = true;
    QPushButton::keyPressEvent(event);
    if (key == Qt::Key_Space)
        event->accept();
    emit KeyDown(vbKeyCode(key), vbShift(event->modifiers()));
    if (!event->text().isEmpty())
        emit KeyPress(event->text().at(0).unicode());
}

void vqButtons_H::moveFocus(bool next)
{
    QWidget *w = this;
    do {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        const auto *option = qobject_cast<QAbstractButton *>(w);
        const bool reachable = (w->focusPolicy() & Qt::TabFocus)
            || (option && option->autoExclusive() && (w->focusPolicy() & Qt::ClickFocus));
        if (reachable && w->isVisibleTo(window()) && w->isEnabled() && w->window() == window()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    } while (w != this);
}

void vqButtons_H::keyReleaseEvent(QKeyEvent *event)
{
    m_heldDown = false;
    const int key = event->key();
    const int shift = vbShift(event->modifiers());
    if (key == Qt::Key_Shift)
        return;
    if (isArrow(key)) {
        if (m_mode == 2 && !Value())
            click();
        event->accept();
        return;
    }
    if (key == Qt::Key_Space && isDown() && !event->isAutoRepeat()) {
        if (m_mode != 0) {
            emit KeyUp(32, shift);
            QPushButton::keyReleaseEvent(event);
            return;
        }
        QPushButton::keyReleaseEvent(event);
        emit KeyUp(32, shift);
        return;
    }
    QPushButton::keyReleaseEvent(event);
    emit KeyUp(vbKeyCode(key), shift);
}

void vqButtons_H::focusInEvent(QFocusEvent *event)
{
    QPushButton::focusInEvent(event);
    if (m_mode == 2 && !Value() && !groupHasValue())
        click();
    redraw();
}

void vqButtons_H::focusOutEvent(QFocusEvent *event)
{
    QPushButton::focusOutEvent(event);
    redraw();
}

void vqButtons_H::showEvent(QShowEvent *event)
{
    QPushButton::showEvent(event);
    // Enter on a default check or option button is not a click: the window's key goes
    // through here first.
    QWidget *w = window();
    if (w != this && w != m_filteredWindow) {
        if (m_filteredWindow)
            m_filteredWindow->removeEventFilter(this);
        m_filteredWindow = w;
        w->installEventFilter(this);
    }
}

bool vqButtons_H::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_mode != 0 && isDefault()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            return true;
        }
    }
    return QPushButton::eventFilter(watched, event);
}
