// The script library's output on the real windows, offscreen: coloured text in the output
// pane, messages in the debug pane, a chart window from Grafico over the real Lotto draws,
// keystrokes for the program's own focused widget, output queued from a script thread.
#include "engine/stats/tables/archivireali.h"

#include <common/frmgrafico.h>
#include <platform/chartcontrol.h>
#include <script/interpreter/scriptapi.h>
#include <script/library/cl_quillex.h>
#include <script/uscitafinestre.h>
#include <script/tastiscript.h>

#include "support/fotografie.h"

#include <QApplication>
#include <QTest>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTextEdit>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace uscitafinestre_test {

struct Finestra
{
    QTextEdit uscita;
    QTextEdit errori;
    UscitaFinestre out{&uscita, &errori};
    cl_Quillex q;
    Quillex::Engine engine;
    Finestra()
    {
        q.ImpostaChiamante(&out);
        q.inizializza();
        q.aggiungiA(engine);
    }
};

QSet<frmGrafico *> grafici()
{
    QSet<frmGrafico *> s;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *x = qobject_cast<frmGrafico *>(w); x && w->isVisible())
            s.insert(x);
    return s;
}

// The chart window the code opens; nullptr when it opens none or more than one.
frmGrafico *apre(Quillex::Engine &e, const QString &codice)
{
    const QSet<frmGrafico *> prima = grafici();
    EXPECT_TRUE(e.addCode(codice)) << e.error().description.toStdString();
    const QSet<frmGrafico *> nuovi = grafici() - prima;
    return nuovi.size() == 1 ? *nuovi.begin() : nullptr;
}

TEST(UscitaFinestre, ColouredTextAndDebugLines)
{
    Finestra f;
    ASSERT_TRUE(f.engine.addCode(QStringLiteral(
        "ColoreTesto 2 : scrivi \"rosso\", True\nColoreTesto 0 : scrivi \"nero\"\naddErrore \"uno\"\naddErrore \"due\"\n")));
    EXPECT_EQ(f.uscita.toPlainText(), QStringLiteral("rosso\nnero\n"));
    QTextCursor c(f.uscita.document());
    c.setPosition(2);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(c.charFormat().fontWeight(), int(QFont::Bold));
    c.setPosition(8);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 0, 0));
    EXPECT_EQ(f.errori.toPlainText(), QStringLiteral("uno\ndue\n"));
    EXPECT_FALSE(f.uscita.textCursor().hasSelection());
}

TEST(UscitaFinestre, GraficoOpensAChartWindowOverTheRealDraws)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    ArchiviReali::installati();
    Finestra f;
    // the sums of Bari's numbers in the last twenty draws (X the draw, Y the sum)
    frmGrafico *g = apre(f.engine, QStringLiteral(
        "Dim v(20, 1), n : n = EstrazioniArchivio\n"
        "v(0, 0) = \"Estrazione\" : v(0, 1) = \"Somma Bari\"\n"
        "For i = 1 To 20 : v(i, 0) = n - 20 + i : v(i, 1) = SommaEstratti(n - 20 + i, BA_) : Next\n"
        "Grafico v, 1, \"Somme di Bari\", \"estrazione\", \"somma\"\n"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Somme di Bari"));
    EXPECT_EQ(g->MSChart1->chartType(), ChartControl::XYTipo);
    EXPECT_TRUE(g->menulinee->menuAction()->isVisible());
    g->resize(640, 420);
    QApplication::processEvents();
    EXPECT_TRUE(Fotografie::salva(g->grab(), QStringLiteral("cerulvane-quillex-grafico.png")));
    frmGrafico *b = apre(f.engine, QStringLiteral("Grafico v, 2, \"Barre\"\n"));
    ASSERT_TRUE(b && b != g); // each call a window of its own
    EXPECT_NE(b->MSChart1->chartType(), ChartControl::XYTipo);
    EXPECT_FALSE(b->menulinee->menuAction()->isVisible());
    b->resize(640, 420);
    QApplication::processEvents();
    EXPECT_TRUE(Fotografie::salva(b->grab(), QStringLiteral("cerulvane-quillex-barre.png")));
    g->close();
    b->close();
    ArchiviReali::disinstalla();
}

TEST(UscitaFinestre, KeysGoToTheProgramsOwnFocusedWidget)
{
    QWidget w;
    auto *campo = new QLineEdit(&w);
    w.show();
    campo->setFocus();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    if (QApplication::focusWidget() != campo)
        GTEST_SKIP() << "no keyboard focus on this platform";
    Finestra f;
    ASSERT_TRUE(f.engine.addCode(QStringLiteral("SequenzaTasti \"abc{BACKSPACE}d+x\"\n")));
    EXPECT_EQ(campo->text(), QStringLiteral("abdX"));
    const auto t = TastiScript::leggi(QStringLiteral("^(ac){F5}~%{TAB}"));
    ASSERT_EQ(t.size(), 5);
    EXPECT_EQ(t[0].modificatori, Qt::ControlModifier);
    EXPECT_EQ(t[1].modificatori, Qt::ControlModifier);
    EXPECT_EQ(t[2].tasto, int(Qt::Key_F5));
    EXPECT_EQ(t[3].tasto, int(Qt::Key_Return));
    EXPECT_EQ(t[4].modificatori, Qt::AltModifier);
}

TEST(UscitaFinestre, OutputFromAScriptThreadIsQueuedToTheWindows)
{
    Finestra f;
    std::thread t([&] { f.engine.addCode(QStringLiteral("For i = 1 To 3 : scrivi i : Next\n")); });
    t.join();
    EXPECT_EQ(f.uscita.toPlainText(), QString()); // not yet: queued
    QApplication::processEvents();
    EXPECT_EQ(f.uscita.toPlainText(), QStringLiteral("1\n2\n3\n"));
}

TEST(UscitaFinestre, AScriptThreadWritingMoreThanThePanesTakeWaitsForThem)
{
    Finestra f;
    constexpr int righe = 50000;
    std::atomic_bool finito{false};
    std::thread t([&] {
        f.engine.addCode(QStringLiteral("For i = 1 To %1 : scrivi \"x\" : Next\n").arg(righe));
        finito = true;
    });
    // The window thread takes nothing meanwhile: the script thread stops once its queued text
    // is past the bound instead of burying the window's events under one event per line.
    for (int i = 0; i < 200 && !finito; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(finito.load());
    // Taken by the window, the text lets the script go on to its end; no line lost or moved.
    EXPECT_TRUE(QTest::qWaitFor([&] { return finito.load(); }, 60000));
    t.join();
    QApplication::processEvents();
    EXPECT_EQ(f.uscita.toPlainText(), QStringLiteral("x\n").repeated(righe));
}

} // namespace uscitafinestre_test
