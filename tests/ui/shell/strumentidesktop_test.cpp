// Desktop tools driven from the main window: notes with their options and alarms, the clock
// and the Moon picture.
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"
#include "modaliprova.h"
#include "support/allamodale.h"
#include "support/fotografie.h"

#include <shell/barraruote.h>
#include <shell/frmclock.h>
#include <shell/frmnota.h>
#include <shell/frmoptnota.h>
#include <shell/gestorenote.h>
#include <shell/kvmain.h>
#include <shell/lunabarra.h>
#include <shell/strumentidesktop.h>

#include <common/frmgrid.h>
#include <controls/vqbuttons_h.h>
#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/documenti.h>
#include <core/griglie.h>
#include <core/impostazioni.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>
#include <shell/faselunare.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>

#include <gtest/gtest.h>

namespace strumentidesktop_test {

using namespace ModaliProva;

void premiPulsante(QWidget *box, const char *nome)
{
    auto *b = box->findChild<QPushButton *>(QLatin1String(nome));
    ASSERT_NE(b, nullptr) << nome;
    b->click();
}

class Desktop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Avvio::PreparaStatoComune(m_dati.path());
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        Principale::ImpostaApertura(registraIndirizzo);
        indirizziAperti().clear();
        finestra = std::make_unique<kvmain>();
        finestra->chiediConferma = false;
        finestra->resize(1000, 700);
        finestra->move(40, 30);
        finestra->show();
        InstallaStrumentiDesktop(*finestra);
        note = GestoreNote::di(*finestra);
        ASSERT_NE(note, nullptr);
    }
    void TearDown() override
    {
        finestra.reset();
        // The clock goes with the main window.
        QTest::qWait(10);
        EXPECT_EQ(OrologioAperto(), nullptr);
        Principale::ImpostaApertura(nullptr);
        Avvisi::imposta(m_avvisi);
    }
    QString fileNote() const { return m_dati.path() + QStringLiteral("note.dat"); }
    QByteArray bytesNote() const
    {
        QFile f(fileNote());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    ElencoNote salvate() const
    {
        ElencoNote e(fileNote());
        e.leggi();
        return e;
    }

    TempDataFolder m_dati;
    Avvisi::Gestore m_avvisi;
    QStringList messaggi;
    std::unique_ptr<kvmain> finestra;
    GestoreNote *note = nullptr;
};

TEST_F(Desktop, MenuAndButtonCreateNotesWrittenAtOnce)
{
    QAction *voce = finestra->voce(QStringLiteral("mnuutility(7)"));
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();
    ASSERT_EQ(note->finestre().size(), 1);
    frmNota *fo = note->finestre()[0];
    EXPECT_EQ(fo->idNota, 1);
    // Written at once: one record, 3000 x 2000 twips, centred in the area.
    ElencoNote e = salvate();
    ASSERT_EQ(e.NumeroNote(), 1);
    const NotaDesktop n = e.note()[0];
    EXPECT_EQ(n.larghezza, float(Twips::fromPixelsX(Twips::toPixelsX(3000))));
    const QRect area = finestra->area()->viewport()->rect();
    EXPECT_NEAR(fo->cornice()->geometry().center().x(), area.center().x(), 2);
    EXPECT_EQ(fo->Label1->text(), NoteDesktop::testoMomento(n.dataCreazione));

    QToolButton *postit = finestra->pulsanteToolbar(QStringLiteral("postit"));
    ASSERT_TRUE(postit->isEnabled());
    postit->click();
    EXPECT_EQ(note->finestre().size(), 2);
    EXPECT_EQ(note->elenco().note()[1].id, 2);

    // Typing: caption, read button, the text in the file (written after a pause, or at exit).
    QTest::keyClicks(fo->Text1, QStringLiteral("Giocare 12.45 su Bari"));
    EXPECT_EQ(fo->windowTitle(), QStringLiteral("Nota - Giocare 12"));
    EXPECT_TRUE(fo->CmdLeggi->isEnabled());
    fo->Text1->setPlainText(QStringLiteral("          dieci blank e poi testo"));
    EXPECT_FALSE(fo->CmdLeggi->isEnabled());
    finestra.reset();
    EXPECT_EQ(salvate().note()[0].testo, QStringLiteral("          dieci blank e poi testo"));
}

