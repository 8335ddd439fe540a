// The Colonna Filtro editor driven through its controls: a new condition with its messages
// in order, an edit of a stored one in weights mode, cancel and the close box, and stored
// numbers loaded one after another into the same dialog.
#include "condizioniprove.h"
#include "support/allamodale.h"

#include <filter/condizioni/cdzcolfiltro.h>

#include <QGroupBox>

#include <algorithm>
#include <vector>

namespace cdzcolfiltro_test {

using namespace condizioniprove;

TEST(cdzColFiltro, NewConditionThroughTheControls)
{
    Prove::Ambiente amb;
    Installa installa;
    cl_filtro f = filtroConPesi();
    Modali::allaProssima<cdzColFiltro>([&amb](cdzColFiltro *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Colonna Filtro - Nuova Condizione nel gruppo <Gruppo1>"));
        EXPECT_EQ(d->numPosAttive(), 20);
        ASSERT_EQ(d->ComboPeso->count(), 4);
        EXPECT_EQ(d->ComboPeso->itemText(3), QStringLiteral("Miei pesi"));
        EXPECT_TRUE(d->Frame1[0]->isVisible());
        EXPECT_FALSE(d->Frame1[1]->isVisible());
        EXPECT_TRUE(d->pres[0]->isVisible());
        EXPECT_FALSE(d->pres[1]->isVisible());
        EXPECT_TRUE(d->Check1->isChecked());
        EXPECT_EQ(d->CmdInser->Caption(), QStringLiteral("Ok"));
        EXPECT_EQ(d->CmdAnnulla->Caption(), QStringLiteral("Annulla"));
        EXPECT_FALSE(d->Combo1->isEnabled());
        // Messages in order: positions (even with no number), numbers, tables.
        clicca(d->CmdNessuna);
        EXPECT_EQ(d->numPosAttive(), 0);
        clicca(d->CmdInser);
        clicca(d->cmdTutte);
        clicca(d->CmdInser);
        for (int n : {5, 17, 33, 48, 71})
            numero(d->ctlNumSel1, n);
        EXPECT_EQ(d->numNumeriSel(), 5);
        EXPECT_TRUE(d->pres[5]->isVisible());
        EXPECT_FALSE(d->pres[6]->isVisible());
        clicca(d->CmdInser);
        ASSERT_EQ(amb.messaggi.size(), 3);
        EXPECT_EQ(amb.messaggi[0].testo, QStringLiteral("Attivare almeno una posizione nella colonna."));
        EXPECT_EQ(amb.messaggi[1].testo, QStringLiteral("Indicare i numeri della condizione."));
        EXPECT_TRUE(amb.messaggi[2].testo.startsWith(QStringLiteral("Non sono state impostate le presenze")));
        EXPECT_EQ(amb.messaggi[2].titolo, QStringLiteral("Errore"));
        EXPECT_EQ(amb.messaggi[2].paginaAiuto,
                  QStringLiteral("guida-in-linea-cerulvane/sistemi/editor-filtri-condizionamento-dei-sistemi-151"));
        EXPECT_TRUE(d->isVisible());
        // Presence 2 allowed, 3 and 5 in recovery on level C; consecutivity all allowed.
        premi(d->pres[2]);
        premi(d->pres[3], 2);
        EXPECT_TRUE(d->Combo1->isEnabled());
        premi(d->pres[5], 2);
        d->Combo1->setCurrentIndex(2);
        clicca(d->cmdTu[1]);
        // Unchoosing 71 hides box 5 but keeps its state; Combo1 stays enabled (box 3 is 2).
        numero(d->ctlNumSel1, 71);
        EXPECT_FALSE(d->pres[5]->isVisible());
        EXPECT_EQ(d->pres[5]->valore(), 2);
        d->chkPos[19]->click();
        Prove::fotografa(d, QStringLiteral("cdzcolfiltro_nuova"));
        clicca(d->CmdInser);
    });
    f.NuovaCondizione(1, 1, 6);
    ASSERT_EQ(f.getNCondiz(1), 1);
    CondizioneFiltro atteso;
    atteso.TipoCondizione = 1;
    atteso.NomeCondizione = QStringLiteral("Colonna Filtro");
    atteso.CondizioneAttiva = true;
    for (int n : {5, 17, 33, 48})
        atteso.NumeriScelti[std::size_t(n)] = true;
    atteso.TabellaPres[2] = 1;
    atteso.TabellaPres[3] = 2;
    for (int i = 0; i <= 4; ++i)
        atteso.TabellaCons[std::size_t(i)] = 1;
    atteso.SlotPres = 3;
    atteso.SlotCons = 0;
    for (int k = 1; k <= 19; ++k)
        atteso.PosizioniAttive[std::size_t(k)] = true;
    EXPECT_EQ(f.Gruppi[1].condizione(1), atteso);
    EXPECT_EQ(amb.messaggi.size(), 3); // no warning: nothing allowed above 6
    EXPECT_FALSE(f.salvato);
    controllaFiltro(f, 6);
}

TEST(cdzColFiltro, WeightsModeAboveTheLengthWarnsOnce)
{
    Prove::Ambiente amb;
    Installa installa;
    cl_filtro f = filtroConPesi();
    Modali::allaProssima<cdzColFiltro>([](cdzColFiltro *d) {
        d->ComboPeso->setCurrentIndex(2);
        EXPECT_FALSE(d->Frame1[0]->isVisible());
        EXPECT_TRUE(d->Frame1[1]->isVisible());
        EXPECT_TRUE(d->pres[20]->isVisible());
        // With weights only the intervals are checked.
        clicca(d->CmdInser);
        intervallo(d->MultiInt1, 1, QStringLiteral("3"), QStringLiteral("12"));
        for (int i = 0; i <= 20; ++i)
            premi(d->pres[i]);
        Prove::fotografa(d, QStringLiteral("cdzcolfiltro_pesi"));
        clicca(d->CmdInser);
    });
    f.NuovaCondizione(1, 1, 6);
    ASSERT_EQ(amb.messaggi.size(), 2);
    EXPECT_EQ(amb.messaggi[0].testo, QStringLiteral("Attivare almeno un intervallo."));
    EXPECT_TRUE(amb.messaggi[1].testo.startsWith(QStringLiteral("Rilevata una possibile incongruenza")));
    const CondizioneFiltro &c = f.Gruppi[1].condizione(1);
    EXPECT_EQ(c.IndicePeso, 2);
    EXPECT_EQ(c.IntervalliMin[1], 3);
    EXPECT_EQ(c.IntervalliMax[1], 12);
    EXPECT_EQ(c.IntervalliMin[2], -1);
    for (int i = 0; i <= 20; ++i)
        EXPECT_EQ(c.TabellaPres[std::size_t(i)], 1) << i;
    EXPECT_EQ(c.NumeriScelti, CondizioneFiltro{}.NumeriScelti);
    controllaFiltro(f, 6);
}

CondizioneFiltro memorizzata()
{
    CondizioneFiltro c;
    c.TipoCondizione = 1;
    c.NomeCondizione = QStringLiteral("Fisse 3-30-60");
    c.CondizioneAttiva = false;
    c.NumeriScelti[3] = c.NumeriScelti[30] = c.NumeriScelti[60] = true;
    c.TabellaPres[1] = 2;
    c.TabellaPres[7] = 1;
    c.TabellaCons[0] = c.TabellaCons[1] = 1;
    c.SlotPres = 4;
    for (int k = 1; k <= 5; ++k)
        c.PosizioniAttive[std::size_t(k)] = true;
    for (int i = 1; i <= 10; ++i)
        c.IntervalliMin[std::size_t(i)] = c.IntervalliMax[std::size_t(i)] = -1;
    return c;
}

TEST(cdzColFiltro, EditOfAStoredCondition)
{
    Prove::Ambiente amb;
    Installa installa;
    cl_filtro f = filtroConPesi();
    f.aggiungiCondizione(1, memorizzata());
    Modali::allaProssima<cdzColFiltro>([](cdzColFiltro *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Modifica Condizione - [1]  Fisse 3-30-60"));
        EXPECT_EQ(d->CmdInser->Caption(), QStringLiteral("Modifica"));
        EXPECT_EQ(d->ComboPeso->itemText(1), QStringLiteral("[P] Ritardi Bari"));
        EXPECT_FALSE(d->Check1->isChecked());
        EXPECT_TRUE(d->chkPos[4]->isChecked());
        EXPECT_FALSE(d->chkPos[5]->isChecked());
        EXPECT_EQ(d->numNumeriSel(), 3);
        EXPECT_FALSE(d->pres[7]->isVisible());
        EXPECT_EQ(d->pres[7]->valore(), 0);
        EXPECT_EQ(d->pres[1]->valore(), 2);
        EXPECT_TRUE(d->Combo1->isEnabled());
        EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("D"));
        EXPECT_FALSE(d->Combo2->isEnabled());
        // One more number, consecutivity 2 in recovery on B, active again.
        numero(d->ctlNumSel1, 90);
        premi(d->cons[2], 2);
        d->Combo2->setCurrentIndex(1);
        d->Check1->click();
        Prove::fotografa(d, QStringLiteral("cdzcolfiltro_modifica"));
        clicca(d->CmdInser);
    });
    f.editCond(1, 1, 6);
    CondizioneFiltro atteso = memorizzata();
    atteso.CondizioneAttiva = true;
    atteso.NumeriScelti[90] = true;
    atteso.TabellaPres[7] = 0;
    atteso.TabellaCons[2] = 2;
    atteso.SlotCons = 2;
    EXPECT_EQ(f.Gruppi[1].condizione(1), atteso);
    EXPECT_FALSE(f.salvato);
    EXPECT_TRUE(amb.messaggi.isEmpty());
    controllaFiltro(f, 5);
}

