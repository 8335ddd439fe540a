#include <systems/frmgestsist.h>
#include <systems/frmspoglioestr.h>
#include <systems/frmspoglio.h>
#include <systems/spogliosistema.h>

#include "engine/stats/tables/archivireali.h"
#include "support/contenutointero.h"
#include "support/allamodale.h"
#include "support/finestraaperta.h"
#include "support/fotografie.h"

#include <common/frmgrafico.h>
#include <common/frmmultitab.h>
#include <common/selezruote.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/poste.h>
#include <core/testi.h>
#include <platform/flexgrid.h>
#include <platform/progress.h>
#include <systems/cl_sistema.h>
#include <systems/spoglioestrazione.h>
#include <systems/spogliostorico.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QPointer>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace spogliosistema_test {

// Runs the queued actions on the options dialogs as they open (the last one must answer).
void rispondiDialoghi(std::deque<std::function<void(frmSpoglio &)>> azioni)
{
    std::deque<std::function<void(frmSpoglio *)>> coda;
    for (auto &a : azioni)
        coda.push_back([a](frmSpoglio *d) { a(*d); });
    Modali::inOrdine<frmSpoglio>(std::move(coda));
}

frmMultiTab *finestraSpoglio()
{
    return finestraAperta<frmMultiTab>(QStringLiteral("Spoglio Storico"));
}

frmGrafico *graficoSpoglio()
{
    return finestraAperta<frmGrafico>(QStringLiteral("Grafico Spoglio"));
}

class SpoglioFinestra : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ArchiviReali::Caricati &s = ArchiviReali::installati();
        if (!s.lotto || !s.superena)
            GTEST_SKIP() << "the real archives (shared data folder) are not there";
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        for (int s1 = 1; s1 <= 7; ++s1)
            for (int n = 1; n <= 10; ++n)
                Principale::ImpostaPosta(s1, n, Principale::CellaPosteValida(s1, n) ? Vb::kCurrencyScale : 0);
        Principale::ScriviPoste();
        gestione = new frmGestSist;
        auto sistema = std::make_unique<cl_sistema>();
        cl_archivio &a = *s.lotto;
        for (int e = a.NumeroEstrazioni - 29; e <= a.NumeroEstrazioni; ++e) {
            QStringList v;
            const int l = 3 + e % 3 * 1; // 3, 4 and 5 numbers
            for (int p = 1; p <= l; ++p)
                v << QString::number(a.getEstratto(e, 1, p));
            sistema->addFormazioneSil(v.join(QLatin1Char('.')), false);
        }
        sistema->ricalcola();
        gestione->SistSet(std::move(sistema));
        gestione->show();
    }
    void TearDown() override
    {
        QList<QPointer<QWidget>> finestre;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<frmMultiTab *>(w) || qobject_cast<frmGrafico *>(w))
                finestre.append(w);
        for (const QPointer<QWidget> &w : finestre)
            delete w.data();
        if (gestione) {
            gestione->InEsecuzione = false;
            delete gestione;
        }
        Avvisi::imposta(m_avvisi);
        ArchiviReali::disinstalla();
    }
    frmGestSist *gestione = nullptr;
    QStringList messaggi;

private:
    Avvisi::Gestore m_avvisi;
};

} // namespace spogliosistema_test

using namespace spogliosistema_test;

