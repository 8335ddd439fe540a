// The program's push button: drawn by itself in eight looks and nine outlines, on a Qt push button.
#pragma once

#include "vqbuttonlayout.h"
#include "vqbuttonprops.h"
#include "vqbuttonshape.h"
#include "vqbuttonstyles.h"

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QString>

class QPainter;

// vqButtons_H: the command button of nearly every window. The windows set Caption, Picture,
// Value, Enabled and the tooltip, and handle Click. Mode 1 makes it a check button, Mode 2 an
// option button (one set per parent widget). In a caption "||" is a line break and "&" marks
// the access key. Qt keeps the focus, the access key and the dialogs' default button; the
// button paints itself (face, gradient, picture, caption, bevel, focus mark) and its outline
// limits where it can be clicked.
class vqButtons_H : public QPushButton
{
    Q_OBJECT

public:
    explicit vqButtons_H(QWidget *parent = nullptr);
    vqButtons_H(const QString &caption, QWidget *parent = nullptr);

    [[nodiscard]] QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // 0 left, 1 right, 2 centre (the default); left and right are refused while a picture is
    // set above or below the caption.
    [[nodiscard]] int CaptionAlign() const { return m_captionAlign; }
    void setCaptionAlign(int align);

    [[nodiscard]] QIcon Picture() const { return icon(); }
    void setPicture(const QIcon &picture);
    // A bitmap whose top-left colour (within 3 each way) is transparent; custom outlines
    // (shapes 7 and 8) need one.
    void setPicture(const QImage &bitmap);
    // The picture from the program's icon resources (see Risorse); no picture for an unknown id.
    void setPictureId(int resourceId);

    // 0 16x16, 1 24x24, 2 32x32, 3 stretched over the button, 4 fitted keeping proportions.
    [[nodiscard]] int PictureSize() const { return vqPictureSizeOf(m_picturePixels); }
    void setPictureSize(int size);

    // 0 left edge, 1 left of the caption, 2 right edge, 3 right of the caption, 4 top centre,
    // 5 bottom centre.
    [[nodiscard]] int PictureAlign() const { return m_pictureAlign; }
    void setPictureAlign(int align);

    // 0 command button, 1 check button, 2 option button.
    [[nodiscard]] int Mode() const { return m_mode; }
    void setMode(int mode);

    // Set state of a check or option button; always False for a command button. Setting it
    // raises no Click.
    [[nodiscard]] bool Value() const;
    void setValue(bool value);

    // 0..7: the eight looks.
    [[nodiscard]] int ButtonStyle() const { return m_style; }
    void setButtonStyle(int style);
    // 0 rectangle, 1..3 slanted sides, 4..6 ellipses, 7 and 8 the outline of the bitmap picture.
    [[nodiscard]] int ButtonShape() const { return m_shape; }
    void setButtonShape(int shape);
    // 0 flat, 1 embossed, 2 engraved caption.
    [[nodiscard]] int CaptionStyle() const { return m_captionStyle; }
    void setCaptionStyle(int style);
    // Custom shapes only: 1..8 the direction the button moves while pressed.
    [[nodiscard]] int CustomClick() const { return m_customClick; }
    void setCustomClick(int direction);
    [[nodiscard]] bool ShowFocusRect() const { return m_showFocusRect; }
    void setShowFocusRect(bool show);