TEST(cdzColFiltro, CancelAndTheCloseBoxChangeNothing)
{
    Prove::Ambiente amb;
    Installa installa;
    cl_filtro f = filtroConPesi();
    f.aggiungiCondizione(1, memorizzata());
    f.salvato = true;
    const auto prima = f.Gruppi;
    for (bool chiudi : {false, true}) {
        Modali::allaProssima<cdzColFiltro>([chiudi](cdzColFiltro *d) {
            numero(d->ctlNumSel1, 44);
            premi(d->pres[0]);
            if (chiudi)
                d->close();
            else
                clicca(d->CmdAnnulla);
        });
        f.editCond(1, 1, 6);
        EXPECT_EQ(f.Gruppi, prima);
        EXPECT_TRUE(f.salvato);
        Modali::allaProssima<cdzColFiltro>([chiudi](cdzColFiltro *d) {
            numero(d->ctlNumSel1, 44);
            if (chiudi)
                d->close();
            else
                clicca(d->CmdAnnulla);
        });
        f.NuovaCondizione(1, 1, 6);
        EXPECT_EQ(f.Gruppi, prima);
        EXPECT_TRUE(f.salvato);
    }
    // The stored table allows 7 above the length 6: the edit warns even when cancelled.
    EXPECT_EQ(amb.messaggi.size(), 2);
}

