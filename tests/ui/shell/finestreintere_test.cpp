// Windows opened at their default size in a main window of 1600 x 1000 (a screen of that
// size) on the real archives: the analytic board, the spy numbers, the archive search on each
// of its tabs, the historical check, the draws browser and the system monitor each show their
// content whole: no child lies outside its window, no label or option is narrower than its
// text, no toolbar hides buttons, and the window lies within the main window's area or the
// screen. Pictures of each go to CERULVANE_SCREENSHOTS when it names a folder.
#include "archivireali.h"
#include "support/contenutointero.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <core/avvio.h>
#include <core/avvisi.h>
#include <shell/frmmonitor.h>
#include <shell/kvmain.h>
#include <systems/frmspoglio.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace finestreintere_test {

class FinestreIntere : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Avvio::PreparaStatoComune(m_dati.path());
        m_avvisi = Avvisi::imposta([](const Avvisi::Messaggio &) {});
        if (TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")).isEmpty())
            GTEST_SKIP() << "real archive lotto-storico.txt not found in ../shared/data: test skipped";
        ASSERT_TRUE(ArchiviReali::prepara());
        w = std::make_unique<kvmain>();
        w->chiediConferma = false;
        w->setGeometry(QRect(QPoint(0, 0), kSchermo));
        w->show();
        w->mostraBarra(0);
        QTest::qWait(50);
    }
    void TearDown() override
    {
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("mini") || t->objectName() == QLatin1String("frmMonitor"))
                t->close();
        w.reset();
        ArchiviReali::rilascia();
        Avvisi::imposta(m_avvisi);
    }

    // The child window that the menu item opened, checked inside the main window's area.
    QWidget *apri(const QString &voce)
    {
        const qsizetype prima = w->area()->subWindowList().size();
        w->voce(voce)->trigger();
        QTest::qWait(50);
        if (w->area()->subWindowList().size() != prima + 1)
            return nullptr;
        QMdiSubWindow *s = w->area()->subWindowList().last();
        EXPECT_TRUE(w->area()->viewport()->rect().contains(s->geometry()))
            << voce.toStdString() << " lies outside the main window's area";
        return s->widget();
    }

    // Checks the window as it shows now, and takes its picture.
    static void verifica(QWidget &f, const QString &nome)
    {
        Fotografie::aRichiesta(f.parentWidget() && qobject_cast<QMdiSubWindow *>(f.parentWidget()) ? *f.parentWidget() : f,
                               nome + QStringLiteral(".png"));
        const QStringList t = contenutoTagliato(f);
        EXPECT_TRUE(t.isEmpty()) << nome.toStdString() << ":\n  " << t.join(QStringLiteral("\n  ")).toStdString();
    }

    static constexpr QSize kSchermo{1600, 1000};
    TempDataFolder m_dati;
    Avvisi::Gestore m_avvisi;
    std::unique_ptr<kvmain> w;
};

TEST_F(FinestreIntere, EveryWindowShowsItsContentWholeAtItsDefaultSize)
{
    struct Caso
    {
        const char *voce;
        const char *nome;
    } casi[] = {
        {"mnustat_tab(0)", "tabellone-analitico"},
        {"mnustatistica(4)", "numeri-spia"},
        {"mnustatistica(0)", "ricerca"},
    };
    for (const Caso &c : casi) {
        QWidget *f = apri(QString::fromLatin1(c.voce));
        ASSERT_NE(f, nullptr) << c.voce;
        QList<QTabWidget *> schede = f->findChildren<QTabWidget *>();
        verifica(*f, QString::fromLatin1(c.nome));
        for (QTabWidget *t : schede) {
            for (int i = 0; i < t->count(); ++i) {
                // The result tabs, enabled by a run, are laid out from the start.
                t->setTabEnabled(i, true);
                t->setCurrentIndex(i);
                QTest::qWait(10);
                verifica(*f, QStringLiteral("%1-%2-%3").arg(QLatin1String(c.nome), t->objectName()).arg(i));
            }
        }
    }

    frmSpoglio spoglio(w.get());
    spoglio.setGioco(0);
    spoglio.show();
    QTest::qWait(10);
    verifica(spoglio, QStringLiteral("spoglio-storico"));

    // The floating windows lie within the screen.
    w->voce(QStringLiteral("mnuarchivio(18)"))->trigger();
    QTest::qWait(50);
    QWidget *mini = nullptr;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String("mini") && t->isVisible())
            mini = t;
    ASSERT_NE(mini, nullptr);
    verifica(*mini, QStringLiteral("minibrowser"));
    const QRect schermo = mini->screen()->availableGeometry();
    EXPECT_TRUE(schermo.contains(mini->frameGeometry()))
        << mini->frameGeometry().x() << "," << mini->frameGeometry().y() << " " << mini->frameGeometry().width() << "x"
        << mini->frameGeometry().height() << " on " << schermo.width() << "x" << schermo.height();

    frmMonitor *monitor = ApriMonitorSistema(w.get());
    QTest::qWait(10);
    verifica(*monitor, QStringLiteral("monitor"));
    EXPECT_TRUE(schermo.contains(monitor->frameGeometry()));
    // Not over the main window's menu bar.
    const QRect barra(w->menuWidget()->mapToGlobal(QPoint(0, 0)), w->menuWidget()->size());
    EXPECT_FALSE(barra.intersects(monitor->frameGeometry()));
    monitor->close();
    mini->close();
}

} // namespace finestreintere_test
