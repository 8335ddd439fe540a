// Betting statistics ("Statistiche Scommesse"): four two-sided bets judged on every active draw
// of the range: even against odd, low against high (both on every game), first against fifth
// number and the sum of the five numbers under or over 227.5 (the Lotto only). On the Lotto one
// item per wheel 1..11, judged on its five numbers when the wheel was drawn; on the other games
// one item per position, judged on the number at that position when the draw has its first
// number and the position holds one (a missing number is not judged). For each item and side:
// the current delay, the longest delay closed by a win and the wins.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;

namespace Scommesse {

enum Tipo { PariDispari = 0, BassiAlti = 1, PrimoUltimo = 2, UnderOver = 3 };

struct Lato
{
    std::int32_t ritardo = 0;
    std::int32_t record = 0;
    std::int32_t frequenza = 0;
};

struct Voce
{
    std::array<Lato, 2> lati; // first side, second side
};

// The highest low number of a set of nn numbers (45 for 90, 28 for 55, 10 for 20).
[[nodiscard]] int SogliaBassi(int nn);
// The side (0 first, 1 second) a bet gives: the Lotto on a wheel's five numbers; another game
// on one number of a set of nn.
[[nodiscard]] int LatoLotto(int tipo, const int (&numeri)[5]);
[[nodiscard]] int LatoNumero(int tipo, int numero, int nn);

// Items 1..11 (the Lotto's wheels) or 1..NE+NB+NX (positions); item 0 unused.
[[nodiscard]] std::vector<Voce> Calcola(const cl_archivio &a, int tipo);

} // namespace Scommesse
