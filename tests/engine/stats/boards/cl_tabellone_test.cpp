// The analytic board engine on the real Lotto archive against a brute-force board written
// here: for every wheel the list of its qualifying draws walking back from the board draw,
// and for every number (or number and position) the first of them that holds it.
#include "engine/stats/tables/archivireali.h"

#include <stats/boards/cl_tabellone.h>

#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

#include <random>

namespace cl_tabellone_test {

// The real archives, loaded once per test program.
using Stato = ArchiviReali::Caricati;
Stato &stato() { return ArchiviReali::caricati(); }

// The board as the plain rule gives it.
struct Riferimento
{
    std::array<std::vector<int>, 12> estrazioni;            // wheel -> row -> draw
    std::array<std::vector<std::array<int, 6>>, 12> celle;  // wheel -> row -> position
    std::vector<int> passi;                                  // step -> draw
    std::vector<int> frePasso;                               // step -> numbers
};

Riferimento riferimento(const cl_archivio &a, int e, bool det)
{
    Riferimento rif;
    std::vector<int> attive;
    for (int d = std::min(e, int(a.NumeroEstrazioni)); d >= 1; --d)
        if (a.getEstrProc(d))
            attive.push_back(d);
    bool tutteComplete = true;
    int passoFinale = 0;
    for (int w = 1; w <= 11; ++w) {
        std::vector<int> q;
        for (int d : attive)
            if (a.getEstratto(d, w, 1) > 0)
                q.push_back(d);
        std::vector<std::array<int, 6>> celle(q.size(), std::array<int, 6>{});
        int trovati = 0, ultimaRiga = -1;
        for (int n = 1; n <= 90; ++n)
            for (int p = 1; p <= (det ? 5 : 1); ++p)
                for (std::size_t r = 0; r < q.size(); ++r) {
                    int at = 0;
                    for (int k = 1; k <= 5; ++k)
                        if (a.getEstratto(q[r], w, k) == n && (!det || k == p))
                            at = k;
                    if (at > 0) {
                        celle[r][std::size_t(at)] = n;
                        ++trovati;
                        ultimaRiga = std::max(ultimaRiga, int(r));
                        break;
                    }
                }
        const bool completa = trovati == (det ? 450 : 90);
        if (completa) {
            q.resize(std::size_t(ultimaRiga + 1));
            celle.resize(q.size());
            const auto it = std::find(attive.begin(), attive.end(), q.back());
            passoFinale = std::max(passoFinale, int(it - attive.begin()));
        } else {
            tutteComplete = false;
        }
        rif.estrazioni[std::size_t(w)] = q;
        rif.celle[std::size_t(w)] = celle;
    }
    rif.passi = attive;
    if (tutteComplete)
        rif.passi.resize(std::size_t(passoFinale + 1));
    rif.frePasso.assign(rif.passi.size(), 0);
    for (std::size_t s = 0; s < rif.passi.size(); ++s)
        for (int w = 1; w <= 11; ++w)
            for (std::size_t r = 0; r < rif.estrazioni[std::size_t(w)].size(); ++r)
                if (rif.estrazioni[std::size_t(w)][r] == rif.passi[s])
                    for (int p = 1; p <= 5; ++p)
                        rif.frePasso[s] += rif.celle[std::size_t(w)][r][std::size_t(p)] > 0;
    return rif;
}

// The first difference between the engine and the reference, empty when none.
std::string differenza(const cl_tabellone &t, const Riferimento &rif, const cl_archivio &a)
{
    std::array<int, 6> colTutte{};
    for (int w = 1; w <= 11; ++w) {
        const auto &q = rif.estrazioni[std::size_t(w)];
        if (t.getMaxRit(w) != int(q.size()) - 1)
            return "wheel " + std::to_string(w) + " last row " + std::to_string(t.getMaxRit(w))
                   + " expected " + std::to_string(int(q.size()) - 1);
        std::array<int, 6> col{};
        for (int r = 0; r < int(q.size()); ++r) {
            const std::string dove = "wheel " + std::to_string(w) + " row " + std::to_string(r);
            if (t.getEstrazioneRiga(w, r) != q[std::size_t(r)])
                return dove + " draw";
            int fre = 0;
            for (int p = 1; p <= 5; ++p) {
                const int n = rif.celle[std::size_t(w)][std::size_t(r)][std::size_t(p)];
                if (t.getEstratto(r, w, p) != n)
                    return dove + " position " + std::to_string(p) + ": " + std::to_string(t.getEstratto(r, w, p))
                           + " expected " + std::to_string(n);
                fre += n > 0;
                col[std::size_t(p)] += n > 0;
            }
            if (t.getFreRit(w, r) != fre)
                return dove + " count";
        }
        if (t.getEstratto(int(q.size()), w, 1) != 0 || t.getEstrazioneRiga(w, int(q.size())) != 0)
            return "wheel " + std::to_string(w) + " reads past its last row";
        for (int p = 1; p <= 5; ++p) {
            if (t.getFreCol(w, p, false) != col[std::size_t(p)])
                return "wheel " + std::to_string(w) + " column " + std::to_string(p);
            colTutte[std::size_t(p)] += col[std::size_t(p)];
        }
    }
    for (int p = 1; p <= 5; ++p)
        if (t.getFreCol(0, p, false) != colTutte[std::size_t(p)])
            return "all-wheels column " + std::to_string(p);
    if (t.getMaxRit(0) != int(rif.passi.size()) - 1)
        return "steps " + std::to_string(t.getMaxRit(0)) + " expected " + std::to_string(int(rif.passi.size()) - 1);
    for (int s = 0; s < int(rif.passi.size()); ++s) {
        if (t.getFreRit(0, s) != rif.frePasso[std::size_t(s)])
            return "step " + std::to_string(s) + " count";
        if (t.getDataRiga(s) != a.getData(rif.passi[std::size_t(s)]))
            return "step " + std::to_string(s) + " date";
    }
    return {};
}

// Two engines hold the same board, getter by getter.
std::string diverse(const cl_tabellone &x, const cl_tabellone &y)
{
    for (int w = 0; w <= 11; ++w) {
        if (x.getMaxRit(w) != y.getMaxRit(w))
            return "last row of wheel " + std::to_string(w);
        for (int p = 1; p <= 5; ++p)
            if (x.getFreCol(w, p, false) != y.getFreCol(w, p, false))
                return "column " + std::to_string(p) + " of wheel " + std::to_string(w);
        for (int r = 0; r <= x.getMaxRit(w); ++r) {
            if (x.getFreRit(w, r) != y.getFreRit(w, r))
                return "count of wheel " + std::to_string(w) + " row " + std::to_string(r);
            if (w == 0) {
                if (x.getDataRiga(r) != y.getDataRiga(r))
                    return "date of step " + std::to_string(r);
                continue;
            }
            if (x.getEstrazioneRiga(w, r) != y.getEstrazioneRiga(w, r))
                return "draw of wheel " + std::to_string(w) + " row " + std::to_string(r);
            for (int p = 1; p <= 5; ++p)
                if (x.getEstratto(r, w, p) != y.getEstratto(r, w, p))
                    return "cell of wheel " + std::to_string(w) + " row " + std::to_string(r);
        }
    }
    return {};
}

int primaDelAnno(const cl_archivio &a, int anno)
{
    for (int e = 1; e <= a.NumeroEstrazioni; ++e)
        if (Vb::toDate(a.getData(e)).year() >= anno)
            return e;
    return a.NumeroEstrazioni;
}

class TabelloneReale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        s = &stato();
        ASSERT_TRUE(s->lotto);
        Principale::ImpostaCartellaDati(s->cartella->path());
        lotto().attivaTutte();
        lotto().setRuotaSel(-1, true);
        lotto().setRuotaSel(11, true);
    }
    void TearDown() override
    {
        if (s && s->lotto)
            lotto().attivaTutte();
    }
    cl_00_archivioita &lotto() { return *s->lotto; }
    // Draws of the sample: the edges, around 2005 (the Nazionale began on 2005/05/04), the
    // 1940s (wheels missing on some dates) and a few drawn at random.
    std::vector<int> campione()
    {
        const int n = lotto().NumeroEstrazioni;
        const int naz = primaDelAnno(lotto(), 2005);
        std::vector<int> v = {1, 2, 3, 40, primaDelAnno(lotto(), 1944) + 5, primaDelAnno(lotto(), 1946),
                              naz - 1, naz + 40, naz + 60, n - 1, n};
        std::mt19937 gen(20);
        std::uniform_int_distribution<int> u(1, n);
        for (int i = 0; i < 8; ++i)
            v.push_back(u(gen));
        return v;
    }
    Stato *s = nullptr;
};

