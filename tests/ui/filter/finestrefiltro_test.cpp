// The filter's windows driven offscreen through their controls: the properties dialog, the
// weights window and the link dialog, opened by the filter's own members; and a small host
// window that binds a tree and a details grid to a filter, as the generator's editor will.
#include "ui/common/selettoriprove.h"
#include "support/allamodale.h"

#include <common/listaspunte.h>
#include <common/selezruote.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <filter/cl_filtro.h>
#include <filter/frmlegamefiltri.h>
#include <filter/frmpesi.h>
#include <filter/frmprop.h>
#include <filter/installafinestrefiltro.h>
#include <filter/vistealbero.h>
#include <platform/flexgrid.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace finestrefiltro_test {

struct Installa
{
    Installa() { InstallaFinestreFiltro(); }
    ~Installa() { Filtri::impostaFinestre({}); }
};

template <typename T>
T *figlio(QWidget *w, const char *nome)
{
    T *c = w->findChild<T *>(QString::fromLatin1(nome));
    EXPECT_NE(c, nullptr) << nome;
    return c;
}

CondizioneFiltro condizione(const QString &nome, int tipo)
{
    CondizioneFiltro c;
    c.NomeCondizione = nome;
    c.TipoCondizione = std::int16_t(tipo);
    c.CondizioneAttiva = true;
    c.PosizioniAttive.fill(true);
    c.PosizioniAttive[0] = false;
    for (int j = 1; j <= 10; ++j)
        c.IntervalliMin[std::size_t(j)] = c.IntervalliMax[std::size_t(j)] = c.RecuperoMin[std::size_t(j)] =
            c.RecuperoMax[std::size_t(j)] = -1;
    return c;
}

TEST(frmProp, OkStoresTheTextsAndTheFrameCloseChangesNothing)
{
    Prove::Ambiente amb;
    Installa installa;
    cl_filtro f;
    f.filtrofile = QStringLiteral("/tmp/prova.cdz");
    Modali::allaProssima<frmProp>([](frmProp *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Proprietà Filtro"));
        EXPECT_TRUE(d->SSTab1->isTabVisible(0));
        EXPECT_FALSE(d->SSTab1->isTabVisible(1));
        EXPECT_FALSE(d->SSTab1->isTabVisible(2));
        EXPECT_EQ(d->Label4->text(), QStringLiteral("/tmp/prova.cdz"));
        figlio<QLineEdit>(d, "Text1")->setText(QStringLiteral("Sestine pari"));
        figlio<QLineEdit>(d, "Text2")->setText(QStringLiteral("Mario Rossi"));
        figlio<QPlainTextEdit>(d, "Text3")->setPlainText(QStringLiteral("prima\nseconda"));
        Prove::fotografa(d, QStringLiteral("frmprop"));
        Prove::clicca(figlio<vqButtons_H>(d, "CmdOk"));
    });
    f.MostraPropFiltro();
    EXPECT_EQ(f.ProprietaFiltro.nome, QStringLiteral("Sestine pari"));
    EXPECT_EQ(f.ProprietaFiltro.autore, QStringLiteral("Mario Rossi"));
    EXPECT_EQ(f.ProprietaFiltro.descrizione, QStringLiteral("prima\r\nseconda"));
    EXPECT_FALSE(f.salvato);
    f.salvato = true;
    Modali::allaProssima([](QWidget *m) {
        figlio<QLineEdit>(m, "Text1")->setText(QStringLiteral("altro"));
        m->close();
    });
    f.MostraPropFiltro();
    EXPECT_EQ(f.ProprietaFiltro.nome, QStringLiteral("Sestine pari"));
    EXPECT_TRUE(f.salvato);
}

