// Homogeneous groups ("Gruppi Omogenei"): for each group of a number class, over the active
// draws of the range, the draws in which at least `sorte` numbers of the group came out at
// the flagged positions: current delay, record delay, frequency (the group's combinations of
// `sorte` among its numbers drawn), the draw of its last presence and of its record.
//
// Games other than the Lotto: a draw with a missing number (0) at a flagged position is passed
// over. The Lotto: per selected wheel, counting the draws in which the wheel was drawn, and
// combined (index 0), counting the draws in which a selected wheel was drawn; a group present
// on two wheels of one draw closes the combined delay once and adds both wheels' combinations.
// The last presence and the record draw are the combined ones. The computation always runs to
// its end (Esc does not stop it).
#pragma once

#include <platform/progress.h>

#include <QList>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;

namespace GruppiOmogenei {

struct Opzioni
{
    int classe = 0;         // ClasseNumero
    int sorte = 2;          // 1 Ambata .. 4 Quaterna
    QList<bool> posizioni;  // flags of positions 1..NE+NB+NX (index 0 unused)
};

struct Contatore
{
    std::int32_t ritardo = 0;
    std::int32_t record = 0;
    std::int32_t frequenza = 0;
};

struct Risultato
{
    bool posizioniInsufficienti = false; // fewer flagged positions than the sorte: nothing counted
    int gruppi = 0;
    // Index 0 the game (the Lotto's combined count), 1..11 the Lotto's wheels; groups 1..gruppi.
    std::array<std::vector<Contatore>, 12> contatori;
    std::vector<std::int32_t> ultima;           // draw of the last presence, 0 = none
    std::vector<std::int32_t> estrazioneRecord; // draw where the record was last raised, 0 = none
};

[[nodiscard]] Risultato Calcola(const cl_archivio &a, const Opzioni &o, Progress &progresso = NullProgress::instance());

} // namespace GruppiOmogenei
