// The four tool palettes: switched by the main toolbar, placed and sized, their places kept
// across closing, exit and start-up, and their buttons following what they open.
#include "archivireali.h"
#include "support/fotografie.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"
#include "modaliprova.h"
#include "support/testpaths.h"

#include <shell/kvmain.h>
#include <shell/palette.h>
#include <shell/programmiesterni.h>
#include <stats/tables/frmtva.h>

#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/documenti.h>
#include <core/impostazioni.h>
#include <platform/twips.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace palette_test {

using TabellePalette::Tipo;

QString leggi(const char *chiave)
{
    return Principale::LeggiIni(QStringLiteral("Toolbars"), QLatin1String(chiave), QStringLiteral("<none>"));
}

using ModaliProva::indirizziAperti;
using ModaliProva::registraIndirizzo;

class Palette : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Avvio::PreparaStatoComune(m_dati.path());
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.titolo + QLatin1Char('|') + m.testo; });
        indirizziAperti().clear();
        Principale::ImpostaApertura(registraIndirizzo);
    }
    void TearDown() override
    {
        Principale::ImpostaApertura(nullptr);
        ProgrammiEsterni::impostaCalcolatrice(std::nullopt);
        Avvisi::imposta(m_avvisi);
    }
    // Presses or releases a main-toolbar button as the user does.
    static void clic(kvmain &w, const char *chiave) { w.pulsanteToolbar(QLatin1String(chiave))->click(); }
    // The main window with the palettes installed, shown.
    static void mostra(kvmain &w)
    {
        InstallaPalette(w);
        w.show();
    }
    // Presses a main-toolbar button and gives the palette it opened (null if none).
    static PaletteStrumenti *apri(kvmain &w, const char *chiave, Tipo t)
    {
        clic(w, chiave);
        return PaletteAperta(w, t);
    }
    static QPoint pixel(int x, int y) { return {Twips::toPixelsX(x), Twips::toPixelsY(y)}; }

    TempDataFolder m_dati;
    Avvisi::Gestore m_avvisi;
    QStringList messaggi;
};

TEST_F(Palette, TheToolbarButtonOpensAndClosesItsPaletteWhichKeepsItsPlace)
{
    kvmain w;
    mostra(w);
    QToolButton *economia = w.pulsanteToolbar(QStringLiteral("economia"));
    ASSERT_TRUE(economia->isEnabled());

    clic(w, "economia");
    QPointer<PaletteStrumenti> p = PaletteAperta(w, Tipo::Economia);
    ASSERT_TRUE(p);
    EXPECT_TRUE(economia->isChecked());
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->objectName(), QStringLiteral("frmtoolecon"));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Economia e gestione giocate"));
    EXPECT_EQ(p->parentWidget(), &w); // floats above the main window
    EXPECT_TRUE(p->windowFlags().testFlag(Qt::Tool));
    // Never saved: left 200, top 1500 twips.
    EXPECT_EQ(p->pos(), pixel(200, 1500));

    // The close box releases the button and writes the place.
    p->move(300, 240);
    p->close();
    QApplication::processEvents();
    EXPECT_FALSE(economia->isChecked());
    EXPECT_EQ(PaletteAperta(w, Tipo::Economia), nullptr);
    EXPECT_EQ(leggi("ToolBarEcoPosX"), QString::number(qRound(300 * Twips::perPixelX())));
    EXPECT_EQ(leggi("ToolBarEcoPosY"), QString::number(qRound(240 * Twips::perPixelY())));

    // The next press opens a new palette where the last one was closed.
    clic(w, "economia");
    ASSERT_TRUE(PaletteAperta(w, Tipo::Economia));
    EXPECT_NE(PaletteAperta(w, Tipo::Economia), p.data());
    EXPECT_EQ(PaletteAperta(w, Tipo::Economia)->pos(), QPoint(300, 240));

    // A second press releases the button and unloads the palette.
    clic(w, "economia");
    QApplication::processEvents();
    EXPECT_FALSE(economia->isChecked());
    EXPECT_EQ(PaletteAperta(w, Tipo::Economia), nullptr);
    for (QWidget *t : QApplication::topLevelWidgets())
        EXPECT_FALSE(t->objectName() == QLatin1String("frmtoolecon") && t->isVisible());
}