TEST_F(Desktop, WithoutNotesTheExitLeavesAnEmptyList)
{
    AvviaStrumentiDesktop(*finestra);
    EXPECT_TRUE(note->finestre().isEmpty());
    ASSERT_FALSE(QFile::exists(fileNote()));
    finestra.reset();
    EXPECT_EQ(bytesNote(), QByteArray(4, '\0'));
}

TEST_F(Desktop, SavedNotesReopenWithTheirPlaceTextAndColour)
{
    {
        ElencoNote e(fileNote());
        e.nuova(46000.5);
        e.nuova(46001.75);
        e.scrivi(1, QStringLiteral("Prima nota"));
        e.opzioni(2, QStringLiteral("Seconda"), QString(), false, 46001.75, 0x0080FF80);
        e.ridimensiona(1, 3000, 2000, 300, 450);
        // Too small: widened to 1400 and raised to 800 twips.
        e.ridimensiona(2, 1000, 500, 4500, 600);
    }
    AvviaStrumentiDesktop(*finestra);
    const QList<frmNota *> f = note->finestre();
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0]->Text1->toPlainText(), QStringLiteral("Prima nota"));
    EXPECT_EQ(f[0]->Label1->text(), NoteDesktop::testoMomento(46000.5));
    EXPECT_EQ(f[1]->Label1->text(), NoteDesktop::testoMomento(46001.75));
    EXPECT_EQ(f[1]->lbltitolo->text(), QStringLiteral("Seconda"));
    EXPECT_EQ(f[1]->Text1->palette().color(QPalette::Base), QColor(128, 255, 128));
    EXPECT_EQ(f[0]->cornice()->pos(), QPoint(Twips::toPixelsX(300), Twips::toPixelsY(450)));
    EXPECT_EQ(f[1]->cornice()->width(), Twips::toPixelsX(1400));
    EXPECT_EQ(f[1]->cornice()->height(), Twips::toPixelsY(800));
    ASSERT_TRUE(note->SalvaNote());
    const ElencoNote dopo = salvate();
    const NotaDesktop *n2 = dopo.trova(2);
    ASSERT_NE(n2, nullptr);
    EXPECT_NEAR(n2->larghezza, 1400, 15);
    EXPECT_NEAR(n2->altezza, 800, 15);

    // Dragging the date label moves the note; the new place is what is saved.
    frmNota *fo = f[0];
    const QPoint prima = fo->cornice()->pos();
    QTest::mousePress(fo->Label1, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseMove(fo->Label1, QPoint(70, 45));
    QTest::mouseRelease(fo->Label1, Qt::LeftButton, {}, QPoint(70, 45));
    EXPECT_EQ(fo->cornice()->pos(), prima + QPoint(60, 40));
    ASSERT_TRUE(note->SalvaNote());
    EXPECT_NEAR(salvate().trova(1)->sinistra, Twips::fromPixelsX(prima.x() + 60), 0.01);
}

