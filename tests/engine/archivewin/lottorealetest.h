// A test on the real Lotto archive: the draws of lotto-storico.txt, read once per test program,
// written as the game's archive into a data folder of the test's own and loaded as at start-up;
// each test starts on the whole range with every draw active.
#pragma once

#include "archivireali.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <archives/avvioarchivi.h>
#include <archives/cl_archivio.h>
#include <core/principale.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ArchiviTest {

class LottoRealeTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite()
    {
        AvvioArchivi::RilasciaArchivi();
        dati().cartella.reset();
    }
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        Dati &d = dati();
        Principale::ImpostaCartellaDati(d.cartella->path());
        if (!Principale::ArchivioGioco(0) || Principale::ArchivioGioco(0)->NumeroEstrazioni != int(d.estrazioni.size()))
            AvvioArchivi::CreaArchivi();
        a = Principale::ArchivioGioco(0);
        ASSERT_EQ(a->NumeroEstrazioni, int(d.estrazioni.size()));
        a->attivaTutte();
        a->iniric = 1;
        a->finric = a->NumeroEstrazioni;
    }
    void TearDown() override
    {
        if (a)
            a->attivaTutte();
    }

    // The draws as read from the text, draw e at index e - 1.
    [[nodiscard]] static const std::vector<Lotto> &estrazioni() { return dati().estrazioni; }
    [[nodiscard]] static int n(int e, int w, int p)
    {
        return estrazioni()[std::size_t(e - 1)].n[std::size_t(w)][std::size_t(p)];
    }
    [[nodiscard]] static bool estratta(int e, int w) { return n(e, w, 1) != 0; }
    [[nodiscard]] static bool su(int e, int w, int x)
    {
        for (int p = 1; p <= 5; ++p)
            if (n(e, w, p) == x)
                return true;
        return false;
    }

    cl_archivio *a = nullptr;

private:
    struct Dati
    {
        std::unique_ptr<TempDataFolder> cartella;
        std::vector<Lotto> estrazioni;
    };
    static Dati &dati()
    {
        static Dati d;
        if (!d.cartella) {
            d.cartella = std::make_unique<TempDataFolder>();
            d.estrazioni = leggiLottoStorico(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
            scriviLotto(d.cartella->path(), d.estrazioni);
        }
        return d;
    }
};

} // namespace ArchiviTest
