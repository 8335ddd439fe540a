// The main window's menus: icons and help lines of the items, highlight and background
// settings, the Utility and Aiuto commands, and the form helpers that give windows,
// buttons and toolbars their pictures.
#include "support/pathprova.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"
#include "modaliprova.h"
#include "support/allamodale.h"
#include "support/fotografie.h"

#include <controls/iconemenu.h>
#include <shell/kvmain.h>
#include <shell/menuutility.h>
#include <shell/strisciaprogresso.h>
#include <shell/vocimenu.h>

#include <common/frmsistop.h>
#include <common/listaimmagini.h>
#include <common/risorse.h>
#include <controls/vqbuttons_h.h>
#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/documenti.h>
#include <core/impostazioni.h>
#include <core/preparaform.h>
#include <core/principale.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace menuicone_test {

using namespace ModaliProva;

QStringList &programmiAvviati()
{
    static QStringList l;
    return l;
}
bool registraProgramma(const QString &programma, const QStringList &argomenti)
{
    programmiAvviati() << (QStringList{programma} + argomenti).join(QLatin1Char(' '));
    return true;
}

// The text of a message box and a click on one of its buttons by caption.
struct Risposta
{
    QString titolo;
    QString testo;
};
void rispondi(Risposta &r, const QString &pulsante)
{
    Modali::allaProssima([&r, pulsante](QWidget *m) {
        auto *box = qobject_cast<QMessageBox *>(m);
        if (!box) {
            m->close();
            return;
        }
        r.titolo = box->windowTitle();
        r.testo = box->text();
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == pulsante) {
                b->click();
                return;
            }
        }
        box->buttons().last()->click();
    });
}

void fotografa(const QImage &img, const QString &nome)
{
    Fotografie::aRichiesta(img, nome + QStringLiteral(".png"));
}

class MenuIcone : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Avvio::PreparaStatoComune(m_dati.path());
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        Principale::ImpostaApertura(registraIndirizzo);
        MenuUtility::ImpostaAvvio(registraProgramma);
        indirizziAperti().clear();
        programmiAvviati().clear();
        m_programmi.emplace();
    }
    void TearDown() override
    {
        m_programmi.reset();
        MenuUtility::ImpostaAvvio(nullptr);
        Principale::ImpostaApertura(nullptr);
        Avvisi::imposta(m_avvisi);
    }
    void installa(const QString &nome) { m_programmi->installa(nome); }
    static void ini(const char *chiave, const QString &valore)
    {
        Principale::ScriviIni(QStringLiteral("Interfaccia"), QLatin1String(chiave), valore);
    }
    // Opens a menu at the window's top-left and moves the mouse onto an item.
    static void passaSopra(QMenu *m, QAction *a)
    {
        if (!m->isVisible()) {
            m->popup(QPoint(40, 40));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
        }
        QTest::mouseMove(m, m->actionGeometry(a).center());
        QApplication::processEvents();
    }
    // True when the strip shows the text alone: its picture is the one the text gives, and
    // not the one of another text.
    static bool mostra(kvmain &w, const QString &testo)
    {
        const QImage vista = w.striscia()->immagine().copy();
        w.SoloMessaggio(testo + QStringLiteral(" (altro)"), false);
        const QImage altra = w.striscia()->immagine().copy();
        w.SoloMessaggio(testo, false);
        return vista == w.striscia()->immagine() && vista != altra;
    }

    TempDataFolder m_dati;
    std::optional<PathProva> m_programmi; // PATH while the test runs
    Avvisi::Gestore m_avvisi;
    QStringList messaggi;
};

TEST_F(MenuIcone, ImageListHoldsEveryKeyOfTheTableAndUnknownKeysGiveTheFirstImage)
{
    kvmain w;
    const ImageList &l = w.ImageList1();
    ASSERT_GT(l.Count(), 100);
    EXPECT_EQ(l.chiavi().first(), QStringLiteral("selnums"));
    for (const VociMenu::IconaVoce &r : VociMenu::tabellaIcone()) {
        if (r.immagine == QLatin1String("tutti") || r.immagine == QLatin1String("r"))
            continue;
        ASSERT_TRUE(l.contiene(r.immagine)) << r.immagine.toStdString();
        EXPECT_FALSE(l.immagine(r.immagine).pixmap(16, 16).isNull()) << r.immagine.toStdString();
    }
    EXPECT_TRUE(l.contiene(QStringLiteral("check")));
    EXPECT_FALSE(l.contiene(QStringLiteral("tutti")));
    EXPECT_EQ(w.IndiceIcona(QStringLiteral("tutti")), 0);
    EXPECT_EQ(w.IndiceIcona(QStringLiteral("r")), 0);
    EXPECT_EQ(w.IndiceIcona(QStringLiteral("copy")), l.indice(QStringLiteral("copy")));
    EXPECT_GT(w.IndiceIcona(QStringLiteral("copy")), 0);
}

