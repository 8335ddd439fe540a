// The script window offscreen: a new script and the re-casing as words are typed, a run
// writing output and debug lines, an error marked on its line (an error of an included file
// named, with its include statement marked when it failed, nothing marked for a Sub of it or
// no line at all; the line that ran, wherever edits made during the run moved it), the
// script kept while it runs, an endless loop stopped by Esc, scripts waiting for their MsgBox
// answer and their wheel, scripts saved and opened again.
#include <support/tempdatafolder.h>
#include "support/allamodale.h"
#include "support/fotografie.h"
#include "support/voceregistrata.h"

#include <common/frmsistop.h>
#include <controls/vqbuttons_h.h>
#include <core/documenti.h>
#include <core/nomi.h>
#include <core/modcvdialog.h>
#include <platform/safefile.h>
#include <platform/sintesivocale.h>
#include <print/cl_stampa.h>
#include <script/guidequillex.h>
#include <script/frmquillex.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace frmquillex_test {

// Answers every modal box while alive: the button given for message boxes, Ok otherwise.
class Risponditore
{
public:
    explicit Risponditore(QMessageBox::StandardButton pulsante = QMessageBox::Ok)
        : m_guardia([this, pulsante](QMessageBox *m) {
              testi.append(m->text());
              QAbstractButton *b = m->button(pulsante);
              if (!b)
                  b = m->buttons().value(0);
              if (b)
                  b->click();
          })
    {
    }
    QStringList testi;

private:
    Modali::Guardia<QMessageBox> m_guardia;
};

QPlainTextEdit *editor(frmQuillex &f) { return f.findChild<QPlainTextEdit *>("text1"); }
QTextEdit *pannello(frmQuillex &f, const char *nome) { return f.findChild<QTextEdit *>(nome); }
QToolButton *pulsante(frmQuillex &f, const char *nome) { return f.findChild<QToolButton *>(nome); }

void esegui(frmQuillex &f, const QString &script = QString())
{
    if (!script.isEmpty())
        editor(f)->setPlainText(script);
    f.EseguiScript();
    // Waiting for the run's end, whatever its length: no timing is checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pulsante(f, "avvia")->isEnabled(); }, 20000));
}

// Saves a script as principale.qx in the data folder, opens it in the window and runs it.
void eseguiSalvato(frmQuillex &f, TempDataFolder &dati, const QByteArray &codice)
{
    const QString principale = dati.file(QStringLiteral("principale.qx"));
    ASSERT_TRUE(SafeFile::save(principale, codice));
    f.show();
    f.apriScript(principale);
    esegui(f);
}

void salvaSchermata(QWidget &w, const QString &nome)
{
    Fotografie::aRichiesta(w, nome + QStringLiteral(".png"));
}

TEST(FrmQuillex, ANewScriptAndTypedWordsInCanonicalCase)
{
    TempDataFolder dati;
    frmQuillex f;
    f.show();
    EXPECT_EQ(editor(f)->toPlainText(), QStringLiteral("\nSub main()\n\n\n\nEnd Sub\n"));
    EXPECT_FALSE(f.modificato());
    EXPECT_TRUE(f.windowTitle().startsWith("Quillex - ["));
    editor(f)->moveCursor(QTextCursor::Start);
    QTest::keyClicks(editor(f), "dim x = estratto(1, 1, 1) ' dim ");
    EXPECT_EQ(editor(f)->document()->firstBlock().text(), QStringLiteral("Dim x = Estratto(1, 1, 1) ' dim "));
    EXPECT_TRUE(f.modificato());
}

TEST(FrmQuillex, ARunWritesOutputAndDebugLines)
{
    TempDataFolder dati;
    frmQuillex f;
    f.show();
    esegui(f, QStringLiteral("Sub Main()\n  Scrivi \"ciao\"\n  ColoreTesto 2\n  Scrivi \"rosso\", True\nEnd Sub\n"));
    EXPECT_EQ(pannello(f, "text2")->toPlainText(), QStringLiteral("ciao\nrosso\n"));
    const QString debug = pannello(f, "text3")->toPlainText();
    EXPECT_TRUE(debug.startsWith("Informazioni di debug\nScript in esecuzione:\t\n")) << qPrintable(debug);
    EXPECT_TRUE(debug.contains("Durata esecuzione:\t00:00:0"));
    EXPECT_EQ(f.findChild<QTabBar *>("TabStrip1")->currentIndex(), 1);
    salvaSchermata(f, QStringLiteral("frmQuillex_output"));
}

