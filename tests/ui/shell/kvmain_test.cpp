// The main window: caption, strip, menus, draws bar, table menu exports and exit.
#include "archivireali.h"
#include "chiusuracornice.h"
#include "support/estrazioneinserita.h"
#include "support/allamodale.h"
#include "support/fotografie.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <generator/editorefiltro.h>
#include <generator/frmsistemigen.h>
#include <platform/safefile.h>
#include <script/frmquillex.h>
#include <shell/barraestrazioni.h>
#include <shell/cfgform.h>
#include <shell/barraruote.h>
#include <shell/kvmain.h>
#include <shell/strisciaprogresso.h>
#include <stats/boards/frmtabambi.h>
#include <stats/boards/frmtabanalitico.h>
#include <stats/boards/irlanalitico.h>
#include <stats/delays/frmfasce.h>
#include <stats/tables/frmtva.h>

#include <archives/cl_archivio.h>
#include <archives/modificheestrazioni.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/documenti.h>
#include <core/impostazioni.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <filter/cl_filtro.h>
#include <filter/vistealbero.h>
#include <platform/ansicodec.h>
#include <platform/flexgrid.h>
#include <platform/serviziui.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>
#include <common/listaspunte.h>
#include <print/frmstampatabella.h>
#include <print/prestampa.h>
#include <print/stampantecorrente.h>
#include <print/stampaqt.h>
#include <online/agg.h>
#include <usertables/cl_tabelle.h>
#include <usertables/editor.h>
#include <usertables/frmrapptabut.h>
#include <usertables/frmtabelleutente.h>
#include <usertables/frmrittab.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QPageSetupDialog>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QLineEdit>
#include <QTimer>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QSpontaneKeyEvent>
#include <QStyle>
#include <QMenuBar>
#include <QStyleOption>
#include <QPlainTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <memory>
#include <set>

namespace kvmain_test {

QString &rispostaDialogo()
{
    static QString r;
    return r;
}
// The file each save dialog proposed, in turn.
QStringList &proposti()
{
    static QStringList p;
    return p;
}
QString risposta(const QString &, const QString &proposto)
{
    proposti() << proposto;
    return rispostaDialogo();
}

// A fresh data folder with the program's shared state, and messages captured.
class Shell : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Avvio::PreparaStatoComune(m_dati.path());
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        modCvDialog::ImpostaRispostaDialoghi(risposta);
    }
    void TearDown() override
    {
        modCvDialog::ImpostaRispostaDialoghi(nullptr);
        Avvisi::imposta(m_avvisi);
    }
    TempDataFolder m_dati;
    Avvisi::Gestore m_avvisi;
    QStringList messaggi;
};

class ShellReale : public Shell
{
protected:
    void SetUp() override
    {
        Shell::SetUp();
        if (TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")).isEmpty())
            FAIL() << "real archive lotto-storico.txt missing (the build unpacks data/estrazioni)";
        ASSERT_TRUE(ArchiviReali::prepara());
        messaggi.clear();
    }
    void TearDown() override
    {
        ArchiviReali::rilascia();
        Shell::TearDown();
    }
};

TEST_F(Shell, OpensTitledWithTheProgramVersion)
{
    kvmain w;
    EXPECT_EQ(w.windowTitle(), Principale::TitoloProgramma());
    EXPECT_TRUE(w.windowTitle().startsWith(QLatin1String("Cerulvane 2.0 rev.")));
    EXPECT_NE(w.findChild<QMdiArea *>(QStringLiteral("MDIArea")), nullptr);
}

TEST_F(Shell, StripShowsTheDefaultTextFillsAndStopsOnEsc)
{
    kvmain w;
    w.resize(1000, 600);
    w.show();
    StrisciaProgresso *pb = w.striscia();
    QString mess;
    w.msgShow(mess);
    EXPECT_EQ(mess, modLanguage::TestoLingua(QStringLiteral("elabincorso"), QStringLiteral("dialog")));
    EXPECT_TRUE(pb->isVisible());
    EXPECT_TRUE(pb->inCorso());
    const int larghezza = pb->stato().larghezza();
    ASSERT_GT(larghezza, 10);
    EXPECT_FALSE(w.doPercent(0, 100, 50));
    // The left half is lilac or white (text), the right half white or black.
    const QImage &img = pb->immagine();
    const int y = img.height() - 2;
    EXPECT_EQ(img.pixel(2, y), StrisciaProgresso::kLilla);
    EXPECT_EQ(img.pixel(larghezza - 3, y), StrisciaProgresso::kBianco);

    // Input during a run reaches no window; Esc stops the run at the next call.
    QPushButton bottone(QStringLiteral("x"));
    bool cliccato = false;
    QObject::connect(&bottone, &QPushButton::clicked, [&] { cliccato = true; });
    bottone.show();
    QTest::mouseClick(&bottone, Qt::LeftButton);
    EXPECT_FALSE(cliccato);
    QApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QTest::qWait(50);
    EXPECT_TRUE(w.doPercent(0, 100, 60));
    EXPECT_FALSE(w.doPercent(0, 100, 70)); // the key was reported once
    w.msgHide();
    EXPECT_FALSE(pb->isVisible());
    QTest::mouseClick(&bottone, Qt::LeftButton);
    EXPECT_TRUE(cliccato);

    // A message over the last bar, and one on its own.
    w.SoloMessaggio(QStringLiteral("Download in corso"), true);
    EXPECT_TRUE(pb->isVisible());
    EXPECT_EQ(pb->immagine().pixel(2, y), StrisciaProgresso::kLilla);
    w.SoloMessaggio(QString(), false);
    EXPECT_FALSE(pb->isVisible());
}

// Answers the first modal message box with `azione`; a box still open a moment after the
// answer is closed by force (it would otherwise wait for ever) and *rimasta is set.
void rispondiMessaggio(std::function<void(QMessageBox *)> azione, bool *rimasta)
{
    // Owned by the application, so that a timer still waiting at the end is freed too.
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(10);
    auto fatto = std::make_shared<bool>(false);
    auto giri = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr) {
            if (*fatto) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        if (!*fatto) {
            *fatto = true;
            azione(box);
        } else if (++*giri > 30) {
            *rimasta = true;
            box->done(0);
        }
    });
    timer->start();
}

TEST_F(Shell, AMessageShownDuringARunTakesItsAnswer)
{
    kvmain w;
    w.resize(1000, 600);
    w.show();
    struct Caso
    {
        const char *nome;
        std::function<void(QMessageBox *)> azione;
    };
    const Caso casi[] = {
        {"click on Ok",
         [](QMessageBox *b) {
             QTest::mouseClick(b->findChild<QPushButton *>(QStringLiteral("pulsante6")), Qt::LeftButton);
         }},
        {"Enter on the default button", [](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Return); }},
    };
    for (const Caso &c : casi) {
        QString mess;
        w.msgShow(mess);
        bool rimasta = false;
        Qt::CursorShape sopraIlMessaggio = Qt::BlankCursor;
        rispondiMessaggio(
            [&](QMessageBox *b) {
                sopraIlMessaggio = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                                                  : Qt::BlankCursor;
                c.azione(b);
            },
            &rimasta);
        const int r = modMsgBox::MsgBoxPulsanti(&w, QStringLiteral("Errore"),
                                                QStringLiteral("Nessuna estrazione attiva."), 64 + 4,
                                                QStringLiteral("Ok"), QStringLiteral("Aiuto"));
        EXPECT_FALSE(rimasta) << c.nome << ": the box ignored its answer";
        EXPECT_EQ(r, modMsgBox::Primo) << c.nome;
        EXPECT_EQ(sopraIlMessaggio, Qt::ArrowCursor) << c.nome;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor) << c.nome;
        EXPECT_FALSE(w.doPercent(0, 100, 50)) << c.nome << ": the answer is not a stop";
        w.msgHide();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.nome;
    }
}

