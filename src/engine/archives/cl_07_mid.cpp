#include "cl_07_mid.h"

namespace {

Archivi::DatiGioco datiMillionDay()
{
    Archivi::DatiGioco g;
    g.gioco = 7;
    g.nn = 55;
    g.ne = 5;
    g.nminsel = 5;
    g.nmaxsel = 9;
    g.sortemin = 2;
    g.sortemax = 5;
    g.days = "1234567";
    g.file = "archivio_mid.db";
    g.piuAlGiorno = true;
    g.posContate = 5;
    g.kPosizione = g.kPosEst = g.kPosEstBonus = g.kCorr = g.kCorrJolly = 5;
    return g;
}

} // namespace

cl_07_mid::cl_07_mid() : ArchivioBase(datiMillionDay()) { avviaGiocoConFile(); }