TEST(FrmQuillex, AnErrorIsReportedAndMarkedOnItsLine)
{
    TempDataFolder dati;
    frmQuillex f;
    f.show();
    Risponditore r;
    esegui(f, QStringLiteral("Sub Main()\n  x = 1\n  y = 1 / 0\nEnd Sub\n"));
    ASSERT_EQ(r.testi.size(), 1);
    EXPECT_TRUE(r.testi[0].startsWith("Errore 11:  ")) << qPrintable(r.testi[0]);
    EXPECT_TRUE(r.testi[0].endsWith(" ( riga 3 )")) << qPrintable(r.testi[0]);
    const auto segni = editor(f)->extraSelections();
    ASSERT_EQ(segni.size(), 1);
    EXPECT_EQ(segni[0].cursor.block().blockNumber(), 2);
    EXPECT_EQ(f.findChild<QTabBar *>("TabStrip1")->currentIndex(), 0);
    salvaSchermata(f, QStringLiteral("frmQuillex_errore"));
    // A key that edits takes the marking away; one that moves the caret does not.
    QTest::keyClick(editor(f), Qt::Key_Down);
    EXPECT_EQ(editor(f)->extraSelections().size(), 1);
    QTest::keyClick(editor(f), Qt::Key_X);
    EXPECT_TRUE(editor(f)->extraSelections().isEmpty());
}

TEST(FrmQuillex, AnErrorInAnIncludedFileNamesItAndMarksNoLineOfItOnTheScript)
{
    TempDataFolder dati;
    const struct
    {
        const char *file;
        const char *testo;
    } inclusi[] = {
        {"sintassi.qx", "' non compila\r\nSub Bar(\r\nEnd Sub\r\n"},
        {"libreria.qx", "Sub Bar()\r\n  y = 1 / 0\r\nEnd Sub\r\n"},
    };
    for (const auto &i : inclusi)
        ASSERT_TRUE(SafeFile::save(dati.file(QString::fromUtf8(i.file)), QByteArray(i.testo)));
    // Every script starts with two comment lines: an include statement stands on line 3.
    const struct
    {
        const char *codice;
        const char *messaggio;
        const char *segnata; // the text of the script's marked line, nullptr for none
    } casi[] = {
        // A file that does not compile: the include statement that failed is marked.
        {"Includi \"sintassi.qx\"\r\nSub Main()\r\n  Scrivi 1\r\nEnd Sub\r\n",
         "Errore 1010:  Previsto identificatore nel file incluso \"sintassi.qx\" ( riga 2 )", "Includi \"sintassi.qx\""},
        // A Sub of an included file fails: no line of the script is marked.
        {"Includi \"libreria.qx\"\r\nSub Main()\r\n  Bar\r\nEnd Sub\r\n",
         "Errore 11:  Divisione per zero nel file incluso \"libreria.qx\" ( riga 2 )", nullptr},
    };
    for (const auto &c : casi) {
        frmQuillex f;
        Risponditore r;
        eseguiSalvato(f, dati, QByteArray("' prova\r\n' riga 2\r\n") + c.codice);
        ASSERT_EQ(r.testi.size(), 1) << c.codice;
        EXPECT_EQ(r.testi[0], QString::fromUtf8(c.messaggio)) << qPrintable(r.testi[0]);
        const auto segni = editor(f)->extraSelections();
        if (!c.segnata) {
            EXPECT_TRUE(segni.isEmpty()) << c.codice;
        } else {
            ASSERT_EQ(segni.size(), 1) << c.codice;
            EXPECT_EQ(segni[0].cursor.block().text(), QString::fromUtf8(c.segnata)) << c.codice;
        }
    }
}

TEST(FrmQuillex, AMissingIncludedFileIsNotedInTheDebugPaneAndTheRunGoesOn)
{
    TempDataFolder dati;
    frmQuillex f;
    Risponditore r;
    eseguiSalvato(f, dati, "Includi \"manca.qx\"\r\nSub Main()\r\n  Scrivi 1\r\nEnd Sub\r\n");
    EXPECT_TRUE(r.testi.isEmpty()) << qPrintable(r.testi.join(u'|'));
    EXPECT_TRUE(pannello(f, "text3")->toPlainText().contains(
        "\nIstruzione Includi: il file da includere non é stato trovato ( manca.qx ).\n"));
    EXPECT_EQ(pannello(f, "text2")->toPlainText(), QStringLiteral("1\n"));
    EXPECT_TRUE(editor(f)->extraSelections().isEmpty());
}