TEST_F(MenuIcone, ItemsOfTheTableCarryTheirIconAndHelpOthersNone)
{
    kvmain w;
    IconeMenu *im = w.IconeMenu1();
    ASSERT_NE(im, nullptr);
    int conIcona = 0;
    for (const VociMenu::IconaVoce &r : VociMenu::tabellaIcone()) {
        QAction *a = w.voce(r.voce);
        ASSERT_NE(a, nullptr) << r.voce.toStdString();
        if (!a->isVisible())
            continue;
        ++conIcona;
        EXPECT_FALSE(a->icon().isNull()) << r.voce.toStdString();
        EXPECT_EQ(im->ItemIcon(r.voce), w.IndiceIcona(r.immagine)) << r.voce.toStdString();
        EXPECT_EQ(im->HelpText(r.voce), r.aiuto) << r.voce.toStdString();
    }
    EXPECT_GT(conIcona, 140);
    // "tutti" is no key of the list: the first image.
    EXPECT_EQ(im->ItemIcon(QStringLiteral("mnuTabAmbi(1)")), 0);
    // Rows shared by two items give both the same picture.
    EXPECT_EQ(im->ItemIcon(QStringLiteral("mnumodifica(1)")), im->ItemIcon(QStringLiteral("mnutstampa(3)")));
    EXPECT_EQ(im->ItemIcon(QStringLiteral("mnuarchivio(2)")), im->ItemIcon(QStringLiteral("mnupar(2)")));
    // Items without a row: no icon, no help; unknown keys are ignored.
    EXPECT_EQ(im->ItemIcon(QStringLiteral("mnuopzioni(3)")), -1);
    EXPECT_TRUE(w.voce(QStringLiteral("mnuopzioni(3)"))->icon().isNull());
    EXPECT_TRUE(im->HelpText(QStringLiteral("mnuopzioni(3)")).isEmpty());
    w.ImpostaVoceMenu(QStringLiteral("copy"), QStringLiteral("nessunavoce(3)"), QStringLiteral("x"));
    EXPECT_TRUE(im->HelpText(QStringLiteral("nessunavoce(3)")).isEmpty());
    // An empty image key takes the icon away.
    w.ImpostaVoceMenu(QString(), QStringLiteral("mnuhelp(12)"), QStringLiteral("Informazioni"));
    EXPECT_EQ(im->ItemIcon(QStringLiteral("mnuhelp(12)")), -1);
    EXPECT_TRUE(w.voce(QStringLiteral("mnuhelp(12)"))->icon().isNull());
    EXPECT_EQ(im->HelpText(QStringLiteral("mnuhelp(12)")), QStringLiteral("Informazioni"));
}

TEST_F(MenuIcone, ItemsHiddenAtTheSetUpGetNothing)
{
    // Only the Lotto and SuperEnalotto enabled: the other games' items are hidden.
    for (const char *g : {"10L", "SVT", "VCA", "EJP", "WFL", "MID"})
        Principale::ScriviIni(QStringLiteral("GiochiAttivi"), QLatin1String(g), QStringLiteral("0"));
    Principale::LeggiGiochiAttivi();
    kvmain w;
    IconeMenu *im = w.IconeMenu1();
    EXPECT_EQ(im->MenuIndex(QStringLiteral("mnuarchivio(2)")), -1);
    EXPECT_EQ(im->ItemIcon(QStringLiteral("mnuarchivio(2)")), -1);
    EXPECT_TRUE(w.voce(QStringLiteral("mnuarchivio(2)"))->icon().isNull());
    EXPECT_TRUE(im->HelpText(QStringLiteral("mnupar(7)")).isEmpty());
    EXPECT_FALSE(w.voce(QStringLiteral("mnuarchivio(3)"))->icon().isNull());
    EXPECT_EQ(im->HelpText(QStringLiteral("mnupar(1)")), QStringLiteral("Parametri di Ricerca SuperEnalotto"));
    for (const char *g : {"10L", "SVT", "VCA", "EJP", "WFL", "MID"})
        Principale::ScriviIni(QStringLiteral("GiochiAttivi"), QLatin1String(g), QStringLiteral("1"));
    Principale::LeggiGiochiAttivi();
}

