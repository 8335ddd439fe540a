// The equal and distinct editor driven through its controls: names, rows that follow the
// positions, the recovery level and the weights.
#include "condizioniprove.h"
#include "support/allamodale.h"

#include <filter/condizioni/cdzud.h>

#include <QRadioButton>

namespace cdzud_test {

using namespace condizioniprove;

cdzUD *dialogo(QWidget *m) { return static_cast<cdzUD *>(m); }

TEST(cdzUD, NewConditionsByGroupingAndMeasure)
{
    Prove::Ambiente amb;
    Installa installa;
    cl_filtro f = filtroConPesi();
    Modali::allaProssima([&amb](QWidget *m) {
        cdzUD *d = dialogo(m);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Uguali - Distinte - Nuova Condizione nel gruppo <Gruppo1>"));
        EXPECT_EQ(d->cmbGruppo->currentIndex(), 0);
        EXPECT_TRUE(d->Option1[0]->isChecked());
        EXPECT_TRUE(d->pres[20]->isVisible());
        EXPECT_EQ(d->pres[0], nullptr);
        clicca(d->CmdInser);
        clicca(d->CmdNessuna);
        clicca(d->CmdInser);
        ASSERT_EQ(amb.messaggi.size(), 2);
        EXPECT_TRUE(amb.messaggi[0].testo.startsWith(QStringLiteral("Non sono state impostate le presenze. ")));
        EXPECT_EQ(amb.messaggi[1].testo, QStringLiteral("Attivare almeno una posizione nella colonna."));
        for (int k = 0; k < 4; ++k)
            d->chkPos[std::size_t(k)]->click();
        EXPECT_TRUE(d->pres[4]->isVisible());
        EXPECT_FALSE(d->pres[5]->isVisible());
        premi(d->pres[4]);
        d->cmbGruppo->setCurrentIndex(2);
        Prove::fotografa(d, QStringLiteral("cdzud_nuova"));
        clicca(d->CmdInser);
    });
    f.NuovaCondizione(11, 1, 6);
    CondizioneFiltro atteso = conPosizioni(11, QStringLiteral("Cadenze Uguali"), 4);
    atteso.ValoriDistanze[11] = 2;
    atteso.TabellaPres[4] = 1;
    EXPECT_EQ(f.Gruppi[1].condizione(1), atteso);
    // Edited: renamed in the tree, moved to natural decades and Distinte, box 15 in recovery.
    f.Gruppi[1].condizione(1).NomeCondizione = QStringLiteral("Nome mio");
    Modali::allaProssima([](QWidget *m) {
        cdzUD *d = dialogo(m);
        EXPECT_EQ(d->cmbGruppo->currentIndex(), 2);
        EXPECT_EQ(d->pres[4]->valore(), 1);
        EXPECT_FALSE(d->pres[5]->isVisible());
        clicca(d->cmdTutte);
        d->cmbGruppo->setCurrentIndex(0);
        d->Option1[1]->click();
        premi(d->pres[15], 2);
        EXPECT_TRUE(d->Combo1->isEnabled());
        d->Combo1->setCurrentIndex(6);
        Prove::fotografa(d, QStringLiteral("cdzud_modifica"));
        clicca(d->CmdInser);
    });
    f.editCond(1, 1, 6);
    atteso.NomeCondizione = QStringLiteral("Decine Naturali  Distinte");
    atteso.ValoriDistanze[11] = 0;
    atteso.ValoriDistanze[12] = 1;
    atteso.TabellaPres[15] = 2;
    atteso.SlotPres = 7;
    for (int k = 1; k <= 20; ++k)
        atteso.PosizioniAttive[std::size_t(k)] = true;
    EXPECT_EQ(f.Gruppi[1].condizione(1), atteso);
    controllaFiltro(f, 6);
}

TEST(cdzUD, WeightsAcceptAnEmptyTableAndBoxZeroStaysZero)
{
    Prove::Ambiente amb;
    Installa installa;
    cl_filtro f = filtroConPesi();
    Modali::allaProssima([](QWidget *m) {
        cdzUD *d = dialogo(m);
        d->ComboPeso->setCurrentIndex(3);
        d->cmbGruppo->setCurrentIndex(3);
        d->Option1[1]->click();
        clicca(d->cmdTu[0]);
        clicca(d->CmdNe[0]);
        clicca(d->CmdInser);
    });
    f.NuovaCondizione(11, 1, 6);
    EXPECT_TRUE(amb.messaggi.isEmpty());
    CondizioneFiltro atteso = conPosizioni(11, QStringLiteral("Figure Distinte"));
    atteso.ValoriDistanze[11] = 3;
    atteso.ValoriDistanze[12] = 1;
    atteso.IndicePeso = 3;
    EXPECT_EQ(f.Gruppi[1].condizione(1), atteso);
    controllaFiltro(f, 6);
}

} // namespace cdzud_test
