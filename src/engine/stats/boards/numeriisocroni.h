// Isochronous numbers of the Lotto: the numbers of one row of the analytic board (one
// delay) taken on two or three selected wheels at once, each row holding between a least
// and a largest count of numbers. The current search lists the groups at the range's last
// draw, largest delay first; the historical one walks every active draw of the range with
// one board moved draw by draw and keeps the groups of largest delay that broke up at the
// next draw (one of their numbers came out on its wheel).
#pragma once

#include <platform/progress.h>

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;

namespace NumeriIsocroni {

struct Parametri
{
    int ruote = 2;        // wheels of a group, 2 or 3
    int posizioni = 20;   // result rows
    int minNumeri = 1;    // least count of numbers of a row
    int maxNumeri = 1;    // largest count
    bool storico = false; // historical search
};

// One group as the grid shows it.
struct Gruppo
{
    QString numeri;    // "05.47 , 33"
    QString ruote;     // "Ba , Ca"
    std::int32_t ritardo = 0;
    QString posizioni; // "2.4 , 1"
    std::int32_t estrazione = 0; // historical: the draw after which it broke up
};

enum class Esito { Ok, RuoteInsufficienti, MinSuperaMax, Interrotta };

struct Risultato
{
    Esito esito = Esito::Ok;
    std::vector<Gruppo> gruppi; // at most `posizioni`, in the order shown
};

// The messages of the two refusals.
[[nodiscard]] QString messaggio(Esito e);

// The search over the archive's selected wheels 1..11 and active range.
[[nodiscard]] Risultato cerca(const cl_archivio &lotto, const Parametri &p,
                              Progress &progress = NullProgress::instance());

} // namespace NumeriIsocroni
