// The push button: caption rules, modes and the Click event.
#include <controls/vqbuttons_h.h>

#include <QList>
#include <QApplication>
#include <QMouseEvent>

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

} // namespace vqbuttons_h_test
