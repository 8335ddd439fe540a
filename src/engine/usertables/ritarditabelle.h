// Delays of whole user tables: for every table of a set, how long it has gone without a hit
// of the sorte, its record delay, its frequency and the draws of its last hit and of its
// record. A table hits a draw when any group of any of its formations holds at least sorte
// numbers of the draw (on any chosen wheel, for the Lotto); each such group and wheel adds
// C(k, sorte) to the frequency. The 10eLotto's sorte counts exactly, as in the formation
// statistics: a group hits when it holds exactly sorte numbers of the draw (sorte 0 too).
//
// Only the active draws of iniric..finric count. A Lotto draw in which none of the chosen
// wheels was drawn is a draw without a hit. The record changes only on a strictly longer
// delay, so on equal delays the earlier draw stays.
#pragma once

#include <platform/progress.h>

#include <QList>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;
struct TabellaUtente;

namespace RitardiTabelle {

struct Opzioni
{
    int sorte = 1;
    // Tables with fewer or more formations get no row.
    int minFormazioni = 1;
    int maxFormazioni = 20;
    // Lotto: the chosen wheels 1..11 (element 0 unused); other games ignore them.
    std::array<bool, 12> ruote{};
};

struct Riga
{
    std::int32_t tabella = 0;      // 1-based index in the store
    std::int32_t formazioni = 0;
    std::int32_t ritardo = 0;
    std::int32_t storico = 0;      // the longest delay ended by a hit, without the settings' offset
    std::int64_t frequenza = 0;
    std::int32_t ultima = 0;       // draw of the last hit, 0 when none
    std::int32_t estrStorico = 0;  // draw that ended the record delay, 0 when none
};

// The rows of the tables within the formation counts, in store order; false (rows cleared)
// when stopped with Esc, which is read once per table.
bool Calcola(const QList<TabellaUtente> &tabelle, const cl_archivio &a, const Opzioni &o,
             std::vector<Riga> &righe, Progress &progresso = NullProgress::instance());

} // namespace RitardiTabelle
