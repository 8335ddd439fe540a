// The new-draw dialog of the six file games other than the Lotto: a new draw or the
// correction of one, numbers typed in drawing order (SuperEnalotto, EuroJackpot,
// MillionDay) or clicked on a grid (SiVinceTutto, VinciCasa, WinForLife), bonus and extra
// numbers in one or two lists, the date (and for WinForLife the hour).
#pragma once

#include <common/dialogomodale.h>

#include <QDateTime>
#include <vector>

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTimeEdit;
class vqButtons_H;
class cl_archivio;

class irishnew : public DialogoModale
{
    Q_OBJECT

public:
    explicit irishnew(QWidget *parent = nullptr);

    // Binds the dialog to a game; the proposed date follows draw numeroestrprecedente (0:
    // the last draw).
    void setGioco(int codice, int numeroestrprecedente);
    void coloragrid();
    // The J-th chosen number in ascending order (grid); 0 when fewer.
    [[nodiscard]] int getnumbersel(int J) const;
    [[nodiscard]] bool GetRisposta() const { return m_confermata; }
    void setNumero(int n, bool valore);
    // The I-th valid number of Text1 in typed order; 0 when fewer.
    [[nodiscard]] int getNumbersOrd(int I) const;
    void incolladaappunti() {}

    [[nodiscard]] bool modotesto() const { return m_modotesto; }
    [[nodiscard]] int codicegioco() const { return m_codice; }

    QLineEdit *Text1 = nullptr;
    QLabel *Label3 = nullptr;
    QTableWidget *grid = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *comboJolly = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *combojolly2 = nullptr;
    QLabel *Label4 = nullptr;
    QDateTimeEdit *DTPicker1 = nullptr;
    QTimeEdit *DTPicker2 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Titolo = nullptr;
    vqButtons_H *CmdOk = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;
    vqButtons_H *cmdErase = nullptr;
    vqButtons_H *CmdPaste = nullptr;

private:
    [[nodiscard]] std::vector<int> pezzi() const;
    void testoCambiato();
    void aggiornaEtichetta(int conta);
    void cancella();
    void ok();
    void cellaCliccata(int riga, int colonna);

    cl_archivio *m_arc = nullptr;
    int m_codice = 0;
    int m_nn = 90, m_ne = 6, m_nb = 0, m_nx = 0, m_nnx = 0;
    bool m_modotesto = false;
    int m_righe = 0;
    std::vector<bool> m_scelti;
    bool m_confermata = false;
};
