// The three-state box of the condition editors: a picture showing the state and a caption.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

class QLabel;

// CvTristate: `valore` 0 (grey disc), 1 (orange-red disc), 2 (blue disc with an "r"); a value
// outside 0..2 is stored as 0. A mouse press on the picture or the caption moves the state
// 0 -> 1 -> 2 -> 0 at once; Click follows when the button is released over the same element.
// Setting `valore` from code never raises Click. The other properties are kept and reported
// only, as the form designer saved them.
class CvTristate : public QWidget
{
    Q_OBJECT

public:
    explicit CvTristate(QWidget *parent = nullptr);

    [[nodiscard]] int valore() const { return m_valore; }
    void setValore(int v);
    [[nodiscard]] QString Caption() const;
    void setCaption(const QString &testo);

    [[nodiscard]] QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor &c);
    [[nodiscard]] QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor &c);
    [[nodiscard]] bool Enabled() const { return m_enabled; }
    void setEnabled(bool e);
    [[nodiscard]] QFont Font() const { return font(); }
    void setFont(const QFont &f);
    [[nodiscard]] int BackStyle() const { return m_backStyle; }
    void setBackStyle(int s);
    [[nodiscard]] int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int s);
    void Refresh() {}

    // The picture of a state (0..2), 16 x 16 pixels.
    [[nodiscard]] static QPixmap immagine(int stato);

    [[nodiscard]] QLabel *Image1() const { return m_image; }
    [[nodiscard]] QLabel *Label1() const { return m_label; }

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void Click();
    // A property was assigned ("valore", "Caption", "BackColor" ...).
    void PropertyChanged(const QString &nome);

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_image;
    QLabel *m_label;
    QObject *m_premuto = nullptr;
    int m_valore = 0;
    QColor m_backColor{0, 0, 0};
    QColor m_foreColor{0, 0, 0};
    bool m_enabled = false;
    int m_backStyle = 0;
    int m_borderStyle = 0;
};
