// The distances editor driven through its controls: the five measures, the distance list
// and the typed distance, the column of specific distances and the stored records.
#include "condizioniprove.h"
#include "support/allamodale.h"

#include <filter/condizioni/cdzdist.h>

#include <QGroupBox>
#include <QRadioButton>
#include <QScrollBar>

#include <functional>

namespace cdzdist_test {

using namespace condizioniprove;

cdzDist *dialogo(QWidget *m) { return static_cast<cdzDist *>(m); }

struct CasoNuovo
{
    const char *nome;
    std::function<void(cdzDist *)> azioni;
    QStringList messaggi;
    std::function<void(CondizioneFiltro &)> atteso;
};

TEST(cdzDist, NewConditionsOfEachMeasure)
{
    const std::vector<CasoNuovo> casi = {
        {"mean distance over every pair",
         [](cdzDist *d) {
             d->Option1[1]->click();
             clicca(d->CmdInser);
             d->chkcombdist->click();
             intervallo(d->MultiInt1, 1, QStringLiteral("3"), QStringLiteral("10"));
         },
         {QStringLiteral("Attivare almeno un intervallo.")},
         [](CondizioneFiltro &c) {
             c = conPosizioni(8, QStringLiteral("Distanza Media"));
             intervalliNonUsati(c, true);
             c.ModoCondizione = 2;
             c.Parametro1 = 1;
             c.IntervalliMin[1] = 3;
             c.IntervalliMax[1] = 10;
         }},
        {"maximum distance with recovery D",
         [](cdzDist *d) {
             d->Option1[2]->click();
             intervallo(d->MultiInt1, 1, QStringLiteral("40"), QStringLiteral("89"));
             d->Check2->click();
             EXPECT_TRUE(d->MultiInt2->isVisible());
             EXPECT_TRUE(d->Combo1->isEnabled());
             intervallo(d->MultiInt2, 1, QStringLiteral("30"), QStringLiteral("39"));
             d->Combo1->setCurrentIndex(3);
         },
         {},
         [](CondizioneFiltro &c) {
             c = conPosizioni(8, QStringLiteral("Distanza Massima"));
             intervalliNonUsati(c, true);
             c.ModoCondizione = 3;
             c.IntervalliMin[1] = 40;
             c.IntervalliMax[1] = 89;
             c.RecuperoMin[1] = 30;
             c.RecuperoMax[1] = 39;
             c.SlotPres = 4;
         }},
        {"presences of distance 12",
         [](cdzDist *d) {
             d->Option1[3]->click();
             EXPECT_TRUE(d->framePres->isVisible());
             EXPECT_FALSE(d->frameint->isVisible());
             EXPECT_TRUE(d->Combo2->isVisible());
             EXPECT_FALSE(d->Text1->isVisible());
             clicca(d->CmdInser);
             d->Combo2->setCurrentIndex(11);
             premi(d->pres[1]);
             premi(d->pres[2], 2);
             EXPECT_TRUE(d->Combo1->isEnabled());
             d->Combo1->setCurrentIndex(1);
         },
         {QStringLiteral("Indicare le presenze ammesse.")},
         [](CondizioneFiltro &c) {
             c = conPosizioni(8, QStringLiteral("Presenze della Distanza 12"));
             c.ModoCondizione = 4;
             c.TabellaPres[1] = 1;
             c.TabellaPres[2] = 2;
             c.TabellaPres[20] = 12;
             c.SlotPres = 2;
         }},
        {"presences with weights: typed distance",
         [](cdzDist *d) {
             d->Option1[3]->click();
             d->ComboPeso->setCurrentIndex(1);
             EXPECT_FALSE(d->Combo2->isVisible());
             EXPECT_TRUE(d->Text1->isVisible());
             premi(d->pres[0]);
             clicca(d->CmdInser);
             Prove::scrivi(d->Text1, QStringLiteral("4x0000"));
             EXPECT_EQ(d->Text1->text(), QStringLiteral("40000"));
             clicca(d->CmdInser);
             d->Text1->clear();
             Prove::scrivi(d->Text1, QStringLiteral("'"));
         },
         {QStringLiteral("Indicare la distanza di cui contare le presenze."),
          QStringLiteral("Il valore indicato per la distanza non è valido.")},
         [](CondizioneFiltro &c) {
             c = conPosizioni(8, QStringLiteral("Presenze della Distanza 0"));
             c.ModoCondizione = 4;
             c.IndicePeso = 1;
             c.TabellaPres[0] = 1;
         }},
        {"specific distances between positions 2 and 5",
         [](cdzDist *d) {
             d->Option1[4]->click();
             EXPECT_FALSE(d->Frame3->isVisible());
             EXPECT_FALSE(d->chkcombdist->isVisible());
             EXPECT_TRUE(d->frameDS->isVisible());
             d->Combo3->setCurrentIndex(2);
             d->Combo4->setCurrentIndex(2);
             clicca(d->CmdInser);
             d->Combo3->setCurrentIndex(1);
             d->Combo4->setCurrentIndex(4);
             clicca(d->CmdInser);
             d->VScroll1->setValue(80);
             EXPECT_EQ(d->dis[0]->Caption(), QStringLiteral("80"));
             EXPECT_EQ(d->dis[9]->Caption(), QStringLiteral("89"));
             clicca(d->cmdTuNe[0]);
             premi(d->dis[9]);
             EXPECT_TRUE(d->Combo1->isEnabled());
             d->Combo1->setCurrentIndex(2);
             d->VScroll1->setValue(1);
             EXPECT_EQ(d->dis[3]->valore(), 1);
             premi(d->dis[3], 2);
         },
         {QStringLiteral("Indicare due posizioni diverse"),
          QStringLiteral("Indicare le presenze ammesse per le distanze specifiche.")},
         [](CondizioneFiltro &c) {
             c = conPosizioni(8, QStringLiteral("Distanza Specifica tra Posizioni 2 e 5"), 0);
             c.ModoCondizione = 5;
             c.Parametro1 = 2;
             c.Parametro2 = 5;
             for (int k = 1; k <= 89; ++k)
                 c.ValoriDistanze[std::size_t(k)] = 1;
             c.ValoriDistanze[89] = 2;
             c.ValoriDistanze[4] = 0;
             c.SlotPres = 3;
         }},
        {"specific distance with weights, recovery unticked again",
         [](cdzDist *d) {
             d->Option1[4]->click();
             d->ComboPeso->setCurrentIndex(2);
             EXPECT_FALSE(d->dis[0]->isVisible());
             EXPECT_FALSE(d->VScroll1->isVisible());
             EXPECT_FALSE(d->cmdTuNe[0]->isVisible());
             EXPECT_TRUE(d->MultiInt3->isVisible());
             EXPECT_FALSE(d->MultiInt4->isVisible());
             d->Check3->click();
             EXPECT_TRUE(d->MultiInt4->isVisible());
             EXPECT_TRUE(d->Combo1->isEnabled());
             intervallo(d->MultiInt4, 1, QStringLiteral("1"), QStringLiteral("2"));
             d->Check3->click();
             EXPECT_FALSE(d->MultiInt4->isVisible());
             EXPECT_FALSE(d->Combo1->isEnabled());
             intervallo(d->MultiInt3, 1, QStringLiteral("5"), QStringLiteral("15"));
         },
         {},
         [](CondizioneFiltro &c) {
             c = conPosizioni(8, QStringLiteral("Distanza Specifica tra Posizioni 1 e 2"), 0);
             intervalliNonUsati(c, true);
             c.ModoCondizione = 5;
             c.Parametro1 = 1;
             c.Parametro2 = 2;
             c.IndicePeso = 2;
             c.IntervalliMin[1] = 5;
             c.IntervalliMax[1] = 15;
         }},
    };
    int indice = 0;
    for (const CasoNuovo &k : casi) {
        ++indice;
        Prove::Ambiente amb;
        Installa installa;
        cl_filtro f = filtroConPesi();
        Modali::allaProssima([&k, indice](QWidget *m) {
            cdzDist *d = dialogo(m);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Distanze - Nuova Condizione nel gruppo <Gruppo1>"));
            EXPECT_TRUE(d->Option1[0]->isChecked());
            EXPECT_TRUE(d->frameint->isVisible());
            EXPECT_FALSE(d->framePres->isVisible());
            EXPECT_FALSE(d->frameDS->isVisible());
            EXPECT_FALSE(d->chkcombdist->isChecked());
            EXPECT_FALSE(d->Combo1->isEnabled());
            for (QRadioButton *o : d->Option1)
                EXPECT_TRUE(o->isEnabled());
            k.azioni(d);
            Prove::fotografa(d, QStringLiteral("cdzdist_nuova_%1").arg(indice));
            clicca(d->CmdInser);
        });
        f.NuovaCondizione(8, 1, 6);
        QStringList visti;
        for (const auto &m : amb.messaggi)
            visti << m.testo;
        EXPECT_EQ(visti, k.messaggi) << k.nome;
        ASSERT_EQ(f.getNCondiz(1), 1) << k.nome;
        CondizioneFiltro atteso;
        k.atteso(atteso);
        EXPECT_EQ(f.Gruppi[1].condizione(1), atteso) << k.nome;
        controllaFiltro(f, 6);
    }
}

TEST(cdzDist, EditKeepsTheMeasureAndRestoresTheName)
{
    Prove::Ambiente amb;
    Installa installa;
    cl_filtro f = filtroConPesi();
    CondizioneFiltro c = conPosizioni(8, QStringLiteral("Vicini"), 6);
    intervalliNonUsati(c, true);
    c.ModoCondizione = 1;
    c.IntervalliMin[1] = 1;
    c.IntervalliMax[1] = 3;
    c.RecuperoMin[1] = 4;
    c.RecuperoMax[1] = 4;
    c.SlotPres = 5;
    f.aggiungiCondizione(1, c);
    Modali::allaProssima([](QWidget *m) {
        cdzDist *d = dialogo(m);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Modifica Condizione - [1]  Vicini"));
        EXPECT_TRUE(d->Option1[0]->isChecked());
        for (int i = 1; i < 5; ++i)
            EXPECT_FALSE(d->Option1[std::size_t(i)]->isEnabled());
        EXPECT_TRUE(d->Check2->isChecked());
        EXPECT_TRUE(d->Combo1->isEnabled());
        EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("E"));
        EXPECT_EQ(d->MultiInt2->getMin(1), 4);
        intervallo(d->MultiInt1, 2, QStringLiteral("7"), QStringLiteral("8"));
        Prove::fotografa(d, QStringLiteral("cdzdist_modifica"));
        clicca(d->CmdInser);
    });
    f.editCond(1, 1, 6);
    CondizioneFiltro atteso = c;
    atteso.NomeCondizione = QStringLiteral("Distanza Minima");
    atteso.IntervalliMin[2] = 7;
    atteso.IntervalliMax[2] = 8;
    EXPECT_EQ(f.Gruppi[1].condizione(1), atteso);
    EXPECT_TRUE(amb.messaggi.isEmpty());

