// Delay-length statistics: with which delays numbers, pairs or triples come out. One walk
// over the draws up to the end of the range notes, for every exit inside the range, the
// counted draws since the number's previous appearance, and counts the exits per delay
// length (or per band of lengths) with each class's own current and record delay.
//
// A draw counts when it is active and, on the Lotto, at least one selected wheel was drawn
// in it. Draws before the range are walked too, so that the first delays inside it are
// measured from the numbers' real previous appearances. A pair (triple) exit is counted when
// its numbers come out together on one wheel and had all been seen last in the same draw.
#pragma once

#include <platform/progress.h>

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;

namespace StatisticheRitardi {

inline constexpr int kFasce = 7;
// The band limits shown at load: band b holds L(b-1) <= d < L(b), band 7 d >= L(6).
inline constexpr std::array<int, 6> kLimitiIniziali{6, 12, 18, 36, 54, 108};

struct Opzioni
{
    int sorte = 1; // 1 ambata, 2 ambo, 3 terno
    bool perFasce = false;
    std::array<int, 6> limiti = kLimitiIniziali;
    bool jolly = false; // the jolly positions too, when the game has them
};

// One delay length or one band.
struct Classe
{
    std::int64_t fre = 0; // exits with this delay
    int rit = 0;          // counted draws since its last exit (current delay)
    int sto = 0;          // longest run between two exits, or from the range's start
    int ultima = 0;       // draw of its last exit, 0 = none
};

struct Risultato
{
    Opzioni opzioni;
    // Delay lengths 0..ritardoMassimo, or bands at 1..7 (index 0 unused).
    std::vector<Classe> classi;
    std::int64_t totaleUscite = 0;
    int ritardoMassimo = -1; // the largest single-number delay counted, -1 before any
};

// The band (1..7) of a delay.
[[nodiscard]] int fascia(const std::array<int, 6> &limiti, int ritardo);

// The count over the archive's range, active flags and selected wheels.
[[nodiscard]] Risultato Calcola(const cl_archivio &a, const Opzioni &o,
                                Progress &p = NullProgress::instance());

// The table's rows: "Ritardo", "Rit", "Sto", "Fre", "Fre%", "Fre% cum.", "Ultima Pres."
// (numbers in the default locale's format; "Sto" with the record bonus added).
using Riga = std::array<QString, 7>;
[[nodiscard]] std::vector<Riga> Righe(const Risultato &r, const cl_archivio &a, bool eliminaMaiPresenti);

// The band limits kept strictly increasing after bar k (0..5) moved: a limit pushes its
// neighbours and stays within k..245 + k.
void AggiornaFasce(std::array<int, 6> &v, int k);
// The range text of band 1..7 ("Da 0 a 5" .. "108 e oltre").
[[nodiscard]] QString TestoFascia(const std::array<int, 6> &v, int fascia);

} // namespace StatisticheRitardi
