// The statistics of the five columns of one Lotto wheel's board over a range of draws: a
// number stands in the column of the position it last came out at; per column, how many
// numbers it holds after the last draw and at most (and from which draw), where the last
// draw's numbers came from, and how often and how regularly the column gave at least `sorte`
// numbers in one draw. Every draw of the range counts (the active flags play no part); the
// draws in which the wheel was not drawn change nothing but the counts of that draw.
#pragma once

#include <platform/progress.h>

#include <array>
#include <cstdint>

class cl_archivio;

namespace StatisticheColonne {

struct Colonna
{
    int ultimo = 0;                   // the number at this position in the range's last draw
    int presenti = 0;                 // numbers standing in the column after the last draw
    int record = 0;                   // the most that ever stood in it
    std::int32_t estrazioneRecord = 0; // the first draw after which the record stood, 0 = none
    int origine = -1;                 // column of `ultimo` before the last draw; -1 when ultimo is 0
    int sortiti = 0;                  // numbers of the last draw that came out of the column
    std::int32_t frequenza = 0;       // combinations of `sorte` numbers out of the column, summed
    std::int32_t ritardo = 0;         // draws of the wheel since the column last gave `sorte` numbers
    std::int32_t storico = 0;         // the longest such wait that ended with a hit
};

struct Risultato
{
    std::array<Colonna, 6> colonne{}; // 1..5
    std::int32_t estrazioniRuota = 0; // draws of the range in which the wheel was drawn
};

// Over draws ini..fin of wheel ruota (1..11) for sorte 1..5; false when stopped.
bool Calcola(const cl_archivio &lotto, int ruota, int sorte, std::int32_t ini, std::int32_t fin, Risultato &r,
             Progress &progresso = NullProgress::instance());

} // namespace StatisticheColonne
