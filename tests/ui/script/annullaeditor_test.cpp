// The undo history on the script window's source pane: Ctrl+Z and Ctrl+Y with one handler,
// the toolbar's undo and redo keys with their step counts, and the caret put back.
#include <support/tempdatafolder.h>

#include <script/annullaeditor.h>
#include <script/editor/clsundo.h>
#include <script/frmquillex.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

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

} // namespace annullaeditor_test