TEST_F(Desktop, ArrangingCommandsLeaveNotesAloneAndANoteOffScreenComesBackInside)
{
    {
        ElencoNote e(fileNote());
        e.nuova(46000.5);
        e.nuova(46001.5);
        e.ridimensiona(1, 3000, 2000, 600, 450);
        // Saved far below and beyond the screen (a larger screen, or an old minimised place).
        e.ridimensiona(2, 3000, 2000, 90000, 60000);
    }
    AvviaStrumentiDesktop(*finestra);
    const QList<frmNota *> f = note->finestre();
    ASSERT_EQ(f.size(), 2);
    const QRect area = finestra->area()->viewport()->rect();
    EXPECT_TRUE(area.contains(f[1]->cornice()->geometry())) << "restored outside the area";
    EXPECT_EQ(f[1]->cornice()->size(), QSize(Twips::toPixelsX(3000), Twips::toPixelsY(2000)));

    // A document window beside the notes; cascade, tile, minimise and arrange icons.
    auto *documento = new QLabel(QStringLiteral("documento"));
    QMdiSubWindow *sub = finestra->area()->addSubWindow(documento);
    sub->setGeometry(200, 100, 300, 200);
    sub->show();
    const QRect prima = f[0]->cornice()->geometry();
    const float sinistraSalvata = salvate().trova(1)->sinistra;
    const char *voci[] = {"mnuFinestra(1)", "mnusisutil(3)", "mnusisutil(4)", "mnuFinestra(3)", "mnuFinestra(2)"};
    QMenu *fi = finestra->menu(QStringLiteral("finestramenu"));
    for (const char *v : voci) {
        emit fi->aboutToShow(); // enables the Finestra items
        finestra->voce(QLatin1String(v))->trigger();
        QApplication::processEvents();
        EXPECT_EQ(f[0]->cornice()->geometry(), prima) << v;
        EXPECT_FALSE(f[0]->cornice()->isMinimized()) << v;
    }
    EXPECT_TRUE(sub->isMinimized()) << "the document window is minimised";
    ASSERT_TRUE(note->SalvaNote());
    EXPECT_EQ(salvate().trova(1)->sinistra, sinistraSalvata);
    emit fi->aboutToShow();
    finestra->voce(QStringLiteral("mnuFinestra(4)"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(note->finestre().size(), 2) << "closing every window leaves the notes";
}

TEST_F(Desktop, OptionsDialogAppliesOrCancels)
{
    frmNota *fo = note->NuovaNota();
    const NotaDesktop prima = *note->elenco().trova(fo->idNota);

    // Cancelled: nothing changes, not even the alarm moment.
    Modali::allaProssima([](QWidget *m) {
        auto *d = qobject_cast<frmoptNota *>(m);
        ASSERT_NE(d, nullptr);
        d->Text1->setText(QStringLiteral("ignorato"));
        d->chkallarme->setChecked(true);
        d->impostaDataAllarme(50000);
        d->CmdAnnulla->click();
    });
    fo->cmdOpt->click();
    EXPECT_EQ(*note->elenco().trova(fo->idNota), prima);

    // Saved: title, address, alarm and colour reach the list, the file and the window.
    Modali::allaProssima([](QWidget *m) {
        auto *d = qobject_cast<frmoptNota *>(m);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->colore(), NoteDesktop::kColorePredefinito);
        d->Text1->setText(QStringLiteral("Promemoria"));
        d->Text2->setText(QStringLiteral("https://www.example.org/"));
        d->chkallarme->setChecked(true);
        d->impostaDataAllarme(Vb::fromDateTime(QDateTime(QDate(2030, 5, 6), QTime(20, 15, 30))));
        d->impostaColore(std::int32_t(Vb::RGB(200, 220, 255)));
        d->CmdSalva->click();
    });
    fo->cmdOpt->click();
    const ElencoNote dopo = salvate();
    const NotaDesktop *n = dopo.trova(fo->idNota);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->titolo, QStringLiteral("Promemoria"));
    EXPECT_EQ(n->indirizzo, QStringLiteral("https://www.example.org/"));
    EXPECT_TRUE(n->allarme);
    EXPECT_EQ(NoteDesktop::testoMomento(n->dataAllarme), QStringLiteral("06.05.2030 20:15:30"));
    EXPECT_EQ(fo->lbltitolo->text(), QStringLiteral("Promemoria"));
    EXPECT_EQ(fo->Text1->palette().color(QPalette::Base), QColor(200, 220, 255));
}

TEST_F(Desktop, AlarmIsShownOnceAndAlreadyDisarmedInTheFile)
{
    frmNota *fo = note->NuovaNota();
    fo->Text1->setPlainText(QStringLiteral("Controllare le estrazioni"));
    double adesso = 46000.5;
    note->impostaOrologio([&adesso] { return adesso; });
    const NotaDesktop n = *note->elenco().trova(fo->idNota);
    ASSERT_TRUE(note->elenco().trova(fo->idNota));
    // Armed one minute ahead (through the list, as the options dialog does).
    note->applicaOpzioni(fo->idNota, n.titolo, n.indirizzo, true, adesso + 1.0 / 1440, n.colore);

    QStringList mostrati;
    bool armatoNelFile = true;
    note->impostaAvviso([&](const NotaDesktop &x) {
        mostrati << x.testo;
        armatoNelFile = salvate().trova(x.id)->allarme;
        // A tick while the message is open reports nothing more.
        note->controllaAllarmi();
    });
    note->controllaAllarmi();
    EXPECT_TRUE(mostrati.isEmpty());
    adesso += 1.0 / 1440 + 1.0 / 86400;
    // The real timer drives it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !mostrati.isEmpty(); }, 3000));
    EXPECT_EQ(mostrati, QStringList{QStringLiteral("Controllare le estrazioni")});
    EXPECT_FALSE(armatoNelFile);
    adesso += 1;
    note->controllaAllarmi();
    EXPECT_EQ(mostrati.size(), 1);
}