TEST_F(MenuIcone, HelpLineFollowsTheItemUnderTheMouse)
{
    kvmain w;
    w.resize(1000, 650);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    StrisciaProgresso *pb = w.striscia();
    QMenu *op = w.menu(QStringLiteral("menuopzioni"));

    passaSopra(op, w.voce(QStringLiteral("mnuopzioni(2)")));
    EXPECT_TRUE(pb->isVisible());
    EXPECT_TRUE(mostra(w, QStringLiteral("Barre dei pulsanti")));

    // An item without help text hides the strip; so does a separator.
    passaSopra(op, w.voce(QStringLiteral("mnuopzioni(3)")));
    EXPECT_FALSE(pb->isVisible());
    passaSopra(op, w.voce(QStringLiteral("mnuopzioni(12)")));
    EXPECT_TRUE(pb->isVisible());
    EXPECT_TRUE(mostra(w, QStringLiteral("Configurazione del programma")));
    passaSopra(op, w.voce(QStringLiteral("mnuopzioni(10)")));
    EXPECT_FALSE(pb->isVisible());
    op->hide();

    // A disabled item shows its help line too: Parametri di Ricerca > 10eLotto.
    QMenu *par = w.menu(QStringLiteral("mnuopzioni(11)"));
    QAction *dieci = w.voce(QStringLiteral("mnupar(2)"));
    passaSopra(par, dieci);
    EXPECT_TRUE(pb->isVisible());
    EXPECT_TRUE(mostra(w, QStringLiteral("Parametri di Ricerca 10eLotto")));
    EXPECT_EQ(dieci->icon().cacheKey(), w.ImageList1().immagine(QStringLiteral("10l")).cacheKey());

    // Closing the menus ends the help line.
    par->hide();
    passaSopra(op, w.voce(QStringLiteral("mnuopzioni(13)")));
    EXPECT_TRUE(pb->isVisible());
    op->hide();
    QApplication::processEvents();
    EXPECT_FALSE(pb->isVisible());
}

TEST_F(MenuIcone, HighlightAndBackgroundFollowTheSettings)
{
    const QImage incorporato = Risorse::bitmap(101);
    ASSERT_FALSE(incorporato.isNull());
    {
        kvmain w; // defaults: raised highlight, no background
        EXPECT_EQ(w.IconeMenu1()->HighlightStyle(), 1);
        EXPECT_EQ(w.IconeMenu1()->HighlightColor(), QColor(20, 20, 200));
        EXPECT_TRUE(w.IconeMenu1()->BackgroundPicture().isNull());
        EXPECT_EQ(w.IconeMenu1()->TickIconIndex(), w.IndiceIcona(QStringLiteral("check")));
    }
    ini("Menu3D", QStringLiteral("0"));
    ini("SfondoMenu", QStringLiteral("1"));
    {
        kvmain w; // background on, no file named: the built-in picture
        EXPECT_EQ(w.IconeMenu1()->HighlightStyle(), 0);
        EXPECT_EQ(w.IconeMenu1()->BackgroundPicture(), incorporato);
    }
    ini("Menu3D", QStringLiteral("2"));
    ini("FileSfondoMenu", m_dati.file(QStringLiteral("cancellato.bmp")));
    {
        kvmain w; // a file that is gone: the built-in picture
        EXPECT_EQ(w.IconeMenu1()->HighlightStyle(), 0);
        EXPECT_EQ(w.IconeMenu1()->BackgroundPicture(), incorporato);
    }
    QImage mia(8, 8, QImage::Format_RGB32);
    mia.fill(QColor(10, 200, 30));
    ASSERT_TRUE(mia.save(m_dati.file(QStringLiteral("sfondo.bmp"))));
    ini("FileSfondoMenu", m_dati.file(QStringLiteral("sfondo.bmp")));
    ini("Menu3D", QStringLiteral("1"));
    {
        kvmain w;
        EXPECT_EQ(w.IconeMenu1()->HighlightStyle(), 1);
        EXPECT_EQ(w.IconeMenu1()->BackgroundPicture().convertToFormat(QImage::Format_RGB32), mia);
    }
    ini("SfondoMenu", QStringLiteral("2"));
    {
        kvmain w;
        EXPECT_TRUE(w.IconeMenu1()->BackgroundPicture().isNull());
    }
}

