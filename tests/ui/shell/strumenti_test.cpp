// The desktop tools: system monitor, magnifier and text reader, offscreen, and the menu items
// that open them.
#include "support/allamodale.h"
#include "support/fotografie.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <shell/frmlente.h>
#include <shell/frmlettore.h>
#include <shell/frmmonitor.h>
#include <shell/kvmain.h>
#include <shell/strumenti.h>

#include <controls/vqbuttons_h.h>
#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <platform/sintesivocale.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>
#include <shell/lente.h>
#include <shell/monitorsistema.h>

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace strumenti_test {

namespace mss = modSystemMonitorSupport;

QString leggi(const char *sezione, const char *chiave)
{
    return Principale::LeggiIni(QLatin1String(sezione), QString::fromUtf8(chiave), QStringLiteral("<nessuno>"));
}

class Strumenti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Avvio::PreparaStatoComune(m_dati.path());
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m; });
    }
    void TearDown() override
    {
        Avvisi::imposta(m_avvisi);
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("Zoom") || w->objectName() == QLatin1String("frmMonitor"))
                delete w;
        }
    }
    TempDataFolder m_dati;
    Avvisi::Gestore m_avvisi;
    QList<Avvisi::Messaggio> messaggi;
};

// ---- System monitor --------------------------------------------------------------------------

int larghezzaCiano(const QImage &img)
{
    // The bottom row: the percentage text stands at the top.
    const int y = img.height() - 3;
    int n = 0;
    for (int x = 0; x < img.width(); ++x)
        n += img.pixelColor(x, y) == QColor(0, 255, 255);
    return n;
}

