// The date-number search against plain loops written here from its rules, on the real Lotto
// archive, whole range and a filtered sub-range, and its refusal.
#include "../tables/archivireali.h"

#include <stats/search/ricercadate.h>

#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace RicercaArchivio;

namespace ricercadate_test {

struct Rif
{
    int rit[12] = {}, sto[12] = {}, estrSto[12] = {}, ult[12] = {};
    long long fre[12] = {};
    int ritU = 0, stoU = 0, estrStoU = 0, ultU = 0;
    long long freU = 0;
    std::map<int, long long> perRitardo;
    std::vector<std::array<long long, 4>> uscite; // draw, wheel, delay, credited
};

int fuori(int v)
{
    while (v > 90)
        v -= 90;
    return v;
}

Rif riferimento(const cl_archivio &a, const ParametriDate &p)
{
    Rif R;
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        const QDate d = Vb::toDate(a.getData(e));
        const int numeri[3] = {fuori(d.day() + p.addendi[0]), fuori(d.month() + p.addendi[1]),
                               fuori(d.year() % 100 + p.addendi[2])};
        bool colpo = false;
        for (int w = 1; w <= 11; ++w) {
            if (!p.ruote[std::size_t(w)])
                continue;
            int c = 0;
            for (int pos = 1; pos <= 5; ++pos)
                for (int k = 0; k < 3; ++k)
                    c += p.componenti[std::size_t(k)] && a.getEstratto(e, w, pos) == numeri[k];
            if (c < p.sorte) {
                ++R.rit[w];
                continue;
            }
            colpo = true;
            long long k = 1;
            for (int i = 0; i < p.sorte; ++i)
                k = k * (c - i) / (i + 1);
            R.uscite.push_back({e, w, R.rit[w], k});
            R.fre[w] += k;
            R.freU += k;
            ++R.perRitardo[R.rit[w]];
            if (R.rit[w] > R.sto[w]) {
                R.sto[w] = R.rit[w];
                R.estrSto[w] = e;
            }
            R.ult[w] = R.rit[w];
            R.rit[w] = 0;
        }
        if (colpo) {
            if (R.ritU > R.stoU) {
                R.stoU = R.ritU;
                R.estrStoU = e;
            }
            R.ultU = R.ritU;
            R.ritU = 0;
        } else {
            ++R.ritU;
        }
    }
    return R;
}

// The real archives, loaded once per test program.
using Stato = ArchiviReali::Caricati;
Stato &stato() { return ArchiviReali::caricati(); }

ParametriDate parametri(int sorte, std::array<bool, 3> componenti, std::array<int, 3> addendi, std::vector<int> ruote)
{
    ParametriDate p;
    p.sorte = sorte;
    p.componenti = componenti;
    p.addendi = addendi;
    for (int w : ruote)
        p.ruote[std::size_t(w)] = true;
    return p;
}

} // namespace ricercadate_test

namespace ricercadate_test {

TEST(RicercaDate, AgreesWithThePlainRulesOnTheRealLotto)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    Stato &s = stato();
    ASSERT_TRUE(s.lotto);
    Principale::ImpostaCartellaDati(s.cartella->path());
    cl_00_archivioita &a = *s.lotto;
    struct Caso { ParametriDate p; int ini, fin, filtro; };
    const Caso casi[] = {
        {parametri(1, {true, true, true}, {0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), 0, 0, 0},
        {parametri(2, {true, true, false}, {100, 3, 0}, {1, 5, 11}), 0, 0, 0},
        {parametri(1, {false, false, true}, {0, 0, -10}, {2, 4}), 3000, 7000, 3},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(int(&c - casi));
        ArchiviReali::impostaRicerca(a, c.ini, c.fin, c.filtro);
        RisultatoDate r;
        ASSERT_TRUE(CercaDate(a, c.p, r).ok);
        const Rif R = riferimento(a, c.p);
        ASSERT_EQ(r.uscite.size(), R.uscite.size());
        ASSERT_GT(R.uscite.size(), 0U);
        for (std::size_t i = 0; i < r.uscite.size(); ++i)
            ASSERT_EQ((std::array<long long, 4>{r.uscite[i].estrazione, r.uscite[i].ruota, r.uscite[i].ritardo,
                                                r.credito[i]}),
                      R.uscite[i]) << i;
        for (int w = 1; w <= 11; ++w) {
            const ContatoriData &x = r.ruote[std::size_t(w)];
            EXPECT_EQ((std::array<long long, 5>{x.ritardo, x.storico, x.estrStorico, x.frequenza, x.ultimoRitardo}),
                      (std::array<long long, 5>{R.rit[w], R.sto[w], R.estrSto[w], R.fre[w], R.ult[w]}))
                << w;
        }
        EXPECT_EQ((std::array<long long, 5>{r.unite.ritardo, r.unite.storico, r.unite.estrStorico, r.unite.frequenza,
                                            r.unite.ultimoRitardo}),
                  (std::array<long long, 5>{R.ritU, R.stoU, R.estrStoU, R.freU, R.ultU}));
        for (std::size_t d = 0; d < r.frequenzaRitardi.size(); ++d) {
            const auto it = R.perRitardo.find(int(d));
            ASSERT_EQ(r.frequenzaRitardi[d], it == R.perRitardo.end() ? 0 : it->second) << d;
        }
    }
}

TEST(RicercaDate, ExamplesAndRefusal)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    Stato &s = stato();
    ASSERT_TRUE(s.lotto);
    Principale::ImpostaCartellaDati(s.cartella->path());
    RisultatoDate r;
    EXPECT_FALSE(CercaDate(*s.lotto, parametri(3, {true, true, false}, {0, 0, 0}, {1}), r).ok);
    EXPECT_FALSE(CercaDate(*s.lotto, parametri(1, {false, false, false}, {0, 0, 0}, {1}), r).ok);
    // Addend 100 on day 15 gives 25; a year 2000 with addend 0 gives 0; a negative sum stays.
    int e15 = 0, e2000 = 0;
    for (int e = 1; e <= s.lotto->NumeroEstrazioni && (!e15 || !e2000); ++e) {
        const QDate d = Vb::toDate(s.lotto->getData(e));
        if (d.day() == 15 && !e15)
            e15 = e;
        if (d.year() == 2000 && !e2000)
            e2000 = e;
    }
    EXPECT_EQ(NumeriData(*s.lotto, e15, {100, 0, 0})[0], 25);
    EXPECT_EQ(NumeriData(*s.lotto, e2000, {0, 0, 0})[2], 0);
    EXPECT_EQ(NumeriData(*s.lotto, e15, {-20, 0, 0})[0], -5);
    EXPECT_EQ(AddendoData(QStringLiteral(" 12abc")), 12);
    EXPECT_EQ(AddendoData(QStringLiteral("2.5")), 2);
    EXPECT_EQ(AddendoData(QStringLiteral("x")), 0);
}

} // namespace ricercadate_test
