// What a new player meets first, walked as one on a 1024x768 screen: the program started on a
// data folder laid from the template, its small tools and dialogs opened from the menus, each
// dialog fitting the screen and closed with Esc, then the exit and a second start with the
// notes kept. Pictures of each step go to CERULVANE_SCREENSHOTS when it names a folder.
#include "archivireali.h"
#include "support/allamodale.h"
#include "support/cartelladatiimpostata.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/principale.h>
#include <controls/vqbuttons_h.h>
#include <shell/applicazione.h>
#include <shell/barraestrazioni.h>
#include <shell/frmnota.h>
#include <shell/gestorenote.h>
#include <shell/kvmain.h>
#include <platform/twips.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace primoincontro_test {

const QSize kSchermoPiccolo(1024, 768);

// What the walk saw of one modal dialog.
struct Visto
{
    QString titolo;
    QSize dimensione;
    bool chiusoConEsc = false;
};

// Starts `apri`, which shows a modal dialog, and notes its caption and size, takes its
// picture and presses Esc on it; afterwards, whether it closed.
Visto apriEChiudiConEsc(const std::function<void()> &apri, const QString &foto)
{
    // The dialog runs its own event loop: what is seen of it is noted from inside that loop.
    // The notes are shared with the watcher, which may outlive this call when a dialog fails to
    // open, and the wait is as long as the watcher's.
    struct Stato
    {
        Visto v;
        bool fatto = false;
    };
    const auto stato = std::make_shared<Stato>();
    Modali::allaProssima([stato, foto](QWidget *m) {
        stato->v.titolo = m->windowTitle();
        stato->v.dimensione = m->frameGeometry().size();
        Fotografie::aRichiesta(*m, foto);
        QTest::keyClick(m, Qt::Key_Escape);
        QTimer::singleShot(100, qApp, [stato, aperto = QPointer<QWidget>(m)] {
            stato->v.chiusoConEsc = !aperto || !aperto->isVisible();
            // A dialog that ignores Esc is closed by the test, so the walk goes on.
            if (!stato->v.chiusoConEsc)
                aperto->close();
            stato->fatto = true;
        });
    });
    QTimer::singleShot(0, apri);
    QElapsedTimer t;
    t.start();
    while (!stato->fatto && t.elapsed() < 11000)
        QTest::qWait(10);
    QTest::qWait(50);
    return stato->v;
}

class PrimoIncontro : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    }
    void TearDown() override
    {
        if (sessione)
            Applicazione::chiudi(std::move(sessione));
        Avvisi::imposta(m_avvisi);
    }
    void avvia()
    {
        sessione = Applicazione::avvia(0);
        ASSERT_TRUE(sessione);
        finestra = sessione->finestra.get();
        finestra->chiediConferma = false;
        finestra->showNormal();
        finestra->setGeometry(QRect(QPoint(0, 0), kSchermoPiccolo));
        QTest::qWait(50);
    }

    TempDataFolder m_dati;
    CartellaDatiImpostata m_impostata{m_dati.path()};
    Avvisi::Gestore m_avvisi;
    QStringList messaggi;
    std::unique_ptr<Applicazione::Sessione> sessione;
    kvmain *finestra = nullptr;
};

TEST_F(PrimoIncontro, EveryDialogOfTheFirstMenusFitsASmallScreenAndClosesWithEsc)
{
    avvia();
    Fotografie::aRichiesta(*finestra, QStringLiteral("primo_kvmain_1024.png"));
    const struct {
        const char *voce;
        const char *foto;
    } voci[] = {
        {"mnuhelp(12)", "primo_about.png"},
        {"mnuopzioni(12)", "primo_configurazione.png"},
        {"mnuopzioni(14)", "primo_lettore.png"},
    };
    for (const auto &c : voci) {
        SCOPED_TRACE(c.voce);
        QAction *a = finestra->voce(QLatin1String(c.voce));
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        const Visto v = apriEChiudiConEsc([a] { a->trigger(); }, QLatin1String(c.foto));
        EXPECT_FALSE(v.titolo.isEmpty());
        EXPECT_LE(v.dimensione.width(), kSchermoPiccolo.width()) << v.titolo.toStdString();
        EXPECT_LE(v.dimensione.height(), kSchermoPiccolo.height()) << v.titolo.toStdString();
        EXPECT_TRUE(v.chiusoConEsc) << v.titolo.toStdString();
    }

    // A note and its options dialog.
    finestra->voce(QStringLiteral("mnuutility(7)"))->trigger();
    GestoreNote *note = GestoreNote::di(*finestra);
    ASSERT_NE(note, nullptr);
    ASSERT_EQ(note->finestre().size(), 1);
    frmNota *nota = note->finestre()[0];
    QTest::keyClicks(nota->Text1, QStringLiteral("Ambo 12-45 su Bari"));
    Fotografie::aRichiesta(*finestra, QStringLiteral("primo_nota.png"));
    const Visto opzioni = apriEChiudiConEsc([nota] { nota->cmdOpt->click(); }, QStringLiteral("primo_opzioni_nota.png"));
    EXPECT_LE(opzioni.dimensione.height(), kSchermoPiccolo.height());
    EXPECT_TRUE(opzioni.chiusoConEsc);

    // The clock, the monitor and the lens: tool windows that stay.
    for (const char *v : {"mnuutility(15)", "mnusisutil(6)", "mnuutility(8)"}) {
        auto *a = finestra->findChild<QAction *>(QLatin1String(v));
        ASSERT_NE(a, nullptr) << v;
        a->trigger();
        QTest::qWait(100);
    }
    Fotografie::aRichiesta(*finestra, QStringLiteral("primo_strumenti.png"));
    int strumenti = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w != finestra) {
            ++strumenti;
            Fotografie::aRichiesta(*w, QStringLiteral("primo_top_%1.png").arg(w->objectName()));
            EXPECT_LE(w->frameGeometry().width(), kSchermoPiccolo.width()) << w->objectName().toStdString();
            EXPECT_LE(w->frameGeometry().height(), kSchermoPiccolo.height()) << w->objectName().toStdString();
        }
    }
    EXPECT_GE(strumenti, 3); // the clock, the monitor and the lens

    // Leaving and starting again: the note is there with its text.
    Applicazione::chiudi(std::move(sessione));
    avvia();
    note = GestoreNote::di(*finestra);
    ASSERT_EQ(note->finestre().size(), 1);
    EXPECT_EQ(note->finestre()[0]->Text1->toPlainText(), QStringLiteral("Ambo 12-45 su Bari"));
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
}