TEST_F(Strumenti, MonitorShowsThisMachinesFiguresEveryHalfSecond)
{
    frmMonitor *f = ApriMonitorSistema(nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Cerulvane - Monitor di Sistema"));
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_EQ(f->Timer1->interval(), 500);
    mss::InfoMemoria m;
    ASSERT_TRUE(mss::LeggiMemoria(m));
    EXPECT_EQ(f->Label2[1]->text(), mss::TestoMb(m.totaleFisica));
    EXPECT_TRUE(f->Label2[0]->text().endsWith(QLatin1String(" Mb")));
    EXPECT_TRUE(f->Label2[2]->text().endsWith(QLatin1String(" %")));
    EXPECT_GE(f->Picture2->valore(), 0);
    EXPECT_LE(f->Picture2->valore(), 100);
    QPointer<frmMonitor> p(f);
    emit f->cmdOk->Click();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
}

TEST_F(Strumenti, MonitorLabelsAndBarsFromGivenFigures)
{
    frmMonitor f;
    f.show();
    mss::InfoMemoria m;
    m.totaleFisica = 64LL * 1024 * 1024 * 1024;
    m.liberaFisica = 512LL * 1048576;
    m.usoFisica = 25;
    f.mostra(m, 50);
    EXPECT_EQ(f.Label2[0]->text(), QStringLiteral("512 Mb"));
    EXPECT_EQ(f.Label2[1]->text(), QStringLiteral("65.536 Mb"));
    EXPECT_EQ(f.Label2[2]->text(), QStringLiteral("50,00 %"));
    const QImage memoria = f.Picture1->grab().toImage();
    const QImage cpu = f.Picture2->grab().toImage();
    const int interna1 = f.Picture1->width() - 2;
    EXPECT_NEAR(larghezzaCiano(memoria), interna1 / 4, 2);
    EXPECT_NEAR(larghezzaCiano(cpu), (f.Picture2->width() - 2) / 2, 2);
    Fotografie::salva(f.grab(), QStringLiteral("tools_monitor.png"));

    // A failed reading: -1 written as it is, no bar.
    f.mostra(m, -1);
    EXPECT_EQ(f.Label2[2]->text(), QStringLiteral("-1,00 %"));
    EXPECT_EQ(larghezzaCiano(f.Picture2->grab().toImage()), 0);
}

// Each bar reads as the figure of the caption right above it: the load's bar under "Carico CPU:",
// the memory bar, which shows the memory in use, under the total and not under the free memory.
TEST_F(Strumenti, MonitorBarsSitUnderTheFigureTheyShow)
{
    frmMonitor f;
    f.show();
    QApplication::processEvents();
    const struct
    {
        BarraPercento *barra;
        QLabel *didascalia;
    } casi[] = {{f.Picture2, f.Label1[2]}, {f.Picture1, f.Label1[1]}};
    for (const auto &c : casi) {
        const QLabel *sopra = nullptr;
        for (QLabel *l : f.Label1)
            if (l->geometry().bottom() < c.barra->y() && (!sopra || l->y() > sopra->y()))
                sopra = l;
        ASSERT_NE(sopra, nullptr) << c.barra->objectName().toStdString();
        EXPECT_EQ(sopra->text(), c.didascalia->text()) << c.barra->objectName().toStdString();
    }
    Fotografie::aRichiesta(f, QStringLiteral("tools_monitor_bars.png"));
}

// ---- Magnifier -------------------------------------------------------------------------------

TEST_F(Strumenti, MagnifierSaysSoWhereTheDisplayCannotBeRead)
{
    // A display server that refuses screen reading (Wayland) answers a null picture.
    const auto prima = Zoom::impostaCattura([](const QRect &) { return QPixmap(); });
    {
        Zoom z;
        z.show();
        QCursor::setPos(300, 250);
        z.AggiornaLente();
        EXPECT_EQ(z.lente()->rifiuto(), Zoom::messaggioRifiuto());
        EXPECT_TRUE(Zoom::messaggioRifiuto().contains(QLatin1String("non consente")));
        Fotografie::salva(z.grab(), QStringLiteral("tools_lente_rifiuto.png"));
    }
    Zoom::impostaCattura(prima);
    // The offscreen display reads its screen: the lens shows a picture and no message.
    Zoom z;
    z.show();
    QCursor::setPos(300, 250);
    z.AggiornaLente();
    EXPECT_TRUE(z.lente()->rifiuto().isEmpty());
    EXPECT_EQ(z.lente()->immagine().size(), Lente::dimensioneSorgente(z.lente()->size(), 4));
}

TEST_F(Strumenti, MagnifierStretchesTheAreaAroundThePointer)
{
    QList<QRect> aree;
    const auto prima = Zoom::impostaCattura([&aree](const QRect &r) {
        aree << r;
        QPixmap pm(r.size());
        pm.fill(QColor(200, 30, 30));
        return pm;
    });
    {
        Zoom z;
        z.resize(200, 120);
        z.show();
        QCursor::setPos(300, 250);
        aree.clear();
        z.AggiornaLente();
        ASSERT_EQ(aree.size(), 1);
        // Factor 4 by default: 50 x 30 pixels centred on the pointer.
        EXPECT_EQ(aree.at(0), QRect(275, 235, 50, 30));
        EXPECT_TRUE(z.lente()->rifiuto().isEmpty());
        const QImage img = z.lente()->grab().toImage();
        EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2), QColor(200, 30, 30));
        z.scelta(QStringLiteral("2x"));
        EXPECT_EQ(z.zoom(), 2);
        EXPECT_EQ(aree.last(), QRect(250, 220, 100, 60));
        // The pointer at (0, 0): nothing is read, the lens keeps its picture.
        QCursor::setPos(0, 0);
        const auto n = aree.size();
        z.AggiornaLente();
        EXPECT_EQ(aree.size(), n);
        Fotografie::salva(z.grab(), QStringLiteral("tools_lente.png"));
    }
    Zoom::impostaCattura(prima);
}

TEST_F(Strumenti, MagnifierKeepsPlaceSizeAndFactorAcrossOpenings)
{
    const QSize schermo = QGuiApplication::primaryScreen()->geometry().size();
    {
        Zoom z;
        // First opening: a sixth of the screen, a sixth from the left, factor 4.
        EXPECT_NEAR(z.width(), schermo.width() / 6.0, 1);
        EXPECT_NEAR(z.height(), schermo.height() / 6.0, 1);
        EXPECT_NEAR(z.pos().x(), schermo.width() / 6.0, 1);
        EXPECT_EQ(z.zoom(), 4);
        z.show();
        z.scelta(QStringLiteral("5x"));
        z.scelta(QStringLiteral("bar"));
        EXPECT_EQ(z.width(), schermo.width());
        z.close();
    }
    EXPECT_EQ(leggi("Generale", "Lentez"), QStringLiteral("5"));
    EXPECT_EQ(leggi("Generale", "Lentex"), QStringLiteral("0"));
    EXPECT_EQ(Vb::Val(leggi("Generale", "Lentew")), Vb::roundHalfEven(Twips::fromPixelsX(schermo.width())));
    Zoom z;
    EXPECT_EQ(z.zoom(), 5);
    EXPECT_EQ(z.width(), schermo.width());
    EXPECT_EQ(z.pos().x(), 0);
    EXPECT_NEAR(z.pos().y() + z.height(), schermo.height(), 1);
}

