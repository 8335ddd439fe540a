// Keys and commands in the real main window on the real archives: the keys the script window
// claims act in it, although the main window's menu gives some of them to other commands (F5
// opens the Lotto archive, Ctrl+Y the draws browser), and closing it during a run stops the run
// however the player closes it; a double click runs a button's command once; a forecast of
// another game makes its game current, and the container sorts its figures as numbers; the
// palettes open the SuperEnalotto prize archive; the draw simulation opens with valid values;
// the start preset of the archive without gaps starts where the archive has none.
#include "archivireali.h"
#include "chiusuracornice.h"
#include "support/allamodale.h"
#include "support/tempdatafolder.h"

#include <agenda/frmagenda.h>
#include <common/listaimmagini.h>
#include <common/tipog.h>
#include <archives/cl_archivio.h>
#include <controls/vqbuttons_h.h>
#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/vbnumerics.h>
#include <plays/frmpronostici.h>
#include <script/frmquillex.h>
#include <shell/palette.h>
#include <stats/cycles/frmfrerec.h>
#include <stats/cycles/frmfreultciclo.h>
#include <stats/delays2/finestrastatistica.h>
#include <stats/finestrestatistiche.h>
#include <shell/kvmain.h>
#include <shell/strisciaprogresso.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QMouseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace comandiprincipale_test {

class ComandiPrincipale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Avvio::PreparaStatoComune(m_dati.path());
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        ASSERT_TRUE(ArchiviReali::prepara());
        w = std::make_unique<kvmain>();
        // As the program joins them at start-up: the windows make their game current here.
        FinestreStatistiche::gestoreBarra() = [this](int gioco) { w->mostraBarra(gioco); };
        w->chiediConferma = false;
        w->resize(1400, 900);
        w->show();
        QTest::qWait(20);
    }
    void TearDown() override
    {
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("mini"))
                t->close();
        FinestreStatistiche::gestoreBarra() = nullptr;
        w.reset();
        ArchiviReali::rilascia();
        Avvisi::imposta(m_avvisi);
    }

    // A new script window from the Funzioni menu, its source pane focused.
    frmQuillex *nuovoScript()
    {
        w->voce(QStringLiteral("mnuQX(1)"))->trigger();
        QTest::qWait(20);
        auto *f = qobject_cast<frmQuillex *>(
            w->area()->activeSubWindow() ? w->area()->activeSubWindow()->widget() : nullptr);
        if (f) {
            sorgente(*f)->setFocus();
            QTest::qWait(10);
        }
        return f;
    }
    static QPlainTextEdit *sorgente(frmQuillex &f)
    {
        return f.findChild<QPlainTextEdit *>(QStringLiteral("text1"));
    }
    static QTextEdit *uscita(frmQuillex &f)
    {
        return f.findChild<QTextEdit *>(QStringLiteral("text2"));
    }
    static bool libera(frmQuillex &f)
    {
        return QTest::qWaitFor(
            [&] { return f.findChild<QToolButton *>(QStringLiteral("avvia"))->isEnabled(); },
            20000);
    }
    // Top-level windows other than the main window that are shown (the draws browser).
    static int altreFinestre()
    {
        int n = 0;
        for (QWidget *t : QApplication::topLevelWidgets())
            n += t->isVisible() && t->objectName() == QLatin1String("mini");
        return n;
    }

    // The child window the menu item opened.
    QWidget *apri(const char *voce)
    {
        w->voce(QLatin1String(voce))->trigger();
        QTest::qWait(20);
        return w->area()->activeSubWindow() ? w->area()->activeSubWindow()->widget() : nullptr;
    }

    TempDataFolder m_dati;
    Avvisi::Gestore m_avvisi;
    QStringList messaggi;
    std::unique_ptr<kvmain> w;
};

