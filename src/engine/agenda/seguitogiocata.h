// A play of the agenda followed over the archive from its start date: the draws played, what
// was spent and is still to be spent, the wins draw by draw and the stop condition.
#pragma once

#include "agenda/giocataagenda.h"

#include <platform/vbnumerics.h>

#include <QString>

#include <cstdint>
#include <vector>

class UsciteNumeri;
class cl_archivio;

namespace SeguitoGiocata {

// One win of the text "3°-1A-Ba, ": colpo, combinations (0 writes none), bet kind, wheel.
struct Pezzo
{
    std::uint8_t colpo = 0;
    std::uint8_t combinazioni = 0;
    std::uint8_t tipo = 0;
    std::uint8_t ruota = 0;
};

// The text of the wins, "3°-1A-Ba, " pieces in order.
[[nodiscard]] QString testoVincite(const std::vector<Pezzo> &pezzi);

struct Esito
{
    bool iniziata = false;   // a draw of the archive falls on or after the start date
    int giocati = 0;         // colpi played
    bool interrotta = false; // the stop condition was met
    bool incompleta = false; // the archive ended before the play did
    Vb::Currency lorda = 0;  // gross win ("Tutte": a tenth)
    Vb::Currency netta = 0;  // net win (x 0.92)
    Vb::Currency spesa = 0;  // spent on the colpi played
    Vb::Currency residua = 0; // still to spend (nothing once stopped)
    std::vector<Pezzo> pezzi; // the wins, in order

    [[nodiscard]] QString vincite() const { return testoVincite(pezzi); }
};

// Follows the play on the archive of its game; wins are counted for Lotto plays on the Lotto
// archive `lotto`, found in the draws' rows where the draw matrix holds them in place, else
// from the hits of the play's numbers (`uscite`, gathered once for many plays; made here when
// not given). Without an archive the play counts as not started.
[[nodiscard]] Esito segui(const GiocataAgenda &g, const cl_archivio *archivio, const cl_archivio *lotto,
                          const UsciteNumeri *uscite = nullptr);

// Where a play's numbers are looked for: in the draws' rows read in place, sixteen places
// compared at once where the processor can (Righe) or place by place (RigheUnaAUna), or in the
// index of the numbers' hits (Uscite). Rows that cannot be read in place send every reading
// to the index.
enum class Ricerca { Righe, RigheUnaAUna, Uscite };
[[nodiscard]] Esito segui(const GiocataAgenda &g, const cl_archivio *archivio, const cl_archivio *lotto,
                          const UsciteNumeri *uscite, Ricerca ricerca);

} // namespace SeguitoGiocata
