// The windows of prizes, probabilities and plays driven offscreen through their controls on
// the real archives: the prize table, the winnings calculator with its stake editor, the
// probability calculator over its kinds and games, the quick test; each opened from its menu
// item and from its button of the economic tools palette; pictures of each.
#include "engine/stats/tables/archivireali.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <common/ctlnumsel.h>
#include <common/tipog.h>
#include <common/txteuro.h>
#include <controls/vqbuttons_h.h>
#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/documenti.h>
#include <platform/flexgrid.h>
#include <plays/aprigiocate.h>
#include <plays/calcolovincite.h>
#include <plays/frmcalcoloprob.h>
#include <plays/frmtestgiocata.h>
#include <plays/frmvincite.h>
#include <plays/frmvincitecalc.h>
#include <plays/tabellapremi.h>
#include <plays/tabelleprobabilita.h>
#include <plays/testgiocata.h>
#include <shell/kvmain.h>
#include <stats/finestrestatistiche.h>
#include <shell/palette.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace finestregiocate_test {

void stessaGriglia(const FlexGrid &g, const GridSnapshot &atteso)
{
    ASSERT_EQ(g.Rows(), atteso.rows());
    ASSERT_EQ(g.Cols(), atteso.cols());
    for (int r = 0; r < atteso.rows(); ++r)
        for (int c = 0; c < atteso.cols(); ++c)
            ASSERT_EQ(g.TextMatrix(r, c), atteso.text(r, c)) << r << " " << c;
    EXPECT_EQ(g.Tag(), atteso.tag());
}

class Finestre : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        REQUIRE_SHARED_DATA("superenalotto.txt");
        ArchiviReali::installati();
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.titolo + QLatin1Char('|') + m.testo; });
        m_raccolti = true;
    }
    void TearDown() override
    {
        for (QWidget *w : aperte)
            delete w;
        if (m_raccolti)
            Avvisi::imposta(m_avvisi);
        ArchiviReali::disinstalla();
    }
    template <typename F>
    F *tieni(F *f)
    {
        aperte << f;
        f->resize(1100, 720);
        return f;
    }
    void fotografa(QWidget *w, const QString &nome)
    {
        w->show();
        QCoreApplication::processEvents();
        Fotografie::salva(w->grab(), nome + QStringLiteral(".png"));
    }

    QList<QWidget *> aperte;
    QStringList messaggi;
    Avvisi::Gestore m_avvisi;
    bool m_raccolti = false;
};

TEST_F(Finestre, ThePrizeTableFollowsItsControls)
{
    frmvincite *f = tieni(ApriTabellaVincite(nullptr));
    EXPECT_EQ(f->Caption(), QStringLiteral("Tabella Vincite Lotto Italiano"));
    stessaGriglia(*f->grid, TabellaPremi::Calcola({TabellaPremi::Lotto, Vb::kCurrencyScale, false, false, 0}).griglia);
    EXPECT_EQ(f->grid->TextMatrix(2, 2), QStringLiteral("11,23"));
    EXPECT_FALSE(f->Combo2->isVisibleTo(f));
    EXPECT_TRUE(f->lblDisclaimer->isVisibleTo(f));
    f->Check1->setChecked(true);
    EXPECT_EQ(f->grid->TextMatrix(2, 2), QStringLiteral("10,33"));
    f->Check1->setChecked(false);
    f->Check2->setChecked(true);
    EXPECT_EQ(f->grid->TextMatrix(2, 2), QStringLiteral("1,12"));
    EXPECT_EQ(f->grid->TextMatrix(2, 3), QStringLiteral("0,624"));
    fotografa(f, QStringLiteral("giocate_tabellavincite_lotto"));

    // 10eLotto: the gold list shown, "Giocata a tutte" off but ticked, the note hidden.
    f->Combo1->setCurrentIndex(TabellaPremi::DieciLotto);
    EXPECT_EQ(f->Caption(), QStringLiteral("Tabella Vincite 10eLotto"));
    EXPECT_TRUE(f->Combo2->isVisibleTo(f));
    EXPECT_FALSE(f->Check2->isEnabled());
    EXPECT_TRUE(f->Check2->isChecked());
    EXPECT_FALSE(f->lblDisclaimer->isVisibleTo(f));
    EXPECT_EQ(f->Check1->text(), QStringLiteral("Calcola con ritenuta del 11%"));
    EXPECT_EQ(f->grid->TextMatrix(1, 2), QStringLiteral("2,00"));
    EXPECT_FALSE(f->grid->Tag().contains(QStringLiteral("Giocata a tutte")));
    // 25 euro: the message, then 20.
    f->txtEuro1->setText(QStringLiteral("25"));
    QTest::keyClick(f->txtEuro1, Qt::Key_Return);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi.first().endsWith(TabellaPremi::MessaggioMassimo()));
    EXPECT_EQ(f->txtEuro1->valore(), 20 * Vb::kCurrencyScale);
    EXPECT_EQ(f->grid->TextMatrix(1, 2), QStringLiteral("40,00"));
    QTest::keyClick(f->txtEuro1, Qt::Key_Return);
    EXPECT_EQ(messaggi.size(), 1);
    f->Combo2->setCurrentIndex(2);
    fotografa(f, QStringLiteral("giocate_tabellavincite_dieci"));
}

