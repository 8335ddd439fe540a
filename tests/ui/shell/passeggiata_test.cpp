// Every item of the main window's menus chosen in turn, as a player trying them one by one, on
// a fresh data folder and on one with the real archives: the main window stays, every dialog
// closes with Esc and no item but the Aiuto ones sends the player to the web site. The game
// changed with windows open; the message of a missing start draw. Pictures of each step
// go to CERULVANE_SCREENSHOTS when it names a folder.
#include "archivireali.h"
#include "modaliprova.h"
#include "vocimenu.h"
#include "support/allamodale.h"
#include "support/cartelladatiimpostata.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <common/tipog.h>
#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/documenti.h>
#include <core/impostazioni.h>
#include <core/modcvdialog.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <print/stampantecorrente.h>
#include <shell/applicazione.h>
#include <shell/barraestrazioni.h>
#include <shell/cfgform.h>
#include <shell/kvmain.h>
#include <shell/menuutility.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace passeggiata_test {

// Programs the menus start (the calculator, the system tools) are not run.
bool avviaProgramma(const QString &, const QStringList &) { return true; }

// Noted after the caption of a dialog that Esc left open.
constexpr const char *kEscNonChiude = " [Esc non chiude]";

// What one item showed.
struct Visto
{
    QString voce;
    QString didascalia;
    QStringList dialoghi;
    QStringList indirizzi;
};

QString senzaAcceleratore(QString t) { return t.remove(QLatin1Char('&')); }

class Passeggiata : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The core's messages are kept from the screen.
        m_avvisi = Avvisi::imposta([](const Avvisi::Messaggio &) {});
        Principale::ImpostaApertura(ModaliProva::registraIndirizzo);
        MenuUtility::ImpostaAvvio(avviaProgramma);
        modCvDialog::ImpostaRispostaDialoghi([](const QString &, const QString &) { return QString(); });
    }
    void TearDown() override
    {
        if (sessione)
            Applicazione::chiudi(std::move(sessione));
        modCvDialog::ImpostaRispostaDialoghi(nullptr);
        MenuUtility::ImpostaAvvio(nullptr);
        Principale::ImpostaApertura(nullptr);
        Avvisi::imposta(m_avvisi);
    }
    void avvia()
    {
        sessione = Applicazione::avvia(0);
        ASSERT_TRUE(sessione);
        finestra = sessione->finestra.get();
        finestra->chiediConferma = false;
        finestra->showNormal();
        finestra->setGeometry(QRect(0, 0, 1024, 768));
        QTest::qWait(50);
    }
    void avviaConArchiviReali()
    {
        Avvio::PreparaStatoComune(m_dati.path());
        ASSERT_TRUE(ArchiviReali::prepara());
        ArchiviReali::rilascia();
        avvia();
    }

    // Chooses one item: every dialog it shows (and any dialog that follows) is pictured and
    // closed with Esc, or closed by the test when Esc leaves it open; the windows it opened are
    // pictured and closed.
    Visto scegli(QAction *a, const QString &prefisso)
    {
        Visto v;
        v.voce = a->objectName();
        v.didascalia = senzaAcceleratore(a->text());
        QSet<QWidget *> prima;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                prima.insert(w);
        QSet<QMdiSubWindow *> primeFiglie;
        for (QMdiSubWindow *s : finestra->area()->subWindowList())
            primeFiglie.insert(s);
        ModaliProva::indirizziAperti().clear();
        int n = 0;
        QPointer<QWidget> ultimo;
        int sguardi = 0;
        Modali::Guardia<QWidget> guardia([&](QWidget *m) {
            if (m != ultimo) {
                ultimo = m;
                sguardi = 0;
                v.dialoghi << m->windowTitle();
                Fotografie::aRichiesta(*m, QStringLiteral("%1_%2_d%3.png").arg(prefisso, v.voce).arg(++n));
                QTest::keyClick(m, Qt::Key_Escape);
                return;
            }
            if (++sguardi == 20) {
                v.dialoghi.last() += QLatin1String(kEscNonChiude);
                if (auto *d = qobject_cast<QDialog *>(m))
                    d->reject();
                else
                    m->close();
            }
        });
        a->trigger();
        QTest::qWait(80);
        QList<QPointer<QMdiSubWindow>> figlie;
        for (QMdiSubWindow *s : finestra->area()->subWindowList())
            figlie << s;
        for (const QPointer<QMdiSubWindow> &s : figlie) {
            if (!s || primeFiglie.contains(s))
                continue;
            Fotografie::aRichiesta(*s, QStringLiteral("%1_%2_f%3.png").arg(prefisso, v.voce).arg(++n));
            s->close();
            QTest::qWait(10);
        }
        QList<QPointer<QWidget>> nuove;
        for (QWidget *w : QApplication::topLevelWidgets())
            nuove << w;
        for (const QPointer<QWidget> &w : nuove) {
            if (!w || !w->isVisible() || prima.contains(w) || w->inherits("QMenu"))
                continue;
            Fotografie::aRichiesta(*w, QStringLiteral("%1_%2_t%3.png").arg(prefisso, v.voce).arg(++n));
            w->close();
            QTest::qWait(10);
        }
        QTest::qWait(10);
        v.indirizzi = ModaliProva::indirizziAperti();
        return v;
    }

    QList<Visto> percorri(const QString &prefisso)
    {
        QList<Visto> visti;
        QList<QAction *> voci;
        for (QAction *m : finestra->menuBar()->actions())
            if (m->menu() && m->isVisible())
                VociMenu::foglie(m->menu(), &voci);
        for (QAction *a : voci) {
            if (a->objectName() == QLatin1String("mnuarchivio(21)"))
                continue; // Esci
            if (!a->isEnabled()) {
                Visto v;
                v.voce = a->objectName();
                v.didascalia = QStringLiteral("[disabilitata] ") + senzaAcceleratore(a->text());
                visti << v;
                continue;
            }
            visti << scegli(a, prefisso);
            EXPECT_TRUE(finestra->isVisible()) << a->objectName().toStdString();
        }
        return visti;
    }

    // What every chosen item must leave: every dialog closed with Esc, and the help site handed
    // to the browser by the Aiuto items alone.
    static void controlla(const QList<Visto> &visti)
    {
        for (const Visto &v : visti) {
            SCOPED_TRACE(v.voce.toStdString() + " " + v.didascalia.toStdString());
            for (const QString &d : v.dialoghi)
                EXPECT_FALSE(d.endsWith(QLatin1String(kEscNonChiude))) << d.toStdString();
            if (v.voce.startsWith(QLatin1String("mnuhelp(")))
                continue;
            for (const QString &i : v.indirizzi)
                EXPECT_FALSE(i.startsWith(QLatin1String("http"))) << i.toStdString();
        }
    }

    TempDataFolder m_dati;
    CartellaDatiImpostata m_impostata{m_dati.path()};
    Avvisi::Gestore m_avvisi;
    std::unique_ptr<Applicazione::Sessione> sessione;
    kvmain *finestra = nullptr;
};

