// The cell chooser of a table print or copy: rows in one list, columns in another, the
// spacing between columns in a third.
#pragma once

#include <common/dialogomodale.h>

class ListaSpunte;
class QLabel;
class QListWidget;
class vqButtons_H;
struct GrigliaStampa;

// frmStampaTabella, caption "Selezione Celle da Stampare/Copiare". Every row and column is
// ticked at opening, the spacing list holds 1..10 with the job's spacing selected.
class frmStampaTabella : public DialogoModale
{
    Q_OBJECT

public:
    explicit frmStampaTabella(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    ListaSpunte *lstRighe = nullptr;
    ListaSpunte *lstColonne = nullptr;
    QListWidget *lstSpazio = nullptr;
    vqButtons_H *CmdOk = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;

    // Fills the lists from a table and a spacing.
    void carica(const GrigliaStampa &griglia, int colspace);
    // The choice back into the table's row and column flags; the spacing (1..10).
    void leggiScelta(GrigliaStampa &griglia) const;
    [[nodiscard]] int spaziatura() const;

    // Shows the chooser on a table; false when cancelled.
    static bool scegli(GrigliaStampa &griglia, int *colspace, QWidget *parent);
};
