// Wheel selector: box events, the two buttons, texts and vectors.
#include "selettoriprove.h"
#include "support/qtprinters.h"

#include <common/selezruote.h>

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace selezruote_test {

TEST(SelezRuote, BoxesTellTheirIndexWhenChangedByUserOrCode)
{
    SelezRuote s;
    s.resize(s.sizeHint());
    QList<int> indici;
    QObject::connect(&s, &SelezRuote::Click, &s, [&](int i) { indici << i; });
    auto *bari = s.findChild<QCheckBox *>(QStringLiteral("Check1(0)"));
    ASSERT_NE(bari, nullptr);
    EXPECT_EQ(bari->text(), QStringLiteral("Bari"));
    EXPECT_EQ(s.findChild<QCheckBox *>(QStringLiteral("Check1(10)"))->text(),
              QStringLiteral("Nazionale"));
    bari->click();
    s.setSelected(5, true);
    s.setSelected(5, true); // no change, no event
    EXPECT_EQ(indici, (QList<int>{0, 5}));
    EXPECT_EQ(s.getStringaRuote(), QStringLiteral("Ba.Na"));
}

TEST(SelezRuote, TutteAndNessunaLeaveTheNazionale)
{
    SelezRuote s;
    int tutte = 0, nessuna = 0;
    QObject::connect(&s, &SelezRuote::clickTutte, &s, [&] { ++tutte; });
    QObject::connect(&s, &SelezRuote::clickNess, &s, [&] { ++nessuna; });
    s.setSelected(10, true);
    s.findChild<QPushButton *>(QStringLiteral("CmdTutte"))->click();
    EXPECT_EQ(s.SelCount(), 11);
    EXPECT_EQ(s.getStringaRuote(), QStringLiteral("Ba.Ca.Fi.Ge.Mi.Na.Pa.Ro.To.Ve.Nz"));
    s.findChild<QPushButton *>(QStringLiteral("CmdNessuna"))->click();
    EXPECT_EQ(s.SelCount(), 1);
    EXPECT_EQ(s.SelCount(true), s.SelCount(false));
    EXPECT_EQ(s.getStringaRuote(), QStringLiteral("Nz"));
    EXPECT_EQ(tutte, 1);
    EXPECT_EQ(nessuna, 1);
}

TEST(SelezRuote, SearchParametersRoundTrip)
{
    SelezRuote s;
    QList<bool> v(12, false);
    v[1] = v[6] = v[11] = true;
    s.copiaSel(v);
    EXPECT_EQ(s.getStringaRuote(), QStringLiteral("Ba.Na.Nz"));
    QList<bool> letti(12, true);
    s.getVettoreSel(letti);
    EXPECT_EQ(letti.mid(1), v.mid(1));
    EXPECT_TRUE(letti[0]); // element 0 is not the selector's
    s.selTutte(false);
    EXPECT_TRUE(s.Selected(10));
    EXPECT_EQ(s.SelCount(), 1);
    s.setEnabled(false);
    EXPECT_FALSE(s.findChild<QPushButton *>(QStringLiteral("CmdTutte"))->isEnabled());
    s.setEnabled(true);
    s.resize(s.sizeHint());
    Prove::fotografa(&s, QStringLiteral("SelezRuote"));
}

} // namespace selezruote_test