// A new install opens on the real archives: the draws bar ends on the Lotto's last draw.
TEST_F(PrimoIncontro, TheDrawsBarEndsOnTheLastRealLottoDraw)
{
    avvia();
    finestra->mostraBarra(0);
    QApplication::processEvents();
    Fotografie::aRichiesta(*finestra, QStringLiteral("primo_barra_lotto.png"));
    const QString fine = finestra->barra()->lblfin->text();
    EXPECT_EQ(fine, QStringLiteral("7370 - 21.08.2026"));
}

TEST(Collocazione, APlaceSavedOnAnotherScreenComesBackWholeOnThisOne)
{
    TempDataFolder dati;
    Avvio::PreparaStatoComune(dati.path());
    const QRect schermo = QApplication::primaryScreen()->availableGeometry();
    // Saved places in pixels: larger than this screen, partly above and left of it, beyond
    // its bottom right corner, far away on a screen that is gone, and one that fits as it is.
    const struct {
        QRect salvata;
        QRect attesa;
    } casi[] = {
        {QRect(0, 0, 1920, 1200), schermo},
        {QRect(-300, -200, 500, 400), QRect(schermo.topLeft(), QSize(500, 400))},
        {QRect(schermo.right() - 100, schermo.bottom() - 100, 400, 300),
         QRect(schermo.right() - 399, schermo.bottom() - 299, 400, 300)},
        {QRect(5000, 4000, 400, 300), QRect(schermo.topLeft(), QSize(400, 300))},
        {QRect(schermo.topLeft() + QPoint(20, 30), QSize(400, 300)),
         QRect(schermo.topLeft() + QPoint(20, 30), QSize(400, 300))},
    };
    auto scrivi = [](const char *k, double v) {
        Principale::ScriviIni(QStringLiteral("Generale"), QLatin1String(k), QString::number(qRound(v)));
    };
    Principale::ScriviIni(QStringLiteral("Interfaccia"), QStringLiteral("SalvaPosizione"), QStringLiteral("1"));
    scrivi("WindowStatus", 0);
    for (const auto &c : casi) {
        SCOPED_TRACE(::testing::Message() << c.salvata.x() << "," << c.salvata.y() << " " << c.salvata.width()
                                          << "x" << c.salvata.height());
        scrivi("posLeft", Twips::fromPixelsX(c.salvata.x()));
        scrivi("posTop", Twips::fromPixelsY(c.salvata.y()));
        scrivi("posWidth", Twips::fromPixelsX(c.salvata.width()));
        scrivi("posHeight", Twips::fromPixelsY(c.salvata.height()));
        kvmain w;
        w.chiediConferma = false;
        w.applicaCollocazione();
        EXPECT_EQ(w.geometry(), c.attesa);
    }
}

TEST(BarraReale, TheEndsOfTheDrawsBarShowTheirWholeCaptionInEveryGame)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    TempDataFolder dati;
    Avvio::PreparaStatoComune(dati.path());
    ASSERT_TRUE(ArchiviReali::prepara());
    {
        kvmain w;
        w.chiediConferma = false;
        w.setGeometry(QRect(QPoint(0, 0), kSchermoPiccolo));
        w.show();
        int conDate = 0;
        bool conOra = false; // a game drawn several times a day, whose captions carry the hour
        for (int gioco = 0; gioco < 8; ++gioco) {
            w.mostraBarra(gioco);
            QApplication::processEvents();
            for (vqButtons_H *b : {w.barra()->lblini, w.barra()->lblfin}) {
                if (b->text().isEmpty())
                    continue;
                ++conDate;
                conOra = conOra || gioco == 6 || gioco == 7;
                SCOPED_TRACE(::testing::Message() << gioco << " " << b->text().toStdString());
                // The caption and the button's own margins on each side.
                const int spazio = b->fontMetrics().horizontalAdvance(b->text()) + 8;
                EXPECT_LE(spazio, b->width());
            }
            Fotografie::aRichiesta(w, QStringLiteral("primo_barra_gioco%1.png").arg(gioco));
        }
        EXPECT_GE(conDate, 8);
        if (!TestPaths::sharedDataFile(QStringLiteral("winforlife.txt")).isEmpty()) {
            EXPECT_TRUE(conOra);
        }
    }
    ArchiviReali::rilascia();
}

} // namespace primoincontro_test