TEST_F(MenuIcone, UtilityItemsAreEnabledOnlyForWhatThereIs)
{
    kvmain w;
    // The probability calculator, the prize table and the winnings calculator are there.
    for (const char *v : {"mnuutility(2)", "tabvinmenu", "calcvincmenu"})
        EXPECT_TRUE(w.voce(QLatin1String(v))->isEnabled()) << v;
    EXPECT_TRUE(w.voce(QStringLiteral("mnuutility(5)"))->isEnabled());
    EXPECT_TRUE(w.voce(QStringLiteral("mnuutility(13)"))->isEnabled());
    EXPECT_TRUE(w.voce(QStringLiteral("mnusisutil(3)"))->isEnabled());
    EXPECT_TRUE(w.voce(QStringLiteral("mnusisutil(4)"))->isEnabled());

    // No calculator installed: disabled, and triggering it starts nothing.
    QMenu *uti = w.menu(QStringLiteral("utimenu"));
    emit uti->aboutToShow();
    QAction *calc = w.voce(QStringLiteral("mnuutility(6)"));
    EXPECT_FALSE(calc->isEnabled());
    EXPECT_FALSE(w.voce(QStringLiteral("mnusisutil(1)"))->isEnabled());
    calc->trigger();
    EXPECT_TRUE(programmiAvviati().isEmpty());

    // Installed: enabled when the menu opens, and it starts that program.
    installa(QStringLiteral("galculator"));
    installa(QStringLiteral("xfce4-display-settings"));
    emit uti->aboutToShow();
    EXPECT_TRUE(calc->isEnabled());
    EXPECT_TRUE(w.voce(QStringLiteral("mnusisutil(2)"))->isEnabled());
    EXPECT_FALSE(w.voce(QStringLiteral("mnusisutil(5)"))->isEnabled());
    calc->trigger();
    w.voce(QStringLiteral("mnusisutil(2)"))->trigger();
    EXPECT_EQ(programmiAvviati(), (QStringList{m_programmi->percorso(QStringLiteral("galculator")),
                                               m_programmi->percorso(QStringLiteral("xfce4-display-settings"))}));

    // The text editor: an installed one is started, from the menu and the toolbar button.
    programmiAvviati().clear();
    installa(QStringLiteral("mousepad"));
    w.voce(QStringLiteral("mnuutility(5)"))->trigger();
    QToolButton *b = w.pulsanteToolbar(QStringLiteral("notepad"));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isEnabled());
    b->click();
    EXPECT_EQ(programmiAvviati(), QStringList(2, m_programmi->percorso(QStringLiteral("mousepad"))));
}

TEST_F(MenuIcone, TextEditorFallsBackOnTheDesktopWithAFileOfItsOwn)
{
    kvmain w;
    w.voce(QStringLiteral("mnuutility(5)"))->trigger();
    EXPECT_TRUE(programmiAvviati().isEmpty());
    ASSERT_EQ(indirizziAperti().size(), 1);
    const QString file = Principale::CartellaDocumenti() + QStringLiteral("blocconote.txt");
    EXPECT_EQ(indirizziAperti().first(), QUrl::fromLocalFile(file).toString());
    // An existing file is opened as it is, never emptied.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("appunti");
    f.close();
    w.voce(QStringLiteral("mnuutility(5)"))->trigger();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("appunti"));
}

TEST_F(MenuIcone, HelpItemsOpenTheirWebAddressesAndNothingElse)
{
    kvmain w;
    for (int i : {0, 2, 4, 6, 8, 9, 10}) {
        QAction *a = w.voce(QStringLiteral("mnuhelp(%1)").arg(i));
        ASSERT_TRUE(a->isEnabled()) << i;
        a->trigger();
    }
    ASSERT_EQ(indirizziAperti().size(), 7);
    for (const QString &u : indirizziAperti())
        EXPECT_TRUE(u.startsWith(QLatin1String("https://"))) << u.toStdString();
    EXPECT_TRUE(indirizziAperti().at(3).endsWith(QLatin1String("/login")));

    // An address in the settings that is no web page is never handed over: a message says so.
    indirizziAperti().clear();
    const char *cattivi[] = {"calc.exe /c del", "javascript:alert(1)", "ftp://example.org/x"};
    for (const char *c : cattivi) {
        Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("IndirizzoYouTube"), QLatin1String(c));
        Risposta r;
        rispondi(r, QStringLiteral("Ok"));
        w.voce(QStringLiteral("mnuhelp(8)"))->trigger();
        EXPECT_EQ(r.titolo, QStringLiteral("Avvertenza")) << c;
        EXPECT_TRUE(r.testo.contains(QLatin1String(c))) << r.testo.toStdString();
    }
    EXPECT_TRUE(indirizziAperti().isEmpty());
}

