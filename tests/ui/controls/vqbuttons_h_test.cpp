// The push button: caption rules, modes and the Click event.
#include <controls/vqbuttons_h.h>

#include <QList>
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace vqbuttons_h_test {

// Press and release of one mouse button in the middle of a widget.
void clicca(QWidget *w, Qt::MouseButton b)
{
    const QPointF c(w->width() / 2.0, w->height() / 2.0);
    const QPointF g = w->mapToGlobal(c);
    QMouseEvent press(QEvent::MouseButtonPress, c, g, b, b, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, c, g, b, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Counts the Click events of a button.
struct ContaClick
{
    explicit ContaClick(vqButtons_H *b)
    {
        QObject::connect(b, &vqButtons_H::Click, b, [this] { ++n; });
    }
    int n = 0;
};

TEST(vqButtons_H, CaptionTurnsDoubleBarIntoLineBreak)
{
    vqButtons_H b;
    b.setCaption(QStringLiteral("Tabella||Risultati"));
    EXPECT_EQ(b.Caption(), QStringLiteral("Tabella||Risultati"));
    EXPECT_EQ(b.text(), QStringLiteral("Tabella\nRisultati"));
}

TEST(vqButtons_H, LeftClickRaisesClickAndRightClickDoesNot)
{
    vqButtons_H b(QStringLiteral("Ok"));
    b.resize(90, 40);
    ContaClick click(&b);
    QList<int> down;
    QObject::connect(&b, &vqButtons_H::MouseDown, &b,
                     [&down](int button, int, double, double) { down << button; });
    clicca(&b, Qt::LeftButton);
    clicca(&b, Qt::RightButton);
    EXPECT_EQ(click.n, 1);
    ASSERT_EQ(down.size(), 2);
    EXPECT_EQ(down.at(1), 2);
}

TEST(vqButtons_H, DisabledButtonRaisesNoClick)
{
    vqButtons_H b(QStringLiteral("Elabora"));
    b.resize(90, 40);
    b.setEnabled(false);
    ContaClick click(&b);
    clicca(&b, Qt::LeftButton);
    EXPECT_EQ(click.n, 0);
}

TEST(vqButtons_H, CheckModeTogglesValueAndCommandModeHasNone)
{
    vqButtons_H b;
    b.resize(90, 40);
    b.setValue(true);
    EXPECT_FALSE(b.Value());
    b.setMode(1);
    ContaClick click(&b);
    clicca(&b, Qt::LeftButton);
    EXPECT_TRUE(b.Value());
    clicca(&b, Qt::LeftButton);
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(click.n, 2);
    b.setValue(true);
    b.setMode(0);
    EXPECT_FALSE(b.Value());
}

TEST(vqButtons_H, OptionButtonsOfOneParentExcludeEachOther)
{
    QWidget w;
    vqButtons_H a(&w), b(&w), c(&w);
    for (auto *x : {&a, &b, &c}) {
        x->setMode(2);
        x->resize(60, 30);
    }
    a.setValue(true);
    ContaClick click(&b);
    clicca(&b, Qt::LeftButton);
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
    EXPECT_FALSE(c.Value());
    EXPECT_EQ(click.n, 1);
}

TEST(vqButtons_H, PictureFromResourceIdAndUnknownId)
{
    vqButtons_H b;
    b.setPictureId(2406);
    EXPECT_FALSE(b.Picture().isNull());
    b.setPictureId(9999);
    EXPECT_TRUE(b.Picture().isNull());
}

// The events of a button in the order they came, as short words.
struct Diario
{
    explicit Diario(vqButtons_H *b)
    {
        QObject::connect(b, &vqButtons_H::Click, b, [this] { voci << "Click"; });
        QObject::connect(b, &vqButtons_H::MouseDown, b, [this](int k, int, double, double) {
            voci << QStringLiteral("MouseDown%1").arg(k);
        });
        QObject::connect(b, &vqButtons_H::MouseUp, b, [this](int k, int, double, double) {
            voci << QStringLiteral("MouseUp%1").arg(k);
        });
        QObject::connect(b, &vqButtons_H::KeyDown, b,
                         [this](int k, int) { voci << QStringLiteral("KeyDown%1").arg(k); });
        QObject::connect(b, &vqButtons_H::KeyUp, b,
                         [this](int k, int) { voci << QStringLiteral("KeyUp%1").arg(k); });
        QObject::connect(b, &vqButtons_H::MouseOnButton, b, [this](bool on) {
            voci << (on ? QStringLiteral("On") : QStringLiteral("Off"));
        });
        QObject::connect(b, &vqButtons_H::DoubleClick, b,
                         [this](int k) { voci << QStringLiteral("DoubleClick%1").arg(k); });
    }
    QStringList voci;
};

// A window with three option buttons side by side, shown and active.
struct TreOpzioni
{
    TreOpzioni()
    {
        // A command button first, which takes the focus when the window opens.
        comando = new vqButtons_H(QStringLiteral("Ok"), &w);
        comando->setGeometry(10, 40, 80, 25);
        for (int i = 0; i < 3; ++i) {
            b[i] = new vqButtons_H(QStringLiteral("Opzione %1").arg(i + 1), &w);
            b[i]->setMode(2);
            b[i]->setGeometry(10 + 90 * i, 10, 80, 25);
        }
        w.resize(300, 80);
    }
    void mostra()
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    QWidget w;
    vqButtons_H *comando = nullptr;
    vqButtons_H *b[3] = {};
};

TEST(vqButtons_H, SetOptionClickedAgainSaysNothing)
{
    TreOpzioni g;
    g.b[0]->setValue(true);
    Diario d(g.b[1]);
    clicca(g.b[1], Qt::LeftButton);
    EXPECT_FALSE(g.b[0]->Value());
    EXPECT_TRUE(g.b[1]->Value());
    EXPECT_FALSE(g.b[2]->Value());
    clicca(g.b[1], Qt::LeftButton);
    g.b[1]->click();
    EXPECT_TRUE(g.b[1]->Value());
    EXPECT_EQ(d.voci, (QStringList{"MouseDown1", "Click", "MouseUp1", "MouseDown1", "MouseUp1"}));
}

TEST(vqButtons_H, ADestroyedOptionLeavesItsGroup)
{
    TreOpzioni g;
    g.b[1]->setValue(true);
    delete g.b[1];
    g.b[0]->setValue(true);
    clicca(g.b[2], Qt::LeftButton);
    EXPECT_FALSE(g.b[0]->Value());
    EXPECT_TRUE(g.b[2]->Value());
    // An option that became a check button is no longer cleared by the others.
    g.b[0]->setMode(1);
    g.b[0]->setValue(true);
    EXPECT_TRUE(g.b[2]->Value());
    EXPECT_TRUE(g.b[0]->Value());
}

TEST(vqButtons_H, ValueFromCodeRaisesNothing)
{
    TreOpzioni g;
    Diario d(g.b[2]);
    int cambi = 0;
    QObject::connect(g.b[2], &QAbstractButton::toggled, g.b[2], [&cambi] { ++cambi; });
    g.b[2]->setValue(true);
    EXPECT_TRUE(g.b[2]->Value());
    g.b[0]->setValue(true);
    EXPECT_FALSE(g.b[2]->Value());
    EXPECT_TRUE(d.voci.isEmpty());
    EXPECT_EQ(cambi, 1); // cleared by the other option, set silently
}

TEST(vqButtons_H, RightButtonNeitherClicksNorToggles)
{
    vqButtons_H b(QStringLiteral("Spunta"));
    b.resize(90, 30);
    b.setMode(1);
    Diario d(&b);
    clicca(&b, Qt::RightButton);
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(d.voci, (QStringList{"MouseDown2", "MouseUp2"}));
    QTest::mouseDClick(&b, Qt::RightButton);
    EXPECT_TRUE(d.voci.contains("DoubleClick2"));
    EXPECT_FALSE(b.Value());
}

TEST(vqButtons_H, LeftDoubleClickPressesTheButtonAgain)
{
    vqButtons_H b(QStringLiteral("Doppio"));
    b.resize(90, 30);
    clicca(&b, Qt::LeftButton);
    Diario d(&b);
    const QPointF c(45, 15);
    QMouseEvent doppio(QEvent::MouseButtonDblClick, c, b.mapToGlobal(c), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &doppio);
    EXPECT_TRUE(b.isDown());
    EXPECT_EQ(d.voci, (QStringList{"DoubleClick1", "MouseDown1"}));
}

TEST(vqButtons_H, SpaceOnCommandClicksBeforeKeyUpAndOnCheckAfter)
{
    vqButtons_H comando(QStringLiteral("Elabora"));
    comando.resize(90, 30);
    Diario dc(&comando);
    QTest::keyClick(&comando, Qt::Key_Space);
    EXPECT_EQ(dc.voci, (QStringList{"KeyDown32", "Click", "KeyUp32"}));

    vqButtons_H spunta(QStringLiteral("Spunta"));
    spunta.resize(90, 30);
    spunta.setMode(1);
    Diario ds(&spunta);
    QTest::keyClick(&spunta, Qt::Key_Space);
    EXPECT_EQ(ds.voci, (QStringList{"KeyDown32", "KeyUp32", "Click"}));
    EXPECT_TRUE(spunta.Value());
}

TEST(vqButtons_H, ArrowsMoveTheFocusAndSetTheOptionReached)
{
    TreOpzioni g;
    g.b[0]->setValue(true);
    g.mostra();
    g.b[0]->setFocus();
    ASSERT_TRUE(g.b[0]->hasFocus());
    Diario d0(g.b[0]), d1(g.b[1]);
    QTest::keyPress(g.b[0], Qt::Key_Right);
    ASSERT_TRUE(g.b[1]->hasFocus());
    QTest::keyRelease(g.b[1], Qt::Key_Right);
    EXPECT_TRUE(g.b[1]->Value());
    EXPECT_FALSE(g.b[0]->Value());
    EXPECT_TRUE(d0.voci.isEmpty());
    EXPECT_EQ(d1.voci, QStringList{"Click"});
}

TEST(vqButtons_H, FocusOnAnUnsetOptionOfAnUnsetGroupSetsIt)
{
    TreOpzioni g;
    g.mostra();
    Diario d(g.b[1]);
    g.b[1]->setFocus();
    EXPECT_TRUE(g.b[1]->Value());
    EXPECT_EQ(d.voci, QStringList{"Click"});
    // With an option set, the focus changes nothing.
    Diario d2(g.b[2]);
    g.b[2]->setFocus();
    EXPECT_FALSE(g.b[2]->Value());
    EXPECT_TRUE(d2.voci.isEmpty());
}

TEST(vqButtons_H, EnterReachesADefaultCommandButNotADefaultCheck)
{
    QDialog w;
    auto *comando = new vqButtons_H(QStringLiteral("Ok"), &w);
    comando->setGeometry(10, 10, 80, 25);
    comando->setDefault(true);
    auto *altro = new vqButtons_H(QStringLiteral("Altro"), &w);
    altro->setGeometry(100, 10, 80, 25);
    w.show();
    QApplication::setActiveWindow(&w);
    altro->setFocus();
    ContaClick click(comando);
    QTest::keyClick(altro, Qt::Key_Return);
    EXPECT_EQ(click.n, 1);

    comando->setMode(1);
    QTest::keyClick(altro, Qt::Key_Return);
    EXPECT_EQ(click.n, 1);
    EXPECT_FALSE(comando->Value());
}

TEST(vqButtons_H, HoverEntersAndLeavesOnce)
{
    vqButtons_H b(QStringLiteral("Sopra"));
    b.resize(90, 30);
    Diario d(&b);
    const QPointF c(10, 10);
    QEnterEvent entra(c, c, b.mapToGlobal(c));
    QApplication::sendEvent(&b, &entra);
    QApplication::sendEvent(&b, &entra);
    EXPECT_TRUE(b.Hovering());
    QEvent esce(QEvent::Leave);
    QApplication::sendEvent(&b, &esce);
    QApplication::sendEvent(&b, &esce);
    EXPECT_FALSE(b.Hovering());
    EXPECT_EQ(d.voci, (QStringList{"On", "Off"}));
}

TEST(vqButtons_H, AccessKeyIsTheFirstSingleAmpersand)
{
    vqButtons_H b;
    b.setCaption(QStringLiteral("&Apri&&chiudi"));
    EXPECT_EQ(b.shortcut(), QKeySequence(Qt::ALT | Qt::Key_A));
    b.setCaption(QStringLiteral("Sale && &Tabacchi"));
    EXPECT_EQ(b.shortcut(), QKeySequence(Qt::ALT | Qt::Key_T));
    b.setCaption(QStringLiteral("Senza tasto"));
    EXPECT_TRUE(b.shortcut().isEmpty());
}

TEST(vqButtons_H, RefusedValuesLeaveThePropertiesAsTheyWere)
{
    vqButtons_H b(QStringLiteral("Ok"));
    b.resize(75, 23);
    b.setPictureSize(5);
    EXPECT_EQ(b.PictureSize(), 0);
    b.setPictureSize(3);
    EXPECT_EQ(b.PictureSize(), 3);
    b.setButtonShape(7); // no bitmap picture
    EXPECT_EQ(b.ButtonShape(), 0);
    b.setPictureId(2406);
    b.setPictureAlign(4);
    b.setCaptionAlign(0);
    EXPECT_EQ(b.CaptionAlign(), 2);
    b.setButtonStyle(8);
    EXPECT_EQ(b.ButtonStyle(), 0);
    b.setBackColor(VqColors::rgb(200, 0, 0));
    EXPECT_EQ(b.HoverBackColor(), VqColors::rgb(200, 0, 0));
    b.setFontStyle(10);
    EXPECT_EQ(b.FontStyle(), 10);
    b.setButtonShape(1);
    EXPECT_GE(b.width(), 75);
    EXPECT_EQ(b.Outline().insetLeft, 24);
}

} // namespace vqbuttons_h_test
