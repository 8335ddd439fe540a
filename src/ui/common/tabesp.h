// The check-box list dialog: tick the items to act on, then confirm.
#pragma once

#include "dialogomodale.h"

#include <array>

class QLabel;
class ListaSpunte;
class vqButtons_H;

// tabesp: the caller sets the caption, Label1, fills List1 and the caption of CmdEsporta,
// may show CmdTutti(0) (tick all) and CmdTutti(1) (clear all). CmdEsporta is enabled exactly
// while an item is ticked, except under the captions "Stampa estrazione" and "Pulsante Lotto
// Internazionale", where it keeps the state the caller gave it. It may be shown again.
class tabesp : public DialogoModale
{
    Q_OBJECT

public:
    explicit tabesp(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    ListaSpunte *List1 = nullptr;
    vqButtons_H *CmdEsporta = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;
    std::array<vqButtons_H *, 2> CmdTutti{};

protected:
    void showEvent(QShowEvent *event) override;

private:
    void aggiornaConferma();
};