TEST_F(MenuIcone, RandomDrawChecksTheCountAndCopiesOnlyOnRequest)
{
    kvmain w;
    auto scegli = [](int dimensione, int quanti) {
        Modali::allaProssima([dimensione, quanti](QWidget *m) {
            auto *d = qobject_cast<frmSistOp *>(m);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Estrazione casuale numeri"));
            EXPECT_EQ(d->Combo1->count(), 89);
            EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("5"));
            EXPECT_EQ(d->Combo2->currentText(), QStringLiteral("90"));
            EXPECT_TRUE(d->Combo2->isVisibleTo(d));
            d->Combo2->setCurrentText(QString::number(dimensione));
            d->Combo1->setCurrentIndex(quanti - 1);
            d->conferma();
        });
    };
    // 25 of 20: the error, no draw.
    QApplication::clipboard()->setText(QStringLiteral("prima"));
    Risposta r;
    scegli(20, 25);
    rispondi(r, QStringLiteral("Ok"));
    w.voce(QStringLiteral("mnuutility(13)"))->trigger();
    EXPECT_EQ(r.testo, VociMenu::testoTroppiNumeri());
    EXPECT_EQ(r.titolo, QStringLiteral("Errore"));

    // 55 of 55, closed with "Chiudi": every number, the clipboard untouched.
    QString tutti;
    for (int i = 1; i <= 55; ++i)
        tutti += (i > 1 ? QStringLiteral(".") : QString()) + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    scegli(55, 55);
    rispondi(r, QStringLiteral("Chiudi"));
    w.EstrazioneCasuale();
    EXPECT_EQ(r.titolo, QStringLiteral("Risultato estrazione"));
    EXPECT_EQ(r.testo, VociMenu::testoRisultato(tutti));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("prima"));

    // "Copia": exactly the formation text.
    scegli(20, 20);
    rispondi(r, QStringLiteral("Copia"));
    w.EstrazioneCasuale();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("01.02.03.04.05.06.07.08.09.10.11.12.13.14.15.16.17.18.19.20"));

    // Cancelled: nothing.
    r = {};
    Modali::allaProssima<frmSistOp>([](frmSistOp *d) { d->annulla(); });
    w.EstrazioneCasuale();
    QTest::qWait(50);
    EXPECT_TRUE(r.testo.isEmpty());
}

TEST_F(MenuIcone, PreparaFormGivesIconButtonPicturesAndPlace)
{
    kvmain w;
    w.resize(900, 600);
    w.show();
    auto *f = new QWidget;
    f->setProperty("Tag", QStringLiteral("situ"));
    auto *elabora = new vqButtons_H(QStringLiteral("Elabora"), f);
    elabora->setProperty("Tag", QStringLiteral("elabora"));
    auto *altro = new QPushButton(QStringLiteral("Altro"), f);
    altro->setProperty("Tag", QStringLiteral("chiavechenonce"));
    auto *semplice = new QPushButton(QStringLiteral("Ok"), f);
    semplice->setProperty("Tag", QStringLiteral("ok"));
    auto *lista = new QListWidget(f);
    lista->setFrameShadow(QFrame::Sunken);
    QMdiSubWindow *s = w.area()->addSubWindow(f);
    s->move(120, 80);
    s->show();
    Principale::PreparaForm(*f, true);
    const ImageList &l = w.ImageList1();
    EXPECT_EQ(f->windowIcon().cacheKey(), l.immagine(QStringLiteral("situ")).cacheKey());
    EXPECT_EQ(s->windowIcon().cacheKey(), l.immagine(QStringLiteral("situ")).cacheKey());
    EXPECT_EQ(elabora->Picture().cacheKey(), l.immagine(QStringLiteral("elabora")).cacheKey());
    EXPECT_EQ(semplice->icon().cacheKey(), l.immagine(QStringLiteral("ok")).cacheKey());
    EXPECT_TRUE(altro->icon().isNull());
    EXPECT_EQ(lista->frameShadow(), QFrame::Plain);
    EXPECT_EQ(s->pos(), QPoint(0, 0));

    // An unknown Tag leaves the icon as it was; without the flag the window stays put.
    auto *g = new QWidget;
    g->setProperty("Tag", QStringLiteral("nessuna"));
    const QIcon propria = l.immagine(QStringLiteral("tva"));
    g->setWindowIcon(propria);
    QMdiSubWindow *s2 = w.area()->addSubWindow(g);
    s2->move(50, 40);
    s2->show();
    Principale::PreparaForm(*g, false);
    EXPECT_EQ(g->windowIcon().cacheKey(), propria.cacheKey());
    EXPECT_EQ(s2->pos(), QPoint(50, 40));
}