// A left double click as the window system delivers it.
void doppioClic(QWidget &b)
{
    const QPointF c(b.width() / 2.0, b.height() / 2.0);
    const std::pair<QEvent::Type, Qt::MouseButtons> passi[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton},
        {QEvent::MouseButtonRelease, Qt::NoButton},
        {QEvent::MouseButtonPress, Qt::LeftButton},
        {QEvent::MouseButtonDblClick, Qt::LeftButton},
        {QEvent::MouseButtonRelease, Qt::NoButton}};
    for (const auto &[tipo, premuti] : passi) {
        QMouseEvent e(tipo, c, b.mapToGlobal(c), Qt::LeftButton, premuti, Qt::NoModifier);
        QApplication::sendEvent(&b, &e);
    }
}

// The agenda's "Nuova giocata" double clicked opens its dialog once; its chart button has its
// caption from the language file.
TEST_F(ComandiPrincipale, ADoubleClickRunsAButtonsCommandOnce)
{
    auto *agenda = qobject_cast<frmAgenda *>(apri("mnufunzioni(9)"));
    ASSERT_NE(agenda, nullptr);
    auto *grafico = agenda->findChild<vqButtons_H *>(QStringLiteral("btnage(6)"));
    ASSERT_NE(grafico, nullptr);
    EXPECT_EQ(grafico->Caption(), QStringLiteral("Grafico"));
    auto *nuova = agenda->findChild<vqButtons_H *>(QStringLiteral("btnage(0)"));
    ASSERT_NE(nuova, nullptr);
    int dialoghi = 0;
    Modali::Guardia<QDialog> guardia([&](QDialog *d) {
        ++dialoghi;
        d->reject();
    });
    doppioClic(*nuova);
    QTest::qWait(50);
    EXPECT_EQ(dialoghi, 1);
}

TEST_F(ComandiPrincipale, AForecastOfAnotherGameMakesItsGameCurrentAndFiguresSortAsNumbers)
{
    auto *c = qobject_cast<frmPronostici *>(apri("mnufunzioni(14)"));
    ASSERT_NE(c, nullptr);
    for (const char *p : {"05.23.47\tSUP\t3", "1.2\tTu\tAmbo", "7.8.9\tBa.Ca\tAmbo",
                          "10.20\tNa\tAmbo", "33\tTu\tAmbata", "44.45.46\tRo\tTerno"})
        ASSERT_TRUE(c->rilascia(QString::fromLatin1(p)));
    FlexGrid &g = *c->grid;
    QTest::qWait(50); // the grid laid out with its rows
    auto premi = [&](int riga, int colonna) {
        const QModelIndex i = g.model()->index(riga, colonna);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return g.indexAt(g.visualRect(i).center()) == i; }, 2000));
        const QRect r = g.visualRect(i);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
        QTest::qWait(10);
    };
    ASSERT_EQ(w->giocobarra, 0);
    premi(1, 2);
    EXPECT_EQ(w->giocobarra, 1) << "the SuperEnalotto forecast left the main window's game";
    premi(2, 2);
    EXPECT_EQ(w->giocobarra, 1) << "a Lotto forecast made the Lotto current";

    // The columns of figures in numeric order: each header press turns the direction,
    // descending first.
    bool discendente = true;
    for (int colonna : {3, 5}) {
        premi(0, colonna);
        QList<double> valori;
        for (int r = 1; r < g.Rows(); ++r)
            if (Vb::IsNumeric(g.TextMatrix(r, colonna)))
                valori << Vb::toNumber(g.TextMatrix(r, colonna));
        ASSERT_GE(valori.size(), 4) << colonna;
        if (discendente)
            std::reverse(valori.begin(), valori.end());
        EXPECT_TRUE(std::is_sorted(valori.begin(), valori.end()))
            << "column " << colonna << " not in numeric order";
        discendente = !discendente;
    }
    // ICs of two digits before the comma among ICs of one: the order is the numbers'.
    const QStringList ics{QStringLiteral("6,82"), QStringLiteral("11,41"),  QStringLiteral("0,5"),
                          QStringLiteral("2,07"), QStringLiteral("100,25"), QStringLiteral("9,99")};
    QMap<QString, double> valore;
    for (int r = 1; r < g.Rows(); ++r) {
        g.setTextMatrix(r, 6, ics[r - 1]);
        valore.insert(g.TextMatrix(r, 0), Vb::toNumber(ics[r - 1]));
    }
    const QRect intestazione = g.visualRect(g.model()->index(0, 6));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, intestazione.center());
    QList<double> ordine;
    for (const Pronostici::Pronostico &p : c->lista())
        ordine << valore.value(p.numeri, -1);
    if (discendente)
        std::reverse(ordine.begin(), ordine.end());
    EXPECT_TRUE(std::is_sorted(ordine.begin(), ordine.end())) << "the ICs sorted as text";
}