TEST(FrmQuillex, AScriptWithoutMainIsReportedWithNoLineMarked)
{
    TempDataFolder dati;
    frmQuillex f;
    f.show();
    Risponditore r;
    esegui(f, QStringLiteral("Sub Prova()\n  x = 1\nEnd Sub\n"));
    ASSERT_EQ(r.testi.size(), 1);
    EXPECT_TRUE(r.testi[0].endsWith(" ( riga 0 )")) << qPrintable(r.testi[0]);
    EXPECT_TRUE(pannello(f, "text3")->toPlainText().contains("Routine Sub Main() non presente."));
    EXPECT_TRUE(editor(f)->extraSelections().isEmpty());
}

TEST(FrmQuillex, DuringARunTheScriptStaysAndItsErrorIsMarkedOnIt)
{
    TempDataFolder dati;
    const QString altro = dati.file(QStringLiteral("altro.qx"));
    ASSERT_TRUE(SafeFile::save(altro, QByteArray("Sub Main()\r\n  Scrivi 1\r\nEnd Sub\r\n")));
    frmQuillex f;
    f.show();
    const QString script = QStringLiteral("' ciclo\nSub Main()\n  Do\n    x = x + 1\n  Loop\nEnd Sub\n");
    editor(f)->setPlainText(script);
    f.EseguiScript();
    const char *comandi[] = {"avvia", "new", "open", "wiz"};
    for (const char *k : comandi)
        EXPECT_FALSE(pulsante(f, k)->isEnabled()) << k;
    {
        Risponditore prompt(QMessageBox::No); // the unsaved-changes prompt, if it came
        EXPECT_FALSE(f.NuovoScript());
        EXPECT_FALSE(f.apriScript(altro));
        EXPECT_TRUE(prompt.testi.isEmpty());
    }
    EXPECT_EQ(editor(f)->toPlainText(), script);
    EXPECT_TRUE(f.nomeFile().isEmpty());
    {
        Risponditore r;
        QTest::keyClick(&f, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pulsante(f, "avvia")->isEnabled(); }, 20000));
        for (const char *k : comandi)
            EXPECT_TRUE(pulsante(f, k)->isEnabled()) << k;
        ASSERT_EQ(r.testi.size(), 1);
        // The stopped loop's line, on the script that ran.
        const auto segni = editor(f)->extraSelections();
        ASSERT_EQ(segni.size(), 1);
        const int riga = segni[0].cursor.block().blockNumber() + 1;
        EXPECT_TRUE(riga >= 3 && riga <= 5) << riga;
        EXPECT_TRUE(r.testi[0].endsWith(QStringLiteral(" ( riga %1 )").arg(riga))) << qPrintable(r.testi[0]);
        EXPECT_EQ(editor(f)->toPlainText(), script);
    }
    // Ended, the commands work again.
    Risponditore dopo(QMessageBox::No);
    EXPECT_TRUE(f.apriScript(altro));
    EXPECT_EQ(f.nomeFile(), altro);
}

TEST(FrmQuillex, AnErrorIsMarkedOnItsLineOfTheTextThatRanAfterEditsDuringTheRun)
{
    TempDataFolder dati;
    // While the script waits for its box, the script is edited; then it fails on its third
    // line, "  y = 1 / 0", wherever the edit has moved it.
    const QString script = QStringLiteral("Sub Main()\n  r = MsgBox(\"Avanti?\")\n  y = 1 / 0\nEnd Sub\n");
    const struct
    {
        int da;
        int tolti;
        const char *inseriti;
        int segnata; // 1-based line of the edited text
    } casi[] = {
        {0, 0, "' uno\n' due\n", 5},          // two lines typed above
        {0, 11, "", 2},                        // the first line removed
        {11, 0, "  x = 2\n", 4},               // a line added above, after the first
        {47, 0, "  ' dopo\n", 3},              // a line added below: nothing moves
    };
    for (const auto &c : casi) {
        frmQuillex f;
        f.show();
        editor(f)->setPlainText(script);
        QStringList testi;
        Modali::Guardia<QMessageBox> guardia([&](QMessageBox *m) {
            testi.append(m->text());
            if (m->text() == QLatin1String("Avanti?")) {
                QTextCursor k(editor(f)->document());
                k.setPosition(c.da);
                k.setPosition(c.da + c.tolti, QTextCursor::KeepAnchor);
                k.insertText(QString::fromLatin1(c.inseriti));
            }
            m->buttons().value(0)->click();
        });
        f.EseguiScript();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pulsante(f, "avvia")->isEnabled(); }, 20000));
        ASSERT_EQ(testi.size(), 2) << c.inseriti;
        EXPECT_TRUE(testi[1].endsWith(" ( riga 3 )")) << qPrintable(testi[1]);
        const auto segni = editor(f)->extraSelections();
        ASSERT_EQ(segni.size(), 1) << c.inseriti;
        EXPECT_EQ(segni[0].cursor.block().text().toStdString(), "  y = 1 / 0") << c.inseriti;
        EXPECT_EQ(segni[0].cursor.block().blockNumber() + 1, c.segnata) << c.inseriti;
    }
}