TEST_F(Finestre, TheCalculatorEditsItsStakesOverTheCells)
{
    frmVinciteCalc *f = tieni(ApriCalcoloVincite(nullptr));
    EXPECT_TRUE(f->Label2->text().startsWith(QStringLiteral("Indicare i numeri giocati")));
    ASSERT_TRUE(f->impostaNumeri(QStringLiteral("1.2.3")));
    EXPECT_EQ(f->Label1[0]->text(), QStringLiteral("3 numeri giocati:"));
    f->cmbNumIndov->setCurrentIndex(2);
    f->show();
    // The stake of the Ambo: the box over the cell, 1 euro, Enter.
    EXPECT_FALSE(f->modificaPosta(4, 1)); // Quaterna: more than the numbers played
    EXPECT_FALSE(f->modificaPosta(6, 1)); // position 1 not ticked
    ASSERT_TRUE(f->modificaPosta(2, 1));
    EXPECT_TRUE(f->txtEuro2->isVisible());
    f->txtEuro2->setText(QStringLiteral("1"));
    QTest::keyClick(f->txtEuro2, Qt::Key_Return);
    EXPECT_FALSE(f->txtEuro2->isVisible());
    EXPECT_EQ(f->gridcalc->TextMatrix(2, 3), QStringLiteral("83,33"));
    EXPECT_EQ(f->gridcalc->TextMatrix(2, 4), QStringLiteral("76,67"));
    EXPECT_EQ(f->gridcalc->TextMatrix(12, 1), QStringLiteral("1,00"));
    EXPECT_TRUE(f->Label2->text().startsWith(QStringLiteral("Vincita netta calcolata con ritenuta dell' 8%.")));
    f->Check1->setChecked(true);
    EXPECT_EQ(f->gridcalc->TextMatrix(2, 3), QStringLiteral("8,33"));
    fotografa(f, QStringLiteral("giocate_calcolovincite_lotto"));
    // Two positions with two hits pass; with one hit the warning hides grid and buttons.
    f->chkdet[0]->setChecked(true);
    f->chkdet[1]->setChecked(true);
    EXPECT_TRUE(f->gridcalc->isVisible());
    f->cmbNumIndov->setCurrentIndex(1);
    EXPECT_FALSE(f->gridcalc->isVisible());
    EXPECT_FALSE(f->CmdPrint->isVisible());
    EXPECT_FALSE(f->cmdReset->isVisible());
    EXPECT_TRUE(f->Label2->text().startsWith(QStringLiteral("Attenzione: il numero di estratti determinati")));
    fotografa(f, QStringLiteral("giocate_calcolovincite_avviso"));
    f->chkdet[1]->setChecked(false);
    EXPECT_TRUE(f->gridcalc->isVisible());
    EXPECT_TRUE(f->cmdReset->isVisible());
    // Ambetti: numbers 10.20, one hit, the list offers 0..4.
    ASSERT_TRUE(f->impostaNumeri(QStringLiteral("10.20")));
    EXPECT_EQ(f->Label1[6]->text(), QStringLiteral("Ambetti in gioco: 4"));
    EXPECT_FALSE(f->cmbNAmbettiInd->isVisible());
    f->chkdet[0]->setChecked(false);
    f->cmbNumIndov->setCurrentIndex(1);
    EXPECT_TRUE(f->cmbNAmbettiInd->isVisible());
    EXPECT_EQ(f->cmbNAmbettiInd->count(), 5);
    // 10eLotto: 6 numbers, 5 hit, stake 2.
    f->cmbGioco->setCurrentIndex(CalcoloVincite::DieciLotto);
    ASSERT_TRUE(f->impostaNumeri(QStringLiteral("1.2.3.4.5.6")));
    f->cmbNumIndov->setCurrentIndex(5);
    ASSERT_TRUE(f->modificaPosta(1, 1));
    f->txtEuro2->setText(QStringLiteral("2"));
    QTest::keyClick(f->txtEuro2, Qt::Key_Return);
    EXPECT_EQ(f->gridcalc->TextMatrix(1, 2), QStringLiteral("200,00"));
    EXPECT_EQ(f->gridcalc->TextMatrix(1, 3), QStringLiteral("178,00"));
    EXPECT_EQ(f->gridcalc->TextMatrix(1, 4), QStringLiteral("176,00"));
    fotografa(f, QStringLiteral("giocate_calcolovincite_dieci"));
    f->cmdReset->click();
    EXPECT_EQ(f->gridcalc->TextMatrix(1, 4), QStringLiteral("0,00"));
}

