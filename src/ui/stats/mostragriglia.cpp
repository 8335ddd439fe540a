#include "mostragriglia.h"

#include <platform/flexgrid.h>
#include <stats/search/grigliarisultato.h>

void MostraGriglia(FlexGrid &griglia, const GrigliaRisultato &risultato)
{
    griglia.setSnapshot(risultato.celle);
    for (std::size_t c = 0; c < risultato.larghezze.size(); ++c)
        if (risultato.larghezze[c] > 0)
            griglia.setColWidth(int(c), risultato.larghezze[c]);
    for (std::size_t c = 0; c < risultato.allineamenti.size(); ++c)
        if (risultato.allineamenti[c] >= 0)
            griglia.setColAlignment(int(c), risultato.allineamenti[c]);
}
