// The window of bivalent and trivalent pairs or numbers: pairs (numbers) of the Lotto whose
// current delay is the same on two or three of the selected wheels, one row per pair (number)
// and group of wheels, with the delay on every wheel. Elabora computes (Bivalenti in the core)
// and fills the grid; a header click sorts, a click on the first column drags the row into the
// forecasts container, a double click on a date opens the archive window at that date.
// frmAmbiBiv and frmEstrattiBiv are its two forms.
#pragma once

#include <platform/finestrafiglia.h>

class FlexGrid;
class QComboBox;
class QLabel;
class vqButtons_H;

class FinestraBivalenti : public FinestraFiglia
{
    Q_OBJECT

public:
    // coppie: pairs (frmAmbiBiv), else numbers (frmEstrattiBiv).
    explicit FinestraBivalenti(bool coppie, QWidget *parent = nullptr);
    ~FinestraBivalenti() override;

    static QString paginaAiuto();

    QLabel *Label1 = nullptr;
    FlexGrid *grid = nullptr;
    QComboBox *Combo1 = nullptr; // 0 "Bivalenti", 1 "Trivalenti"
    vqButtons_H *CmdTabella = nullptr;
    vqButtons_H *CmdElabora = nullptr;

    // A header click, as the mouse does.
    void ordina(int colonna);
    // What a drag from a cell carries ("formation TAB wheels"); empty when it does not drag.
    [[nodiscard]] QString testoTrascinamento(int riga, int colonna) const;
    // The double click on a cell: the archive window at the date of column 3.
    void apriData(int riga, int colonna);

private:
    void elabora();
    bool calcola(int valenza);

    bool m_coppie;
    int m_direzione = 0; // the sort direction of the last header click
};

class frmAmbiBiv : public FinestraBivalenti
{
    Q_OBJECT

public:
    explicit frmAmbiBiv(QWidget *parent = nullptr);
};

class frmEstrattiBiv : public FinestraBivalenti
{
    Q_OBJECT

public:
    explicit frmEstrattiBiv(QWidget *parent = nullptr);
};
