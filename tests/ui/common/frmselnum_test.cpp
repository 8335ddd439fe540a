// Formation selector and Principale::ScegliNumeri.
#include "selettoriprove.h"
#include "support/qtprinters.h"
#include "support/allamodale.h"

#include <common/ctlnumsel.h>
#include <common/frmselnum.h>
#include <common/listaspunte.h>
#include <controls/vqbuttons_h.h>

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace frmselnum_test {

TEST(frmSelNum, GameDecidesGridSizeAndExtras)
{
    Prove::Ambiente amb;
    frmSelNum f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Selettore Formazioni"));
    f.setGioco(0);
    EXPECT_FALSE(f.List1->isHidden());
    EXPECT_TRUE(f.chkjolly->isHidden());
    EXPECT_TRUE(f.Check1->isHidden());
    f.setGioco(7);
    EXPECT_EQ(f.ctlNumSel1->numeri(), 55);
    EXPECT_TRUE(f.List1->isHidden());
    EXPECT_FALSE(f.chkjolly->isHidden());
    EXPECT_EQ(f.chkjolly->text(), QStringLiteral("Numero jolly"));
}

TEST(frmSelNum, SetNumReadsFormationsSeparatedBySemicolons)
{
    Prove::Ambiente amb;
    frmSelNum f;
    f.setGioco(0);
    EXPECT_TRUE(f.setNum(QString()));
    EXPECT_TRUE(f.setNum(QStringLiteral("33.5;12-5")));
    EXPECT_EQ(f.getNumStr(), QStringLiteral("05.12.33"));
    EXPECT_TRUE(amb.messaggi.isEmpty());
    frmSelNum g;
    g.setGioco(6);
    EXPECT_FALSE(g.setNum(QStringLiteral("21;x")));
    EXPECT_EQ(amb.messaggi.size(), 2); // both formations refused, both messages shown
    EXPECT_EQ(g.getNumStr(), QString());
}

TEST(frmSelNum, ScegliNumeriAddsSemicolonWhenAppendIsTicked)
{
    Prove::Ambiente amb;
    QString testo = QStringLiteral("3.4");
    Modali::allaProssima<frmSelNum>([](frmSelNum *f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Selettore Formazioni - 10eLotto"));
        EXPECT_FALSE(f->Image1->pixmap().isNull());
        EXPECT_TRUE(f->Check1->isVisible());
        EXPECT_EQ(f->ctlNumSel1->getStrNums(), QStringLiteral("03.04"));
        f->ctlNumSel1->setNumero(90, true);
        f->Check1->setChecked(true);
        Prove::fotografa(f, QStringLiteral("frmSelNum"));
        Prove::clicca(f->findChild<vqButtons_H *>(QStringLiteral("CmdOk")));
    });
    EXPECT_TRUE(Principale::ScegliNumeri(testo, true, 2));
    EXPECT_EQ(testo, QStringLiteral("03.04.90;"));
}

TEST(frmSelNum, ScegliNumeriWithoutAppendOrCancelled)
{
    Prove::Ambiente amb;
    QString testo = QStringLiteral("1.2");
    Modali::allaProssima<frmSelNum>([](frmSelNum *f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Selettore Formazioni"));
        EXPECT_FALSE(f->Check1->isVisible());
        EXPECT_TRUE(f->List1->isVisible());
        Prove::fotografa(f, QStringLiteral("frmSelNum_lotto"));
        Prove::clicca(f->findChild<vqButtons_H *>(QStringLiteral("CmdOk")));
    });
    EXPECT_TRUE(Principale::ScegliNumeri(testo, false, 0));
    EXPECT_EQ(testo, QStringLiteral("01.02"));

    Modali::allaProssima<frmSelNum>([](frmSelNum *m) {
        m->ctlNumSel1->setNumero(7, true);
        Prove::clicca(m->findChild<vqButtons_H *>(QStringLiteral("CmdAnnulla")));
    });
    EXPECT_FALSE(Principale::ScegliNumeri(testo, true, 0));
    EXPECT_EQ(testo, QStringLiteral("01.02"));
}

TEST(frmSelNum, UnreadableTextIsNotShown)
{
    Prove::Ambiente amb;
    QString testo = QStringLiteral("abc");
    EXPECT_FALSE(Principale::ScegliNumeri(testo, false, 0)); // no dialog: exec would hang
    EXPECT_EQ(testo, QStringLiteral("abc"));
    EXPECT_EQ(amb.messaggi.size(), 1);
}

} // namespace frmselnum_test
