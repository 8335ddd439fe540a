// The caption label: a one-line heading over an etched rule (a grey line, a white one under it).
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

// CvCaption: titles a group of fields; with an empty caption it is a plain rule; disabled,
// its text is greyed and the rule stays as it is. The text is
// drawn in Tahoma 8.25 points in a band 195 twips high, the grey line lies 210 twips from the
// top and the white one 225, all scaled with the screen. BackColor, ForeColor, Font,
// BackStyle and BorderStyle are kept for whoever reads them and change nothing drawn.
class CvCaption : public QLabel
{
    Q_OBJECT

public:
    explicit CvCaption(QWidget *parent = nullptr);
    CvCaption(const QString &caption, QWidget *parent = nullptr);

    [[nodiscard]] QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    [[nodiscard]] QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor &c) { m_backColor = c; }
    [[nodiscard]] QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor &c) { m_foreColor = c; }
    [[nodiscard]] QFont Font() const { return m_font; }
    void setFontProprieta(const QFont &f) { m_font = f; }
    [[nodiscard]] int BackStyle() const { return m_backStyle; }
    void setBackStyle(int v) { m_backStyle = v; }
    [[nodiscard]] int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int v) { m_borderStyle = v; }
    void Refresh() {}

    // The text band's height and the two lines' places, in pixels of this screen.
    [[nodiscard]] int altezzaTesto() const;
    [[nodiscard]] int rigaGrigia() const;
    [[nodiscard]] int rigaBianca() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] int pixel(int twips) const;

    QColor m_backColor = QColor(0, 0, 0);
    QColor m_foreColor = QColor(0, 0, 0);
    QFont m_font;
    int m_backStyle = 0;
    int m_borderStyle = 0;
};