// The page and printer set-ups open on whatever printer is current, the PDF printer too (no
// installed printer needed), and the settings dialog lists the same printers.
TEST_F(Shell, PageAndPrinterSetUpsOfferThePrintersPrintingUses)
{
    kvmain w;
    const struct
    {
        const char *voce;
        std::function<bool(QWidget *)> atteso;
    } casi[] = {{"mnustampe(1)", [](QWidget *d) { return qobject_cast<QPageSetupDialog *>(d) != nullptr; }},
                {"mnustampe(2)", [](QWidget *d) {
                     // A set-up prints nothing: its button confirms with the plain OK, not "Print".
                     auto *b = d->findChild<QDialogButtonBox *>();
                     const QString ok = QDialogButtonBox(QDialogButtonBox::Ok).button(QDialogButtonBox::Ok)->text();
                     return qobject_cast<QPrintDialog *>(d) != nullptr && b && b->button(QDialogButtonBox::Ok)
                            && b->button(QDialogButtonBox::Ok)->text() == ok
                            && ok != QCoreApplication::translate("QPrintDialog", "&Print")
                            && d->windowTitle() == QStringLiteral("Imposta stampante");
                 }}};
    for (const auto &c : casi) {
        QString aperto;
        bool giusto = false;
        Modali::allaProssima<QDialog>([&](QDialog *d) {
            aperto = QString::fromLatin1(d->metaObject()->className());
            giusto = c.atteso(d);
            d->reject();
        });
        w.voce(QLatin1String(c.voce))->trigger();
        EXPECT_TRUE(giusto) << c.voce << " opened " << aperto.toStdString();
    }
    const QString corrente = modApiCommonDialog::NomeStampante(modApiCommonDialog::StampanteCorrente());
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Stampa"), QStringLiteral("DefaultPrinter"), QString()),
              corrente);
    const QStringList stampanti = modApiCommonDialog::Stampanti();
    EXPECT_TRUE(stampanti.contains(corrente));
    EXPECT_EQ(stampanti.last(), modApiCommonDialog::NomePdf());
    cfgform f(&w);
    auto *elenco = f.findChild<QComboBox *>(QStringLiteral("Combo2"));
    ASSERT_NE(elenco, nullptr);
    QStringList voci;
    for (int i = 0; i < elenco->count(); ++i)
        voci << elenco->itemText(i);
    EXPECT_EQ(voci, stampanti);
    EXPECT_EQ(elenco->currentText(), corrente);
}

TEST_F(Shell, ItemsOfMissingWindowsAreDisabledAndGamesHideTheirItems)
{
    for (const char *g : {"ITA", "SUP", "10L", "SVT", "VCA", "EJP", "WFL", "MID"})
        Principale::ScriviIni(QStringLiteral("GiochiAttivi"), QLatin1String(g), QStringLiteral("0"));
    Principale::LeggiGiochiAttivi();
    kvmain w;
    // Windows of later subsystems: shown, not enabled.
    for (const char *n : {"mnuhelp(12)", "mnuopzioni(12)"}) {
        QAction *a = w.voce(QLatin1String(n));
        ASSERT_NE(a, nullptr) << n;
        EXPECT_FALSE(a->isEnabled()) << n;
    }
    for (const char *n : {"mnuarchivio(15)", "mnuarchivio(21)", "mnutstampa(1)", "mnutstampa(2)", "mnucapture(3)",
                          "menuruo(1)"})
        EXPECT_TRUE(w.voce(QLatin1String(n))->isEnabled()) << n;
    // With every game set to "0" only the Lotto is enabled.
    EXPECT_TRUE(w.voce(QStringLiteral("mnuarchivio(0)"))->isVisible());
    EXPECT_FALSE(w.voce(QStringLiteral("mnuarchivio(3)"))->isVisible());
    EXPECT_FALSE(w.voce(QStringLiteral("mnuopzioni(8)"))->isVisible());
    EXPECT_FALSE(w.voce(QStringLiteral("mnuopzioni(9)"))->isVisible());
    EXPECT_TRUE(w.voce(QStringLiteral("mnupar(0)"))->isVisible());
    EXPECT_FALSE(w.voce(QStringLiteral("mnupar(1)"))->isVisible());
    EXPECT_FALSE(w.voce(QStringLiteral("mnuarchivio(14)"))->isVisible());
}

TEST_F(Shell, TheScriptItemAndButtonOpenANewScriptEditorEachTime)
{
    kvmain w;
    w.resize(1200, 700);
    w.show();
    QAction *nuovo = w.voce(QStringLiteral("mnuQX(1)"));
    ASSERT_TRUE(nuovo->isEnabled());
    EXPECT_TRUE(w.voce(QStringLiteral("mnuQX(2)"))->isEnabled());
    nuovo->trigger();
    auto *pulsante = w.findChild<QToolButton *>(QStringLiteral("quillex"));
    ASSERT_NE(pulsante, nullptr);
    ASSERT_TRUE(pulsante->isEnabled());
    pulsante->click();
    ASSERT_EQ(w.area()->subWindowList().size(), 2);
    for (QMdiSubWindow *s : w.area()->subWindowList())
        EXPECT_EQ(s->widget()->objectName(), QStringLiteral("frmQuillex"));
}

TEST_F(Shell, TheOpenScriptItemLeavesAWindowOnlyForAChosenScript)
{
    const QString script = m_dati.file(QStringLiteral("scelto.qx"));
    ASSERT_TRUE(SafeFile::save(script, QByteArray("Sub Main()\r\nEnd Sub\r\n")));
    const struct
    {
        QString scelta;
        int finestre;
    } casi[] = {{QString(), 0}, {script, 1}};
    for (const auto &c : casi) {
        kvmain w;
        w.show();
        rispostaDialogo() = c.scelta;
        w.voce(QStringLiteral("mnuQX(2)"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<QMdiSubWindow *> aperte = w.area()->subWindowList();
        ASSERT_EQ(aperte.size(), c.finestre) << qPrintable(c.scelta);
        if (c.finestre == 1) {
            EXPECT_EQ(static_cast<frmQuillex *>(aperte[0]->widget())->nomeFile(), script);
        }
    }
    rispostaDialogo().clear();
}

void chiusuraSpontanea(QWidget &w)
{
    QCloseEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    // As the window system's request comes: notify keeps the event spontaneous.
    QApplication::instance()->notify(&w, &e);
}

// A script stuck in an endless loop, with no time-out, while the strip holds every input:
// Esc stops it, closing the program's window stops it and leaves the window, and closing
// the script's window (by its frame's button, maximised too, or from the window system when
// it stands alone) stops it and closes the window.
TEST_F(Shell, AnEndlessScriptStopsOnEscAndOnClosingItsWindow)
{
    kvmain w;
    w.chiediConferma = false;
    w.resize(1200, 700);
    w.show();
    QStringList risposte;
    Modali::Guardia<QMessageBox> guardia([&](QMessageBox *m) {
        risposte << m->text();
        // An interrupted run's report: Ok; the unsaved-changes prompt: drop the changes.
        QAbstractButton *b = m->button(QMessageBox::No);
        (b ? b : m->buttons().value(0))->click();
    });
    const QString ciclo = QStringLiteral("Sub Main()\n  Do\n    x = x + 1\n  Loop\nEnd Sub\n");
    auto avvia = [&](frmQuillex &f) {
        f.findChild<QPlainTextEdit *>(QStringLiteral("text1"))->setPlainText(ciclo);
        f.EseguiScript();
        ASSERT_TRUE(w.striscia()->inCorso());
        QTest::qWait(100);
        ASSERT_FALSE(f.findChild<QToolButton *>(QStringLiteral("avvia"))->isEnabled());
    };
    auto finita = [](frmQuillex &f) {
        return QTest::qWaitFor([&] { return f.findChild<QToolButton *>(QStringLiteral("avvia"))->isEnabled(); }, 20000);
    };

    auto *f = new frmQuillex;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Show();
    ASSERT_NE(f->subWindow(), nullptr);
    avvia(*f);
    QTest::keyClick(f->findChild<QPlainTextEdit *>(QStringLiteral("text1")), Qt::Key_Escape);
    ASSERT_TRUE(finita(*f)) << "Esc did not stop the script";
    EXPECT_FALSE(w.striscia()->inCorso());
    EXPECT_EQ(risposte.size(), 1) << "the stopped run is reported";

    risposte.clear();
    avvia(*f);
    chiusuraSpontanea(w);
    ASSERT_TRUE(finita(*f)) << "closing the program's window did not stop the script";
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(f->isVisible());

    for (bool ingrandita : {false, true}) {
        risposte.clear();
        QPointer<frmQuillex> finestra = f;
        QMdiSubWindow *cornice = f->subWindow();
        if (ingrandita)
            cornice->showMaximized();
        avvia(*f);
        QWidget *bersaglio = nullptr;
        const QPoint punto = ChiusuraCornice::punto(*cornice, &bersaglio);
        ASSERT_NE(bersaglio, nullptr) << ingrandita;
        Fotografie::aRichiesta(w, ingrandita ? QStringLiteral("script-in-corso-ingrandito.png")
                                             : QStringLiteral("script-in-corso.png"));
        // The frame takes the button the pointer is over.
        QTest::mouseMove(bersaglio, punto);
        QTest::mouseClick(bersaglio, Qt::LeftButton, {}, punto);
        ASSERT_TRUE(QTest::qWaitFor([&] { return finestra.isNull(); }, 20000))
            << "closing the script's window did not stop it (maximised: " << ingrandita << ")";
        ASSERT_EQ(risposte.size(), 1) << ingrandita; // only the unsaved-changes prompt
        EXPECT_TRUE(risposte[0].startsWith(QStringLiteral("Lo script è stato modificato")));
        EXPECT_FALSE(w.striscia()->inCorso());
        if (!ingrandita) {
            f = new frmQuillex;
            f->setAttribute(Qt::WA_DeleteOnClose);
            f->Show();
        }
    }

    risposte.clear();
    auto *solo = new frmQuillex;
    solo->setAttribute(Qt::WA_DeleteOnClose);
    solo->show();
    QPointer<frmQuillex> sola = solo;
    avvia(*solo);
    chiusuraSpontanea(*solo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sola.isNull(); }, 20000));
    EXPECT_EQ(risposte.size(), 1);
    EXPECT_FALSE(w.striscia()->inCorso());

    // A script window destroyed while its script runs lets the strip go; Esc then reaches nothing.
    auto *distrutta = new frmQuillex;
    distrutta->Show();
    avvia(*distrutta);
    delete distrutta->subWindow();
    EXPECT_FALSE(w.striscia()->inCorso());
    QTest::keyClick(&w, Qt::Key_Escape);
}

