// The formation test: if these numbers were drawn, what would the system have won? Every
// series is compared with the formation; for the Lotto the system is also priced with the
// default stakes, for the other games the series are counted by their hits.
#pragma once

#include <platform/vbnumerics.h>

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class cl_sistema;
class Progress;

namespace TestFormazione {

// What a game allows: numbers of the game, fewest and most numbers of one play, lowest and
// highest winning count of hits.
struct RegoleGioco
{
    int gioco = 0;
    int nn = 90;
    int nmin = 1;
    int nmax = 10;
    int smin = 1;
    int smax = 5;
    QString nome;
};

struct Esito
{
    std::array<std::int64_t, 6> frequenza{};   // Lotto, sorte 1..5: winning combinations
    std::array<Vb::Currency, 6> spesa{};       // Lotto, sorte 1..5
    std::array<Vb::Currency, 6> vincita{};     // Lotto, sorte 1..5: net win
    std::array<std::int32_t, 23> serieConIndovinati{}; // other games: series with h hits
    std::vector<int> indovinati;               // hits of series 1..N (index 0 unused)
};

// The rules of a game as every archive of it states them (numbers, play sizes, winning
// hits); the name is left to the caller.
[[nodiscard]] RegoleGioco regoleNote(int gioco);
// The message that refuses the system for the game, or empty when it can be played.
[[nodiscard]] QString verificaGiocabilita(const cl_sistema &s, const RegoleGioco &r);
// Counts the hits of every series on the formation (numbers at 1..count, element 0 the
// count). poste(s, L) is the stake of sorte s on L numbers.
[[nodiscard]] Esito conta(const cl_sistema &s, const RegoleGioco &r, const QList<std::int16_t> &formazione,
                          Progress &p);

} // namespace TestFormazione
