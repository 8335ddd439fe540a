// The main window: a multiple-document frame from which every other window is opened.
#pragma once

#include <QMainWindow>

class QMdiArea;

class kvmain : public QMainWindow
{
    Q_OBJECT

public:
    explicit kvmain(QWidget *parent = nullptr);

    [[nodiscard]] QMdiArea *area() const { return m_area; }

private:
    QMdiArea *m_area = nullptr;
};