TEST_F(Shell, TheScriptSettingsItemOpensTheSettingsDialog)
{
    kvmain w;
    w.show();
    QAction *voce = w.voce(QStringLiteral("mnuopzioni(13)"));
    ASSERT_TRUE(voce->isEnabled());
    QString aperta;
    Modali::allaProssima([&aperta](QWidget *d) {
        aperta = d->objectName();
        d->close();
    });
    voce->trigger();
    EXPECT_EQ(aperta, QStringLiteral("frmCfgQuillex"));
    // The setting it writes for the window's size applies to the next script window.
    Principale::ScriviIni(QStringLiteral("Quillex"), QStringLiteral("FinestraIngrandita"), QStringLiteral("1"));
    w.voce(QStringLiteral("mnuQX(1)"))->trigger();
    ASSERT_EQ(w.area()->subWindowList().size(), 1);
    EXPECT_TRUE(w.area()->subWindowList().first()->isMaximized());
}

TEST_F(Shell, TheGeneratorItemOpensWindowsTheSharedFilterPopupsActOn)
{
    kvmain w;
    w.resize(1200, 800);
    w.show();
    QAction *voce = w.voce(QStringLiteral("mnusist(1)"));
    ASSERT_TRUE(voce->isEnabled());
    EXPECT_EQ(voce->shortcut(), QKeySequence(QStringLiteral("F2")));
    voce->trigger();
    voce->trigger();
    ASSERT_EQ(w.area()->subWindowList().size(), 2);
    for (QMdiSubWindow *s : w.area()->subWindowList())
        EXPECT_EQ(s->widget()->objectName(), QStringLiteral("frmSistemiGen"));
    auto *attiva = qobject_cast<frmSistemiGen *>(w.area()->activeSubWindow()->widget());
    ASSERT_NE(attiva, nullptr);
    EditorFiltro &e = *attiva->editor();
    CondizioneFiltro c;
    c.NomeCondizione = QStringLiteral("prova");
    c.TipoCondizione = 2;
    c.CondizioneAttiva = true;
    e.filtro().aggiungiCondizione(1, c);
    e.filtro().disAlberoFiltri(QString());
    QTreeWidgetItem *condizione = e.tv->topLevelItem(0)->child(0);
    ASSERT_EQ(AlberoFiltriQt::chiave(condizione), QStringLiteral("c001001"));
    e.tv->setCurrentItem(condizione);
    emit e.tv->itemClicked(condizione, 0);
    // The condition popup opened from the editor reads the state of this window's node.
    e.Toolbar1->findChild<QAction *>(QStringLiteral("condizione"))->trigger();
    QMenu *menu = w.menu(QStringLiteral("menuSistemiCondiz"));
    EXPECT_EQ(w.voce(QStringLiteral("mnucondiz(1)"))->text(), QStringLiteral("Disattiva"));
    menu->hide();
    w.voce(QStringLiteral("mnucondiz(1)"))->trigger();
    EXPECT_FALSE(e.filtro().getStatoCond(1, 1));
    // A group entry waits for the window's timer.
    e.tv->setCurrentItem(e.tv->topLevelItem(0));
    w.voce(QStringLiteral("mnuSistemiGruppo(10)"))->trigger();
    EXPECT_EQ(attiva->property("invocamenugruppi").toInt(), 10);
    e.tick();
    EXPECT_EQ(attiva->property("invocamenugruppi").toInt(), -1);
}

TEST_F(Shell, TheFinestraMenuFollowsTheOpenWindows)
{
    kvmain w;
    w.show();
    QMenu *fi = w.menu(QStringLiteral("finestramenu"));
    emit fi->aboutToShow();
    EXPECT_FALSE(w.voce(QStringLiteral("mnuFinestra(1)"))->isEnabled());
    auto *figlia = new QLabel(QStringLiteral("figlia"));
    w.area()->addSubWindow(figlia)->show();
    emit fi->aboutToShow();
    EXPECT_TRUE(w.voce(QStringLiteral("mnuFinestra(4)"))->isEnabled());
    w.voce(QStringLiteral("mnuFinestra(4)"))->trigger();
    EXPECT_TRUE(w.area()->subWindowList().isEmpty() || !w.area()->subWindowList().first()->isVisible());
}

// A grid of the real Lotto archive: how often each number came out at Bari in the range.
FlexGrid *grigliaReale(kvmain &w)
{
    const cl_archivio *a = Principale::ArchivioGioco(0);
    auto *g = new FlexGrid;
    g->setRows(91);
    g->setCols(3);
    g->setFixedRows(1);
    g->setTextMatrix(0, 0, QStringLiteral("Numero"));
    g->setTextMatrix(0, 1, QStringLiteral("Uscite"));
    g->setTextMatrix(0, 2, QStringLiteral("Uscite"));
    g->setMergeCells(2);
    g->setMergeRow(0, true);
    std::array<int, 91> conta{};
    for (int e = a->iniric; e <= a->finric; ++e)
        for (int p = 1; p <= 5; ++p)
            ++conta[std::size_t(a->getEstratto(e, 1, p))];
    for (int n = 1; n <= 90; ++n) {
        g->setTextMatrix(n, 0, QString::number(n));
        g->setTextMatrix(n, 1, QString::number(conta[std::size_t(n)]));
        g->setTextMatrix(n, 2, QStringLiteral("%1.%2").arg(conta[std::size_t(n)] * 100 / 500).arg(n % 10));
    }
    g->setTag(QStringLiteral("Frequenze Bari 1/2\r\n") + a->stringaEstremi());
    w.area()->addSubWindow(g)->show();
    g->setFocus();
    return g;
}