TEST(FrmQuillex, AnEndlessLoopStopsOnEscAndTheWindowRunsAgain)
{
    TempDataFolder dati;
    frmQuillex f;
    f.show();
    Risponditore r;
    editor(f)->setPlainText(QStringLiteral("Sub Main()\n  Do\n    x = x + 1\n  Loop\nEnd Sub\n"));
    f.EseguiScript();
    EXPECT_FALSE(pulsante(f, "avvia")->isEnabled());
    QTest::keyClick(&f, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pulsante(f, "avvia")->isEnabled(); }, 20000));
    EXPECT_EQ(r.testi.size(), 1);
    esegui(f, QStringLiteral("Sub Main()\n  Scrivi \"ancora\"\nEnd Sub\n"));
    EXPECT_TRUE(pannello(f, "text2")->toPlainText().contains("ancora"));
}

TEST(FrmQuillex, AScriptWaitsForItsMsgBoxAnswer)
{
    TempDataFolder dati;
    frmQuillex f;
    f.show();
    Risponditore r(QMessageBox::No);
    esegui(f, QStringLiteral("Sub Main()\n  Scrivi MsgBox(\"Continuare?\", 4)\nEnd Sub\n"));
    EXPECT_EQ(r.testi, QStringList({"Continuare?"}));
    EXPECT_EQ(pannello(f, "text2")->toPlainText(), QStringLiteral("7\n"));
}

// Answers the wheel chooser while alive: picks the row given (none when negative) and
// presses Ok, or Cancel when annulla; keeps the rows the chooser offered.
class SceltaRuota
{
public:
    SceltaRuota(int riga, bool annulla)
        : m_guardia([this, riga, annulla](frmSistOp *d) {
              titolo = d->windowTitle();
              for (int i = 0; i < d->Combo1->count(); ++i)
                  righe << d->Combo1->itemText(i);
              if (riga >= 0)
                  d->Combo1->setCurrentIndex(riga);
              (annulla ? d->CmdAnnulla : d->CmdOk)->click();
          })
    {
    }
    QString titolo;
    QStringList righe;

private:
    Modali::Guardia<frmSistOp> m_guardia;
};

TEST(FrmQuillex, AScriptWaitsForTheWheelItIsGiven)
{
    TempDataFolder dati;
    frmQuillex f;
    f.show();
    // The code a script gets for each row of the chooser: the ten wheels by their number,
    // the Nazionale as 12, nothing (0) when the chooser is cancelled.
    const struct
    {
        int riga;
        bool annulla;
        const char *attesa;
    } casi[] = {
        {-1, false, "1"}, {0, false, "1"}, {6, false, "7"}, {9, false, "10"}, {10, false, "12"}, {3, true, "0"},
    };
    for (const auto &c : casi) {
        SceltaRuota r(c.riga, c.annulla);
        esegui(f, QStringLiteral("Sub Main()\n  Scrivi \"prima\"\n  Scrivi ScegliRuota\n  Scrivi \"dopo\"\nEnd Sub\n"));
        EXPECT_EQ(r.titolo, QStringLiteral("Selezione ruota")) << c.riga;
        ASSERT_EQ(r.righe.size(), 11);
        EXPECT_EQ(r.righe.first(), Principale::NomeRuota(1));
        EXPECT_EQ(r.righe.last(), Principale::NomeRuota(11));
        EXPECT_EQ(pannello(f, "text2")->toPlainText(),
                  QStringLiteral("prima\n") + QLatin1String(c.attesa) + QStringLiteral("\ndopo\n"))
            << c.riga << " " << c.annulla;
    }
}

TEST(FrmQuillex, ScriptsAreOpenedAndEncipheredOnesRunFromTheirFile)
{
    TempDataFolder dati;
    const QString piano = dati.file(QStringLiteral("prova.qx"));
    ASSERT_TRUE(SafeFile::save(piano, QByteArray("sub main()\r\n  scrivi \"d\xe8\"\r\nend sub\r\n")));
    frmQuillex f;
    f.show();
    f.apriScript(piano);
    EXPECT_EQ(f.nomeFile(), piano);
    EXPECT_EQ(editor(f)->toPlainText(), QStringLiteral("Sub main()\n  Scrivi \"dè\"\nEnd Sub\n"));
    EXPECT_FALSE(f.modificato());
    esegui(f);
    EXPECT_EQ(pannello(f, "text2")->toPlainText(), QStringLiteral("dè\n"));
    EXPECT_FALSE(f.modificato());
    Risponditore r;
    f.apriScript(dati.file(QStringLiteral("manca.qx")));
    EXPECT_EQ(f.nomeFile(), piano);
    ASSERT_EQ(r.testi.size(), 1);
    EXPECT_TRUE(r.testi[0].startsWith("Il file non esiste più"));
}

