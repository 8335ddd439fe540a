// A play report as the report window shows it and the output pane prints it: the window's
// caption, its tabs with one grid each (column widths in twips) and the bold heading line;
// and the grid steps that the Lotto and the other-games reports share.
#pragma once

#include <platform/gridsnapshot.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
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
// The window's caption: one play, or the total.
[[nodiscard]] QString titolo(int g);

// How many summaries of the simulation s were examined at least once.
template <class Stato>
[[nodiscard]] int esaminati(const Stato &s)
{
    int k = 0;
    for (int i = 1; i <= s.nResoconti(); ++i)
        k += s.resoconto(i).casiEsaminati > 0 ? 1 : 0;
    return k;
}

// The summary of play g (1..nResoconti) or, with g = 0, the sum of every summary examined:
// the fields every game counts here, those of its own through aggiungi(totale, summary).
template <class Stato, class Aggiungi>
[[nodiscard]] auto somma(const Stato &s, int g, Aggiungi aggiungi)
{
    using R = std::decay_t<decltype(s.resoconto(g))>;
    if (g >= 1)
        return s.resoconto(g);
    R t;
    for (int i = 1; i <= s.nResoconti(); ++i) {
        const R &r = s.resoconto(i);
        if (r.casiEsaminati <= 0)
            continue;
        t.casiEsaminati += r.casiEsaminati;
        t.casiChiusi += r.casiChiusi;
        t.casiNegativi += r.casiNegativi;
        t.estrazioniGiocate += r.estrazioniGiocate;
        aggiungi(t, r);
        for (std::size_t k = 1; k < t.spesa.size(); ++k) {
            t.spesa[k] += r.spesa[k];
            t.vincita[k] += r.vincita[k];
            t.combinazioniVincenti[k] += r.combinazioniVincenti[k];
        }
        for (std::size_t c = 1; c < t.vinciteAlColpo.size(); ++c)
            t.vinciteAlColpo[c] += r.vinciteAlColpo[c];
    }
    return t;
}

} // namespace ResocontoGiocate