    // A stored measure-5 condition shows its distances and positions of the pair.
    CondizioneFiltro s = conPosizioni(8, QStringLiteral("Distanza Specifica tra Posizioni 3 e 1"), 0);
    s.ModoCondizione = 5;
    s.Parametro1 = 3;
    s.Parametro2 = 1;
    s.ValoriDistanze[10] = 2;
    s.ValoriDistanze[11] = 1;
    s.SlotPres = 2;
    f.aggiungiCondizione(1, s);
    Modali::allaProssima([](QWidget *m) {
        cdzDist *d = dialogo(m);
        EXPECT_TRUE(d->Option1[4]->isChecked());
        EXPECT_EQ(d->Combo3->currentText(), QStringLiteral("3"));
        EXPECT_EQ(d->Combo4->currentText(), QStringLiteral("1"));
        EXPECT_EQ(d->getDS(10), 2);
        EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("B"));
        EXPECT_TRUE(d->Combo1->isEnabled());
        d->VScroll1->setValue(5);
        EXPECT_EQ(d->dis[5]->valore(), 2);
        clicca(d->CmdInser);
    });
    f.editCond(1, 2, 6);
    EXPECT_EQ(f.Gruppi[1].condizione(2), s);
    controllaFiltro(f, 6);
}

} // namespace cdzdist_test
