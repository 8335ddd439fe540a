// Compared delays ("Ritardi Comparati") of the eleven Lotto wheels. Each wheel follows its
// leaders, the numbers that have stayed out longest on it (at most five, lowest first), with
// two delays: Rc, the wheel's draws since the leaders last came out, and RR, for how many of
// the wheel's draws in a row the leading group has lasted (a group that keeps one of its
// numbers from one draw to the next is the same group). A wheel counts the active draws in
// which it was drawn.
//
// At every draw of the range, active or not, the wheels are ranked by RR (relative table) or
// Rc (chronological table), the other delay breaking ties, and every place of the ranking
// counts for how many draws in a row the same wheel has held it with its RR above 0: the
// compared delay of the place, with its record. Nothing is counted while 200 active draws or
// fewer have been met, the leaders of the first draws being only the lowest numbers not yet
// drawn.
#pragma once

#include <platform/progress.h>

#include <QString>

#include <array>
#include <cstdint>

class cl_archivio;

namespace RitardiComparati {

enum class Tabella { Relativo, Cronologico };

// A wheel at one draw: its leaders' code (first x 10000 + second x 100 + third), RR and Rc.
struct Voce
{
    int ruota = 0;
    std::int32_t codice = 0;
    std::int32_t rr = 0, rc = 0;
};

using Classifica = std::array<Voce, 11>;

// Puts the entries (given in wheel order) in ranking order as the window always has: a first
// pass of exchanges on the ranking delay, place j against every later place k, the later one
// taken when greater; a second pass the same way on the other delay among entries equal on the
// first. Entries equal on both stay where the exchanges leave them, so that the keys Bari 1,
// Cagliari 1, Firenze 2 rank Firenze, Cagliari, Bari.
void Ordina(Classifica &voci, Tabella tabella);

struct Posto
{
    Voce voce;                        // the wheel in the place at the end of the range
    std::int32_t corsa = 0;           // compared delay of the place
    std::int32_t record = 0;          // its longest run in the range
    std::int32_t estrazioneRecord = 0; // draw where the record was last raised, 0 = none
};

// The highest ratio of the first place's compared delay to its wheel's RR (or Rc), with the
// draw where it was first reached.
struct Massimo
{
    double valore = 0;
    std::int32_t estrazione = 0;
};

struct Risultato
{
    bool interrotto = false; // stopped with Esc: nothing else filled
    std::array<Posto, 11> posti{};
    Massimo suRR, suRc;
};

[[nodiscard]] Risultato Calcola(const cl_archivio &lotto, Tabella tabella,
                                Progress &progresso = NullProgress::instance());

// The leaders' code as shown: two-digit pairs joined by ",", a "00" pair after the first left
// out (72300 gives "07,23"; no leader gives "00").
[[nodiscard]] QString Numeri(std::int32_t codice);

} // namespace RitardiComparati