TEST_F(Desktop, AlarmMessageIsAnInformationBoxTitledAllarmeDaNota)
{
    frmNota *fo = note->NuovaNota();
    fo->Text1->setPlainText(QStringLiteral("Testo dell'allarme"));
    const NotaDesktop n = *note->elenco().trova(fo->idNota);
    note->applicaOpzioni(fo->idNota, n.titolo, n.indirizzo, true, 1.0, n.colore);
    QString titolo;
    QString testo;
    Modali::allaProssima([&](QWidget *m) {
        auto *box = qobject_cast<QMessageBox *>(m);
        ASSERT_NE(box, nullptr);
        titolo = box->windowTitle();
        testo = box->text();
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        box->buttons().front()->click();
    });
    note->controllaAllarmi();
    EXPECT_EQ(titolo, QStringLiteral("Allarme da nota"));
    EXPECT_EQ(testo, QStringLiteral("Testo dell'allarme"));
}

TEST_F(Desktop, TrashAsksFirstAndIdsAreReused)
{
    note->NuovaNota();
    frmNota *due = note->NuovaNota();
    note->NuovaNota();
    Modali::allaProssima([](QWidget *m) { premiPulsante(m, "pulsante7"); }); // No
    due->CmdTrash->click();
    EXPECT_EQ(note->elenco().NumeroNote(), 3);
    Modali::allaProssima([](QWidget *m) { premiPulsante(m, "pulsante6"); }); // Sì
    due->CmdTrash->click();
    QTest::qWait(20);
    EXPECT_EQ(note->finestre().size(), 2);
    EXPECT_EQ(salvate().NumeroNote(), 2);
    EXPECT_EQ(note->NuovaNota()->idNota, 2);
    QList<std::int32_t> ids;
    const ElencoNote dopo = salvate();
    for (const NotaDesktop &n : dopo.note())
        ids << n.id;
    EXPECT_EQ(ids, (QList<std::int32_t>{1, 3, 2}));
    // Closing a note's window keeps the note.
    note->finestre()[0]->cornice()->close();
    QTest::qWait(20);
    EXPECT_EQ(note->elenco().NumeroNote(), 3);
}

TEST_F(Desktop, ReadButtonHelpKeyAndTheWindowsThatStay)
{
    frmNota *fo = note->NuovaNota();
    fo->Text1->setPlainText(QStringLiteral("Leggimi ad alta voce"));
    static QString letto;
    letto.clear();
    const GestoreNote::Lettore prima = GestoreNote::impostaLettore([](const QString &t) { letto = t; });
    fo->CmdLeggi->click();
    GestoreNote::impostaLettore(prima);
    EXPECT_EQ(letto, QStringLiteral("Leggimi ad alta voce"));

    // F1 opens the notes' help page and is consumed.
    QTest::keyClick(fo, Qt::Key_F1);
    ASSERT_EQ(indirizziAperti().size(), 1);
    EXPECT_TRUE(indirizziAperti()[0].endsWith(QStringLiteral("guida-in-linea-cerulvane/utility/note-sul-desktop-222")));

    // Closing the statistics windows spares the notes.
    Principale::ChiudiFinestre();
    QTest::qWait(20);
    EXPECT_EQ(note->finestre().size(), 1);
}

