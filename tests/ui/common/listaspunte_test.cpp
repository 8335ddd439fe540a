// Check-box list: ticks are the selection; the item-check event.
#include "selettoriprove.h"
#include "support/qtprinters.h"

#include <common/listaspunte.h>

#include <gtest/gtest.h>

namespace listaspunte_test {

TEST(ListaSpunte, TicksAreTheSelection)
{
    ListaSpunte l;
    QList<int> eventi;
    QObject::connect(&l, &ListaSpunte::ItemCheck, &l, [&](int i) { eventi << i; });
    l.AddItem(QStringLiteral("Primo"));
    l.AddItem(QStringLiteral("Secondo"));
    EXPECT_EQ(l.ListCount(), 2);
    EXPECT_EQ(l.List(1), QStringLiteral("Secondo"));
    EXPECT_EQ(l.List(5), QString());
    EXPECT_TRUE(eventi.isEmpty()); // filling raises nothing
    l.setSelected(1, true);
    EXPECT_TRUE(l.Selected(1));
    EXPECT_FALSE(l.Selected(0));
    EXPECT_FALSE(l.Selected(9));
    l.setListIndex(0);
    l.show();
    Prove::tasto(&l, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(l.Selected(0));
    EXPECT_EQ(l.ListIndex(), 0);
    EXPECT_EQ(eventi, (QList<int>{1, 0}));
    l.selezionaTutti(false);
    EXPECT_EQ(l.SelCount(), 0);
    l.Clear();
    EXPECT_EQ(l.ListCount(), 0);
}

} // namespace listaspunte_test
