// The synchronous quintuple history on the real Lotto archive against a reference written
// here (each number's closing draw searched on its own), and against the board: the numbers
// still waiting at the board draw are those of the selected board row, plain and per position.
#include "engine/stats/tables/archivireali.h"

#include <stats/boards/cl_tabellone.h>
#include <stats/boards/storiasincronone.h>

#include "support/testpaths.h"

#include <gtest/gtest.h>

namespace storiasincronone_test {

void confronta(const cl_archivio &a, cl_tabellone &t, int b, int w, int rit, bool det)
{
    SCOPED_TRACE(::testing::Message() << "draw " << b << " wheel " << w << " row " << rit << " det " << det);
    t.generaTab(b, det);
    const StoriaSincronone::Storia s = StoriaSincronone::Calcola(a, w, b, rit, det);
    // The row's draw and the qualifying draws after it, as the board counts them.
    std::vector<int> q;
    for (int e = b; e >= 1 && int(q.size()) <= rit; --e)
        if (a.getEstrProc(e) && a.getEstratto(e, w, 1) > 0)
            q.insert(q.begin(), e);
    ASSERT_EQ(int(q.size()), rit + 1);
    ASSERT_EQ(int(s.passi.size()), rit + 1);
    const bool sulTabellone = rit <= t.getMaxRit(w);
    for (int j = 0; j <= rit; ++j) {
        ASSERT_EQ(s.passi[std::size_t(j)].estrazione, q[std::size_t(j)]);
        if (sulTabellone) {
            ASSERT_EQ(s.passi[std::size_t(j)].estrazione, t.getEstrazioneRiga(w, rit - j));
        }
    }
    // Each number's closing step: the first later step holding it (at its own position per position).
    std::array<int, 6> chiusura{};
    for (int p = 1; p <= 5; ++p) {
        const int n = a.getEstratto(s.passi[0].estrazione, w, p);
        ASSERT_EQ(s.quintina[std::size_t(p)], n);
        chiusura[std::size_t(p)] = rit + 1;
        for (int j = 1; j <= rit && chiusura[std::size_t(p)] > rit; ++j)
            for (int k = 1; k <= 5; ++k)
                if ((!det || k == p) && a.getEstratto(s.passi[std::size_t(j)].estrazione, w, k) == n)
                    chiusura[std::size_t(p)] = j;
    }
    std::array<int, 6> presenze{};
    for (int j = 0; j <= rit; ++j) {
        const StoriaSincronone::Passo &x = s.passi[std::size_t(j)];
        int livello = 0;
        for (int p = 1; p <= 5; ++p) {
            const bool aperto = chiusura[std::size_t(p)] > j;
            livello += aperto;
            ASSERT_EQ(x.aperti[std::size_t(p)], aperto ? s.quintina[std::size_t(p)] : 0) << j;
            bool ritorno = false;
            for (int q = 1; q <= 5; ++q)
                if (chiusura[std::size_t(q)] == j && (!det || q == p)
                    && a.getEstratto(x.estrazione, w, p) == s.quintina[std::size_t(q)])
                    ritorno = true;
            ASSERT_EQ(x.ritorni[std::size_t(p)], ritorno) << j << " " << p;
        }
        ASSERT_EQ(x.livello, livello) << j;
        ++presenze[std::size_t(livello)];
    }
    EXPECT_EQ(s.presenze, presenze);
    int rsl = 0;
    for (int j = rit; j > 0 && s.passi[std::size_t(j - 1)].livello == s.livelloFinale(); --j)
        ++rsl;
    EXPECT_EQ(s.rsl, rsl);
    // At the board draw the waiting numbers are the board row's.
    for (int p = 1; p <= 5 && sulTabellone; ++p) {
        const int n = s.passi.back().aperti[std::size_t(p)];
        if (det) {
            EXPECT_EQ(n, t.getEstratto(rit, w, p)) << p;
        } else {
            int sulTabellone = 0;
            for (int k = 1; k <= 5; ++k)
                sulTabellone += n > 0 && t.getEstratto(rit, w, k) == n;
            EXPECT_EQ(sulTabellone, n > 0 ? 1 : 0) << p;
        }
    }
}

TEST(StoriaSincronone, MatchesEachNumbersClosingDrawAndTheBoard)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_00_archivioita &a = *ArchiviReali::caricati().lotto;
    a.attivaTutte();
    const int n = a.NumeroEstrazioni;
    cl_tabellone t(a);
    for (bool det : {false, true})
        for (int w : {1, 9, 11})
            for (int rit : {0, 1, 5, 17, 40, 90})
                confronta(a, t, n, w, rit, det);
    confronta(a, t, 3000, 2, 12, false);
    // Inactive draws between: the history steps over them as the board does.
    for (int e = n - 300; e <= n; e += 4)
        a.setEstrProc(e, false);
    cl_tabellone filtrato(a);
    confronta(a, filtrato, n, 5, 30, false);
    a.attivaTutte();
    // The Nazionale before it began has no row.
    EXPECT_TRUE(StoriaSincronone::Calcola(a, 11, 3000, 0, false).passi.empty());
}

} // namespace storiasincronone_test
