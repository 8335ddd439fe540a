// "Stampa Intervallo di Estrazioni": the draws of one game between two dates printed as
// fixed-width text, the wheels on the columns or, for the Lotto, on the rows, each cell showing
// the drawn number or one of its classes.
#pragma once

#include <common/dialogomodale.h>

#include <reports/stampaintervallo.h>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QRadioButton;
class cl_archivio;
class tipog;
class vqButtons_H;

class stampaint : public DialogoModale
{
    Q_OBJECT

public:
    explicit stampaint(int gioco, QWidget *parent = nullptr);

    tipog *tipog1 = nullptr;
    QDateEdit *DT1 = nullptr;
    QDateEdit *DT2 = nullptr;
    vqButtons_H *Command2 = nullptr; // "Prima"
    vqButtons_H *Command3 = nullptr; // "Ultima"
    std::array<QLabel *, 3> Label2{};         // first draw, last draw, how many
    std::array<QRadioButton *, 2> Option1{};  // wheels on the columns, on the rows
    QComboBox *Combo2 = nullptr;              // blanks between the columns
    QGroupBox *frameRiga = nullptr;           // "Estrazioni per riga"
    std::array<QRadioButton *, 3> Option2{};  // draws per row
    QComboBox *Combo3 = nullptr;              // extra blank lines ..
    QComboBox *Combo4 = nullptr;              // .. every this many rows
    QComboBox *Combo1 = nullptr;              // what the cells show
    QCheckBox *Check2 = nullptr;              // "Ruota Nazionale"
    vqButtons_H *CmdStampa = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;

    // The interval the dates give now.
    [[nodiscard]] StampaIntervallo::Limiti limiti() const { return m_limiti; }
    // The choices of the controls.
    [[nodiscard]] StampaIntervallo::Opzioni opzioni() const;

    static QString paginaAiuto();

private:
    void giocoCambiato();
    void calcolaLimiti();
    void aggiornaAbilitati();
    void stampa();

    cl_archivio *m_archivio = nullptr;
    StampaIntervallo::Limiti m_limiti;
};

// Opens the window modally on the game, as the archive menu does.
void ApriStampaIntervallo(QWidget *owner, int gioco);
