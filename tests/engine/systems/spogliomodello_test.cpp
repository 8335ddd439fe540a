// The historical check on a new install: the template's stakes table and its real Lotto
// archive price a system of ten numbers played on Bari, stakes and winnings, as a player who
// has just installed the program sees them. The reference counts the hits of Bari in the
// Lotto text itself.
#include "sistemiprova.h"

#include <archives/avvioarchivi.h>
#include <archives/cl_archivio.h>
#include <core/avvio.h>
#include <core/principale.h>
#include <platform/progress.h>
#include <systems/cl_sistema.h>
#include <systems/spogliostorico.h>

#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <vector>

namespace spogliomodello_test {

TEST(SpoglioNuovaInstallazione, ATenNumberSystemOnBariHasStakesAndWinnings)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    TempDataFolder cartella;
    Avvio::PreparaStatoComune(cartella.path());
    AvvioArchivi::CreaArchivi();
    const cl_archivio *a = Principale::ArchivioGioco(0);
    ASSERT_NE(a, nullptr);
    ASSERT_GT(a->NumeroEstrazioni, 7000);

    const std::vector<int> dieci{3, 11, 25, 33, 47, 52, 61, 70, 84, 90};
    const cl_sistema s = sistemiprova::sistemaDaSerie({dieci});
    SpoglioStorico::Opzioni o;
    o.gioco = 0;
    o.prima = 1;
    o.ultima = a->NumeroEstrazioni;
    o.ruote[1] = true;
    o.poste = Principale::Poste();
    ASSERT_EQ(SpoglioStorico::verifica(s, *a, o), SpoglioStorico::Verifica::Valida);
    const SpoglioStorico::Risultato r = SpoglioStorico::esegui(s, *a, o, NullProgress::instance());

    // The reference: every Bari row of the text, its hits among the ten numbers; one euro on
    // the ambo of ten numbers pays 250 / 45 per ambo hit, less the 8% withheld.
    QFile f(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&f);
    int bari = 0;
    double vinto = 0;
    std::int64_t ambi = 0;
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(QLatin1Char('\t'));
        if (c.size() < 7 || c[1] != QLatin1String("BA"))
            continue;
        ++bari;
        int colpiti = 0;
        for (int p = 2; p <= 6; ++p)
            colpiti += sistemiprova::contiene(dieci, c[p].toInt()) ? 1 : 0;
        const int h = colpiti * (colpiti - 1) / 2;
        ambi += h;
        vinto += std::round(h * 250.0 / 45.0 * 0.92 * 10000.0) / 10000.0;
    }
    ASSERT_GT(ambi, 0);

    // One euro on each of ambata, ambo, terno, quaterna, cinquina and ambetto of the series.
    EXPECT_EQ(r.speseSorte[2], Vb::toCurrency(double(bari)));
    EXPECT_EQ(r.speseSorte[0], Vb::toCurrency(6.0 * bari));
    EXPECT_GT(r.vinciteSorte[2], 0);
    EXPECT_NEAR(Vb::fromCurrency(r.vinciteSorte[2]), vinto, 0.01);
    AvvioArchivi::RilasciaArchivi();
}

} // namespace spogliomodello_test