TEST_F(ShellReale, DrawsBarShowsAndChangesTheRangeOfEveryGame)
{
    kvmain w;
    w.resize(1200, 700);
    w.show();
    w.impostaGiocoIniziale();
    BarraEstrazioni *b = w.barra();
    for (int g : {0, 3, 4, 5}) {
        w.mostraBarra(g);
        cl_archivio *a = Principale::ArchivioGioco(g);
        ASSERT_GT(a->NumeroEstrazioni, 0) << g;
        EXPECT_EQ(w.giocobarra, g);
        EXPECT_EQ(b->lblini->Caption(), QStringLiteral("%1 - %2").arg(a->iniric).arg(a->StrData(a->iniric)));
        a->iniric = a->NumeroEstrazioni / 2;
        w.aggGrafEstremi();
        const int ini = a->iniric;
        QTest::mouseClick(b->Image2[1], Qt::LeftButton);
        EXPECT_EQ(a->iniric, ini + 1) << g;
        QTest::mouseClick(b->Image2[0], Qt::RightButton); // step 10
        EXPECT_EQ(a->iniric, ini - 9) << g;
        EXPECT_EQ(b->lblini->Caption(), QStringLiteral("%1 - %2").arg(a->iniric).arg(a->StrData(a->iniric)));
        EXPECT_EQ(w.barraRuote()->picNestr->text(),
                  QStringLiteral("EA: %1 / %2").arg(a->estrAttive()).arg(a->finric - a->iniric + 1));
    }
    // The wheel buttons act on the Lotto only while it is current.
    EXPECT_FALSE(w.barraRuote()->pulsante(5)->isEnabled());
    w.mostraBarra(0);
    EXPECT_TRUE(w.barraRuote()->pulsante(5)->isEnabled());
    cl_archivio *lotto = Principale::ArchivioGioco(0);
    const bool bari = lotto->getRuotaSel(1);
    w.barraRuote()->pulsante(5)->click();
    EXPECT_EQ(lotto->getRuotaSel(1), !bari);
    EXPECT_EQ(w.barraRuote()->pulsante(5)->isChecked(), !bari);
    EXPECT_EQ(w.voce(QStringLiteral("menuruo(1)"))->isChecked(), !bari);
    w.voce(QStringLiteral("menuruo(12)"))->trigger();
    EXPECT_TRUE(w.barraRuote()->pulsante(16)->isChecked());
}

TEST_F(ShellReale, DraggingTheStartEdgeMovesTheStartAndStopsAtTheEnd)
{
    kvmain w;
    w.resize(1200, 700);
    w.show();
    w.mostraBarra(5);
    QTest::qWait(50);
    cl_archivio *a = Principale::ArchivioGioco(5);
    a->iniric = a->NumeroEstrazioni / 4;
    a->finric = a->NumeroEstrazioni / 2;
    w.aggGrafEstremi();
    PicEstremi *pic = w.barra()->picEstremi;
    const double s = pic->larghezzaTwips() / a->NumeroEstrazioni;
    const double tpp = Twips::perPixelX();
    auto px = [&](double draw) { return QPointF(s * draw / tpp, pic->height() / 2.0); };
    auto muovi = [&](QPointF p, Qt::MouseButtons b) {
        QMouseEvent e(QEvent::MouseMove, p, pic->mapToGlobal(p), Qt::NoButton, b, Qt::NoModifier);
        QApplication::sendEvent(pic, &e);
    };
    muovi(px(a->iniric), Qt::NoButton);
    EXPECT_EQ(pic->modoBarra(), LogicaBarra::BordoIniziale);
    const int fin = a->finric;
    muovi(px(a->iniric + 20), Qt::LeftButton);
    EXPECT_GT(a->iniric, a->NumeroEstrazioni / 4);
    EXPECT_EQ(a->finric, fin);
    muovi(px(a->NumeroEstrazioni - 2), Qt::LeftButton); // past the end: stops at the end
    EXPECT_EQ(a->iniric, fin);
    EXPECT_EQ(w.barra()->lblini->Caption(), QStringLiteral("%1 - %2").arg(fin).arg(a->StrData(fin)));
    w.stopBarraEstr();
    EXPECT_EQ(pic->modoBarra(), LogicaBarra::Nessuno);
}

TEST_F(ShellReale, TableMenuExportsARealGridToHtmlAndSpreadsheet)
{
    kvmain w;
    w.resize(1200, 700);
    w.show();
    FlexGrid *g = grigliaReale(w);
    // The menu follows the focused grid once the focus change is delivered (later on a busy machine).
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.menu(QStringLiteral("menutabella"))->isEnabled(); }, 5000));

    // The file name offered comes from the Tag; the answer is ours.
    rispostaDialogo() = m_dati.file(QStringLiteral("frequenze.htm"));
    ServiziUi::ImpostaControlloMenu(g);
    w.voce(QStringLiteral("mnutstampa(1)"))->trigger();
    EXPECT_EQ(ServiziUi::ControlloMenu(), nullptr);
    QFile html(rispostaDialogo());
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString pagina = Ansi::decode(html.readAll());
    EXPECT_TRUE(pagina.startsWith(QStringLiteral("<head>\r\n<title>Frequenze Bari 1/2</title>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<th bgcolor=\"#DEDEDE\"colspan=\"2\"><b>Uscite</b></th>")));
    EXPECT_EQ(pagina.count(QStringLiteral("<tr>")), 91);
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td bgcolor=\"#FFFFFF\">%1</td>").arg(g->TextMatrix(90, 1))));

    rispostaDialogo() = m_dati.file(QStringLiteral("frequenze.xls"));
    proposti().clear();
    w.voce(QStringLiteral("mnutstampa(2)"))->trigger();
    ASSERT_EQ(proposti().size(), 1);
    EXPECT_TRUE(proposti()[0].endsWith(QStringLiteral("/Frequenze Bari 1_2"))) << proposti()[0].toStdString();
    QFile xls(rispostaDialogo());
    ASSERT_TRUE(xls.open(QIODevice::ReadOnly));
    const QByteArray b = xls.readAll();
    EXPECT_EQ(b.left(2), QByteArray("\x09\x00", 2)); // BIFF2 BOF
    EXPECT_TRUE(b.contains("Numero"));
    EXPECT_TRUE(b.contains(QByteArray("'") + g->TextMatrix(5, 2).toLatin1()));
    EXPECT_EQ(b.count("Uscite"), 1); // the merged heading once

    // Cancelled dialog: nothing written, nothing shown.
    rispostaDialogo().clear();
    w.voce(QStringLiteral("mnutstampa(2)"))->trigger();
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ShellReale, TableTextCopyAndTextPrintKeepTheCellsChosenAndTheTitle)
{
    kvmain w;
    w.resize(1200, 700);
    w.show();
    FlexGrid *g = grigliaReale(w);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.menu(QStringLiteral("menutabella"))->isEnabled(); }, 5000));
    StampaQt::installa();
    Principale::ScriviIni(QStringLiteral("Stampa"), QStringLiteral("DialogoStampaTab"), QStringLiteral("1"));
    // The chooser: the last column and rows 10 to 90 left out, five spaces between columns.
    const auto scegli = [](frmStampaTabella *d) {
        d->lstColonne->setSelected(2, false);
        for (int r = 10; r <= 90; ++r)
            d->lstRighe->setSelected(r, false);
        d->lstSpazio->setCurrentRow(4);
        d->CmdOk->click();
    };
    bool scelto = false;
    Modali::allaProssima<frmStampaTabella>([&](frmStampaTabella *d) {
        scelto = true;
        scegli(d);
    });
    ServiziUi::ImpostaControlloMenu(g);
    w.voce(QStringLiteral("mnutstampa(3)"))->trigger();
    ASSERT_TRUE(scelto);
    // Built here cell by cell: each column right-aligned to its widest chosen text.
    int l0 = 0;
    int l1 = 0;
    for (int r = 0; r < 10; ++r) {
        l0 = std::max<int>(l0, g->TextMatrix(r, 0).size());
        l1 = std::max<int>(l1, g->TextMatrix(r, 1).size());
    }
    QString atteso = g->Tag() + QStringLiteral("\r\n\r\n");
    for (int r = 0; r < 10; ++r) {
        atteso += QString(l0 - g->TextMatrix(r, 0).size(), QLatin1Char(' ')) + g->TextMatrix(r, 0) + QStringLiteral("     ")
                  + QString(l1 - g->TextMatrix(r, 1).size(), QLatin1Char(' ')) + g->TextMatrix(r, 1)
                  + QStringLiteral("\r\n");
        if (r == 0)
            atteso += QString(l0 + 5 + l1, QLatin1Char('-')) + QStringLiteral("\r\n");
    }
    EXPECT_EQ(QApplication::clipboard()->text(), atteso);

    // The same choice printed to a text file through the print dialog, offered under the title.
    Principale::ScriviIni(QStringLiteral("Stampa"), QStringLiteral("NotePad"), QStringLiteral("0"));
    QString proposto;
    Modali::inOrdine<QDialog>({[&scegli](QDialog *d) {
                                   auto *c = qobject_cast<frmStampaTabella *>(d);
                                   ASSERT_NE(c, nullptr);
                                   scegli(c);
                               },
                               [&proposto](QDialog *d) {
                                   auto *p = qobject_cast<preStampa *>(d);
                                   ASSERT_NE(p, nullptr);
                                   proposto = p->txtFile->text();
                                   if (proposto.isEmpty()) {
                                       p->CmdAnnulla->click(); // a file needs a name: the dialog would stay
                                       return;
                                   }
                                   p->optFile->setChecked(true);
                                   p->optSovrascrivi->setChecked(true);
                                   p->CmdOk->click();
                               }});
    ServiziUi::ImpostaControlloMenu(g);
    w.voce(QStringLiteral("mnutstampa(5)"))->trigger();
    EXPECT_EQ(proposto, QStringLiteral("Frequenze Bari 1_2"));
    QFile testo(Principale::CartellaDocumenti() + proposto);
    ASSERT_TRUE(testo.open(QIODevice::ReadOnly));
    EXPECT_EQ(Ansi::decode(testo.readAll()), atteso);
}

