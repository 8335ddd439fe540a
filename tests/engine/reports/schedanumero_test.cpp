// The number and pair sheet on the real Lotto archive: the leaders it picks (numbers and pairs,
// one wheel, all wheels, over the ten wheels) and the figures it prints, compared with walks
// written here over the draw file, at reference draws across the archive, on the whole range
// and on a range with inactive draws.
#include <reports/schedanumero.h>

#include <core/principale.h>

#include "../archivewin/lottorealetest.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <vector>

namespace schedanumero_test {

class Scheda : public ArchiviTest::LottoRealeTest
{
protected:
    void SetUp() override
    {
        LottoRealeTest::SetUp();
        attive.assign(estrazioni().size() + 1, true);
    }
    // Inactive draws: every seventh, and the range from draw 1000.
    void filtra()
    {
        for (int e = 1; e <= a->NumeroEstrazioni; ++e)
            if (e % 7 == 0) {
                a->setEstrProc(e, false);
                attive[std::size_t(e)] = false;
            }
        a->iniric = 1000;
        iniric = 1000;
    }
    // The delay of the numbers (one, or two together on one wheel) on wheel w (0: wheels
    // 1..10, any one of them) at draw rif: active draws with the wheel drawn back to the last
    // hit, after the range's first draw (the searches) or from it (the printed statistics).
    [[nodiscard]] int ritardo(int x, int y, int w, int rif, bool dallaPrima = false) const
    {
        int conta = 0;
        for (int e = rif; e > iniric - (dallaPrima ? 1 : 0); --e) {
            if (!attive[std::size_t(e)])
                continue;
            bool estratte = false, trovato = false;
            for (int r = (w == 0 ? 1 : w); r <= (w == 0 ? 10 : w); ++r) {
                estratte = estratte || estratta(e, r);
                trovato = trovato || (su(e, r, x) && (y == 0 || su(e, r, y)));
            }
            if (!estratte)
                continue;
            if (trovato)
                return conta;
            ++conta;
        }
        return conta;
    }
    // The last draw at or before rif, after the range's first, where the formation came out.
    [[nodiscard]] int ultima(int x, int y, int w, int rif) const
    {
        for (int e = rif; e >= iniric; --e) {
            if (!attive[std::size_t(e)])
                continue;
            for (int r = (w == 0 ? 1 : w); r <= (w == 0 ? 10 : w); ++r)
                if (su(e, r, x) && (y == 0 || su(e, r, y)))
                    return e;
        }
        return 0;
    }
    // The leader over wheels da..fino: the largest delay, the first met on ties.
    [[nodiscard]] SchedaNumero::Formazione capo(bool ambo, int da, int fino, int rif) const
    {
        SchedaNumero::Formazione f;
        int meglio = -1;
        for (int w = da; w <= fino; ++w)
            for (int x = 1; x <= 90; ++x)
                for (int y = ambo ? x + 1 : 0; y <= (ambo ? 90 : 0); ++y) {
                    const int r = ritardo(x, y, w, rif);
                    if (r > meglio) {
                        meglio = r;
                        f = {x, y, w, r};
                    }
                }
        return f;
    }
    void verifica(int rif)
    {
        using SchedaNumero::Richiesta;
        const struct
        {
            Richiesta r;
            int da, fino;
        } casi[] = {
            {{false, true, 1, true, 0, 0}, 1, 10},   // absolute leader, numbers
            {{false, false, 0, true, 0, 0}, 0, 0},   // most delayed on all wheels
            {{false, false, 11, true, 0, 0}, 11, 11}, // Nazionale
            {{true, false, 4, true, 0, 0}, 4, 4},    // most delayed pair on Firenze
            {{true, false, 0, true, 0, 0}, 0, 0},    // pairs on all wheels
        };
        for (const auto &c : casi) {
            const SchedaNumero::Formazione atteso = capo(c.r.ambo, c.da, c.fino, rif);
            const SchedaNumero::Formazione f = SchedaNumero::scegli(*a, c.r, rif);
            EXPECT_EQ(f.a, atteso.a) << "draw " << rif << " wheel " << c.da;
            EXPECT_EQ(f.b, atteso.b) << "draw " << rif << " wheel " << c.da;
            EXPECT_EQ(f.ruota, atteso.ruota) << "draw " << rif << " wheel " << c.da;
            EXPECT_EQ(f.ritardo, atteso.ritardo) << "draw " << rif << " wheel " << c.da;
        }
        // A chosen pair: its figures.
        const Richiesta scelta{true, false, 1, false, 17, 45};
        const SchedaNumero::Dati d = SchedaNumero::dati(*a, scelta, rif);
        EXPECT_EQ(d.titolo, QString());
        EXPECT_EQ(d.numeri, QStringLiteral("17.45"));
        EXPECT_EQ(d.ruota, QStringLiteral("BARI"));
        EXPECT_EQ(d.attuale, QStringLiteral("Rit. Attuale:  %1").arg(ritardo(17, 45, 1, rif, true))) << "draw " << rif;
        const int u = ultima(17, 45, 1, rif);
        EXPECT_EQ(d.data, u > 0 ? estrazioni()[std::size_t(u - 1)].data.toString(QStringLiteral("dd/MM/yyyy"))
                                : QStringLiteral("-"))
            << "draw " << rif;
    }

    std::vector<bool> attive;
    int iniric = 1;
};

TEST_F(Scheda, LeadersAndFiguresOnTheWholeArchive)
{
    for (int rif : {2500, a->NumeroEstrazioni})
        verifica(rif);
}

TEST_F(Scheda, LeadersAndFiguresOnARangeWithInactiveDraws)
{
    filtra();
    for (int rif : {1001, 4321, a->NumeroEstrazioni - 3})
        verifica(rif);
}

TEST_F(Scheda, WheelItemsTitlesAndAFormationNeverDrawn)
{
    using SchedaNumero::ruotaDaVoce;
    EXPECT_EQ(ruotaDaVoce(0), 1);
    EXPECT_EQ(ruotaDaVoce(9), 10);
    EXPECT_EQ(ruotaDaVoce(10), 0);
    EXPECT_EQ(ruotaDaVoce(11), 11);
    const int n = a->NumeroEstrazioni;
    EXPECT_EQ(SchedaNumero::dati(*a, {false, true, 1, true, 0, 0}, n).titolo, QStringLiteral("CAPOLISTA ASSOLUTO"));
    const SchedaNumero::Dati tutte = SchedaNumero::dati(*a, {false, false, 0, true, 0, 0}, n);
    EXPECT_EQ(tutte.titolo, QStringLiteral("CAPOLISTA"));
    EXPECT_EQ(tutte.ruota, QStringLiteral("TUTTE"));
    // On the range's last four draws a pair that has not come out: no date, a delay of four.
    a->iniric = n - 3;
    const SchedaNumero::Dati mai = SchedaNumero::dati(*a, {true, false, 1, false, 1, 2}, n);
    if (ultima(1, 2, 1, n) < n - 3) {
        EXPECT_EQ(mai.data, QStringLiteral("-"));
        EXPECT_EQ(mai.attuale, QStringLiteral("Rit. Attuale:  4"));
    }
    a->iniric = 1;
}

} // namespace schedanumero_test