TEST_F(SpoglioFinestra, LottoRunFromTheManagerWithReportAndChart)
{
    ASSERT_TRUE(gestione->CmdSpoglio->isEnabled());
    cl_archivio &a = *ArchiviReali::installati().lotto;
    bool occupato = false;
    bool garanzieAttive = true;
    rispondiDialoghi({
        [&](frmSpoglio &d) {
            occupato = gestione->InEsecuzione;
            garanzieAttive = gestione->CmdGaranzie->isEnabled();
            // Lengths 3, 4 and 5 in black, the others grey; no terno stake shown for 2 numbers.
            EXPECT_EQ(d.grid->TextMatrix(0, 6), QStringLiteral("E.Det."));
            EXPECT_TRUE(d.grid->TextMatrix(2, 3).isEmpty());
            EXPECT_FALSE(d.grid->TextMatrix(2, 7).isEmpty());
            EXPECT_TRUE(d.grid->TextMatrix(1, 7).isEmpty());
            EXPECT_EQ(d.grid->TextMatrix(3, 8), Principale::FormatoValuta(5 * Vb::kCurrencyScale));
            // The first bar pushed past the last moves the last along.
            d.slid[1]->setValue(500);
            d.slid[0]->setValue(800);
            EXPECT_EQ(d.slid[1]->value(), 800);
            EXPECT_TRUE(d.Label9[1]->text().endsWith(QStringLiteral("  [800]")));
            d.slid[0]->setValue(a.NumeroEstrazioni - 399);
            d.slid[1]->setValue(a.NumeroEstrazioni);
            EXPECT_EQ(d.Label2->text(), QStringLiteral("Estrazioni attive nell'intervallo: 400"));
            // No wheel and not "Giocata su Tutte": a message and the dialog stays.
            d.SelezRuote1->selTutte(false);
            d.SelezRuote1->setSelected(10, false);
            d.CmdOk->click();
            EXPECT_EQ(messaggi.size(), 1);
            EXPECT_TRUE(d.isVisible());
            d.SelezRuote1->setSelected(0, true);
            d.SelezRuote1->setSelected(5, true);
            d.SelezRuote1->setSelected(10, true);
            d.chkedet[1]->setChecked(true);
            d.chkgrafico->setChecked(true);
            d.CmdOk->click();
        },
    });
    gestione->CmdSpoglio->click();
    EXPECT_TRUE(occupato);
    EXPECT_FALSE(garanzieAttive);
    EXPECT_FALSE(gestione->InEsecuzione);
    frmMultiTab *w = finestraSpoglio();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("]")));
    ASSERT_EQ(w->ts1->count(), 3);
    EXPECT_EQ(w->ts1->tabText(1), QStringLiteral("Dettaglio Estrazioni"));
    FlexGrid &par = *w->grid(0);
    EXPECT_EQ(par.TextMatrix(0, 1), QStringLiteral("400"));
    EXPECT_EQ(par.TextMatrix(5, 1), QStringLiteral("Ba.Na.Nz"));
    EXPECT_EQ(par.TextMatrix(6, 1), QStringLiteral("3"));

    // The figures are the engine's for the same options.
    SpoglioStorico::Opzioni o;
    o.prima = a.NumeroEstrazioni - 399;
    o.ultima = a.NumeroEstrazioni;
    o.ruote[1] = o.ruote[6] = o.ruote[11] = true;
    o.posizioni[2] = true;
    o.poste = Principale::Poste();
    const SpoglioStorico::Risultato r = SpoglioStorico::esegui(*gestione->sistema(), a, o, NullProgress::instance());
    FlexGrid &righe = *w->grid(1);
    ASSERT_EQ(righe.Rows(), 401);
    EXPECT_EQ(righe.Cols(), 16);
    EXPECT_EQ(righe.TextMatrix(0, 15), QStringLiteral("B"));
    const GridSnapshot &celle = righe.snapshot();
    int positivi = 0;
    for (int i = 1; i <= 400; ++i) {
        const auto &x = r.righe[std::size_t(i - 1)];
        ASSERT_EQ(righe.TextMatrix(i, 2), Principale::FormatoValuta(x.vincita)) << i;
        ASSERT_EQ(righe.TextMatrix(i, 3), Principale::FormatoValuta(x.spesa)) << i;
        ASSERT_EQ(righe.TextMatrix(i, 6), QString::number(x.esiti[2])) << i;
        ASSERT_EQ(celle.foreColor(i, 4) == Vb::RGB(0, 0, 255), x.vincita > x.spesa) << i;
        ASSERT_EQ(celle.backColor(i, 6), x.esiti[2] > 0 ? Vb::RGB(255, 244, 222) : Vb::RGB(244, 244, 244)) << i;
        positivi += x.vincita > x.spesa;
    }
    EXPECT_GT(positivi, 0);
    EXPECT_EQ(positivi, r.estrazioniInUtile);
    FlexGrid &sorti = *w->grid(2);
    ASSERT_EQ(sorti.Rows(), 13);
    EXPECT_EQ(sorti.TextMatrix(12, 0), QStringLiteral("Totale"));
    EXPECT_EQ(sorti.TextMatrix(12, 4), Principale::FormatoValuta(r.vinciteSorte[0]));
    EXPECT_EQ(sorti.TextMatrix(7, 0), QStringLiteral("Estratto Det.2"));
    EXPECT_EQ(sorti.TextMatrix(6, 2), QStringLiteral("-")); // position 1 not ticked: never won
    EXPECT_TRUE(graficoSpoglio());
    // At its opening size the report shows its results whole, each tab.
    for (int t = 0; t < 3; ++t) {
        w->ts1->setCurrentIndex(t);
        Fotografie::aRichiesta(*w, QStringLiteral("spoglio-rapporto-%1.png").arg(t));
        const QStringList tagliato = contenutoTagliato(*w);
        EXPECT_TRUE(tagliato.isEmpty()) << t << ": " << tagliato.join(QStringLiteral("\n")).toStdString();
    }
    w->resize(1000, 600);
    w->ts1->setCurrentIndex(1);
    Fotografie::salva(w->grab(), QStringLiteral("spoglio-rapporto.png"));
    graficoSpoglio()->resize(800, 500);
    Fotografie::salva(graficoSpoglio()->grab(), QStringLiteral("spoglio-grafico.png"));
}