TEST_F(Shell, TableMenuAndCopyButtonFollowTheFocusedControl)
{
    kvmain w;
    w.show();
    QToolButton *copia = w.pulsanteToolbar(QStringLiteral("copy"));
    QMenu *tabella = w.menu(QStringLiteral("menutabella"));
    w.aggiornaStatoMenu();
    EXPECT_FALSE(tabella->isEnabled());
    EXPECT_FALSE(copia->isEnabled());

    auto *g = new FlexGrid;
    g->setRows(3);
    g->setCols(2);
    g->setTextMatrix(1, 1, QStringLiteral("42"));
    QMdiSubWindow *sub = w.area()->addSubWindow(g);
    sub->show();
    w.area()->setActiveSubWindow(sub);
    g->setFocus();
    QApplication::processEvents();
    w.aggiornaStatoMenu();
    EXPECT_FALSE(tabella->isEnabled()); // empty Tag
    EXPECT_TRUE(copia->isEnabled());
    g->setTag(QStringLiteral("Titolo"));
    w.aggiornaStatoMenu();
    EXPECT_TRUE(tabella->isEnabled());

    // Copia on a grid puts its selection on the clipboard.
    g->setRow(1);
    g->setCol(1);
    w.aggiornaStatoMenu();
    w.voce(QStringLiteral("mnumodifica(1)"))->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("42"));

    // The script editor's text fields do not copy through the toolbar.
    auto *editor = new QWidget;
    editor->setObjectName(QStringLiteral("frmQuillex"));
    auto *campo = new QLineEdit(editor);
    QMdiSubWindow *sub2 = w.area()->addSubWindow(editor);
    sub2->show();
    w.area()->setActiveSubWindow(sub2);
    campo->setFocus();
    QApplication::processEvents();
    w.aggiornaStatoMenu();
    EXPECT_FALSE(copia->isEnabled());
    EXPECT_FALSE(tabella->isEnabled());
}

TEST_F(Shell, APopupClosedWithoutAChoiceForgetsItsTarget)
{
    kvmain w;
    w.show();
    FlexGrid g;
    g.setTag(QStringLiteral("x"));
    ServiziUi::ImpostaControlloMenu(&g);
    QMenu *tabella = w.menu(QStringLiteral("menutabella"));
    QTimer::singleShot(50, tabella, &QMenu::close);
    tabella->exec(QPoint(10, 10));
    QTest::qWait(20);
    EXPECT_EQ(ServiziUi::ControlloMenu(), nullptr);
}

TEST_F(Shell, ExitWritesItsKeysAndTheNextStartRestoresThem)
{
    Principale::ScriviIni(QStringLiteral("Interfaccia"), QStringLiteral("SalvaPosizione"), QStringLiteral("1"));
    auto righe = [this] {
        QFile f(m_dati.file(QStringLiteral("cerulvane.ini")));
        (void)f.open(QIODevice::ReadOnly);
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    };
    const QStringList prima = righe();
    {
        kvmain w;
        w.chiediConferma = false;
        w.show();
        w.setGeometry(60, 80, 700, 500);
        w.mostraBarra(5);
        QApplication::processEvents();
        EXPECT_TRUE(w.close());
    }
    auto leggi = [](const char *s, const char *k) {
        return Principale::LeggiIni(QLatin1String(s), QLatin1String(k), QStringLiteral("<none>"));
    };
    EXPECT_EQ(leggi("Generale", "LastGame"), QStringLiteral("5"));
    EXPECT_EQ(leggi("Generale", "WindowStatus"), QStringLiteral("0"));
    EXPECT_EQ(leggi("Generale", "posWidth"), QStringLiteral("10500"));
    EXPECT_EQ(leggi("Toolbars", "ToolBarStatAttiva"), QStringLiteral("0"));
    EXPECT_EQ(leggi("Generale", "Orologio"), QStringLiteral("0"));
    EXPECT_EQ(leggi("Generale", "Minibrowser"), QStringLiteral("0"));
    EXPECT_EQ(leggi("Generale", "Lente"), QStringLiteral("0"));
    // Exactly the exit's keys were added, nothing else changed.
    QStringList nuove;
    for (const QString &r : righe()) {
        if (!prima.contains(r))
            nuove << r.section(QLatin1Char('='), 0, 0);
    }
    nuove.sort();
    EXPECT_EQ(nuove, (QStringList{QStringLiteral("LastGame"), QStringLiteral("Lente"), QStringLiteral("Minibrowser"),
                                  QStringLiteral("Orologio"), QStringLiteral("ToolBarEcoAttiva"),
                                  QStringLiteral("ToolBarInternazAttiva"), QStringLiteral("ToolBarSistemiAttiva"),
                                  QStringLiteral("ToolBarStatAttiva"), QStringLiteral("WindowStatus"),
                                  QStringLiteral("[Toolbars]"), QStringLiteral("posHeight"), QStringLiteral("posLeft"),
                                  QStringLiteral("posTop"), QStringLiteral("posWidth")}));

    kvmain w2;
    w2.applicaCollocazione();
    w2.impostaGiocoIniziale();
    EXPECT_EQ(w2.giocobarra, 5);
    EXPECT_EQ(w2.barra()->tipog1->gioco(), 5);
    EXPECT_FALSE(w2.isMaximized());
    EXPECT_EQ(w2.geometry().width(), 700);
}

TEST_F(Shell, AWindowThatRefusesToCloseCancelsTheExit)
{
    class Testarda : public QLabel
    {
    protected:
        void closeEvent(QCloseEvent *e) override { e->ignore(); }
    };
    kvmain w;
    w.chiediConferma = false;
    w.show();
    w.area()->addSubWindow(new Testarda)->show();
    EXPECT_FALSE(w.close());
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("LastGame"), QStringLiteral("<none>")),
              QStringLiteral("<none>"));
}