TEST(cdzColFiltro, LoadedNumbersShowTheirBoxesWithoutASignalEach)
{
    Prove::Ambiente amb;
    cdzColFiltro d;
    int segnali = 0;
    QObject::connect(d.ctlNumSel1, &ctlNumSel::selezione, &d, [&segnali] { ++segnali; });
    // Loaded in this order into the same dialog: boxes shown, then some hidden again.
    const std::vector<std::vector<int>> casi = {
        {3, 30, 60}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 90},
        {90}, {44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63}, {7, 8}};
    for (const std::vector<int> &numeri : casi) {
        Filtri::StatoEditore s;
        s.tipo = 1;
        for (int n : numeri)
            s.numeri[std::size_t(n)] = true;
        d.carica(s);
        const int scelti = int(numeri.size());
        EXPECT_EQ(d.numNumeriSel(), scelti);
        for (int i = 1; i <= 20; ++i) {
            EXPECT_EQ(d.pres[std::size_t(i)]->isHidden(), i > scelti) << scelti << " " << i;
            EXPECT_EQ(d.cons[std::size_t(i)]->isHidden(), i > scelti) << scelti << " " << i;
        }
        for (int n = 1; n <= 90; ++n)
            EXPECT_EQ(d.ctlNumSel1->getNumero(n), std::count(numeri.begin(), numeri.end(), n) == 1) << n;
    }
    EXPECT_EQ(segnali, 0);
}

} // namespace cdzcolfiltro_test
