// The prize table against the reference: every prize and equity index of the Lotto (each
// stake, withholding and all-wheels option) and of the 10eLotto (each gold variant), the
// cases of the table as one list, the 20-euro limit and the title lines.
#include "riferimento.h"

#include <plays/tabellapremi.h>

#include <gtest/gtest.h>

namespace tabellapremi_test {

using namespace TabellaPremi;

Vb::Currency euro(double v) { return Vb::toCurrency(v); }

using Riferimento::Intero;

// The Lotto prize of one euro staked with n numbers as a fraction: kind 0 estratto determinato,
// 1..5 ambata..cinquina, -1 ambetto.
std::pair<Intero, Intero> premioEsatto(int s, int n)
{
    if (s == -1)
        return {260, 4 * Riferimento::binomiale(n, 2)};
    if (s == 0)
        return {55, Intero(n)};
    const Intero base[] = {0, 11232, 250000, 4500000, 120000000, 6000000000};
    return {base[s], 1000 * Riferimento::binomiale(n, s)};
}

// The prize shown for a stake (in ten-thousandths), with the withholding (92 of 100) and on all
// ten wheels (a tenth), from the exact fraction.
QString premioMostrato(Vb::Currency posta, bool ritenuta, bool tutte,
                       std::pair<Intero, Intero> premio)
{
    return Riferimento::testoEuro(Intero(posta) * (ritenuta ? 92 : 100) * premio.first,
                                  Intero(10000) * 100 * premio.second * (tutte ? 10 : 1));
}

TEST(TabellaPremi, EveryLottoRowAgreesWithTheReference)
{
    for (double posta : {1.0, 0.05, 2.5, 100.0})
        for (bool ritenuta : {false, true})
            for (bool tutte : {false, true}) {
                SCOPED_TRACE(testing::Message() << posta << " " << ritenuta << " " << tutte);
                const Tabella t = Calcola({Lotto, euro(posta), ritenuta, tutte, 0});
                const GridSnapshot &g = t.griglia;
                ASSERT_EQ(g.rows(), 60);
                const long double w = ritenuta ? 0.92L : 1;
                const auto mostrato = [&](int s, int n) {
                    return premioMostrato(euro(posta), ritenuta, tutte, premioEsatto(s, n));
                };
                int r = 1;
                for (int n = 1; n <= 10; ++n) {
                    for (int s = 0; s <= std::min(n, 5); ++s, ++r) {
                        const long double premio = Riferimento::premioLotto(s, n);
                        ASSERT_EQ(g.text(r, 0), QString::number(n));
                        const QString attesa = s == 0 ? QStringLiteral("Estratto Det.")
                                                      : QString::number(quint64(Riferimento::binomiale(n, s))) + QStringLiteral("  ")
                                + QStringList{"", "Ambate", "Ambi", "Terni", "Quaterne", "Cinquine"}[s];
                        ASSERT_EQ(g.text(r, 1), attesa);
                        ASSERT_EQ(g.text(r, 2), mostrato(s, n)) << r;
                        ASSERT_TRUE(Riferimento::mostra(g.text(r, 3), Riferimento::unaProva(n, s, 5, 90) * w * premio, 3)) << r;
                        ASSERT_EQ(g.backColor(r, 3), n % 2 == 0 ? Vb::RGB(235, 235, 235) : 0u);
                    }
                    if (n >= 2) {
                        const long double premio = Riferimento::premioLotto(-1, n);
                        ASSERT_EQ(g.text(r, 1), QString::number(4 * quint64(Riferimento::binomiale(n, 2))) + QStringLiteral(" ambetti"));
                        ASSERT_TRUE(g.text(r, 2).endsWith(QLatin1Char('*')));
                        ASSERT_EQ(g.text(r, 2).chopped(1), mostrato(-1, n)) << r;
                        ASSERT_TRUE(Riferimento::mostra(g.text(r, 3).chopped(1), Riferimento::unaProvaAmbetto(n, 5) * w * premio, 3)) << r;
                        ASSERT_EQ(g.backColor(r, 0), 0u);
                        ++r;
                    }
                }
                EXPECT_EQ(r, 60);
            }
}

TEST(TabellaPremi, EveryDieciLottoRowAgreesWithTheReference)
{
    for (int oro = 0; oro <= 2; ++oro)
        for (bool ritenuta : {false, true}) {
            const Tabella t = Calcola({DieciLotto, euro(3), ritenuta, true, oro});
            const GridSnapshot &g = t.griglia;
            const long double w = ritenuta ? 0.89L : 1;
            int r = 1;
            for (int i = 10; i >= 1; --i)
                for (int j = 0; j <= i; ++j) {
                    const long double m = Riferimento::premioDieci(i, j, oro);
                    if (m <= 0)
                        continue;
                    ASSERT_EQ(g.text(r, 0), QString::number(i));
                    ASSERT_EQ(g.text(r, 1), QString::number(j) + QStringLiteral(" indovinati"));
                    const Intero centesimi = Intero(3 * m) * (ritenuta ? 89 : 100);
                    ASSERT_EQ(g.text(r, 2), Riferimento::testoEuro(centesimi, 100)) << r;
                    ASSERT_TRUE(Riferimento::mostra(g.text(r, 3), Riferimento::esitoDieci(i, j, oro) * w * m, 3)) << r;
                    ++r;
                }
            EXPECT_EQ(g.rows(), r);
        }
}

TEST(TabellaPremi, TheTablesCases)
{
    struct Caso
    {
        Opzioni o;
        int riga;
        const char *combinazioni, *premio, *equita;
    };
    const Caso casi[] = {
        {{Lotto, euro(1), false, false, 0}, 2, "1  Ambate", "11,23", "0,624"},
        {{Lotto, euro(1), false, false, 0}, 1, "Estratto Det.", "55,00", "0,611"},
        {{Lotto, euro(1), false, false, 0}, 6, "4 ambetti", "65,00*", nullptr},
        {{Lotto, euro(1), true, false, 0}, 2, "1  Ambate", "10,33", nullptr},
        {{Lotto, euro(1), false, true, 0}, 2, "1  Ambate", "1,12", "0,624"},
        {{Lotto, euro(1), false, false, 0}, 58, "252  Cinquine", "23.809,52", nullptr},
        // 55 / 8 x 0,92 = 6,325: the half cent goes up.
        {{Lotto, euro(1), true, false, 0}, 39, "Estratto Det.", "6,33", nullptr},
        {{DieciLotto, euro(1), false, false, 0}, 1, "0 indovinati", "2,00", nullptr},
        {{DieciLotto, euro(1), false, false, 0}, 38, "1 indovinati", "3,00", "0,667"},
        {{DieciLotto, euro(1), false, false, 0}, 7, "10 indovinati", "1.000.000,00", nullptr},
        {{DieciLotto, euro(20), false, false, 0}, 38, "1 indovinati", "60,00", nullptr},
    };
    for (const Caso &c : casi) {
        const Tabella t = Calcola(c.o);
        EXPECT_EQ(t.griglia.text(c.riga, 1), QString::fromUtf8(c.combinazioni)) << c.riga;
        EXPECT_EQ(t.griglia.text(c.riga, 2), QString::fromUtf8(c.premio)) << c.riga;
        if (c.equita) {
            EXPECT_EQ(t.griglia.text(c.riga, 3), QString::fromUtf8(c.equita)) << c.riga;
        }
        EXPECT_FALSE(t.ridotta);
    }
    // Double gold: nothing for one number, a single row for two (2 hits, 250 a euro), no row of
    // 0 or 1 hit.
    const Tabella oro = Calcola({DieciLotto, euro(1), false, false, 2});
    int due = 0;
    for (int r = 1; r < oro.griglia.rows(); ++r) {
        EXPECT_NE(oro.griglia.text(r, 0), QStringLiteral("1"));
        EXPECT_NE(oro.griglia.text(r, 1), QStringLiteral("0 indovinati"));
        EXPECT_NE(oro.griglia.text(r, 1), QStringLiteral("1 indovinati"));
        if (oro.griglia.text(r, 0) == QStringLiteral("2")) {
            ++due;
            EXPECT_EQ(oro.griglia.text(r, 2), QStringLiteral("250,00"));
        }
    }
    EXPECT_EQ(due, 1);
    // 25 euro on a 10eLotto ticket: cut to 20.
    const Tabella troppo = Calcola({DieciLotto, euro(25), false, false, 0});
    EXPECT_TRUE(troppo.ridotta);
    EXPECT_EQ(troppo.posta, euro(20));
    EXPECT_EQ(troppo.griglia.text(38, 2), QStringLiteral("60,00"));
    EXPECT_EQ(MessaggioMassimo(), QStringLiteral("Impossibile giocare più di 20 euro in una bolletta del gioco 10eLotto"));
    // The Lotto is never cut.
    EXPECT_FALSE(Calcola({Lotto, euro(25), false, false, 0}).ridotta);
}

TEST(TabellaPremi, TitleLinesFollowTheOptions)
{
    EXPECT_EQ(Calcola({Lotto, euro(1), false, false, 0}).griglia.tag(), QStringLiteral("Tabella Vincite Lotto Italiano\r\n"));
    EXPECT_EQ(Calcola({Lotto, euro(1), true, true, 0}).griglia.tag(),
              QStringLiteral("Tabella Vincite Lotto Italiano\r\nValori calcolati con ritenuta dell' 8%\r\nGiocata a tutte"));
    const Tabella d = Calcola({DieciLotto, euro(1), true, true, 1});
    EXPECT_EQ(d.didascalia, QStringLiteral("Tabella Vincite 10eLotto"));
    EXPECT_EQ(d.griglia.tag(), QStringLiteral("Tabella Vincite 10eLotto\r\nValori calcolati con ritenuta dell' 11%\r\n Con numero oro"));
    EXPECT_EQ(TestoRitenuta(DieciLotto), QStringLiteral("Calcola con ritenuta del 11%"));
}

} // namespace tabellapremi_test
