// The geometric pattern window driven offscreen on the real Lotto archive: the pattern
// cells cycle on click, pattern files round-trip and bad ones change nothing, the search
// fills the results from the core, a dash date opens nothing; pictures for a look.
#include "ui/stats/finestrareale.h"

#include <common/ctlnumsel.h>
#include <common/frmgrid.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/boards/apristatistichetabellone.h>
#include <stats/boards/geometrica.h>
#include <stats/boards/grigliageometrica.h>

#include "support/fotografie.h"
#include "support/stampaintesto.h"
#include "support/testpaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace geometrica_test {

class FinestraGeometrica : public FinestreReali::Prova<geometrica>
{
protected:
    FinestraGeometrica() : Prova(FinestreReali::Archivi::Lotto, QStringLiteral("geometrica_")) {}
    geometrica *apri() override { return ApriGeometrica(nullptr); }
};

TEST_F(FinestraGeometrica, CellsCycleAndPatternFilesRoundTripOrAreRefused)
{
    EXPECT_EQ(f->scelta->TextMatrix(1, 0), "Q");
    EXPECT_EQ(f->scelta->TextMatrix(0, 2), "3° est");
    f->cliccaCella(1, 1);
    EXPECT_EQ(f->scelta->TextMatrix(1, 0), "A");
    f->cliccaCella(1, 1);
    EXPECT_EQ(f->scelta->TextMatrix(1, 0), "P");
    f->cliccaCella(1, 1);
    EXPECT_EQ(f->scelta->TextMatrix(1, 0), "Q");
    f->Command2[1]->click();
    EXPECT_EQ(f->scelta->TextMatrix(6, 4), "P");
    f->cliccaCella(2, 3);
    f->resize(1000, 520);
    fotografa(QStringLiteral("schema"));
    QTemporaryDir dir;
    const QString file = dir.filePath("schema.geo");
    ASSERT_TRUE(f->salva(file));
    QFile letto(file);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    const QByteArray byte = letto.readAll();
    letto.close();
    const auto schema = f->schema();
    f->Command2[2]->click();
    ASSERT_TRUE(f->apri(file));
    EXPECT_EQ(f->schema(), schema);
    ASSERT_TRUE(f->salva(dir.filePath("copia.geo")));
    QFile copia(dir.filePath("copia.geo"));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), byte);
    // A short file and a wrong letter are refused and change nothing.
    for (const QByteArray &cattivo : {byte.left(100), QByteArray(byte).replace(0, 3, "\"Z\"")}) {
        QFile g(dir.filePath("cattivo.geo"));
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(cattivo);
        g.close();
        const int prima = int(messaggi.size());
        EXPECT_FALSE(f->apri(dir.filePath("cattivo.geo")));
        EXPECT_EQ(messaggi.size(), prima + 1);
        EXPECT_EQ(f->schema(), schema);
    }
}

TEST_F(FinestraGeometrica, SearchShowsTheCoreResultsAndOpensOnlyRealDates)
{
    f->Command2[0]->click(); // all "A": no P cell
    f->CmdElabora->Click();
    EXPECT_EQ(f->pannello(), "Elaborazione interrotta.");
    EXPECT_FALSE(f->SSTab1->isTabEnabled(1));
    ASSERT_EQ(messaggi.size(), 1);
    f->Command2[2]->click();
    f->cliccaCella(1, 1);
    f->cliccaCella(1, 1); // P
    f->cliccaCella(2, 1); // A
    f->cliccaCella(3, 1);
    f->cliccaCella(3, 1); // P
    f->CmdElabora->Click();
    ASSERT_TRUE(f->SSTab1->isTabEnabled(1));
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);
    EXPECT_TRUE(f->cmdStampa->isEnabled());
    AnalisiGeometrica::Risultato r;
    std::array<bool, 91> tutti{};
    tutti.fill(true);
    tutti[0] = false;
    ASSERT_TRUE(AnalisiGeometrica::ricerca(*s->lotto, f->schema(), tutti, r));
    const auto atteso = GrigliaGeometrica::griglia(r, *s->lotto, Principale::RitStorico()).celle;
    for (int riga = 0; riga <= 12; ++riga)
        for (int c = 0; c < 12; ++c)
            EXPECT_EQ(f->risultati->TextMatrix(riga, c), atteso.text(riga, c)) << riga << "," << c;
    EXPECT_EQ(f->risultati->TextMatrix(11, 0), "Tu");
    EXPECT_TRUE(f->risultati->Tag().contains("Geometria: \r\nP  Q  Q  Q  Q  \r\nA  Q  Q  Q  Q  \r\n"));
    f->resize(1250, 560);
    fotografa(QStringLiteral("risultati"));
    std::unique_ptr<frmgrid> b(f->apriData(1, 7));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Caption().endsWith("Bari"));
    EXPECT_EQ(f->apriData(11, 7), nullptr);
    EXPECT_EQ(f->apriData(1, 3), nullptr);
    // Printed to a text file, the results go to one named after the window's title.
    const QStringList righe = stampaInTesto(*f->cmdStampa, QStringLiteral("Analisi Geometrica"));
    ASSERT_FALSE(righe.isEmpty()) << "no text file written";
    const QStringList titolo = f->risultati->Tag().split(QStringLiteral("\r\n"));
    EXPECT_EQ(righe.mid(0, titolo.size()), titolo);
    EXPECT_EQ(righe.size(), titolo.size() + 1 + f->risultati->Rows() + f->risultati->FixedRows() + 1);
    // Nazionale before 2005 had no finding in some ranges; a dash date (draw 0) opens nothing.
    for (int riga = 1; riga <= 12; ++riga)
        if (f->risultati->TextMatrix(riga, 5).startsWith("-")) {
            EXPECT_EQ(f->apriData(riga, 5), nullptr);
        }
}

} // namespace geometrica_test