    // The pointer over the button: the usual codes (0 default, 1 arrow, 2 cross, 3 I-beam,
    // 11 hourglass, ...), 99 the MouseIcon.
    [[nodiscard]] int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);
    [[nodiscard]] QCursor MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QCursor &icon);

    // 2 bold, 4 italic, 8 underline.
    [[nodiscard]] int FontStyle() const { return vqFontStyleOf(font()); }
    void setFontStyle(int style);

    // Colours: red in the low byte; 0x8000000F the button face, 0x80000012 its text.
    [[nodiscard]] int ForeColor() const { return m_colors.fore(); }
    void setForeColor(int colour);
    [[nodiscard]] int BackColor() const { return m_colors.back(); }
    void setBackColor(int colour);
    [[nodiscard]] int GradientColor() const { return m_colors.gradient(); }
    void setGradientColor(int colour);
    // 0 none, 1 left to right, 2 right to left, 3 top to bottom, 4 bottom to top.
    [[nodiscard]] int GradientMode() const { return m_colors.gradientMode(); }
    void setGradientMode(int mode);
    // 1 keeps the hover back colour, 2 the hover text colour, 3 both.
    [[nodiscard]] int HoverColorLocks() const { return m_colors.locks(); }
    void setHoverColorLocks(int locks);
    [[nodiscard]] int HoverForeColor() const { return m_colors.hoverFore(); }
    void setHoverForeColor(int colour);
    [[nodiscard]] int HoverBackColor() const { return m_colors.hoverBack(); }
    void setHoverBackColor(int colour);
    void ResetDefaultColors();

    // Paints again; DelayDrawing(true) ... DelayDrawing(false) paints a series of changes once.
    void Refresh();
    void DelayDrawing(bool delay);

    [[nodiscard]] QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString &text) { setToolTip(text); }

    // What the painting and the tests read.
    [[nodiscard]] bool Hovering() const { return m_hovering; }
    [[nodiscard]] const VqShape &Outline() const { return m_outline; }
    [[nodiscard]] const VqLayout &Layout() const { return m_layout; }

signals:
    // The button's command: a left click, the space bar, the access key, Enter on a default.
    void Click();
    // Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 ctrl, 4 alt; X, Y in pixels.
    void MouseDown(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    void KeyUp(int keyCode, int shift);
    // True when the pointer came onto the button, False when it left.
    void MouseOnButton(bool onButton);
    void DoubleClick(int button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void nextCheckState() override;

private:
    void onClicked();
    void redraw();
    void rebuild();
    void rebuildOutline();
    void calculateLayout();
    void updateColors();
    void applyIconSize();
    void nudge(bool pressed);
    void moveFocus(bool next);
    [[nodiscard]] bool groupHasValue() const;
    [[nodiscard]] bool hasPicture() const;
    [[nodiscard]] QSize pictureSize() const;
    [[nodiscard]] VqPaintState paintState() const;

    // Painting layers.
    int prepareShapeClip(QPainter &p, const VqPaintState &s) const;
    void paintFace(QPainter &p, const VqPaintState &s, const VqStyleChoice &c) const;
    void paintGradient(QPainter &p, int mode, int first, int second) const;
    void drawCaption(QPainter &p, const VqPaintState &s, const VqStyleChoice &c) const;
    void drawPicture(QPainter &p, const QRect &rect) const;
    void drawBevel(QPainter &p, const VqPaintState &s, const VqStyleChoice &c) const;
    void drawFocus(QPainter &p, const VqPaintState &s, const VqStyleChoice &c) const;
    void drawFrame(QPainter &p, const VqPaintState &s, const VqStyleChoice &c,
                   int paintResult) const;

    QString m_caption;
    int m_captionAlign = 2;
    int m_picturePixels = 16;
    int m_pictureAlign = 0;
    int m_mode = 0;
    int m_style = 0;
    int m_shape = 0;
    int m_captionStyle = 0;
    int m_customClick = 0;
    bool m_showFocusRect = true;
    int m_mousePointer = 0;
    QCursor m_mouseIcon;
    QImage m_bitmap;       // a bitmap picture (key-colour transparency), null for an icon
    VqButtonColorSet m_colors;
    VqColors::DerivedColors m_derived;
    VqShape m_outline;
    VqLayout m_layout;
    QImage m_sizedPicture; // the bitmap at the picture rectangle's size, cleaned for keying
    bool m_delayed = false;
    bool m_hovering = false;
    bool m_heldDown = false;
    bool m_checkChanged = false;
    bool m_nudged = false;
    bool m_resizing = false;
    int m_lastButton = 0;
    QPointer<QWidget> m_filteredWindow;
};