TEST(FrmQuillex, ClosingDuringARunStopsItAndClosesWithoutAReport)
{
    TempDataFolder dati;
    auto *f = new frmQuillex;
    f->show();
    QPointer<frmQuillex> finestra(f);
    f->setAttribute(Qt::WA_DeleteOnClose);
    editor(*f)->setPlainText(QStringLiteral("Sub Main()\n  Do\n  Loop\nEnd Sub\n"));
    f->EseguiScript();
    Risponditore r(QMessageBox::No); // the unsaved-changes prompt: drop the changes
    EXPECT_FALSE(f->close());
    ASSERT_TRUE(QTest::qWaitFor([&] { return finestra.isNull(); }, 20000));
    EXPECT_EQ(r.testi.size(), 1); // only the prompt, no error report
}

TEST(FrmQuillex, ACloseCancelledDuringARunLeavesTheWindowReadyToRunAgain)
{
    TempDataFolder dati;
    frmQuillex f;
    f.show();
    editor(f)->setPlainText(QStringLiteral("Sub Main()\n  Do\n  Loop\nEnd Sub\n"));
    f.EseguiScript();
    {
        Risponditore r(QMessageBox::Cancel); // the unsaved-changes prompt: stay
        EXPECT_FALSE(f.close());
        ASSERT_TRUE(QTest::qWaitFor([&] { return pulsante(f, "avvia")->isEnabled(); }, 20000));
        ASSERT_FALSE(r.testi.isEmpty());
        EXPECT_TRUE(r.testi[0].startsWith(QStringLiteral("Lo script è stato modificato")));
    }
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.modificato());
    // The next run ends as any run does: its error is reported, no closing prompt.
    Risponditore r(QMessageBox::Cancel);
    editor(f)->setPlainText(QStringLiteral("Sub Main()\n  x = 1 / 0\nEnd Sub\n"));
    f.EseguiScript();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pulsante(f, "avvia")->isEnabled(); }, 20000));
    ASSERT_EQ(r.testi.size(), 1);
    EXPECT_TRUE(r.testi[0].startsWith(QStringLiteral("Errore 11:  "))) << qPrintable(r.testi[0]);
    EXPECT_TRUE(f.isVisible());
}

QString &rispostaDialogo()
{
    static QString r;
    return r;
}

QString rispondi(const QString &, const QString &) { return rispostaDialogo(); }

QByteArray contenuto(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FrmQuillex, SavesKeepTheFileFormatsAndACancelledSaveCancelsTheCommand)
{
    TempDataFolder dati;
    modCvDialog::ImpostaRispostaDialoghi(rispondi);
    frmQuillex f;
    f.show();
    const QString piano = dati.file(QStringLiteral("nuovo.qx"));
    rispostaDialogo() = piano;
    f.findChild<QToolButton *>("save")->click();
    EXPECT_EQ(contenuto(piano), QByteArray("\r\nSub main()\r\n\r\n\r\n\r\nEnd Sub\r\n\r\n"));
    EXPECT_EQ(f.nomeFile(), piano);
    // Enciphered: the notice replaces the text and a further save is refused.
    const QString criptato = dati.file(QStringLiteral("nuovo.qxk"));
    rispostaDialogo() = criptato;
    f.findChild<QAction *>("salvaconnome")->trigger();
    EXPECT_TRUE(contenuto(criptato).startsWith('"'));
    EXPECT_TRUE(editor(f)->isReadOnly());
    EXPECT_TRUE(editor(f)->toPlainText().startsWith(QStringLiteral("Il file è criptato")));
    {
        Risponditore r;
        f.findChild<QToolButton *>("save")->click();
        EXPECT_EQ(r.testi, QStringList({"Impossibile salvare un file criptato."}));
    }
    // The enciphered script still runs from its file.
    esegui(f);
    EXPECT_EQ(f.findChild<QTabBar *>("TabStrip1")->currentIndex(), 1);
    // Yes in the prompt, then Cancel in the save dialog: the new script is not made.
    f.NuovoScript();
    editor(f)->setPlainText(QStringLiteral("x"));
    rispostaDialogo().clear();
    {
        Risponditore r(QMessageBox::Yes);
        f.NuovoScript();
    }
    EXPECT_EQ(editor(f)->toPlainText(), QStringLiteral("x"));
    EXPECT_TRUE(f.modificato());
    modCvDialog::ImpostaRispostaDialoghi(nullptr);
}

