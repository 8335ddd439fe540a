// The stakes selector ("Selettore Poste di Gioco"): one row of thirteen coin-like value
// buttons per bet kind; a row's stake is the sum of its highlighted buttons.
#pragma once

#include <common/dialogomodale.h>
#include <platform/vbnumerics.h>

#include <array>

class QLabel;
class QPushButton;
class vqButtons_H;

class frmSelPoste : public DialogoModale
{
    Q_OBJECT
public:
    explicit frmSelPoste(QWidget *parent = nullptr);
    std::array<QPushButton *, 91> cmdValore{};
    std::array<QLabel *, 7> Label2{};
    std::array<QLabel *, 11> lblparziale{}; // 0..6 the rows, 10 the total
    vqButtons_H *CmdOk = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;
    vqButtons_H *btnErase = nullptr;

    void NascondiAmbetto();
    void NascondiEstrattoDet();
    // Shows an amount in the row of a bet kind (1..7), largest values first.
    void setvalori(Vb::Currency importo, int sorte);
    [[nodiscard]] bool selezionato(int indice) const;
    [[nodiscard]] Vb::Currency parziale(int riga) const;
    [[nodiscard]] Vb::Currency totale() const;

private:
    void commuta(int indice);
    void seleziona(int indice, bool valore);
    void ricalcola();
};
