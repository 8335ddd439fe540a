// The guarantees of a system: for every size m of a set of guessed numbers taken among the
// system's numbers, how many of those sets win each sorte at least once over the included
// series, and the fewest and most wins of each sorte over the sets.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class cl_sistema;
class Progress;

namespace Garanzie {

constexpr int kMassimoIndovinati = 10;

// Tables indexed [sorte 1..10][m 1..10]; index 0 unused.
using Tabella = std::array<std::array<std::int64_t, kMassimoIndovinati + 1>, kMassimoIndovinati + 1>;

struct Risultato
{
    int n = 0;       // distinct numbers of the system
    int num1max = 0; // longest series
    std::array<bool, kMassimoIndovinati + 1> richiesti{};
    // The first m not completed (11 when nothing was stopped).
    int primoNonCompletato = kMassimoIndovinati + 1;
    Tabella vincenti{}; // sets with at least one win of the sorte
    Tabella minime{};   // fewest wins of the sorte over the sets (0 when no set)
    Tabella massime{};  // most wins of the sorte over the sets
    [[nodiscard]] bool interrotto() const { return primoNonCompletato <= kMassimoIndovinati; }
    // Whether cell (s, m) has a meaning: s <= m, s <= num1max and m <= n.
    [[nodiscard]] bool possibile(int s, int m) const { return s <= m && s <= num1max && m <= n; }
    [[nodiscard]] bool completato(int m) const { return richiesti[std::size_t(m)] && m < primoNonCompletato; }
};

// Called at every step of the first level with m, the step 1..n and n; true stops the run.
using Passo = std::function<bool(int m, int passo, int n)>;

// incluse: one flag per series 1..numeroserie (index 0 unused); empty = every series.
// The first level's steps report to passo and p; on one thread p.doPercent is also asked at
// every third-level step (m > 3; with m = 3 once per second-level step), and Esc there stops
// the run at once. With thread > 1 the
// first-level positions of each m >= 3 are shared among that many threads while the calling
// thread alone reports to passo and p (every few milliseconds) and reads Esc.
[[nodiscard]] Risultato calcola(const cl_sistema &s, const std::array<bool, kMassimoIndovinati + 1> &richiesti,
                                const std::vector<bool> &incluse, Progress &p, const Passo &passo = {},
                                int thread = 1);

// The sets a run would enumerate: the sum of C(n, m) over the asked m <= n.
[[nodiscard]] std::int64_t insiemi(int n, const std::array<bool, kMassimoIndovinati + 1> &richiesti);

// The progress text of one first-level step.
[[nodiscard]] QString testoAvanzamento(int m, int passo, int n);

// "Ambata" .. "Decina".
[[nodiscard]] QString etichettaSorte(int s);
// "Ambate" .. "Settine" (s = 1..7).
[[nodiscard]] QString pluraleSorte(int s);
// "1 numero indovinato", "m numeri indovinati".
[[nodiscard]] QString indovinati(int m);

// The short text: "Garanzie:" and one line per computed m (highest m first) naming the highest
// sorte every set wins; sorti 1..7, or 3..6 with superena. Empty when stopped or no line.
[[nodiscard]] QString testo(const Risultato &r, bool superena);

} // namespace Garanzie
