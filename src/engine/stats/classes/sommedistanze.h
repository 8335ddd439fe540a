// Sums and distances ("Somme e Distanze Estratti"): the pairs of numbers drawn together (on the
// Lotto: on one selected wheel) over the active draws of the range, measured five ways: kind 1
// cyclometric distance, 2 difference, 3 sum, 4 sum brought into 1..N, 5 the sum of the two
// numbers' delays at their outing. One pass fills the five tables: for every value its count of
// pairs of the number set (kinds 1..4), its presences, its current and record delay (counted
// in archive draws, active or not, from the start of the range).
//
// Delays at outing: on the Lotto the archive's own (counted on the wheel over active draws,
// recomputed at each run); on the other games, the draws since the number's previous outing at
// any position, every draw of the archive counting, kept in a forward pass from draw 1. The
// kind-5 table reaches the largest sum met. Counts are 32-bit.
//
// The detail (Lotto): for one value of a kind, per wheel drawn in the active draws of the range
// (selected or not) and for all wheels together, the pairs of that value, the current and the
// record delay, counted in the active draws in which the wheel was drawn.
#pragma once

#include <platform/progress.h>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;

namespace SommeDistanze {

constexpr int kTipi = 5;
// The kind-5 table has at least these rows (sums 0..320).
constexpr int kSommeRitardi = 321;

struct Valore
{
    std::int32_t coppie = 0;   // pairs of 1..N with the value (kinds 1..4)
    std::int32_t presenze = 0;
    std::int32_t ultima = 0;   // draw of the last outing (iniric when none)
    std::int32_t record = 0;   // longest gap between outings
    std::int32_t ritardo = 0;  // current delay at the end of the range
};

struct Tabella
{
    int primo = 0;              // the value of valori[0]
    std::vector<Valore> valori;
    [[nodiscard]] const Valore &di(int v) const { return valori[std::size_t(v - primo)]; }
};

struct Risultato
{
    bool interrotto = false;    // Esc: nothing to show
    int ultimaAttiva = 0;       // the last active draw of the range (iniric when none)
    std::array<Tabella, kTipi + 1> tabelle; // 1..5
    // The largest delay sum with presences (0 when none): the kind-5 rows shown are 0..it.
    int massimaSommaRitardi = 0;
};

// The measure of kind 1..4 of the pair (a, b) among N numbers.
[[nodiscard]] constexpr int Misura(int tipo, int a, int b, int n)
{
    const int d = a > b ? a - b : b - a;
    switch (tipo) {
    case 1: return 2 * d <= n ? d : n - d;
    case 2: return d;
    case 3: return a + b;
    case 4: return a + b > n ? a + b - n : a + b;
    default: return 0;
    }
}

// The first and last value of kind 1..5 among N numbers (kind 5: its least rows).
[[nodiscard]] constexpr int PrimoValore(int tipo) { return tipo == 3 ? 3 : tipo == 5 ? 0 : 1; }

[[nodiscard]] constexpr int UltimoValore(int tipo, int n)
{
    switch (tipo) {
    case 1: return n / 2;
    case 2: return n - 1;
    case 3: return 2 * n - 1;
    case 4: return n;
    default: return kSommeRitardi - 1;
    }
}

// The Lotto's delays at outing are recomputed first (hence the archive is not const).
[[nodiscard]] Risultato Calcola(cl_archivio &a, Progress &progresso = NullProgress::instance());

struct Dettaglio
{
    bool interrotto = false;
    // 0 all wheels together, 1..11 the wheels.
    std::array<std::int32_t, 12> ritardo{};
    std::array<std::int32_t, 12> record{};
    std::array<std::int32_t, 12> coppie{};
};

// The detail of value v of a kind on the Lotto; kind 5 reads the delays at outing left by the
// last Calcola.
[[nodiscard]] Dettaglio CalcolaDettaglio(const cl_archivio &lotto, int tipo, int v, int n,
                                         Progress &progresso = NullProgress::instance());

} // namespace SommeDistanze
