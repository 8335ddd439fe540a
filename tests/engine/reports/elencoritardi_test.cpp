// The delay list poster on the real Lotto archive: every delay of the table and the order of
// every column compared with a count written here from the draw file, for reference draws
// across the archive, on the whole range and on a filtered sub-range; the geometry by table.
#include <reports/elencoritardi.h>
#include <reports/listetop.h>

#include <archives/avvioarchivi.h>
#include <archives/cl_archivio.h>
#include <core/principale.h>

#include "../archivewin/lottorealetest.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

#include <memory>

namespace elencoritardi_test {

class ListaRitardi : public ArchiviTest::LottoRealeTest
{
protected:
    void SetUp() override
    {
        LottoRealeTest::SetUp();
        attive.assign(estrazioni().size() + 1, true);
    }
    // Active draws after the range's first draw, up to the reference draw, in which the wheel
    // (any of wheels 1..10 for 0) was drawn without x, back to the last one holding x.
    [[nodiscard]] int ritardo(int x, int w, int rif) const
    {
        int conta = 0;
        for (int e = rif; e > a->iniric; --e) {
            if (!attive[std::size_t(e)])
                continue;
            bool estratte = false, trovato = false;
            for (int r = (w == 0 ? 1 : w); r <= (w == 0 ? 10 : w); ++r) {
                estratte = estratte || estratta(e, r);
                trovato = trovato || su(e, r, x);
            }
            if (!estratte)
                continue;
            if (trovato)
                return conta;
            ++conta;
        }
        return conta;
    }
    // Checks the table and both pages of every column at a reference draw.
    void verifica(int rif) const
    {
        const ::ElencoRitardi::Tabella t = ::ElencoRitardi::tabellaRitardi(*a, rif);
        for (int w = 0; w <= 11; ++w) {
            std::array<int, 91> attesi{};
            for (int x = 1; x <= 90; ++x) {
                attesi[std::size_t(x)] = ritardo(x, w, rif);
                ASSERT_EQ(t[std::size_t(w)][std::size_t(x)], attesi[std::size_t(x)]) << "draw " << rif << " wheel " << w << " number " << x;
            }
            // Rank of x: the numbers with a larger delay, and those with the same delay and a
            // lower number, come before it.
            std::array<int, 90> attesa{};
            for (int x = 1; x <= 90; ++x) {
                int rango = 0;
                for (int y = 1; y <= 90; ++y)
                    if (attesi[std::size_t(y)] > attesi[std::size_t(x)] || (attesi[std::size_t(y)] == attesi[std::size_t(x)] && y < x))
                        ++rango;
                attesa[std::size_t(rango)] = x;
            }
            const auto p1 = ::ElencoRitardi::pagina(t, w, false);
            const auto p2 = ::ElencoRitardi::pagina(t, w, true);
            for (int k = 0; k < 45; ++k) {
                ASSERT_EQ(p1[std::size_t(k)].numero, attesa[std::size_t(k)]) << "draw " << rif << " wheel " << w << " rank " << k + 1;
                ASSERT_EQ(p2[std::size_t(k)].numero, attesa[std::size_t(k + 45)]) << "draw " << rif << " wheel " << w << " rank " << k + 46;
                ASSERT_EQ(p1[std::size_t(k)].ritardo, attesi[std::size_t(attesa[std::size_t(k)])]);
                ASSERT_EQ(p2[std::size_t(k)].ritardo, attesi[std::size_t(attesa[std::size_t(k + 45)])]);
            }
        }
    }
    [[nodiscard]] std::vector<int> riferimenti() const
    {
        const int tot = a->NumeroEstrazioni;
        return {2, 3, 40, 1500, 3001, 4444, 6000, 7000, tot - 1, tot};
    }

    std::vector<bool> attive;
};

TEST_F(ListaRitardi, DelaysAndRanksOnTheWholeArchive)
{
    for (int rif : riferimenti())
        verifica(rif);
}

TEST_F(ListaRitardi, DelaysAndRanksOnAFilteredSubRange)
{
    a->iniric = 3000;
    a->finric = 6500;
    for (int e = 1; e <= a->NumeroEstrazioni; ++e) {
        attive[std::size_t(e)] = e % 7 != 3 && e % 11 != 0;
        a->setEstrProc(e, attive[std::size_t(e)]);
    }
    for (int rif : {3001, 3002, 3100, 4444, 6000, 6500})
        verifica(rif);
}

TEST_F(ListaRitardi, AtTheRangeStartEveryDelayIsZeroAndTiesKeepNumberOrder)
{
    a->iniric = 2500;
    for (int rif : {2400, 2500}) {
        const auto t = ::ElencoRitardi::tabellaRitardi(*a, rif);
        for (int w = 0; w <= 11; ++w) {
            const auto p1 = ::ElencoRitardi::pagina(t, w, false);
            const auto p2 = ::ElencoRitardi::pagina(t, w, true);
            for (int k = 0; k < 45; ++k) {
                EXPECT_EQ(p1[std::size_t(k)].numero, k + 1);
                EXPECT_EQ(p2[std::size_t(k)].numero, k + 46);
                EXPECT_EQ(p1[std::size_t(k)].ritardo, 0);
            }
        }
    }
}

TEST_F(ListaRitardi, ColumnsGeometryAndTexts)
{
    EXPECT_EQ(::ElencoRitardi::ruoteColonne(false), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}));
    EXPECT_EQ(::ElencoRitardi::ruoteColonne(true), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
    const auto g = ::ElencoRitardi::geometria(175, 265, false);
    EXPECT_EQ(g.colonne, 12);
    EXPECT_NEAR(g.larghezzaColonna, 14.08, 0.005);
    EXPECT_NEAR(g.altezzaRiga, 4.978, 0.0005);
    EXPECT_NEAR(g.yNota, 245.0, 1e-9);
    EXPECT_NEAR(::ElencoRitardi::geometria(175, 265, true).larghezzaColonna, 169.0 / 11, 1e-9);
    EXPECT_EQ(::ElencoRitardi::testoNumero({7, 123}) + ::ElencoRitardi::testoRitardo({7, 123}), QStringLiteral("07  123"));
    EXPECT_EQ(::ElencoRitardi::intestazione(0), QStringLiteral("Tutte*"));
    EXPECT_EQ(::ElencoRitardi::intestazione(11), QStringLiteral("Nazionale"));
    const auto &e = estrazioni();
    EXPECT_EQ(::ElencoRitardi::sottotitolo(*a, 5000),
              QStringLiteral("Ritardi attuali dei numeri ordinati in modo decrescente all'estrazione del ") +
                  e[4999].data.toString(QStringLiteral("dd.MM.yyyy")));
}

