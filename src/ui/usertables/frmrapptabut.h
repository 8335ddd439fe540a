// "Rapporto formazione da Tabelle Utente": every group of the user tables of the game's
// number set that holds all the typed numbers, with its delay, record, frequency and index
// over the game's active range (RapportoTabelle in the core).
#pragma once

#include <usertables/finestragiocotabelle.h>

class FlexGrid;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class vqButtons_H;

class frmRappTabUt : public FinestraGiocoTabelle
{
    Q_OBJECT

public:
    explicit frmRappTabUt(QWidget *parent = nullptr);
    ~frmRappTabUt() override;

    static QString paginaAiuto();

    QLineEdit *Text1 = nullptr; // the numbers to search
    QPushButton *CmdAv = nullptr;
    QCheckBox *chkjolly = nullptr;
    vqButtons_H *CmdElabora = nullptr;
    vqButtons_H *CmdTabella = nullptr;
    QLabel *Label2 = nullptr;
    FlexGrid *grid = nullptr;

    // The search; false when nothing was searched (a refused text, no Lotto wheel).
    bool ElaboraRapporto();
    // What a drag from a cell carries: the group text, a Tab and the wheels or the game's
    // code; empty outside the "Formazione" data cells.
    [[nodiscard]] QString testoTrascinamento(int riga, int colonna) const;

protected:
    void giocoImpostato(const cl_archivio &archivio) override;

private:
    void cmdElabora();
    void intestazione();
    void gridMouseDown(int button);

    bool m_discendente = false;
    QString m_prefisso;
};

// "Report &Formazione": a new window on the game, in the MDI area when given.
frmRappTabUt *ApriRapportoTabelle(QMdiArea *area, int gioco);
