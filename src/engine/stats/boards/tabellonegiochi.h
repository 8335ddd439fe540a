// The analytic board of the games other than the Lotto (one code for all seven): walking back
// from a draw one draw at a time, every number of the game's set sits once, in the row of its
// latest outing at or before that draw (row r = r draws back, its current delay) and in the
// column of its position there. Every draw of the archive counts: the active range and flags
// play no part. Options add the jolly to the board and a second board of the extra numbers.
//
// Each row also carries its count of numbers against the theoretical count, their running
// sums, and RSL, the row's delay since it last lost a number. Both boards hold rows 0..1000:
// the walks stop at the last row.
#pragma once

#include <cstdint>
#include <vector>

class cl_archivio;

namespace TabelloneGiochi {

constexpr int kUltimaRiga = 1000;

struct Opzioni
{
    bool jolly = false; // the jolly numbers as columns of the board
    bool extra = false; // the board of the extra numbers
};

struct Riga
{
    int ne = 0;       // numbers placed in the row
    int rsl = 0;      // the row's delay since it last lost a number (meaningful when ne > 0)
    double net = 0;   // K ((N - K) / N)^r
    int cne = 0;      // running sum of ne over rows 0..r
    double cnet = 0;  // running sum of net over rows 0..r
};

struct Tabellone
{
    int nn = 0, ne = 0, nb = 0, nx = 0, nnx = 0; // the game's constants
    int k = 0;                                   // positions on the board: ne + the jolly when shown
    int colonneExtra = 0;                        // nx when the extras board is built, else 0
    std::int32_t estrazione = 0;                 // the board draw
    std::vector<Riga> righe;                     // rows 0..R (R: last row of either board)
    std::vector<std::uint8_t> celle;             // rows x k, 0 = empty
    std::vector<std::uint8_t> extra;             // rows x colonneExtra, 0 = empty

    [[nodiscard]] int ultimaRiga() const { return int(righe.size()) - 1; }
    // Number at row r, position p (1..k); 0 when empty or outside.
    [[nodiscard]] int cella(int r, int p) const;
    // Extra number at row r, extra position x (1..colonneExtra); 0 when empty or outside.
    [[nodiscard]] int cellaExtra(int r, int x) const;
};

// K ((N - K) / N)^r: the expected numbers of the set whose current delay is r.
[[nodiscard]] double Teorico(int k, int n, int r);

// Builds the board of the game's archive at draw e (1..NumeroEstrazioni); outside that
// range the board has no row.
[[nodiscard]] Tabellone Calcola(const cl_archivio &a, std::int32_t e, const Opzioni &o);

} // namespace TabelloneGiochi
