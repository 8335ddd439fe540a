// Check-box list dialog: the confirm-button rule, the two "all" buttons, showing again.
#include "selettoriprove.h"
#include "support/qtprinters.h"
#include "support/allamodale.h"

#include <common/listaspunte.h>
#include <common/tabesp.h>
#include <controls/vqbuttons_h.h>

#include <QLabel>

#include <gtest/gtest.h>

namespace tabesp_test {

void riempi(tabesp &t)
{
    for (const char *s : {"Tabella A", "Tabella B", "Tabella C"})
        t.List1->AddItem(QString::fromLatin1(s));
}

TEST(tabesp, ConfirmFollowsTheTicks)
{
    Prove::Ambiente amb;
    tabesp t;
    t.setWindowTitle(QStringLiteral("Esporta tabelle"));
    riempi(t);
    t.show();
    auto *conferma = t.findChild<vqButtons_H *>(QStringLiteral("CmdEsporta"));
    auto *lista = t.findChild<ListaSpunte *>(QStringLiteral("List1"));
    EXPECT_FALSE(conferma->isEnabled());
    lista->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(conferma->isEnabled());
    EXPECT_TRUE(t.List1->Selected(1));
    lista->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(conferma->isEnabled());

    auto *tutti = t.findChild<vqButtons_H *>(QStringLiteral("CmdTutti(0)"));
    auto *nessuno = t.findChild<vqButtons_H *>(QStringLiteral("CmdTutti(1)"));
    EXPECT_TRUE(tutti->isHidden());
    tutti->show();
    nessuno->show();
    Prove::clicca(tutti);
    EXPECT_EQ(t.List1->SelCount(), 3);
    EXPECT_TRUE(conferma->isEnabled());
    Prove::clicca(nessuno);
    EXPECT_EQ(t.List1->SelCount(), 0);
    EXPECT_FALSE(conferma->isEnabled());
}

TEST(tabesp, StampaEstrazioneKeepsTheCallersState)
{
    tabesp t;
    t.setWindowTitle(QStringLiteral("Stampa estrazione"));
    riempi(t);
    t.CmdEsporta->setEnabled(true);
    t.show();
    EXPECT_TRUE(t.CmdEsporta->isEnabled());
    t.List1->setSelected(0, true);
    t.List1->setSelected(0, false);
    EXPECT_TRUE(t.CmdEsporta->isEnabled());
}

TEST(tabesp, ShownAgainKeepsTheTicks)
{
    Prove::Ambiente amb;
    tabesp t;
    t.setWindowTitle(QStringLiteral("Posizioni"));
    t.Label1->setText(QStringLiteral("Selezionare le posizioni da considerare."));
    t.CmdEsporta->setCaption(QStringLiteral("Ok"));
    riempi(t);
    t.List1->setFontSize(12);
    int volte = 0;
    for (int giro = 0; giro < 2; ++giro) {
        Modali::allaProssima<tabesp>([&volte, giro](tabesp *d) {
            if (giro == 0) {
                d->List1->setSelected(2, true);
            } else {
                EXPECT_TRUE(d->List1->Selected(2));
                EXPECT_TRUE(d->CmdEsporta->isEnabled());
                Prove::fotografa(d, QStringLiteral("tabesp"));
            }
            ++volte;
            Prove::clicca(d->CmdEsporta);
        });
        t.exec();
        EXPECT_TRUE(t.risposta);
    }
    EXPECT_EQ(volte, 2);
    Modali::allaProssima([](QWidget *m) {
        Prove::clicca(m->findChild<vqButtons_H *>(QStringLiteral("CmdAnnulla")));
    });
    t.exec();
    EXPECT_FALSE(t.risposta);
    EXPECT_EQ(t.List1->SelCount(), 1);
}

} // namespace tabesp_test
