// The script window offscreen: a new script and the re-casing as words are typed, a run
// writing output and debug lines, an error marked on its line, an endless loop stopped by
// Esc, a script waiting for its MsgBox answer, scripts saved and opened again.
#include <support/tempdatafolder.h>

#include <core/modcvdialog.h>
#include <script/frmquillex.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace frmquillex_test {

// Answers every modal box while alive: the button given for message boxes, Ok otherwise.
class Risponditore
{
public:
    explicit Risponditore(QMessageBox::StandardButton pulsante = QMessageBox::Ok)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, pulsante] {
            auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!m)
                return;
            testi.append(m->text());
            QAbstractButton *b = m->button(pulsante);
            if (!b)
                b = m->buttons().value(0);
            if (b)
                b->click();
        });
        m_timer.start(10);
    }
    QStringList testi;

private:
    QTimer m_timer;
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
    QTRY_VERIFY_WITH_TIMEOUT(pulsante(f, "avvia")->isEnabled(), 20000);
}

void salvaSchermata(QWidget &w, const QString &nome)
{
    const QString cartella = qEnvironmentVariable("CERULVANE_SCREENSHOTS");
    if (!cartella.isEmpty())
        w.grab().save(cartella + u'/' + nome + QStringLiteral(".png"));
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
    QTRY_VERIFY_WITH_TIMEOUT(pulsante(f, "avvia")->isEnabled(), 20000);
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

TEST(FrmQuillex, ScriptsAreOpenedAndEncipheredOnesRunFromTheirFile)
{
    TempDataFolder dati;
    const QString piano = dati.file(QStringLiteral("prova.qx"));
    {
        QFile file(piano);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("sub main()\r\n  scrivi \"d\xe8\"\r\nend sub\r\n");
    }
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
    QTRY_VERIFY_WITH_TIMEOUT(finestra.isNull(), 20000);
    EXPECT_EQ(r.testi.size(), 1); // only the prompt, no error report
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

} // namespace frmquillex_test
