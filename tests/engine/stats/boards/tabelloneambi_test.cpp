// The pair and triple table on the real archives of every game against a plain
// walk written here: every row's combinations with their numbers, the latest-outing marks,
// the per-row counts and RSL, the per-combination outings and oldest row, the never-drawn
// row; then the grids of one wheel and of the ten wheels together.
#include "engine/stats/tables/provereali.h"
#include "engine/stats/tables/provereali.h"

#include <core/combinatoria.h>
#include <stats/boards/tabelloneambi.h>
#include <stats/boards/vistetabelloneambi.h>

#include "support/testpaths.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tabelloneambi_test {

using TabelloneAmbi::Modello;

using Comb = std::array<int, 3>;

// One wheel (or the single table of another game) as the plain rule gives it.
struct RifTabella
{
    std::vector<int> estrazioni;              // row -> draw
    std::vector<std::vector<Comb>> righe;     // row -> ordinal - 1 -> numbers ({0,0,0} none)
    std::map<Comb, std::vector<int>> uscite;  // combination -> rows, newest first
    std::vector<Comb> maiUsciti;              // the extra row's entries
};

std::vector<std::vector<int>> posizioni(int n, int modo)
{
    std::vector<std::vector<int>> v;
    for (int p = 1; p <= n; ++p)
        for (int q = p + 1; q <= n; ++q) {
            if (modo == 2)
                v.push_back({p, q});
            else
                for (int s = q + 1; s <= n; ++s)
                    v.push_back({p, q, s});
        }
    return v;
}

void aggiungiRiga(RifTabella &t, int e, const std::vector<int> &numeri, int modo)
{
    const int r = int(t.righe.size());
    t.estrazioni.push_back(e);
    std::vector<Comb> riga;
    bool fine = false;
    for (const auto &p : posizioni(int(numeri.size()) - 1, modo)) {
        if (numeri[std::size_t(p[0])] == 0)
            fine = true;
        Comb c{0, 0, 0};
        bool zero = false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            c[i] = numeri[std::size_t(p[i])];
            zero = zero || c[i] == 0;
        }
        if (fine || zero) {
            riga.push_back({0, 0, 0});
            continue;
        }
        std::sort(c.begin(), c.begin() + long(p.size()));
        riga.push_back(c);
        t.uscite[c].push_back(r);
    }
    t.righe.push_back(riga);
}

void rigaMai(RifTabella &t, int nn, int modo, int quanti, std::int64_t totale)
{
    if (std::int64_t(t.uscite.size()) >= totale)
        return;
    for (int a = 1; a <= nn; ++a)
        for (int b = a + 1; b <= nn; ++b)
            for (int c = modo == 2 ? 0 : b + 1; c <= (modo == 2 ? 0 : nn); ++c)
                if (int(t.maiUsciti.size()) < quanti && !t.uscite.count(Comb{a, b, c}))
                    t.maiUsciti.push_back(Comb{a, b, c});
}