TEST_F(Palette, OpenPalettesAndTheirPlacesSurviveExitAndStartUp)
{
    {
        kvmain w;
        w.chiediConferma = false;
        mostra(w);
        clic(w, "statistiche");
        clic(w, "sistemi");
        clic(w, "giochi");
        PaletteAperta(w, Tipo::Statistiche)->move(420, 130);
        PaletteAperta(w, Tipo::Sistemi)->move(90, 310);
        clic(w, "giochi"); // closed again before the exit
        ASSERT_TRUE(w.close());
        EXPECT_EQ(leggi("ToolBarStatAttiva"), QStringLiteral("1"));
        EXPECT_EQ(leggi("ToolBarSistemiAttiva"), QStringLiteral("1"));
        EXPECT_EQ(leggi("ToolBarInternazAttiva"), QStringLiteral("0"));
        EXPECT_EQ(leggi("ToolBarEcoAttiva"), QStringLiteral("0"));
        // The exit closed the palettes, which wrote their places.
        EXPECT_EQ(PaletteAperta(w, Tipo::Statistiche), nullptr);
        EXPECT_FALSE(w.pulsanteToolbar(QStringLiteral("statistiche"))->isChecked());
    }
    kvmain w;
    mostra(w);
    RipristinaPalette(w);
    ASSERT_TRUE(PaletteAperta(w, Tipo::Statistiche));
    EXPECT_EQ(PaletteAperta(w, Tipo::Statistiche)->pos(), QPoint(420, 130));
    EXPECT_TRUE(w.pulsanteToolbar(QStringLiteral("statistiche"))->isChecked());
    EXPECT_EQ(PaletteAperta(w, Tipo::Sistemi), nullptr); // reopened after the utility windows
    EXPECT_EQ(PaletteAperta(w, Tipo::Lotterie), nullptr);
    EXPECT_EQ(PaletteAperta(w, Tipo::Economia), nullptr);
    RipristinaPaletteSistemi(w);
    ASSERT_TRUE(PaletteAperta(w, Tipo::Sistemi));
    EXPECT_EQ(PaletteAperta(w, Tipo::Sistemi)->pos(), QPoint(90, 310));
    EXPECT_TRUE(w.pulsanteToolbar(QStringLiteral("sistemi"))->isChecked());
    EXPECT_FALSE(w.pulsanteToolbar(QStringLiteral("giochi"))->isChecked());
}

TEST_F(Palette, APlaceBeyondTheRightEdgeMovesLeftToFit)
{
    const QScreen *s = QApplication::primaryScreen();
    ASSERT_NE(s, nullptr);
    const int destra = s->geometry().x() + s->geometry().width();
    Principale::ScriviIni(QStringLiteral("Toolbars"), QStringLiteral("ToolBarInternazPosX"),
                          QString::number(qRound((destra - 20) * Twips::perPixelX())));
    kvmain w;
    mostra(w);
    PaletteStrumenti *p = apri(w, "giochi", Tipo::Lotterie);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x() + p->width(), destra);
}

// Never moved, the four palettes share one first place: each opens clear of the others,
// all inside the screen.
TEST_F(Palette, TheFourPalettesOpenApartInsideTheScreen)
{
    kvmain w;
    mostra(w);
    const std::pair<const char *, Tipo> tutte[] = {{"statistiche", Tipo::Statistiche}, {"economia", Tipo::Economia},
                                                   {"giochi", Tipo::Lotterie}, {"sistemi", Tipo::Sistemi}};
    QList<QRect> posti;
    for (const auto &[chiave, tipo] : tutte) {
        PaletteStrumenti *p = apri(w, chiave, tipo);
        ASSERT_TRUE(p) << chiave;
        posti << p->frameGeometry();
    }
    const QRect schermo = w.screen()->availableGeometry();
    for (int i = 0; i < posti.size(); ++i) {
        EXPECT_TRUE(schermo.contains(posti[i])) << tutte[i].first;
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(posti[i].intersects(posti[j])) << tutte[i].first << " over " << tutte[j].first;
    }
}