TEST_F(ComandiPrincipale, ThePalettesOpenTheSuperEnalottoPrizeArchive)
{
    for (auto [tipo, chiave] : {std::pair{TabellePalette::Tipo::Statistiche, "superena"},
                                std::pair{TabellePalette::Tipo::Lotterie, "se"}}) {
        ApriPalette(*w, tipo);
        PaletteStrumenti *p = PaletteAperta(*w, tipo);
        ASSERT_NE(p, nullptr);
        QToolButton *b = p->pulsante(QLatin1String(chiave));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isEnabled()) << chiave;
        const qsizetype prima = w->area()->subWindowList().size();
        b->click();
        QTest::qWait(20);
        ASSERT_EQ(w->area()->subWindowList().size(), prima + 1) << chiave;
        EXPECT_EQ(w->area()->subWindowList().last()->widget()->objectName(),
                  QStringLiteral("frmArcSuper"));
        p->close();
    }
}

TEST_F(ComandiPrincipale, TheDrawSimulationOpensWithValuesItAccepts)
{
    QWidget *s = apri("mnufunzioni(1)");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->objectName(), QStringLiteral("simul"));
    auto *sorte = s->findChild<QComboBox *>(QStringLiteral("Combo1"));
    auto *numeri = s->findChild<QComboBox *>(QStringLiteral("Combo5"));
    ASSERT_TRUE(sorte && numeri);
    EXPECT_GE(numeri->currentText().toInt(), sorte->currentIndex() + 1)
        << sorte->currentText().toStdString();
}

// The preset is the draw after the last one in which a regional wheel lacks a number, checked
// on the archive draw by draw.
TEST_F(ComandiPrincipale, TheStartPresetWithoutGapsStartsWhereTheArchiveHasNone)
{
    cl_archivio &a = *Principale::ArchivioGioco(0);
    auto completa = [&](int e) {
        for (int r = 1; r <= 10; ++r)
            for (int p = 1; p <= 5; ++p)
                if (a.getEstratto(e, r, p) < 1 || a.getEstratto(e, r, p) > 90)
                    return false;
        return true;
    };
    int attesa = a.NumeroEstrazioni;
    while (attesa > 1 && completa(attesa - 1))
        --attesa;
    ASSERT_GT(attesa, 1);
    QAction *voce = w->voce(QStringLiteral("menuinizio(5)"));
    ASSERT_NE(voce, nullptr);
    voce->trigger();
    QTest::qWait(20);
    EXPECT_EQ(a.iniric, attesa);
    EXPECT_TRUE(voce->isChecked());
    EXPECT_TRUE(voce->text().startsWith(
        Vb::toDate(a.getData(attesa)).toString(QStringLiteral("dd.MM.yyyy"))))
        << voce->text().toStdString();
    EXPECT_FALSE(completa(attesa - 1));
}

