// The super-frequent formations window driven through its controls on the real Lotto archive:
// the tables of a "Continua" run against the core, the tabs shown after it, the formation
// copied, the refusals and the range too short for one whole cycle; the unstable equilibrium
// window likewise: its table against the core, the header sort, the drag and the checks.
#include "ui/stats/finestrareale.h"

#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/cycles/apricicli.h>
#include <stats/cycles/cicliformazioni.h>
#include <stats/cycles/equilibrioinstabile.h>
#include <stats/cycles/frminst.h>
#include <stats/cycles/superfre.h>
#include <stats/cycles/superfrequenti.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace superfre_test {

class FinestraSuperfre : public FinestreReali::Prova<QWidget>
{
protected:
    FinestraSuperfre() : Prova(FinestreReali::Archivi::LottoESuperEnalotto) {}
    void ripristina() override
    {
        ArchiviReali::ripristinaSelezioni(*s->lotto);
        ArchiviReali::ripristinaSelezioni(*s->superena);
    }
};

TEST_F(FinestraSuperfre, AContinuaRunFillsTheTabsAsTheCore)
{
    cl_archivio &a = *s->lotto;
    std::unique_ptr<superfre> w(ApriSuperfrequenti(nullptr, 0));
    w->resize(1000, 640);
    EXPECT_EQ(w->SSTab1->count(), 5);
    EXPECT_FALSE(w->SSTab1->isTabVisible(1));
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("10"));
    EXPECT_EQ(w->lblGara->text(), QStringLiteral("100 %"));
    EXPECT_EQ(w->List1->count(), 5);
    w->Combo2->setCurrentIndex(1);
    EXPECT_FALSE(w->Combo5->isHidden());
    EXPECT_TRUE(w->Combo7->isHidden());
    EXPECT_EQ(w->Combo5->count(), 191);
    EXPECT_EQ(w->Combo5->currentText(), QStringLiteral("10"));
    EXPECT_FALSE(w->chkncicli->isEnabled());
    w->chkcompleti->setChecked(true);
    EXPECT_TRUE(w->chkncicli->isEnabled());
    w->chkcompleti->setChecked(false);
    w->Combo3->setCurrentIndex(1); // Ambo
    w->Slider1->setValue(80);
    EXPECT_EQ(w->lblGara->text(), QStringLiteral("80 %"));
    ASSERT_TRUE(w->elabora()) << (messaggi.isEmpty() ? QString() : messaggi.at(0)).toStdString();
    EXPECT_TRUE(messaggi.isEmpty());
    EXPECT_TRUE(w->SSTab1->isTabVisible(4));
    EXPECT_EQ(w->SSTab1->currentIndex(), 1);

    CicliFormazioni::Opzioni oc;
    oc.durata = 10;
    oc.passo = 10;
    const CicliFormazioni::Cicli c = CicliFormazioni::DividiCicli(a, oc);
    SuperFrequenti::Opzioni o;
    o.sorte = 2;
    o.garanzia = 80;
    o.durata = 10;
    for (int p = 1; p <= 5; ++p)
        o.posizioni[std::size_t(p)] = true;
    const SuperFrequenti::Dati d = SuperFrequenti::Prepara(a, c, o);
    const SuperFrequenti::Risultato r = SuperFrequenti::Cerca(d);
    const FlexGrid &g0 = *w->grid[0];
    EXPECT_EQ(g0.TextMatrix(0, 1), QStringLiteral("Continua"));
    EXPECT_EQ(g0.TextMatrix(2, 1), QStringLiteral("Ambo"));
    EXPECT_EQ(g0.TextMatrix(4, 1), QStringLiteral("80 %"));
    EXPECT_EQ(g0.TextMatrix(5, 1), QStringLiteral("90"));
    EXPECT_EQ(g0.TextMatrix(9, 1), QString::number(c.numCicli()));
    EXPECT_EQ(g0.TextMatrix(10, 1), QString::number(r.frequenzaTotale));
    EXPECT_EQ(g0.TextMatrix(12, 1), QString::number(r.numeriFormazione));
    EXPECT_EQ(g0.TextMatrix(13, 1), QStringLiteral("1^.2^.3^.4^.5^"));
    EXPECT_EQ(w->txtformazione->text(), SuperFrequenti::TestoFormazione(r.formazione));
    EXPECT_EQ(QApplication::clipboard()->text(), w->txtformazione->text());
    const FlexGrid &g1 = *w->grid[1];
    ASSERT_EQ(g1.Rows(), 1 + c.numCicli());
    for (int k = 1; k <= c.numCicli(); ++k)
        ASSERT_EQ(g1.TextMatrix(k, 3), QString::number(r.frequenze[std::size_t(k - 1)])) << k;
    const FlexGrid &g2 = *w->grid[2];
    ASSERT_EQ(g2.Rows(), 91);
    ASSERT_EQ(g2.Cols(), 6 + c.numCicli());
    const SuperFrequenti::StatisticaNumero s45 = SuperFrequenti::Statistica(r.presenze, 45);
    EXPECT_EQ(g2.TextMatrix(45, 1), QString::number(s45.fre));
    EXPECT_EQ(g2.TextMatrix(45, 4), QString::number(s45.cnsMx));
    EXPECT_EQ(w->grid[3]->Rows(), 1 + int(SuperFrequenti::ElencaSuccessi(d, r.formazione).size()));
    EXPECT_EQ(w->grid[3]->Tag(), QStringLiteral("Formazioni Superfrequenti per Cicli\r\n") + w->txtformazione->text() +
                                     QStringLiteral("\r\nDettaglio Estrazioni e Successi"));
    for (int t = 1; t <= 4; ++t) {
        w->SSTab1->setCurrentIndex(t);
        fotografa(w.get(), QStringLiteral("superfre_%1").arg(t));
    }
}