TEST_F(Palette, TheWindowAlwaysFitsItsRowsOfButtons)
{
    kvmain w;
    mostra(w);
    PaletteStrumenti *p = apri(w, "statistiche", Tipo::Statistiche);
    ASSERT_TRUE(p);
    const QSize cella = p->Toolbar1()->cella();
    auto larghezza = [&](int w) {
        p->resize(w, 400); // the height asked for is never kept
        QApplication::processEvents();
    };
    struct Caso { int perRiga; int righe; };
    for (const Caso c : {Caso{6, 3}, Caso{16, 1}, Caso{8, 2}, Caso{5, 4}}) {
        larghezza(c.perRiga * cella.width() + cella.width() / 2);
        EXPECT_EQ(p->Toolbar1()->righePer(p->width()), c.righe) << c.perRiga << " a row";
        EXPECT_EQ(p->height(), c.righe * cella.height()) << c.perRiga << " a row";
        EXPECT_EQ(p->Toolbar1()->geometry(), QRect(0, 0, p->width(), p->height()));
        // Every button lies inside the window.
        for (const QToolButton *b : p->Toolbar1()->pulsanti())
            EXPECT_TRUE(p->rect().contains(b->geometry())) << b->objectName().toStdString();
    }
    // The order of the buttons is the table's, row by row.
    larghezza(6 * cella.width());
    EXPECT_EQ(p->pulsante(QStringLiteral("ricerca"))->pos(), QPoint(0, cella.height()));
    EXPECT_EQ(p->pulsante(QStringLiteral("ritrec"))->pos(), QPoint(3 * cella.width(), 2 * cella.height()));
}

TEST_F(Palette, ButtonsFollowTheMenuItemsAndCommandsTheyRun)
{
    kvmain w;
    mostra(w);
    PaletteStrumenti *p = apri(w, "statistiche", Tipo::Statistiche);
    ASSERT_TRUE(p);

    // A built window: enabled, and its arrow opens the Estratti submenu.
    QToolButton *estratti = p->pulsante(QStringLiteral("estratti"));
    EXPECT_TRUE(estratti->isEnabled());
    EXPECT_EQ(estratti->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(estratti->menu(), w.menu(QStringLiteral("mnustatistica(11)")));
    QToolButton *ambi = p->pulsante(QStringLiteral("ambi"));
    EXPECT_TRUE(ambi->isEnabled());
    EXPECT_EQ(ambi->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(ambi->menu(), w.menu(QStringLiteral("mnustatistica(12)")));
    QToolButton *sincro = p->pulsante(QStringLiteral("sincro"));
    EXPECT_TRUE(sincro->isEnabled());
    EXPECT_EQ(sincro->popupMode(), QToolButton::MenuButtonPopup);
    // A window not built (its item disabled): the button only opens its submenu; without a
    // submenu it is off.
    w.voce(QStringLiteral("sincromenu(1)"))->setEnabled(false);
    EXPECT_TRUE(sincro->isEnabled());
    EXPECT_EQ(sincro->popupMode(), QToolButton::InstantPopup);
    EXPECT_EQ(sincro->menu(), w.menu(QStringLiteral("mnustatistica(10)")));
    w.voce(QStringLiteral("sincromenu(1)"))->setEnabled(true);
    QToolButton *ricerca = p->pulsante(QStringLiteral("equilibrio"));
    QAction *voce = w.voce(QStringLiteral("mnustatistica(5)"));
    voce->setEnabled(false);
    EXPECT_FALSE(ricerca->isEnabled());

    // Once its menu item is enabled the button follows at once and runs the item.
    int eseguita = 0;
    QObject::connect(voce, &QAction::triggered, &w, [&] { ++eseguita; });
    voce->setEnabled(true);
    EXPECT_TRUE(ricerca->isEnabled());
    ricerca->click();
    EXPECT_EQ(eseguita, 1);
    // The item opens its window.
    ASSERT_FALSE(w.area()->subWindowList().isEmpty());
    EXPECT_EQ(w.area()->subWindowList().last()->widget()->metaObject()->className(), QByteArray("frmInst"));
    voce->setEnabled(false);
    EXPECT_FALSE(ricerca->isEnabled());

    // A command of its own (the SuperEnalotto prize archive) enables the button and gets
    // the palette as owner; without one the button is off.
    QToolButton *superena = p->pulsante(QStringLiteral("superena"));
    EXPECT_TRUE(superena->isEnabled());
    ImpostaAperturaPalette(QStringLiteral("superena"), nullptr);
    EXPECT_FALSE(superena->isEnabled());
    QWidget *proprietario = nullptr;
    ImpostaAperturaPalette(QStringLiteral("superena"), [&](QWidget *owner) { proprietario = owner; });
    EXPECT_TRUE(superena->isEnabled());
    superena->click();
    EXPECT_EQ(proprietario, p);
    ImpostaAperturaPalette(QStringLiteral("superena"), nullptr);
    EXPECT_FALSE(superena->isEnabled());
}

TEST_F(Palette, TheNeverDrawnTriplesButtonOpensTheRunOnAllWheelsWithoutTheDrawTab)
{
    kvmain w;
    mostra(w);
    PaletteStrumenti *p = apri(w, "statistiche", Tipo::Statistiche);
    ASSERT_TRUE(p);
    QToolButton *terni = p->pulsante(QStringLiteral("tvergini"));
    ASSERT_TRUE(terni->isEnabled());
    terni->click();
    ASSERT_FALSE(w.area()->subWindowList().isEmpty());
    auto *f = qobject_cast<frmTVA *>(w.area()->subWindowList().last()->widget());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), QStringLiteral("Terni Vergini a Tutte"));
    EXPECT_FALSE(f->schedaVisibile(1));
    EXPECT_TRUE(f->schedaVisibile(2));
}

