// The analytic table of pairs or triples of one game: walking back from the range's last
// draw over its active draws, every draw of a wheel is one row (the newest row 0, so a row's
// index is the delay of what came out in it and has not come out since). A row records the
// combinations of its draw in the order of their positions and marks those at their latest
// outing; combinations that never came out are listed in one extra row past the last one.
// The Lotto keeps one table per wheel (1..11), the other games one table (index 0).
//
// Combinations are held with their numbers ascending and counted in tables indexed by
// Principale::IndiceAmbo / Principale::IndiceTerni.
#pragma once

#include <platform/progress.h>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;

namespace TabelloneAmbi {

// One entry of a row: the numbers ascending (num3 0 for pairs); attuale when the row is the
// combination's latest outing, and for every entry of the extra row.
struct ElementoRiga
{
    std::uint8_t num1 = 0;
    std::uint8_t num2 = 0;
    std::uint8_t num3 = 0;
    bool attuale = false;

    [[nodiscard]] bool vuoto() const { return num1 == 0; }
};

struct Opzioni
{
    int modo = 2;       // 2 pairs, 3 triples
    bool jolly = false; // the game's extra number takes part in the combinations
};

// The table of one wheel index.
struct Ruota
{
    std::int32_t righe = 0;           // draw rows; row righe is the extra row (when present)
    std::vector<double> dataRiga;     // per row, 0 on the extra row
    std::vector<std::int32_t> attualiRiga;
    std::vector<std::int32_t> ritMinRiga;
    std::vector<ElementoRiga> combRiga; // row-major, combPerRiga + 1 entries a row (0 empty)
    // Per combination index: the row of its oldest scanned outing (-1 never). The scan
    // touches nothing else per combination; the outings are counted from the rows when
    // first asked for (Modello::freComb).
    std::vector<std::int32_t> ritComb;
    mutable std::vector<std::int32_t> freComb;
    std::int32_t contaComb = 0; // distinct combinations met
};

class Modello
{
public:
    int modo = 2;
    int gioco = 0;
    int numNumeri = 90;
    int numEstratti = 5;
    int numJolly = 0;
    bool jolly = false;
    std::int32_t totComb = 0;
    int combPerRiga = 0;
    std::int32_t numAttive = 0;
    // Lotto: index 0 counts the active draws walked (dates only), 1..11 the wheels.
    std::vector<Ruota> ruote;

    [[nodiscard]] bool lotto() const { return gioco == 0; }
    [[nodiscard]] std::int32_t righe(int w) const { return ruote[std::size_t(w)].righe; }
    // Rows stored for a wheel index (the extra row included).
    [[nodiscard]] std::int32_t righeMemorizzate(int w) const
    {
        return std::int32_t(ruote[std::size_t(w)].dataRiga.size());
    }
    [[nodiscard]] double dataRiga(std::int32_t r, int w) const;
    [[nodiscard]] std::int32_t attualiRiga(std::int32_t r, int w) const;
    [[nodiscard]] std::int32_t ritMinRiga(std::int32_t r, int w) const;
    // Entry k (1..combPerRiga) of row r of wheel index w; an empty entry outside.
    [[nodiscard]] const ElementoRiga &combRiga(std::int32_t r, int k, int w) const;
    [[nodiscard]] bool haRigaExtra(int w) const { return righeMemorizzate(w) > righe(w); }
    // By combination index (indice()); -1 / 0 for an index the table does not hold.
    [[nodiscard]] std::int32_t ritComb(std::int32_t c, int w) const;
    [[nodiscard]] std::int32_t freComb(std::int32_t c, int w) const;
    // Index of an ascending combination in this model's mode.
    [[nodiscard]] std::int32_t indice(const ElementoRiga &e) const;
};

// Size of the tables indexed by combination: 4006 for pairs, kTerni + 1 for triples.
[[nodiscard]] std::int32_t dimensioneIndici(int modo);
// Combinations of k positions out of n (position combinations of one draw).
[[nodiscard]] int combinazioniPosizioni(int n, int k);
// The position combinations of n positions in lexicographic order, 3 positions each (the
// third 0 for pairs), ordinal k at index k - 1.
[[nodiscard]] std::vector<std::array<int, 3>> posizioniCombinazioni(int n, int modo);

// The scan over the archive's active range; false when stopped (the model is then partial).
bool calcolaRitardi(const cl_archivio &a, const Opzioni &opzioni, Modello &m,
                    Progress &progress = NullProgress::instance());

} // namespace TabelloneAmbi