TEST(frmPesi, UserWeightsTypedInTheGrid)
{
    Prove::Ambiente amb;
    Installa installa;
    cl_filtro f;
    Modali::allaProssima<frmPesi>([&amb](frmPesi *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Nuova Definizione Pesi"));
        EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("Utente"));
        EXPECT_TRUE(d->Label3->isVisible());
        EXPECT_TRUE(d->CmdCancella->isVisible());
        EXPECT_FALSE(d->tipog1->isVisible());
        EXPECT_EQ(d->grid->Rows(), 91);
        EXPECT_EQ(d->grid->TextMatrix(0, 1), QStringLiteral("Peso"));
        // Double click on the weight of 5: 1000.7 stores 1000; then 1001 changes nothing.
        for (const char *valore : {"1000.7", "1001", "-1"}) {
            Modali::allaProssima([valore](QWidget *in) {
                figlio<QLineEdit>(in, "Text1")->setText(QString::fromLatin1(valore));
                Prove::clicca(figlio<vqButtons_H>(in, "CmdOk"));
            });
            d->grid->setRow(5);
            d->grid->setCol(1);
            QMetaObject::invokeMethod(d->grid, "DblClick");
        }
        EXPECT_EQ(d->grid->TextMatrix(5, 1), QStringLiteral("1000"));
        d->grid->setTextMatrix(90, 1, QStringLiteral("7"));
        Prove::fotografa(d, QStringLiteral("frmpesi_utente"));
        // An empty name is refused and the window stays open.
        d->Text1->setText(QStringLiteral("   "));
        Prove::clicca(d->CmdOk);
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(amb.messaggi.size(), 1);
        EXPECT_EQ(amb.messaggi[0].testo, QStringLiteral("Occorre assegnare un nome alla definizione pesi."));
        d->Text1->setText(QStringLiteral("Miei pesi"));
        Prove::clicca(d->CmdOk);
    });
    f.NuovoPeso();
    ASSERT_EQ(f.numeroPesi(), 1);
    EXPECT_EQ(f.getNomePeso(1), QStringLiteral("Miei pesi"));
    EXPECT_EQ(f.getValorePeso(5, 1), 1000);
    EXPECT_EQ(f.getValorePeso(90, 1), 7);
    EXPECT_EQ(f.Pesi[1].TipoPeso, PesoUtente);
    EXPECT_FALSE(f.salvato);
}

TEST(frmPesi, StatisticalKindsNeedWheelsAndEditKeepsTheStoredName)
{
    Prove::Ambiente amb;
    Installa installa;
    cl_filtro f;
    Modali::allaProssima<frmPesi>([&amb](frmPesi *d) {
        d->Combo1->setCurrentIndex(PesoFrequenze);
        EXPECT_EQ(d->Text1->text(), QStringLiteral("Frequenze - Lotto Italiano"));
        EXPECT_TRUE(d->tipog1->isVisible());
        EXPECT_TRUE(d->SelezRuote1->isVisible());
        EXPECT_FALSE(d->CmdCancella->isVisible());
        d->SelezRuote1->selTutte(false);
        d->SelezRuote1->setSelected(10, false);
        Prove::clicca(d->CmdOk);
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(amb.messaggi.size(), 1);
        EXPECT_TRUE(amb.messaggi[0].testo.contains(QStringLiteral("Selezionare almeno una ruota.")));
        d->SelezRuote1->setSelected(0, true);
        d->SelezRuote1->setSelected(10, true);
        Prove::fotografa(d, QStringLiteral("frmpesi_frequenze"));
        Prove::clicca(d->CmdOk);
    });
    f.NuovoPeso();
    ASSERT_EQ(f.numeroPesi(), 1);
    const DefinizionePesi prima = f.Pesi[1];
    EXPECT_EQ(prima.TipoPeso, PesoFrequenze);
    EXPECT_TRUE(prima.RuotePeso[1]);
    EXPECT_TRUE(prima.RuotePeso[11]);
    EXPECT_FALSE(prima.RuotePeso[2]);
    // A new statistical definition stores zeros until valutaPesi.
    EXPECT_EQ(f.getValorePeso(1, 1), 0);
    f.Pesi[1].NomePeso = QStringLiteral("Nome scelto");
    Modali::allaProssima<frmPesi>([](frmPesi *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Modifica Definizione Pesi <Nome scelto>"));
        EXPECT_EQ(d->Text1->text(), QStringLiteral("Nome scelto"));
        EXPECT_TRUE(d->SelezRuote1->Selected(0));
        EXPECT_TRUE(d->SelezRuote1->Selected(10));
        d->SelezRuote1->setSelected(10, false);
        Prove::clicca(d->CmdOk);
    });
    f.EditaPeso(1);
    DefinizionePesi atteso = prima;
    atteso.NomePeso = QStringLiteral("Nome scelto");
    atteso.RuotePeso[11] = false;
    EXPECT_EQ(f.Pesi[1], atteso);
}

