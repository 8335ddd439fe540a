#include "cl_06_winforlife.h"

namespace {

Archivi::DatiGioco datiWinForLife()
{
    Archivi::DatiGioco g;
    g.gioco = 6;
    g.nn = 20;
    g.ne = 10;
    g.nx = 1;
    g.nnx = 20;
    g.nminsel = 10;
    g.nmaxsel = 14;
    g.sortemin = 0;
    g.sortemax = 10;
    g.days = "1234567";
    g.file = "archivio_wfl.db";
    g.ordine = false;
    g.dimMensili = 744;
    g.dimGiornalieri = 24;
    g.posContate = 10;
    g.kPosizione = g.kCorr = 10;
    g.kPosEst = g.kPosEstBonus = g.kCorrJolly = 11;
    g.testo = Archivi::StileTesto::ConExtra;
    g.orario = true;
    g.piuAlGiorno = true;
    g.limite = cl_06_winforlife::kMassimoEstrazioni;
    g.scorrevole = true;
    return g;
}

} // namespace

cl_06_winforlife::cl_06_winforlife() : ArchivioBase(datiWinForLife()) { avviaGiocoConFile(); }
