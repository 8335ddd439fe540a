// The advanced board and the row statistics on the real Lotto archive against references
// written here: the board rows from the plain first-outing rule, the row draw by the walk back
// counting qualifying draws, RSL by the forward counter, and the row statistics from the list
// of every outing's delay; the whole archive and a sub-range, with inactive draws.
#include "engine/stats/tables/archivireali.h"

#include <stats/boards/cl_tabellone.h>
#include <stats/boards/tabelloneavanzato.h>

#include "support/testpaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace tabelloneavanzato_test {

cl_00_archivioita &lotto() { return *ArchiviReali::caricati().lotto; }

bool qualifica(const cl_archivio &a, int e, int w) { return a.getEstrProc(e) && a.getEstratto(e, w, 1) > 0; }

struct RigaAttesa
{
    int ne = 0;
    int estrazione = 0;
    int rsl = 0;
};

// The rows of wheel w's plain board at draw e.
std::vector<RigaAttesa> righeAttese(const cl_archivio &a, int e, int w)
{
    std::vector<int> q;
    for (int d = e; d >= 1; --d)
        if (qualifica(a, d, w))
            q.push_back(d);
    std::vector<RigaAttesa> x(q.size());
    int ultima = -1, piazzati = 0;
    for (int n = 1; n <= 90; ++n)
        for (std::size_t r = 0; r < q.size(); ++r) {
            bool c = false;
            for (int p = 1; p <= 5; ++p)
                c = c || a.getEstratto(q[r], w, p) == n;
            if (c) {
                ++x[r].ne;
                ++piazzati;
                ultima = std::max(ultima, int(r));
                break;
            }
        }
    // A complete wheel ends at its last row holding a number; an incomplete one keeps every
    // qualifying draw.
    if (piazzati == 90)
        x.resize(std::size_t(ultima + 1));
    for (int r = 0; r < int(x.size()); ++r) {
        // The row's draw: walk back counting qualifying draws from -1.
        int conta = -1, d = e;
        for (; d >= 1; --d)
            if (qualifica(a, d, w) && ++conta == r)
                break;
        x[std::size_t(r)].estrazione = d;
        // RSL: the forward counter over the later qualifying draws.
        std::array<bool, 6> visto{};
        int contatore = 0;
        for (int f = d + 1; f <= e; ++f) {
            if (!qualifica(a, f, w))
                continue;
            ++contatore;
            for (int p = 1; p <= 5; ++p) {
                if (visto[std::size_t(p)])
                    continue;
                for (int p2 = 1; p2 <= 5; ++p2)
                    if (a.getEstratto(f, w, p2) == a.getEstratto(d, w, p)) {
                        visto[std::size_t(p)] = true;
                        contatore = 0;
                    }
            }
        }
        x[std::size_t(r)].rsl = contatore;
    }
    return x;
}

void confrontaRighe(cl_tabellone &t, int e, int w, bool noVuote)
{
    SCOPED_TRACE(::testing::Message() << "draw " << e << " wheel " << w << " no empty rows " << noVuote);
    const cl_archivio &a = t.archivio();
    t.generaTab(e, false);
    const std::vector<TabelloneAvanzato::Riga> righe = TabelloneAvanzato::Calcola(t, w, noVuote);
    const std::vector<RigaAttesa> x = righeAttese(a, e, w);
    std::size_t i = 0;
    int cne = 0;
    double cnet = 0;
    for (int r = 0; r < int(x.size()); ++r) {
        cnet += 5 * std::pow(17.0 / 18.0, r);
        const RigaAttesa &y = x[std::size_t(r)];
        if (noVuote && y.ne == 0)
            continue;
        cne += y.ne;
        ASSERT_LT(i, righe.size());
        const TabelloneAvanzato::Riga &z = righe[i++];
        ASSERT_EQ(z.ritardo, r);
        ASSERT_EQ(z.ne, y.ne) << r;
        ASSERT_EQ(z.cne, cne) << r;
        ASSERT_NEAR(z.cnet, cnet, 1e-9);
        ASSERT_EQ(z.estrazione, y.estrazione) << r;
        if (y.ne > 0) {
            ASSERT_EQ(z.rsl, y.rsl) << r;
        }
        int numeri = 0;
        for (int p = 1; p <= 5; ++p)
            numeri += z.numeri[std::size_t(p)] > 0;
        ASSERT_EQ(numeri, y.ne) << r;
    }
    EXPECT_EQ(i, righe.size());
}

TEST(TabelloneAvanzato, RowsMatchTheWalkBackAndTheForwardCounter)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_00_archivioita &a = lotto();
    a.attivaTutte();
    const int n = a.NumeroEstrazioni;
    cl_tabellone t(a);
    for (int e : {n, n - 377, 4000, 1200})
        for (int w : {1, 6, 11})
            for (bool noVuote : {false, true})
                confrontaRighe(t, e, w, noVuote);
    // With inactive draws (every third one): the qualifying draws skip them.
    for (int e = 1; e <= n; e += 3)
        a.setEstrProc(e, false);
    cl_tabellone filtrato(a);
    confrontaRighe(filtrato, n, 3, false);
    a.attivaTutte();
}

