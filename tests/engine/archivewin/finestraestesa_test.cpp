// The window of draws of the extended view: year, interval and last-active moves on the real
// Lotto archive against a plain scan of its dates and flags, the ends of each mode, a year
// without draws, the search range's end, and the title.
#include <archivewin/finestraestesa.h>

#include <archivewin/grigliaestesa.h>

#include "engine/stats/tables/provereali.h"
#include "support/tempdatafolder.h"

#include <gtest/gtest.h>

namespace finestraestesa_test {

using FinestraEstesa::Finestra;

int anno(const cl_archivio &a, int e)
{
    return QDate(1899, 12, 30).addDays(qint64(a.getData(e))).year();
}

// The draws of a year by a plain scan; {0, 0} when none.
std::pair<int, int> estremi(const cl_archivio &a, int y)
{
    int prima = 0, ultima = 0;
    for (int e = 1; e <= a.NumeroEstrazioni; ++e) {
        if (anno(a, e) != y)
            continue;
        if (prima == 0)
            prima = e;
        ultima = e;
    }
    return {prima, ultima};
}

int attive(const cl_archivio &a, int da, int a_)
{
    int n = 0;
    for (int e = da; e <= a_; ++e)
        n += a.getEstrProc(e) ? 1 : 0;
    return n;
}

class FinestraReale : public ArchiviReali::ProvaLotto
{
protected:
    Finestra muovi(int modo, int direzione, Finestra f)
    {
        const auto m = FinestraEstesa::Muovi(*a, modo, direzione, f);
        EXPECT_TRUE(m.has_value());
        return m.value_or(f);
    }
};

TEST_F(FinestraReale, YearsStepThroughTheArchiveAndStopAtItsEnds)
{
    const int primoAnno = anno(*a, 1), ultimoAnno = anno(*a, n);
    Finestra f = FinestraEstesa::Iniziale(*a);
    EXPECT_EQ(f.anno, ultimoAnno);
    f = muovi(0, 0, f);
    // Back to the first year, one year at a time, every window the year's draws.
    for (int y = ultimoAnno; y >= primoAnno; --y) {
        EXPECT_EQ(f.anno, y);
        EXPECT_EQ(std::make_pair(int(f.prima), int(f.ultima)), estremi(*a, y)) << y;
        f = muovi(0, -1, f);
    }
    // Before the first year of the archive there are no draws: the year stays with its rows.
    EXPECT_EQ(f.anno, primoAnno);
    EXPECT_EQ(std::make_pair(int(f.prima), int(f.ultima)), estremi(*a, primoAnno));
    // A year chosen without draws gives no window.
    Finestra vuota = f;
    vuota.anno = 1900;
    EXPECT_FALSE(FinestraEstesa::Muovi(*a, 0, 0, vuota).has_value());
    // The last year: "Avanti" keeps it.
    f.anno = ultimoAnno;
    f = muovi(0, 1, f);
    EXPECT_EQ(f.anno, ultimoAnno);
    EXPECT_EQ(f.ultima, n);
}

TEST_F(FinestraReale, IntervalsMoveOneDrawAndStopAtBothEnds)
{
    Finestra f = muovi(0, 0, FinestraEstesa::Iniziale(*a));
    // The last year's window switched to 90 draws keeps its end.
    f = muovi(10, 0, f);
    EXPECT_EQ(f.ultima, n);
    EXPECT_EQ(f.prima, n - 89);
    f = muovi(10, 1, f);
    EXPECT_EQ(f.ultima, n);
    f = muovi(10, -1, f);
    EXPECT_EQ(f.ultima, n - 1);
    EXPECT_EQ(f.prima, n - 90);
    // From the first year: the 90-draw window starts at draw 1 and "Indietro" stops there.
    f.anno = anno(*a, 1);
    f = muovi(0, 0, f);
    for (int modo = 1; modo <= 10; ++modo) {
        const Finestra g = muovi(modo, 0, f);
        EXPECT_EQ(g.ultima, f.ultima);
        EXPECT_EQ(g.prima, std::max(1, int(f.ultima) - 9 * modo + 1)) << modo;
    }
    Finestra g = muovi(10, 0, f);
    EXPECT_EQ(g.prima, 1);
    for (int i = 0; i < 100; ++i)
        g = muovi(10, -1, g);
    EXPECT_EQ(g, (Finestra{f.anno, 1, f.ultima}));
    // Forward from there the window grows to 90 draws, then moves.
    for (int i = 0; i < 40; ++i)
        g = muovi(10, 1, g);
    EXPECT_EQ(g, (Finestra{f.anno, f.ultima + 40 - 89, f.ultima + 40}));
    // Nine draws: one step back from 9..17 gives 8..16.
    g = muovi(1, 0, Finestra{0, 1, 17});
    EXPECT_EQ(g, (Finestra{0, 9, 17}));
    EXPECT_EQ(muovi(1, -1, g), (Finestra{0, 8, 16}));
}

TEST_F(FinestraReale, LastActiveDrawsAreAtMostThreeThousandAndReachDrawOne)
{
    Finestra f = muovi(11, 0, FinestraEstesa::Iniziale(*a));
    EXPECT_EQ(f.ultima, n);
    EXPECT_EQ(attive(*a, f.prima, f.ultima), 3000);
    EXPECT_EQ(f.prima, n - 2999);
    EXPECT_EQ(muovi(11, -1, f), f);
    EXPECT_EQ(muovi(11, 1, f), f);
    // Only the January draws active: fewer than 3000, and the window reaches draw 1 (a
    // January draw).
    for (int e = 1; e <= n; ++e)
        a->setEstrProc(e, QDate(1899, 12, 30).addDays(qint64(a->getData(e))).month() == 1);
    ASSERT_TRUE(a->getEstrProc(1));
    f = muovi(11, 0, f);
    EXPECT_EQ(f.prima, 1);
    EXPECT_EQ(attive(*a, f.prima, f.ultima), attive(*a, 1, n));
    // Every other draw active: the window starts at the draw where the count reaches 3000.
    for (int e = 1; e <= n; ++e)
        a->setEstrProc(e, e % 2 == 0);
    f = muovi(11, 0, f);
    EXPECT_TRUE(a->getEstrProc(f.prima));
    EXPECT_EQ(attive(*a, f.prima, n), 3000);
}

TEST_F(FinestraReale, AWindowAcrossTheSearchRangeEndStopsThere)
{
    a->finric = n - 40;
    const Finestra f = muovi(10, 0, Finestra{0, 1, n});
    EXPECT_EQ(f, (Finestra{0, n - 89, n - 40}));
    // A window wholly after the range's end stays as it is.
    EXPECT_EQ(muovi(1, 0, Finestra{0, 1, n}), (Finestra{0, n - 8, n}));
    // In the last-active mode too.
    EXPECT_EQ(muovi(11, 0, Finestra{}).ultima, n - 40);
}

TEST_F(FinestraReale, TitlesOfTheYearAndOfTheOtherModes)
{
    const Finestra f = muovi(0, 0, Finestra{1999, 1, 1});
    EXPECT_EQ(FinestraEstesa::Titolo(*a, 0, f),
              QStringLiteral("Estrazioni dell'anno 1999:    ") + a->stringaEstremi(f.prima, f.ultima, true));
    EXPECT_TRUE(a->stringaEstremi(f.prima, f.ultima, true).endsWith(
        QStringLiteral(" (%1 estrazioni)").arg(f.ultima - f.prima + 1)));
    EXPECT_EQ(FinestraEstesa::Titolo(*a, 3, f), QStringLiteral("Estrazioni ") + a->stringaEstremi(f.prima, f.ultima, true));
}

// A year without draws between two with draws is stepped over both ways; asked in place it
// gives no window.
TEST(FinestraEstesa, AYearWithoutDrawsIsSteppedOver)
{
    TempDataFolder cartella;
    const std::vector<QDate> date{QDate(2001, 3, 1), QDate(2001, 9, 1), QDate(2003, 2, 1), QDate(2003, 5, 1),
                                  QDate(2004, 1, 10)};
    const int k = int(date.size());
    FormatoArchivi::DatiArchivio d;
    d.estratti = FormatoArchivi::matriceVuota(0, k);
    d.date.assign(std::size_t(k) + 1, 0.0);
    for (int e = 1; e <= k; ++e) {
        d.date[std::size_t(e)] = Vb::fromDate(date[std::size_t(e - 1)]);
        for (int p = 1; p <= 5; ++p)
            d.estratti.set(e, 1, p, std::uint8_t(e * 5 + p));
    }
    Principale::ImpostaCartellaDati(cartella.path());
    ASSERT_TRUE(ArchiviReali::scriviArchivio(cartella.path(), 0, QStringLiteral("archivio_ita.db"), d));
    auto a = ArchiviReali::leggi<cl_00_archivioita>();
    ASSERT_NE(a, nullptr);
    auto m = FinestraEstesa::Muovi(*a, 0, -1, Finestra{2003, 3, 4});
    ASSERT_TRUE(m);
    EXPECT_EQ(*m, (Finestra{2001, 1, 2}));
    m = FinestraEstesa::Muovi(*a, 0, 1, *m);
    ASSERT_TRUE(m);
    EXPECT_EQ(*m, (Finestra{2003, 3, 4}));
    EXPECT_FALSE(FinestraEstesa::Muovi(*a, 0, 0, Finestra{2002, 3, 4}));
    m = FinestraEstesa::Muovi(*a, 0, -1, Finestra{2001, 1, 2});
    ASSERT_TRUE(m);
    EXPECT_EQ(*m, (Finestra{2001, 1, 2}));
    EXPECT_EQ(FinestraEstesa::Muovi(*a, 0, 1, Finestra{2004, 5, 5}), (Finestra{2004, 5, 5}));
}

// Draw indices past 32767: the last active draws, the interval moves, the title and the
// counter column of the grid.
TEST(FinestraEstesa, DrawIndicesPastSixteenBits)
{
    // The archive file counts its draws in 16 bits: the draws are put in memory, one a day
    // from 1 January 1900.
    TempDataFolder cartella;
    auto a = ArchiviReali::lottoPiccolo(cartella, std::vector<std::array<std::array<int, 5>, 12>>(1));
    ASSERT_NE(a, nullptr);
    const int k = 40000;
    Archivi::MatriceEstrazioni estratti = FormatoArchivi::matriceVuota(0, k);
    std::vector<double> date(std::size_t(k) + 1, 0.0);
    for (int e = 1; e <= k; ++e) {
        date[std::size_t(e)] = Vb::fromDate(QDate(1900, 1, 1).addDays(e - 1));
        for (int p = 1; p <= 5; ++p)
            estratti.set(e, 1, p, std::uint8_t(((e - 1) * 5 + p - 1) % 90 + 1));
    }
    a->setMatriceEstr(estratti);
    a->setMatriceDate(date);
    a->NumeroEstrazioni = k;
    a->iniric = 1;
    a->finric = k;
    a->attivaTutte();
    auto m = FinestraEstesa::Muovi(*a, FinestraEstesa::kModoAttive, 0, Finestra{});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->prima, 37001);
    EXPECT_EQ(m->ultima, 40000);
    EXPECT_TRUE(FinestraEstesa::Titolo(*a, FinestraEstesa::kModoAttive, *m).contains(QStringLiteral("[40000]")));
    const auto indietro = FinestraEstesa::Muovi(*a, 10, -1, *m);
    ASSERT_TRUE(indietro);
    EXPECT_EQ(*indietro, (Finestra{0, 39910, 39999}));
    GrigliaEstesa::Opzioni o;
    o.ruote[1] = true;
    const GridSnapshot g = GrigliaEstesa::Compila(*a, m->prima, m->ultima, o);
    ASSERT_EQ(g.rows(), 3001);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("2999"));
    EXPECT_EQ(g.text(3000, 1), QStringLiteral("0"));
    EXPECT_EQ(g.text(3000, 2), QString::number((39999 * 5) % 90 + 1));
}

} // namespace finestraestesa_test