TEST_F(Strumenti, LenteMenuOpensOneMagnifierTheToolbarButtonOneMore)
{
    kvmain k;
    InstallaStrumenti(k);
    QAction *menu = k.voce(QStringLiteral("mnuutility(8)"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(menu->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    auto aperte = [] {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            n += w->objectName() == QLatin1String("Zoom") && w->isVisible();
        return n;
    };
    menu->trigger();
    EXPECT_EQ(aperte(), 1);
    menu->trigger();
    EXPECT_EQ(aperte(), 1);
    QToolButton *b = k.pulsanteToolbar(QStringLiteral("lente"));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isEnabled());
    b->click();
    EXPECT_EQ(aperte(), 2);
}

TEST_F(Strumenti, MagnifierReopensWhenItWasOpenAtExit)
{
    kvmain k;
    InstallaStrumenti(k);
    auto aperte = [] {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            n += w->objectName() == QLatin1String("Zoom") && w->isVisible();
        return n;
    };
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("Lente"), QStringLiteral("0"));
    RipristinaLente(k);
    EXPECT_EQ(aperte(), 0);
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("Lente"), QStringLiteral("1"));
    RipristinaLente(k);
    EXPECT_EQ(aperte(), 1);
}

TEST_F(Strumenti, SystemUtilitiesMenuOpensTheMonitor)
{
    kvmain k;
    InstallaStrumenti(k);
    QMenu *sistema = k.menu(QStringLiteral("mnuutility(11)"));
    ASSERT_NE(sistema, nullptr);
    QAction *monitor = sistema->findChild<QAction *>(QStringLiteral("mnusisutil(6)"));
    ASSERT_NE(monitor, nullptr);
    monitor->trigger();
    frmMonitor *aperto = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<frmMonitor *>(w); m && m->isVisible())
            aperto = m;
    ASSERT_NE(aperto, nullptr);
    aperto->close();
}

// ---- Text reader -----------------------------------------------------------------------------

// A speech component with voices "Voce 1".."Voce n"; a text is spoken for a number of polls
// (-1: until stopped). One still starting keeps its voices until `avviata` runs.
struct Registro
{
    int voci = 3;
    int giriParlando = -1;
    bool inAvvio = false;
    bool senzaAudio = false;
    std::function<void()> avviata;
    QStringList detti;
    int fermate = 0;
    int velocita = 0;
    int tono = 0;
};
Registro &registro()
{
    static Registro r;
    return r;
}

class SintesiFinta final : public SintesiVocale
{
public:
    bool pronta() const override { return !registro().inAvvio; }
    void quandoPronta(QObject *, std::function<void()> fatto) override
    {
        if (registro().inAvvio)
            registro().avviata = [fatto] {
                registro().inAvvio = false;
                fatto();
            };
        else
            fatto();
    }
    bool audioAssente() const override { return registro().senzaAudio; }
    void parla(const QString &testo) override
    {
        registro().detti << testo;
        m_giri = registro().giriParlando;
        m_parlando = true;
    }
    bool staParlando() const override
    {
        if (m_parlando && m_giri >= 0 && m_giri-- == 0)
            m_parlando = false;
        return m_parlando;
    }
    void ferma() override
    {
        ++registro().fermate;
        m_parlando = false;
    }
    int numeroVoci() const override { return registro().inAvvio ? 0 : registro().voci; }
    QString nomeVoce(int n) const override { return QStringLiteral("Voce %1").arg(n); }
    int voce() const override { return m_voce; }
    void impostaVoce(int n) override
    {
        if (n >= 1 && n <= registro().voci)
            m_voce = n;
    }
    int velocita() const override { return m_velocita; }
    void impostaVelocita(int v) override { m_velocita = registro().velocita = v; }
    int velocitaMassima() const override { return 350; }
    int velocitaMinima() const override { return 50; }
    void impostaTono(int t) override { registro().tono = t; }

private:
    mutable int m_giri = -1;
    mutable bool m_parlando = false;
    int m_voce = 1;
    int m_velocita = 170;
};