TEST_F(TabelloneReale, BoardsMatchTheBackwardWalkPlainAndPerPosition)
{
    cl_tabellone t(lotto());
    for (bool det : {false, true})
        for (int e : campione()) {
            t.generaTab(e, det);
            EXPECT_EQ(t.estrazione, e);
            EXPECT_EQ(t.modoEstrattoDet(), det);
            EXPECT_EQ(differenza(t, riferimento(lotto(), e, det), lotto()), "")
                << "draw " << e << (det ? " per position" : " plain");
        }
}

TEST_F(TabelloneReale, FilteredDrawsTakeNoRowAndAnInactiveBoardDrawStartsBelowIt)
{
    // Every third draw inactive, and the board draws themselves too.
    for (int e = 1; e <= lotto().NumeroEstrazioni; ++e)
        lotto().setEstrProc(e, e % 3 != 0);
    cl_tabellone t(lotto());
    for (int e : campione())
        for (int board : {e - e % 3, e}) {
            if (board < 1)
                continue;
            t.generaTab(board, false);
            EXPECT_EQ(t.estrazione, board);
            EXPECT_EQ(differenza(t, riferimento(lotto(), board, false), lotto()), "") << "draw " << board;
            if (t.getMaxRit(1) >= 0) {
                EXPECT_NE(t.getEstrazioneRiga(1, 0) % 3, 0);
            }
        }
}

