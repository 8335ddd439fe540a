// The board of the other games on the real archives of each of them against a brute-force board written here: for every number the first
// draw back from the board draw that holds it, RSL by the literal search over later rows.
#include "engine/stats/tables/archivireali.h"

#include <archives/cl_02_10elotto.h>
#include <archives/cl_04_vca.h>
#include <archives/cl_07_mid.h>
#include <stats/boards/tabellonegiochi.h>

#include "support/testpaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tabellonegiochi_test {

using TabelloneGiochi::Opzioni;
using TabelloneGiochi::Tabellone;

template <typename T>
std::unique_ptr<T> carica(int gioco, const char *testo, const char *db, int k, int primo)
{
    ArchiviReali::Caricati &s = ArchiviReali::caricati();
    ArchiviReali::scriviArchivio(s.cartella->path(), gioco, QString::fromLatin1(db),
                                 ArchiviReali::datiSemplici(gioco, TestPaths::sharedDataFile(QString::fromLatin1(testo)), k, primo));
    return ArchiviReali::leggi<T>();
}

struct Archivi
{
    std::unique_ptr<cl_04_vca> vinci;
    std::unique_ptr<cl_07_mid> million;
    std::unique_ptr<cl_02_10elotto> dieci;
};

Archivi &archivi()
{
    static Archivi a;
    if (!a.vinci) {
        a.vinci = carica<cl_04_vca>(4, "vincicasa.txt", "archivio_vca.db", 5, 1);
        a.million = carica<cl_07_mid>(7, "millionday.txt", "archivio_mid.db", 5, 2);
        if (ArchiviReali::caricati().lotto)
            a.dieci = std::make_unique<cl_02_10elotto>(ArchiviReali::caricati().lotto.get());
    }
    return a;
}

// The board by the plain rule.
struct Atteso
{
    std::vector<std::vector<int>> celle; // row -> position 1..k
    std::vector<std::vector<int>> extra; // row -> extra position 1..x
    std::vector<int> rsl;
    int ultimaNumeri = -1;
};

// Each number of 1..quanti at the nearest draw back from e (row <= 1000) holding it among
// positions primo..primo + larghezza - 1, at its first such position.
void piazzaTutti(const cl_archivio &a, int e, int primo, int larghezza, int quanti,
                 std::vector<std::vector<int>> &celle, int &ultima)
{
    for (int n = 1; n <= quanti; ++n)
        for (int r = 0; r <= 1000 && e - r >= 1; ++r) {
            int at = 0;
            for (int p = larghezza; p >= 1; --p)
                if (a.getEstratto(e - r, primo + p - 1) == n)
                    at = p;
            if (at == 0)
                continue;
            if (int(celle.size()) <= r)
                celle.resize(std::size_t(r + 1), std::vector<int>(std::size_t(larghezza) + 1, 0));
            celle[std::size_t(r)][std::size_t(at)] = n;
            ultima = std::max(ultima, r);
            break;
        }
}

Atteso atteso(const cl_archivio &a, int e, const Opzioni &o)
{
    Atteso x;
    const int k = a.getNE() + (o.jolly ? a.getNB() : 0);
    piazzaTutti(a, e, 1, k, a.getNN(), x.celle, x.ultimaNumeri);
    int ultimaExtra = -1;
    if (o.extra && a.getNX() > 0)
        piazzaTutti(a, e, a.getNE() + a.getNB() + 1, a.getNX(), a.getNNX(), x.extra, ultimaExtra);
    x.rsl.assign(std::size_t(x.ultimaNumeri + 1), 0);
    for (int r = 1; r <= x.ultimaNumeri; ++r) {
        int l = r;
        for (int p = 1; p <= k; ++p) {
            if (x.celle[std::size_t(r)][std::size_t(p)] != 0)
                continue;
            const int n = a.getEstratto(e - r, p);
            for (int q = r - 1; q >= 0; --q) {
                const int pos = a.getPosizione(n, e - q);
                if (pos >= 1 && pos <= k) {
                    l = std::min(l, q);
                    break;
                }
            }
        }
        x.rsl[std::size_t(r)] = l;
    }
    return x;
}

