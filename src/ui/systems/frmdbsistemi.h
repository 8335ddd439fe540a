// The matrix database browser ("Database Matrici"): the reduced matrices of the folder
// "Sistemi" filtered by their four parameters, with the lower bound, the t-design test, the
// cost and the complementary system; a matrix opens in a system manager window.
#pragma once

#include <platform/finestrafiglia.h>

#include <array>

class QComboBox;
class QLabel;
class QTreeWidget;
class vqButtons_H;

class frmDBSistemi : public FinestraFiglia
{
    Q_OBJECT
public:
    explicit frmDBSistemi(QWidget *parent = nullptr);
    std::array<QComboBox *, 5> Combo{}; // Combo1..Combo5
    QTreeWidget *ListView1 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    vqButtons_H *CmdEditor = nullptr;
    vqButtons_H *CmdEdit = nullptr;
    vqButtons_H *CmdStampa = nullptr;
    vqButtons_H *CmdPoste = nullptr;

    // Rebuilds the list from the matrix files.
    void ElencaMatrici();
    [[nodiscard]] QString cartella() const;

private:
    void apriInEditor();
    void modificaAutore();
    void stampaElenco();
    bool m_caricato = false;
};

frmDBSistemi *ApriDatabaseMatrici();
