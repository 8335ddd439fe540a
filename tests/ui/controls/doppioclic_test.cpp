// The push button under a double click, as the window system delivers it (press, release,
// press, double click, release): one Click for the first press, DoubleClick for the second,
// so a command runs once and a check button keeps its new state; and an option button cleared
// from code stays cleared.
#include <controls/vqbuttons_h.h>

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>

#include <gtest/gtest.h>

namespace doppioclic_test {

void invia(QWidget &w, QEvent::Type tipo, Qt::MouseButtons premuti)
{
    const QPointF c(w.width() / 2.0, w.height() / 2.0);
    QMouseEvent e(tipo, c, w.mapToGlobal(c), Qt::LeftButton, premuti, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

void doppioClic(QWidget &w)
{
    invia(w, QEvent::MouseButtonPress, Qt::LeftButton);
    invia(w, QEvent::MouseButtonRelease, Qt::NoButton);
    invia(w, QEvent::MouseButtonPress, Qt::LeftButton);
    invia(w, QEvent::MouseButtonDblClick, Qt::LeftButton);
    invia(w, QEvent::MouseButtonRelease, Qt::NoButton);
}

TEST(DoppioClic, RaisesOneClickAndDoubleClickInEveryMode)
{
    struct Caso
    {
        int modo;
        bool valoreIniziale;
        bool valoreDopo;
    } casi[] = {
        {0, false, false}, // command
        {1, false, true},  // check: set once, not toggled back
        {1, true, false},
        {2, false, true}, // option: set
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.modo);
        QWidget finestra;
        vqButtons_H b(QStringLiteral("Elabora"), &finestra);
        vqButtons_H altra(QStringLiteral("Altra"), &finestra); // an option's group has two
        altra.setMode(2);
        b.setMode(c.modo);
        b.setValue(c.valoreIniziale);
        b.resize(90, 30);
        QStringList eventi;
        QObject::connect(&b, &vqButtons_H::Click, &b, [&] { eventi << QStringLiteral("Click"); });
        QObject::connect(&b, &vqButtons_H::DoubleClick, &b,
                         [&](int k) { eventi << QStringLiteral("DoubleClick%1").arg(k); });
        doppioClic(b);
        EXPECT_EQ(eventi, (QStringList{QStringLiteral("Click"), QStringLiteral("DoubleClick1")}));
        EXPECT_EQ(b.Value(), c.valoreDopo);
        EXPECT_FALSE(b.isDown());
        // The next single click is a click again.
        eventi.clear();
        invia(b, QEvent::MouseButtonPress, Qt::LeftButton);
        invia(b, QEvent::MouseButtonRelease, Qt::NoButton);
        EXPECT_EQ(eventi.size(), c.modo == 2 ? 0 : 1)
            << eventi.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(DoppioClic, AnOptionClearedFromCodeStaysClearedAndSettingOneClearsTheOthers)
{
    QWidget finestra;
    vqButtons_H *b[3];
    for (int i = 0; i < 3; ++i) {
        b[i] = new vqButtons_H(QStringLiteral("Opzione %1").arg(i + 1), &finestra);
        b[i]->setMode(2);
    }
    b[1]->setValue(true);
    b[1]->setValue(false);
    for (vqButtons_H *o : b)
        EXPECT_FALSE(o->Value());
    b[0]->setValue(true);
    b[2]->setValue(true);
    EXPECT_FALSE(b[0]->Value());
    EXPECT_TRUE(b[2]->Value());
    b[2]->setValue(false);
    EXPECT_FALSE(b[2]->Value());
    // Still one group for the user.
    b[0]->click();
    b[1]->click();
    EXPECT_FALSE(b[0]->Value());
    EXPECT_TRUE(b[1]->Value());
}

} // namespace doppioclic_test
