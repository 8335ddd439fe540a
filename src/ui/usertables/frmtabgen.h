// "Generatore Tabelle": a table of formations built as a step table, by increments from a
// starting formation or with a fixed sum (GeneratoreTabelle in the core), shown in a preview
// grid and inserted as a new user table of the chosen number set.
#pragma once

#include <common/dialogomodale.h>

#include <array>
#include <vector>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class cl_tabelle;
class vqButtons_H;

class frmTabGen : public DialogoModale
{
    Q_OBJECT

public:
    explicit frmTabGen(QWidget *parent = nullptr);

    QComboBox *Combo3 = nullptr; // number set
    std::array<QRadioButton *, 3> Option1{};
    // 0 column step, 1 row step, 2 first number, 3 rows, 4 columns, 5 fixed number
    std::array<QComboBox *, 6> Combo1{};
    QCheckBox *Check2 = nullptr; // fixed number
    QComboBox *Combo2 = nullptr; // numbers of a fixed-sum formation
    QLineEdit *Text2 = nullptr;  // the sum
    QCheckBox *Check1 = nullptr; // "Fuori M"
    FlexGrid *grid = nullptr;
    QLabel *Label5 = nullptr;
    vqButtons_H *CmdGenera = nullptr;
    vqButtons_H *CmdInser = nullptr;

    [[nodiscard]] int numeri() const { return m_M; }
    // The generation of the chosen mode; true when the preview holds a table.
    bool genera();
    // The preview inserted as a new table of the set.
    void inserisci();

private:
    void cambiaSet();
    bool generaPasso();
    bool generaIncremento();
    bool generaSommaFissa();
    void mostra(const std::vector<std::vector<int>> &formazioni, int larghezza);
    void azzera();

    int m_M = 90;
    cl_tabelle *m_tabelle = nullptr;
};

// "&Generatore di Tabelle": a new generator, shown modal.
void ApriGeneratoreTabelle(QWidget *owner);