TEST_F(Palette, TheRankingAndRecordDelaysButtonsOpenTheirWindows)
{
    kvmain w;
    mostra(w);
    PaletteStrumenti *p = apri(w, "statistiche", Tipo::Statistiche);
    ASSERT_TRUE(p);
    for (const auto &[pulsante, finestra] : {std::pair{"classifica", "massimi"}, std::pair{"maxsto", "frmMaxSto"}}) {
        QToolButton *b = p->pulsante(QLatin1String(pulsante));
        ASSERT_TRUE(b->isEnabled()) << pulsante;
        b->click();
        ASSERT_FALSE(w.area()->subWindowList().isEmpty());
        EXPECT_EQ(w.area()->subWindowList().last()->widget()->metaObject()->className(), QByteArray(finestra));
    }
}

TEST_F(Palette, TheCalculatorIsOfferedOnlyWhenInstalledAndAFailedStartSaysSo)
{
    kvmain w;
    mostra(w);
    ProgrammiEsterni::impostaCalcolatrice(QString());
    clic(w, "economia");
    EXPECT_FALSE(PaletteAperta(w, Tipo::Economia)->pulsante(QStringLiteral("calcolatrice"))->isEnabled());
    clic(w, "economia");
    ProgrammiEsterni::impostaCalcolatrice(m_dati.file(QStringLiteral("nessuna-calcolatrice")));
    clic(w, "economia");
    QToolButton *calc = PaletteAperta(w, Tipo::Economia)->pulsante(QStringLiteral("calcolatrice"));
    ASSERT_TRUE(calc->isEnabled());
    calc->click();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi.first().endsWith(QStringLiteral("|Impossibile avviare la calcolatrice.")));
}

TEST_F(Palette, F1InTheGamesPaletteOpensItsHelpPage)
{
    kvmain w;
    mostra(w);
    clic(w, "giochi");
    clic(w, "sistemi");
    PaletteStrumenti *giochi = PaletteAperta(w, Tipo::Lotterie);
    QTest::keyClick(giochi->pulsante(QStringLiteral("svt")), Qt::Key_F1);
    QTest::keyClick(giochi, Qt::Key_F1);
    ASSERT_EQ(indirizziAperti().size(), 2);
    EXPECT_TRUE(indirizziAperti().first().endsWith(
        QStringLiteral("guida-in-linea-cerulvane/introduzione-all-uso/la-finestra-principale-8")));
    QTest::keyClick(PaletteAperta(w, Tipo::Sistemi), Qt::Key_F1);
    EXPECT_EQ(indirizziAperti().size(), 2);
}

TEST_F(Palette, Screenshots)
{
    kvmain w;
    InstallaPalette(w);
    w.resize(900, 600);
    w.show();
    for (const char *k : {"statistiche", "economia", "giochi", "sistemi"})
        clic(w, k);
    QTest::qWait(50);
    if (!Fotografie::richieste())
        return;
    for (Tipo t : TabellePalette::kTutte) {
        PaletteStrumenti *p = PaletteAperta(w, t);
        ASSERT_TRUE(p);
        EXPECT_TRUE(Fotografie::salva(p->grab(), QStringLiteral("palette_%1.png").arg(p->objectName())));
    }
    EXPECT_TRUE(Fotografie::salva(w.Toolbar24()->grab(), QStringLiteral("palette_toolbar.png")));
}

