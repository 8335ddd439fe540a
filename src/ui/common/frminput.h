// The one-line text input dialog and its entry point.
#pragma once

#include "dialogomodale.h"

class CvCaption;
class QLabel;
class QLineEdit;
class vqButtons_H;

// frminput: prompt Label1, text Text1, CmdAnnulla and CmdOk. Enter in the text is Ok; Esc
// does nothing and there is no close box.
class frminput : public DialogoModale
{
    Q_OBJECT

public:
    explicit frminput(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    CvCaption *CvCaption1 = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;
    vqButtons_H *CmdOk = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

namespace Principale {

// Asks the user for a text. When confirmed the answer gets the typed text and the result is
// true; otherwise the answer is left as it was and the result is false.
bool InputTesto(const QString &iniziale, const QString &titolo, const QString &domanda,
                QString &risposta, const QString &paginaAiuto = QString(),
                QWidget *owner = nullptr);

} // namespace Principale