TEST_F(MenuIcone, ImpostaToolbarGivesPicturesByKeyAndStandardTooltips)
{
    QToolBar barra;
    QAction *elabora = barra.addAction(QString());
    elabora->setProperty("Key", QStringLiteral("elabora"));
    QAction *tabella = barra.addAction(QStringLiteral("Tabella"));
    tabella->setObjectName(QStringLiteral("tabella"));
    QAction *spiegata = barra.addAction(QString());
    spiegata->setProperty("Key", QStringLiteral("elabora"));
    spiegata->setToolTip(QStringLiteral("Calcola"));
    QAction *ignota = barra.addAction(QStringLiteral("?"));
    ignota->setProperty("Key", QStringLiteral("sconosciuta"));
    barra.addSeparator();
    auto *b = new QToolButton;
    b->setObjectName(QStringLiteral("copy"));
    barra.addWidget(b);

    Principale::ImpostaToolbar(barra);
    const ImageList &l = ImmaginiProgramma::lista();
    EXPECT_EQ(elabora->icon().cacheKey(), l.immagine(QStringLiteral("elabora")).cacheKey());
    EXPECT_EQ(tabella->icon().cacheKey(), l.immagine(QStringLiteral("tabella")).cacheKey());
    EXPECT_EQ(b->icon().cacheKey(), l.immagine(QStringLiteral("copy")).cacheKey());
    EXPECT_TRUE(ignota->icon().isNull());
    EXPECT_EQ(elabora->toolTip(), QStringLiteral("Avvia l'elaborazione"));
    EXPECT_EQ(tabella->toolTip(), QStringLiteral("Stampa, copia, salva i dati della tabella"));
    EXPECT_EQ(spiegata->toolTip(), QStringLiteral("Calcola"));
}