TEST_F(ShellReale, Screenshot)
{
    kvmain w;
    w.resize(1280, 800);
    w.show();
    w.impostaGiocoIniziale();
    grigliaReale(w);
    QTest::qWait(100);
    if (!Fotografie::richieste())
        return;
    EXPECT_TRUE(Fotografie::salva(w.grab(), QStringLiteral("kvmain.png")));
    w.mostraBarra(1);
    w.mostraBarra(4);
    Fotografie::salva(w.grab(), QStringLiteral("kvmain_vinci.png"));
    QMenu *st = w.menu(QStringLiteral("menustat"));
    st->popup(w.mapToGlobal(QPoint(200, 30)));
    QTest::qWait(100);
    Fotografie::salva(st->grab(), QStringLiteral("menu_statistiche.png"));
    st->hide();
    QMenu *op = w.menu(QStringLiteral("menuopzioni"));
    op->popup(w.mapToGlobal(QPoint(400, 30)));
    QTest::qWait(100);
    Fotografie::salva(op->grab(), QStringLiteral("menu_opzioni.png"));
    op->hide();
    // A data folder for running the program on the real archives.
    const QString dati = qEnvironmentVariable("CERULVANE_DATI_REALI");
    if (!dati.isEmpty()) {
        QDir(dati).removeRecursively();
        QDir().mkpath(dati);
        for (const QString &f : QDir(m_dati.path()).entryList(QDir::Files))
            QFile::copy(m_dati.file(f), dati + QLatin1Char('/') + f);
        QDir().mkpath(dati + QStringLiteral("/Archivi"));
        for (const QString &f : QDir(m_dati.file(QStringLiteral("Archivi"))).entryList(QDir::Files))
            QFile::copy(m_dati.file(QStringLiteral("Archivi/") + f), dati + QStringLiteral("/Archivi/") + f);
    }
}

