// Euro box: rounding on Enter, click and focus loss; typing rules; colours.
#include "selettoriprove.h"
#include "support/qtprinters.h"

#include <common/txteuro.h>

#include <gtest/gtest.h>

namespace txteuro_test {

TEST(txteuro, EnterRoundsToFiveCentsAndRaisesChange)
{
    const struct { const char *typed; const char *shown; } casi[] = {
        {"1,23", "1,25"}, {"1,22", "1,20"}, {"1,27", "1,25"}, {"1,28", "1,30"},
        {"0,99", "1,00"}, {"2,00", "2,00"}, {"", "0,00"}, {"abc", "0,00"},
        {"12a34,5", "1.234,50"},
    };
    for (const auto &c : casi) {
        txteuro t;
        int change = 0;
        QObject::connect(&t, &txteuro::Change, &t, [&] { ++change; });
        Prove::scrivi(&t, QString::fromLatin1(c.typed));
        Prove::tasto(&t, Qt::Key_Return);
        EXPECT_EQ(t.text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(change, 1);
    }
}

TEST(txteuro, SetValoreShowsMoneyTextWithoutEvent)
{
    txteuro t;
    int change = 0;
    QObject::connect(&t, &txteuro::Change, &t, [&] { ++change; });
    t.setValore(Vb::toCurrency(1234.5));
    EXPECT_EQ(t.text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(t.valore(), Vb::toCurrency(1234.5));
    EXPECT_EQ(change, 0);
    Prove::clicca(&t); // a click in the box rounds and raises
    EXPECT_EQ(change, 1);
    EXPECT_EQ(t.text(), QStringLiteral("1.234,50"));
    t.clear();
    EXPECT_EQ(t.valore(), 0);
}

TEST(txteuro, FocusLossRounds)
{
    QWidget w;
    auto *t = new txteuro(&w);
    auto *altro = new txteuro(&w);
    altro->move(0, 40);
    w.show();
    QApplication::setActiveWindow(&w);
    t->seleztutto();
    Prove::scrivi(t, QStringLiteral("3,01"));
    altro->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(t->text(), QStringLiteral("3,00"));
}

TEST(txteuro, DisabledBoxIsGrey)
{
    QWidget w;
    auto *attivo = new txteuro(&w);
    auto *spento = new txteuro(&w);
    spento->move(0, 30);
    attivo->setValore(Vb::toCurrency(10));
    spento->setValore(Vb::toCurrency(2.5));
    spento->setEnabled(false);
    w.resize(140, 60);
    const QImage img = w.grab().toImage();
    EXPECT_EQ(img.pixelColor(spento->geometry().center() + QPoint(-40, 0)),
              QColor(222, 222, 222));
    EXPECT_EQ(img.pixelColor(attivo->geometry().center() + QPoint(-40, 0)), QColor(Qt::white));
    Prove::fotografa(&w, QStringLiteral("txteuro"));
}

} // namespace txteuro_test