void confronta(const cl_archivio &a, int e, const Opzioni &o)
{
    SCOPED_TRACE(::testing::Message() << "game " << a.gioco() << " draw " << e << " jolly " << o.jolly << " extra "
                                      << o.extra);
    const Tabellone t = TabelloneGiochi::Calcola(a, e, o);
    const Atteso x = atteso(a, e, o);
    const int k = a.getNE() + (o.jolly ? a.getNB() : 0);
    ASSERT_EQ(t.k, k);
    const int righe = int(std::max(x.celle.size(), x.extra.size()));
    ASSERT_EQ(t.ultimaRiga(), righe - 1);
    int cne = 0;
    double cnet = 0;
    for (int r = 0; r < righe; ++r) {
        int ne = 0;
        for (int p = 1; p <= k; ++p) {
            const int v = r < int(x.celle.size()) ? x.celle[std::size_t(r)][std::size_t(p)] : 0;
            ASSERT_EQ(t.cella(r, p), v) << "row " << r << " position " << p;
            ne += v > 0;
        }
        for (int c = 1; c <= (o.extra ? a.getNX() : 0); ++c)
            ASSERT_EQ(t.cellaExtra(r, c), r < int(x.extra.size()) ? x.extra[std::size_t(r)][std::size_t(c)] : 0)
                << "row " << r << " extra " << c;
        const TabelloneGiochi::Riga &g = t.righe[std::size_t(r)];
        ASSERT_EQ(g.ne, ne) << "row " << r;
        if (ne > 0) {
            ASSERT_EQ(g.rsl, x.rsl[std::size_t(r)]) << "row " << r;
        }
        const double net = k * std::pow(double(a.getNN() - k) / a.getNN(), r);
        cne += ne;
        cnet += net;
        ASSERT_NEAR(g.net, net, 1e-9);
        ASSERT_EQ(g.cne, cne);
        ASSERT_NEAR(g.cnet, cnet, 1e-9);
    }
}

// Board draws: the last, the first two, early ones (the walk reaches draw 1) and a random
// sample across the archive.
std::vector<int> campione(const cl_archivio &a)
{
    const int n = a.NumeroEstrazioni;
    std::vector<int> e = {n, 1, 2, std::min(n, 7), std::min(n, 40), n / 2};
    std::mt19937 g(20);
    for (int i = 0; i < 6; ++i)
        e.push_back(1 + int(g() % std::uint32_t(n)));
    return e;
}

void confrontaGioco(const cl_archivio *a, int estrazioni)
{
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->NumeroEstrazioni, estrazioni);
    for (int e : campione(*a))
        for (bool jolly : {false, true})
            for (bool extra : {false, true})
                confronta(*a, e, Opzioni{jolly, extra});
}

TEST(TabelloneGiochi, SuperEnalottoMatchesTheBruteForceBoard)
{
    REQUIRE_SHARED_DATA("superenalotto.txt");
    confrontaGioco(ArchiviReali::caricati().superena.get(), 2901);
}

TEST(TabelloneGiochi, EuroJackpotMatchesTheBruteForceBoard)
{
    REQUIRE_SHARED_DATA("eurojackpot.txt");
    confrontaGioco(ArchiviReali::caricati().euro.get(), 983);
}

TEST(TabelloneGiochi, VinciCasaMatchesTheBruteForceBoard)
{
    REQUIRE_SHARED_DATA("vincicasa.txt");
    confrontaGioco(archivi().vinci.get(), 3481);
}

TEST(TabelloneGiochi, MillionDayMatchesTheBruteForceBoard)
{
    REQUIRE_SHARED_DATA("millionday.txt");
    confrontaGioco(archivi().million.get(), 4362);
}

TEST(TabelloneGiochi, SiVinceTuttoMatchesTheBruteForceBoard)
{
    REQUIRE_SHARED_DATA("sivincetutto.txt");
    confrontaGioco(ArchiviReali::altriGiochi().svt.get(), 556);
}

// The latest draws of the real WinForLife, its Numerone as the extra board.
TEST(TabelloneGiochi, WinForLifeMatchesTheBruteForceBoard)
{
    REQUIRE_SHARED_DATA("winforlife.txt");
    confrontaGioco(ArchiviReali::altriGiochi().wfl.get(), ArchiviReali::kUltimeWinForLife);
}

