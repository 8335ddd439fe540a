// The archive window of every game with a file of its own, on the real draws: each row of the
// last page and of a page far back shows the draw of the published list at that place (its
// day, and its hour for the hourly WinForLife, in both grids; the numbers, then the Jolly and SuperStar, the
// Euro numbers or the Numerone in their columns) with its even count and sum. The reference
// reads the text files itself.
#include <archivewin/irish.h>

#include <archives/cl_archivio.h>
#include <core/principale.h>
#include <platform/flexgrid.h>

#include "../../engine/stats/tables/archivireali.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextStream>
#include <QTime>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace giochireali_test {

// One published draw: its day and hour as written, and its numbers in the order of the fields.
struct Pubblicata
{
    QString giorno, ora;
    std::vector<int> numeri;
};

// The rows of a text file of the shared data folder: the date, an hour when `conOra`, then
// `quanti` numbers (a missing or empty field is 0).
std::vector<Pubblicata> pubblicate(const QString &file, bool conOra, int quanti)
{
    std::vector<Pubblicata> v;
    QFile f(TestPaths::sharedDataFile(file));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return v;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(QLatin1Char('\t'));
        if (c.size() < 3)
            continue;
        Pubblicata p;
        const QStringList g = c[0].split(QLatin1Char('/'));
        p.giorno = g[2] + QLatin1Char('.') + g[1] + QLatin1Char('.') + g[0];
        int i = 1;
        if (conOra)
            p.ora = c[i++];
        for (int k = 0; k < quanti; ++k, ++i)
            p.numeri.push_back(i < c.size() ? c[i].toInt() : 0);
        v.push_back(p);
    }
    return v;
}

struct Gioco
{
    int gioco;
    const char *file;
    const char *nomeFile;
    bool oraNelFile, oraMostrata; // the text file has an hour field; the window shows the hour
    int principali, quanti; // numbers counted in the sum, numbers shown
    int ultime;             // the latest draws alone (0: all)
};

// The game's archive file made from the text file and read back; the WinForLife's dates carry
// the hour of each draw, as its update writes them.
std::unique_ptr<cl_archivio> archivioReale(const Gioco &g, const std::vector<Pubblicata> &rif)
{
    const QString percorso = TestPaths::sharedDataFile(QString::fromLatin1(g.file));
    auto dati = g.gioco == 1 ? ArchiviReali::datiSuperEnalotto(percorso)
                             : ArchiviReali::datiSemplici(g.gioco, percorso, g.quanti, g.oraNelFile ? 2 : 1, g.ultime);
    if (g.oraMostrata && dati.estrazioni() == int(rif.size()))
        for (int e = 1; e <= dati.estrazioni(); ++e)
            dati.date[std::size_t(e)] += QTime::fromString(rif[std::size_t(e - 1)].ora, QStringLiteral("HH:mm"))
                                             .msecsSinceStartOfDay() / 86400000.0;
    if (!ArchiviReali::scriviArchivio(Principale::CartellaDati(), g.gioco, QString::fromLatin1(g.nomeFile), dati))
        return nullptr;
    switch (g.gioco) {
    case 1: return ArchiviReali::leggi<cl_01SuperEnalotto>();
    case 3: return ArchiviReali::leggi<cl_03svt>();
    case 4: return ArchiviReali::leggi<cl_04_vca>();
    case 5: return ArchiviReali::leggi<cl_05_eurojackpot>();
    case 6: return ArchiviReali::leggi<cl_06_winforlife>();
    default: return ArchiviReali::leggi<cl_07_mid>();
    }
}

class FinestraGioco : public ::testing::TestWithParam<Gioco>
{
};