TEST_F(ComandiPrincipale, TheKeysTheScriptWindowClaimsActInItNotInTheMainMenu)
{
    struct Caso
    {
        const char *nome;
        std::function<void(QPlainTextEdit &)> prepara; // text and selection before the key
        Qt::Key tasto;
        Qt::KeyboardModifiers modificatori;
        std::function<bool(frmQuillex &)> fatto;
    } casi[] = {
        {"F5 runs the script", [](QPlainTextEdit &) {}, Qt::Key_F5, Qt::NoModifier,
         [](frmQuillex &f) {
             return libera(f) && uscita(f)->toPlainText().contains(QStringLiteral("pronto"));
         }},
        {"Ctrl+Z undoes the typing",
         [](QPlainTextEdit &e) { QTest::keyClicks(&e, QStringLiteral("abc")); }, Qt::Key_Z,
         Qt::ControlModifier,
         [](frmQuillex &f) { return !sorgente(f)->toPlainText().contains(QStringLiteral("abc")); }},
        {"Ctrl+Y redoes it",
         [](QPlainTextEdit &e) {
             QTest::keyClicks(&e, QStringLiteral("abc"));
             QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier);
         },
         Qt::Key_Y, Qt::ControlModifier,
         [](frmQuillex &f) { return sorgente(f)->toPlainText().contains(QStringLiteral("abc")); }},
        {"Ctrl+X cuts the selection", [](QPlainTextEdit &e) { e.selectAll(); }, Qt::Key_X,
         Qt::ControlModifier,
         [](frmQuillex &f) {
             return sorgente(f)->toPlainText().isEmpty()
                    && QApplication::clipboard()->text().contains(QStringLiteral("pronto"));
         }},
        {"Ctrl+V pastes",
         [](QPlainTextEdit &e) {
             QApplication::clipboard()->setText(QStringLiteral("'incollato\n"));
             e.moveCursor(QTextCursor::End);
         },
         Qt::Key_V, Qt::ControlModifier,
         [](frmQuillex &f) {
             return sorgente(f)->toPlainText().contains(QStringLiteral("'incollato"));
         }},
        {"Tab indents the selected lines", [](QPlainTextEdit &e) { e.selectAll(); }, Qt::Key_Tab,
         Qt::NoModifier,
         [](frmQuillex &f) {
             return sorgente(f)->document()->findBlockByNumber(1).text().startsWith(
                        QLatin1Char('\t'))
                    || sorgente(f)->document()->findBlockByNumber(1).text().startsWith(
                        QStringLiteral("    "));
         }},
        {"Insert switches to overwriting", [](QPlainTextEdit &) {}, Qt::Key_Insert, Qt::NoModifier,
         [](frmQuillex &f) { return sorgente(f)->overwriteMode(); }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        frmQuillex *f = nuovoScript();
        ASSERT_NE(f, nullptr);
        QPlainTextEdit *e = sorgente(*f);
        e->setPlainText(QStringLiteral("Sub Main()\n  Scrivi \"pronto\"\nEnd Sub\n"));
        e->moveCursor(QTextCursor::End);
        c.prepara(*e);
        const qsizetype finestre = w->area()->subWindowList().size();
        QTest::keyClick(e, c.tasto, c.modificatori);
        EXPECT_TRUE(c.fatto(*f));
        EXPECT_EQ(w->area()->subWindowList().size(), finestre) << "the main menu opened a window";
        EXPECT_EQ(altreFinestre(), 0) << "the main menu opened the draws browser";
        EXPECT_EQ(w->area()->activeSubWindow(), f->subWindow());
        libera(*f);
        f->findChild<QPlainTextEdit *>(QStringLiteral("text1"))->document()->setModified(false);
        Modali::Guardia<QMessageBox> guardia(
            [](QMessageBox *m) { m->button(QMessageBox::No)->click(); });
        f->subWindow()->close();
        QTest::qWait(10);
    }
}

