// The file-reader fuzz targets of the archives: any bytes as the archive file of one game are
// read by the game's own reader, then the archive window's statistics run on what it holds: a
// refused file leaves the draws read before, an accepted one must be safe to compute on.
// Never a crash, a read or write out of bounds, or a leak.
#include "archivio_fuzz.h"
#include "cartellafuzz.h"

#include <archivewin/statistichelotto.h>
#include <archives/avvioarchivi.h>
#include <archives/cl_00_archivioita.h>
#include <archives/cl_01superenalotto.h>
#include <archives/cl_02_10elotto.h>
#include <archives/cl_03svt.h>
#include <archives/cl_04_vca.h>
#include <archives/cl_05_eurojackpot.h>
#include <archives/cl_06_winforlife.h>
#include <archives/cl_07_mid.h>
#include <archives/formatoarchivi.h>

#include <array>
#include <memory>

namespace ArchivioFuzz {

namespace {

// What the archive window shows of one draw, and the texts of its list.
void statisticheEstrazione(Archivi::ArchivioBase &a, int gioco, int d)
{
    (void)a.StringaEstr(d);
    (void)a.DataLunga(d);
    (void)a.StrData(d);
    (void)a.getNearest(a.getData(d));
    if (gioco != 0)
        return;
    (void)StatisticheLotto::analisiEstrazione(a, d);
    for (int tipo = 0; tipo <= 2; ++tipo)
        (void)StatisticheLotto::tabellaSDD(a, d, tipo, true);
    std::array<bool, 12> tutte{};
    tutte.fill(true);
    (void)StatisticheLotto::numeriNonSortiti(a, d, tutte);
    (void)StatisticheLotto::statisticheRuote(a, d, 0);
    // The tabs that scan the draws before the shown one: for the latest draws only, so that a
    // run stays short.
    if (d + 3 <= a.NumeroEstrazioni)
        return;
    (void)StatisticheLotto::numeriSortiti(a, d, 1, true, true);
    (void)StatisticheLotto::numeriSortiti(a, d, 3, false, false);
    for (int w = 1; w <= 11; ++w)
        (void)StatisticheLotto::statisticheAmbi(a, d, w);
}

void contatori(cl_archivio &a)
{
    a.ContaEstratti();
    a.ContaAmbi();
    a.ContaTerni();
    for (int n = 1; n <= a.getNN(); ++n)
        (void)a.ambataRit(n, 0);
    a.resettaAmbiTerni();
}

} // namespace

int prova(int gioco, const std::uint8_t *data, std::size_t size)
{
    static const char *const nomi[] = {"archivio_ita.db", "archivio_sup.db", "", "archivio_svt.db",
                                       "archivio_vca.db", "archivio_ejp.db", "archivio_wfl.db", "archivio_mid.db"};
    static const QString file = QStringLiteral("Archivi/") + QLatin1String(nomi[gioco]);
    (void)CartellaFuzz::cartella();
    CartellaFuzz::scrivi(file, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    static std::unique_ptr<Archivi::ArchivioBase> a = AvvioArchivi::NuovoArchivio(gioco);
    const bool letto = a->LeggiArchivio();
    CartellaFuzz::togliCopie();
    a->iniric = 1;
    a->finric = a->NumeroEstrazioni;
    for (int d = 1; d <= a->NumeroEstrazioni; ++d)
        statisticheEstrazione(*a, gioco, d);
    if (!letto)
        return 0;
    contatori(*a);
    if (gioco == 0) {
        a->AggiornaRitEstr();
        cl_02_10elotto dieci(a.get());
        for (int d = 1; d <= dieci.NumeroEstrazioni; ++d)
            (void)dieci.StringaEstr(d);
        contatori(dieci);
    }
    return 0;
}

} // namespace ArchivioFuzz
