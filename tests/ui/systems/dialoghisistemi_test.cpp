#include <systems/frmaddnumsist.h>
#include <systems/frmstampasist.h>
#include <systems/installafinestresistemi.h>

#include <common/frmsistop.h>
#include <controls/vqbuttons_h.h>
#include <core/modlanguage.h>
#include <filter/frmprop.h>
#include <systems/cl_sistema.h>
#include <systems/finestresistemi.h>

#include "support/tempdatafolder.h"
#include "support/allamodale.h"
#include "support/fotografie.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <functional>

namespace dialoghisistemi_test {

// Runs f on the next modal dialog of type T, saving its picture first when
// CERULVANE_SCREENSHOTS names a folder.
template <class T> void allaModale(std::function<void(T *)> f)
{
    Modali::allaProssima<T>([f](T *d) {
        Fotografie::aRichiesta(*d, d->objectName() + QStringLiteral(".png"));
        f(d);
    });
}

cl_sistema sistemaDi(const QStringList &serie)
{
    cl_sistema s;
    for (const QString &t : serie)
        s.addFormazioneSil(t, false);
    s.ricalcola();
    return s;
}

class DialoghiSistemi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        modLanguage::ImpostaFileLingua(m_dati.file(QStringLiteral("lang.ita")));
        InstallaFinestreSistemi();
    }
    void TearDown() override { Sistemi::impostaFinestre({}); }
    TempDataFolder m_dati;
};

TEST_F(DialoghiSistemi, OpzioniAggiuntaProprietaEStampa)
{
    cl_sistema s = sistemaDi({QStringLiteral("85.88"), QStringLiteral("1.2.3")});
    allaModale<frmSistOp>([](frmSistOp *d) {
        d->setObjectName(QStringLiteral("frmSistOp_trasla"));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Trasla formazioni"));
        EXPECT_EQ(d->Combo1->count(), 89);
        d->Combo1->setCurrentIndex(9);
        d->CmdOk->click();
    });
    ASSERT_TRUE(s.Trasla());
    EXPECT_EQ(s.getStringa(1), QStringLiteral("05.08"));

    allaModale<frmaddnumsist>([](frmaddnumsist *d) {
        EXPECT_EQ(d->Combo1->itemText(0), QStringLiteral("Casuale (diverso per ogni colonna)"));
        EXPECT_TRUE(d->Option1[0]->isChecked());
        EXPECT_TRUE(d->Option1[1]->isEnabled());
        d->Combo1->setCurrentIndex(d->Combo1->findText(QStringLiteral("50")));
        EXPECT_FALSE(d->Check1->isEnabled());
        d->Option1[1]->setChecked(true);
        d->CmdOk->click();
    });
    ASSERT_TRUE(s.AddNumber());
    EXPECT_EQ(s.getStringa(1), QStringLiteral("05.08.50"));
    EXPECT_EQ(s.getStringa(2), QStringLiteral("11.12.13"));

    allaModale<frmSistOp>([](frmSistOp *d) {
        d->setObjectName(QStringLiteral("frmSistOp_estrai"));
        EXPECT_TRUE(d->Slider1[0]->isVisible());
        d->Slider1[0]->setValue(2);
        d->CmdOk->click();
    });
    ASSERT_TRUE(s.estraiComb());
    EXPECT_EQ(s.numeroserie, 1);
    EXPECT_EQ(s.getStringa(1), QStringLiteral("11.12.13"));

    allaModale<frmProp>([](frmProp *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Proprietà Sistema"));
        d->Text1->setText(QStringLiteral("Il mio sistema"));
        d->CmdOk->click();
    });
    s.salvato = true;
    s.mostraPropSistema();
    EXPECT_EQ(s.getNomeSistema(), QStringLiteral("Il mio sistema"));
    EXPECT_FALSE(s.salvato);

    allaModale<frmstampa>([](frmstampa *d) {
        EXPECT_TRUE(d->Check3->isChecked());
        d->CmdAnnulla->click();
    });
    s.stampaBollette();
}

} // namespace dialoghisistemi_test
