#include "cl_03svt.h"

namespace {

Archivi::DatiGioco datiSiVinceTutto()
{
    Archivi::DatiGioco g;
    g.gioco = 3;
    g.nn = 90;
    g.ne = 6;
    g.nminsel = 12;
    g.nmaxsel = 18;
    g.sortemin = 2;
    g.sortemax = 6;
    g.days = "4";
    g.file = "archivio_svt.db";
    g.posContate = 6;
    g.kPosizione = g.kPosEst = g.kPosEstBonus = g.kCorr = g.kCorrJolly = 6;
    return g;
}

} // namespace

cl_03svt::cl_03svt() : ArchivioBase(datiSiVinceTutto()) { avviaGiocoConFile(); }
