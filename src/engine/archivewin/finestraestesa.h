// The window of Lotto draws of the extended archive view: a calendar year, the last 9 x k
// draws (k = 1..10) or the last active draws (at most 3000), moved back and forth, and its
// title. Draw indices are the archive's, oldest first.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

class cl_archivio;

namespace FinestraEstesa {

// Range modes: 0 a calendar year, 1..10 the last 9 x mode draws, 11 the last active draws.
constexpr int kModoAnno = 0;
constexpr int kModoAttive = 11;
constexpr int kAnnoMinimo = 1871;
constexpr std::int32_t kMassimoAttive = 3000;

struct Finestra
{
    int anno = 0;             // the year shown in year mode
    std::int32_t prima = 0;   // first draw of the window
    std::int32_t ultima = 0;  // last draw of the window
    bool operator==(const Finestra &) const = default;
};

// The window at opening: the year of the search range's last draw, ending at the archive's
// last draw.
[[nodiscard]] Finestra Iniziale(const cl_archivio &a);

// The year of a draw's date (0 outside 1..NumeroEstrazioni).
[[nodiscard]] int AnnoDi(const cl_archivio &a, std::int32_t e);
// The lowest- and highest-numbered draws dated in a year; nullopt when it has none.
[[nodiscard]] std::optional<std::pair<std::int32_t, std::int32_t>> EstremiAnno(const cl_archivio &a, int anno);

// The window moved one step in direzione (-1 back, 0 in place, +1 forward) in a range mode:
// a year (years without draws are stepped over; at either end the year stays), one draw
// (interval modes), or recomputed (last active). A window that would end past the search
// range's last draw while starting before it ends there. nullopt when the window would be
// empty (no draws, or a year without draws asked in place): the caller keeps its own.
[[nodiscard]] std::optional<Finestra> Muovi(const cl_archivio &a, int modo, int direzione, Finestra f);

// The title of a window: "<estranno> <year>:    <range>" in year mode, "<estrintervallo>
// <range>" otherwise; the range is stringaEstremi of the window with its count of draws.
[[nodiscard]] QString Titolo(const cl_archivio &a, int modo, const Finestra &f);

} // namespace FinestraEstesa