TEST_F(Finestre, TheProbabilityCalculatorBuildsEveryKindForItsGame)
{
    frmCalcoloProb *f = tieni(ApriCalcoloProbabilita(nullptr, 0));
    using namespace TabelleProbabilita;
    EXPECT_EQ(f->cmbSorte->count(), 7);
    EXPECT_EQ(f->cmbSorte->itemText(6), QStringLiteral("Ambetto"));
    stessaGriglia(*f->grid, ProbabilitaSuccesso(f->opzioni()).griglia);
    EXPECT_EQ(f->opzioni().decimali, 2);
    EXPECT_EQ(f->opzioni().ruote, 1);
    f->cmbSorte->setCurrentIndex(6);
    EXPECT_EQ(f->grid->Cols(), 31);
    EXPECT_TRUE(f->lbldisclaimer->isVisibleTo(f));
    fotografa(f, QStringLiteral("giocate_probabilita_ambetto"));
    f->cmbSorte->setCurrentIndex(0);
    f->Check1->setChecked(true);
    EXPECT_EQ(f->grid->TextMatrix(1, 1), QStringLiteral("5,56"));
    EXPECT_EQ(f->lbltitolo[1]->text(), QStringLiteral("Sorte: Ambata, 1 ruota in gioco, valori in %"));
    f->cmbTipoTabella->setCurrentIndex(IndiceEquita);
    EXPECT_EQ(f->grid->TextMatrix(1, 1), QStringLiteral("10,33"));
    fotografa(f, QStringLiteral("giocate_probabilita_equita"));
    f->cmbTipoTabella->setCurrentIndex(MTRS);
    Opzioni o = f->opzioni();
    EXPECT_EQ(o.attive, ArchiviReali::installati().lotto->estrAttive());
    stessaGriglia(*f->grid, MassimiRitardi(o, true).griglia);
    EXPECT_FALSE(f->cmbSorte->isVisibleTo(f));
    EXPECT_TRUE(f->cmbRuote->isVisibleTo(f));
    fotografa(f, QStringLiteral("giocate_probabilita_mtrs"));

    // SuperEnalotto: sorti 1..6, the jolly box, no wheels; the equity index refused, the
    // previous table kept.
    f->tipog1->setGioco(1);
    EXPECT_EQ(f->gioco(), 1);
    EXPECT_EQ(f->cmbSorte->count(), 6);
    EXPECT_TRUE(f->chkjolly->isVisibleTo(f));
    EXPECT_FALSE(f->cmbRuote->isVisibleTo(f));
    const QString prima = f->grid->Tag();
    EXPECT_TRUE(prima.contains(QStringLiteral("MTRS SuperEnalotto")));
    f->cmbTipoTabella->setCurrentIndex(IndiceEquita);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi.first().contains(QStringLiteral("Impossibile calcolare un indice di equità")));
    EXPECT_EQ(f->grid->Tag(), prima);
    f->cmbTipoTabella->setCurrentIndex(RitardoNaturale);
    f->chkjolly->setChecked(true);
    stessaGriglia(*f->grid, Ritardi(f->opzioni()).griglia);
    EXPECT_TRUE(f->opzioni().jolly);
    fotografa(f, QStringLiteral("giocate_probabilita_ritardi_superenalotto"));
    f->cmbTipoTabella->setCurrentIndex(Combinazioni);
    fotografa(f, QStringLiteral("giocate_probabilita_combinazioni"));
}