class Lettore : public Strumenti
{
protected:
    void SetUp() override
    {
        Strumenti::SetUp();
        registro() = Registro{};
        m_fabbrica = SintesiVocale::impostaFabbrica([] { return std::make_unique<SintesiFinta>(); });
    }
    void TearDown() override
    {
        SintesiVocale::impostaFabbrica(m_fabbrica);
        Strumenti::TearDown();
    }
    SintesiVocale::Fabbrica m_fabbrica;
};

TEST_F(Lettore, NoVoiceInstalledIsToldAndTheListStaysEmpty)
{
    registro().voci = 0;
    frmreader f;
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi.at(0).testo, QStringLiteral("Nessun motore text-to-speech installato."));
    EXPECT_EQ(messaggi.at(0).icona, Avvisi::Icona::Informazione);
    EXPECT_EQ(messaggi.at(0).paginaAiuto,
              QStringLiteral("guida-in-linea-cerulvane/configurazione/configurazione-sintesi-vocale-232"));
    EXPECT_EQ(f.Combo1->count(), 0);
    EXPECT_EQ(leggi("SpeakEngine", "Voce"), QStringLiteral("<nessuno>"));
}

TEST_F(Lettore, StoredVoiceSpeedAndPitchAreAppliedAtLoad)
{
    Principale::ScriviIni(QStringLiteral("SpeakEngine"), QStringLiteral("Voce"), QStringLiteral("2"));
    Principale::ScriviIni(QStringLiteral("SpeakEngine"), QStringLiteral("Velocità"), QStringLiteral(" 200"));
    Principale::ScriviIni(QStringLiteral("SpeakEngine"), QStringLiteral("Tono"), QStringLiteral("120"));
    {
        frmreader f;
        EXPECT_TRUE(messaggi.isEmpty());
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Configurazione Sintesi Vocale"));
        EXPECT_EQ(f.Combo1->count(), 3);
        EXPECT_EQ(f.Combo1->currentIndex(), 1);
        EXPECT_EQ(leggi("SpeakEngine", "Voce"), QStringLiteral("2"));
        EXPECT_EQ(registro().tono, 120);
        EXPECT_EQ(f.Slider1->minimum(), 50);
        EXPECT_EQ(f.Slider1->maximum(), 350);
        EXPECT_EQ(f.Slider1->value(), 200);
        // Without Lotto draws the test text is the wheel and five zeros; no text is spoken.
        EXPECT_EQ(f.Text1->text(), QStringLiteral("Bari  0  0  0  0  0 "));
        EXPECT_TRUE(registro().detti.isEmpty());
        f.Slider1->setValue(240);
        EXPECT_EQ(registro().velocita, 240);
        // Another voice is written and speaks the last text again.
        f.Combo1->setCurrentIndex(2);
        emit f.Combo1->activated(2);
        EXPECT_EQ(leggi("SpeakEngine", "Voce"), QStringLiteral("3"));
    }
    EXPECT_EQ(leggi("SpeakEngine", "Velocità"), QStringLiteral("240"));
}

TEST_F(Lettore, StopDuringTheFirstTextEndsTheWholeReading)
{
    frmreader f;
    f.setSoloLettore();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Lettore"));
    EXPECT_FALSE(f.Text1->isVisibleTo(&f));
    EXPECT_FALSE(f.Command2->isVisibleTo(&f));
    EXPECT_FALSE(f.CmdAnnulla->isVisibleTo(&f));
    EXPECT_TRUE(f.CmdStop->isVisibleTo(&f));
    f.show();
    QTimer::singleShot(30, &f, [&f] { emit f.CmdStop->Click(); });
    const QStringList testi{QStringLiteral("uno"), QStringLiteral("due"), QStringLiteral("tre")};
    int letti = 0;
    for (const QString &t : testi) {
        if (!f.parla(t))
            break;
        ++letti;
    }
    EXPECT_EQ(letti, 0);
    EXPECT_TRUE(f.stopped);
    EXPECT_EQ(registro().detti, QStringList{QStringLiteral("uno")});
    // Once stopped, a text is started but the answer is false at once.
    EXPECT_FALSE(f.parla(QStringLiteral("quattro")));
}

