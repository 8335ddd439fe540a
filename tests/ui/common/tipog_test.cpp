// Game selector: events, pictures, tooltip, caption and the game menu.
#include "selettoriprove.h"
#include "support/qtprinters.h"

#include <common/tipog.h>
#include <core/principale.h>

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

namespace tipog_test {

struct Conta
{
    explicit Conta(tipog *t) { QObject::connect(t, &tipog::giococambiato, t, [this] { ++n; }); }
    int n = 0;
};

// Clicks the selector and picks the game from its menu (or closes it with -1).
void scegli(tipog *t, int gioco)
{
    QTimer::singleShot(0, t, [t, gioco] {
        QMenu *m = t->menuAperto();
        ASSERT_NE(m, nullptr);
        if (gioco < 0) {
            m->close();
            return;
        }
        auto *a = m->findChild<QAction *>(QStringLiteral("mnuli(%1)").arg(gioco));
        ASSERT_NE(a, nullptr);
        m->setActiveAction(a);
        Prove::tasto(m, Qt::Key_Return);
    });
    Prove::clicca(t);
}

TEST(tipog, WritingTheGameRaisesOnlyOnChange)
{
    Prove::Ambiente amb;
    tipog t;
    Conta c(&t);
    EXPECT_EQ(t.gioco(), 0);
    t.setGioco(0);
    EXPECT_EQ(c.n, 0);
    t.setGioco(1);
    EXPECT_EQ(c.n, 1);
    EXPECT_EQ(t.toolTip(), QStringLiteral("SuperEnalotto"));
    t.setGioco(1);
    EXPECT_EQ(c.n, 1);
    t.setGioco(8); // not a game
    EXPECT_EQ(t.gioco(), 1);
}

TEST(tipog, PictureAndCaptionFollowTheSize)
{
    tipog t;
    t.show();
    t.setGioco(2);
    t.resize(37, 33); // 555 x 495 twips: large picture, no caption
    EXPECT_EQ(t.iconSize(), QSize(32, 32));
    EXPECT_TRUE(t.text().isEmpty());
    EXPECT_FALSE(t.icon().isNull());
    t.resize(120, 24); // wider than 1000 twips, lower than 495: name and small picture
    EXPECT_EQ(t.text(), QStringLiteral("10eLotto"));
    EXPECT_EQ(t.iconSize(), QSize(16, 16));
    Prove::fotografa(&t, QStringLiteral("tipog_largo"));
}

TEST(tipog, MenuChoiceRaisesEvenForTheSameGame)
{
    tipog t;
    t.resize(37, 33);
    Conta c(&t);
    scegli(&t, 0);
    EXPECT_EQ(c.n, 1);
    EXPECT_EQ(t.gioco(), 0);
    scegli(&t, 5);
    EXPECT_EQ(c.n, 2);
    EXPECT_EQ(t.gioco(), 5);
    EXPECT_EQ(t.toolTip(), QStringLiteral("EuroJackpot"));
    scegli(&t, -1); // closed without a choice
    EXPECT_EQ(c.n, 2);
    EXPECT_EQ(t.gioco(), 5);
}

TEST(tipog, WithheldGamesAreNotOffered)
{
    tipog t;
    t.setgiocoattivo(3, false);
    t.setgiocoattivo(6, true);
    bool visto = false;
    QTimer::singleShot(0, &t, [&] {
        QMenu *m = t.menuAperto();
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(m->findChild<QAction *>(QStringLiteral("mnuli(3)"))->isVisible());
        EXPECT_TRUE(m->findChild<QAction *>(QStringLiteral("mnuli(6)"))->isVisible());
        EXPECT_TRUE(m->findChild<QAction *>(QStringLiteral("mnuli(0)"))->isChecked());
        Prove::fotografa(m, QStringLiteral("tipog_menu"));
        visto = true;
        m->close();
    });
    Prove::clicca(&t);
    EXPECT_TRUE(visto);
}

TEST(tipog, OffersTheGamesEnabledWhenCreated)
{
    const auto prima = Principale::GiochiAttivi();
    for (int g = 0; g < 8; ++g)
        Principale::ImpostaGiocoAttivo(g, g == 0 || g == 4);
    tipog t;
    for (int g = 0; g < 8; ++g)
        Principale::ImpostaGiocoAttivo(g, prima[g]);
    EXPECT_TRUE(t.giocoattivo(4));
    EXPECT_FALSE(t.giocoattivo(1));
}

} // namespace tipog_test
