// The runs of active draws of an archive: maximal sequences of consecutive draws 1..N with
// the same active flag, and the list of them as grid rows.
#pragma once

#include <platform/progress.h>

#include <QStringList>

#include <cstdint>
#include <vector>

class cl_archivio;

namespace EstrazioniAttive {

struct Serie
{
    std::int32_t inizio = 0, fine = 0;
    bool attiva = false;
    [[nodiscard]] std::int32_t estrazioni() const { return fine - inizio + 1; }
};

// The runs of draws 1..NumeroEstrazioni in ascending order; only the active ones when asked.
// The progress advances once per draw and is never stopped.
[[nodiscard]] std::vector<Serie> Elenca(const cl_archivio &a, bool soloAttive,
                                        Progress &progresso = NullProgress::instance());

// One grid row of a run: "start - date", "end - date", "X" when active, the draw count.
[[nodiscard]] QStringList Riga(const cl_archivio &a, const Serie &s);

} // namespace EstrazioniAttive
