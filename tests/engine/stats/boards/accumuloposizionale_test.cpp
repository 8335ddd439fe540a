// The positional accumulation of real boards against a walk written here: for every wheel and
// number, its delay and position found by counting the wheel's qualifying draws back from the
// board draw.
#include "engine/stats/tables/archivireali.h"

#include <stats/boards/accumuloposizionale.h>
#include <stats/boards/cl_tabellone.h>

#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

namespace accumuloposizionale_test {

cl_00_archivioita *lotto()
{
    static std::unique_ptr<TempDataFolder> cartella;
    static std::unique_ptr<cl_00_archivioita> a;
    if (!cartella) {
        cartella = std::make_unique<TempDataFolder>();
        ArchiviReali::scriviArchivio(cartella->path(), 0, QStringLiteral("archivio_ita.db"),
                                     ArchiviReali::datiLotto(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt"))));
        a = ArchiviReali::leggi<cl_00_archivioita>();
    }
    Principale::ImpostaCartellaDati(cartella->path());
    return a.get();
}

TEST(AccumuloReale, CountsAndDelaysOfEveryNumberMatchTheWalk)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_00_archivioita *a = lotto();
    ASSERT_TRUE(a);
    a->attivaTutte();
    const int n = a->NumeroEstrazioni;
    // The last draw (every wheel complete), and a draw of 1990 (no Nazionale: its numbers
    // are on no wheel 11).
    int e1990 = 1;
    while (Vb::toDate(a->getData(e1990)).year() < 1990)
        ++e1990;
    for (int e : {n, e1990}) {
        cl_tabellone t(*a);
        t.generaTab(e, false);
        const AccumuloPosizionale::Risultato x = AccumuloPosizionale::Calcola(t, n);
        for (int v = 1; v <= 90; ++v) {
            std::array<int, 6> presenze{};
            int celle = 0, minimo = n, massimo = 0;
            long long somma = 0;
            for (int w = 1; w <= 11; ++w) {
                int ritardo = 0;
                for (int d = e; d >= 1; --d) {
                    if (a->getEstratto(d, w, 1) == 0)
                        continue;
                    int pos = 0;
                    for (int p = 1; p <= 5; ++p)
                        if (a->getEstratto(d, w, p) == v)
                            pos = p;
                    if (pos > 0) {
                        ++presenze[std::size_t(pos)];
                        ++celle;
                        somma += ritardo;
                        minimo = std::min(minimo, ritardo);
                        massimo = std::max(massimo, ritardo);
                        break;
                    }
                    ++ritardo;
                }
            }
            const AccumuloPosizionale::Numero &y = x[std::size_t(v)];
            for (int p = 1; p <= 5; ++p)
                ASSERT_EQ(y.presenze[std::size_t(p)], presenze[std::size_t(p)]) << "number " << v;
            const int pmax = int(std::max_element(presenze.begin() + 1, presenze.end()) - presenze.begin());
            EXPECT_EQ(y.posizioneMax, celle ? pmax : 0);
            EXPECT_EQ(y.presenzeMax, presenze[std::size_t(pmax)]);
            EXPECT_EQ(y.ritardoMin, minimo);
            EXPECT_EQ(y.ritardoMax, massimo);
            EXPECT_EQ(y.celle, e == n ? 11 : 10);
            // The mean divides by the wheels summed, not by a fixed 10.
            EXPECT_DOUBLE_EQ(y.medio(), double(somma) / celle);
        }
    }
}

} // namespace accumuloposizionale_test