// F5 runs the script from the output pane as well; elsewhere in the program it still opens the
// Lotto archive.
TEST_F(ComandiPrincipale, F5RunsTheScriptFromEveryPaneAndOpensTheArchiveElsewhere)
{
    frmQuillex *f = nuovoScript();
    ASSERT_NE(f, nullptr);
    sorgente(*f)->setPlainText(QStringLiteral("Sub Main()\n  Scrivi \"pronto\"\nEnd Sub\n"));
    QTest::keyClick(sorgente(*f), Qt::Key_F5);
    ASSERT_TRUE(libera(*f));
    uscita(*f)->setPlainText(QStringLiteral("prima"));
    uscita(*f)->setFocus();
    QTest::keyClick(uscita(*f), Qt::Key_F5);
    ASSERT_TRUE(libera(*f));
    EXPECT_TRUE(uscita(*f)->toPlainText().contains(QStringLiteral("pronto")))
        << uscita(*f)->toPlainText().toStdString();
    EXPECT_EQ(w->area()->subWindowList().size(), 1);

    Modali::Guardia<QMessageBox> guardia(
        [](QMessageBox *m) { m->button(QMessageBox::No)->click(); });
    f->subWindow()->close();
    QTest::qWait(10);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_F5);
    QTest::qWait(20);
    ASSERT_EQ(w->area()->subWindowList().size(), 1);
    EXPECT_EQ(w->area()->subWindowList().first()->widget()->objectName(),
              QStringLiteral("archivio2"));
}

