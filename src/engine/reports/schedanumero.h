// The number and pair sheet poster: which Lotto number or pair it shows (the most delayed of a
// wheel, the absolute leader over the ten traditional wheels, or the player's choice) and the
// figures printed under it, at a reference draw.
#pragma once

#include <QString>

class cl_archivio;

namespace SchedaNumero {

// Wheel codes: 0 all wheels (1..10 together), 1..10 Bari..Venezia, 11 Nazionale.
// The wheel of an item of the window's wheel list (0..9 Bari..Venezia, 10 "Tutte",
// 11 "Nazionale").
[[nodiscard]] int ruotaDaVoce(int voce);

// What the window asks for.
struct Richiesta
{
    bool ambo = false;
    bool capolista = false; // the absolute leader over wheels 1..10
    int ruota = 1;          // used without capolista
    bool massimo = true;    // the most delayed of the wheel, else the chosen formation
    int a = 1, b = 0;       // the chosen number (and second number of a pair, a < b)
};

// The formation shown: b is 0 for a number.
struct Formazione
{
    int a = 0, b = 0, ruota = 0;
    int ritardo = 0; // its delay at the draw as the search saw it
};

// The formation of the request at draw `estrazione`. Delays of numbers and of pairs count the
// active draws of the archive's range after the last hit up to the draw, skipping those that
// lack the wheel; the largest is kept, the first met on ties (lower wheel, then lower numbers).
[[nodiscard]] Formazione scegli(const cl_archivio &lotto, const Richiesta &r, int estrazione);

// Delay of the pair (a, b) on a wheel at the draw, counted as above; for wheel 0 a draw counts
// when any of wheels 1..10 was drawn, and the pair must come out on one wheel.
[[nodiscard]] int ritardoAmbo(const cl_archivio &lotto, int a, int b, int ruota, int estrazione);

// The printed figures.
struct Dati
{
    Formazione formazione;
    QString titolo;    // "CAPOLISTA ASSOLUTO", "CAPOLISTA" or empty for a chosen formation
    QString numeri;    // "27" or "12.45"
    QString ruota;     // the wheel's name in capitals ("TUTTE" for all wheels)
    QString attuale;   // "Rit. Attuale:  n"
    QString storico;   // "Rit. Storico:  n" (the program's record offset included)
    QString data;      // "dd/mm/yyyy" of the last hit, "-" when never drawn in the range
    QString piede;     // the line about the draw the data were computed after
};
[[nodiscard]] Dati dati(const cl_archivio &lotto, const Richiesta &r, int estrazione);

} // namespace SchedaNumero
