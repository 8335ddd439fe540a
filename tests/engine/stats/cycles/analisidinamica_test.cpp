// Dynamic analysis against the series written here as the plain loops (every draw of the
// archive, every number copied forward), on the real Lotto archive with all wheels and with a
// few; the leaders, the scales, the ratios and the timer steps.
#include "engine/stats/tables/provereali.h"

#include <stats/cycles/analisidinamica.h>

#include <core/combinatoria.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace analisidinamica_test {

using namespace AnalisiDinamica;

class AnalisiDinamica : public ArchiviReali::ProvaLotto
{
    void ripristina() override { ArchiviReali::ripristinaSelezioni(*a); }
};

TEST_F(AnalisiDinamica, AgreeWithThePlainLoopsOnTheRealArchive)
{
    for (const std::vector<int> &ruote : {std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, std::vector<int>{3, 11}}) {
        SCOPED_TRACE(ruote.size());
        ArchiviReali::impostaRicerca(*a, 3000, 4000, 2); // range and flags play no part
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, std::find(ruote.begin(), ruote.end(), w) != ruote.end());
        const Serie s = Calcola(*a);
        ASSERT_EQ(s.n, n);
        EXPECT_EQ(s.ruote, int(ruote.size()));
        std::vector<int> rit(91), rmax(91), fre(91);
        int conta = 0;
        for (int e = 1; e <= n; ++e) {
            bool contata = false;
            for (int w = 1; w <= 11; ++w)
                if (a->getRuotaSel(w) && a->getEstratto(e, w, 1) > 0)
                    contata = true;
            if (contata) {
                conta += 1;
                for (int j = 1; j <= 90; ++j)
                    rit[j] += 1;
                for (int w = 1; w <= 11; ++w)
                    for (int p = 1; p <= 5 && a->getRuotaSel(w); ++p) {
                        const int x = a->getEstratto(e, w, p);
                        if (x > 0) {
                            rit[x] = 0;
                            fre[x] += 1;
                        }
                    }
                for (int j = 1; j <= 90; ++j)
                    rmax[j] = std::max(rmax[j], rit[j]);
            }
            ASSERT_EQ(s.conta[e], conta) << e;
            for (int j = 1; j <= 90; ++j) {
                ASSERT_EQ(s.ritardo[s.cella(e, j)], rit[j]) << e << " " << j;
                ASSERT_EQ(s.ritardoMassimo[s.cella(e, j)], rmax[j]) << e << " " << j;
                ASSERT_EQ(s.frequenza[s.cella(e, j)], fre[j]) << e << " " << j;
            }
            if (e % 997 == 0 || e == n) {
                const Capo c = Massimo(s, s.ritardo, e);
                const int top = *std::max_element(rit.begin() + 1, rit.end());
                EXPECT_EQ(c.valore, top);
                EXPECT_EQ(c.numero, top ? int(std::find(rit.begin() + 1, rit.end(), top) - rit.begin()) : 0);
                const Rapporti r = CalcolaRapporti(s, e);
                ASSERT_TRUE(r.valido);
                const double teo = conta * int(ruote.size()) * 5.0 / 90.0;
                double somma = 0;
                for (int j = 1; j <= 90; ++j) {
                    EXPECT_NEAR(r.r[j], fre[j] / teo, 1e-12);
                    somma += fre[j] / teo;
                }
                EXPECT_NEAR(r.media, somma / 90, 1e-12);
                EXPECT_EQ(r.h, int(std::max_element(fre.begin() + 1, fre.end()) - fre.begin()));
                EXPECT_EQ(r.g, int(std::min_element(fre.begin() + 1, fre.end()) - fre.begin()));
            }
        }
        EXPECT_EQ(ScalaRitardi(s), int(std::lround(1.3 * Principale::MTMR(n, 1, 1, int(ruote.size()), 5, 90))));
    }
}

TEST_F(AnalisiDinamica, BeforeTheFirstCountedDrawAndTimerSteps)
{
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 11); // the Nazionale: no counted draw for decades
    const Serie s = Calcola(*a);
    EXPECT_EQ(s.conta[100], 0);
    EXPECT_FALSE(CalcolaRapporti(s, 100).valido);
    EXPECT_EQ(Massimo(s, s.ritardo, 100).numero, 0);
    EXPECT_EQ(Intervallo(0), 200);
    EXPECT_EQ(Intervallo(1), 100);
    EXPECT_EQ(Intervallo(2), 67);
    EXPECT_EQ(Intervallo(3), 50);
    EXPECT_EQ(Intervallo(4), 40);
}

} // namespace analisidinamica_test
