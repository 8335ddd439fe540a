// The undo history on the script window's source pane: Ctrl+Z and Ctrl+Y with one handler,
// the toolbar's undo and redo keys with their step counts, and the caret put back.
#include <support/tempdatafolder.h>

#include "support/allamodale.h"

#include <core/modcvdialog.h>
#include <script/annullaeditor.h>
#include <script/editor/clsundo.h>
#include <script/frmquillex.h>

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace annullaeditor_test {

TEST(AnnullaEditor, KeysAndButtonsUndoAndRedoTheTypedGroups)
{
    TempDataFolder dati;
    frmQuillex f;
    f.show();
    auto *e = f.findChild<QPlainTextEdit *>("text1");
    auto *storia = &f.findChild<AnnullaEditor *>()->storia();
    auto *annulla = f.findChild<QToolButton *>("undo");
    auto *ripeti = f.findChild<QToolButton *>("redo");
    const QString iniziale = e->toPlainText();
    EXPECT_FALSE(annulla->isEnabled());
    e->moveCursor(QTextCursor::Start);
    QTest::keyClicks(e, "ab");
    QTest::keyClick(e, Qt::Key_Space); // closes the group "ab"
    QTest::keyClicks(e, "cd");
    storia->tempoScaduto();
    EXPECT_EQ(e->toPlainText(), QStringLiteral("ab cd") + iniziale);
    EXPECT_EQ(annulla->toolTip(), QStringLiteral("Annulla digitazione (2 passi)"));
    QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(e->toPlainText(), QStringLiteral("ab") + iniziale);
    EXPECT_EQ(e->textCursor().position(), 2);
    EXPECT_EQ(ripeti->toolTip(), QStringLiteral("Ripristina digitazione (1 passi)"));
    annulla->click();
    EXPECT_EQ(e->toPlainText(), iniziale);
    EXPECT_EQ(e->textCursor().position(), 0);
    EXPECT_FALSE(annulla->isEnabled());
    QTest::keyClick(e, Qt::Key_Y, Qt::ControlModifier);
    ripeti->click();
    EXPECT_EQ(e->toPlainText(), QStringLiteral("ab cd") + iniziale);
    EXPECT_FALSE(ripeti->isEnabled());
    // Ctrl+Shift+Z is not an undo.
    QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(e->toPlainText(), QStringLiteral("ab cd") + iniziale);
}

QString &nomeScelto()
{
    static QString n;
    return n;
}

QString scegli(const QString &, const QString &) { return nomeScelto(); }

// Typing then a new script, another script opened or the script saved enciphered: the text
// shown afterwards is not the typed one, and neither undo nor redo brings that back.
TEST(AnnullaEditor, ANewTextInThePaneStartsAnEmptyHistory)
{
    TempDataFolder dati;
    const QString altro = dati.file(QStringLiteral("altro.qx"));
    {
        QFile file(altro);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Sub Main()\r\n  Scrivi \"altro\"\r\nEnd Sub\r\n");
    }
    modCvDialog::ImpostaRispostaDialoghi(scegli);
    nomeScelto() = dati.file(QStringLiteral("chiuso.qxk"));
    const struct
    {
        const char *nome;
        std::function<void(frmQuillex &)> azione;
    } casi[] = {
        {"new", [](frmQuillex &f) { f.NuovoScript(); }},
        {"open", [altro](frmQuillex &f) { f.apriScript(altro); }},
        {"enciphered save", [](frmQuillex &f) { f.findChild<QAction *>("salvaconnome")->trigger(); }},
    };
    for (const auto &c : casi) {
        frmQuillex f;
        f.show();
        auto *e = f.findChild<QPlainTextEdit *>("text1");
        auto *storia = &f.findChild<AnnullaEditor *>()->storia();
        e->moveCursor(QTextCursor::Start);
        QTest::keyClicks(e, "rem scritto");
        QTest::keyClick(e, Qt::Key_Space);
        QTest::keyClicks(e, "qui");
        ASSERT_TRUE(f.findChild<QToolButton *>("undo")->isEnabled()) << c.nome;
        {
            // The unsaved-changes prompt: drop the typing.
            Modali::Guardia<QMessageBox> no([](QMessageBox *m) { m->button(QMessageBox::No)->click(); });
            c.azione(f);
        }
        const QString caricato = e->toPlainText();
        ASSERT_FALSE(caricato.contains(QStringLiteral("scritto"))) << c.nome;
        EXPECT_FALSE(f.findChild<QToolButton *>("undo")->isEnabled()) << c.nome;
        EXPECT_FALSE(f.findChild<QToolButton *>("redo")->isEnabled()) << c.nome;
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        storia->Undo(1);
        storia->Redo(1);
        EXPECT_EQ(e->toPlainText().toStdString(), caricato.toStdString()) << c.nome;
        EXPECT_FALSE(f.modificato()) << c.nome;
    }
    modCvDialog::ImpostaRispostaDialoghi(nullptr);
}

} // namespace annullaeditor_test