std::int64_t binom(int n, int k)
{
    std::int64_t r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

std::vector<RifTabella> riferimentoLotto(const cl_archivio &a, int modo)
{
    std::vector<RifTabella> t(12);
    const std::int64_t totale = binom(90, modo);
    for (int e = a.finric; e >= a.iniric; --e) {
        if (!a.getEstrProc(e))
            continue;
        for (int w = 1; w <= 11; ++w) {
            if (std::int64_t(t[std::size_t(w)].uscite.size()) >= totale || a.getEstratto(e, w, 1) <= 0)
                continue;
            std::vector<int> numeri(6, 0);
            for (int p = 1; p <= 5; ++p)
                numeri[std::size_t(p)] = a.getEstratto(e, w, p);
            aggiungiRiga(t[std::size_t(w)], e, numeri, modo);
        }
    }
    for (int w = 1; w <= 11; ++w)
        rigaMai(t[std::size_t(w)], 90, modo, 10, totale);
    return t;
}

RifTabella riferimentoGioco(const cl_archivio &a, int modo, bool jolly)
{
    RifTabella t;
    const int n = a.getNE() + (jolly ? a.getNB() : 0);
    const std::int64_t totale = binom(a.getNN(), modo);
    for (int e = a.finric; e >= a.iniric; --e) {
        if (!a.getEstrProc(e))
            continue;
        if (std::int64_t(t.uscite.size()) >= totale)
            break;
        if (a.getEstratto(e, 1) <= 0)
            continue;
        std::vector<int> numeri(std::size_t(n) + 1, 0);
        for (int p = 1; p <= n; ++p)
            numeri[std::size_t(p)] = a.getEstratto(e, p);
        aggiungiRiga(t, e, numeri, modo);
    }
    rigaMai(t, a.getNN(), modo, int(binom(n, modo)), totale);
    return t;
}

// The first difference between the model's wheel index w and the reference, "" when none.
std::string differenza(const Modello &m, int w, const RifTabella &t, const cl_archivio &a)
{
    const auto comb = [](const TabelloneAmbi::ElementoRiga &e) { return Comb{e.num1, e.num2, e.num3}; };
    if (m.righe(w) != int(t.righe.size()))
        return "rows " + std::to_string(m.righe(w)) + " != " + std::to_string(t.righe.size());
    for (int r = 0; r < int(t.righe.size()); ++r) {
        const std::string dove = " at row " + std::to_string(r);
        if (m.dataRiga(r, w) != a.getData(t.estrazioni[std::size_t(r)]))
            return "date" + dove;
        int attuali = 0, rsl = r;
        for (int k = 1; k <= int(t.righe[std::size_t(r)].size()); ++k) {
            const Comb c = t.righe[std::size_t(r)][std::size_t(k - 1)];
            const auto &e = m.combRiga(r, k, w);
            if (comb(e) != c)
                return "entry " + std::to_string(k) + dove;
            if (c[0] == 0)
                continue;
            const std::vector<int> &u = t.uscite.at(c);
            const bool attuale = u.front() == r;
            attuali += attuale;
            if (e.attuale != attuale)
                return "mark of entry " + std::to_string(k) + dove;
            const auto pos = std::find(u.begin(), u.end(), r);
            if (pos != u.begin())
                rsl = std::min(rsl, *(pos - 1));
            if (m.freComb(m.indice(e), w) != int(u.size()) || m.ritComb(m.indice(e), w) != u.back())
                return "outings of entry " + std::to_string(k) + dove;
        }
        if (!m.combRiga(r, int(t.righe[std::size_t(r)].size()) + 1, w).vuoto())
            return "entry past the last" + dove;
        if (m.attualiRiga(r, w) != attuali)
            return "intact count" + dove;
        if (m.ritMinRiga(r, w) != rsl)
            return "RSL " + std::to_string(m.ritMinRiga(r, w)) + " != " + std::to_string(rsl) + dove;
    }
    const int extra = int(t.righe.size());
    if (m.haRigaExtra(w) != !t.maiUsciti.empty())
        return "extra row presence";
    for (int k = 1; k <= int(t.maiUsciti.size()); ++k) {
        const auto &e = m.combRiga(extra, k, w);
        if (comb(e) != t.maiUsciti[std::size_t(k - 1)] || !e.attuale || m.ritComb(m.indice(e), w) != -1)
            return "never-drawn entry " + std::to_string(k);
    }
    if (!t.maiUsciti.empty() && m.attualiRiga(extra, w) != int(t.maiUsciti.size()))
        return "never-drawn count";
    return "";
}

class TabelloneAmbiReale : public ArchiviReali::ProvaLotto
{
protected:
    cl_00_archivioita &lotto() { return *a; }
    // A sub-range from 1950 to fifty draws before the end, every fourth draw inactive.
    void filtra()
    {
        int ini = 1;
        while (Vb::toDate(lotto().getData(ini)).year() < 1950)
            ++ini;
        lotto().iniric = ini;
        lotto().finric = lotto().NumeroEstrazioni - 50;
        for (int e = 1; e <= lotto().NumeroEstrazioni; ++e)
            lotto().setEstrProc(e, e % 4 != 0);
    }
    void confrontaLotto(int modo)
    {
        Modello m;
        ASSERT_TRUE(TabelloneAmbi::calcolaRitardi(lotto(), {modo, false}, m));
        EXPECT_EQ(m.numAttive, lotto().estrAttive(0, 0));
        EXPECT_EQ(m.combPerRiga, 10);
        const auto rif = riferimentoLotto(lotto(), modo);
        for (int w = 1; w <= 11; ++w)
            EXPECT_EQ(differenza(m, w, rif[std::size_t(w)], lotto()), "") << "wheel " << w << " mode " << modo;
        EXPECT_EQ(m.righe(0), m.numAttive);
    }
};

TEST_F(TabelloneAmbiReale, LottoPairsAndTriplesMatchThePlainWalkWholeRangeAndFiltered)
{
    confrontaLotto(2);
    confrontaLotto(3);
    filtra();
    confrontaLotto(2);
    confrontaLotto(3);
}

TEST_F(TabelloneAmbiReale, SuperEnalottoWithAndWithoutTheJolly)
{
    REQUIRE_SHARED_DATA("superenalotto.txt");
    ASSERT_TRUE(s->superena);
    cl_archivio &se = *s->superena;
    for (const auto &[modo, jolly] : {std::pair{2, true}, std::pair{2, false}, std::pair{3, false}, std::pair{3, true}}) {
        Modello m;
        ASSERT_TRUE(TabelloneAmbi::calcolaRitardi(se, {modo, jolly}, m));
        EXPECT_EQ(m.combPerRiga, int(binom(6 + (jolly ? 1 : 0), modo)));
        EXPECT_EQ(differenza(m, 0, riferimentoGioco(se, modo, jolly), se), "") << modo << " jolly " << jolly;
    }
}

// The other games on a sub-range with every fifth draw inactive.
TEST_F(TabelloneAmbiReale, OtherGamesOnAFilteredRange)
{
    REQUIRE_ALTRI_GIOCHI();
    ArchiviReali::AltriGiochi &g = ArchiviReali::altriGiochi();
    const struct
    {
        cl_archivio *a;
        int ini, fin, modo;
    } casi[] = {
        {g.svt.get(), 30, 520, 2},      {g.svt.get(), 100, 556, 3},  {g.vca.get(), 500, 3400, 2},
        {g.vca.get(), 1000, 3300, 3},   {s->euro.get(), 50, 900, 2}, {g.mid.get(), 800, 4300, 3},
        {g.wfl.get(), 1500, 5900, 2},   {g.wfl.get(), 2000, 5990, 3}, {g.dieci.get(), 6000, 7300, 2},
    };
    for (const auto &c : casi) {
        ASSERT_NE(c.a, nullptr);
        cl_archivio &a = *c.a;
        SCOPED_TRACE(testing::Message() << "gioco " << a.gioco() << " modo " << c.modo);
        a.iniric = c.ini;
        a.finric = c.fin;
        for (int e = 1; e <= a.NumeroEstrazioni; ++e)
            a.setEstrProc(e, e % 5 != 0);
        Modello m;
        ASSERT_TRUE(TabelloneAmbi::calcolaRitardi(a, {c.modo, true}, m));
        EXPECT_EQ(m.numAttive, a.estrAttive(0, 0));
        EXPECT_EQ(m.combPerRiga, int(binom(a.getNE(), c.modo)));
        EXPECT_EQ(differenza(m, 0, riferimentoGioco(a, c.modo, false), a), "");
        ArchiviReali::ripristinaSelezioni(a);
    }
}

TEST_F(TabelloneAmbiReale, OneWheelGridShowsTheRowsUpToTheFullCountWithItsTexts)
{
    Modello m;
    ASSERT_TRUE(TabelloneAmbi::calcolaRitardi(lotto(), {2, false}, m));
    const auto v = TabelloneAmbi::mostraRuota(m, lotto(), 1, {});
    EXPECT_EQ(v.pannello2, "Ruota di Bari [4005 AMBI TOTALI]");
    const GridSnapshot &g = v.griglia.celle;
    ASSERT_EQ(g.cols(), 16);
    EXPECT_EQ(g.text(0, 0), "Ba");
    EXPECT_EQ(g.text(0, 2), "1 (1-2)");
    EXPECT_EQ(g.text(0, 11), "10 (4-5)");
    EXPECT_EQ(g.text(0, 12), "N.A.");
    // Every pair is met on Bari: the grid ends at the row whose running total is 4005.
    EXPECT_EQ(g.text(g.rows() - 1, 14), "4005");
    EXPECT_EQ(g.rows() - 1, m.righe(1));
    const auto rif = riferimentoLotto(lotto(), 2)[1];
    for (int r = 0; r < g.rows() - 1; r += 97) {
        const Comb c = rif.righe[std::size_t(r)][3];
        const QString atteso = QStringLiteral("%1.%2").arg(c[0], 2, 10, QLatin1Char('0')).arg(c[1], 2, 10, QLatin1Char('0'));
        EXPECT_EQ(g.text(r + 1, 5), atteso) << r;
        EXPECT_EQ(g.foreColor(r + 1, 5), rif.uscite.at(c).front() == r ? 0u : Rgb(222, 222, 222)) << r;
    }
    // Filter "3 ambi": only rows with three intact pairs, the total growing by three.
    const auto f = TabelloneAmbi::mostraRuota(m, lotto(), 1, {false, 3});
    for (int r = 1; r < f.griglia.celle.rows(); ++r) {
        EXPECT_EQ(f.griglia.celle.text(r, 12), "3");
        EXPECT_EQ(f.griglia.celle.text(r, 14), QString::number(3 * r));
    }
}

// The hourly WinForLife: each row's date carries the hour of its draw, the rows of one day told
// apart. Draw e of the small archive is at 7 + e o'clock of 2026/03/01; row r is draw 30 - r.
TEST(TabelloneAmbiOrario, RowsOfHourlyDrawsShowTheirHour)
{
    auto wfl = ArchiviReali::winForLifeOrarioLetto(30);
    ASSERT_TRUE(wfl);
    Modello m;
    ASSERT_TRUE(TabelloneAmbi::calcolaRitardi(*wfl, {2, false}, m));
    const GridSnapshot &g = TabelloneAmbi::mostraRuota(m, *wfl, 0, {}).griglia.celle;
    ASSERT_GE(g.rows(), 4);
    for (int r = 0; r < g.rows() - 2; ++r) {
        const int ore = 7 + 30 - r;
        EXPECT_EQ(g.text(r + 1, 1), QString::asprintf("%02d.03.2026 %02d:00", 1 + ore / 24, ore % 24)) << r;
    }
}

TEST_F(TabelloneAmbiReale, TripleGridOfAWheelEndsWithTheNeverDrawnRow)
{
    Modello m;
    ASSERT_TRUE(TabelloneAmbi::calcolaRitardi(lotto(), {3, false}, m));
    const auto v = TabelloneAmbi::mostraRuota(m, lotto(), 11, {true, 0});
    const GridSnapshot &g = v.griglia.celle;
    EXPECT_EQ(v.pannello2, "Ruota di Nazionale [117480 TERNI TOTALI]");
    EXPECT_EQ(g.text(g.rows() - 1, 1), "mai usciti");
    EXPECT_EQ(g.text(g.rows() - 1, 2), "(01.02.03)");
    EXPECT_EQ(g.text(g.rows() - 1, 12), "10");
    for (int r = 1; r < g.rows() - 1; ++r)
        EXPECT_NE(g.text(r, 12), "0") << "compact view keeps no row without intact triples";
}

TEST(TabelloneAmbiValori, CombinationIndicesAreTheProgramsOwn)
{
    Modello m;
    for (int modo : {2, 3}) {
        m.modo = modo;
        for (int a = 1; a <= 90; ++a)
            for (int b = a + 1; b <= 90; ++b)
                for (int c = modo == 2 ? 0 : b + 1; c <= (modo == 2 ? 0 : 90); ++c) {
                    const TabelloneAmbi::ElementoRiga e{std::uint8_t(a), std::uint8_t(b), std::uint8_t(c), true};
                    ASSERT_EQ(m.indice(e), modo == 2 ? Principale::IndiceAmbo(a, b) : Principale::IndiceTerni(a, b, c))
                        << a << "." << b << "." << c;
                }
    }
}

TEST(TabelloneAmbiValori, ExpectedCountsAndTitles)
{
    const struct
    {
        int h;
        std::int32_t c, r;
        double atteso;
    } casi[] = {{10, 4005, 0, 10.0}, {10, 4005, 100, 7.79}, {10, 117480, 1000, 9.18}, {21, 4005, 10, 19.92}};
    for (const auto &c : casi)
        EXPECT_NEAR(TabelloneAmbi::attesi(c.h, c.c, c.r), c.atteso, 0.005) << c.r;
    const auto p = TabelloneAmbi::posizioniCombinazioni(20, 3);
    ASSERT_EQ(p.size(), 1140u);
    EXPECT_EQ(TabelloneAmbi::titoloColonna(1140, p.back()), "1140 (18-19-20)");
    EXPECT_EQ(TabelloneAmbi::titoloColonna(21, TabelloneAmbi::posizioniCombinazioni(7, 2).back()), "21 (6-7)");
}

QString testo(const Comb &c)
{
    QString s = QStringLiteral("%1.%2").arg(c[0], 2, 10, QLatin1Char('0')).arg(c[1], 2, 10, QLatin1Char('0'));
    if (c[2] > 0)
        s += QStringLiteral(".%1").arg(c[2], 2, 10, QLatin1Char('0'));
    return s;
}

using Bande = std::map<int, std::multiset<std::pair<int, QString>>>;

// The ten wheels together as the plain rule gives them: per delay, the (wheel, combination)
// entries whose combination no wheel showed at a smaller delay; the last delay (one past
// the active draws) lists each wheel's own never-drawn entries not met on any wheel.
Bande bandeAttese(const cl_archivio &a, int modo)
{
    const auto rif = riferimentoLotto(a, modo);
    std::vector<int> attive;
    for (int e = a.finric; e >= a.iniric; --e)
        if (a.getEstrProc(e))
            attive.push_back(e);
    std::map<Comb, int> primo;
    for (int w = 1; w <= 10; ++w)
        for (const auto &[c, u] : rif[std::size_t(w)].uscite)
            primo[c] = primo.count(c) ? std::min(primo[c], u.front()) : u.front();
    Bande atteso;
    for (int w = 1; w <= 10; ++w) {
        const RifTabella &t = rif[std::size_t(w)];
        for (int r = 0; r < int(t.righe.size()); ++r)
            for (const Comb &c : t.righe[std::size_t(r)])
                if (c[0] > 0 && primo.at(c) == r)
                    atteso[r].insert({w, testo(c) + (t.estrazioni[std::size_t(r)] != attive[std::size_t(r)]
                                                         ? QStringLiteral("*") : QString())});
        for (const Comb &c : t.maiUsciti)
            if (!primo.count(c))
                atteso[int(attive.size())].insert({w, testo(c)});
    }
    return atteso;
}

Bande bandeTrovate(const GridSnapshot &g, std::int32_t *cumul)
{
    Bande trovato;
    for (int riga = 1; riga < g.rows(); ++riga) {
        const int r = g.text(riga, 0).toInt();
        for (int w = 1; w <= 10; ++w)
            if (!g.text(riga, w + 1).isEmpty())
                trovato[r].insert({w, g.text(riga, w + 1)});
        if (!g.text(riga, 14).isEmpty())
            *cumul = g.text(riga, 14).toInt();
    }
    return trovato;
}

// The ten wheels together: each pair at the smallest delay it came out at on any of them.
TEST_F(TabelloneAmbiReale, AllWheelsBandsListEachPairAtItsSmallestDelay)
{
    Modello m;
    ASSERT_TRUE(TabelloneAmbi::calcolaRitardi(lotto(), {2, false}, m));
    const TabelloneAmbi::Vista v = TabelloneAmbi::mostraTutte(m, lotto());
    const GridSnapshot &g = v.griglia.celle;
    std::int32_t cumul = 0;
    EXPECT_EQ(bandeTrovate(g, &cumul), bandeAttese(lotto(), 2));
    EXPECT_EQ(cumul, 4005);
    // The status bar of the view: the range with its count of draws, no wheel.
    EXPECT_EQ(v.pannello1, lotto().stringaEstremi(0, 0, true));
    EXPECT_EQ(v.pannello2, "");
    EXPECT_EQ(g.fixedRows(), 1) << "the titles stay over the bands scrolled";
    EXPECT_EQ(g.text(0, 2), "Bari");
    EXPECT_EQ(g.text(0, 13), "N.A.T.");
}

// A short range of the 1940s, when some wheels were not drawn on some dates: the wheels'
// rows lie on other draws ("*") and each wheel's never-drawn row is read at its own row.
TEST_F(TabelloneAmbiReale, AllWheelsShortRangeReadsEachWheelsNeverDrawnRow)
{
    int ini = 1;
    while (Vb::toDate(lotto().getData(ini)).year() < 1944)
        ++ini;
    lotto().iniric = ini;
    lotto().finric = ini + 60;
    for (int modo : {2, 3}) {
        Modello m;
        ASSERT_TRUE(TabelloneAmbi::calcolaRitardi(lotto(), {modo, false}, m));
        bool righeDiverse = false;
        for (int w = 2; w <= 10; ++w)
            righeDiverse = righeDiverse || m.righe(w) != m.righe(1);
        EXPECT_TRUE(righeDiverse) << "the sample should hold wheels with fewer rows";
        const GridSnapshot g = TabelloneAmbi::mostraTutte(m, lotto()).griglia.celle;
        std::int32_t cumul = 0;
        EXPECT_EQ(bandeTrovate(g, &cumul), bandeAttese(lotto(), modo)) << modo;
        EXPECT_EQ(g.text(g.rows() - 1, 1), "mai usciti");
    }
}

} // namespace tabelloneambi_test