// The TOP lists: values counted here from the draw file, ranks by counting, for every measure.
TEST_F(ListaRitardi, TopMeasuresAndRanks)
{
    const auto &E = estrazioni();
    const int tot = int(E.size());
    int primo2000 = 1;
    while (E[std::size_t(primo2000 - 1)].data.year() < 2000)
        ++primo2000;
    a->iniric = 1000;
    for (int rif : {primo2000, primo2000 + 1, 3000, 6000, tot}) {
        for (auto misura : {ListeTop::Misura::Ritardo, ListeTop::Misura::AnnoCorrente, ListeTop::Misura::Dal1945, ListeTop::Misura::Mese}) {
            const int mese = 3;
            const ListeTop::Valori v = ListeTop::valori(*a, rif, misura, mese);
            const QDate dr = E[std::size_t(rif - 1)].data;
            ListeTop::Valori attesi{};
            for (int w = 1; w <= 11; ++w) {
                for (int x = 1; x <= 90; ++x) {
                    if (misura == ListeTop::Misura::Ritardo) {
                        attesi[std::size_t(w)][std::size_t(x)] = ritardo(x, w, rif);
                        continue;
                    }
                    int conta = 0;
                    for (int e = 1; e <= rif; ++e) {
                        const QDate d = E[std::size_t(e - 1)].data;
                        const bool dentro = misura == ListeTop::Misura::AnnoCorrente ? d.year() == dr.year()
                                            : misura == ListeTop::Misura::Dal1945   ? d.year() >= 1945
                                                                                      : d.year() >= 1945 && d.month() == mese;
                        if (dentro && su(e, w, x))
                            ++conta;
                    }
                    attesi[std::size_t(w)][std::size_t(x)] = conta;
                }
            }
            ASSERT_EQ(v, attesi) << "draw " << rif << " measure " << int(misura);
            const ListeTop::Classifica c = ListeTop::classifica(v);
            int massimo = 0;
            for (int w = 1; w <= 11; ++w) {
                for (int k = 0; k < 10; ++k) {
                    const ListeTop::Voce voce = c.top[std::size_t(w)][std::size_t(k)];
                    int rango = 0;
                    for (int y = 1; y <= 90; ++y) {
                        const int vy = attesi[std::size_t(w)][std::size_t(y)], vx = attesi[std::size_t(w)][std::size_t(voce.numero)];
                        if (vy > vx || (vy == vx && y < voce.numero))
                            ++rango;
                    }
                    ASSERT_EQ(rango, k) << "draw " << rif << " wheel " << w;
                    ASSERT_EQ(voce.valore, attesi[std::size_t(w)][std::size_t(voce.numero)]);
                }
                massimo = std::max(massimo, c.top[std::size_t(w)][0].valore);
            }
            EXPECT_EQ(c.massimo, massimo);
        }
    }
    // On the first draw of a year the current year counts that draw alone.
    const auto anno = ListeTop::valori(*a, primo2000, ListeTop::Misura::AnnoCorrente);
    int somma = 0;
    for (int x = 1; x <= 90; ++x)
        somma += anno[1][std::size_t(x)];
    EXPECT_EQ(somma, estratta(primo2000, 1) ? 5 : 0);
}

TEST(ListeTop, RowsByFirstValueSwapEqualKeys)
{
    ListeTop::Classifica c;
    const int chiavi[12] = {0, 5, 5, 7, 1, 1, 1, 1, 1, 1, 1, 9};
    for (int w = 1; w <= 11; ++w)
        c.top[std::size_t(w)][0] = ListeTop::Voce{w, chiavi[w]};
    const auto ordinate = ListeTop::righe(c, true, true);
    ASSERT_EQ(ordinate.size(), 10u);
    EXPECT_EQ(ordinate[0], (std::pair<int, int>{3, 7}));
    EXPECT_EQ(ordinate[1], (std::pair<int, int>{2, 5}));
    EXPECT_EQ(ordinate[2], (std::pair<int, int>{1, 5}));
    const auto inOrdine = ListeTop::righe(c, false, false);
    ASSERT_EQ(inOrdine.size(), 11u);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(inOrdine[std::size_t(i)].first, i + 1);
    // Nothing drawn in the span: every row reads 01..10.
    const auto vuota = ListeTop::classifica(ListeTop::Valori{});
    EXPECT_EQ(vuota.massimo, 0);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(vuota.top[4][std::size_t(k)].numero, k + 1);
}

} // namespace elencoritardi_test
