// The sum and rank editor driven through its controls: the number frame that follows the
// caption and the weights, the interval and recovery editors, and the stored records.
#include "condizioniprove.h"
#include "support/allamodale.h"

#include <filter/condizioni/cdzsomma.h>

#include <QGroupBox>

namespace cdzsomma_test {

using namespace condizioniprove;

cdzSomma *dialogo(QWidget *m) { return static_cast<cdzSomma *>(m); }

TEST(cdzSomma, NewSumWithItsMessagesInOrder)
{
    Prove::Ambiente amb;
    Installa installa;
    cl_filtro f = filtroConPesi();
    Modali::allaProssima([&amb](QWidget *m) {
        cdzSomma *d = dialogo(m);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Somma - Nuova Condizione nel gruppo <Gruppo1>"));
        EXPECT_EQ(d->numNumeriSel(), 90);
        EXPECT_TRUE(d->Frame1[0]->isVisible());
        EXPECT_FALSE(d->MultiInt2->isVisible());
        EXPECT_FALSE(d->Combo1->isEnabled());
        // No interval: the editor's own message.
        clicca(d->CmdInser);
        // Numbers come before positions.
        clicca(d->CmdNessuna);
        for (int n = 1; n <= 90; ++n)
            numero(d->ctlNumSel1, n);
        EXPECT_EQ(d->numNumeriSel(), 0);
        clicca(d->CmdInser);
        numero(d->ctlNumSel1, 10);
        numero(d->ctlNumSel1, 20);
        clicca(d->CmdInser);
        clicca(d->cmdTutte);
        intervallo(d->MultiInt1, 1, QStringLiteral("50"), QStringLiteral("150"));
        intervallo(d->MultiInt1, 2, QStringLiteral("160"), QStringLiteral("170"));
        d->Check2->click();
        EXPECT_TRUE(d->MultiInt2->isVisible());
        EXPECT_TRUE(d->Combo1->isEnabled());
        clicca(d->CmdInser); // recovery intervals empty
        intervallo(d->MultiInt2, 1, QStringLiteral("151"), QStringLiteral("155"));
        d->Combo1->setCurrentIndex(1);
        d->chkPos[0]->click();
        Prove::fotografa(d, QStringLiteral("cdzsomma_nuova"));
        clicca(d->CmdInser);
    });
    f.NuovaCondizione(4, 1, 1);
    ASSERT_EQ(amb.messaggi.size(), 4); // and no warning for a new Somma
    EXPECT_EQ(amb.messaggi[0].testo, QStringLiteral("Attivare almeno un intervallo."));
    EXPECT_EQ(amb.messaggi[1].testo, QStringLiteral("Indicare i numeri della condizione."));
    EXPECT_EQ(amb.messaggi[2].testo, QStringLiteral("Attivare almeno una posizione nella colonna."));
    EXPECT_EQ(amb.messaggi[3].testo, QStringLiteral("Attivare almeno un intervallo."));
    ASSERT_EQ(f.getNCondiz(1), 1);
    CondizioneFiltro atteso = conPosizioni(4, QStringLiteral("Somma"));
    atteso.PosizioniAttive[1] = false;
    intervalliNonUsati(atteso, true);
    atteso.NumeriScelti[10] = atteso.NumeriScelti[20] = true;
    atteso.IntervalliMin[1] = 50;
    atteso.IntervalliMax[1] = 150;
    atteso.IntervalliMin[2] = 160;
    atteso.IntervalliMax[2] = 170;
    atteso.RecuperoMin[1] = 151;
    atteso.RecuperoMax[1] = 155;
    atteso.SlotPres = 2;
    EXPECT_EQ(f.Gruppi[1].condizione(1), atteso);
    controllaFiltro(f, 6);
}

TEST(cdzSomma, EditToWeightsKeepsTheNumbersAndUntickedRecoveryClearsIt)
{
    Prove::Ambiente amb;
    Installa installa;
    cl_filtro f = filtroConPesi();
    CondizioneFiltro c = conPosizioni(4, QStringLiteral("Somma"), 5);
    intervalliNonUsati(c, true);
    c.NumeriScelti[1] = c.NumeriScelti[2] = true;
    c.IntervalliMin[1] = 10;
    c.IntervalliMax[1] = 40;
    c.RecuperoMin[1] = 41;
    c.RecuperoMax[1] = 45;
    c.SlotPres = 3;
    f.aggiungiCondizione(1, c);
    Modali::allaProssima([](QWidget *m) {
        cdzSomma *d = dialogo(m);
        EXPECT_TRUE(d->Frame1[0]->isVisible());
        EXPECT_EQ(d->numNumeriSel(), 2);
        EXPECT_TRUE(d->Check2->isChecked());
        EXPECT_TRUE(d->MultiInt2->isVisible());
        EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("C"));
        EXPECT_EQ(d->MultiInt2->getMax(1), 45);
        d->ComboPeso->setCurrentIndex(1);
        EXPECT_FALSE(d->Frame1[0]->isVisible());
        d->Check2->click();
        EXPECT_FALSE(d->Combo1->isEnabled());
        Prove::fotografa(d, QStringLiteral("cdzsomma_modifica_pesi"));
        clicca(d->CmdInser);
    });
    f.editCond(1, 1, 6);
    CondizioneFiltro atteso = c;
    atteso.IndicePeso = 1;
    atteso.SlotPres = 0;
    atteso.RecuperoMin[1] = atteso.RecuperoMax[1] = -1;
    EXPECT_EQ(f.Gruppi[1].condizione(1), atteso);
    EXPECT_TRUE(amb.messaggi.isEmpty());
    controllaFiltro(f, 5);
}

