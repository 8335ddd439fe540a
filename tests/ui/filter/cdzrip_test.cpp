// The repetitions editor driven through its controls on the real Lotto and SuperEnalotto
// archives: game, wheel, archive positions, recent draws, both measures and the stored
// records, judged as the reference evaluator judges them.
#include "condizioniprove.h"

#include "engine/stats/tables/archivireali.h"
#include "support/allamodale.h"

#include <common/tipog.h>
#include <core/testi.h>
#include <filter/condizioni/cdzrip.h>

#include <QListWidget>
#include <QRadioButton>

namespace cdzrip_test {

using namespace condizioniprove;

cdzRip *dialogo(QWidget *m) { return static_cast<cdzRip *>(m); }

// The real archives as the program's archives for one test.
struct Archivi
{
    Archivi() : caricati(ArchiviReali::installati()) {}
    ~Archivi() { ArchiviReali::disinstalla(); }
    [[nodiscard]] bool pronti() const { return caricati.lotto && caricati.superena; }
    ArchiviReali::Caricati &caricati;
};

int selezionati(QListWidget *l)
{
    int n = 0;
    for (int i = 0; i < l->count(); ++i)
        n += l->item(i)->isSelected() ? 1 : 0;
    return n;
}

TEST(cdzRip, NewLottoConditionOnTheNazionale)
{
    Prove::Ambiente amb;
    Archivi archivi;
    if (!archivi.pronti())
        GTEST_SKIP() << "the real archives are not in the shared data folder";
    Installa installa;
    cl_filtro f = filtroConPesi();
    const cl_archivio *lotto = archivi.caricati.lotto.get();
    Modali::allaProssima([&amb, lotto](QWidget *m) {
        cdzRip *d = dialogo(m);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Ripetizioni - Nuova Condizione nel gruppo <Gruppo1>"));
        EXPECT_EQ(d->tipog1->gioco(), 0);
        EXPECT_TRUE(d->comboRuota->isVisible());
        EXPECT_EQ(d->comboRuota->currentText(), QStringLiteral("Bari"));
        ASSERT_EQ(d->listpos->count(), 5);
        EXPECT_EQ(d->listpos->item(0)->text(), QStringLiteral("1^ posizione"));
        EXPECT_EQ(selezionati(d->listpos), 5);
        ASSERT_EQ(d->List1->count(), 180);
        EXPECT_EQ(selezionati(d->List1), 0);
        const int n = lotto->NumeroEstrazioni;
        EXPECT_EQ(d->List1->item(0)->text(), QStringLiteral("  1  [") + lotto->StrData(n) + QStringLiteral("]  ")
                                                 + lotto->StringaEstr(n, 1, QStringLiteral("  ")));
        EXPECT_EQ(d->List1->item(179)->text().left(9), QStringLiteral("180  [") + lotto->StrData(n - 179).left(3));
        EXPECT_TRUE(d->Option1[0]->isChecked());
        EXPECT_EQ(d->Combo4->currentText(), QStringLiteral("AND"));
        EXPECT_FALSE(d->Combo1->isEnabled());
        EXPECT_TRUE(d->pres[20]->isVisible());
        // Draws chosen, then another wheel: no draw selected, every position selected again.
        clicca(d->CmdLast[2]);
        d->listpos->item(2)->setSelected(false);
        d->comboRuota->setCurrentIndex(10);
        emit d->comboRuota->activated(10);
        EXPECT_EQ(selezionati(d->List1), 0);
        EXPECT_EQ(selezionati(d->listpos), 5);
        EXPECT_TRUE(d->List1->item(0)->text().endsWith(lotto->StringaEstr(n, 11, QStringLiteral("  "))));
        clicca(d->CmdInser);
        // "10": the ten most recent draws.
        clicca(d->CmdLast[7]);
        clicca(d->CmdLast[1]);
        EXPECT_EQ(selezionati(d->List1), 10);
        EXPECT_TRUE(d->List1->item(9)->isSelected());
        EXPECT_FALSE(d->List1->item(10)->isSelected());
        d->listpos->item(4)->setSelected(false);
        // Only presence 6 and run 2 allowed.
        premi(d->pres[6]);
        premi(d->cons[2], 2);
        d->Combo2->setCurrentIndex(3);
        d->Combo4->setCurrentIndex(1);
        Prove::fotografa(d, QStringLiteral("cdzrip_nuova"));
        clicca(d->CmdInser);
    });
    f.NuovaCondizione(10, 1, 6);
    ASSERT_EQ(amb.messaggi.size(), 1);
    EXPECT_TRUE(amb.messaggi[0].testo.startsWith(QStringLiteral("Non sono state impostate")));
    CondizioneFiltro atteso = conPosizioni(10, QStringLiteral("Ripetizioni"));
    atteso.ModoCondizione = 1;
    atteso.RuotaRip = 11;
    for (int p = 1; p <= 4; ++p)
        atteso.NumeriScelti[std::size_t(p)] = true;
    for (int i = 1; i <= 10; ++i)
        atteso.EstrazioniScelte[std::size_t(i)] = true;
    atteso.TabellaPres[6] = 1;
    atteso.TabellaCons[2] = 2;
    atteso.SlotCons = 4;
    atteso.CriterioRip = 2;
    EXPECT_EQ(f.Gruppi[1].condizione(1), atteso);
    controllaFiltro(f, 10);
}

// Draw 1 of the condition is the last draw of the active range (as the filter judges it): with
// a narrowed range the list of recent draws starts there, on either game.
TEST(cdzRip, RecentDrawsStartAtTheEndOfTheRange)
{
    Prove::Ambiente amb;
    Archivi archivi;
    if (!archivi.pronti())
        GTEST_SKIP() << "the real archives are not in the shared data folder";
    Installa installa;
    for (const int gioco : {0, 1}) {
        cl_archivio *a = gioco == 0 ? static_cast<cl_archivio *>(archivi.caricati.lotto.get())
                                    : static_cast<cl_archivio *>(archivi.caricati.superena.get());
        const int fine = a->NumeroEstrazioni - 30;
        a->finric = fine;
        cl_filtro f = filtroConPesi();
        Modali::allaProssima([&](QWidget *m) {
            cdzRip *d = dialogo(m);
            d->tipog1->setGioco(gioco);
            ASSERT_EQ(d->List1->count(), 180);
            const auto estratti = [&](int e) { return gioco == 0 ? a->StringaEstr(e, 1, QStringLiteral("  ")) : a->StringaEstr(e); };
            EXPECT_TRUE(d->List1->item(0)->text().endsWith(estratti(fine))) << "game " << gioco;
            EXPECT_TRUE(d->List1->item(179)->text().endsWith(estratti(fine - 179))) << "game " << gioco;
            if (gioco == 0) {
                EXPECT_TRUE(d->List1->item(0)->text().contains(a->StrData(fine)));
            }
            m->close();
        });
        f.NuovaCondizione(10, 1, 6);
        a->finric = a->NumeroEstrazioni;
        EXPECT_EQ(f.Gruppi[1].NumCondizioni, 0);
    }
}

TEST(cdzRip, SuperEnalottoSumThenEditedBackToTheLotto)
{
    Prove::Ambiente amb;
    Archivi archivi;
    if (!archivi.pronti())
        GTEST_SKIP() << "the real archives are not in the shared data folder";
    Installa installa;
    cl_filtro f = filtroConPesi();
    Modali::allaProssima([](QWidget *m) {
        cdzRip *d = dialogo(m);
        d->tipog1->setGioco(1);
        EXPECT_FALSE(d->comboRuota->isVisible());
        ASSERT_EQ(d->listpos->count(), 6);
        d->Option1[1]->click();
        EXPECT_TRUE(d->framultipla->isVisible());
        EXPECT_FALSE(d->frasingola->isVisible());
        clicca(d->CmdInser);
        intervallo(d->MultiInt1, 1, QStringLiteral("2"), QStringLiteral("9"));
        d->Check2->click();
        EXPECT_TRUE(d->Combo3->isEnabled());
        EXPECT_TRUE(d->MultiInt2->isVisible());
        intervallo(d->MultiInt2, 1, QStringLiteral("10"), QStringLiteral("12"));
        d->Combo3->setCurrentIndex(2);
        clicca(d->CmdLast[4]);
        // Four positions: rows 5..20 hidden and reset; rows 0..4 stay.
        premi(d->cons[7]);
        for (int k = 4; k < 20; ++k)
            d->chkPos[std::size_t(k)]->click();
        EXPECT_TRUE(d->pres[5]->isHidden());
        EXPECT_TRUE(d->cons[7]->isHidden());
        EXPECT_EQ(d->cons[7]->valore(), 0);
        EXPECT_FALSE(d->pres[4]->isHidden());
        d->ComboPeso->setCurrentIndex(1);
        Prove::fotografa(d, QStringLiteral("cdzrip_superenalotto_pesi"));
        clicca(d->CmdInser);
    });
    f.NuovaCondizione(10, 1, 6);
    ASSERT_EQ(amb.messaggi.size(), 1);
    EXPECT_EQ(amb.messaggi[0].testo, QStringLiteral("Attivare almeno un intervallo."));
    CondizioneFiltro atteso = conPosizioni(10, QStringLiteral("Ripetizioni"), 4);
    intervalliNonUsati(atteso, true);
    atteso.ModoCondizione = 2;
    atteso.RuotaRip = -1;
    atteso.IndicePeso = 1;
    for (int p = 1; p <= 6; ++p)
        atteso.NumeriScelti[std::size_t(p)] = true;
    for (int i = 1; i <= 40; ++i)
        atteso.EstrazioniScelte[std::size_t(i)] = true;
    atteso.IntervalliMin[1] = 2;
    atteso.IntervalliMax[1] = 9;
    atteso.RecuperoMin[1] = 10;
    atteso.RecuperoMax[1] = 12;
    atteso.SlotPres = 3;
    EXPECT_EQ(f.Gruppi[1].condizione(1), atteso);
    controllaFiltro(f, 6);

    // Reopened: SuperEnalotto shown, wheel list hidden, only measure 2 allowed; moved to
    // the Lotto, entry 6 of the positions is kept.
    f.Gruppi[1].condizione(1).NomeCondizione = QStringLiteral("Ritorni");
    Modali::allaProssima([](QWidget *m) {
        cdzRip *d = dialogo(m);
        EXPECT_EQ(d->tipog1->gioco(), 1);
        EXPECT_FALSE(d->comboRuota->isVisible());
        EXPECT_FALSE(d->Option1[0]->isEnabled());
        EXPECT_TRUE(d->Option1[1]->isChecked());
        EXPECT_TRUE(d->Check2->isChecked());
        EXPECT_EQ(d->Combo3->currentText(), QStringLiteral("C"));
        EXPECT_EQ(selezionati(d->List1), 40);
        EXPECT_EQ(d->ComboPeso->currentIndex(), 1);
        d->tipog1->setGioco(0);
        EXPECT_TRUE(d->comboRuota->isVisible());
        EXPECT_EQ(d->listpos->count(), 5);
        d->listpos->item(0)->setSelected(false);
        d->comboRuota->setCurrentIndex(6);
        clicca(d->CmdLast[0]);
        Prove::fotografa(d, QStringLiteral("cdzrip_modifica"));
        clicca(d->CmdInser);
    });
    f.editCond(1, 1, 6);
    atteso.NomeCondizione = QStringLiteral("Ritorni");
    atteso.RuotaRip = 7;
    atteso.NumeriScelti[1] = false;
    atteso.EstrazioniScelte.fill(false);
    atteso.EstrazioniScelte[1] = true;
    EXPECT_EQ(f.Gruppi[1].condizione(1), atteso);
    EXPECT_TRUE(atteso.NumeriScelti[6]);
    EXPECT_TRUE(amb.messaggi.size() == 1); // kind 10 is never warned
    controllaFiltro(f, 6);
}

TEST(cdzRip, ShortArchiveKeepsOneHundredEightyItems)
{
    Prove::Ambiente amb;
    Archivi archivi;
    if (!archivi.pronti())
        GTEST_SKIP() << "the real archives are not in the shared data folder";
    cl_00_archivioita *lotto = archivi.caricati.lotto.get();
    const int n = lotto->NumeroEstrazioni;
    lotto->NumeroEstrazioni = 50; // its range ends at its last draw
    lotto->finric = 50;
    {
        cdzRip d;
        ASSERT_EQ(d.List1->count(), 180);
        EXPECT_EQ(d.List1->item(0)->text(), QStringLiteral("  1  [") + lotto->StrData(50) + QStringLiteral("]  ")
                                                + lotto->StringaEstr(50, 1, QStringLiteral("  ")));
        EXPECT_TRUE(d.List1->item(49)->text().startsWith(QStringLiteral(" 50  [")));
        EXPECT_EQ(d.List1->item(50)->text(), QStringLiteral(" 51"));
        EXPECT_EQ(d.List1->item(179)->text(), QStringLiteral("180"));
    }
    lotto->NumeroEstrazioni = n;
    lotto->finric = n;
}

} // namespace cdzrip_test
