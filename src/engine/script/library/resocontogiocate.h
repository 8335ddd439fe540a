// A play report as the report window shows it and the output pane prints it: the window's
// caption, its tabs with one grid each (column widths in twips) and the bold heading line;
// and the grid steps that the Lotto and the other-games reports share.
#pragma once

#include <platform/gridsnapshot.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace ResocontoGiocate {

struct Resoconto
{
    QString titolo;                       // the report window's caption
    QStringList schede;                   // the tabs' captions
    std::vector<GridSnapshot> griglie;    // one per tab, Tag set to caption and tab
    std::vector<QList<double>> larghezze; // per grid, twips
    QString intestazione;                 // the bold heading line
};

// A number with the given decimals, decimal comma and no grouping.
[[nodiscard]] QString decimali(double x, int cifre);
// Appends a row of cells, shaded when sfondo is not 0.
void riga(GridSnapshot &g, const QStringList &celle, std::uint32_t sfondo = 0);
// A grid whose first row is its header.
[[nodiscard]] GridSnapshot conTestata(const QStringList &testata);
// The five rows that open the general grid.
[[nodiscard]] GridSnapshot generali(int esaminati, int chiusi, int negativi);
// The successes grid over the wins per colpo, shares of divisore; the last row of the
// general grid (mean colpo of the wins, or none).
[[nodiscard]] GridSnapshot successi(const std::array<std::int32_t, 257> &vinciteAlColpo, double divisore, int g,
                                    GridSnapshot &generali);
// The heading line: one play, or the total over k plays examined.
[[nodiscard]] QString intestazione(int g, int k);
// Fixed header rows on every grid but the first, and the Tag lines of each.
void completa(Resoconto &r);

} // namespace ResocontoGiocate
