// The remainder editor driven through its controls: divisor, shown boxes, recovery level and
// the entries kept at and above the divisor.
#include "condizioniprove.h"
#include "support/allamodale.h"

#include <filter/condizioni/cdzresto.h>

#include <QSpinBox>

namespace cdzresto_test {

using namespace condizioniprove;

cdzResto *dialogo(QWidget *m) { return static_cast<cdzResto *>(m); }

TEST(cdzResto, NewConditionDivisorSevenThenEditedToFour)
{
    Prove::Ambiente amb;
    Installa installa;
    cl_filtro f = filtroConPesi();
    Modali::allaProssima([&amb](QWidget *m) {
        cdzResto *d = dialogo(m);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Resti - Nuova Condizione nel gruppo <Gruppo1>"));
        EXPECT_EQ(d->lblDivisore->text(), QStringLiteral("2"));
        EXPECT_TRUE(d->pres[1]->isVisible());
        EXPECT_FALSE(d->pres[2]->isVisible());
        clicca(d->CmdInser);
        EXPECT_EQ(amb.messaggi.size(), 1);
        d->UpDown1->stepUp();
        d->UpDown1->setValue(10);
        EXPECT_TRUE(d->pres[9]->isVisible());
        EXPECT_FALSE(d->pres[10]->isVisible());
        d->UpDown1->setValue(7);
        EXPECT_EQ(d->lblDivisore->text(), QStringLiteral("7"));
        premi(d->pres[0]);
        premi(d->pres[3]);
        // A box in state 2 hidden by a lower divisor does not count at confirmation.
        premi(d->pres[6], 2);
        EXPECT_TRUE(d->Combo1->isEnabled());
        premi(d->pres[6]);
        EXPECT_FALSE(d->Combo1->isEnabled());
        clicca(d->CmdNessuna);
        Prove::fotografa(d, QStringLiteral("cdzresto_nuova"));
        clicca(d->CmdInser);
    });
    f.NuovaCondizione(5, 1, 6);
    ASSERT_EQ(amb.messaggi.size(), 1);
    EXPECT_EQ(amb.messaggi[0].testo, QStringLiteral("Indicare i resti ammessi."));
    CondizioneFiltro atteso = conPosizioni(5, QStringLiteral("Resto div. 7"), 0);
    atteso.IntervalliMin[1] = 7;
    atteso.TabellaPres[0] = atteso.TabellaPres[3] = 1;
    EXPECT_EQ(f.Gruppi[1].condizione(1), atteso);
    controllaFiltro(f, 6);
    // Edited to divisor 4: the name stays, entries 4..6 keep their states.
    f.Gruppi[1].condizione(1).TabellaPres[5] = 2;
    Modali::allaProssima([](QWidget *m) {
        cdzResto *d = dialogo(m);
        EXPECT_EQ(d->UpDown1->value(), 7);
        EXPECT_EQ(d->pres[5]->valore(), 2);
        EXPECT_FALSE(d->Combo1->isEnabled());
        d->UpDown1->setValue(4);
        EXPECT_FALSE(d->pres[5]->isVisible());
        premi(d->pres[3]);
        premi(d->pres[1], 2);
        d->Combo1->setCurrentIndex(25);
        d->UpDown1->setValue(3);
        // Still enabled until the next box click; stored with the level.
        EXPECT_TRUE(d->Combo1->isEnabled());
        clicca(d->CmdInser);
    });
    f.editCond(1, 1, 6);
    atteso.TabellaPres[5] = 2;
    atteso.TabellaPres[1] = 2; // entry 3 is at the divisor: kept as stored
    atteso.IntervalliMin[1] = 3;
    atteso.SlotPres = 26;
    EXPECT_EQ(f.Gruppi[1].condizione(1), atteso);
    controllaFiltro(f, 6);
}

TEST(cdzResto, StoredLevelOpensEnabledAndRaisedDivisorShowsZeros)
{
    Prove::Ambiente amb;
    Installa installa;
    cl_filtro f = filtroConPesi();
    CondizioneFiltro c = conPosizioni(5, QStringLiteral("Resto div. 4"));
    c.IntervalliMin[1] = 4;
    c.TabellaPres[0] = 1;
    c.TabellaPres[4] = c.TabellaPres[5] = 1;
    c.SlotPres = 3;
    f.aggiungiCondizione(1, c);
    Modali::allaProssima([](QWidget *m) {
        cdzResto *d = dialogo(m);
        EXPECT_TRUE(d->Combo1->isEnabled());
        EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("C"));
        d->UpDown1->setValue(6);
        EXPECT_TRUE(d->pres[5]->isVisible());
        EXPECT_EQ(d->pres[4]->valore(), 0);
        EXPECT_EQ(d->pres[5]->valore(), 0);
        Prove::fotografa(d, QStringLiteral("cdzresto_modifica"));
        clicca(d->CmdInser);
    });
    f.editCond(1, 1, 6);
    CondizioneFiltro atteso = c;
    atteso.IntervalliMin[1] = 6;
    atteso.TabellaPres[4] = atteso.TabellaPres[5] = 0;
    EXPECT_EQ(f.Gruppi[1].condizione(1), atteso);
    EXPECT_TRUE(amb.messaggi.isEmpty()); // kind 5 is never warned
}

} // namespace cdzresto_test