TEST_F(Finestre, TheQuickTestRunsOnEveryChange)
{
    cl_archivio &a = *ArchiviReali::installati().lotto;
    frmtestgiocata *f = tieni(ApriTestGiocata(nullptr, 0));
    EXPECT_EQ(f->lbldata->text(), QStringLiteral("Estrazione %1").arg(a.NumeroEstrazioni));
    EXPECT_EQ(f->lblavvertenza->text(), QStringLiteral("Selezionare da 1 a 10 numeri."));
    for (int n : {7, 21, 33, 48, 65, 82})
        f->ctlNumSel1->setNumero(n, true);
    f->Combo2->setCurrentIndex(99);
    f->Combo1->setCurrentIndex(10); // Tutte
    // 300 draws back: a whole run.
    f->impostaInizio(a.NumeroEstrazioni - 300);
    f->elabora();
    TestGiocata::Esito e = TestGiocata::Esegui(a, f->giocata());
    stessaGriglia(*f->grid, e.griglia);
    EXPECT_EQ(f->lblavvertenza->text(), e.avviso);
    EXPECT_TRUE(e.avviso.startsWith(QStringLiteral("Gioco terminato: ")));
    fotografa(f, QStringLiteral("giocate_testrapido_lotto"));
    // ">" moves the start one draw on; "<" back.
    f->CmdEstrSucc->click();
    EXPECT_EQ(f->lbldata->text(), QStringLiteral("Estrazione %1").arg(a.NumeroEstrazioni - 299));
    f->CmdEstrPrec->click();
    EXPECT_EQ(f->lbldata->text(), QStringLiteral("Estrazione %1").arg(a.NumeroEstrazioni - 300));
    // "Nessuna" position: nothing positive.
    f->cmdSelTuNe[1]->click();
    EXPECT_EQ(f->lblavvertenza->text(), QStringLiteral("Gioco terminato: 0 giocate positive su 100"));
    f->cmdSelTuNe[0]->click();
    f->chkneg->setChecked(true);
    f->Combo1->setCurrentIndex(0);
    stessaGriglia(*f->grid, TestGiocata::Esegui(a, f->giocata()).griglia);

    // SuperEnalotto: the extra list, the picker by day, the listing in corso near the end.
    cl_archivio &s = *ArchiviReali::installati().superena;
    f->tipog1->setGioco(1);
    EXPECT_EQ(f->gioco(), 1);
    EXPECT_FALSE(f->Combo1->isVisibleTo(f));
    EXPECT_TRUE(f->frameX->isVisibleTo(f));
    EXPECT_EQ(f->frameX->title(), QStringLiteral("SuperStar"));
    EXPECT_EQ(f->List1->count(), 7);
    EXPECT_EQ(f->List1->item(6)->text(), QStringLiteral("7^ posizione (jolly)"));
    for (int n = 1; n <= 8; ++n)
        f->ctlNumSel1->setNumero(n * 11, true);
    f->cmbExtra1->setCurrentIndex(s.getEstratto(s.NumeroEstrazioni - 2, 8));
    f->impostaInizio(s.NumeroEstrazioni - 5);
    f->elabora();
    e = TestGiocata::Esegui(s, f->giocata());
    EXPECT_TRUE(e.inCorso);
    stessaGriglia(*f->grid, e.griglia);
    EXPECT_EQ(f->lblavvertenza->text(), e.avviso);
    fotografa(f, QStringLiteral("giocate_testrapido_superenalotto"));
}

