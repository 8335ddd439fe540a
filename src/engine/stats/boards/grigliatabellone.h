// The Lotto board as the board window draws it: one row per listed delay, five cells per
// selected wheel with their texts and colours (synchronous levels, highlighter groups,
// distance and sum relations, the next draw's numbers), the row's count of numbers and date;
// then the bands and columns that hold too many or too few numbers against the expected
// count 5 x (17/18)^delay. Colours are 0x00BBGGRR.
#pragma once

#include <platform/progress.h>

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;
class cl_evidenziatore;
class cl_tabellone;

namespace GrigliaTabellone {

constexpr std::uint32_t kBianco = 0xFFFFFF;
constexpr std::uint32_t kGiallo = 0x00FFFF;   // the next draw's numbers
constexpr std::uint32_t kGrigio = 0xBCBCBC;   // RGB(188,188,188): a number drawn again later
constexpr std::uint32_t kNero = 0;

// Bands (all five positions of a wheel) or columns (one position) of consecutive delays.
struct EccessiCarenze
{
    bool eccesso = false;
    bool carenza = false;
    int ampiezza = 1; // 1..15 delays
    int scarto = 1;   // 1..15 numbers
    std::uint32_t coloreEccesso = 0;
    std::uint32_t coloreCarenza = 0;
};

struct Opzioni
{
    bool estrattoDet = false;    // per position
    bool compatta = false;       // no row for a delay the selected wheels do not hold
    bool mostraEstratti = false; // numbers drawn again later, in grey
    bool successiva = false;     // the next draw's numbers in yellow
    std::array<bool, 6> livelli{};               // 1..5
    std::array<std::uint32_t, 6> coloriLivelli{}; // 1..5
    bool distanza = false;
    int valoreDistanza = 1; // 1..45
    std::uint32_t coloreDistanza = 0;
    bool somma = false;
    int valoreSomma = 3; // 3..179, or 1..90 with fuori90
    bool fuori90 = false;
    std::uint32_t coloreSomma = 0;
    bool nascondi = false; // only the coloured numbers are written
    std::array<bool, 12> ruoteRelazioni{}; // 1..11: wheels of levels and relations
    EccessiCarenze fasce;
    EccessiCarenze colonne;
};

struct Cella
{
    QString testo;
    std::uint32_t sfondo = kBianco;
    std::uint32_t colore = kNero; // text colour
};

struct Riga
{
    int ritardo = 0;
    std::vector<Cella> celle; // five per selected wheel, in wheel order
    int num = 0;              // board numbers of the row over the selected wheels
    double data = 0;          // date of the walk's step
};

struct Griglia
{
    std::vector<int> ruote; // the selected wheels
    std::vector<Riga> righe;
    int maxRitardo = 0;
    [[nodiscard]] Cella &cella(int riga, int k, int posizione)
    {
        return righe[std::size_t(riga)].celle[std::size_t(k * 5 + posizione - 1)];
    }
};

// The expected count of numbers at delays primo .. primo + ampiezza - 1: the sum of
// k x (17/18)^e; 0 for a width below 1.
[[nodiscard]] double SommaTeorica(int primo, int ampiezza, int k);

// Builds the engine's board at estrazioneTab and draws it for the wheels selected in the
// archive; false when the user stopped it (the grid is then incomplete).
bool Calcola(cl_tabellone &t, std::int32_t estrazioneTab, const cl_evidenziatore &ev,
             const Opzioni &o, Griglia &g, Progress &progresso = NullProgress::instance());

// Clears every colour but the next draw's yellow, then colours the bands and columns with
// too many (excess) or too few (deficiency) numbers. Band counts are the board's; column
// counts are the cells whose text is a number.
void ColoraEccessiCarenze(Griglia &g, const cl_tabellone &t, const Opzioni &o);

} // namespace GrigliaTabellone