TEST(TabelloneAvanzato, TheoreticalCountsTable)
{
    struct Caso { int r; bool det; const char *atteso; };
    const Caso casi[] = {{0, false, "5.00"}, {1, false, "4.72"}, {2, false, "4.46"},
                         {0, true, "5.00"},  {1, true, "4.94"},  {2, true, "4.89"}};
    for (const Caso &c : casi)
        EXPECT_EQ(QString::number(TabelloneAvanzato::Teorico(c.r, c.det), 'f', 2), QLatin1String(c.atteso))
            << c.r << " " << c.det;
}

// The row statistics from the list of every outing: for each qualifying draw k of the range
// and each number, its delay before k is k minus its previous outing's ordinal minus one.
struct ContaAttesa
{
    std::vector<int> uscite; // ordinals of the outings, in order
};

void confrontaStatistiche(const cl_archivio &a, int w, int ini, int fin)
{
    SCOPED_TRACE(::testing::Message() << "wheel " << w << " range " << ini << ".." << fin);
    std::vector<std::array<int, 6>> estr;
    for (int e = ini; e <= fin; ++e)
        if (qualifica(a, e, w)) {
            std::array<int, 6> x{};
            for (int p = 1; p <= 5; ++p)
                x[std::size_t(p)] = a.getEstratto(e, w, p);
            estr.push_back(x);
        }
    auto ritardoPrima = [&estr](int k, int n) {
        for (int j = k - 1; j >= 1; --j)
            for (int p = 1; p <= 5; ++p)
                if (estr[std::size_t(j - 1)][std::size_t(p)] == n)
                    return k - j - 1;
        return k - 1;
    };
    std::map<int, ContaAttesa> ambata, ambo;
    int rmax = 0;
    for (int k = 1; k <= int(estr.size()); ++k) {
        std::array<int, 6> rit{};
        for (int p = 1; p <= 5; ++p)
            rit[std::size_t(p)] = ritardoPrima(k, estr[std::size_t(k - 1)][std::size_t(p)]);
        for (int p = 1; p <= 5; ++p) {
            ambata[rit[std::size_t(p)]].uscite.push_back(k);
            rmax = std::max(rmax, rit[std::size_t(p)]);
            for (int p2 = p + 1; p2 <= 5; ++p2)
                if (rit[std::size_t(p2)] == rit[std::size_t(p)])
                    ambo[rit[std::size_t(p)]].uscite.push_back(k);
        }
    }
    TabelloneAvanzato::StatisticheRiga s;
    ASSERT_TRUE(TabelloneAvanzato::Statistiche(a, w, ini, fin, s));
    const int kk = int(estr.size());
    ASSERT_EQ(s.qualificanti, kk);
    ASSERT_EQ(s.rmax(), rmax);
    auto verifica = [kk](const TabelloneAvanzato::Conteggio &c, const ContaAttesa &x, int r) {
        int sto = 0, prec = 0;
        for (int u : x.uscite) {
            sto = std::max(sto, u - prec - 1);
            prec = u;
        }
        ASSERT_EQ(c.fre, int(x.uscite.size())) << r;
        ASSERT_EQ(c.sto, sto) << r;
        ASSERT_EQ(c.rit, kk - prec) << r;
    };
    for (int r = 0; r <= rmax; ++r) {
        verifica(s.ambata[std::size_t(r)], ambata[r], r);
        verifica(s.ambo[std::size_t(r)], ambo[r], r);
        // The wheel's own qualifying draws (for the Nazionale far fewer than the active ones).
        ASSERT_NEAR(s.freTh[std::size_t(r)], std::pow(17.0 / 18.0, r) * 5 / 90 * kk * 5, 1e-9);
    }
}

TEST(TabelloneAvanzato, RowStatisticsMatchTheListOfOutings)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_00_archivioita &a = lotto();
    a.attivaTutte();
    const int n = a.NumeroEstrazioni;
    confrontaStatistiche(a, 1, 1, n);
    confrontaStatistiche(a, 11, 1, n);
    confrontaStatistiche(a, 7, 3000, 5000);
    for (int e = 2; e <= n; e += 5)
        a.setEstrProc(e, false);
    confrontaStatistiche(a, 4, 2500, n);
    a.attivaTutte();
    // A board draw before the range: no draw, one row of zeros.
    TabelloneAvanzato::StatisticheRiga s;
    ASSERT_TRUE(TabelloneAvanzato::Statistiche(a, 1, 500, 400, s));
    EXPECT_EQ(s.rmax(), 0);
    EXPECT_EQ(s.ambata[0].fre, 0);
    EXPECT_EQ(s.ambata[0].rit, 0);
    EXPECT_EQ(s.freTh[0], 0.0);
}

} // namespace tabelloneavanzato_test
