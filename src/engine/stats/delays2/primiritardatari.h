// First delayed numbers ("Statistiche Primi Ritardatari"): a back-test of playing, on each
// Lotto wheel, its N most delayed numbers for the next draw only. At every active draw of the
// range but the last, each wheel drawn in it whose analytic board holds all 90 numbers is
// evaluated: the N numbers are read from the board (from its highest row down, each row's
// positions in order), and the next active draw of the range is a success on the wheel when
// it brings at least `sorte` of them. Per wheel: the runs of evaluations without a success
// (the delay counter's rule, a success closing a run), the last success and the record run
// with their numbers, the spread of the N numbers' delays at their widest and at the end.
//
// The board is built once at the start of the range and moved on draw by draw to its end.
#pragma once

#include "contatoreritardo.h"

#include <platform/progress.h>

#include <QString>

#include <array>
#include <cstdint>

class cl_archivio;

namespace PrimiRitardatari {

constexpr int kMassimo = 20; // largest N

// The N numbers of a play in the order taken, with those drawn on the wheel marked.
struct Giocata
{
    std::array<std::uint8_t, kMassimo> numeri{};
    int quanti = 0;
    std::uint32_t presi = 0; // bit i: numeri[i] was drawn

    // "12.[34].56.78.[90]": drawn numbers in brackets (none for a play never checked).
    [[nodiscard]] QString testo() const;
};

struct Ruota
{
    // contate: evaluations; uscita: a success, at the draw that brought it.
    Ritardi2::ContatoreRitardo esiti;
    Giocata ultima;  // the numbers of the last success
    Giocata record;  // the numbers of the success that closed the record run
    std::int32_t distanza = 0;       // spread of the N numbers at the end of the range
    std::int32_t distanzaRecord = 0; // largest spread at an evaluation
    std::int32_t estrazioneDistanza = 0; // the evaluated draw that had it, 0 = none
    Giocata fine;    // the N numbers at the end of the range (fewer when the board holds fewer)
};

struct Risultato
{
    bool interrotto = false;
    std::array<Ruota, 12> ruote; // 1..11
};

// n 1..20, sorte 1..5 (n >= sorte, checked by the caller). Esc stops the run (interrotto).
[[nodiscard]] Risultato Calcola(const cl_archivio &lotto, int n, int sorte,
                                Progress &progresso = NullProgress::instance());

} // namespace PrimiRitardatari