TEST(FrmQuillex, TheUnsavedChangesPromptSavesAsTheSaveButtonDoes)
{
    TempDataFolder dati;
    const QByteArray originale("Sub Main()\r\n  Scrivi \"d\xe8 \x80\"\r\nEnd Sub\r\n");
    // Each way out of a changed script: answered Yes, the file holds what the save button
    // writes for the same text; No leaves the file as it was; Cancel keeps the window.
    const struct
    {
        const char *via;
        QMessageBox::StandardButton risposta;
    } casi[] = {
        {"salva", QMessageBox::Yes}, {"chiudi", QMessageBox::Yes}, {"nuovo", QMessageBox::Yes},
        {"chiudi", QMessageBox::No}, {"chiudi", QMessageBox::Cancel},
    };
    QByteArray delPulsante;
    for (const auto &c : casi) {
        const QString percorso = dati.file(QStringLiteral("modificato.qx"));
        ASSERT_TRUE(SafeFile::save(percorso, QByteArray(originale)));
        auto *f = new frmQuillex;
        QPointer<frmQuillex> finestra(f);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        f->apriScript(percorso);
        editor(*f)->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor(*f), "' fine");
        const QString atteso = editor(*f)->toPlainText();
        Risponditore r(c.risposta);
        const QString via = QLatin1String(c.via);
        if (via == QLatin1String("salva"))
            pulsante(*f, "save")->click();
        else if (via == QLatin1String("chiudi"))
            f->close();
        else
            f->NuovoScript();
        EXPECT_EQ(r.testi.size(), via == QLatin1String("salva") ? 0 : 1) << c.via;
        if (via == QLatin1String("salva")) {
            delPulsante = contenuto(percorso);
        } else if (c.risposta == QMessageBox::Yes) {
            EXPECT_EQ(contenuto(percorso), delPulsante) << c.via;
        } else {
            EXPECT_EQ(contenuto(percorso), originale) << c.via;
        }
        if (via == QLatin1String("chiudi")) {
            EXPECT_EQ(QTest::qWaitFor([&] { return finestra.isNull(); }, 1000), c.risposta != QMessageBox::Cancel);
        }
        if (c.risposta == QMessageBox::Cancel) {
            EXPECT_EQ(editor(*f)->toPlainText(), atteso);
            EXPECT_TRUE(f->modificato());
        }
        if (finestra) {
            Risponditore no(QMessageBox::No);
            f->close();
        }
    }
    EXPECT_EQ(delPulsante, originale + "' fine\r\n");
}

TEST(FrmQuillex, TheEditorExportsAsAnHtmlFragmentWithItsColours)
{
    TempDataFolder dati;
    modCvDialog::ImpostaRispostaDialoghi(rispondi);
    frmQuillex f;
    f.show();
    editor(f)->setPlainText(QStringLiteral("If a<b Then\n"));
    const QString html = dati.file(QStringLiteral("script.html"));
    rispostaDialogo() = html;
    f.findChild<QAction *>("html")->trigger();
    const QByteArray h = contenuto(html);
    EXPECT_TRUE(h.contains("<font color=#0B0BA8>If<font color=#000000> a&lt;b <font color=#0B0BA8>Then"))
        << h.constData();
    EXPECT_TRUE(h.endsWith("\r\n"));
    modCvDialog::ImpostaRispostaDialoghi(nullptr);
}

// The addresses the window hands to the desktop.
QStringList &aperti()
{
    static QStringList v;
    return v;
}

bool registraApertura(const QString &url)
{
    aperti().append(url);
    return true;
}

