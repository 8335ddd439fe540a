// The euro amount box: a flat one-line box whose amount is rounded to five cents.
#pragma once

#include <platform/vbnumerics.h>

#include <QLineEdit>

// txteuro: typing takes digits, the comma, backspace and Enter. On Enter, on a click in the
// box and when it loses the focus the amount is rounded to a multiple of 0.05, written back
// as money text and Change is raised. setValore raises nothing.
class txteuro : public QLineEdit
{
    Q_OBJECT

public:
    explicit txteuro(QWidget *parent = nullptr);

    // The amount of the text; 0 when empty or not a number.
    [[nodiscard]] Vb::Currency valore() const;
    void setValore(Vb::Currency valore);
    // Selects the whole text and takes the focus.
    void seleztutto();

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void conferma();
};
