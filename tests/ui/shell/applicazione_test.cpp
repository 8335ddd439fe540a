// The start-up of the program on a data folder laid from the template, offscreen: the splash
// shows while the archives are read and closes before the main window is shown; the end of
// the session releases the archives.
#include "support/allamodale.h"
#include "support/cartelladatiimpostata.h"
#include "support/tempdatafolder.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>
#include <shell/applicazione.h>
#include <shell/kvmain.h>
#include <archives/frmparametri.h>

#include <QAction>
#include <QTest>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace applicazione_test {

bool splashVisibile()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmsplashw") && w->isVisible())
            return true;
    return false;
}

// Notes whether the splash was up when the main window got its first event (its children
// added while it is built).
class Sonda : public QObject
{
public:
    bool vista = false;
    bool splashAllaCostruzione = false;

    bool eventFilter(QObject *o, QEvent *) override
    {
        if (!vista && o->objectName() == QLatin1String("kvmain")) {
            vista = true;
            splashAllaCostruzione = splashVisibile();
        }
        return false;
    }
};

TEST(Avvio, TheSplashShowsWhileTheArchivesAreReadThenTheMainWindowShows)
{
    TempDataFolder cartella;
    const CartellaDatiImpostata impostata(cartella.path());
    // The main window is built, and the archives read after it, with the splash up.
    Sonda sonda;
    QApplication::instance()->installEventFilter(&sonda);
    auto sessione = Applicazione::avvia(0);
    QApplication::instance()->removeEventFilter(&sonda);
    ASSERT_TRUE(sessione);
    EXPECT_TRUE(sonda.vista);
    EXPECT_TRUE(sonda.splashAllaCostruzione);
    EXPECT_FALSE(splashVisibile());
    EXPECT_TRUE(sessione->finestra->isVisible());
    EXPECT_EQ(sessione->finestra->windowTitle(), Principale::TitoloProgramma());
    ASSERT_NE(Principale::ArchivioGioco(0), nullptr);
    EXPECT_GT(Principale::ArchivioGioco(0)->NumeroEstrazioni, 0);
    EXPECT_FALSE(Applicazione::chiudi(std::move(sessione)));
    EXPECT_EQ(Principale::ArchivioGioco(0), nullptr);
}

// F12 opens the Lotto's search parameters right after the start, before the Opzioni menu
// has ever been opened, and the keys typed then go to the dialog.
TEST(Avvio, F12OpensTheSearchParametersAtOnce)
{
    TempDataFolder cartella;
    const CartellaDatiImpostata impostata(cartella.path());
    auto sessione = Applicazione::avvia(0);
    ASSERT_TRUE(sessione);
    kvmain &w = *sessione->finestra;
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(w.voce(QStringLiteral("mnupar(%1)").arg(g))->isEnabled(), Principale::ArchivioGioco(g) != nullptr) << g;
    QString aperto;
    Modali::allaProssima<frmParametri>([&](frmParametri *d) {
        aperto = d->windowTitle();
        d->reject();
    });
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F12);
    EXPECT_FALSE(aperto.isEmpty()) << "F12 opened no dialog";
    EXPECT_FALSE(Applicazione::chiudi(std::move(sessione)));
}

} // namespace applicazione_test