TEST_F(SpoglioFinestra, SuperEnalottoAfterRefusalOfLengthsThenCancel)
{
    // Lengths 3..5 cannot be played on the SuperEnalotto: the message, the dialog again.
    rispondiDialoghi({
        [&](frmSpoglio &d) {
            d.tipog1->setGioco(1);
            EXPECT_FALSE(d.grid->isVisibleTo(&d));
            EXPECT_FALSE(d.SelezRuote1->isVisibleTo(&d));
            EXPECT_TRUE(d.Label1->text().startsWith(QStringLiteral("Costo di una colonna: ")));
            d.CmdOk->click();
        },
        [&](frmSpoglio &d) {
            EXPECT_EQ(messaggi.size(), 1);
            EXPECT_TRUE(messaggi.value(0).contains(QStringLiteral("I limiti per il gioco SuperEnalotto sono:")));
            EXPECT_EQ(d.gioco(), 1);
            d.tipog1->setGioco(0);
            EXPECT_TRUE(d.grid->isVisibleTo(&d));
            d.CmdAnnulla->click();
        },
    });
    gestione->CmdSpoglio->click();
    EXPECT_FALSE(finestraSpoglio());
}

TEST_F(SpoglioFinestra, SuperEnalottoReport)
{
    cl_archivio &a = *ArchiviReali::installati().superena;
    auto sistema = std::make_unique<cl_sistema>();
    for (int e = a.NumeroEstrazioni - 9; e <= a.NumeroEstrazioni; ++e) {
        QStringList v;
        for (int p = 1; p <= 7; ++p)
            v << QString::number(a.getEstratto(e, p));
        sistema->addFormazioneSil(v.join(QLatin1Char('.')), false);
    }
    sistema->ricalcola();
    gestione->SistSet(std::move(sistema));
    rispondiDialoghi({[&](frmSpoglio &d) {
        d.tipog1->setGioco(1);
        d.slid[0]->setValue(a.NumeroEstrazioni - 99);
        d.slid[1]->setValue(a.NumeroEstrazioni);
        d.CmdOk->click();
    }});
    gestione->CmdSpoglio->click();
    frmMultiTab *w = finestraSpoglio();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->grid(1)->Cols(), 9);
    EXPECT_EQ(w->grid(1)->TextMatrix(0, 7), QStringLiteral("5+1"));
    ASSERT_EQ(w->grid(2)->Rows(), 8);
    EXPECT_EQ(w->grid(2)->TextMatrix(7, 0), QStringLiteral("6"));
    // The last draw is the system's last formation: six hits on it, dated in the last column.
    EXPECT_EQ(w->grid(2)->TextMatrix(7, 4), Vb::toDate(a.getData(a.NumeroEstrazioni)).toString(QStringLiteral("dd.MM.yyyy")));
    const int ultima = w->grid(0)->Rows() - 1;
    EXPECT_EQ(w->grid(0)->TextMatrix(ultima, 0), QStringLiteral("Spesa totale:"));
    // One euro a column, the price when none is set.
    EXPECT_EQ(w->grid(0)->TextMatrix(ultima, 1), Principale::FormatoValuta(100 * 10 * 7 * Vb::kCurrencyScale));
    EXPECT_FALSE(graficoSpoglio());
    w->resize(900, 500);
    w->ts1->setCurrentIndex(2);
    Fotografie::salva(w->grab(), QStringLiteral("spoglio-superenalotto.png"));
}