// An endless script, closed as a player closes a child window: the run stops and the window
// closes after the unsaved-changes prompt.
TEST_F(ComandiPrincipale, ClosingTheScriptWindowDuringARunStopsTheRunAndClosesIt)
{
    struct Caso
    {
        const char *nome;
        std::function<void(kvmain &, QMdiSubWindow &)> chiudi;
    } casi[] = {
        {"the frame's close button",
         [](kvmain &, QMdiSubWindow &s) {
             QWidget *bersaglio = nullptr;
             const QPoint p = ChiusuraCornice::punto(s, &bersaglio);
             QTest::mouseMove(bersaglio, p);
             QTest::mouseClick(bersaglio, Qt::LeftButton, {}, p);
         }},
        {"Ctrl+F4",
         [](kvmain &, QMdiSubWindow &s) {
             QTest::keyClick(s.widget()->focusWidget(), Qt::Key_F4, Qt::ControlModifier);
         }},
        {"the frame's menu",
         [](kvmain &, QMdiSubWindow &s) {
             const QList<QAction *> voci = s.systemMenu()->actions();
             for (QAction *a : voci)
                 if (a->text().contains(QStringLiteral("Clos"))
                     || a->text().contains(QStringLiteral("Chiud")))
                     a->trigger();
         }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        frmQuillex *f = nuovoScript();
        ASSERT_NE(f, nullptr);
        QPointer<frmQuillex> finestra = f;
        sorgente(*f)->setPlainText(
            QStringLiteral("Sub Main()\n  Do\n    x = x + 1\n  Loop\nEnd Sub\n"));
        f->findChild<QToolButton *>(QStringLiteral("avvia"))->click();
        ASSERT_TRUE(w->striscia()->inCorso());
        QTest::qWait(50);
        QStringList domande;
        Modali::Guardia<QMessageBox> guardia([&](QMessageBox *m) {
            domande << m->text();
            QAbstractButton *b = m->button(QMessageBox::No);
            (b ? b : m->buttons().value(0))->click();
        });
        c.chiudi(*w, *f->subWindow());
        EXPECT_TRUE(QTest::qWaitFor([&] { return finestra.isNull(); }, 10000)) << "the run goes on";
        EXPECT_FALSE(w->striscia()->inCorso());
        EXPECT_LE(domande.size(), 1) << domande.join(QLatin1Char('|')).toStdString();
        if (finestra) {
            QTest::keyClick(sorgente(*finestra), Qt::Key_Escape);
            libera(*finestra);
            finestra->subWindow()->close();
            QTest::qWait(10);
        }
    }
    // The pointer leaves the place of the frame's close button: a later frame there sees the
    // pointer arrive over its button (it takes the button it is over from the move).
    QTest::mouseMove(w->area()->viewport(), QPoint(300, 300));
}

// The windows of the further delays and of the classes and sums take their icon from their
// tag, as every child window does.
TEST_F(ComandiPrincipale, TheStatisticsWindowsTakeTheirIconFromTheirTag)
{
    for (const char *voce :
         {"mnustatistica(9)", "mnuestratti(9)", "mnuestratti(10)", "mnustat_tab(7)",
          "mnuestratti(12)", "mnuestratti(13)", "mnuestratti(8)", "mnustat_tab(11)",
          "mnuestratti(17)", "mnustatistica(8)", "mnuestratti(3)", "mnustatistica(18)",
          "mnuestratti(16)", "mnustat_tab(9)", "mnuspazio(1)", "mnuspazio(2)"}) {
        QWidget *f = apri(voce);
        ASSERT_NE(f, nullptr) << voce;
        const QString tag = f->property("Tag").toString();
        ASSERT_TRUE(ImmaginiProgramma::lista().contiene(tag)) << voce << " " << tag.toStdString();
        const QImage attesa = ImmaginiProgramma::lista().immagine(tag).pixmap(16, 16).toImage();
        for (QWidget *x : {f, f->parentWidget()})
            EXPECT_EQ(x->windowIcon().pixmap(16, 16).toImage(), attesa) << voce;
        w->area()->closeAllSubWindows();
    }
}

// "Tutto su un numero" and "Statistiche Scommesse" keep their rows in their order on a header
// press; Somme e Distanze enables its detail when the current row moves with the keys.
TEST_F(ComandiPrincipale, TablesThatKeepTheirOrderAndTheDetailThatFollowsTheKeys)
{
    for (const char *voce : {"mnuestratti(17)", "mnustatistica(18)"}) {
        auto *f = qobject_cast<FinestraStatistica *>(apri(voce));
        ASSERT_NE(f, nullptr) << voce;
        ASSERT_TRUE(f->elabora()) << voce;
        FlexGrid &g = *f->grid;
        ASSERT_GT(g.Rows(), 3) << voce;
        auto testi = [&] {
            QStringList t;
            for (int r = 1; r < g.Rows(); ++r)
                for (int c = 0; c < g.Cols(); ++c)
                    t << g.TextMatrix(r, c);
            return t;
        };
        const QStringList prima = testi();
        for (int c = 0; c < g.Cols(); ++c) {
            const QRect r = g.visualRect(g.model()->index(0, c));
            if (r.isValid())
                QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
        }
        EXPECT_EQ(testi(), prima) << voce << " sorted its rows";
        w->area()->closeAllSubWindows();
    }

    auto *s = qobject_cast<FinestraStatistica *>(apri("mnuestratti(3)"));
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->elabora());
    auto *dettaglio = s->findChild<vqButtons_H *>(QStringLiteral("CmdDett"));
    ASSERT_NE(dettaglio, nullptr);
    EXPECT_FALSE(dettaglio->isEnabled());
    s->grid->setFocus();
    QTest::keyClick(s->grid, Qt::Key_Down);
    QTest::keyClick(s->grid, Qt::Key_Down);
    EXPECT_TRUE(dettaglio->isEnabled());
}

// The agenda's column widths saved when it closes come back when it opens again.
TEST_F(ComandiPrincipale, TheAgendaOpensWithTheColumnWidthsItSaved)
{
    auto *agenda = qobject_cast<frmAgenda *>(apri("mnufunzioni(9)"));
    ASSERT_NE(agenda, nullptr);
    auto *g = agenda->findChild<FlexGrid *>(QStringLiteral("Grid"));
    ASSERT_NE(g, nullptr);
    const int larghezza = g->ColWidth(2) + 1500;
    g->setColWidth(2, larghezza);
    const int salvata = g->ColWidth(2);
    {
        Modali::Guardia<QMessageBox> guardia([](QMessageBox *m) {
            QAbstractButton *b = m->button(QMessageBox::No);
            (b ? b : m->buttons().value(0))->click();
        });
        w->area()->closeAllSubWindows();
        QTest::qWait(20);
    }
    ASSERT_TRUE(w->area()->subWindowList().isEmpty());
    agenda = qobject_cast<frmAgenda *>(apri("mnufunzioni(9)"));
    ASSERT_NE(agenda, nullptr);
    EXPECT_EQ(agenda->findChild<FlexGrid *>(QStringLiteral("Grid"))->ColWidth(2), salvata);
}

