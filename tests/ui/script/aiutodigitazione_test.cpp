// The completion list and the parameter hint on the script window's source pane, driven by
// keys offscreen: the list scrolled to the first match with none selected, the arrow keys and
// Enter choosing an item, the hint following the argument and closing on Backspace and Enter.
#include <support/tempdatafolder.h>

#include <script/aiutodigitazione.h>
#include <script/frmlbpopup.h>
#include <script/frmquillex.h>
#include <script/frmtooltip.h>

#include "support/fotografie.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace aiutodigitazione_test {

struct Finestra
{
    TempDataFolder dati;
    frmQuillex f;
    QPlainTextEdit *e = nullptr;
    AiutoDigitazione *aiuto = nullptr;
    Finestra()
    {
        f.resize(900, 500);
        f.show();
        e = f.findChild<QPlainTextEdit *>("text1");
        aiuto = f.findChild<AiutoDigitazione *>();
        e->setFocus();
        e->clear();
    }
    void salva(const QString &nome)
    {
        if (!Fotografie::richieste())
            return;
        Fotografie::salva(f.grab(), nome + QStringLiteral(".png"));
        // The list and the hint are windows of their own.
        if (aiuto->lista()->isVisible())
            Fotografie::salva(aiuto->lista()->grab(), nome + QStringLiteral("_lista.png"));
        if (aiuto->suggerimento())
            Fotografie::salva(aiuto->suggerimento()->grab(), nome + QStringLiteral("_firma.png"));
    }
};

TEST(AiutoDigitazione, TheListOpensOnTheFirstMatchAndReplacesTheTypedWord)
{
    Finestra w;
    w.f.findChild<QToolButton *>("completa")->setChecked(true);
    QTest::keyClicks(w.e, "Es");
    w.aiuto->CercaCompletamento();
    EXPECT_FALSE(w.aiuto->lista()->isVisible()); // two letters never open it
    QTest::keyClicks(w.e, "trazione");
    w.aiuto->CercaCompletamento();
    frmlbpopup *l = w.aiuto->lista();
    ASSERT_TRUE(l->isVisible());
    EXPECT_EQ(l->scelto(), -1);
    EXPECT_EQ(l->List1()->item(l->inCima())->text(), QStringLiteral("EstrazioneAttivata"));
    w.salva(QStringLiteral("frmQuillex_completamento"));
    QTest::keyClick(w.e, Qt::Key_Down);
    EXPECT_EQ(l->List1()->item(l->scelto())->text(), QStringLiteral("EstrazioneAttivata"));
    QTest::keyClick(w.e, Qt::Key_Down);
    QTest::keyClick(w.e, Qt::Key_Up);
    QTest::keyClick(w.e, Qt::Key_Return);
    EXPECT_FALSE(l->isVisible());
    // The word typed at the very start of the text is replaced whole, then the line break.
    EXPECT_EQ(w.e->toPlainText(), QStringLiteral("EstrazioneAttivata\n"));

    // Following the typing, and hidden by a word no item starts with.
    QTest::keyClicks(w.e, "x = ScrivI");
    w.aiuto->CercaCompletamento();
    ASSERT_TRUE(l->isVisible());
    EXPECT_TRUE(l->List1()->item(l->inCima())->text().startsWith("Scrivi"));
    QTest::keyClicks(w.e, "qq");
    EXPECT_FALSE(l->isVisible());
    w.aiuto->CercaCompletamento();
    QTest::keyClick(w.e, Qt::Key_Escape);
    EXPECT_FALSE(l->isVisible());
}

// The list opens by itself after a pause in the typing (no duration is checked: the wait
// only bounds the test).
TEST(AiutoDigitazione, ThePauseOpensTheList)
{
    Finestra w;
    w.f.activateWindow();
    w.f.findChild<QToolButton *>("completa")->setChecked(true);
    QTest::keyClicks(w.e, "Scriv");
    EXPECT_FALSE(w.aiuto->lista()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.aiuto->lista()->isVisible(); }, 10000));
    EXPECT_TRUE(w.e->hasFocus());
    // The editor losing the focus hides it.
    w.e->clearFocus();
    EXPECT_FALSE(w.aiuto->lista()->isVisible());
}

TEST(AiutoDigitazione, TheHintFollowsTheArgumentAndCloses)
{
    Finestra w;
    w.f.findChild<QToolButton *>("suggerimenti")->setChecked(true);
    QTest::keyClicks(w.e, "x = Estratto");
    frmTooltip *t = w.aiuto->suggerimento();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isVisible());
    EXPECT_TRUE(t->firma().startsWith("Estratto ("));
    EXPECT_EQ(t->parametro(), 1);
    QTest::keyClicks(w.e, " (Fn(1), ");
    ASSERT_NE(w.aiuto->suggerimento(), nullptr);
    EXPECT_EQ(w.aiuto->suggerimento()->parametro(), 2);
    w.salva(QStringLiteral("frmQuillex_suggerimento"));
    QTest::keyClick(w.e, Qt::Key_Return);
    EXPECT_EQ(w.aiuto->suggerimento(), nullptr);
    // Backspace back to where the hint appeared closes it.
    QTest::keyClicks(w.e, "Scrivi 1");
    ASSERT_NE(w.aiuto->suggerimento(), nullptr);
    QTest::keyClick(w.e, Qt::Key_Backspace);
    QTest::keyClick(w.e, Qt::Key_Backspace);
    EXPECT_NE(w.aiuto->suggerimento(), nullptr);
    QTest::keyClick(w.e, Qt::Key_Backspace);
    EXPECT_EQ(w.aiuto->suggerimento(), nullptr);
    // Released, the toggle shows no hint.
    w.f.findChild<QToolButton *>("suggerimenti")->setChecked(false);
    QTest::keyClick(w.e, Qt::Key_Return);
    QTest::keyClicks(w.e, "Estratto");
    EXPECT_EQ(w.aiuto->suggerimento(), nullptr);
}

TEST(AiutoDigitazione, TabIndentsTheSelectedLinesAndPastedWordsAreRecased)
{
    Finestra w;
    w.e->setPlainText(QStringLiteral("a\nbc\nd"));
    QTextCursor c = w.e->textCursor();
    c.setPosition(3);
    c.setPosition(5, QTextCursor::KeepAnchor);
    w.e->setTextCursor(c);
    QTest::keyClick(w.e, Qt::Key_Tab);
    EXPECT_EQ(w.e->toPlainText(), QStringLiteral("a\n\tbc\n\td"));
    EXPECT_EQ(w.e->textCursor().selectedText(), QStringLiteral("\tbc\u2029\t"));
    QGuiApplication::clipboard()->setText(QStringLiteral("\ndim x\nscrivi x\n"));
    w.e->moveCursor(QTextCursor::End);
    QTest::keyClick(w.e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.e->toPlainText(), QStringLiteral("a\n\tbc\n\td\nDim x\nScrivi x\n"));
}

} // namespace aiutodigitazione_test
