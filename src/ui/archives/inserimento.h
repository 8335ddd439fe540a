// The Lotto insert-a-draw dialog: 55 number boxes (eleven wheels of five), the date, and
// the draw taken from the clipboard; "Inserisci" checks the draw and inserts it at the end
// of the archive or after a given draw.
#pragma once

#include <functional>

#include <common/dialogomodale.h>

#include <array>

class QDateEdit;
class QLabel;
class QLineEdit;
class CvCaption;
class vqButtons_H;
class cl_archivio;

class inserimento : public DialogoModale
{
    Q_OBJECT

public:
    explicit inserimento(QWidget *parent = nullptr);

    void initArchivio(cl_archivio *arc);
    bool inserimentofondo = true;
    int puntodiinser = 0;
    // Fills the boxes and the date from the clipboard; false (with the message) when the
    // clipboard holds no draw.
    bool incolla();
    // The "Inserisci" command.
    void inserisci();
    // Boxes 1..55 (index 0 unused).
    std::array<QLineEdit *, 56> Text4{};
    std::array<QLabel *, 11> Label2{};
    QDateEdit *DTPicker1 = nullptr;
    QLabel *Label3 = nullptr;
    CvCaption *CvCaption1 = nullptr;
    vqButtons_H *CmdInserisci = nullptr;
    vqButtons_H *CmdPaste = nullptr;
    vqButtons_H *cmdAzzera = nullptr;
    vqButtons_H *Command6 = nullptr;

    // Opens the online archive update (installed by the main window).
    static std::function<void()> &apriAggiornamento();
    vqButtons_H *CmdAnnulla = nullptr;
    [[nodiscard]] int corrente() const { return m_corrente; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void rendiCorrente(int i, bool fuoco);
    void azzera();

    cl_archivio *m_arc = nullptr;
    int m_corrente = 1;
};