class PaletteReale : public Palette
{
protected:
    void SetUp() override
    {
        Palette::SetUp();
        if (TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")).isEmpty())
            FAIL() << "real archive lotto-storico.txt missing (the build unpacks data/estrazioni)";
        ASSERT_TRUE(ArchiviReali::prepara());
    }
    void TearDown() override
    {
        for (QWidget *t : QApplication::topLevelWidgets()) {
            if (t->objectName() == QLatin1String("irish") || t->objectName() == QLatin1String("archivio2"))
                t->close();
        }
        QApplication::processEvents();
        ArchiviReali::rilascia();
        Palette::TearDown();
    }
    // The windows of that name open in the main window's area or on their own.
    static QList<QWidget *> aperte(kvmain &w, const char *nome)
    {
        QList<QWidget *> tutte = QApplication::topLevelWidgets();
        for (QMdiSubWindow *s : w.area()->subWindowList())
            tutte << s->widget();
        QList<QWidget *> out;
        for (QWidget *t : tutte) {
            if (t && t->objectName() == QLatin1String(nome) && t->isVisible())
                out << t;
        }
        return out;
    }
};

TEST_F(PaletteReale, TheGamesPaletteOpensTheGameOfEachPosition)
{
    kvmain w;
    mostra(w);
    PaletteStrumenti *p = apri(w, "giochi", Tipo::Lotterie);
    ASSERT_TRUE(p);
    const QList<QToolButton *> &b = p->Toolbar1()->pulsanti();
    ASSERT_EQ(b.size(), 8);
    b[0]->click();
    EXPECT_EQ(aperte(w, "archivio2").size(), 1);
    // The second opens the SuperEnalotto prize archive.
    ASSERT_TRUE(b[1]->isEnabled());
    b[1]->click();
    EXPECT_EQ(aperte(w, "frmArcSuper").size(), 1);
    for (int i = 2; i < 8; ++i) {
        b[i]->click();
        const QList<QWidget *> irish = aperte(w, "irish");
        ASSERT_EQ(irish.size(), i - 1);
        bool trovato = false;
        for (QWidget *f : irish)
            trovato = trovato || f->property("tipogioco").toInt() == i;
        EXPECT_TRUE(trovato) << "the button at index " << i + 1 << " opens game " << i;
    }
    // Each click is a new window.
    b[2]->click();
    EXPECT_EQ(aperte(w, "irish").size(), 7);
}

TEST_F(PaletteReale, TheStatisticsPaletteOpensTheTablesOfDrawnNumbersAsTheirMenuDoes)
{
    kvmain w;
    w.resize(1100, 700);
    mostra(w);
    w.mostraBarra(0);
    clic(w, "statistiche");
    PaletteAperta(w, Tipo::Statistiche)->pulsante(QStringLiteral("estratti"))->click();
    PaletteAperta(w, Tipo::Statistiche)->pulsante(QStringLiteral("estratti"))->click();
    ASSERT_EQ(w.area()->subWindowList().size(), 2);
    EXPECT_EQ(w.area()->subWindowList().first()->widget()->metaObject()->className(), QByteArray("frmEstratti"));
    // "ricerca": the archive search window, as "&Ricerche su Archivi" opens it.
    PaletteAperta(w, Tipo::Statistiche)->pulsante(QStringLiteral("ricerca"))->click();
    ASSERT_EQ(w.area()->subWindowList().size(), 3);
    EXPECT_EQ(w.area()->subWindowList().last()->widget()->metaObject()->className(), QByteArray("ricerca"));
    // "spia" and "estrazionale": the spy numbers and the draw-pattern windows.
    PaletteAperta(w, Tipo::Statistiche)->pulsante(QStringLiteral("spia"))->click();
    ASSERT_EQ(w.area()->subWindowList().size(), 4);
    EXPECT_EQ(w.area()->subWindowList().last()->widget()->metaObject()->className(), QByteArray("capogioco"));
    PaletteAperta(w, Tipo::Statistiche)->pulsante(QStringLiteral("estrazionale"))->click();
    ASSERT_EQ(w.area()->subWindowList().size(), 5);
    EXPECT_EQ(w.area()->subWindowList().last()->widget()->metaObject()->className(), QByteArray("estrazionale"));
}

} // namespace palette_test