class Menu : public Finestre
{
protected:
    void SetUp() override
    {
        Avvio::PreparaStatoComune(m_dati.path());
        Finestre::SetUp();
        indirizzi().clear();
        Principale::ImpostaApertura(registra);
    }
    void TearDown() override
    {
        Principale::ImpostaApertura(nullptr);
        Finestre::TearDown();
    }
    static QByteArray ultima(kvmain &w)
    {
        const QList<QMdiSubWindow *> l = w.area()->subWindowList();
        return l.isEmpty() ? QByteArray() : QByteArray(l.last()->widget()->metaObject()->className());
    }
    static QStringList &indirizzi()
    {
        static QStringList l;
        return l;
    }
    static bool registra(const QString &u)
    {
        indirizzi() << u;
        return true;
    }
    TempDataFolder m_dati;
};

TEST_F(Menu, EachWindowOpensFromItsMenuItemAndItsPaletteButton)
{
    kvmain w;
    w.resize(1200, 800);
    InstallaPalette(w);
    w.show();
    w.mostraBarra(0);
    struct Voce
    {
        const char *voce, *pulsante, *finestra;
    };
    const Voce voci[] = {{"tabvinmenu", "tabvinc", "frmvincite"},
                         {"calcvincmenu", "calcvinc", "frmVinciteCalc"},
                         {"mnuutility(2)", "tabstat", "frmCalcoloProb"},
                         {"mnufunzioni(0)", "testgiocata", "frmtestgiocata"}};
    w.pulsanteToolbar(QStringLiteral("economia"))->click();
    PaletteStrumenti *p = PaletteAperta(w, TabellePalette::Tipo::Economia);
    ASSERT_TRUE(p);
    int aperteOra = 0;
    for (const Voce &v : voci) {
        QAction *a = w.voce(QLatin1String(v.voce));
        ASSERT_TRUE(a) << v.voce;
        ASSERT_TRUE(a->isEnabled()) << v.voce;
        a->trigger();
        ASSERT_EQ(w.area()->subWindowList().size(), ++aperteOra) << v.voce;
        EXPECT_EQ(ultima(w), QByteArray(v.finestra));
        QToolButton *b = p->pulsante(QLatin1String(v.pulsante));
        ASSERT_TRUE(b && b->isEnabled()) << v.pulsante;
        b->click();
        ASSERT_EQ(w.area()->subWindowList().size(), ++aperteOra) << v.pulsante;
        EXPECT_EQ(ultima(w), QByteArray(v.finestra));
        // F1 opens the window's help page.
        QWidget *f = w.area()->subWindowList().last()->widget();
        QTest::keyClick(f, Qt::Key_F1);
        ASSERT_FALSE(indirizzi().isEmpty());
        EXPECT_TRUE(indirizzi().last().contains(QStringLiteral("guida-in-linea-cerulvane/"))) << v.finestra;
    }
    // A calculator on the SuperEnalotto makes its game the current one when it is activated.
    const auto prima = std::exchange(FinestreStatistiche::gestoreBarra(), [&w](int g) { w.mostraBarra(g); });
    QApplication::setActiveWindow(&w);
    auto *calc = qobject_cast<frmCalcoloProb *>(w.area()->subWindowList()[4]->widget());
    ASSERT_TRUE(calc);
    calc->tipog1->setGioco(1);
    w.area()->setActiveSubWindow(w.area()->subWindowList()[0]);
    w.area()->setActiveSubWindow(w.area()->subWindowList()[4]);
    EXPECT_EQ(w.giocobarra, 1);
    w.area()->setActiveSubWindow(w.area()->subWindowList()[0]);
    EXPECT_EQ(w.giocobarra, 0);
    FinestreStatistiche::gestoreBarra() = prima;
    if (Fotografie::richieste())
        Fotografie::salva(w.grab(), QStringLiteral("giocate_principale.png"));
}

} // namespace finestregiocate_test
