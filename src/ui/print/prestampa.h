// The print dialog of every print job: printer or text file, preview, copies, the file name
// with replace or append, the shop data, and the page and printer set-up.
#pragma once

#include <common/dialogomodale.h>

class cl_stampa;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class vqButtons_H;
struct SceltaStampa;

// The save dialog for a text file of a print job: a relative or empty name starts in the
// documents folder, an appending job is not asked before an existing file is chosen, and
// ".txt" is added when no extension is given. Empty when cancelled.
[[nodiscard]] QString ChiediFileTesto(QWidget *parent, const QString &proposto, bool appendi);

class preStampa : public DialogoModale
{
    Q_OBJECT

public:
    explicit preStampa(QWidget *parent = nullptr);

    QRadioButton *optStampante = nullptr;
    QRadioButton *optFile = nullptr;
    QLabel *lblStampante = nullptr;
    QCheckBox *chkAnteprima = nullptr;
    QSpinBox *txtCopie = nullptr;
    QLabel *lblPagine = nullptr;
    QLineEdit *txtFile = nullptr;
    vqButtons_H *CmdSfoglia = nullptr;
    QRadioButton *optSovrascrivi = nullptr;
    QRadioButton *optAppendi = nullptr;
    QCheckBox *chkDatiRic = nullptr;
    vqButtons_H *CmdPagina = nullptr;
    vqButtons_H *CmdStampante = nullptr;
    vqButtons_H *CmdOk = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;

    // Shows a job's proposal; the page count is computed for the current printer.
    void carica(const SceltaStampa &scelta, cl_stampa *lavoro);
    // The user's choices (a relative file name is put in the documents folder).
    [[nodiscard]] SceltaStampa scelta() const;

private:
    void aggiornaStato();
    void aggiornaStampante();
    void sfoglia();
    void confermaScelta();

    cl_stampa *m_lavoro = nullptr;
};