TEST_F(Lettore, TextsSpokenToTheEndAnswerTrue)
{
    registro().giriParlando = 3;
    {
        frmreader f;
        f.setSoloLettore();
        f.show();
        Fotografie::salva(f.grab(), QStringLiteral("tools_lettore_solo.png"));
        EXPECT_TRUE(f.parla(QStringLiteral("Bari 12")));
        EXPECT_TRUE(f.parla(QStringLiteral("Cagliari 34")));
        EXPECT_EQ(registro().detti.size(), 2);
        EXPECT_FALSE(f.stopped);
    }
    // The readers' pattern: every text in turn, the window gone afterwards.
    EXPECT_TRUE(LeggiTesti({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, false));
    EXPECT_EQ(registro().detti.size(), 5);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("frmreader"));
}

TEST_F(Lettore, TestButtonStartsThenEndsTheTestReading)
{
    frmreader f;
    f.setConfigurazione();
    EXPECT_TRUE(f.CmdAnnulla->isVisibleTo(&f));
    EXPECT_FALSE(f.CmdStop->isVisibleTo(&f));
    EXPECT_FALSE(f.Label1->isVisibleTo(&f));
    f.show();
    Fotografie::salva(f.grab(), QStringLiteral("tools_lettore.png"));
    QString didascaliaDurante;
    QTimer::singleShot(30, &f, [&] {
        didascaliaDurante = f.Command2->text();
        f.Command2->click();
    });
    f.Command2->click();
    EXPECT_EQ(didascaliaDurante, QStringLiteral("Interrompi"));
    EXPECT_EQ(f.Command2->text(), QStringLiteral("Esegui Test"));
    EXPECT_TRUE(f.stopped);
    EXPECT_EQ(registro().detti, QStringList{f.Text1->text()});
}

TEST_F(Lettore, OpensBeforeTheEngineIsReadyAndTakesItsVoicesThen)
{
    registro().inAvvio = true;
    Principale::ScriviIni(QStringLiteral("SpeakEngine"), QStringLiteral("Voce"), QStringLiteral("2"));
    Principale::ScriviIni(QStringLiteral("SpeakEngine"), QStringLiteral("Velocità"), QStringLiteral("210"));
    frmreader f;
    f.setConfigurazione();
    f.show();
    // Open at once: the speed is shown, the voices are being looked for, nothing is told.
    EXPECT_FALSE(f.Combo1->isEnabled());
    EXPECT_EQ(f.Combo1->count(), 1);
    EXPECT_EQ(f.Slider1->value(), 210);
    EXPECT_TRUE(messaggi.isEmpty());
    ASSERT_TRUE(registro().avviata);
    registro().avviata();
    EXPECT_TRUE(f.Combo1->isEnabled());
    EXPECT_EQ(f.Combo1->count(), 3);
    EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("Voce 2"));
    EXPECT_EQ(registro().velocita, 210);
    EXPECT_EQ(f.Slider1->value(), 210);
    EXPECT_TRUE(messaggi.isEmpty());
}

TEST_F(Lettore, TestReadingWithoutAudioSaysWhy)
{
    registro().senzaAudio = true;
    frmreader f;
    f.setConfigurazione();
    f.show();
    f.Command2->click();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi.at(0).testo, frmreader::testoSenzaAudio());
    EXPECT_TRUE(messaggi.at(0).testo.contains(QStringLiteral("audio")));
    EXPECT_EQ(f.Command2->text(), QStringLiteral("Esegui Test"));
    EXPECT_TRUE(registro().detti.isEmpty());
}

TEST_F(Lettore, OptionsMenuOpensTheSpeechSettingsModal)
{
    kvmain k;
    InstallaStrumenti(k);
    QAction *a = k.voce(QStringLiteral("mnuopzioni(14)"));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isEnabled());
    bool visto = false;
    Modali::allaProssima<frmreader>([&visto](frmreader *f) {
        visto = f->CmdAnnulla->isVisible() && !f->CmdStop->isVisible() && f->isModal();
        emit f->CmdAnnulla->Click();
    });
    a->trigger();
    EXPECT_TRUE(visto);
    // The window was deleted: its speed has been written.
    EXPECT_EQ(leggi("SpeakEngine", "Velocità"), QStringLiteral("170"));
}

} // namespace strumenti_test
