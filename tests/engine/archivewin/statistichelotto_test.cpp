// Statistics of the shown Lotto draw on the real archive, compared for a sample of draws with
// a brute-force reference written from the draws alone; the small rules by table.
#include <archivewin/statistichelotto.h>
#include <usertables/clformazione.h>

#include <archives/avvioarchivi.h>
#include <archives/cl_archivio.h>
#include <core/combinatoria.h>
#include <core/nomi.h>
#include <core/principale.h>

#include "lottorealetest.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

#include <memory>

namespace statistichelotto_test {

class LottoReale : public ArchiviTest::LottoRealeTest
{
protected:
    [[nodiscard]] std::vector<int> campione() const
    {
        std::vector<int> d{1, 2, 3, 25, 700, 3500, 5000, 5400, int(estrazioni().size()) - 1, int(estrazioni().size())};
        for (int i = 1; i <= 20; ++i)
            d.push_back(1 + (i * 3571) % int(estrazioni().size()));
        return d;
    }
};

TEST_F(LottoReale, AnalysisOfTheDrawAgreesWithTheDelaysCountedFromTheDraws)
{
    for (int d : campione()) {
        int somma = 0, ritardi = 0, minimo = 91, massimo = -1;
        for (int w = 1; w <= 10; ++w) {
            for (int p = 1; p <= 5; ++p) {
                const int x = n(d, w, p);
                if (x == 0)
                    continue;
                somma += x;
                minimo = std::min(minimo, x);
                massimo = std::max(massimo, x);
                // Draws of the wheel since x last came out on it.
                int r = 0;
                for (int e = d - 1; e >= 1 && !su(e, w, x); --e)
                    if (estratta(e, w))
                        ++r;
                ritardi += r;
            }
        }
        const StatisticheLotto::Analisi an = StatisticheLotto::analisiEstrazione(*a, d);
        EXPECT_EQ(an.somma, somma) << "draw " << d;
        EXPECT_EQ(an.sommaRitardi, ritardi) << "draw " << d;
        EXPECT_EQ(an.minimo, minimo) << "draw " << d;
        EXPECT_EQ(an.massimo, massimo) << "draw " << d;
    }
}

TEST_F(LottoReale, PairDelaysOnTheWheelAndOnAllWheelsAgreeWithAForwardScan)
{
    for (int d : campione()) {
        for (int w : {1, 8, 11}) {
            const auto righe = StatisticheLotto::statisticheAmbi(*a, d, w);
            if (!estratta(d, w)) {
                EXPECT_EQ(righe[0].ritRuota, QStringLiteral("-"));
                continue;
            }
            int i = 0;
            for (int p = 1; p <= 4; ++p)
                for (int q = p + 1; q <= 5; ++q, ++i) {
                    const int x = n(d, w, p), y = n(d, w, q);
                    int ultRuota = 0, ultTutte = 0, ruotaTutte = 0;
                    for (int e = 1; e < d; ++e) {
                        if (su(e, w, x) && su(e, w, y))
                            ultRuota = e;
                        for (int r = 1; r <= 10; ++r)
                            if (su(e, r, x) && su(e, r, y)) {
                                ultTutte = e;
                                ruotaTutte = r;
                                break;
                            }
                    }
                    const auto &riga = righe[std::size_t(i)];
                    EXPECT_EQ(riga.ritRuota.toInt(), d - ultRuota - 1) << d << " " << w << " " << x << "-" << y;
                    EXPECT_EQ(riga.ritTutte.toInt(), d - ultTutte - 1) << d << " " << w << " " << x << "-" << y;
                    EXPECT_EQ(riga.ruotaTutte, ultTutte ? Principale::SiglaRuota(ruotaTutte) : QStringLiteral("-"));
                }
        }
    }
}

TEST_F(LottoReale, DrawnNumbersOverTheLastDrawsAgreeWithACount)
{
    for (int d : campione()) {
        for (int k : {1, 7, 50}) {
            std::array<int, 91> conta{};
            for (int e = std::max(1, d - k + 1); e <= d; ++e)
                for (int w = 1; w <= 11; ++w)
                    for (int p = 1; p <= 5; ++p)
                        if (n(e, w, p) > 0 && (w <= 10 || a->getRuotaSel(11)))
                            ++conta[std::size_t(n(e, w, p))];
            const auto s = StatisticheLotto::numeriSortiti(*a, d, k, true, false);
            EXPECT_EQ(s.conta, conta) << "draw " << d << " k " << k;
        }
    }
}

// Frequency, current and record delay of the shown draw's numbers and pairs over the draws up
// to it (formation statistics), against a count over the draws of the wheel.
TEST_F(LottoReale, FrequencyAndRecordDelaysOfTheShownNumbersAndPairs)
{
    Principale::ImpostaRitStorico(0);
    for (int d : campione()) {
        if (d < 2)
            continue;
        const int w = 1;
        for (int sorte : {1, 2}) {
            for (int p = 1; p <= 4; ++p) {
                const int x = n(d, w, p), y = n(d, w, p + 1);
                if (x == 0)
                    continue;
                int fre = 0, rit = 0, sto = 0;
                for (int e = 1; e < d; ++e) {
                    if (!estratta(e, w))
                        continue;
                    const bool colpo = sorte == 1 ? su(e, w, x) : su(e, w, x) && su(e, w, y);
                    if (colpo) {
                        ++fre;
                        sto = std::max(sto, rit);
                        rit = 0;
                    } else {
                        ++rit;
                    }
                }
                clFormazione f;
                f.addNum(x);
                if (sorte == 2)
                    f.addNum(y);
                f.setRuota(w, true);
                f.calcolaStat(sorte, 1, d - 1, 0);
                EXPECT_EQ(f.frequenza, fre) << d << " sorte " << sorte;
                EXPECT_EQ(f.ritardo, rit) << d << " sorte " << sorte;
                if (fre > 0) {
                    EXPECT_EQ(f.storico, sto) << d << " sorte " << sorte;
                }
            }
        }
    }
}

TEST(StatisticheLotto, SmallRules)
{
    EXPECT_EQ(StatisticheLotto::coppiaPosizioni(1), std::make_pair(1, 2));
    EXPECT_EQ(StatisticheLotto::coppiaPosizioni(8), std::make_pair(3, 4));
    EXPECT_EQ(StatisticheLotto::coppiaPosizioni(10), std::make_pair(4, 5));
    struct
    {
        int n, natur, cabal, cad, fig;
    } casi[] = {{90, 8, 0, 0, 9}, {9, 0, 0, 9, 9}, {10, 0, 1, 0, 1}, {18, 1, 1, 8, 9}, {19, 1, 1, 9, 1}, {47, 4, 4, 7, 2}};
    for (const auto &c : casi) {
        EXPECT_EQ(StatisticheLotto::decina(c.n, false), c.natur) << c.n;
        EXPECT_EQ(StatisticheLotto::decina(c.n, true), c.cabal) << c.n;
        EXPECT_EQ(StatisticheLotto::cadenza(c.n), c.cad) << c.n;
        EXPECT_EQ(StatisticheLotto::figura(c.n), c.fig) << c.n;
    }
    EXPECT_EQ(StatisticheLotto::coloreSortito(0, 0), Vb::RGB(255, 255, 255));
    EXPECT_EQ(StatisticheLotto::coloreSortito(4, 4), Vb::RGB(155, 155, 255));
    EXPECT_EQ(StatisticheLotto::coloreSortito(0, 4), Vb::RGB(255, 255, 255));
}

TEST(StatisticheLotto, AnalysisCountsOnlyNumbersOfTheGame)
{
    // A draw that reached memory with 91 on Bari (matrices can be replaced whole): the pair
    // table of the analysis is never indexed by it, and it counts in no figure.
    TempDataFolder cartella;
    AvvioArchivi::CreaArchivi();
    cl_archivio *a = Principale::ArchivioGioco(0);
    ASSERT_NE(a, nullptr);
    const int d = a->NumeroEstrazioni;
    ASSERT_GT(d, 0);
    Archivi::MatriceEstrazioni m = a->getMatriceEstr();
    for (int p = 1; p <= 5; ++p)
        m.set(d, 1, p, std::uint8_t(85 + p)); // 86 .. 90
    m.set(d, 2, 1, 91);
    m.set(d, 2, 2, 255);
    a->setMatriceEstr(m);
    const StatisticheLotto::Analisi r = StatisticheLotto::analisiEstrazione(*a, d);
    EXPECT_EQ(r.massimo, 90);
    int somma = 0;
    for (int w = 1; w <= 10; ++w)
        for (int p = 1; p <= 5; ++p) {
            const int n = a->getEstratto(d, w, p);
            somma += (n >= 1 && n <= 90) ? n : 0;
        }
    EXPECT_EQ(r.somma, somma);
    AvvioArchivi::RilasciaArchivi();
}

} // namespace statistichelotto_test
