#include "sistemiprova.h"

#include "../stats/tables/archivireali.h"

#include <archives/cl_02_10elotto.h>
#include <core/testi.h>
#include <platform/progress.h>
#include <systems/cl_sistema.h>
#include <systems/rapportospoglio.h>
#include <systems/spogliostorico.h>

#include <gtest/gtest.h>

namespace rapportospoglio_test {

SpoglioStorico::Opzioni lottoSuBari(int prima, int ultima)
{
    SpoglioStorico::Opzioni o;
    o.prima = prima;
    o.ultima = ultima;
    o.ruote[1] = true;
    for (int s = 1; s <= 7; ++s)
        for (int n = 1; n <= 10; ++n)
            o.poste[std::size_t((s - 1) + (n - 1) * 7)] = Vb::kCurrencyScale;
    return o;
}

TEST(RapportoSpoglio, RangeWithoutActiveDraws)
{
    std::vector<std::array<std::array<int, 5>, 12>> estr(3);
    for (auto &e : estr)
        e[1] = {1, 2, 3, 4, 5};
    TempDataFolder cartella;
    auto a = ArchiviReali::lottoPiccolo(cartella, estr);
    ASSERT_TRUE(a);
    for (int e = 1; e <= 3; ++e)
        a->setEstrProc(e, false);
    const cl_sistema s = sistemiprova::sistemaDa({QStringLiteral("1.2.3")});
    const SpoglioStorico::Risultato r = SpoglioStorico::esegui(s, *a, lottoSuBari(1, 3), NullProgress::instance());
    const GridSnapshot p = RapportoSpoglio::parametri(r, *a, QStringLiteral("Ba"));
    ASSERT_EQ(p.rows(), 8);
    EXPECT_EQ(p.text(0, 1), QStringLiteral("3"));
    EXPECT_EQ(p.text(1, 0), QStringLiteral("Di cui attive:"));
    EXPECT_EQ(p.text(1, 1), QStringLiteral("0"));
    EXPECT_EQ(p.text(6, 1), QStringLiteral("1"));
    EXPECT_EQ(p.text(7, 0), QStringLiteral("Nessuna estrazione ha dato utile positivo."));
    EXPECT_TRUE(p.text(7, 1).isEmpty());
    const GridSnapshot e = RapportoSpoglio::estrazioni(r, *a);
    EXPECT_EQ(e.rows(), 1);
    EXPECT_EQ(e.cols(), 16);
    const GridSnapshot k = RapportoSpoglio::sorti(r, *a);
    ASSERT_EQ(k.rows(), 13);
    for (int riga = 1; riga <= 11; ++riga) {
        EXPECT_EQ(k.text(riga, 1), QStringLiteral("0"));
        EXPECT_EQ(k.text(riga, 2), QStringLiteral("-"));
        EXPECT_EQ(k.text(riga, 3), QStringLiteral("-"));
    }
    EXPECT_EQ(k.text(11, 0), QStringLiteral("Ambetto"));
    EXPECT_EQ(k.backColor(12, 3), Vb::RGB(233, 233, 233));

    // Active again: the one draw with three hits on Bari is in profit, written in blue.
    a->attivaTutte();
    const SpoglioStorico::Risultato q = SpoglioStorico::esegui(s, *a, lottoSuBari(2, 2), NullProgress::instance());
    const GridSnapshot eq = RapportoSpoglio::estrazioni(q, *a);
    ASSERT_EQ(eq.rows(), 2);
    EXPECT_EQ(eq.text(1, 0), QStringLiteral("1"));
    EXPECT_EQ(eq.foreColor(1, 4), Vb::RGB(0, 0, 255));
    EXPECT_EQ(eq.text(1, 7), QStringLiteral("1")); // one terno
    EXPECT_EQ(eq.backColor(1, 7), Vb::RGB(255, 244, 222));
    EXPECT_EQ(eq.backColor(1, 8), Vb::RGB(244, 244, 244));
    const GridSnapshot pq = RapportoSpoglio::parametri(q, *a, QStringLiteral("Ba"));
    EXPECT_EQ(pq.text(7, 1), QStringLiteral("1 ( 100,00% )"));
}

TEST(RapportoSpoglio, ShareOfDrawsInProfitIsOfTheEvaluatedDraws)
{
    // Bari: a terno for the formation on draws 1..3, nothing on draw 4.
    std::vector<std::array<std::array<int, 5>, 12>> estr(4);
    for (auto &e : estr)
        e[1] = {1, 2, 3, 4, 5};
    estr[3][1] = {61, 63, 65, 67, 69};
    TempDataFolder cartella;
    auto a = ArchiviReali::lottoPiccolo(cartella, estr);
    ASSERT_TRUE(a);
    const cl_sistema s = sistemiprova::sistemaDaSerie({{1, 2, 3}});
    struct Caso
    {
        std::vector<int> inattive;
        QString quota;
    };
    const std::vector<Caso> casi = {
        {{}, QStringLiteral("3 ( 75,00% )")},
        {{1, 3}, QStringLiteral("1 ( 50,00% )")},
        {{1, 2}, QStringLiteral("1 ( 50,00% )")},
    };
    for (const Caso &c : casi) {
        a->attivaTutte();
        for (const int e : c.inattive)
            a->setEstrProc(e, false);
        const SpoglioStorico::Risultato r = SpoglioStorico::esegui(s, *a, lottoSuBari(1, 4), NullProgress::instance());
        const GridSnapshot p = RapportoSpoglio::parametri(r, *a, QStringLiteral("Ba"));
        EXPECT_EQ(p.text(7, 1), c.quota) << c.inattive.size();
    }
}

TEST(RapportoSpoglio, TenELottoTables)
{
    ArchiviReali::Caricati &ar = ArchiviReali::caricati();
    if (!ar.lotto)
        GTEST_SKIP() << "the real Lotto archive (shared data folder) is not there";
    ar.lotto->attivaTutte();
    cl_02_10elotto d(ar.lotto.get());
    d.calcola(NullProgress::instance());
    d.attivaTutte();
    const cl_sistema s = sistemiprova::sistemaDa({QStringLiteral("1.2.3.4.5.6.7.8.9.10")});
    SpoglioStorico::Opzioni o;
    o.gioco = 2;
    o.prima = d.NumeroEstrazioni - 99;
    o.ultima = d.NumeroEstrazioni;
    const SpoglioStorico::Risultato r = SpoglioStorico::esegui(s, d, o, NullProgress::instance());
    const GridSnapshot e = RapportoSpoglio::estrazioni(r, d);
    EXPECT_EQ(e.cols(), 13);
    EXPECT_EQ(e.rows(), 101);
    EXPECT_EQ(e.text(0, 2), QStringLiteral("0"));
    EXPECT_EQ(e.text(0, 12), QStringLiteral("10"));
    const GridSnapshot k = RapportoSpoglio::sorti(r, d);
    EXPECT_EQ(k.rows(), 12);
    EXPECT_EQ(k.cols(), 5);
    std::int64_t totale = 0;
    for (int riga = 1; riga < k.rows(); ++riga)
        totale += k.text(riga, 1).toLongLong();
    EXPECT_EQ(totale, 100); // one category per draw for the one formation
}

} // namespace rapportospoglio_test
