// Wheel dialog: Ok needs a wheel; the caller reads the wheels.
#include "selettoriprove.h"
#include "support/qtprinters.h"
#include "support/allamodale.h"

#include <common/frmselruote.h>
#include <common/selezruote.h>
#include <controls/vqbuttons_h.h>

#include <QCheckBox>

#include <gtest/gtest.h>

namespace frmselruote_test {

TEST(frmSelRuote, OkWithoutWheelsWarnsAndStaysOpen)
{
    Prove::Ambiente amb;
    frmSelRuote f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Selezione Ruote"));
    Modali::allaProssima([&amb](QWidget *m) {
        auto *ok = m->findChild<vqButtons_H *>(QStringLiteral("CmdOk"));
        Prove::clicca(ok);
        EXPECT_TRUE(m->isVisible());
        ASSERT_EQ(amb.messaggi.size(), 1);
        EXPECT_EQ(amb.messaggi[0].titolo, QStringLiteral("Errore"));
        EXPECT_EQ(amb.messaggi[0].testo,
                  QStringLiteral("Effettuare la selezione prima di premere 'Ok'."));
        m->findChild<QCheckBox *>(QStringLiteral("Check1(2)"))->click();
        m->findChild<QCheckBox *>(QStringLiteral("Check1(10)"))->click();
        Prove::fotografa(m, QStringLiteral("frmSelRuote"));
        Prove::clicca(ok);
    });
    f.exec();
    EXPECT_TRUE(f.risposta);
    QList<bool> ruote(12, false);
    f.SelezRuote1->getVettoreSel(ruote);
    EXPECT_TRUE(ruote[3]);
    EXPECT_TRUE(ruote[11]);
    EXPECT_FALSE(ruote[1]);
}

TEST(frmSelRuote, AnnullaAnswersFalse)
{
    frmSelRuote f;
    EXPECT_EQ(f.SelezRuote1->SelCount(), 0);
    Modali::allaProssima([](QWidget *m) {
        Prove::clicca(m->findChild<vqButtons_H *>(QStringLiteral("CmdAnnulla")));
    });
    f.exec();
    EXPECT_FALSE(f.risposta);
}

} // namespace frmselruote_test