// Checks every row of the window's page against the published draws (the window shows the
// draw `primo` in row 1).
void confronta(const irish &w, const std::vector<Pubblicata> &rif, const Gioco &g, int primo)
{
    const int N = int(rif.size());
    for (int r = 1; r < w.grid->Rows(); ++r) {
        const int e = primo + r - 1;
        const Pubblicata &p = rif[std::size_t(e - 1)];
        SCOPED_TRACE(e);
        EXPECT_EQ(w.grid->TextMatrix(r, 0), QString::number(e));
        EXPECT_EQ(w.grid->TextMatrix(r, 1), QString::number(N - e));
        const QString data = w.grid->TextMatrix(r, 2);
        const QString giornoBreve = p.giorno.left(6) + p.giorno.right(2);
        if (g.oraMostrata) {
            EXPECT_TRUE(data.endsWith(giornoBreve + QLatin1Char(' ') + p.ora))
                << data.toStdString();
        } else {
            EXPECT_TRUE(data.endsWith(p.giorno)) << data.toStdString();
        }
        int somma = 0, pari = 0;
        for (int k = 0; k < g.quanti; ++k) {
            EXPECT_EQ(w.grid->TextMatrix(r, 5 + k).toInt(), p.numeri[std::size_t(k)]) << "column " << 5 + k;
            if (k < g.principali) {
                somma += p.numeri[std::size_t(k)];
                pari += p.numeri[std::size_t(k)] % 2 == 0;
            }
        }
        // The pair grid's row: the same draw, with its hour where a day holds several.
        EXPECT_EQ(w.grid2->TextMatrix(r, 0), g.oraMostrata ? giornoBreve + QLatin1Char(' ') + p.ora : giornoBreve);
        EXPECT_EQ(w.grid2->TextMatrix(r, 1).toInt(), p.numeri[0]);
        EXPECT_EQ(w.grid->TextMatrix(r, g.quanti + 5).toInt(), pari);
        EXPECT_EQ(w.grid->TextMatrix(r, g.quanti + 7).toInt(), somma);
    }
}

TEST_P(FinestraGioco, EveryRowIsThePublishedDraw)
{
    const Gioco g = GetParam();
    REQUIRE_SHARED_DATA(g.file);
    TempDataFolder cartella;
    std::vector<Pubblicata> rif = pubblicate(QString::fromLatin1(g.file), g.oraNelFile, g.quanti);
    if (g.ultime > 0)
        rif.erase(rif.begin(), rif.end() - g.ultime);
    std::unique_ptr<cl_archivio> a = archivioReale(g, rif);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->NumeroEstrazioni, int(rif.size()));
    irish *w = nullptr;
    ArchiviReali::ArchivioInstallato<irish> installato(g.gioco, a.get(), w);
    w = new irish;
    w->resize(1250, 560);
    w->setGioco(g.gioco);
    w->show();
    QApplication::processEvents();
    ASSERT_EQ(w->grid->Cols(), g.quanti + 9);
    EXPECT_EQ(w->grid->Rows(), w->paginaSize() + 1);
    EXPECT_EQ(w->grid->verticalScrollBar()->maximum(), 0) << "every row of the page in view";
    EXPECT_EQ(w->VScroll1->maximum(), int(rif.size()) - w->paginaSize() + 1);
    confronta(*w, rif, g, int(rif.size()) - w->paginaSize() + 1);
    Fotografie::aRichiesta(w->grab(), QStringLiteral("giochireali_%1.png").arg(g.gioco));
    // A taller window shows a longer page, still ending on the last draw.
    const int pagina = w->paginaSize();
    w->resize(1250, 760);
    QApplication::processEvents();
    ASSERT_GT(w->paginaSize(), pagina);
    EXPECT_EQ(w->grid->Rows(), w->paginaSize() + 1);
    EXPECT_EQ(w->grid->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(w->VScroll1->maximum(), int(rif.size()) - w->paginaSize() + 1);
    confronta(*w, rif, g, int(rif.size()) - w->paginaSize() + 1);
    const int mezzo = int(rif.size()) / 2;
    ASSERT_TRUE(w->vaiAEstrazione(QString::number(mezzo)));
    confronta(*w, rif, g, mezzo);
    Fotografie::aRichiesta(w->grab(), QStringLiteral("giochireali_%1_mezzo.png").arg(g.gioco));
    w->SSTab1->setCurrentIndex(1);
    Fotografie::aRichiesta(w->grab(), QStringLiteral("giochireali_%1_coppie.png").arg(g.gioco));
}

INSTANTIATE_TEST_SUITE_P(
    Giochi, FinestraGioco,
    ::testing::Values(Gioco{1, "superenalotto.txt", "archivio_sup.db", false, false, 6, 8, 0},
                      Gioco{3, "sivincetutto.txt", "archivio_svt.db", false, false, 6, 6, 0},
                      Gioco{4, "vincicasa.txt", "archivio_vca.db", false, false, 5, 5, 0},
                      Gioco{5, "eurojackpot.txt", "archivio_ejp.db", false, false, 5, 7, 0},
                      Gioco{6, "winforlife.txt", "archivio_wfl.db", true, true, 10, 11, 3000},
                      Gioco{7, "millionday.txt", "archivio_mid.db", true, false, 5, 5, 0}),
    [](const auto &info) { return "gioco" + std::to_string(info.param.gioco); });

} // namespace giochireali_test