TEST_F(ShellReale, StatisticsAndUserTablesItemsOpenTheirWindows)
{
    kvmain w;
    w.resize(1200, 700);
    w.show();
    w.mostraBarra(0);
    QAction *estratti = w.voce(QStringLiteral("mnuestratti(0)"));
    ASSERT_TRUE(estratti->isEnabled());
    estratti->trigger();
    ASSERT_EQ(w.area()->subWindowList().size(), 1);
    EXPECT_EQ(w.area()->subWindowList().first()->widget()->metaObject()->className(),
              QByteArray("frmEstratti"));
    struct Voce { const char *voce; const char *finestra; };
    for (const Voce &v : {Voce{"mnuTabAmbi(1)", "frmAmbi"}, Voce{"mnuTabAmbi(3)", "frmspinaci"},
                          Voce{"mnustatistica(6)", "frmNRuote"}, Voce{"sincromenu(1)", "frmSincrononi"},
                          Voce{"sincromenu(3)", "frmCinqSincr"}, Voce{"mnuterni(1)", "frmTVA"},
                          Voce{"mnuterni(2)", "frmTVA"}, Voce{"mnuTabAmbi(5)", "frmAmbiBiv"},
                          Voce{"mnuestratti(18)", "frmEstrattiBiv"}, Voce{"mnuestratti(7)", "frmFreddi"},
                          Voce{"mnuTabAmbi(4)", "frmFreddi"}, Voce{"mnustat_tab(10)", "frmfasce"},
                          Voce{"mnustatistica(2)", "massimi"}, Voce{"mnustatistica(3)", "frmMaxSto"},
                          Voce{"mnuestratti(5)", "frmRipetizioni"}, Voce{"mnuestratti(6)", "frmMultiPre"},
                          Voce{"mnuestratti(11)", "frmfreultciclo"}, Voce{"mnuestratti(14)", "frmGrupCicl"},
                          Voce{"mnustat_tab(6)", "colonne"}, Voce{"mnuestratti(15)", "frmdyn"},
                          Voce{"mnuestratti(2)", "frmFreRec"}, Voce{"mnufunzioni(4)", "ciclo"},
                          Voce{"mnustatistica(7)", "superfre"}, Voce{"mnustatistica(5)", "frmInst"}}) {
        QAction *a = w.voce(QLatin1String(v.voce));
        ASSERT_TRUE(a->isEnabled()) << v.voce;
        a->trigger();
        ASSERT_NE(w.area()->activeSubWindow(), nullptr) << v.voce;
        EXPECT_EQ(w.area()->subWindowList().last()->widget()->metaObject()->className(), QByteArray(v.finestra));
    }
    EXPECT_EQ(w.voce(QStringLiteral("mnustatistica(2)"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
    // The toolbar's "cerchio" opens the cyclometric circle too.
    auto *cerchio = w.findChild<QToolButton *>(QStringLiteral("cerchio"));
    ASSERT_NE(cerchio, nullptr);
    ASSERT_TRUE(cerchio->isEnabled());
    cerchio->click();
    EXPECT_EQ(w.area()->subWindowList().last()->widget()->metaObject()->className(), QByteArray("ciclo"));
    // The two triples items give the window its caption and its tabs.
    QList<frmTVA *> terni;
    for (QMdiSubWindow *sub : w.area()->subWindowList())
        if (auto *t = qobject_cast<frmTVA *>(sub->widget()))
            terni << t;
    ASSERT_EQ(terni.size(), 2);
    auto *perAmbo = terni.at(1);
    ASSERT_NE(perAmbo, nullptr);
    EXPECT_EQ(perAmbo->Caption(), QStringLiteral("Terni Vergini per Ambo"));
    EXPECT_FALSE(perAmbo->schedaVisibile(1));
    EXPECT_FALSE(perAmbo->schedaVisibile(2));
    auto *aTutte = terni.at(0);
    ASSERT_NE(aTutte, nullptr);
    EXPECT_EQ(aTutte->Caption(), QStringLiteral("Terni Vergini a Tutte"));
    EXPECT_TRUE(aTutte->schedaVisibile(1));
    EXPECT_TRUE(aTutte->schedaVisibile(2));
    EXPECT_TRUE(w.voce(QStringLiteral("mnutabut(0)"))->isEnabled());
    // "&Ricerche su Archivi" (Ctrl+R): a new search window on the current game each time.
    QAction *ricerca = w.voce(QStringLiteral("mnustatistica(0)"));
    ASSERT_TRUE(ricerca->isEnabled());
    EXPECT_EQ(ricerca->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    const int prima = int(w.area()->subWindowList().size());
    ricerca->trigger();
    ricerca->trigger();
    ASSERT_EQ(w.area()->subWindowList().size(), prima + 2);
    EXPECT_EQ(w.area()->subWindowList().last()->widget()->metaObject()->className(), QByteArray("ricerca"));
}

TEST_F(ShellReale, TheAnalyticBoardItemOpensTheLottoBoardAndFollowsTheGame)
{
    kvmain w;
    w.resize(1200, 700);
    w.show();
    w.mostraBarra(0);
    QAction *tab = w.voce(QStringLiteral("mnustat_tab(0)"));
    EXPECT_EQ(tab->shortcut(), QKeySequence(QStringLiteral("F4")));
    ASSERT_TRUE(tab->isEnabled());
    tab->trigger();
    ASSERT_EQ(w.area()->subWindowList().size(), 1);
    EXPECT_EQ(w.area()->subWindowList().first()->widget()->metaObject()->className(),
              QByteArray("frmTabAnalitico"));
    EXPECT_TRUE(w.voce(QStringLiteral("mnustat_tab(1)"))->isEnabled());
    EXPECT_TRUE(w.voce(QStringLiteral("mnustat_tab(2)"))->isEnabled());
    // With another game current the item opens the board of that game.
    w.mostraBarra(4);
    ASSERT_TRUE(tab->isEnabled());
    tab->trigger();
    ASSERT_EQ(w.area()->subWindowList().size(), 2);
    QWidget *altro = w.area()->subWindowList().last()->widget();
    EXPECT_EQ(altro->metaObject()->className(), QByteArray("irlanalitico"));
    EXPECT_EQ(altro->windowTitle(), QStringLiteral("Tabellone Analitico - ") + Principale::NomeGioco(4));
}

// Shows the main window with game g current and opens the window of a menu item: the window,
// or null when the item opened none or more than one.
template <typename F>
F *apriDalMenu(kvmain &w, int gioco, const QString &voce)
{
    w.resize(1200, 700);
    w.show();
    w.mostraBarra(gioco);
    w.voce(voce)->trigger();
    const QList<QMdiSubWindow *> finestre = w.area()->subWindowList();
    return finestre.size() == 1 ? qobject_cast<F *>(finestre.first()->widget()) : nullptr;
}

// The board of another game follows its draws changed while it is open, as the Lotto boards
// do: a board on the last draw moves to a draw appended, and back to the archive's last draw
// once that draw is deleted again.
TEST_F(ShellReale, TheOtherGamesBoardFollowsTheDrawsAddedAndDeleted)
{
    kvmain w;
    auto *f = apriDalMenu<irlanalitico>(w, 4, QStringLiteral("mnustat_tab(0)"));
    ASSERT_TRUE(f);
    cl_archivio *a = Principale::ArchivioGioco(4);
    ASSERT_TRUE(a);
    const int n = a->NumeroEstrazioni;
    ASSERT_EQ(f->Slider1->value(), n);
    // An older draw again, two days after the last.
    const Archivi::EstrazioneNuova copia = TestArchivi::copiaEstrazione(*a, n - 3, a->getData(n) + 2);
    {
        TestArchivi::EstrazioneInserita nuova(*a, n, copia);
        ASSERT_TRUE(nuova.ok()) << nuova.errore();
        EXPECT_EQ(f->Slider1->maximum(), n + 1);
        EXPECT_EQ(f->Slider1->value(), n + 1);
    }
    EXPECT_EQ(f->Slider1->maximum(), n);
    EXPECT_EQ(f->Slider1->value(), n);
}

// The extended view of the Lotto archive opens from the archive menu, a new one at every use.
TEST_F(ShellReale, TheExtendedViewItemOpensANewViewEachTime)
{
    kvmain w;
    w.resize(1200, 700);
    w.show();
    QAction *esteso = w.voce(QStringLiteral("mnuarchivio(1)"));
    ASSERT_TRUE(esteso->isEnabled());
    EXPECT_EQ(esteso->shortcut(), QKeySequence(QStringLiteral("Ctrl+F6")));
    esteso->trigger();
    esteso->trigger();
    ASSERT_EQ(w.area()->subWindowList().size(), 2);
    for (QMdiSubWindow *sub : w.area()->subWindowList())
        EXPECT_EQ(sub->widget()->objectName(), QStringLiteral("archesteso"));
}

// The windows built on the boards open from their menu items, a new one at every use.
TEST_F(ShellReale, TheBoardStatisticsItemsOpenTheirWindows)
{
    kvmain w;
    w.resize(1200, 700);
    w.show();
    w.mostraBarra(0);
    const std::pair<const char *, const char *> voci[] = {
        {"mnuTabAmbi(2)", "frmTabAmbi"},        {"mnuterni(3)", "frmTabAmbi"},
        {"mnustat_tab(3)", "frmStatAna"},       {"mnustat_tab(5)", "geometrica"},
        {"mnustat_tab(8)", "frmLivSincro"},     {"sincromenu(2)", "frmIsocroni"}};
    for (const auto &[voce, classe] : voci) {
        QAction *a = w.voce(QString::fromLatin1(voce));
        ASSERT_TRUE(a->isEnabled()) << voce;
        const auto prima = w.area()->subWindowList().size();
        a->trigger();
        ASSERT_EQ(w.area()->subWindowList().size(), prima + 1) << voce;
        EXPECT_EQ(w.area()->subWindowList().last()->widget()->metaObject()->className(), QByteArray(classe));
    }
    EXPECT_EQ(w.voce(QStringLiteral("mnustat_tab(5)"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
}

TEST_F(ShellReale, InsertionButtonAppendsToTheCurrentGame)
{
    kvmain w;
    w.show();
    const Archivi::FinestreArchivio prima = Archivi::finestre();
    Archivi::FinestreArchivio f = prima;
    QList<int> dopo;
    QList<bool> fondo;
    f.addEstrazione = [&](cl_archivio &, int d, bool, bool) { dopo << d; return false; };
    f.inserisciEstrazione = [&](cl_archivio &, bool b, int, bool) { fondo << b; return false; };
    Archivi::impostaFinestre(f);
    w.mostraBarra(4);
    w.InserisciEstrazione();
    EXPECT_EQ(dopo, QList<int>{Principale::ArchivioGioco(4)->NumeroEstrazioni});
    w.mostraBarra(0);
    w.InserisciEstrazione();
    EXPECT_EQ(fondo, QList<bool>{true});
    Archivi::impostaFinestre(prima);
}

// The archive-age prompt: "Aiuto" opens the update help page and asks again; "Si" opens the
// archive update window. The real archives end before today, so every game is named.
QStringList &pagineAperte()
{
    static QStringList l;
    return l;
}
bool registraPagina(const QString &url)
{
    pagineAperte() << url;
    return true;
}

TEST_F(ShellReale, OldArchivesPromptOffersHelpThenTheUpdateWindow)
{
    kvmain w;
    w.show();
    Principale::ImpostaApertura(registraPagina);
    pagineAperte().clear();
    QStringList testi;
    QStringList risposte{QStringLiteral("Aiuto"), QStringLiteral("Si")};
    {
        Modali::Guardia<QMessageBox> guardia([&](QMessageBox *box) {
            if (box->property("risposto").toBool() || risposte.isEmpty())
                return;
            box->setProperty("risposto", true);
            testi << box->text();
            const QString r = risposte.takeFirst();
            for (QPushButton *b : box->findChildren<QPushButton *>())
                if (b->text() == r) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
            ADD_FAILURE() << "no button " << r.toStdString();
        });
        w.ControllaArchivi();
    }
    Principale::ImpostaApertura(nullptr);
    ASSERT_EQ(testi.size(), 2);
    EXPECT_TRUE(testi.first().contains(Principale::NomeGioco(0))) << testi.first().toStdString();
    EXPECT_EQ(testi.at(0), testi.at(1));
    ASSERT_EQ(pagineAperte().size(), 1);
    EXPECT_TRUE(pagineAperte().first().contains(QLatin1String("aggiornamento-archivi"))) << pagineAperte().first().toStdString();
    const auto finestre = w.findChildren<agg *>();
    EXPECT_EQ(finestre.size(), 1);
    qDeleteAll(finestre);
}

// The two statistics windows over the user tables open from their items, a new one at every
// use, on the current game.
TEST_F(ShellReale, TheUserTableStatisticsItemsOpenANewWindowOnTheCurrentGame)
{
    kvmain w;
    w.resize(1200, 700);
    w.show();
    w.mostraBarra(1);
    for (const char *voce : {"mnutabut(1)", "mnutabut(2)"}) {
        QAction *a = w.voce(QLatin1String(voce));
        ASSERT_TRUE(a->isEnabled()) << voce;
        a->trigger();
        a->trigger();
    }
    const auto ritardi = w.findChildren<frmRitTab *>();
    const auto rapporti = w.findChildren<frmRappTabUt *>();
    ASSERT_EQ(ritardi.size(), 2);
    ASSERT_EQ(rapporti.size(), 2);
    EXPECT_EQ(ritardi.first()->gioco(), 1);
    EXPECT_EQ(rapporti.first()->gioco(), 1);
}

// The table editor: its item shows the one editor of the menu, the user-tables window's
// "editor" button a new one each time.
TEST_F(Shell, TheTableEditorItemShowsOneEditorAndTheUserTablesButtonNewOnes)
{
    AvvioTabelle::CreaTabelle();
    {
        kvmain w;
        w.resize(1200, 700);
        w.show();
        QAction *voce = w.voce(QStringLiteral("mnutabut(3)"));
        ASSERT_TRUE(voce->isEnabled());
        EXPECT_EQ(voce->text(), QStringLiteral("E&ditor di Tabelle"));
        EXPECT_EQ(voce->shortcut(), QKeySequence(QStringLiteral("Shift+F12")));
        voce->trigger();
        w.voce(QStringLiteral("mnutabut(0)"))->trigger();
        voce->trigger();
        ASSERT_EQ(w.findChildren<editor *>().size(), 1);
        ASSERT_NE(w.area()->activeSubWindow(), nullptr);
        EXPECT_EQ(w.area()->activeSubWindow()->widget()->metaObject()->className(), QByteArray("editor"));
        const auto tabelle = w.findChildren<frmTabelleUtente *>();
        ASSERT_EQ(tabelle.size(), 1);
        auto *pulsante = tabelle.first()->findChild<QAction *>(QStringLiteral("editor"));
        ASSERT_NE(pulsante, nullptr);
        EXPECT_TRUE(pulsante->isVisible());
        pulsante->trigger();
        pulsante->trigger();
        EXPECT_EQ(w.findChildren<editor *>().size(), 3);
    }
    AvvioTabelle::RilasciaTabelle();
}

// The archive tools are reachable: the active-draws items, the exports and the database
// utilities (the CSV import has no operation and stays disabled).
TEST_F(Shell, TheArchiveToolItemsAreEnabled)
{
    kvmain w;
    for (const char *voce : {"mnuarccfg(1)", "mnuarccfg(3)", "mnuarchivio(10)", "mnuarchivio(11)", "mnuTabAmbi(6)", "mnuterni(4)",
                             "mnudbutil(0)", "mnudbutil(1)", "mnutabut(1)", "mnutabut(2)", "mnutabut(4)", "mnuarchivio(18)", "mnuarccfg(0)", "mnustampe(4)"})
        EXPECT_TRUE(w.voce(QLatin1String(voce))->isEnabled()) << voce;
    EXPECT_FALSE(w.voce(QStringLiteral("mnudbutil(2)"))->isEnabled());
    QMenu *db = w.menu(QStringLiteral("mnuarchivio(17)"));
    ASSERT_NE(db, nullptr);
    EXPECT_TRUE(db->menuAction()->isVisible());
    EXPECT_EQ(db->title(), QStringLiteral("[Utilità Database]"));
}

// The changes of the Lotto draws a window that follows them is put through, in order: the last
// draw again, three days later, appended with the window on the last draw; the last two
// deleted; the last deleted with the window moved by `sceglie` five draws back. Each with the
// draws left and the draw the window should then show.
struct CambioEstrazioni
{
    const char *cambio;
    std::function<bool()> fai;
    int ultima, scelta;
};
std::vector<CambioEstrazioni> cambiEstrazioni(Archivi::ArchivioBase &a, std::function<void(int)> sceglie)
{
    using M = Archivi::ModificheEstrazioni;
    const int n = a.NumeroEstrazioni;
    const Archivi::EstrazioneNuova copia = TestArchivi::copiaEstrazione(a, n, a.getData(n) + 3);
    return {
        {"appended on the last draw", [&a, n, copia] { return M::inserisci(a, n, copia); }, n + 1, n + 1},
        {"last two deleted on the last draw", [&a, n] { return M::elimina(a, n + 1) && M::elimina(a, n); }, n - 1, n - 1},
        {"last deleted on an earlier draw",
         [&a, n, sceglie] {
             sceglie(n - 5);
             return M::elimina(a, n - 1);
         },
         n - 2, n - 5},
    };
}

// The delay-bands window follows the Lotto draws changed while it is open: its draw bar
// reaches a draw appended to the archive, and after draws are deleted it names a draw still
// there, with that draw's figures.
TEST_F(ShellReale, TheDelayBandsWindowFollowsTheDrawsAddedAndDeleted)
{
    kvmain w;
    auto *f = apriDalMenu<frmfasce>(w, 0, QStringLiteral("mnustat_tab(10)"));
    ASSERT_TRUE(f);
    auto *a = dynamic_cast<Archivi::ArchivioBase *>(Principale::ArchivioGioco(0));
    ASSERT_TRUE(a);
    for (const CambioEstrazioni &k : cambiEstrazioni(*a, [f](int e) { f->FlatScrollBar2->setValue(e); })) {
        SCOPED_TRACE(k.cambio);
        ASSERT_TRUE(k.fai());
        ASSERT_EQ(a->NumeroEstrazioni, k.ultima);
        EXPECT_EQ(f->FlatScrollBar2->maximum(), k.ultima);
        EXPECT_EQ(f->FlatScrollBar2->value(), k.scelta);
        const QDate data = Vb::toDate(a->getData(k.scelta));
        EXPECT_EQ(f->Label9->text(), QStringLiteral("Estrazione %1 di ").arg(k.scelta)
                                         + QLocale(QLocale::Italian).toString(data, QStringLiteral("dddd dd.MM.yyyy")));
        // First band, delays 0..5: the numbers of a wheel seen in the six draws up to the chosen one.
        for (int r = 1; r <= 11; ++r) {
            std::set<int> visti;
            for (int e = k.scelta - 5; e <= k.scelta; ++e)
                for (int p = 1; p <= 5; ++p)
                    visti.insert(a->getEstratto(e, r, p));
            EXPECT_EQ(f->gridFascePre->TextMatrix(r + 1, 1), QString::number(visti.size())) << "wheel " << r;
        }
    }
}

// The analytic board follows the Lotto draws changed while it is open, as the delay bands do:
// a board on the last draw moves to a draw appended, the title counts the draws again and
// the board's first row is that draw's; after a deletion it stands on a draw still there. The
// pair board open beside it says its table is of the archive as it was.
TEST_F(ShellReale, TheAnalyticBoardFollowsTheDrawsAddedAndDeletedAndThePairBoardSaysSo)
{
    kvmain w;
    w.resize(1200, 700);
    w.show();
    w.mostraBarra(0);
    w.voce(QStringLiteral("mnustat_tab(0)"))->trigger();
    w.voce(QStringLiteral("mnuTabAmbi(2)"))->trigger();
    ASSERT_EQ(w.area()->subWindowList().size(), 2);
    auto *f = qobject_cast<frmTabAnalitico *>(w.area()->subWindowList().first()->widget());
    auto *ambi = qobject_cast<frmTabAmbi *>(w.area()->subWindowList().last()->widget());
    ASSERT_TRUE(f && ambi);
    ASSERT_TRUE(ambi->elabora());
    auto *a = dynamic_cast<Archivi::ArchivioBase *>(Principale::ArchivioGioco(0));
    ASSERT_TRUE(a);
    const int n = a->NumeroEstrazioni;
    ASSERT_EQ(f->estrazioneTab, n);
    const auto sceglie = [f](int e) {
        f->estrazioneTab = e;
        f->compila();
    };
    for (const CambioEstrazioni &k : cambiEstrazioni(*a, sceglie)) {
        SCOPED_TRACE(k.cambio);
        ASSERT_TRUE(k.fai());
        ASSERT_EQ(a->NumeroEstrazioni, k.ultima);
        EXPECT_EQ(f->estrazioneTab, k.scelta);
        const QDate data = Vb::toDate(a->getData(k.scelta));
        EXPECT_EQ(f->lbltitolo->text(), QStringLiteral("Estrazione n. %1 / %2 di ").arg(k.scelta).arg(k.ultima)
                                            + QLocale(QLocale::Italian).toString(data, QStringLiteral("dddd dd.MM.yyyy")));
        EXPECT_EQ(f->pulsante(QStringLiteral("av"))->isEnabled(), k.scelta < k.ultima);
        // Row 0 of the board: the chosen draw's date and its Bari numbers.
        const int colonnaData = f->grid->Cols() - 1;
        EXPECT_EQ(f->grid->TextMatrix(2, colonnaData), data.toString(QStringLiteral("dd/MM/yyyy")));
        for (int p = 1; p <= 5; ++p)
            EXPECT_EQ(f->grid->TextMatrix(2, p), QString::number(a->getEstratto(k.scelta, 1, p)));
        EXPECT_TRUE(ambi->pannello(1).startsWith(QStringLiteral("Archivio modificato, premere Elabora."))) << ambi->pannello(1).toStdString();
        ASSERT_TRUE(ambi->elabora());
    }
}

} // namespace kvmain_test