// A group of four conditions (one inactive) whose conditions feed slots B and A.
cl_filtro filtroLegami()
{
    cl_filtro f;
    f.Gruppi[1].NomeGruppo = QStringLiteral("Base");
    for (int i = 1; i <= 4; ++i) {
        CondizioneFiltro c = condizione(QStringLiteral("C%1").arg(i), 2);
        c.CondizioneAttiva = i != 4;
        if (i == 1)
            c.SlotPres = 2;
        if (i == 3)
            c.SlotCons = 2;
        f.aggiungiCondizione(1, c);
    }
    return f;
}

TEST(frmLegameFiltri, LinkAndRecoveryOfAGroupOfConditions)
{
    Prove::Ambiente amb;
    Installa installa;
    cl_filtro f = filtroLegami();
    FlexGrid dett;
    dett.resize(400, 300);
    DettagliFlexGrid vista(&dett);
    Modali::allaProssima<frmLegameFiltri>([&amb](frmLegameFiltri *d) {
        EXPECT_TRUE(d->windowTitle().endsWith(QStringLiteral(" (3 condizioni)")));
        EXPECT_EQ(d->Combo2[0]->count(), 4);
        ASSERT_EQ(d->List1->ListCount(), 7);
        EXPECT_EQ(d->List1->List(1), QStringLiteral("1 errore"));
        EXPECT_EQ(d->List1->List(6), QStringLiteral("6 errori"));
        d->Combo3->setCurrentIndex(1); // B
        EXPECT_EQ(d->Text1->toPlainText(), QStringLiteral("[1]  C1 [Pres]\r\n[3]  C3 [Cons]\r\n").replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // Slot A: 2 errori; slot C: 0 errori.
        d->Combo3->setCurrentIndex(0);
        d->List1->setSelected(0, false);
        d->List1->setSelected(2, true);
        d->Combo3->setCurrentIndex(2);
        d->List1->setSelected(0, true);
        // A specific link 2..1 is refused, 1..1 accepted.
        d->SSTab1->setCurrentIndex(0);
        d->Option1[1]->setChecked(true);
        d->Combo2[0]->setCurrentIndex(2);
        d->Combo2[1]->setCurrentIndex(1);
        Prove::clicca(d->CmdOk);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(amb.messaggi.size(), 1);
        d->Combo2[0]->setCurrentIndex(1);
        Prove::fotografa(d, QStringLiteral("frmlegamefiltri"));
        Prove::clicca(d->CmdOk);
    });
    f.MostraLegami(1, vista);
    const GruppoFiltro &g = f.Gruppi[1];
    EXPECT_EQ(g.TipoLegame, Specifico);
    EXPECT_EQ(g.LegameMin, 1);
    EXPECT_EQ(g.LegameMax, 1);
    for (int s = 1; s <= 26; ++s)
        for (int e = 0; e <= 6; ++e)
            EXPECT_EQ(g.TabellaRecupero.cella(s, e), (s != 1 && e == 0) || (s == 1 && e == 2)) << s << " " << e;
    EXPECT_EQ(dett.TextMatrix(0, 0), QStringLiteral("Gruppo di condizioni"));
    EXPECT_FALSE(f.salvato);

    // OR, then reopened: predefined OR with its limits; Cancel changes nothing.
    Modali::allaProssima<frmLegameFiltri>([](frmLegameFiltri *d) {
        d->Option1[0]->setChecked(true);
        d->Combo1->setCurrentIndex(1);
        Prove::clicca(d->CmdOk);
    });
    f.MostraLegami(1, vista);
    EXPECT_EQ(f.Gruppi[1].TipoLegame, LegameOR);
    EXPECT_EQ(f.Gruppi[1].LegameMin, -1);
    const auto prima = f.Gruppi;
    Modali::allaProssima<frmLegameFiltri>([](frmLegameFiltri *d) {
        EXPECT_TRUE(d->Option1[0]->isChecked());
        EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("OR"));
        EXPECT_EQ(d->lbl->text(), QStringLiteral("Min: 1   Max: 3"));
        d->Combo1->setCurrentIndex(3);
        d->CmdTuNe[0]->Click();
        Prove::clicca(d->CmdAnnulla);
    });
    f.MostraLegami(1, vista);
    EXPECT_EQ(f.Gruppi, prima);
}

