// Record delays of combinations: over the active draws of a game, every combination of k
// of the selected numbers is followed at a sorte h (1..3) and the twenty longest delays
// closed by a hit are kept, with the run's growing record and the theoretical mean of the
// maximum delays (MTMR) they are read against.
//
// A delay is counted in valid draws between two hits of the combination (or from the start
// of the range to its first hit); a combination is hit when h of its numbers come out
// together at active positions of one wheel (of the draw, for games without wheels). Only
// combinations holding a unit just drawn are looked at, with a last-hit table per number,
// pair or triple, and a combination is followed only while its delay can still enter the list.
#pragma once

#include <platform/progress.h>

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;

namespace RitardiStorici {

inline constexpr int kVoci = 20;

struct Opzioni
{
    int numeri = 3; // k, 1..8
    int sorte = 2;  // h, 1..3, h <= k
    std::array<bool, 21> posizioni{}; // active positions 1..20 (index 0 unused)
    bool separate = false;            // Lotto: each selected wheel by itself
};
// Every position active.
[[nodiscard]] std::array<bool, 21> TuttePosizioni();

struct Voce
{
    QString testo;
    std::int32_t ritardo = 0;
    double data = 0.0;     // date of the draw that closed it
    QString ruote;         // the wheels, or the game code
    std::int32_t estrazione = 0;
};

struct Record
{
    std::int32_t ritardo = 0;
    std::int32_t estrazione = 0;
};

struct Risultato
{
    std::vector<Voce> classifica; // longest first, at most kVoci
    std::vector<Record> progressione;
    bool completato = false;      // false when stopped by Esc
};

// The positions of a game that take part: main and bonus positions (P).
[[nodiscard]] int Posizioni(const cl_archivio &a);
// Active positions among 1..P.
[[nodiscard]] int ContaPosizioni(const cl_archivio &a, const std::array<bool, 21> &posizioni);

// The search over the archive's range, active draws, selected numbers and (Lotto) wheels.
[[nodiscard]] Risultato Calcola(const cl_archivio &a, const Opzioni &o, Progress &p = NullProgress::instance());

// The MTMR of a run (0 when it cannot be computed).
[[nodiscard]] double Mtmr(const cl_archivio &a, const Opzioni &o);

// "Sto", "Sto/MTMR" (three decimals, "-" without MTMR) and "Sto-MTMR" of an entry.
[[nodiscard]] std::array<QString, 3> Confronto(std::int32_t ritardo, double mtmr);

} // namespace RitardiStorici