TEST(FrmQuillex, TheToolbarHoldsItsButtonsInOrder)
{
    TempDataFolder dati;
    frmQuillex f;
    const QStringList chiavi = {"new", "open", "save", "cut", "copy", "paste", "undo", "redo", "seltutto", "find",
                                "avvia", "completa", "suggerimenti", "aiutosel", "parla", "helpvbs", "wiz", "param",
                                "ricolora", "locked", "cancella", "print", "help"};
    QStringList trovate;
    auto *barra = f.findChild<QToolBar *>("Toolbar1");
    for (QAction *a : barra->actions()) {
        if (auto *b = qobject_cast<QToolButton *>(barra->widgetForAction(a)))
            trovate << b->objectName();
    }
    EXPECT_EQ(trovate, chiavi);
    const struct
    {
        const char *chiave;
        const char *suggerimento;
        bool interruttore;
    } nuovi[] = {
        {"aiutosel", "Guida parola selezionata", false},
        {"parla", "Avvisa fine esecuzione", true},
        {"helpvbs", "Guida in linea VBScript", false},
        {"print", "", false},
        {"help", "Guida in linea Quillex", false},
    };
    for (const auto &n : nuovi) {
        EXPECT_EQ(pulsante(f, n.chiave)->toolTip(), QString::fromUtf8(n.suggerimento)) << n.chiave;
        EXPECT_EQ(pulsante(f, n.chiave)->isCheckable(), n.interruttore) << n.chiave;
    }
    // Every button has a picture of its own, none blank, none shared with another button.
    QList<QImage> immagini;
    for (const QString &chiave : chiavi) {
        const QIcon icona = f.findChild<QToolButton *>(chiave)->icon();
        ASSERT_FALSE(icona.isNull()) << qPrintable(chiave);
        const QImage immagine = icona.pixmap(20, 20).toImage();
        bool disegnata = false;
        for (int y = 0; y < immagine.height() && !disegnata; ++y)
            for (int x = 0; x < immagine.width() && !disegnata; ++x)
                disegnata = immagine.pixelColor(x, y).alpha() > 0;
        EXPECT_TRUE(disegnata) << qPrintable(chiave);
        EXPECT_FALSE(immagini.contains(immagine)) << qPrintable(chiave);
        immagini.append(immagine);
    }
    f.show();
    salvaSchermata(*barra, QStringLiteral("frmQuillex_toolbar"));
}

TEST(FrmQuillex, HelpButtonsOpenTheSelectedFunctionsPageAndTheGuide)
{
    TempDataFolder dati;
    Principale::ImpostaApertura(registraApertura);
    frmQuillex f;
    f.show();
    const struct
    {
        const char *testo;
        const char *pagina; // empty: nothing opened
    } casi[] = {
        {"Estratto", "guida-in-linea-quillex/funzioni-1/estratto-81"},
        {"  eSTRATTO\t", "guida-in-linea-quillex/funzioni-1/estratto-81"},
        {"Estratt", ""},
        {"Dim", ""},
        {"Decina", ""}, // a library name whose page the table lacks
        {"", ""},
    };
    for (const auto &c : casi) {
        aperti().clear();
        QString testo = QString::fromUtf8(c.testo);
        editor(f)->setPlainText(QStringLiteral("x = ") + testo + QStringLiteral(" + 1"));
        QTextCursor k = editor(f)->textCursor();
        k.setPosition(4);
        k.setPosition(4 + int(testo.size()), QTextCursor::KeepAnchor);
        editor(f)->setTextCursor(k);
        pulsante(f, "aiutosel")->click();
        if (*c.pagina) {
            ASSERT_EQ(aperti().size(), 1) << c.testo;
            EXPECT_TRUE(aperti().at(0).endsWith(QLatin1String(c.pagina))) << qPrintable(aperti().at(0));
        } else {
            EXPECT_TRUE(aperti().isEmpty()) << c.testo;
        }
    }
    aperti().clear();
    pulsante(f, "help")->click();
    ASSERT_EQ(aperti().size(), 1);
    EXPECT_TRUE(aperti().at(0).endsWith("guida-in-linea-quillex/quillex/quillex-introduzione-26"));
    // No VBScript help file beside the test program: nothing opens.
    aperti().clear();
    ASSERT_TRUE(GuideQuillex::fileGuidaVbs(QCoreApplication::applicationDirPath()).isEmpty());
    pulsante(f, "helpvbs")->click();
    EXPECT_TRUE(aperti().isEmpty());
    Principale::ImpostaApertura(nullptr);
}

TEST(FrmQuillex, TheVbscriptHelpFileIsFoundOnlyWhereItLies)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString atteso = cartella.filePath("VBSDoc/Vbscrip5.chm");
    EXPECT_TRUE(GuideQuillex::fileGuidaVbs(cartella.path()).isEmpty());
    ASSERT_TRUE(QDir(cartella.path()).mkpath("VBSDoc/Vbscrip5.chm"));
    EXPECT_TRUE(GuideQuillex::fileGuidaVbs(cartella.path()).isEmpty()) << "a folder is no help file";
    ASSERT_TRUE(QDir(atteso).removeRecursively());
    QFile file(atteso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(GuideQuillex::fileGuidaVbs(cartella.path()), atteso);
}

