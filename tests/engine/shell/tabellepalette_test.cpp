// The palettes' tables: keys, saved places, the screen-edge rule and the rows of buttons.
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <shell/tabellepalette.h>

#include <core/impostazioni.h>

#include <QSet>

#include <gtest/gtest.h>

namespace tabellepalette_test {

using namespace TabellePalette;

void scrivi(const char *chiave, const char *valore)
{
    Principale::ScriviIni(QStringLiteral("Toolbars"), QLatin1String(chiave), QLatin1String(valore));
}

TEST(TabellePalette, EachPaletteHasItsKeysToolbarButtonAndButtonsInOrder)
{
    struct Atteso { Tipo tipo; const char *nome, *barra, *x, *y, *attiva; int pulsanti; const char *primo, *ultimo; };
    const Atteso attesi[] = {
        {Tipo::Lotterie, "frmToolInter", "giochi", "ToolBarInternazPosX", "ToolBarInternazPosY",
         "ToolBarInternazAttiva", 8, "ita", "mid"},
        {Tipo::Statistiche, "frmtoolstat", "statistiche", "ToolBarStatistichePosX", "ToolBarStatistichePosY",
         "ToolBarStatAttiva", 16, "estratti", "ritrec"},
        {Tipo::Sistemi, "frmtoolsistemi", "sistemi", "ToolBarSistemiPosX", "ToolBarSistemiPosY",
         "ToolBarSistemiAttiva", 3, "gestsist", "dbmat"},
        {Tipo::Economia, "frmtoolecon", "economia", "ToolBarEcoPosX", "ToolBarEcoPosY", "ToolBarEcoAttiva", 8,
         "agenda", "testgiocata"},
    };
    QSet<QString> chiavi;
    for (const Atteso &a : attesi) {
        const Definizione &d = definizione(a.tipo);
        EXPECT_STREQ(d.nome, a.nome);
        EXPECT_STREQ(d.chiaveToolbar, a.barra);
        EXPECT_STREQ(d.chiaveX, a.x);
        EXPECT_STREQ(d.chiaveY, a.y);
        EXPECT_STREQ(d.chiaveAttiva, a.attiva);
        ASSERT_EQ(int(d.pulsanti.size()), a.pulsanti) << a.nome;
        EXPECT_STREQ(d.pulsanti.front().chiave, a.primo);
        EXPECT_STREQ(d.pulsanti.back().chiave, a.ultimo);
        EXPECT_EQ(perChiaveToolbar(QLatin1String(a.barra)), a.tipo);
        for (const Pulsante &p : d.pulsanti)
            chiavi.insert(QLatin1String(p.chiave));
    }
    // Button keys name one command across all four palettes.
    EXPECT_EQ(chiavi.size(), 8 + 16 + 3 + 8);
    EXPECT_FALSE(perChiaveToolbar(QStringLiteral("mini")).has_value());
    EXPECT_NE(definizione(Tipo::Lotterie).paginaAiuto, nullptr);
    EXPECT_EQ(definizione(Tipo::Statistiche).paginaAiuto, nullptr);
}

TEST(TabellePalette, TheGamesPaletteGoesByPositionAndTheStatisticsArrowsOpenTheirSubmenus)
{
    const Definizione &g = definizione(Tipo::Lotterie);
    EXPECT_EQ(g.pulsanti[0].gioco, 0);
    EXPECT_EQ(g.pulsanti[1].gioco, -1); // the SuperEnalotto prize archive, not a draws window
    for (int i = 2; i < 8; ++i)
        EXPECT_EQ(g.pulsanti[std::size_t(i)].gioco, i) << "button at index " << i + 1;

    const std::pair<const char *, const char *> frecce[] = {{"estratti", "mnustatistica(11)"},
                                                            {"ambi", "mnustatistica(12)"},
                                                            {"tabut", "mnustatistica(16)"},
                                                            {"analitico", "mnustatistica(14)"},
                                                            {"sincro", "mnustatistica(10)"}};
    int conArrow = 0;
    for (const Pulsante &p : definizione(Tipo::Statistiche).pulsanti)
        conArrow += p.sottomenu ? 1 : 0;
    EXPECT_EQ(conArrow, 5);
    for (const auto &[chiave, menu] : frecce)
        EXPECT_STREQ(pulsante(Tipo::Statistiche, QLatin1String(chiave))->sottomenu, menu) << chiave;
    EXPECT_EQ(pulsante(Tipo::Economia, QStringLiteral("estratti")), nullptr);
}

TEST(TabellePalette, PlacesRoundTripAndUnreadableValuesKeepTheFirstPlace)
{
    TempDataFolder dati;
    // Never saved: 200 and 1500 twips for every palette.
    for (Tipo t : kTutte)
        EXPECT_EQ(leggiPosizione(t), (Posizione{200, 1500}));
    scriviPosizione(Tipo::Economia, {4320, 975});
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Toolbars"), QStringLiteral("ToolBarEcoPosX"), {}),
              QStringLiteral("4320"));
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Toolbars"), QStringLiteral("ToolBarEcoPosY"), {}),
              QStringLiteral("975"));
    EXPECT_EQ(leggiPosizione(Tipo::Economia), (Posizione{4320, 975}));
    EXPECT_EQ(leggiPosizione(Tipo::Sistemi), (Posizione{200, 1500}));
    // Text that is not a number leaves that coordinate at the table's first place; a
    // number written by hand with a blank or a fraction still reads.
    scrivi("ToolBarStatistichePosX", "destra");
    scrivi("ToolBarStatistichePosY", " 2400.4");
    EXPECT_EQ(leggiPosizione(Tipo::Statistiche), (Posizione{11775, 2400}));
    scrivi("ToolBarInternazPosY", "1e99");
    EXPECT_EQ(leggiPosizione(Tipo::Lotterie).top, 7215);
}

TEST(TabellePalette, OpenAtExitIsAValueAboveZero)
{
    TempDataFolder dati;
    EXPECT_FALSE(apertaAllUscita(Tipo::Sistemi));
    const std::pair<const char *, bool> casi[] = {{"1", true}, {"0", false}, {"2", true}, {"-1", false}, {"x", false}};
    for (const auto &[valore, atteso] : casi) {
        scrivi("ToolBarSistemiAttiva", valore);
        EXPECT_EQ(apertaAllUscita(Tipo::Sistemi), atteso) << valore;
    }
}

TEST(TabellePalette, ScreenEdgeAndRowsOfButtons)
{
    EXPECT_EQ(sinistraNelloSchermo(100, 200, 1920), 100);
    EXPECT_EQ(sinistraNelloSchermo(1720, 200, 1920), 1720); // touching the edge fits
    EXPECT_EQ(sinistraNelloSchermo(1800, 200, 1920), 1720);
    // 16 buttons of 28 pixels: 6 a row at 170 pixels, 3 rows; 16 a row when wide; one a
    // row when narrower than a button.
    EXPECT_EQ(righe(170, 28, 16), 3);
    EXPECT_EQ(righe(16 * 28, 28, 16), 1);
    EXPECT_EQ(righe(10, 28, 16), 16);
    EXPECT_EQ(righe(100, 28, 0), 0);
}

} // namespace tabellepalette_test
