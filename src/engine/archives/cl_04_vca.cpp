#include "cl_04_vca.h"

namespace {

Archivi::DatiGioco datiVinciCasa()
{
    Archivi::DatiGioco g;
    g.gioco = 4;
    g.nn = 40;
    g.ne = 5;
    g.nminsel = 5;
    g.nmaxsel = 5;
    g.sortemin = 2;
    g.sortemax = 5;
    g.days = "4";
    g.file = "archivio_vca.db";
    g.posContate = 5;
    g.kPosizione = g.kPosEst = g.kPosEstBonus = g.kCorr = g.kCorrJolly = 5;
    return g;
}

} // namespace

cl_04_vca::cl_04_vca() : ArchivioBase(datiVinciCasa()) { avviaGiocoConFile(); }
