// frmRPD ("Ritardi nei Posti Determinati"): the selected Lotto numbers on one wheel position by
// position: per position the current delay, record delay and frequency; per number the sum of
// its five delays and that sum's record, the sums standing at their record marked; a highlight
// of the delays reaching a threshold.
#pragma once

#include "finestrastatistica.h"

class QCheckBox;
class QComboBox;
class vqButtons_H;

class frmRPD : public FinestraStatistica
{
    Q_OBJECT

public:
    explicit frmRPD(QWidget *parent = nullptr);
    ~frmRPD() override;

    static QString paginaAiuto();

    QLabel *Label2 = nullptr;
    QComboBox *Combo1 = nullptr;   // the wheel: Bari..Venezia, Nazionale
    QCheckBox *Check1 = nullptr;   // "Considera attuale": read by nothing, kept hidden
    vqButtons_H *CmdEvid = nullptr; // "Evidenzia"

    // The header click: on header row 1 (the press on row 0 sorts nothing).
    void ordina(int colonna) override;
    // "Evidenzia" with the answer typed: the delays and delay sums not below its number in
    // yellow, the previous highlight and the record marks removed. False, changing nothing, when
    // the answer reads as 0 (empty, not a number).
    bool evidenzia(const QString &risposta);

protected:
    bool controlla() override;
    bool calcola(Progress &progresso) override;

private:
    void impagina();
    void colori();
};
