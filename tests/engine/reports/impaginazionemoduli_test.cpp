// The posters' page and the Lotto poster's layout values for the usual A4 page and for other
// papers and margins, by table.
#include <reports/impaginazionemoduli.h>

#include <gtest/gtest.h>

#include <utility>

namespace impaginazionemoduli_test {

using namespace ImpaginazioneModuli;

TEST(ImpaginazioneModuli, CanvasFromPaperAndMarginsFallsBackToA4)
{
    struct Caso
    {
        double fx, fy, sx, dx, su, giu, W, H;
    };
    for (const Caso &c : {Caso{210, 297, 25, 10, 10, 22, 175, 265},  // A4 portrait
                          Caso{297, 210, 25, 10, 10, 22, 262, 178},  // landscape
                          Caso{210, 297, 40, 40, 30, 30, 130, 237},  // wide margins
                          Caso{0, 0, 25, 10, 10, 22, 175, 265},      // no printer
                          Caso{30, 297, 25, 10, 10, 22, 175, 265}}) { // margins over the paper
        const Pagina p = pagina(c.fx, c.fy, c.sx, c.dx, c.su, c.giu);
        EXPECT_DOUBLE_EQ(p.W, c.W) << c.fx << "x" << c.fy;
        EXPECT_DOUBLE_EQ(p.H, c.H) << c.fx << "x" << c.fy;
        EXPECT_DOUBLE_EQ(p.foglioX - p.sinistro - p.destro, p.W);
        EXPECT_DOUBLE_EQ(p.foglioY - p.alto - p.basso, p.H);
    }
    EXPECT_DOUBLE_EQ(cimaPiede1(265), 250);
    EXPECT_DOUBLE_EQ(cimaPiede2(265), 260);
}

// The printed sheet's resolution: 300 dpi at least (a PDF, which says none, and a coarse
// printer), the printer's own above, 600 at most.
TEST(ImpaginazioneModuli, PrintedSheetResolution)
{
    const std::pair<int, int> casi[] = {{0, 300}, {-1, 300}, {150, 300}, {300, 300}, {360, 360}, {600, 600}, {1200, 600}};
    for (const auto &[stampante, foglio] : casi)
        EXPECT_EQ(dpiFoglio(stampante), foglio) << stampante;
}

TEST(ImpaginazioneModuli, QuartersAndTheirDraws)
{
    const Pagina p = pagina(210, 297, 25, 10, 10, 22);
    EXPECT_FALSE(quarti(p, 3, true).has_value());
    const auto tre = quarti(p, 3, false);
    ASSERT_TRUE(tre.has_value());
    for (const Quarto &q : *tre)
        EXPECT_EQ(q.estrazione, 3);
    const auto q = quarti(p, 4, true);
    ASSERT_TRUE(q.has_value());
    const double attesi[4][3] = {{25, 10, 1}, {112.5, 10, 2}, {25, 142.5, 3}, {112.5, 142.5, 4}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ((*q)[std::size_t(i)].x, attesi[i][0]);
        EXPECT_DOUBLE_EQ((*q)[std::size_t(i)].y, attesi[i][1]);
        EXPECT_EQ((*q)[std::size_t(i)].estrazione, int(attesi[i][2]));
        EXPECT_DOUBLE_EQ((*q)[std::size_t(i)].larghezza, 87.5);
        EXPECT_DOUBLE_EQ((*q)[std::size_t(i)].altezza, 132.5);
    }
}

TEST(ImpaginazioneModuli, LottoPosterValues)
{
    struct Caso
    {
        double W, H;
        bool piede, super, dieci, escludiNaz;
        double h, c;
    };
    for (const Caso &k : {Caso{175, 265, false, false, false, true, 20.2, 24},
                          Caso{175, 265, false, false, false, false, 202.0 / 11, 24},
                          Caso{175, 265, true, true, true, true, (265 - 53 - 55 - 25 - 10 - 10) / 10.0, 24},
                          Caso{262, 178, false, false, false, true, 11.5, 42},   // (262 - 54) / 5 = 41.6
                          Caso{174, 265, false, false, false, true, 20.2, 24},   // 24 exactly
                          Caso{176.5, 265, false, false, false, true, 20.2, 24}, // 24.5 to even
                          Caso{181.5, 265, false, false, false, true, 20.2, 26}}) { // 25.5 to even
        const Lotto l = lotto(k.W, k.H, k.piede, k.super, k.dieci, k.escludiNaz);
        EXPECT_NEAR(l.altezzaRiga, k.h, 1e-9) << k.W << " " << k.H;
        EXPECT_DOUBLE_EQ(l.larghezzaColonna, k.c) << k.W;
        EXPECT_NEAR(l.fineTabella, k.H - l.super - l.dieci - l.piede - 10, 1e-9);
    }
    EXPECT_NEAR(lotto(175, 265, false, false, false, false).altezzaRiga, 18.36, 0.005);
    const Logo g = logoLotto(175, 127.5, 31.5);
    EXPECT_NEAR(g.larghezza, 91.1, 0.05);
    EXPECT_NEAR(g.altezza, 22.0, 0.06);
    EXPECT_NEAR(g.x + 45, 175 / 2.0, 1e-9);
}

TEST(ImpaginazioneModuli, TopPosterValues)
{
    struct Caso
    {
        double W, H;
        ElencoTop elenco;
        bool escludiNaz;
        double rowH, colW;
    };
    for (const Caso &k : {Caso{175, 265, ElencoTop::Top5, true, 19.5, 31},
                          Caso{175, 265, ElencoTop::Top10, true, 19.5, 15.5},
                          Caso{175, 265, ElencoTop::SoloPrimo, false, 195.0 / 11, 65},
                          Caso{262, 178, ElencoTop::Top5, false, 108.0 / 11, 48.4}}) {
        const Top t = top(k.W, k.H, k.elenco, k.escludiNaz);
        EXPECT_NEAR(t.altezzaRiga, k.rowH, 1e-9) << k.W;
        EXPECT_NEAR(t.larghezzaColonna, k.colW, 1e-9) << k.W;
        EXPECT_NEAR(t.cima + t.righe * t.altezzaRiga, k.H - 20, 1e-9) << k.W;
    }
    const Top primo = top(175, 265, ElencoTop::SoloPrimo, true);
    EXPECT_NEAR(105 + barraTop(primo, 37, 37), 175 - 5, 1e-9);
    EXPECT_NEAR(barraTop(primo, 10, 40), 16.25, 1e-9);
    EXPECT_EQ(barraTop(primo, 0, 0), 0.0);
    const Logo g = logoTop(175, 127.5, 31.5);
    EXPECT_NEAR(g.larghezza, 60.7, 0.05);
    EXPECT_NEAR(g.altezza, 15.7, 0.06);
    EXPECT_DOUBLE_EQ(g.x, 59.5);
}

TEST(ImpaginazioneModuli, SuperEnalottoQuoteRows)
{
    const SuperEnalotto s = superEnalotto();
    EXPECT_EQ(s.quote, (std::array<double, 6>{141, 147, 153, 159, 165, 171}));
    EXPECT_EQ(s.superstar, (std::array<double, 6>{191, 197, 203, 209, 215, 221}));
    EXPECT_EQ(s.titoloSuperstar, 182);
    EXPECT_EQ(s.boxMontepremi, 236);
}

TEST(ImpaginazioneModuli, OtherGamesPositionsFromTheHeading)
{
    const double M = 25;
    const double y0 = M + 10;
    struct Caso
    {
        int gioco;
        double box, altezza;
        std::vector<double> righe, altre;
    };
    const std::vector<Caso> casi{
        {2, y0 + 15, 65, {y0 + 20, y0 + 35, y0 + 50, y0 + 65}, {y0 + 95, y0 + 115}},
        {6, y0 + 35, 40, {y0 + 40, y0 + 60}, {y0 + 90, y0 + 120}},
        {3, y0 + 20, 30, {y0 + 30}, {}},
        {4, y0 + 20, 30, {y0 + 30}, {}},
        {7, y0 + 20, 30, {y0 + 30}, {}},
        {5, y0 + 20, 30, {y0 + 30}, {y0 + 60, y0 + 85}},
    };
    for (const Caso &c : casi) {
        const AltroGioco g = altroGioco(c.gioco, M);
        EXPECT_EQ(g.y0, y0);
        EXPECT_EQ(g.boxCima, c.box) << c.gioco;
        EXPECT_EQ(g.boxAltezza, c.altezza) << c.gioco;
        EXPECT_EQ(g.righe, c.righe) << c.gioco;
        EXPECT_EQ(g.altre, c.altre) << c.gioco;
    }
}

} // namespace impaginazionemoduli_test
