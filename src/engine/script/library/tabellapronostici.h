// The plays table of a script run ("Output Quillex - Tabella Pronostici"): one grid per kind
// of play simulation (the Lotto, the other games), each with its own header, created by the
// first call of that kind while the table is on; one block of rows per play written. The
// script window shows it after the run.
#pragma once

#include <platform/gridsnapshot.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace TabellaPronostici {

enum class Tipo { Lotto, AltriGiochi };

// One outcome row of a play: the cells from column 5 on, the first one the outcome.
struct Esito
{
    QStringList celle;
};

struct Scheda
{
    Tipo tipo;
    QString titolo;         // the tab's caption
    GridSnapshot griglia;
    QList<double> larghezze; // column widths, twips
};

class Tabella
{
public:
    // A new run: the table off and empty (the row shading goes on from run to run).
    void azzera();

    bool attiva = false; // TabellaGiocate

    [[nodiscard]] bool creata() const { return !m_schede.empty(); }
    [[nodiscard]] const std::vector<Scheda> &schede() const { return m_schede; }
    // The grid of a kind; nullptr before it is created.
    [[nodiscard]] const GridSnapshot *griglia(Tipo tipo) const;

    // The grid of a kind with its header, when the table is on and it does not exist yet.
    void crea(Tipo tipo);
    // The block of one play: the first row holds the play's five cells, the outcome rows
    // fill the columns from 5 on (cells past the grid's last column are dropped); the rows
    // of a block with outcomes are shaded, the blocks in turn.
    void aggiungiBlocco(Tipo tipo, const QStringList &giocata, const std::vector<Esito> &esiti);

private:
    Scheda *scheda(Tipo tipo);

    std::vector<Scheda> m_schede;
    bool m_rigaAlterna = false;
};

} // namespace TabellaPronostici