TEST(frmLegameFiltri, GroupOfGroupsAndEmptyGroup)
{
    Prove::Ambiente amb;
    Installa installa;
    cl_filtro f;
    for (int g = 2; g <= 3; ++g) {
        GruppoFiltro gr;
        gr.NomeGruppo = QStringLiteral("G%1").arg(g);
        gr.GruppoPadre = 1;
        f.Gruppi.push_back(gr);
        ++f.Gruppi[1].NumSottogruppi;
    }
    FlexGrid dett;
    DettagliFlexGrid vista(&dett);
    const auto tabella = f.Gruppi[1].TabellaRecupero;
    Modali::allaProssima<frmLegameFiltri>([](frmLegameFiltri *d) {
        EXPECT_EQ(d->Combo2[1]->count(), 3);
        EXPECT_FALSE(d->SSTab1->isTabVisible(1));
        EXPECT_EQ(d->SSTab1->tabText(0), QStringLiteral("Legame tra i gruppi"));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Legame Sottogruppi Gruppo - Gruppo1"));
        d->Option1[0]->setChecked(true);
        d->Combo1->setCurrentIndex(2);
        Prove::clicca(d->CmdOk);
    });
    f.MostraLegami(1, vista);
    EXPECT_EQ(f.Gruppi[1].TipoLegame, LegameXOR);
    EXPECT_EQ(f.Gruppi[1].TabellaRecupero, tabella);
    // An empty group: the message, no dialog.
    f.MostraLegami(2, vista);
    EXPECT_EQ(amb.messaggi.size(), 1);
}

// The host the generator's editor will be: a tree and a details grid bound to a filter.
struct Ospite
{
    QWidget finestra;
    QTreeWidget *albero;
    FlexGrid *dettagli;
    AlberoFiltriQt vista;
    DettagliFlexGrid vistaDettagli;

    explicit Ospite(cl_filtro &f)
        : albero(new QTreeWidget(&finestra)), dettagli(new FlexGrid(&finestra)), vista(albero),
          vistaDettagli(dettagli)
    {
        auto *l = new QHBoxLayout(&finestra);
        albero->setObjectName(QStringLiteral("AlberoFiltri"));
        albero->setHeaderHidden(true);
        dettagli->setObjectName(QStringLiteral("dett"));
        l->addWidget(albero, 1);
        l->addWidget(dettagli, 1);
        finestra.resize(820, 420);
        finestra.show();
        f.setTree(&vista);
    }
};