TEST_F(Desktop, AddressOpensOnlyWebPagesAndFiles)
{
    frmNota *fo = note->NuovaNota();
    auto indirizzo = [&](const QString &a) {
        const NotaDesktop n = *note->elenco().trova(fo->idNota);
        note->applicaOpzioni(fo->idNota, n.titolo, a, false, n.dataAllarme, n.colore);
    };
    indirizzo(QString());
    QTest::mouseDClick(fo->lbltitolo, Qt::LeftButton);
    EXPECT_TRUE(indirizziAperti().isEmpty());
    indirizzo(QStringLiteral("https://www.example.org/lotto"));
    QTest::mouseDClick(fo->lbltitolo, Qt::LeftButton);
    QTest::mouseDClick(fo->Text1->viewport(), Qt::LeftButton);
    EXPECT_EQ(indirizziAperti().size(), 2);
    const QStringList rifiutati{QStringLiteral("rm -rf /tmp/x"), QStringLiteral("javascript:alert(1)"),
                                QStringLiteral("ftp://example.org/"), QStringLiteral("/non/esiste.txt")};
    for (const QString &r : rifiutati) {
        indirizzo(r);
        EXPECT_FALSE(note->NotaApriUrl(fo->idNota)) << r.toStdString();
    }
    indirizzo(fileNote());
    EXPECT_TRUE(note->NotaApriUrl(fo->idNota));
    EXPECT_EQ(indirizziAperti().size(), 3);
}

TEST_F(Desktop, ClockOpensAtTheCornerMovesClosesAndReturns)
{
    QAction *voce = finestra->voce(QStringLiteral("mnuutility(15)"));
    ASSERT_TRUE(voce->isEnabled());
    EXPECT_EQ(voce->shortcut(), QKeySequence(QStringLiteral("F9")));
    voce->trigger();
    frmclock *c = OrologioAperto();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(voce->isChecked());
    const QRect g = finestra->frameGeometry();
    EXPECT_NEAR(c->frameGeometry().right(), g.right(), 1);
    EXPECT_NEAR(c->frameGeometry().bottom(), g.bottom(), 1);

    // Dragging the hub 100 pixels to the right.
    const QPoint prima = c->pos();
    const QPoint hub = frmclock::areaSposta().center();
    QTest::mousePress(c, Qt::LeftButton, {}, hub);
    QTest::mouseMove(c, hub + QPoint(100, 0));
    QTest::mouseRelease(c, Qt::LeftButton, {}, hub + QPoint(100, 0));
    EXPECT_EQ(c->pos(), prima + QPoint(100, 0));

    // The two o'clock mark closes it, removes the tick and writes the place.
    QPointer<frmclock> chiuso = c;
    QTest::mousePress(c, Qt::LeftButton, {}, frmclock::areaChiudi().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return chiuso.isNull(); }, 1000));
    EXPECT_TRUE(chiuso.isNull());
    EXPECT_FALSE(voce->isChecked());
    EXPECT_NEAR(Vb::Val(Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("OrologioX"), QString())),
                Twips::fromPixelsX(prima.x() + 100), 0.01);

    // F9 again: at the saved place; clicked twice it opens and closes.
    voce->trigger();
    c = OrologioAperto();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->pos(), prima + QPoint(100, 0));
    voce->trigger();
    QTest::qWait(20);
    EXPECT_EQ(OrologioAperto(), nullptr);
    EXPECT_FALSE(voce->isChecked());

    // The start-up reopens it when it was open at the last exit.
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("Orologio"), QStringLiteral("1"));
    AvviaStrumentiDesktop(*finestra);
    EXPECT_NE(OrologioAperto(), nullptr);
    EXPECT_TRUE(voce->isChecked());
}

TEST_F(Desktop, ClockDrawsTheHandsOfItsTime)
{
    frmclock c(finestra.get());
    c.impostaOrologio([] { return 3 * 3600 + 30; }); // 03:00:30
    c.show();
    const QImage img = c.grab().toImage();
    const int centro = 188;
    // The hour hand points right and the minute hand up (light blue cores), the second hand
    // down (yellow core); left is empty.
    EXPECT_EQ(QColor(img.pixel(centro + 40, centro)), QColor(108, 129, 240));
    EXPECT_EQ(QColor(img.pixel(centro, centro - 70)), QColor(108, 129, 240));
    EXPECT_EQ(QColor(img.pixel(centro, centro + 70)), QColor(255, 255, 0));
    EXPECT_EQ(qAlpha(img.pixel(centro - 40, centro)), 0);
    // The twelve o'clock mark is white.
    EXPECT_EQ(QColor(img.pixel(centro + 3, centro - 100)), QColor(Qt::white));
    // Only what is drawn takes the mouse.
    EXPECT_FALSE(c.mask().contains(QPoint(centro - 40, centro)));
    EXPECT_TRUE(c.mask().contains(QPoint(centro + 40, centro)));
    EXPECT_TRUE(c.mask().contains(frmclock::areaChiudi().center()));
}