TEST_F(MenuIcone, MainWindowWithAMenuOpenLooksRight)
{
    kvmain w;
    w.resize(1000, 700);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QMenu *st = w.menu(QStringLiteral("menustat"));
    QMenu *est = w.menu(QStringLiteral("mnustatistica(11)"));
    const QPoint origine = w.menuBar()->mapTo(&w, w.menuBar()->actionGeometry(st->menuAction()).bottomLeft());
    st->popup(w.mapToGlobal(origine));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(st));
    passaSopra(st, w.voce(QStringLiteral("mnustatistica(11)")));
    st->setActiveAction(w.voce(QStringLiteral("mnustatistica(11)")));
    est->popup(st->mapToGlobal(st->actionGeometry(w.voce(QStringLiteral("mnustatistica(11)"))).topRight()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(est));
    // A disabled item of the submenu (every window of it exists now: its last item is disabled
    // here, as an item whose window is missing would be).
    QAction *spenta = nullptr;
    for (QAction *a : est->actions())
        if (!a->isSeparator() && a->isVisible())
            spenta = a;
    ASSERT_TRUE(spenta);
    spenta->setEnabled(false);
    const QString nomeSpenta = spenta->objectName();
    passaSopra(est, spenta);
    QTest::qWait(50);

    QImage img = w.grab().toImage();
    {
        QPainter p(&img);
        p.drawPixmap(w.mapFromGlobal(st->pos()), st->grab());
        p.drawPixmap(w.mapFromGlobal(est->pos()), est->grab());
    }
    fotografa(img, QStringLiteral("menu_statistiche"));
    // A disabled item under the mouse shows its help line but does not look choosable: a
    // pale band, no white text on the highlight colour.
    ASSERT_FALSE(spenta->isEnabled());
    EXPECT_FALSE(w.IconeMenu1()->HelpText(nomeSpenta).isEmpty());
    EXPECT_TRUE(w.striscia()->isVisible());
    auto contaPixel = [](const QImage &img, const QRect &r, auto condizione) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += condizione(img.pixelColor(x, y)) ? 1 : 0;
        return n;
    };
    const auto blu = [](const QColor &c) { return c.red() < 120 && c.blue() > 150; };
    const auto bianco = [](const QColor &c) { return c.red() > 235 && c.green() > 235 && c.blue() > 235; };
    const auto scuro = [](const QColor &c) { return c.lightness() < 170; };
    {
        const QImage menu = est->grab().toImage();
        const QRect r = est->actionGeometry(spenta).adjusted(2, 1, -2, -1);
        EXPECT_LT(contaPixel(menu, r, blu), r.width() * r.height() / 10) << "drawn as if it could be chosen";
        const QColor fondo = menu.pixelColor(r.right() - 4, r.center().y());
        EXPECT_GT(fondo.lightness(), 200);
        EXPECT_GT(contaPixel(menu, r, scuro), 0) << "its text is drawn";
    }
    // An enabled item under the mouse: with "Menu 3D" (the default) a raised frame round the
    // row, light above and dark below, over the menu's own colour; in the coloured style a
    // box of the highlight colour.
    QAction *estratti = w.voce(QStringLiteral("mnuestratti(0)"));
    ASSERT_TRUE(estratti->isEnabled());
    passaSopra(est, estratti);
    est->setActiveAction(estratti);
    QTest::qWait(30);
    {
        const QImage menu = est->grab().toImage();
        const QRect r = est->actionGeometry(estratti);
        const QPalette pal = est->palette();
        EXPECT_EQ(menu.pixel(r.center().x(), r.top()), pal.color(QPalette::Light).rgb());
        EXPECT_EQ(menu.pixel(r.center().x(), r.bottom()), pal.color(QPalette::Dark).rgb());
        EXPECT_EQ(menu.pixel(r.right() - 4, r.center().y()), pal.color(QPalette::Window).rgb());
        EXPECT_GT(contaPixel(menu, r.adjusted(2, 1, -2, -1), scuro), 0) << "its text is drawn";
    }
    w.IconeMenu1()->setHighlightStyle(2);
    w.IconeMenu1()->setHighlightForeColor(Qt::white);
    est->update();
    QTest::qWait(30);
    {
        const QImage menu = est->grab().toImage();
        const QRect r = est->actionGeometry(estratti).adjusted(2, 1, -2, -1);
        const QColor c = menu.pixelColor(r.right() - 4, r.center().y());
        EXPECT_LT(c.red(), 120);
        EXPECT_GT(c.blue(), 150);
        EXPECT_GT(contaPixel(menu, r.adjusted(w.IconeMenu1()->lRowHeight(), 0, 0, 0), bianco), 0)
            << "its text is white on the dark highlight";
    }
    w.IconeMenu1()->setHighlightStyle(1);
    est->hide();
    st->hide();

    // Opzioni and Utility, over the built-in background: ticks and icons.
    ini("SfondoMenu", QStringLiteral("1"));
    w.ImpostaIconeMenu();
    for (const char *nome : {"menuopzioni", "utimenu"}) {
        QMenu *m = w.menu(QLatin1String(nome));
        m->popup(w.mapToGlobal(QPoint(300, 30)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
        passaSopra(m, m->actions().at(3));
        QTest::qWait(30);
        fotografa(m->grab().toImage(), QLatin1String(nome));
        m->hide();
    }
}

TEST_F(MenuIcone, EveryItemOfTheTableShowsItsHelpWhenHighlighted)
{
    kvmain w;
    w.resize(1000, 650);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The Tabella menu follows the focus of a table, checked on a timer that would disable it
    // again between two items on a slow machine: stopped, the test enabling that menu itself.
    auto *stato = w.findChild<QTimer *>(QStringLiteral("Timer2"));
    ASSERT_NE(stato, nullptr);
    stato->stop();
    IconeMenu *im = w.IconeMenu1();
    // The rows grouped by the menu that holds their item, in the table's order.
    QList<QMenu *> ordine;
    QHash<QMenu *, QList<VociMenu::IconaVoce>> perMenu;
    for (const VociMenu::IconaVoce &r : VociMenu::tabellaIcone()) {
        const int i = im->MenuIndex(r.voce);
        if (i < 1)
            continue;
        auto *m = qobject_cast<QMenu *>(im->voce(i)->hMenuOwner.data());
        ASSERT_NE(m, nullptr) << r.voce.toStdString();
        if (!perMenu.contains(m))
            ordine << m;
        perMenu[m] << r;
    }
    int viste = 0;
    for (QMenu *m : ordine) {
        // Tabella is disabled while no table has the focus.
        m->setEnabled(true);
        m->popup(QPoint(40, 40));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
        for (const VociMenu::IconaVoce &r : perMenu.value(m)) {
            // The highlight as the keyboard moves it: the mouse's path is the test above's.
            QAction *a = w.voce(r.voce);
            // Enabled here: the two printing items follow the print engine's driver as the menu opens.
            a->setEnabled(true);
            m->setActiveAction(a);
            QApplication::processEvents();
            ++viste;
            if (a->menu()) {
                // An item that opens a submenu: the submenu's showing clears the strip.
                EXPECT_TRUE(a->menu()->isVisible()) << r.voce.toStdString();
                EXPECT_FALSE(w.striscia()->isVisible()) << r.voce.toStdString();
                EXPECT_EQ(im->HelpText(r.voce), r.aiuto);
                a->menu()->hide();
                continue;
            }
            EXPECT_TRUE(w.striscia()->isVisible()) << r.voce.toStdString();
            EXPECT_TRUE(mostra(w, r.aiuto)) << r.voce.toStdString();
        }
        m->hide();
        QApplication::processEvents();
        EXPECT_FALSE(w.striscia()->isVisible());
    }
    EXPECT_GT(viste, 140);
}

TEST_F(MenuIcone, TickedItemsShowTheCheckImageAndEveryRowIsMeasured)
{
    kvmain w;
    w.resize(1000, 650);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    IconeMenu *im = w.IconeMenu1();
    const int riga = im->lRowHeight();
    // Every shown item of every menu: a row, or 6 pixels for a separator.
    for (int i = 1; i <= im->count(); ++i) {
        const VoceMenu *v = im->voce(i);
        auto *m = qobject_cast<QMenu *>(v->hMenuOwner.data());
        if (!m)
            continue;
        EXPECT_EQ(m->actionGeometry(v->azione).height(), v->separatore() ? 6 : riga) << v->sItemKey.toStdString();
    }
    // "Barra Estrazioni" is ticked and has no icon: the check image in the icon column.
    QMenu *op = w.menu(QStringLiteral("menuopzioni"));
    QAction *barra = w.voce(QStringLiteral("mnuopzioni(3)"));
    ASSERT_TRUE(barra->isChecked());
    ASSERT_TRUE(barra->icon().isNull());
    op->popup(QPoint(40, 40));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(op));
    const QImage spunta = w.ImageList1().immagine(QStringLiteral("check")).pixmap(16, 16).toImage().convertToFormat(
        QImage::Format_ARGB32);
    auto tickVisibile = [&] {
        const QImage img = op->grab().toImage();
        const QRect r = op->actionGeometry(barra);
        const QPoint posto(r.left() + (riga - 18) / 2 + 1, r.top() + 4);
        int opachi = 0;
        int uguali = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                if (qAlpha(spunta.pixel(x, y)) < 255)
                    continue;
                ++opachi;
                uguali += img.pixel(posto + QPoint(x, y)) == spunta.pixel(x, y) ? 1 : 0;
            }
        return opachi > 0 && uguali == opachi;
    };
    EXPECT_TRUE(tickVisibile());
    barra->setChecked(false);
    op->update();
    QApplication::processEvents();
    EXPECT_FALSE(tickVisibile());
    barra->setChecked(true);
    op->hide();
}