#include <core/nomi.h>
#include <stats/boards/ricerchetabelloneambi.h>

namespace tabelloneambi_test {

TEST(TabelloneAmbiRicerche, PositionColumns)
{
    const struct
    {
        int p, q, colonna;
    } coppie[] = {{1, 2, 1}, {1, 5, 4}, {2, 3, 5}, {2, 5, 7}, {3, 4, 8}, {3, 5, 9}, {4, 5, 10}, {5, 6, 0}};
    for (const auto &c : coppie)
        EXPECT_EQ(TabelloneAmbi::indiceCoppia(c.p, c.q), c.colonna) << c.p << "-" << c.q;
    EXPECT_EQ(TabelloneAmbi::indiceTerzina(1, 2, 3), 1);
    EXPECT_EQ(TabelloneAmbi::indiceTerzina(2, 3, 4), 7);
    EXPECT_EQ(TabelloneAmbi::indiceTerzina(3, 4, 5), 10);
}

class RicercheReali : public TabelloneAmbiReale
{
protected:
    TabelloneAmbi::ParametriRicerca parametri(TabelloneAmbi::TipoRicerca t, int minimo, int n)
    {
        TabelloneAmbi::ParametriRicerca p;
        p.tipo = t;
        p.ritardoMinimo = minimo;
        p.n = n;
        for (int w = 1; w <= 10; ++w)
            p.ruote[std::size_t(w)] = true;
        return p;
    }
    // Row d of wheel w, intact entries only (reference from the plain walk).
    static bool intatto(const RifTabella &t, int d, int j)
    {
        if (d < 0 || d >= int(t.righe.size()))
            return false;
        const Comb c = t.righe[std::size_t(d)][std::size_t(j - 1)];
        return c[0] > 0 && t.uscite.at(c).front() == d;
    }
};

TEST_F(RicercheReali, HorizontalListsTheRowsWithNIntactEntries)
{
    for (int modo : {2, 3}) {
        Modello m;
        ASSERT_TRUE(TabelloneAmbi::calcolaRitardi(lotto(), {modo, false}, m));
        const auto rif = riferimentoLotto(lotto(), modo);
        for (const auto &[n, almeno] : {std::pair{4, false}, std::pair{3, true}}) {
            auto p = parametri(TabelloneAmbi::TipoRicerca::Orizzontale, 40, n);
            p.almeno = almeno;
            const GridSnapshot g = TabelloneAmbi::ricercaTabellone(m, p).celle;
            QStringList atteso;
            for (int d = 40; d < m.numAttive && atteso.size() <= 5000; ++d)
                for (int w = 1; w <= 10; ++w) {
                    const RifTabella &t = rif[std::size_t(w)];
                    int i = 0;
                    QStringList riga = {QString::number(d), Principale::SiglaRuota(w)};
                    for (int j = 1; j <= 10; ++j) {
                        const bool x = intatto(t, d, j);
                        i += x;
                        riga << (x ? testo(t.righe[std::size_t(d)][std::size_t(j - 1)]) : QString());
                    }
                    if (d < int(t.righe.size()) && (i == n || (almeno && i > n)))
                        atteso << riga.join(QLatin1Char('|'));
                }
            QStringList trovato;
            for (int r = 1; r < g.rows(); ++r) {
                QStringList riga;
                for (int c = 0; c < 12; ++c)
                    riga << g.text(r, c);
                trovato << riga.join(QLatin1Char('|'));
            }
            if (trovato.size() > 5000) {
                EXPECT_TRUE(trovato.back().startsWith(QStringLiteral("[ecc...]")));
                trovato.removeLast();
                atteso = atteso.mid(0, trovato.size());
            }
            EXPECT_EQ(trovato, atteso) << modo << " n " << n;
            EXPECT_EQ(g.tagLines().value(1).isEmpty(), trovato.size() >= 5000);
        }
        const auto p = parametri(TabelloneAmbi::TipoRicerca::Orizzontale, 100, 1);
        EXPECT_EQ(TabelloneAmbi::ricercaTabellone(m, p).celle.tagLines().value(1),
                  modo == 2 ? "Ambi in sincronismo orizzontale" : "Terni in sincronismo orizzontale");
    }
}

// Every run of N or more intact entries down a column is covered, and listed only once:
// each group listed starts a run of its wheel, and no (wheel, start, length) comes twice.
TEST_F(RicercheReali, VerticalListsEveryRunOnce)
{
    Modello m;
    ASSERT_TRUE(TabelloneAmbi::calcolaRitardi(lotto(), {2, false}, m));
    const auto rif = riferimentoLotto(lotto(), 2);
    for (int n : {1, 3}) {
        const int minimo = 200;
        auto p = parametri(TabelloneAmbi::TipoRicerca::Verticale, minimo, n);
        p.ruote[1] = p.ruote[2] = true;
        for (int w = 3; w <= 10; ++w)
            p.ruote[std::size_t(w)] = false;
        const GridSnapshot g = TabelloneAmbi::ricercaTabellone(m, p).celle;
        ASSERT_LT(g.rows(), 5000);
        // The groups: consecutive rows of one band colour.
        std::set<std::tuple<int, int, int>> gruppi;
        std::set<std::pair<int, int>> elencate;
        int gruppiContati = 0;
        for (int r = 1; r < g.rows();) {
            int fine = r;
            while (fine + 1 < g.rows() && g.backColor(fine + 1, 0) == g.backColor(r, 0)
                   && g.text(fine + 1, 0).toInt() == g.text(fine, 0).toInt() + 1 && g.text(fine + 1, 1) == g.text(r, 1))
                ++fine;
            const int w = g.text(r, 1) == "Ba" ? 1 : 2;
            gruppi.insert({w, g.text(r, 0).toInt(), fine - r + 1});
            ++gruppiContati;
            for (int k = r; k <= fine; ++k)
                elencate.insert({w, g.text(k, 0).toInt()});
            r = fine + 1;
        }
        EXPECT_EQ(int(gruppi.size()), gruppiContati) << "a group listed twice";
        for (const auto &[w, d, l] : gruppi) {
            const RifTabella &t = rif[std::size_t(w)];
            bool inizia = false;
            for (int j = 1; j <= 10; ++j) {
                int lung = 0;
                while (intatto(t, d + lung, j))
                    ++lung;
                inizia = inizia || (lung == l && (d == minimo || !intatto(t, d - 1, j)));
            }
            EXPECT_TRUE(inizia) << "group " << w << " " << d << " " << l << " is no run's start";
        }
        for (int w = 1; w <= 2; ++w) {
            const RifTabella &t = rif[std::size_t(w)];
            for (int j = 1; j <= 10; ++j)
                for (int d = minimo; d < int(t.righe.size()); ++d) {
                    if (!intatto(t, d, j) || (d > minimo && intatto(t, d - 1, j)))
                        continue;
                    int l = 0;
                    while (intatto(t, d + l, j))
                        ++l;
                    for (int k = 0; k < l && l >= n; ++k)
                        EXPECT_TRUE(elencate.count({w, d + k})) << w << " " << j << " " << d;
                }
        }
    }
}

TEST_F(RicercheReali, IntactGroupsGiveTheNumbersOfTheirPositions)
{
    for (int modo : {2, 3})
        for (int gruppo : {3, 5}) {
            Modello m;
            ASSERT_TRUE(TabelloneAmbi::calcolaRitardi(lotto(), {modo, false}, m));
            auto p = parametri(TabelloneAmbi::TipoRicerca::Intatti, 0, 0);
            p.gruppo = gruppo;
            const GridSnapshot g = TabelloneAmbi::ricercaTabellone(m, p).celle;
            EXPECT_EQ(g.cols(), gruppo == 5 ? 4 : 14);
            // Reference: the draw's numbers at each group of positions, when every
            // combination of them is at its latest outing on the wheel.
            QStringList atteso;
            const auto rif = riferimentoLotto(lotto(), modo);
            for (int d = 0; d < m.numAttive && atteso.size() < 5000; ++d)
                for (int w = 1; w <= 10; ++w) {
                    const RifTabella &t = rif[std::size_t(w)];
                    if (d >= int(t.righe.size()))
                        continue;
                    QStringList formazioni;
                    for (int mask = 0; mask < 32; ++mask) {
                        std::vector<int> pos;
                        for (int q = 1; q <= 5; ++q)
                            if (mask & (1 << (q - 1)))
                                pos.push_back(q);
                        if (int(pos.size()) != gruppo)
                            continue;
                        bool tutte = true;
                        for (std::size_t a = 0; a < pos.size(); ++a)
                            for (std::size_t b = a + 1; b < pos.size(); ++b) {
                                if (modo == 2)
                                    tutte = tutte && intatto(t, d, TabelloneAmbi::indiceCoppia(pos[a], pos[b]));
                                for (std::size_t c = b + 1; c < pos.size() && modo == 3; ++c)
                                    tutte = tutte && intatto(t, d, TabelloneAmbi::indiceTerzina(pos[a], pos[b], pos[c]));
                            }
                        if (!tutte)
                            continue;
                        std::vector<int> numeri;
                        for (int q : pos)
                            numeri.push_back(lotto().getEstratto(t.estrazioni[std::size_t(d)], w, q));
                        std::sort(numeri.begin(), numeri.end());
                        QStringList s;
                        for (int x : numeri)
                            s << QStringLiteral("%1").arg(x, 2, 10, QLatin1Char('0'));
                        formazioni << s.join(QLatin1Char('.'));
                    }
                    // The groups in lexicographic order of their positions.
                    formazioni.sort();
                    if (!formazioni.isEmpty())
                        atteso << QStringLiteral("%1 %2 %3").arg(d).arg(w).arg(formazioni.join(QLatin1Char('/')));
                }
            QStringList trovato;
            for (int r = 1; r < g.rows() && g.text(r, 0) != "[ecc...]"; ++r) {
                QStringList f = g.text(r, 3).split(QLatin1Char('/'));
                f.sort();
                EXPECT_EQ(g.text(r, 2).toInt(), f.size());
                int w = 1;
                while (Principale::SiglaRuota(w) != g.text(r, 1))
                    ++w;
                trovato << QStringLiteral("%1 %2 %3").arg(g.text(r, 0)).arg(w).arg(f.join(QLatin1Char('/')));
            }
            atteso = atteso.mid(0, trovato.size());
            EXPECT_EQ(trovato, atteso) << modo << " group " << gruppo;
        }
}

} // namespace tabelloneambi_test
