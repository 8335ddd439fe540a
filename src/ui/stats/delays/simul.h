// simul ("Simulazione Estrazioni"): random draws of a game against a random test formation,
// the presences, frequency and delays they give beside the theory, and the chart of the
// delay lengths. Runs accumulate the largest record and the mean of the records.
#pragma once

#include <platform/finestrafiglia.h>
#include <stats/delays/simulazioneestrazioni.h>

#include <array>
#include <cstdint>
#include <functional>

class GraficoSimulazione;
class QComboBox;
class QLabel;
class QPushButton;
class tipog;

class simul : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit simul(QWidget *parent = nullptr);

    // The seed of each run; from the clock unless a test sets it.
    static std::function<std::uint32_t()> &seme();

    void impostaGioco(int gioco);
    [[nodiscard]] int gioco() const { return m_gioco; }
    // One run (the "Simula" button).
    void simula();
    // The sorte of the list: for the Lotto by its place, for the other games its number.
    [[nodiscard]] int sorteScelta() const;
    void azzera();

    tipog *tipog1 = nullptr;
    QComboBox *Combo1 = nullptr; // sorte
    QComboBox *Combo5 = nullptr; // numbers played
    QComboBox *Combo3 = nullptr; // wheels (Lotto)
    QComboBox *Combo2 = nullptr; // draws
    QLabel *Label4_2 = nullptr;  // "Ruote"
    QLabel *Label4_3 = nullptr;  // the game's draw size
    QPushButton *CmdSimula = nullptr;
    QPushButton *Command1 = nullptr; // "Azzera"
    std::array<QLabel *, 11> Label3{};
    QLabel *Label2_11 = nullptr;
    GraficoSimulazione *Picture1 = nullptr;

private:
    int m_gioco = 0;
    int m_ne = 5, m_nn = 90;
    SimulazioneEstrazioni::Accumulo m_accumulo;
};