TEST_F(FinestraSuperfre, RefusalsAndARangeShorterThanACycle)
{
    cl_archivio &a = *s->lotto;
    std::unique_ptr<superfre> w(ApriSuperfrequenti(nullptr, 0));
    w->List1->clearSelection();
    w->List1->item(0)->setSelected(true);
    w->Combo3->setCurrentIndex(1);
    EXPECT_FALSE(w->elabora());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi.at(0).startsWith(QStringLiteral("Selezionare un numero di posizioni sufficiente")));
    w->List1->selectAll();
    // "Cicli completi" over seven draws with cycles of ten: no cycle, message 1539.
    messaggi.clear();
    ArchiviReali::impostaRicerca(a, 3001, 3007);
    w->Combo2->setCurrentIndex(1);
    w->chkcompleti->setChecked(true);
    EXPECT_FALSE(w->elabora());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi.at(0).startsWith(QStringLiteral("Il numero di estrazioni selezionato come intervallo")));
    EXPECT_EQ(w->grid[1]->Rows(), 1);
    EXPECT_FALSE(w->SSTab1->isTabVisible(1));
    // The SuperEnalotto lists its Jolly as a seventh position.
    w->tipog1->setGioco(1);
    EXPECT_EQ(w->gioco(), 1);
    ASSERT_EQ(w->List1->count(), 7);
    EXPECT_TRUE(w->List1->item(6)->text().endsWith(QStringLiteral(" (Jolly)")));
}

class FinestraEquilibrio : public FinestreReali::Prova<QWidget>
{
protected:
    FinestraEquilibrio() : Prova(FinestreReali::Archivi::Lotto) {}
    void ripristina() override { ArchiviReali::ripristinaSelezioni(*s->lotto); }
};

TEST_F(FinestraEquilibrio, TheTableIsTheCoreRankingSortableAndDraggable)
{
    cl_archivio &a = *s->lotto;
    std::unique_ptr<frmInst> w(ApriEquilibrio(nullptr, 0));
    w->resize(1000, 560);
    EXPECT_EQ(w->Combo3->currentText(), QStringLiteral("18"));
    EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("0"));
    EXPECT_FALSE(w->CmdTabella->isEnabled());
    EXPECT_TRUE(w->Combo2->isEnabled());
    EXPECT_FALSE(w->chkjolly->isEnabled());
    ASSERT_TRUE(w->elabora());
    EXPECT_TRUE(w->CmdTabella->isEnabled());
    const EquilibrioInstabile::Opzioni o;
    const EquilibrioInstabile::Risultato r = EquilibrioInstabile::Elabora(a, o);
    const FlexGrid &g = *w->grid;
    ASSERT_EQ(g.Rows(), 1 + int(r.righe.size()));
    ASSERT_EQ(g.Cols(), 11);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Coppia"));
    for (std::size_t i = 0; i < r.righe.size(); ++i) {
        EXPECT_EQ(g.TextMatrix(int(i) + 1, 0), QString::number(i + 1));
        for (int c = 1; c < 11; ++c)
            EXPECT_EQ(g.TextMatrix(int(i) + 1, c), EquilibrioInstabile::Cella(a, o, r.righe[i], c)) << i << " " << c;
    }
    EXPECT_EQ(w->label1->text(), QStringLiteral("Durata ciclo: 18 estrazioni"));
    EXPECT_EQ(w->label2->text(), a.stringaEstremi());
    EXPECT_EQ(g.Tag(), QStringLiteral("Equilibrio Instabile\r\n") + w->label1->text() + QStringLiteral("\r\n") + w->label2->text());
    fotografa(w.get(), QStringLiteral("equilibrio"));

    // Triples, united wheels: the twelfth column.
    w->Combo1->setCurrentIndex(1);
    w->Combo2->setCurrentIndex(1);
    w->Combo3->setCurrentIndex(5);
    ASSERT_TRUE(w->elabora());
    EXPECT_EQ(g.Cols(), 12);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Terzina"));
    EXPECT_EQ(g.TextMatrix(1, 2), a.StringaRuoteSel());
    fotografa(w.get(), QStringLiteral("equilibrio_terzine"));

    // Too few numbers for triples.
    for (int n = 1; n <= 90; ++n)
        a.setNumero(n, n <= 2);
    messaggi.clear();
    EXPECT_FALSE(w->elabora());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi.at(0).startsWith(QStringLiteral("Numero di numeri insufficiente")));
    // Too few draws for one cycle.
    ArchiviReali::impostaRicerca(a, 100, 104);
    messaggi.clear();
    EXPECT_FALSE(w->elabora());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi.at(0).startsWith(QStringLiteral("L'intervallo di estrazioni selezionato")));
    // Another game: the wheels' list is off.
    w->tipog1->setGioco(1);
    EXPECT_EQ(w->gioco(), 1);
    EXPECT_FALSE(w->Combo2->isEnabled());
    EXPECT_TRUE(w->chkjolly->isEnabled());
}

} // namespace superfre_test
