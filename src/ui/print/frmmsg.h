// The busy window shown while a print is being prepared: a picture, one line of text and a
// progress bar (hidden unless a caller shows it), white, without frame, on top of every
// window without taking the focus.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

class frmmsg : public QWidget
{
    Q_OBJECT

public:
    explicit frmmsg(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *lblmsg = nullptr;
    QProgressBar *pb1 = nullptr;

    // Sets the label's text, centres it and repaints at once (the caller keeps working).
    void setMessaggio(const QString &testo);

signals:
    void messaggioCambiato(const QString &testo);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void disponi();
};
