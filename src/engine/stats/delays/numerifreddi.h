// Cold numbers and cold pairs: looking back from the range's last draw, the unbroken run of
// an item's latest delays that are each at least a minimum delay, with the closing delay
// that ended the run, the current delay, the run's mean and what came after the range.
//
// An item is a selected number, or a pair of selected numbers, on one selected Lotto wheel
// ("Ruote Separate") or on the selected wheels together (every other game: the whole draw).
// A pair for ambata hits when either number comes out, a pair for ambo when both come out
// on one wheel; the outcome after the range always waits for both numbers together.
#pragma once

#include <platform/progress.h>

#include <QString>

#include <array>
#include <vector>

class cl_archivio;

namespace NumeriFreddi {

enum class Tipo { Estratti = 0, CoppieAmbata = 1, CoppieAmbo = 2 };

// The minimum delay the window proposes for each type, and the longest it lists.
[[nodiscard]] int MinimoIniziale(Tipo t);
[[nodiscard]] int MinimoMassimo(Tipo t);

struct Opzioni
{
    Tipo tipo = Tipo::Estratti;
    int minimo = 18;        // M: the shortest delay that belongs to the run
    bool attuale = false;   // the current delay must itself belong to the run
    bool jolly = false;     // the bonus positions hit too (games that have them)
    bool separate = true;   // Lotto: each selected wheel on its own
};

// One item with a run (N > 0).
struct Freddo
{
    int a = 0, b = 0;   // the number (b = 0) or the pair a < b
    int ruota = 0;      // the wheel, 0 on the joint scope
    int cicli = 0;      // N: the delays of the run
    QString ultimi;     // the closing delay, the run and the current delay "(c)"
    int somma = 0;      // S: the run's delays added up
    int esito = 0;      // draws after the range's end to the outcome, 0 = none yet
};

struct Risultato
{
    std::vector<Freddo> freddi;
    bool interrotto = false;
};

// The run of every item of the archive's selection over its range and active draws; stops
// (interrotto) when the progress reports Esc.
[[nodiscard]] Risultato Calcola(const cl_archivio &a, const Opzioni &o, Progress &p = NullProgress::instance());

// A row of the window's table: item, wheel (or the selected wheels, or the game's code),
// "N.Cicli", "Ultimi ritardi", mean with one decimal (default locale), outcome.
using Riga = std::array<QString, 6>;
[[nodiscard]] Riga TestiRiga(const Freddo &f, const cl_archivio &a, bool separate);

} // namespace NumeriFreddi