TEST_F(Desktop, MoonPictureAnimatesAndOpensTheNextPhases)
{
    LunaBarra *luna = finestra->findChild<LunaBarra *>();
    ASSERT_NE(luna, nullptr);
    EXPECT_TRUE(LunaBarra::visibile(finestra->barraRuote()->Image3));
    // 2000-01-21 04:40 UT, a minute before the full moon, in the test's time zone.
    const double piena = Vb::fromDateTime(QDateTime(QDate(2000, 1, 21), QTime(4, 40), Qt::UTC).toLocalTime());
    double adesso = piena + 20.0 / 86400; // hh:mm:20
    luna->impostaOrologio([&adesso] { return adesso; });
    luna->timer()->stop();
    const int corrente = luna->immagineAdesso();
    EXPECT_EQ(corrente, 15); // age 14.44 days
    luna->tick(); // the 20-second mark starts the animation
    EXPECT_TRUE(luna->AnimaLuna);
    adesso += 1.0 / 86400;
    int passi = 0;
    while (luna->AnimaLuna && passi < 40) {
        luna->tick();
        ++passi;
    }
    EXPECT_EQ(passi, 29);
    EXPECT_EQ(luna->immagineMostrata(), corrente);
    EXPECT_TRUE(luna->testoSuggerimento().contains(QStringLiteral(" %")));

    frmgrid *g = luna->apriFinestraLuna();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->grid->Rows(), 5);
    EXPECT_EQ(g->grid->Tag(), g->Caption());
    EXPECT_TRUE(g->grid->TextMatrix(2, 1).contains(QStringLiteral("21")));
    EXPECT_TRUE(g->grid->TextMatrix(2, 1).contains(QStringLiteral("  04:41:")));
    EXPECT_TRUE(g->grid->TextMatrix(0, 1).endsWith(QStringLiteral(" %")));

    // Off: hidden at the next mark and never animated.
    Principale::ImpostaFasiLuna(0);
    luna->AnimaLuna = false;
    adesso = piena + 40.0 / 86400;
    luna->tick();
    EXPECT_FALSE(luna->AnimaLuna);
    EXPECT_FALSE(LunaBarra::visibile(finestra->barraRuote()->Image3));
    Principale::ImpostaFasiLuna(1);
}

TEST_F(Desktop, Screenshots)
{
    frmNota *fo = note->NuovaNota();
    fo->Text1->setPlainText(QStringLiteral("Giocare l'ambo 12.45 su Bari e Napoli\nper 5 estrazioni."));
    fo->impostaTitolo(QStringLiteral("Promemoria"));
    QApplication::processEvents();
    EXPECT_TRUE(Fotografie::salva(fo->cornice()->grab(), QStringLiteral("desk_nota.png")));
    frmclock c(finestra.get());
    c.impostaOrologio([] { return 10 * 3600 + 8 * 60 + 37; });
    c.show();
    QImage img(c.size(), QImage::Format_ARGB32);
    img.fill(QColor(70, 110, 160));
    {
        QPainter p(&img);
        p.drawImage(0, 0, c.grab().toImage());
    }
    EXPECT_TRUE(Fotografie::salva(img, QStringLiteral("desk_orologio.png")));
    auto *d = new frmoptNota(finestra.get());
    d->Text1->setText(QStringLiteral("Promemoria"));
    d->Text2->setText(QStringLiteral("https://www.example.org/"));
    d->chkallarme->setChecked(true);
    d->impostaDataAllarme(Vb::fromDateTime(QDateTime(QDate(2030, 5, 6), QTime(20, 15, 30))));
    d->impostaColore(NoteDesktop::kColorePredefinito);
    d->show();
    QApplication::processEvents();
    EXPECT_TRUE(Fotografie::salva(d->grab(), QStringLiteral("desk_opzioni.png")));
    delete d;
    EXPECT_TRUE(Fotografie::salva(LunaBarra::MoonPics(8, 50), QStringLiteral("desk_luna8.png")));
    EXPECT_TRUE(Fotografie::salva(finestra->grab(), QStringLiteral("desk_principale.png")));
}

} // namespace strumentidesktop_test
