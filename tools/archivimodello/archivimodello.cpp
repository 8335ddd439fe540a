// Writes the archives of a new data folder from the draw texts of the seven games that keep a
// file, with the update server's conversion of a text into its archive: every draw of each
// text, WinForLife its latest draws up to the most its archive keeps.
// Usage: cerulvane_archivimodello <folder of the draw texts> <folder of the archives>
#include "archiviserver.h"
#include "testiestrazioni.h"

#include <archives/cl_06_winforlife.h>
#include <archives/formatoarchivi.h>
#include <online/richiesteaggiornamento.h>
#include <platform/safefile.h>

#include <QDir>

#include <algorithm>
#include <cstdio>

namespace {

// Keeps the latest `quante` draws of the data.
void tieniUltime(int gioco, FormatoArchivi::DatiArchivio &d, int quante)
{
    const int n = d.estrazioni();
    if (n <= quante)
        return;
    const int via = n - quante;
    FormatoArchivi::DatiArchivio tenuti;
    tenuti.estratti = FormatoArchivi::matriceVuota(gioco, quante);
    tenuti.date.assign(std::size_t(quante) + 1, 0.0);
    for (int e = 1; e <= quante; ++e) {
        std::copy_n(d.estratti.riga(e + via), tenuti.estratti.larghezza(), tenuti.estratti.riga(e));
        tenuti.date[std::size_t(e)] = d.date[std::size_t(e + via)];
    }
    tenuti.revisione = d.revisione;
    d = std::move(tenuti);
}

bool scrivi(int gioco, const QDir &testi, const QDir &archivi)
{
    FormatoArchivi::DatiArchivio d;
    QString errore;
    if (!TestiEstrazioni::leggi(gioco, testi.filePath(TestiEstrazioni::nomeFile(gioco)), &d, &errore)) {
        std::fprintf(stderr, "%s\n", qPrintable(errore));
        return false;
    }
    if (gioco == 6)
        tieniUltime(gioco, d, cl_06_winforlife::kMassimoEstrazioni);
    if (!SafeFile::save(archivi.filePath(QLatin1String(ArchiviServer::nomeArchivio(gioco))),
                        FormatoArchivi::codifica(gioco, d), &errore)) {
        std::fprintf(stderr, "%s\n", qPrintable(errore));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: cerulvane_archivimodello <draw texts folder> <archives folder>\n");
        return 2;
    }
    const QDir testi(QString::fromLocal8Bit(argv[1]));
    const QDir archivi(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(archivi.path());
    bool ok = true;
    for (int gioco : RichiesteAggiornamento::kGiochi)
        ok = scrivi(gioco, testi, archivi) && ok;
    return ok ? 0 : 1;
}