TEST_F(MenuIcone, MenusInEachStyleForALook)
{
    if (!Fotografie::richieste())
        GTEST_SKIP() << "pictures only when CERULVANE_SCREENSHOTS names a folder";
    for (const char *sfondo : {"0", "1"}) {
        ini("SfondoMenu", QLatin1String(sfondo));
        kvmain w;
        w.resize(1000, 700);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        for (int stile : {0, 1, 2}) {
            w.IconeMenu1()->setHighlightStyle(stile);
            for (QAction *t : w.menuBar()->actions()) {
                QMenu *m = t->menu();
                if (!m || !t->isVisible())
                    continue;
                m->popup(w.mapToGlobal(QPoint(20, 30)));
                ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
                const QList<QAction *> azioni = m->actions();
                auto enabled = std::find_if(azioni.begin() + qMin<qsizetype>(1, azioni.size()), azioni.end(),
                                            [](QAction *a) { return a->isVisible() && a->isEnabled() && !a->isSeparator(); });
                if (enabled != azioni.end()) {
                    passaSopra(m, *enabled);
                    m->setActiveAction(*enabled);
                }
                QTest::qWait(20);
                fotografa(m->grab().toImage(), QStringLiteral("menu_%1_stile%2_sfondo%3")
                                                   .arg(t->objectName())
                                                   .arg(stile)
                                                   .arg(QLatin1String(sfondo)));
                m->hide();
            }
        }
    }
}

} // namespace menuicone_test