TEST(FrmQuillex, TheInsertKeySwitchesTheSourcePaneToOverwriting)
{
    TempDataFolder dati;
    frmQuillex f;
    f.show();
    auto *ins = f.findChild<QLabel *>("pannelloInserimento");
    EXPECT_EQ(ins->text(), QStringLiteral("INS"));
    EXPECT_TRUE(f.findChild<QLabel *>("pannelloMaiuscole")->text().isEmpty());
    EXPECT_TRUE(f.findChild<QLabel *>("pannelloNumeri")->text().isEmpty());
    editor(f)->setPlainText(QStringLiteral("abc"));
    editor(f)->moveCursor(QTextCursor::Start);
    QTest::keyClick(editor(f), Qt::Key_Insert);
    EXPECT_TRUE(ins->text().isEmpty());
    QTest::keyClick(editor(f), Qt::Key_X);
    EXPECT_EQ(editor(f)->toPlainText(), QStringLiteral("xbc"));
    QTest::keyClick(editor(f), Qt::Key_Insert);
    EXPECT_EQ(ins->text(), QStringLiteral("INS"));
    QTest::keyClick(editor(f), Qt::Key_Y);
    EXPECT_EQ(editor(f)->toPlainText(), QStringLiteral("xybc"));
}

TEST(FrmQuillex, TheEndOfARunIsSpokenWhenAsked)
{
    TempDataFolder dati;
    QStringList detti;
    const auto fabbrica = SintesiVocale::impostaFabbrica([&detti] { return std::make_unique<VoceRegistrata>(detti); });
    frmQuillex f;
    f.show();
    const QString script = QStringLiteral("Sub Main()\n  Scrivi \"ciao\"\nEnd Sub\n");
    esegui(f, script);
    EXPECT_TRUE(detti.isEmpty());
    pulsante(f, "parla")->click();
    esegui(f, script);
    EXPECT_EQ(detti, QStringList{QStringLiteral("Esecuzione script terminata")});
    SintesiVocale::impostaFabbrica(fabbrica);
}

// Records what the print dialog is given and cancels it.
class PilotaRegistrato : public PilotaStampa
{
public:
    bool dimensioniFoglio(int *larghezza, int *altezza) override
    {
        *larghezza = 210;
        *altezza = 297;
        return true;
    }
    bool scegliCelle(GrigliaStampa &, int *) override { return false; }
    bool dialogoStampa(cl_stampa &lavoro, const QString &paginahelp, SceltaStampa &scelta) override
    {
        nomeFile = scelta.nomeFile;
        pagina = paginahelp;
        datiRic = scelta.datiRic;
        contenuto = lavoro.haRich() ? lavoro.richHtml() : QString();
        return false;
    }
    QString chiediFileTesto(const QString &) override { return QString(); }
    void stampa(cl_stampa &, bool) override {}
    void apriFile(const QString &) override {}

    QString nomeFile;
    QString pagina;
    QString contenuto;
    bool datiRic = true;
};

TEST(FrmQuillex, PrintingTakesThePaneOfTheSelectedTab)
{
    TempDataFolder dati;
    PilotaRegistrato pilota;
    PilotaStampa *prima = cl_stampa::impostaPilota(&pilota);
    frmQuillex f;
    f.show();
    editor(f)->setPlainText(QStringLiteral("Sub Main()\n  ' sorgente\nEnd Sub\n"));
    pannello(f, "text2")->setPlainText(QStringLiteral("riga di output"));
    pannello(f, "text3")->setPlainText(QStringLiteral("riga di debug"));
    const struct
    {
        int scheda;
        const char *nome;
        const char *testo;
    } casi[] = {
        {0, "Script", "sorgente"},
        {1, "Output Quillex", "riga di output"},
        {2, "Informazioni di debug", "riga di debug"},
    };
    for (const auto &c : casi) {
        pilota = PilotaRegistrato();
        f.findChild<QTabBar *>("TabStrip1")->setCurrentIndex(c.scheda);
        pulsante(f, "print")->click();
        EXPECT_EQ(pilota.nomeFile, QString::fromUtf8(c.nome));
        EXPECT_EQ(pilota.pagina, QStringLiteral("guida-in-linea-quillex/quillex/quillex-introduzione-26"));
        EXPECT_FALSE(pilota.datiRic) << c.nome;
        EXPECT_TRUE(pilota.contenuto.contains(QLatin1String(c.testo))) << c.nome;
    }
    cl_stampa::impostaPilota(prima);
}

} // namespace frmquillex_test