// The circle plotting a draw moves to another game without a typing error: nothing was typed.
TEST_F(ComandiPrincipale, TheCirclePlottingADrawChangesGameWithoutATypingError)
{
    QWidget *c = apri("mnufunzioni(4)");
    ASSERT_NE(c, nullptr);
    auto *gioco = c->findChild<tipog *>(QStringLiteral("tipog1"));
    ASSERT_NE(gioco, nullptr);
    messaggi.clear();
    gioco->setGioco(6); // WinForLife: 20 numbers, the Lotto draw's numbers lie above them
    QTest::qWait(20);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('|')).toStdString();
}

// The quick test on WinForLife shows the start draw's hour whole.
TEST_F(ComandiPrincipale, TheQuickTestShowsWinForLifesStartHour)
{
    QWidget *f = apri("mnufunzioni(0)");
    ASSERT_NE(f, nullptr);
    f->findChild<tipog *>(QStringLiteral("tipog1"))->setGioco(6);
    QTest::qWait(20);
    auto *data = f->findChild<QDateTimeEdit *>(QStringLiteral("DTPicker1"));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->displayFormat().contains(QStringLiteral("HH:mm")));
    EXPECT_TRUE(data->text().contains(QLatin1Char(':'))) << data->text().toStdString();
    EXPECT_GE(data->width(), data->sizeHint().width()) << data->text().toStdString();
    // The start is a draw of the archive, at its hour.
    const cl_archivio &wfl = *Principale::ArchivioGioco(6);
    ASSERT_GT(wfl.NumeroEstrazioni, 0);
    bool trovata = false;
    for (int e = wfl.NumeroEstrazioni; e >= 1 && !trovata; --e)
        trovata = Vb::toDateTime(wfl.getData(e)) == data->dateTime();
    EXPECT_TRUE(trovata) << data->text().toStdString();
    EXPECT_NE(data->time(), QTime(0, 0)) << data->text().toStdString();
}

// A ticked "Numero/i jolly" counts the jolly also while its box is not shown (the window
// minimised): the tick is read, not the box's look.
TEST_F(ComandiPrincipale, ATickedJollyCountsAlsoWhileItsBoxIsNotShown)
{
    w->mostraBarra(1);
    struct Caso
    {
        const char *voce;
        std::function<void(QWidget &)> elabora;
    } casi[] = {
        {"mnuestratti(2)", [](QWidget &f) { static_cast<frmFreRec &>(f).elabora(); }},
        {"mnuestratti(11)", [](QWidget &f) { static_cast<frmfreultciclo &>(f).elabora(); }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.voce);
        QWidget *f = apri(c.voce);
        ASSERT_NE(f, nullptr);
        auto *jolly = f->findChild<QCheckBox *>(QStringLiteral("chkjolly"));
        auto *g = f->findChild<FlexGrid *>(QStringLiteral("grid"));
        ASSERT_TRUE(jolly && g);
        auto tabella = [&] {
            c.elabora(*f);
            QStringList t;
            for (int r = 0; r < g->Rows(); ++r)
                for (int k = 0; k < g->Cols(); ++k)
                    t << g->TextMatrix(r, k);
            return t;
        };
        jolly->setChecked(true);
        const QStringList conJolly = tabella();
        jolly->setChecked(false);
        ASSERT_NE(tabella(), conJolly) << "the jolly changes nothing here";
        jolly->setChecked(true);
        f->parentWidget()->showMinimized();
        QTest::qWait(10);
        EXPECT_EQ(tabella(), conJolly);
        w->area()->closeAllSubWindows();
    }
}

} // namespace comandiprincipale_test