TEST_F(SpoglioFinestra, CheckAgainstOneDrawFromTheManager)
{
    cl_archivio &a = *ArchiviReali::installati().lotto;
    ASSERT_TRUE(gestione->cmdSpoglioEstr->isEnabled());
    gestione->cmdSpoglioEstr->click();
    frmSpoglioEstr *w = finestraAperta<frmSpoglioEstr>();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->Option1[1]->isEnabled()); // formations shorter than six numbers
    EXPECT_EQ(w->HScroll1->value(), a.NumeroEstrazioni);
    for (int d : {a.NumeroEstrazioni, a.NumeroEstrazioni - 5}) {
        SCOPED_TRACE(d);
        w->HScroll1->setValue(d);
        std::array<bool, 12> ruote{};
        ruote.fill(true);
        const SpoglioEstrazione::Risultato r =
            SpoglioEstrazione::lotto(*gestione->sistema(), a, d, ruote, Principale::Poste());
        ASSERT_EQ(w->gridvincite->Rows(), int(r.righe.size()) + 1);
        ASSERT_GT(r.righe.size(), 0U);
        EXPECT_EQ(w->gridvincite->TextMatrix(1, 0), QString::number(r.righe[0].serie));
        EXPECT_EQ(w->gridvincite->TextMatrix(1, 12), Principale::FormatoValuta(r.righe[0].vincita));
        EXPECT_EQ(w->gridsunto->TextMatrix(2, 1), Principale::FormatoValuta(r.vinto - r.speso));
        EXPECT_EQ(w->gridestr->TextMatrix(0, 1), QString::number(a.getEstratto(d, 1, 1)));
        const int n = a.getEstratto(d, 1, 1);
        EXPECT_EQ(w->gridestr->snapshot().backColor(0, 1),
                  gestione->sistema()->getFreNumero(n) > 0 ? Vb::RGB(255, 255, 0) : Vb::RGB(255, 255, 255));
    }
    // Bari unticked: its numbers grey, its rows gone.
    w->SelezRuote1->setSelected(0, false);
    EXPECT_EQ(w->gridestr->snapshot().backColor(0, 1), Vb::RGB(222, 222, 222));
    for (int i = 1; i < w->gridvincite->Rows(); ++i)
        ASSERT_NE(w->gridvincite->TextMatrix(i, 1), QStringLiteral("Ba"));
    w->resize(1000, 620);
    Fotografie::salva(w->grab(), QStringLiteral("spoglio-estrazione.png"));
    delete w;

    // Formations of more than ten numbers cannot be checked on the Lotto.
    auto lunga = std::make_unique<cl_sistema>();
    lunga->addFormazioneSil(QStringLiteral("1.2.3.4.5.6.7.8.9.10.11"), true);
    gestione->SistSet(std::move(lunga));
    gestione->cmdSpoglioEstr->click();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0], QStringLiteral("Impossibile giocare formazioni con più di 10 numeri al Lotto Italiano."));
    EXPECT_EQ(finestraAperta<frmSpoglioEstr>(), nullptr);
}