TEST(AlberoFiltri, TheHostDrawsTheTreeAndTheDetails)
{
    Prove::Ambiente amb;
    cl_filtro f;
    DefinizionePesi p;
    p.NomePeso = QStringLiteral("Ritardi Bari");
    f.Pesi.push_back(p);
    GruppoFiltro gr;
    gr.NomeGruppo = QStringLiteral("Scarti");
    gr.GruppoPadre = 1;
    gr.TipoLegame = Specifico;
    gr.LegameMin = 1;
    gr.LegameMax = 2;
    gr.GruppoAttivo = false;
    f.Gruppi.push_back(gr);
    f.Gruppi[1].NumSottogruppi = 1;
    GruppoFiltro g3 = gr;
    g3.NomeGruppo = QStringLiteral("Numeri");
    g3.TipoLegame = LegameAND;
    g3.GruppoAttivo = true;
    f.Gruppi.push_back(g3);
    f.Gruppi[1].NumSottogruppi = 2;
    CondizioneFiltro c = condizione(QStringLiteral("Fisse 05-17"), 1);
    c.IndicePeso = 1;
    c.IntervalliMin[1] = 1;
    c.IntervalliMax[1] = 2.5;
    c.TabellaPres[2] = 1;
    c.TabellaPres[3] = 2;
    c.SlotPres = 1;
    f.aggiungiCondizione(3, c);
    CondizioneFiltro somma = condizione(QStringLiteral("Somma"), 4);
    somma.CondizioneAttiva = false;
    somma.NumeriScelti[5] = somma.NumeriScelti[12] = true;
    f.aggiungiCondizione(3, somma);
    Ospite o(f);
    ASSERT_EQ(o.albero->topLevelItemCount(), 2);
    EXPECT_EQ(o.albero->topLevelItem(0)->text(0), QStringLiteral("Ritardi Bari"));
    QTreeWidgetItem *base = o.albero->topLevelItem(1);
    EXPECT_EQ(base->text(0), QStringLiteral("Gruppo1 [1 gruppi] <AND>"));
    ASSERT_EQ(base->childCount(), 2);
    EXPECT_EQ(base->child(0)->text(0), QStringLiteral("Scarti [vuoto] <min:1 - max:2>"));
    EXPECT_EQ(base->child(1)->text(0), QStringLiteral("Numeri [1 condizioni] <AND>"));
    EXPECT_EQ(base->child(1)->child(0)->text(0), QStringLiteral("[1]  Fisse 05-17 [ --> Ritardi Bari]"));
    EXPECT_EQ(AlberoFiltriQt::chiave(base->child(1)->child(1)), QStringLiteral("c003002"));
    // Expanded states survive a redraw.
    o.albero->expandAll();
    f.disAlberoFiltri(QString());
    EXPECT_TRUE(o.vista.nodo(QStringLiteral("g3"))->isExpanded());
    f.mostraCondizione(3, 1, o.vistaDettagli);
    EXPECT_EQ(o.dettagli->TextMatrix(0, 1), QStringLiteral("attiva"));
    EXPECT_EQ(o.dettagli->TextMatrix(3, 0), QStringLiteral("Valori ammessi"));
    EXPECT_EQ(o.dettagli->TextMatrix(3, 1), QStringLiteral("da 1 a 2.5"));
    Prove::fotografa(&o.finestra, QStringLiteral("albero_condizione"));
    f.mostraGruppo(3, o.vistaDettagli);
    EXPECT_EQ(o.dettagli->TextMatrix(2, 1), QStringLiteral("1"));
    EXPECT_EQ(o.dettagli->TextMatrix(4, 1), QStringLiteral("Min: 1  Max: 1"));
    Prove::fotografa(&o.finestra, QStringLiteral("albero_gruppo"));
    f.MostraPeso(1, o.vistaDettagli);
    EXPECT_EQ(o.dettagli->TextMatrix(0, 0), QStringLiteral("Definizione Pesi"));
    EXPECT_EQ(o.dettagli->TextMatrix(1, 1), QStringLiteral("Ritardi Bari"));
    // The tall rows of the condition's lists are not left on the weights' rows.
    for (int r = 4; r <= 7; ++r)
        EXPECT_EQ(o.dettagli->RowHeight(r), o.dettagli->RowHeight(8)) << "row " << r;
    Prove::fotografa(&o.finestra, QStringLiteral("albero_peso"));
}

} // namespace finestrefiltro_test
