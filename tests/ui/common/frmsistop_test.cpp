// Option dialog: defaults, sliders dragging each other, Ok and Annulla.
#include "selettoriprove.h"
#include "support/qtprinters.h"
#include "support/allamodale.h"

#include <common/frmsistop.h>
#include <controls/vqbuttons_h.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

namespace frmsistop_test {

TEST(frmSistOp, Defaults)
{
    Prove::Ambiente amb;
    frmSistOp f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Operazioni tra Sistemi"));
    EXPECT_TRUE(f.findChild<QLabel *>(QStringLiteral("Label1"))->text().startsWith(
        QStringLiteral("Selezionare il tipo di operazione")));
    EXPECT_FALSE(f.Combo1->isHidden());
    EXPECT_TRUE(f.Combo2->isHidden());
    EXPECT_TRUE(f.lblcombo2->isHidden());
    EXPECT_TRUE(f.Text1->isHidden());
    EXPECT_TRUE(f.Slider1[0]->isHidden());
    EXPECT_TRUE(f.Label2->isHidden());
    EXPECT_EQ(f.CmdAnnulla->Caption(), QStringLiteral("Annulla"));
    EXPECT_FALSE(f.risposta);
}

TEST(frmSistOp, SlidersDragEachOther)
{
    frmSistOp f;
    f.mostraCursori(true);
    f.impostaCursori(1, 10, 1, 5);
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Colonne da 1 a 5"));
    auto *s0 = f.findChild<QSlider *>(QStringLiteral("Slider1(0)"));
    auto *s1 = f.findChild<QSlider *>(QStringLiteral("Slider1(1)"));
    s0->setValue(8);
    EXPECT_EQ(s0->value(), 8);
    EXPECT_EQ(s1->value(), 8);
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Colonne da 8 a 8"));
    s1->setValue(3);
    EXPECT_EQ(s0->value(), 3);
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Colonne da 3 a 3"));
}

TEST(frmSistOp, OkAndAnnullaHideWithTheAnswer)
{
    frmSistOp f;
    f.setWindowTitle(QStringLiteral("Esporta tabelle"));
    f.Combo1->addItems({QStringLiteral("Tabelle 90"), QStringLiteral("Tabelle 40")});
    QFont font = f.Combo1->font();
    font.setPointSize(12);
    f.Combo1->setFont(font);
    f.Combo2->addItems({QStringLiteral("90"), QStringLiteral("20")});
    f.lblcombo2->setText(QStringLiteral("Numeri:"));
    f.Combo2->show();
    f.lblcombo2->show();
    Modali::allaProssima<frmSistOp>([](frmSistOp *d) {
        d->Combo1->setCurrentIndex(1);
        Prove::fotografa(d, QStringLiteral("frmSistOp"));
        Prove::clicca(d->findChild<vqButtons_H *>(QStringLiteral("CmdOk")));
    });
    f.exec();
    EXPECT_TRUE(f.risposta);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.Combo1->currentIndex(), 1);
    EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("Tabelle 40"));

    Modali::allaProssima([](QWidget *m) {
        Prove::clicca(m->findChild<vqButtons_H *>(QStringLiteral("CmdAnnulla")));
    });
    f.exec();
    EXPECT_FALSE(f.risposta);
}

} // namespace frmsistop_test
