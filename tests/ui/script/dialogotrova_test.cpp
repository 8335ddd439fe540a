// The find and replace dialog on the script window's panes: one dialog at a time, overlapping
// matches found in turn, Replace acting on an exactly written selection, Replace All counted.
#include <support/tempdatafolder.h>

#include <core/avvisi.h>
#include <script/dialogotrova.h>
#include <script/frmquillex.h>

#include "support/fotografie.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace dialogotrova_test {

void schermata(QWidget &w, const QString &nome)
{
    Fotografie::aRichiesta(w, nome + QStringLiteral(".png"));
}

// Keeps the messages shown while alive.
struct Messaggi
{
    QStringList testi;
    Avvisi::Gestore prima;
    Messaggi() { prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { testi << m.testo; }); }
    ~Messaggi() { Avvisi::imposta(prima); }
};

void clic(DialogoTrova *d, const char *nome)
{
    d->findChild<QPushButton *>(QLatin1String(nome))->click();
}

TEST(DialogoTrova, FindsOverlappingMatchesWithoutWrapping)
{
    TempDataFolder dati;
    Messaggi m;
    frmQuillex f;
    f.show();
    auto *e = f.findChild<QPlainTextEdit *>("text1");
    e->setPlainText(QStringLiteral("aaa"));
    e->moveCursor(QTextCursor::Start);
    f.findChild<QToolButton *>("find")->click();
    DialogoTrova *d = DialogoTrova::aperto();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->objectName(), QStringLiteral("dialogoTrova"));
    d->findChild<QLineEdit *>("testoTrova")->setText(QStringLiteral("aa"));
    clic(d, "trovaSuccessivo");
    EXPECT_EQ(e->textCursor().selectionStart(), 0);
    clic(d, "trovaSuccessivo");
    EXPECT_EQ(e->textCursor().selectionStart(), 1);
    EXPECT_EQ(e->textCursor().selectedText(), QStringLiteral("aa"));
    clic(d, "trovaSuccessivo");
    EXPECT_EQ(m.testi, QStringList({"Nessuna ulteriore ricorrenza trovata."}));
    // A second request while the dialog is open is answered by the open one.
    f.findChild<QAction *>("sostituisci")->trigger();
    EXPECT_EQ(DialogoTrova::aperto(), d);
    d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(DialogoTrova::aperto(), nullptr);
    // On the Debug tab the key does nothing.
    f.findChild<QTabBar *>("TabStrip1")->setCurrentIndex(2);
    f.findChild<QToolButton *>("find")->click();
    EXPECT_EQ(DialogoTrova::aperto(), nullptr);
}

TEST(DialogoTrova, FindsUpwardsFromTheCaret)
{
    TempDataFolder dati;
    Messaggi m;
    frmQuillex f;
    f.show();
    auto *e = f.findChild<QPlainTextEdit *>("text1");
    e->setPlainText(QStringLiteral("aaa"));
    e->moveCursor(QTextCursor::End);
    f.findChild<QToolButton *>("find")->click();
    DialogoTrova *d = DialogoTrova::aperto();
    ASSERT_NE(d, nullptr);
    d->findChild<QRadioButton *>("su")->setChecked(true);
    d->findChild<QLineEdit *>("testoTrova")->setText(QStringLiteral("aa"));
    clic(d, "trovaSuccessivo");
    EXPECT_EQ(e->textCursor().selectionStart(), 1);
    EXPECT_EQ(e->textCursor().selectedText(), QStringLiteral("aa"));
    EXPECT_TRUE(m.testi.isEmpty());
    clic(d, "trovaSuccessivo");
    EXPECT_EQ(e->textCursor().selectionStart(), 1);
    EXPECT_EQ(m.testi, QStringList({"Nessuna ulteriore ricorrenza trovata."}));
    d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(DialogoTrova, ReplaceAndReplaceAllOnTheSource)
{
    TempDataFolder dati;
    Messaggi m;
    frmQuillex f;
    f.show();
    auto *e = f.findChild<QPlainTextEdit *>("text1");
    e->setPlainText(QStringLiteral("A a"));
    e->moveCursor(QTextCursor::Start);
    f.findChild<QAction *>("sostituisci")->trigger();
    DialogoTrova *d = DialogoTrova::aperto();
    ASSERT_NE(d, nullptr);
    d->findChild<QLineEdit *>("testoTrova")->setText(QStringLiteral("a"));
    d->findChild<QLineEdit *>("testoSostituto")->setText(QStringLiteral("b"));
    clic(d, "sostituisci"); // nothing selected: finds "A" and selects it
    EXPECT_EQ(e->textCursor().selectedText(), QStringLiteral("A"));
    clic(d, "sostituisci"); // "A" is not written as "a": left, the next one selected
    EXPECT_EQ(e->toPlainText(), QStringLiteral("A a"));
    EXPECT_EQ(e->textCursor().selectionStart(), 2);
    clic(d, "sostituisci");
    EXPECT_EQ(e->toPlainText(), QStringLiteral("A b"));
    e->setPlainText(QStringLiteral("aaa"));
    e->moveCursor(QTextCursor::End);
    d->findChild<QLineEdit *>("testoSostituto")->setText(QStringLiteral("aa"));
    m.testi.clear();
    schermata(*d, QStringLiteral("dialogoSostituisci"));
    clic(d, "sostituisciTutto");
    EXPECT_EQ(e->toPlainText(), QStringLiteral("aaaaaa"));
    EXPECT_EQ(m.testi, QStringList({"La ricerca è terminata. 3 sostituzioni effettuate."}));
    // A read-only pane (an enciphered script's notice) is never changed.
    e->setReadOnly(true);
    clic(d, "sostituisciTutto");
    e->moveCursor(QTextCursor::Start);
    clic(d, "sostituisci");
    clic(d, "sostituisci");
    EXPECT_EQ(e->toPlainText(), QStringLiteral("aaaaaa"));
    d->close();
}

} // namespace dialogotrova_test
