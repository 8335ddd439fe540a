// The number grid: nine rows of ten numbers (1..90) to click on, with row and column markers.
#pragma once

#include <common/selezionenumeri.h>

#include <QString>
#include <QWidget>

class QLabel;
class QTableWidget;

// ctlNumSel: the numbers 1..N of the current game (90 until setGioco). A click on a number
// toggles it; `selezione` follows every change made by the user, by setNumero (not silent)
// and by selTutti, never setNumsbyStr, Reset or setGioco.
class ctlNumSel : public QWidget
{
    Q_OBJECT

public:
    explicit ctlNumSel(QWidget *parent = nullptr);

    void setGioco(int ngioco);
    [[nodiscard]] int numeri() const { return m_sel.numeri(); }

    [[nodiscard]] bool getNumero(int i) const { return m_sel.getNumero(i); }
    void setNumero(int i, bool valore, bool silent = false);
    void selTutti();
    [[nodiscard]] int contaSel() const { return m_sel.contaSel(); }
    [[nodiscard]] QString getStrNums() const { return m_sel.getStrNums(); }
    // Replaces the selection with the numbers of s; an invalid text shows the parser's
    // message and leaves the selection. Raises nothing.
    bool setNumsbyStr(const QString &s);
    void Reset();
    // Font size of the number cells, widths and heights of the cells (twips).
    void setdim(double dimfont, int lcella, int hcella);

    // Adds formations separated by ";" (for the formation selector).
    bool aggiungiFormazioni(const QString &testo);

    [[nodiscard]] QTableWidget *griglia() const { return m_griglia; }
    // Cell of number i (row, column of the grid).
    [[nodiscard]] static int rigaDi(int i) { return (i - 1) / 10 + 1; }
    [[nodiscard]] static int colonnaDi(int i) { return (i - 1) % 10 + 1; }

signals:
    void selezione();

private:
    void ridisegna();
    void cellaCliccata(int riga, int colonna);

    SelezioneNumeri m_sel;
    QTableWidget *m_griglia = nullptr;
    QLabel *m_conta = nullptr;
};
