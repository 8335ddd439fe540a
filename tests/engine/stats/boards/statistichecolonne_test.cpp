// The column statistics on the real Lotto archive against a reference written here that
// recounts every column's standing numbers from all ninety numbers at each draw, for every
// wheel and sorte, over the whole archive and over sub-ranges (one ending before the
// Nazionale began).
#include "engine/stats/tables/archivireali.h"

#include <stats/boards/statistichecolonne.h>

#include "support/testpaths.h"

#include <gtest/gtest.h>

namespace statistichecolonne_test {

int binomiale(int n, int k)
{
    if (n < k)
        return 0;
    int c = 1;
    for (int i = 0; i < k; ++i)
        c = c * (n - i) / (i + 1);
    return c;
}

void confronta(const cl_archivio &a, int w, int sorte, int ini, int fin)
{
    SCOPED_TRACE(::testing::Message() << "wheel " << w << " sorte " << sorte << " range " << ini << ".." << fin);
    std::array<int, 91> col{}, prima{};
    std::array<int, 6> standing{}, uscite{}, record{}, recordE{}, freq{}, ultimo{}, storico{};
    int k = 0;
    for (int e = ini; e <= fin; ++e) {
        if (e == fin)
            prima = col;
        standing.fill(0);
        uscite.fill(0);
        if (a.getEstratto(e, w, 1) <= 0)
            continue;
        ++k;
        for (int p = 1; p <= 5; ++p) {
            const int x = a.getEstratto(e, w, p);
            if (col[std::size_t(x)] > 0)
                ++uscite[std::size_t(col[std::size_t(x)])];
            col[std::size_t(x)] = p;
        }
        for (int n = 1; n <= 90; ++n)
            if (col[std::size_t(n)] > 0)
                ++standing[std::size_t(col[std::size_t(n)])];
        for (int c = 1; c <= 5; ++c) {
            if (standing[std::size_t(c)] > record[std::size_t(c)]) {
                record[std::size_t(c)] = standing[std::size_t(c)];
                recordE[std::size_t(c)] = e;
            }
            freq[std::size_t(c)] += binomiale(uscite[std::size_t(c)], sorte);
            if (uscite[std::size_t(c)] >= sorte) {
                storico[std::size_t(c)] = std::max(storico[std::size_t(c)], k - ultimo[std::size_t(c)] - 1);
                ultimo[std::size_t(c)] = k;
            }
        }
    }
    StatisticheColonne::Risultato r;
    ASSERT_TRUE(StatisticheColonne::Calcola(a, w, sorte, ini, fin, r));
    EXPECT_EQ(r.estrazioniRuota, k);
    for (int c = 1; c <= 5; ++c) {
        SCOPED_TRACE(c);
        const StatisticheColonne::Colonna &x = r.colonne[std::size_t(c)];
        const int u = a.getEstratto(fin, w, c);
        EXPECT_EQ(x.ultimo, u);
        EXPECT_EQ(x.presenti, standing[std::size_t(c)]);
        EXPECT_EQ(x.record, record[std::size_t(c)]);
        EXPECT_EQ(x.estrazioneRecord, recordE[std::size_t(c)]);
        EXPECT_EQ(x.origine, u > 0 ? prima[std::size_t(u)] : -1);
        EXPECT_EQ(x.sortiti, uscite[std::size_t(c)]);
        EXPECT_EQ(x.frequenza, freq[std::size_t(c)]);
        EXPECT_EQ(x.ritardo, k - ultimo[std::size_t(c)]);
        EXPECT_EQ(x.storico, storico[std::size_t(c)]);
    }
}

TEST(StatisticheColonne, EveryWheelAndSorteMatchTheRecount)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    const cl_archivio &a = *ArchiviReali::caricati().lotto;
    const int n = a.NumeroEstrazioni;
    for (int w = 1; w <= 11; ++w)
        for (int sorte = 1; sorte <= 5; ++sorte)
            confronta(a, w, sorte, 1, n);
    for (int sorte : {1, 2, 5})
        confronta(a, 5, sorte, 4000, 6000);
    // A range before the Nazionale began: every count 0, no origin.
    confronta(a, 11, 1, 100, 3000);
    StatisticheColonne::Risultato r;
    ASSERT_TRUE(StatisticheColonne::Calcola(a, 11, 1, 100, 3000, r));
    EXPECT_EQ(r.estrazioniRuota, 0);
    EXPECT_EQ(r.colonne[1].origine, -1);
    EXPECT_EQ(r.colonne[1].estrazioneRecord, 0);
}

} // namespace statistichecolonne_test