TEST_F(TabelloneReale, MovingForwardHoldsTheBoardOfAFreshBuildAtEveryDraw)
{
    // Plain over the whole archive; per position from before the Nazionale began.
    const int n = lotto().NumeroEstrazioni;
    for (bool det : {false, true}) {
        const int da = det ? primaDelAnno(lotto(), 2004) : 1;
        cl_tabellone mosso(lotto()), nuovo(lotto());
        mosso.generaTab(da, det);
        for (int e = da + 1; e <= n; ++e) {
            mosso.movenext();
            ASSERT_EQ(mosso.estrazione, e);
            nuovo.generaTab(e, det);
            const std::string d = diverse(mosso, nuovo);
            ASSERT_EQ(d, "") << "draw " << e << (det ? " per position" : " plain");
        }
        // No active draw follows: the board keeps every cell and counts no step.
        const int passi = mosso.getMaxRit(0);
        mosso.movenext();
        EXPECT_EQ(mosso.estrazione, n + 1);
        EXPECT_EQ(mosso.getMaxRit(0), passi);
        EXPECT_EQ(diverse(mosso, nuovo), "");
    }
}

TEST_F(TabelloneReale, MovingForwardSkipsInactiveDrawsAndStartsFromAnEmptyBoard)
{
    for (int e = 1; e <= lotto().NumeroEstrazioni; ++e)
        lotto().setEstrProc(e, e % 4 != 1);
    const int da = primaDelAnno(lotto(), 2004);
    cl_tabellone mosso(lotto()), nuovo(lotto()), vuoto(lotto());
    mosso.generaTab(da, false);
    vuoto.generaTab(0, false);
    EXPECT_EQ(vuoto.getMaxRit(0), -1);
    // The empty board moved to da is the board at da.
    while (vuoto.estrazione < da)
        vuoto.movenext();
    nuovo.generaTab(vuoto.estrazione, false);
    EXPECT_EQ(diverse(vuoto, nuovo), "");
    for (int k = 0; k < 600; ++k) {
        mosso.movenext();
        ASSERT_NE(mosso.estrazione % 4, 1);
        nuovo.generaTab(mosso.estrazione, false);
        ASSERT_EQ(diverse(mosso, nuovo), "") << "draw " << mosso.estrazione;
    }
}

TEST_F(TabelloneReale, SelectionGettersReadTheArchiveSelections)
{
    cl_tabellone t(lotto());
    const int e = lotto().NumeroEstrazioni;
    t.generaTab(e, false);
    for (int w = 1; w <= 11; ++w)
        lotto().setRuotaSel(w, false);
    EXPECT_EQ(t.getMaxRitRuoteSel(), 0);
    EXPECT_EQ(t.getFreRitRuoteSel(0), 0);
    EXPECT_EQ(t.compilaTxt(false), QString());
    lotto().setRuotaSel(3, true);
    lotto().setRuotaSel(8, true);
    EXPECT_EQ(t.getMaxRitRuoteSel(), std::max(t.getMaxRit(3), t.getMaxRit(8)));
    for (int r = 0; r < 30; ++r)
        EXPECT_EQ(t.getFreRitRuoteSel(r), t.getFreRit(3, r) + t.getFreRit(8, r));
    // Column counts of the selected numbers: the odd ones.
    for (int n = 1; n <= 90; ++n)
        lotto().setNumero(n, n % 2 == 1);
    for (int p = 1; p <= 5; ++p) {
        int dispari = 0;
        for (int r = 0; r <= t.getMaxRit(5); ++r)
            dispari += t.getEstratto(r, 5, p) % 2 == 1;
        EXPECT_EQ(t.getFreCol(5, p, true), dispari);
    }
    for (int n = 1; n <= 90; ++n)
        lotto().setNumero(n, true);
    lotto().setRuotaSel(-1, true);
}