TEST(cdzSomma, RankShowsTheNumbersOnlyWhenTheCaptionSaysSomma)
{
    Prove::Ambiente amb;
    Installa installa;
    cl_filtro f = filtroConPesi();
    Modali::allaProssima([](QWidget *m) {
        cdzSomma *d = dialogo(m);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Rango - Nuova Condizione nel gruppo <Gruppo1>"));
        EXPECT_FALSE(d->Frame1[0]->isVisible());
        intervallo(d->MultiInt1, 1, QStringLiteral("20"), QStringLiteral("60"));
        Prove::fotografa(d, QStringLiteral("cdzsomma_rango"));
        clicca(d->CmdInser);
    });
    f.NuovaCondizione(7, 1, 6);
    CondizioneFiltro atteso = conPosizioni(7, QStringLiteral("Rango"));
    intervalliNonUsati(atteso, true);
    atteso.IntervalliMin[1] = 20;
    atteso.IntervalliMax[1] = 60;
    EXPECT_EQ(f.Gruppi[1].condizione(1), atteso);
    controllaFiltro(f, 6);
    // In a group whose name holds "Somma" the grid shows and asks for numbers.
    f.Gruppi[1].NomeGruppo = QStringLiteral("Somma alta");
    Modali::allaProssima([](QWidget *m) {
        cdzSomma *d = dialogo(m);
        EXPECT_TRUE(d->Frame1[0]->isVisible());
        intervallo(d->MultiInt1, 1, QStringLiteral("1"), QStringLiteral("2"));
        clicca(d->CmdInser);
        numero(d->ctlNumSel1, 7);
        clicca(d->CmdInser);
    });
    f.NuovaCondizione(7, 1, 6);
    ASSERT_EQ(amb.messaggi.size(), 1);
    EXPECT_EQ(amb.messaggi[0].testo, QStringLiteral("Indicare i numeri della condizione."));
    EXPECT_EQ(f.Gruppi[1].condizione(2).NumeriScelti, CondizioneFiltro{}.NumeriScelti);
    // A Somma renamed without the word opens with the grid hidden and keeps its numbers.
    CondizioneFiltro s = conPosizioni(4, QStringLiteral("Totale"));
    intervalliNonUsati(s, true);
    s.NumeriScelti[9] = true;
    s.IntervalliMin[1] = 1;
    s.IntervalliMax[1] = 9;
    f.aggiungiCondizione(1, s);
    Modali::allaProssima([](QWidget *m) {
        cdzSomma *d = dialogo(m);
        EXPECT_FALSE(d->Frame1[0]->isVisible());
        clicca(d->CmdInser);
    });
    f.editCond(1, 3, 6);
    EXPECT_EQ(f.Gruppi[1].condizione(3), s);
}

} // namespace cdzsomma_test
