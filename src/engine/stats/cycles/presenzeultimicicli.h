// Presences in the last cycles: the selected numbers counted in each of the last N cycles of
// L active draws, laid backwards from the last draw of the range. The newest cycle is the
// current one, of which only P draws have passed; the N - 1 before it are whole. The walk is
// not bounded by iniric: it goes back over every active draw down to draw 1 at most.
#pragma once

#include <platform/progress.h>

#include <QString>

#include <vector>

class cl_archivio;

namespace PresenzeUltimiCicli {

struct Opzioni
{
    int cicli = 10;     // N, 1..50
    int durata = 18;    // L, active draws of a cycle, 1..200
    int posizione = 18; // P, draws of the current cycle already drawn, 1..L
    bool jolly = false; // the bonus numbers (getNB) counted too, when the game has them
};

struct Risultato
{
    // False when the walk reached draw 1: too few active draws for the cycles asked.
    bool sufficienti = false;
    int cicli = 0; // N
    int nn = 0;    // numbers 1..nn
    // Oldest and newest draw of each cycle, indexed 1..N: cycle 1 the current one.
    std::vector<int> inizio, fine;
    // The selected numbers, ascending.
    std::vector<int> numeri;
    // Presences of a number in a cycle 1..N (0 for a number not selected).
    std::vector<int> presenze; // (numero * (cicli + 1) + ciclo)

    [[nodiscard]] int presenza(int numero, int ciclo) const
    {
        return presenze[std::size_t(numero * (cicli + 1) + ciclo)];
    }
    // Presences over the N cycles.
    [[nodiscard]] int somma(int numero) const;
    // The largest presence of a number in one cycle.
    [[nodiscard]] int massimo(int numero) const;
};

// The backward walk. On the Lotto the selected wheels count, a number drawn on several of
// them once per wheel; on the other games positions 1..getNE, and the bonus numbers when
// asked. The progress advances once per cycle; Esc does not stop the walk (it is short).
[[nodiscard]] Risultato Calcola(const cl_archivio &a, const Opzioni &opzioni,
                                Progress &progresso = NullProgress::instance());

// The description above the table: the wheels (Lotto) or the game's name, the cycle's length
// and the current position, with the draws left in the current cycle.
[[nodiscard]] QString Descrizione(const cl_archivio &a, const Opzioni &opzioni);
// What a dragged number carries before it: the selected wheels (Lotto) or the game's code.
[[nodiscard]] QString EtichettaTrascina(const cl_archivio &a);
// A cycle's date in its header cell: "dd.mm.yy", with the time on the WinForLife.
[[nodiscard]] QString DataCiclo(const cl_archivio &a, int estrazione);

} // namespace PresenzeUltimiCicli
