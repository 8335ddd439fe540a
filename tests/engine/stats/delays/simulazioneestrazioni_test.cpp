// The draw simulation: a seeded run repeats itself, its counts follow the rules of a run
// checked here draw by draw, and the expected frequency agrees with an enumeration of
// every draw of a small game.
#include <stats/delays/simulazioneestrazioni.h>

#include <core/modmersenne.h>

#include <core/combinatoria.h>

#include <gtest/gtest.h>

#include <cmath>

namespace simulazioneestrazioni_test {

using namespace SimulazioneEstrazioni;

// Stops the run after a given number of progress steps.
class FermaDopo final : public Progress
{
public:
    explicit FermaDopo(int passi) : m_passi(passi) {}
    void msgShow(const QString &) override {}
    bool doPercent(double, double, double) override { return --m_passi < 0; }
    void msgHide() override {}

private:
    int m_passi;
};

TEST(Simulazione, ASeededRunRepeatsAndFollowsTheRules)
{
    Parametri p;
    p.estrazioni = 20000;
    p.sorte = 2;
    p.ruote = 3;
    p.numeri = 6;
    Generatore g1(1234), g2(1234);
    const Esito a = Simula(p, g1);
    const Esito b = Simula(p, g2);
    EXPECT_EQ(a.formazione, b.formazione);
    EXPECT_EQ(a.presenze, b.presenze);
    EXPECT_EQ(a.frequenza, b.frequenza);
    EXPECT_EQ(a.ritardiSimulati, b.ritardiSimulati);

    // The same run replayed here: the formation, then 3 wheels of 5 numbers per draw.
    Generatore g(1234);
    std::int16_t f[6];
    Principale::EstraiDistinti(g, 6, 90, f);
    std::int64_t presenze = 0, frequenza = 0, corrente = 0, record = -1;
    std::vector<std::int64_t> chiusi;
    for (int i = 0; i < p.estrazioni; ++i) {
        bool presenza = false;
        for (int w = 0; w < 3; ++w) {
            std::int16_t e[5];
            Principale::EstraiDistinti(g, 5, 90, e);
            int h = 0;
            for (std::int16_t x : e)
                for (std::int16_t y : f)
                    h += x == y;
            if (h >= 2) {
                presenza = true;
                frequenza += h * (h - 1) / 2;
            }
        }
        if (!presenza) {
            ++corrente;
            continue;
        }
        ++presenze;
        if (std::int64_t(chiusi.size()) <= corrente)
            chiusi.resize(std::size_t(corrente) + 1);
        ++chiusi[std::size_t(corrente)];
        record = std::max(record, corrente);
        corrente = 0;
    }
    EXPECT_EQ(a.presenze, presenze);
    EXPECT_EQ(a.frequenza, frequenza);
    EXPECT_EQ(a.ritardoCorrente, corrente);
    EXPECT_EQ(a.record, record);
    EXPECT_EQ(a.ritardiSimulati, chiusi);
    EXPECT_EQ(a.simulate, p.estrazioni);
    // Near the theory: within five standard deviations.
    const Teoria t = CalcolaTeoria(p);
    EXPECT_LT(std::abs(double(a.presenze) - t.presenzeAttese), 5 * std::sqrt(t.presenzeAttese));
}

TEST(Simulazione, ExpectedFrequencyAgreesWithEveryDrawOfASmallGame)
{
    // 5 numbers of 1..20, 4 played: the mean of C(hits, s) over all C(20, 5) draws.
    for (int s = 0; s <= 4; ++s) {
        double somma = 0;
        int draws = 0;
        for (int a = 1; a <= 20; ++a)
            for (int b = a + 1; b <= 20; ++b)
                for (int c = b + 1; c <= 20; ++c)
                    for (int d = c + 1; d <= 20; ++d)
                        for (int e = d + 1; e <= 20; ++e) {
                            const int h = (a <= 4) + (b <= 4) + (c <= 4) + (d <= 4) + (e <= 4);
                            somma += Principale::Combinazioni(h, s);
                            ++draws;
                        }
        Parametri p;
        p.estrazioni = 100000;
        p.sorte = s;
        p.ruote = 2;
        p.numeri = 4;
        p.estratti = 5;
        p.numeriGioco = 20;
        EXPECT_EQ(CalcolaTeoria(p).frequenzaAttesa, std::nearbyint(2.0 * 100000 * somma / draws)) << s;
    }
}

TEST(Simulazione, EdgeCases)
{
    // Sorte 0 (10eLotto): every draw is a presence and adds one to the frequency.
    Parametri zero;
    zero.estrazioni = 1000;
    zero.sorte = 0;
    zero.numeri = 3;
    zero.estratti = 20;
    Generatore g(7);
    const Esito e0 = Simula(zero, g);
    EXPECT_EQ(e0.presenze, 1000);
    EXPECT_EQ(e0.frequenza, 1000);
    EXPECT_EQ(e0.record, 0);
    EXPECT_EQ(CalcolaTeoria(zero).p, 1.0);
    EXPECT_EQ(CalcolaTeoria(zero).frequenzaAttesa, 1000);

    // A sorte above what a draw can give: expected frequency 0, no presence, no record.
    Parametri sei;
    sei.estrazioni = 500;
    sei.sorte = 6;
    sei.numeri = 6;
    sei.estratti = 5;
    EXPECT_EQ(CalcolaTeoria(sei).frequenzaAttesa, 0);
    const Esito e6 = Simula(sei, g);
    EXPECT_EQ(e6.record, -1);
    Accumulo acc;
    acc.aggiungi(e6);
    EXPECT_EQ(acc.numeroSimulazioni, 0) << "a run without presence stays out of the mean";

    // Two runs with records 40 and 51.
    Esito r40, r51;
    r40.record = 40;
    r51.record = 51;
    acc.aggiungi(r40);
    acc.aggiungi(r51);
    EXPECT_DOUBLE_EQ(acc.media(), 45.5);
    EXPECT_EQ(acc.maxStoricoRilevato, 51);

    // Esc after three progress steps: the draws made are counted.
    Parametri p;
    p.estrazioni = 10000;
    FermaDopo ferma(3);
    const Esito fermato = Simula(p, g, -1, {}, ferma);
    EXPECT_EQ(fermato.simulate, 3 * 100 + 99);
}

TEST(Simulazione, NewMaximumIsReportedDuringTheRun)
{
    Parametri p;
    p.estrazioni = 5000;
    p.sorte = 1;
    p.numeri = 1;
    Generatore g(99);
    std::vector<std::int64_t> massimi;
    const Esito e = Simula(p, g, 10, [&](std::int64_t m) { massimi.push_back(m); });
    ASSERT_FALSE(massimi.empty());
    EXPECT_GT(massimi.front(), 10);
    EXPECT_TRUE(std::is_sorted(massimi.begin(), massimi.end()));
    EXPECT_EQ(massimi.back(), e.record);
}

TEST(Simulazione, TheoryOfTheLotto)
{
    Parametri p;
    p.estrazioni = 1000;
    p.sorte = 1;
    p.numeri = 1;
    const Teoria t = CalcolaTeoria(p);
    EXPECT_NEAR(t.p, 5.0 / 90, 1e-12);
    EXPECT_EQ(t.presenzeAttese, 56);   // 55.56
    EXPECT_EQ(t.frequenzaAttesa, 56);
    EXPECT_DOUBLE_EQ(t.mtmr, Principale::MTMR(1000, 1, 1, 1, 5, 90));
    EXPECT_DOUBLE_EQ(t.mtrs, Principale::MTRS(1000, 1, 1, 1, 5, 90));
}

} // namespace simulazioneestrazioni_test
