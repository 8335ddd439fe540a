#include "cl_05_eurojackpot.h"

namespace {

Archivi::DatiGioco datiEuroJackpot()
{
    Archivi::DatiGioco g;
    g.gioco = 5;
    g.nn = 50;
    g.ne = 5;
    g.nx = 2;
    g.nnx = 12;
    g.nminsel = 5;
    g.nmaxsel = 22;
    g.sortemin = 1;
    g.sortemax = 5;
    g.days = "36";
    g.file = "archivio_ejp.db";
    g.posContate = 5;
    g.kPosizione = g.kPosEst = g.kPosEstBonus = g.kCorr = 5;
    g.kCorrJolly = 7;
    g.testo = Archivi::StileTesto::ConExtra;
    return g;
}

} // namespace

cl_05_eurojackpot::cl_05_eurojackpot() : ArchivioBase(datiEuroJackpot()) { avviaGiocoConFile(); }