TEST(TabelloneGiochi, DieciELottoMatchesTheBruteForceBoard)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    const cl_archivio *a = archivi().dieci.get();
    ASSERT_NE(a, nullptr);
    confrontaGioco(a, a->NumeroEstrazioni);
    // Each gold number shows once across "O1" and "O2".
    const Tabellone t = TabelloneGiochi::Calcola(*a, a->NumeroEstrazioni, Opzioni{false, true});
    std::vector<int> visti(91, 0);
    for (int r = 0; r <= t.ultimaRiga(); ++r)
        for (int x = 1; x <= 2; ++x)
            ++visti[std::size_t(t.cellaExtra(r, x))];
    for (int n = 1; n <= 90; ++n)
        EXPECT_LE(visti[std::size_t(n)], 1) << n;
}

// The cases of the rule: row 0 holds the draw's K numbers; draw 1 has row 0 only; with the
// jolly the board shows 7 columns and NET 7 (83/90)^r; with the SuperStar the extras board
// usually reaches further back, its rows with NE 0.
TEST(TabelloneGiochi, EdgeCasesOfTheRule)
{
    REQUIRE_SHARED_DATA("superenalotto.txt");
    const cl_archivio &a = *ArchiviReali::caricati().superena;
    const int n = a.NumeroEstrazioni;
    const Tabellone base = TabelloneGiochi::Calcola(a, n, Opzioni{});
    EXPECT_EQ(base.righe[0].ne, 6);
    EXPECT_DOUBLE_EQ(base.righe[0].net, 6.0);
    EXPECT_EQ(base.righe[0].rsl, 0);
    EXPECT_EQ(base.righe.back().cne, 90);

    const Tabellone primo = TabelloneGiochi::Calcola(a, 1, Opzioni{true, true});
    ASSERT_EQ(primo.ultimaRiga(), 0);
    EXPECT_EQ(primo.righe[0].ne, 7);
    EXPECT_EQ(primo.cellaExtra(0, 1), a.getEstratto(1, 8));

    const Tabellone tutto = TabelloneGiochi::Calcola(a, n, Opzioni{true, true});
    EXPECT_EQ(tutto.k, 7);
    EXPECT_NEAR(tutto.righe[3].net, 7 * std::pow(83.0 / 90.0, 3), 1e-12);
    EXPECT_GT(tutto.ultimaRiga(), base.ultimaRiga());
    EXPECT_EQ(tutto.righe.back().ne, 0);

    EXPECT_TRUE(TabelloneGiochi::Calcola(a, 0, Opzioni{}).righe.empty());
    EXPECT_TRUE(TabelloneGiochi::Calcola(a, n + 1, Opzioni{}).righe.empty());
}

// A VinciCasa archive of 1,200 daily draws in which 40 comes out only in the first draw: the
// walk from the last draw stops at row 1000 and leaves 40 off the board.
TEST(TabelloneGiochi, TheWalkStopsAtRowOneThousand)
{
    ArchiviReali::Caricati &s = ArchiviReali::caricati();
    const int n = 1200;
    FormatoArchivi::DatiArchivio d;
    d.estratti = FormatoArchivi::matriceVuota(4, n);
    d.date.assign(std::size_t(n) + 1, 0.0);
    for (int e = 1; e <= n; ++e) {
        d.date[std::size_t(e)] = Vb::fromDate(QDate(2020, 1, 1).addDays(e));
        for (int p = 1; p <= 5; ++p)
            d.estratti.set(e, p, std::uint8_t(e == 1 && p == 5 ? 40 : (e * 7 + p * 5) % 39 + 1));
    }
    ASSERT_TRUE(ArchiviReali::scriviArchivio(s.cartella->path(), 4, QStringLiteral("archivio_vca.db"), d));
    const auto a = ArchiviReali::leggi<cl_04_vca>();
    ASSERT_TRUE(a);
    ASSERT_EQ(a->NumeroEstrazioni, n);
    const Tabellone t = TabelloneGiochi::Calcola(*a, n, Opzioni{});
    EXPECT_LE(t.ultimaRiga(), 1000);
    int piazzati = 0;
    for (const TabelloneGiochi::Riga &r : t.righe)
        piazzati += r.ne;
    EXPECT_EQ(piazzati, 39);
    for (int r = 0; r <= t.ultimaRiga(); ++r)
        for (int p = 1; p <= 5; ++p)
            ASSERT_NE(t.cella(r, p), 40);
    // From draw 1000 the walk reaches draw 1 at row 999 and places 40.
    const Tabellone u = TabelloneGiochi::Calcola(*a, 1000, Opzioni{});
    EXPECT_EQ(u.cella(999, 5), 40);
    // The real VinciCasa archive is laid again for the other tests.
    archivi().vinci.reset();
}

} // namespace tabellonegiochi_test
