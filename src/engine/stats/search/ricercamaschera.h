// The draw-pattern search: the active Lotto draws N whose draws N - a, N and N + b meet a
// mask of constraints (a number, even, odd, prime, twin) by wheel and position, either at
// the very positions or anywhere among the five numbers of the wheel; and the draw mask
// files ("mrc": 165 lines, one quoted cell per line).
#pragma once

#include <stats/search/grigliarisultato.h>
#include <stats/search/ricercaformazioni.h>

#include <platform/progress.h>

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

class cl_archivio;

namespace RicercaArchivio {

// Cells of the mask: wheel 1..11 by column 1..15 (1..5 draw N - a, 6..10 draw N,
// 11..15 draw N + b); index (wheel - 1) * 15 + column - 1.
constexpr int kCelleMaschera = 165;
using CelleMaschera = std::array<QString, kCelleMaschera>;
[[nodiscard]] constexpr int IndiceCellaMaschera(int ruota, int colonna)
{
    return (ruota - 1) * 15 + colonna - 1;
}

// What a cell asks of the number x drawn there.
enum class Vincolo { Nessuno, Numero, Pari, Dispari, Primo, Gemello };
struct VincoloCella
{
    Vincolo tipo = Vincolo::Nessuno;
    int numero = 0;
};
// A cell's text read as a constraint (letters in any case; anything else by its value).
[[nodiscard]] VincoloCella LeggiVincolo(const QString &testo);
// True when x passes; an undrawn wheel (0) passes nothing.
[[nodiscard]] bool Soddisfa(const VincoloCella &v, int x);

struct ParametriMaschera
{
    CelleMaschera celle;
    int prima = 1;          // a, 1..10
    int dopo = 1;           // b, 1..10
    bool posizione = false; // "Considerare la posizione"
};

struct RisultatoMaschera
{
    std::vector<int> trovate;  // draw N of each match
    std::vector<int> ritardi;  // the delay at each match
    std::vector<std::array<double, 3>> date; // the dates of N - a, N and N + b of each match
    int ritardo = 0;
    int storico = 0;
};

// The search; refused (with its message) when the mask holds no constraint.
Verifica CercaMaschera(const cl_archivio &lotto, const ParametriMaschera &p, RisultatoMaschera &r,
                       Progress &progresso = NullProgress::instance());
// True when draw n fits the mask (the draws n - a and n + b must exist).
[[nodiscard]] bool AdattaMaschera(const cl_archivio &lotto, const ParametriMaschera &p, int n);

// True while the archive holds the three draws of match k where the search found them (a
// draw inserted or deleted since moves them, a correction may change their dates).
[[nodiscard]] bool CorrispondenzaAttuale(const cl_archivio &lotto, const ParametriMaschera &p,
                                         const RisultatoMaschera &r, std::size_t k);

// The list of matches: "Id", "Estr.", date, "Rit".
[[nodiscard]] GrigliaRisultato ListaMaschera(const cl_archivio &lotto, const RisultatoMaschera &r);
// The three draws of match n side by side (N - a, N, N + b), the cells the mask of the
// search constrains painted yellow.
[[nodiscard]] GrigliaRisultato DettaglioMaschera(const cl_archivio &lotto, const ParametriMaschera &p, int n);
// The same grid without draws, as each search starts it.
[[nodiscard]] GrigliaRisultato DettaglioVuotoMaschera();
// The frame of a mask and of its detail: the wheels down column 0 and three blocks of five
// columns (the middle one green) of the given width in twips, the heading row empty.
[[nodiscard]] GrigliaRisultato CorniceMaschera(int larghezza);
// "k corrispondenze trovate.   Ritardo attuale: ..." or "Nessuna corrispondenza trovata.".
[[nodiscard]] QString EsitoMaschera(const RisultatoMaschera &r);
// The list's title for printing: "Vincoli:" and one line per constrained cell under the
// captions of its block, then the outcome.
[[nodiscard]] QString TitoloMaschera(const ParametriMaschera &p, const std::array<QString, 3> &blocchi,
                                     const RisultatoMaschera &r);

// The bytes of a mask file.
[[nodiscard]] QByteArray TestoMaschera(const CelleMaschera &celle);
// The cells of a mask file's bytes; false (and *errore) unless all 165 are there, each a
// text the cell editor writes.
bool AnalizzaMaschera(const QByteArray &dati, CelleMaschera &celle, QString *errore);
// The file read whole, or refused: the cells stay as they were and *errore says why.
bool ApriMaschera(const QString &percorso, CelleMaschera &celle, QString *errore);
// Written whole through a temporary file, or not at all (*errore says why).
bool SalvaMaschera(const QString &percorso, const CelleMaschera &celle, QString *errore);

} // namespace RicercaArchivio
