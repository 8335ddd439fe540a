// The about window: the program's picture, its description, version and contact texts from
// the language file, and an Ok button. One instance, shown modal over the main window.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class vqButtons_H;

class about : public QDialog
{
    Q_OBJECT

public:
    explicit about(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *lbl1 = nullptr;
    QLabel *lbl2 = nullptr;
    QLabel *Label6 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    vqButtons_H *cmdOk = nullptr;

    // The single instance, created on first use (owned by the owner given then).
    static about *istanza(QWidget *owner);
    // Shows the single instance modal with the main window as owner.
    static void mostra(QWidget *owner);
};
