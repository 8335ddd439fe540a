// The program's push button: caption, picture, value and a click event, on a Qt push button.
#pragma once

#include <QIcon>
#include <QPushButton>
#include <QString>

// vqButtons_H: the command button of nearly every window. The windows set Caption, Picture,
// Value, Enabled and the tooltip, and handle Click. Mode 1 makes it a check button, Mode 2 an
// option button (one set per parent widget). In a caption "||" is a line break and "&" marks
// the access key.
class vqButtons_H : public QPushButton
{
    Q_OBJECT

public:
    explicit vqButtons_H(QWidget *parent = nullptr);
    vqButtons_H(const QString &caption, QWidget *parent = nullptr);

    [[nodiscard]] QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // 0 left, 1 right, 2 centre (the default).
    [[nodiscard]] int CaptionAlign() const { return m_captionAlign; }
    void setCaptionAlign(int align);

    [[nodiscard]] QIcon Picture() const { return icon(); }
    void setPicture(const QIcon &picture);
    // The picture from the program's icon resources (see Risorse); no picture for an unknown id.
    void setPictureId(int resourceId);

    // 0 16x16, 1 24x24, 2 32x32 (3 and 4 fit the picture to the button's height).
    [[nodiscard]] int PictureSize() const { return m_pictureSize; }
    void setPictureSize(int size);

    // 0 command button, 1 check button, 2 option button.
    [[nodiscard]] int Mode() const { return m_mode; }
    void setMode(int mode);

    // Set state of a check or option button; always False for a command button.
    [[nodiscard]] bool Value() const;
    void setValue(bool value);

    [[nodiscard]] QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString &text) { setToolTip(text); }

signals:
    // The button's command: a left click, the space bar, the access key, Enter on a default.
    void Click();
    // Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 ctrl, 4 alt; X, Y in pixels.
    void MouseDown(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyCaptionAlign();
    void applyIconSize();

    QString m_caption;
    int m_captionAlign = 2;
    int m_pictureSize = 0;
    int m_mode = 0;
};