TEST_F(Passeggiata, EveryItemOnAFreshFolder)
{
    avvia();
    controlla(percorri(QStringLiteral("fresca")));
}

TEST_F(Passeggiata, EveryItemWithTheRealArchives)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    ASSERT_NO_FATAL_FAILURE(avviaConArchiviReali());
    controlla(percorri(QStringLiteral("reale")));
}

TEST_F(Passeggiata, SwitchingTheGameWithWindowsOpenKeepsThemAndFollowsTheGame)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    ASSERT_NO_FATAL_FAILURE(avviaConArchiviReali());
    Modali::Guardia<QWidget> esc([](QWidget *m) { QTest::keyClick(m, Qt::Key_Escape); });
    for (const char *v : {"mnuarchivio(0)", "mnuarchivio(8)", "mnustat_tab(0)", "mnuarchivio(18)", "mnuutility(15)",
                          "mnuutility(7)", "mnuutility(8)", "mnusisutil(6)", "mnustatistica(2)"}) {
        QAction *a = finestra->findChild<QAction *>(QLatin1String(v));
        ASSERT_NE(a, nullptr) << v;
        a->trigger();
        QTest::qWait(100);
    }
    const qsizetype figlie = finestra->area()->subWindowList().size();
    ASSERT_GE(figlie, 4);
    for (int g : {1, 2, 3, 4, 5, 6, 7, 0}) {
        SCOPED_TRACE(g);
        finestra->barra()->tipog1->setGioco(g);
        QTest::qWait(100);
        EXPECT_EQ(finestra->giocobarra, g);
        EXPECT_TRUE(finestra->isVisible());
        EXPECT_EQ(finestra->area()->subWindowList().size(), figlie);
        Fotografie::aRichiesta(*finestra, QStringLiteral("gioco_con_finestre_%1.png").arg(g));
    }
}

// The text and the button captions of the next message box; the box is closed with its last button.
void leggiProssimoMessaggio(QStringList *testi)
{
    Modali::allaProssima<QMessageBox>([testi](QMessageBox *box) {
        *testi << box->text();
        for (QAbstractButton *b : box->buttons())
            *testi << b->text();
        box->buttons().constLast()->click();
    });
}

TEST_F(Passeggiata, TheMissingStartDrawSaysTheSameFromTheMenuAndTheSettings)
{
    avvia();
    // A start preset before the first draw of the archive, from the menu and from the settings.
    QStringList dalMenu, dalleImpostazioni;
    leggiProssimoMessaggio(&dalMenu);
    finestra->voce(QStringLiteral("menuinizio(1)"))->trigger();
    finestra->mostraBarra(0);
    {
        cfgform f(finestra);
        f.show();
        leggiProssimoMessaggio(&dalleImpostazioni);
        emit f.cmbIniPredef->activated(1);
    }
    ASSERT_FALSE(dalMenu.isEmpty());
    ASSERT_FALSE(dalleImpostazioni.isEmpty());
    EXPECT_EQ(dalMenu.front(), StringTable::testo(6004).value_or(QString()));
    EXPECT_EQ(dalleImpostazioni.front(), dalMenu.front());
}

} // namespace passeggiata_test