TEST_F(TabelloneReale, TheBoardKeepsTheDrawsOfItsCopy)
{
    const int e = lotto().NumeroEstrazioni;
    cl_tabellone t(lotto());
    const int prima = lotto().getEstratto(e, 1, 1);
    const int altro = prima == 90 ? 1 : prima + 1;
    lotto().setEstratto(e, 1, 1, altro);
    t.generaTab(e, false);
    lotto().setEstratto(e, 1, 1, prima);
    EXPECT_EQ(t.getEstratto(0, 1, 1), prima);
    EXPECT_EQ(t.numeroEstrazioni(), e);
    // A board draw past the copy walks from the copy's last draw.
    t.generaTab(e + 5, false);
    EXPECT_EQ(t.estrazione, e + 5);
    EXPECT_EQ(t.getEstrazioneRiga(1, 0), e);
}

// ---- Small boards ------------------------------------------------------------------------

TEST_F(TabelloneReale, EdgesOfTheBoard)
{
    cl_tabellone t(lotto());
    // Nothing built: every getter gives 0.
    EXPECT_EQ(t.getEstratto(0, 1, 1), 0);
    EXPECT_EQ(t.getMaxRit(1), -1);
    EXPECT_EQ(t.getStringaLottrone(0, 1), QStringLiteral("-- -- -- -- --"));
    // Draw 1: one step, row 0 holds the draw.
    t.generaTab(1, false);
    EXPECT_EQ(t.getMaxRit(0), 0);
    for (int w = 1; w <= 10; ++w) {
        EXPECT_EQ(t.getMaxRit(w), lotto().getEstratto(1, w, 1) > 0 ? 0 : -1);
        for (int p = 1; p <= 5; ++p)
            EXPECT_EQ(t.getEstratto(0, w, p), lotto().getEstratto(1, w, p));
    }
    EXPECT_EQ(t.getMaxRit(11), -1);
    // Below draw 1: an empty board.
    t.generaTab(0, false);
    for (int w = 0; w <= 11; ++w)
        EXPECT_EQ(t.getMaxRit(w), -1);
    // Out-of-range arguments.
    t.generaTab(lotto().NumeroEstrazioni, false);
    for (auto [r, w, p] : {std::tuple{-1, 1, 1}, {0, 0, 1}, {0, 12, 1}, {0, 1, 0}, {0, 1, 6}, {100000, 1, 1}})
        EXPECT_EQ(t.getEstratto(r, w, p), 0);
    EXPECT_EQ(t.getFreRit(12, 0), 0);
    EXPECT_EQ(t.getFreCol(1, 6, false), 0);
    EXPECT_EQ(t.getDataRiga(-1), 0.0);
}

TEST_F(TabelloneReale, StringOfARowShowsTwoDigitsAndDashes)
{
    cl_tabellone t(lotto());
    t.generaTab(lotto().NumeroEstrazioni, false);
    // Find a row with empty cells and check the text against the cells.
    for (int r = 0; r <= t.getMaxRit(1); ++r) {
        QStringList attese;
        for (int p = 1; p <= 5; ++p) {
            const int n = t.getEstratto(r, 1, p);
            attese << (n > 0 ? QString::asprintf("%02d", n) : QStringLiteral("--"));
        }
        ASSERT_EQ(t.getStringaLottrone(r, 1), attese.join(QLatin1Char(' ')));
        ASSERT_EQ(t.getStringaLottrone(r, 1).size(), 14);
    }
    EXPECT_EQ(t.getStringaLottrone(t.getMaxRit(1) + 1, 1), QStringLiteral("-- -- -- -- --"));
}

} // namespace cl_tabellone_test
