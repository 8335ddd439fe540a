// The grid of the extended archive view: one row per active Lotto draw of a window of draws,
// oldest first, five cells per shown wheel holding the number drawn or a value derived from
// it; the date and the count of rows below in the two fixed columns. Cells are coloured by
// the highlighter (numbers), by digit (the one-digit contents) and faded where a number is
// not at its latest outing in the window (the analytic board of the window's last draw,
// looked up in each wheel's own rows). Colours are 0x00BBGGRR.
#pragma once

#include <platform/gridsnapshot.h>
#include <platform/progress.h>
#include <platform/vbnumerics.h>

#include <array>
#include <cstdint>

class cl_archivio;
class cl_evidenziatore;
class cl_tabellone;

namespace GrigliaEstesa {

// What a cell shows for its number n (1..90).
enum Contenuto {
    Numero = 0,            // n
    RitardoRuota = 1,      // the delay n had on its wheel when drawn
    RitardoTutte = 2,      // the delay n had on all wheels together (0 on the Nazionale)
    Cadenza = 3,           // n mod 10
    DecinaNaturale = 4,    // (n - 1) / 10
    DecinaCabalistica = 5, // n / 10, 0 for 90
    Figura = 6,            // n mod 9, 9 for 0
};

constexpr std::uint32_t kColoreData = Vb::RGB(226, 226, 255);
constexpr std::uint32_t kColoreRC = Vb::RGB(255, 226, 226);
constexpr std::uint32_t kGrigio = Vb::RGB(222, 222, 222); // the even-numbered wheel blocks
constexpr std::uint32_t kBianco = Vb::RGB(255, 255, 255);

struct Opzioni
{
    int contenuto = Numero;
    std::array<bool, 12> ruote{}; // shown wheels 1..11
    // Highlight groups, applied to the numbers content when set.
    const cl_evidenziatore *evidenziatore = nullptr;
    // Background of the cells showing digit 0..9 in the one-digit contents (0 = none).
    std::array<std::uint32_t, 10> coloriCifre{};
    // When set, the board is built at the window's last draw and the numbers not at their
    // latest outing are faded.
    cl_tabellone *tabellone = nullptr;
};

// The value a cell shows for draw e, wheel w (1..11), position p (1..5); -1 when the wheel
// has no number there ("-"). The delay contents read the archive's delays at draw time
// (AggiornaRitEstr must have run).
[[nodiscard]] int Valore(const cl_archivio &a, int contenuto, std::int32_t e, int w, int p);

// The grid of draws prima..ultima: header row ("Data", "RC", the wheel names over their
// blocks, merged), then the active draws. Recomputes the delays at draw time for the delay
// contents. The progress advances on every tenth draw index and is never stopped.
[[nodiscard]] GridSnapshot Compila(cl_archivio &a, std::int32_t prima, std::int32_t ultima,
                                   const Opzioni &o, Progress &progresso = NullProgress::instance());

} // namespace GrigliaEstesa
