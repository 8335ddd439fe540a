// The parity, consecutive and mirror editor driven through its controls: the rows that
// follow the positions, the table buttons, the recovery lists and the stored records.
#include "condizioniprove.h"
#include "support/allamodale.h"

#include <filter/condizioni/cdzpd.h>

#include <functional>

namespace cdzpd_test {

using namespace condizioniprove;

cdzPD *dialogo(QWidget *m) { return static_cast<cdzPD *>(m); }

void posizioni(cdzPD *d, int n)
{
    for (int k = 0; k < 20; ++k)
        if (d->chkPos[std::size_t(k)]->isChecked() != (k < n))
            d->chkPos[std::size_t(k)]->click();
}

struct CasoNuovo
{
    const char *nome;
    int tipo;
    const char *titolo;
    std::function<void(cdzPD *)> azioni;
    std::function<void(CondizioneFiltro &)> atteso;
};

TEST(cdzPD, NewConditionsOfTheFourKinds)
{
    const std::vector<CasoNuovo> casi = {
        {"pari: rows follow the positions", 2, "Numeri Pari",
         [](cdzPD *d) {
             posizioni(d, 6);
             EXPECT_TRUE(d->pres[6]->isVisible());
             EXPECT_FALSE(d->pres[7]->isVisible());
             premi(d->pres[6]);
             posizioni(d, 7);
             EXPECT_TRUE(d->cons[7]->isVisible());
             EXPECT_EQ(d->pres[7]->valore(), 0);
             premi(d->pres[7]);
             posizioni(d, 5);
             EXPECT_FALSE(d->pres[6]->isVisible());
             EXPECT_EQ(d->pres[6]->valore(), 0);
             EXPECT_EQ(d->pres[7]->valore(), 0);
             premi(d->pres[3]);
             premi(d->cons[0]);
         },
         [](CondizioneFiltro &c) {
             c = conPosizioni(2, QStringLiteral("Numeri pari"), 5);
             c.TabellaPres[3] = 1;
             c.TabellaCons[0] = 1;
         }},
        {"dispari: a box in recovery enables its level", 3, "Numeri Dispari",
         [](cdzPD *d) {
             premi(d->pres[15], 2);
             EXPECT_TRUE(d->Combo1->isEnabled());
             EXPECT_FALSE(d->Combo2->isEnabled());
             d->Combo1->setCurrentIndex(4);
             clicca(d->cmdTu[1]);
         },
         [](CondizioneFiltro &c) {
             c = conPosizioni(3, QStringLiteral("Numeri dispari"));
             c.TabellaPres[15] = 2;
             c.SlotPres = 5;
             c.TabellaCons.fill(1);
         }},
        {"specchi: Tutte sets 0..19", 9, "Specchi",
         [](cdzPD *d) {
             EXPECT_FALSE(d->pres[20]->isVisible());
             EXPECT_TRUE(d->pres[19]->isVisible());
             clicca(d->cmdTu[0]);
             clicca(d->cmdTu[1]);
             EXPECT_EQ(d->pres[20]->valore(), 0);
         },
         [](CondizioneFiltro &c) {
             c = conPosizioni(9, QStringLiteral("Specchi"));
             for (int i = 0; i <= 19; ++i)
                 c.TabellaPres[std::size_t(i)] = c.TabellaCons[std::size_t(i)] = 1;
         }},
        {"consecutivi: the hidden box at the count keeps its state", 6, "Numeri Consecutivi",
         [](cdzPD *d) {
             posizioni(d, 7);
             premi(d->pres[6]);
             premi(d->cons[6], 2);
             posizioni(d, 6);
             EXPECT_FALSE(d->pres[6]->isVisible());
             EXPECT_TRUE(d->pres[5]->isVisible());
             EXPECT_EQ(d->pres[6]->valore(), 1);
             d->Combo2->setCurrentIndex(25);
         },
         [](CondizioneFiltro &c) {
             c = conPosizioni(6, QStringLiteral("Numeri Consecutivi"), 6);
             c.TabellaPres[6] = 1;
             c.TabellaCons[6] = 2;
             c.SlotCons = 26;
         }},
    };
    for (const CasoNuovo &k : casi) {
        Prove::Ambiente amb;
        Installa installa;
        cl_filtro f = filtroConPesi();
        Modali::allaProssima([&k, &amb](QWidget *m) {
            cdzPD *d = dialogo(m);
            EXPECT_EQ(d->tipo, k.tipo);
            EXPECT_EQ(d->windowTitle(), QString::fromLatin1(k.titolo) + QStringLiteral(" - Nuova Condizione nel gruppo <Gruppo1>"));
            EXPECT_EQ(d->numPosAttive(), 20);
            // Nothing allowed: the tables message, whatever the other table holds.
            clicca(d->cmdTu[1]);
            clicca(d->CmdInser);
            EXPECT_EQ(amb.messaggi.size(), 1);
            clicca(d->CmdNe[1]);
            clicca(d->CmdNessuna);
            clicca(d->CmdInser);
            ASSERT_EQ(amb.messaggi.size(), 2);
            EXPECT_EQ(amb.messaggi[1].testo, QStringLiteral("Attivare almeno una posizione nella colonna."));
            clicca(d->cmdTutte);
            k.azioni(d);
            Prove::fotografa(d, QStringLiteral("cdzpd_nuova_%1").arg(k.tipo));
            clicca(d->CmdInser);
        });
        f.NuovaCondizione(k.tipo, 1, 20);
        ASSERT_EQ(f.getNCondiz(1), 1) << k.nome;
        EXPECT_TRUE(amb.messaggi[0].testo.startsWith(QStringLiteral("Non sono state impostate"))) << k.nome;
        CondizioneFiltro atteso;
        k.atteso(atteso);
        EXPECT_EQ(f.Gruppi[1].condizione(1), atteso) << k.nome;
        controllaFiltro(f, 8);
    }
}

TEST(cdzPD, EditsKeepWhatTheirKindDoesNotWrite)
{
    Prove::Ambiente amb;
    Installa installa;
    cl_filtro f = filtroConPesi();
    // Kind 6, six positions, only the hidden boxes 6 allowed; entry 20 set by an older file.
    CondizioneFiltro cons = conPosizioni(6, QStringLiteral("Miei consecutivi"), 6);
    cons.TabellaPres[6] = 1;
    cons.TabellaCons[6] = 2;
    cons.TabellaPres[20] = 1;
    cons.SlotCons = 2;
    cons.IndicePeso = 3;
    f.aggiungiCondizione(1, cons);
    Modali::allaProssima([](QWidget *m) {
        cdzPD *d = dialogo(m);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Modifica Condizione - [1]  Miei consecutivi [ --> Miei pesi]"));
        EXPECT_FALSE(d->pres[6]->isVisible());
        EXPECT_EQ(d->pres[6]->valore(), 1);
        EXPECT_EQ(d->pres[20]->valore(), 0);
        EXPECT_TRUE(d->Combo2->isEnabled());
        EXPECT_EQ(d->Combo2->currentText(), QStringLiteral("B"));
        EXPECT_EQ(d->ComboPeso->currentText(), QStringLiteral("[P] Miei pesi"));
        Prove::fotografa(d, QStringLiteral("cdzpd_modifica_pesi"));
        clicca(d->CmdInser);
    });
    f.editCond(1, 1, 5);
    EXPECT_EQ(f.Gruppi[1].condizione(1), cons);
    EXPECT_FALSE(f.salvato);
    // Edit warns: entry 6 allowed above length 5.
    ASSERT_EQ(amb.messaggi.size(), 1);
    EXPECT_TRUE(amb.messaggi[0].testo.startsWith(QStringLiteral("Rilevata")));

    // Kind 2 with 4 positions and entry 9 stored: shown hidden, stored back as 0.
    CondizioneFiltro pari = conPosizioni(2, QStringLiteral("Numeri pari"), 4);
    pari.TabellaPres[9] = 1;
    pari.TabellaPres[2] = 1;
    pari.TabellaCons[1] = 1;
    pari.CondizioneAttiva = false;
    f.aggiungiCondizione(1, pari);
    Modali::allaProssima([](QWidget *m) {
        cdzPD *d = dialogo(m);
        EXPECT_FALSE(d->pres[9]->isVisible());
        EXPECT_EQ(d->pres[9]->valore(), 1);
        EXPECT_FALSE(d->Check1->isChecked());
        d->chkPos[10]->click();
        clicca(d->CmdInser);
    });
    f.editCond(1, 2, 5);
    pari.TabellaPres[9] = 0;
    pari.PosizioniAttive[11] = true;
    EXPECT_EQ(f.Gruppi[1].condizione(2), pari);
    controllaFiltro(f, 5);
}

} // namespace cdzpd_test
