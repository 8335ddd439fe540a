// The homogeneous-groups window driven offscreen on the real archives: its tables against the
// core (the groups and the table by wheel, with "Evidenzia Massimi"), the refusal for too few
// positions, the positions dialog refused then cancelled, the chart with the record less the
// delay raised to 0, the opening without games 0..3, the menu item and the palette key.
#include "ui/stats/finestrareale.h"
#include "support/allamodale.h"

#include <common/frmgrafico.h>
#include <common/frmsistop.h>
#include <common/tabesp.h>
#include <common/tipog.h>
#include <common/listaspunte.h>
#include <controls/vqbuttons_h.h>
#include <core/classinumeri.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/chartcontrol.h>
#include <platform/flexgrid.h>
#include <shell/kvmain.h>
#include <shell/palette.h>
#include <stats/classes/apriclassi.h>
#include <stats/classes/frmomog.h>
#include <stats/classes/gruppiomogenei.h>
#include <stats/tables/strumentitabelle.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace frmomog_test {

class FinestraOmog : public FinestreReali::Prova<frmOmog>
{
protected:
    FinestraOmog() : Prova(FinestreReali::Archivi::LottoESuperEnalotto, QStringLiteral("omog_"), QSize(1150, 560)) {}
    frmOmog *apri() override { return ApriOmog(nullptr, 0); }
    void ripristina() override
    {
        ArchiviReali::ripristinaSelezioni(*s->lotto);
        ArchiviReali::ripristinaSelezioni(*s->superena);
    }
};

TEST_F(FinestraOmog, TheGroupsTableShowsTheCoreCountsAndTheChartNeverGoesBelowZero)
{
    ASSERT_TRUE(f);
    ArchiviReali::impostaRicerca(*a, 3000, 7370, 5);
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w <= 3);
    f->Combo1->setCurrentIndex(Principale::Cifra);
    f->Combo2->setCurrentIndex(1);
    f->Check1->setChecked(true);
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    ASSERT_TRUE(f->elabora());
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    EXPECT_TRUE(f->CmdGrafico->isEnabled());
    const GruppiOmogenei::Risultato r = GruppiOmogenei::Calcola(*a, {Principale::Cifra, 2, f->posizioni()});
    ASSERT_EQ(f->grid->Rows(), 10);
    ASSERT_EQ(f->grid->Cols(), 6);
    int massimo = 0;
    for (int g = 1; g <= 9; ++g) {
        const auto &c = r.contatori[0][std::size_t(g)];
        EXPECT_EQ(f->grid->TextMatrix(g, 0), Principale::EtichettaGruppo(Principale::Cifra, g));
        EXPECT_EQ(f->grid->TextMatrix(g, 1), QString::number(c.ritardo));
        EXPECT_EQ(f->grid->TextMatrix(g, 2), QString::number(c.record + Principale::RitStorico()));
        EXPECT_EQ(f->grid->TextMatrix(g, 3), QString::number(c.frequenza));
        EXPECT_EQ(f->grid->TextMatrix(g, 4), a->StrData(r.ultima[std::size_t(g)]));
        massimo = std::max(massimo, c.ritardo);
    }
    // "Evidenzia Massimi": the first row of the greatest current delay is yellow.
    int riga = 1;
    while (f->grid->TextMatrix(riga, 1) != QString::number(massimo))
        ++riga;
    f->grid->setRow(riga);
    f->grid->setCol(1);
    EXPECT_EQ(f->grid->CellBackColor(), 0x0000FFFFu);
    EXPECT_EQ(f->lbltitolo->text(), QStringLiteral("Cifre su   Ba.Ca.Fi   per Ambo"));
    EXPECT_EQ(f->statoPosizioni(), QStringLiteral("Posizioni attive: 1 2 3 4 5"));
    const QStringList tag = f->grid->Tag().split(QStringLiteral("\r\n"));
    ASSERT_EQ(tag.size(), 4);
    EXPECT_EQ(tag[0], QStringLiteral("Gruppi Omogenei"));
    fotografa(QStringLiteral("cifre_lotto"));

    // A current delay beyond the record: the chart shows the delay and 0, never less.
    f->grid->setTextMatrix(1, 1, QStringLiteral("500"));
    f->grid->setTextMatrix(1, 2, QStringLiteral("20"));
    const std::unique_ptr<frmGrafico> g(f->graficoGruppi());
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->MSChart1->Stacking());
    EXPECT_EQ(g->MSChart1->ColumnLabel(1), QStringLiteral("Rit"));
    EXPECT_EQ(g->MSChart1->ColumnLabel(2), QStringLiteral("Sto"));
    ASSERT_EQ(g->MSChart1->chartData().size(), 9);
    EXPECT_EQ(g->MSChart1->chartData()[0][0].toDouble(), 500.0);
    EXPECT_EQ(g->MSChart1->chartData()[0][1].toDouble(), 0.0);
    fotografa(g.get(), QStringLiteral("grafico"), QSize(800, 500));
}

TEST_F(FinestraOmog, TheTableByWheelHasItsBlocksAndTheirChart)
{
    ASSERT_TRUE(f);
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, true);
    f->Combo1->setCurrentIndex(Principale::Cadenza);
    f->Combo2->setCurrentIndex(0);
    f->chkruosep->setChecked(true);
    f->Check1->setChecked(true);
    ASSERT_TRUE(f->elabora());
    ASSERT_TRUE(f->tabellaPerRuota());
    const GruppiOmogenei::Risultato r = GruppiOmogenei::Calcola(*a, {Principale::Cadenza, 1, f->posizioni()});
    ASSERT_EQ(f->grid->Rows(), 3 * 12 + 1);
    ASSERT_EQ(f->grid->Cols(), 12);
    EXPECT_EQ(f->grid->TextMatrix(0, 2), QStringLiteral("C 0"));
    // Bari .. Venezia, then "Unite", then the Nazionale as block 12.
    const int ruote[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 11};
    for (int b = 1; b <= 12; ++b) {
        const int w = ruote[b - 1];
        EXPECT_EQ(f->grid->TextMatrix(3 * b - 2, 0), w == 0 ? QStringLiteral("Unite") : Principale::NomeRuota(w));
        for (int g = 1; g <= 10; ++g) {
            const auto &c = r.contatori[std::size_t(w)][std::size_t(g)];
            EXPECT_EQ(f->grid->TextMatrix(3 * b - 2, g + 1), QString::number(c.ritardo));
            EXPECT_EQ(f->grid->TextMatrix(3 * b - 1, g + 1), QString::number(c.record + Principale::RitStorico()));
            EXPECT_EQ(f->grid->TextMatrix(3 * b, g + 1), QString::number(c.frequenza));
        }
    }
    fotografa(QStringLiteral("cadenze_perruota"));
    const std::unique_ptr<frmGrafico> g(f->graficoGruppi(QStringLiteral("Unite")));
    ASSERT_TRUE(g);
    ASSERT_EQ(g->MSChart1->chartData().size(), 10);
    EXPECT_EQ(g->MSChart1->chartData()[0][0].toDouble(), double(r.contatori[0][1].ritardo));
    EXPECT_TRUE(g->Caption().endsWith(QStringLiteral("(ruota di Unite )")));
    fotografa(g.get(), QStringLiteral("grafico_unite"), QSize(800, 500));
    // The chooser cancelled: nothing drawn.
    Modali::allaProssima<frmSistOp>([](frmSistOp *d) { d->CmdAnnulla->click(); });
    EXPECT_EQ(f->graficoGruppi(), nullptr);
}

TEST_F(FinestraOmog, TooFewPositionsAndAPositionsChoiceRefusedThenCancelled)
{
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->elabora());
    const QString prima = f->grid->Tag();
    // The SuperEnalotto: a SuperStar with other positions is refused, the dialog shown again,
    // then cancelled: the flags stay those last accepted.
    f->tipog1->setGioco(1);
    EXPECT_EQ(f->gioco(), 1);
    EXPECT_FALSE(f->chkruosep->isEnabled());
    const QList<bool> accettate = f->posizioni();
    ASSERT_EQ(accettate.size(), 9);
    Modali::inOrdine<tabesp>({[](tabesp *d) {
                                  d->List1->setSelected(7, true);
                                  d->CmdEsporta->click();
                              },
                              [](tabesp *d) { d->CmdAnnulla->click(); }});
    f->scegliPosizioni();
    EXPECT_EQ(f->posizioni(), accettate);
    // Only two positions for a terno: the message, "Tabella" disabled, the table kept.
    Modali::inOrdine<tabesp>({[](tabesp *d) {
        for (int i = 0; i < d->List1->ListCount(); ++i)
            d->List1->setSelected(i, i < 2);
        d->CmdEsporta->click();
    }});
    f->scegliPosizioni();
    EXPECT_EQ(StrumentiTabelle::ContaPosizioni(f->posizioni()), 2);
    f->Combo2->setCurrentIndex(2);
    messaggi.clear();
    EXPECT_FALSE(f->elabora());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0], QStringLiteral("Le posizioni attive sono insufficienti per la sorte richiesta."));
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    EXPECT_TRUE(f->CmdGrafico->isEnabled());
    EXPECT_EQ(f->grid->Tag(), prima);
    // An ambo on the SuperEnalotto's two positions.
    f->Combo2->setCurrentIndex(1);
    ASSERT_TRUE(f->elabora());
    EXPECT_TRUE(f->lbltitolo->text().contains(QStringLiteral(" - SuperEnalotto   per Ambo")));
    EXPECT_EQ(f->statoPosizioni(), QStringLiteral("Posizioni attive: 1 (Ba) 2 (Fi)"));
    fotografa(QStringLiteral("superenalotto"));
}

TEST_F(FinestraOmog, WithoutGamesZeroToThreeNoWindowOpensAndTheMenuAndPaletteOpenIt)
{
    const auto attivi = Principale::GiochiAttivi();
    for (int g = 0; g < 8; ++g)
        Principale::ImpostaGiocoAttivo(g, g == 5);
    messaggi.clear();
    EXPECT_EQ(ApriOmog(nullptr, 5), nullptr);
    EXPECT_EQ(messaggi.size(), 1);
    Principale::ImpostaGiocoAttivo(2, true);
    const std::unique_ptr<frmOmog> dieci(ApriOmog(nullptr, 6));
    ASSERT_TRUE(dieci);
    EXPECT_EQ(dieci->gioco(), 2);
    for (int g = 0; g < 8; ++g)
        Principale::ImpostaGiocoAttivo(g, attivi[std::size_t(g)]);

    kvmain k;
    InstallaPalette(k);
    QAction *v = k.voce(QStringLiteral("mnustatistica(8)"));
    ASSERT_TRUE(v && v->isEnabled());
    v->trigger();
    ASSERT_EQ(k.area()->subWindowList().size(), 1);
    EXPECT_EQ(k.area()->subWindowList().last()->widget()->objectName(), QStringLiteral("frmOmog"));
    k.pulsanteToolbar(QStringLiteral("statistiche"))->click();
    PaletteStrumenti *p = PaletteAperta(k, TabellePalette::Tipo::Statistiche);
    ASSERT_TRUE(p);
    QToolButton *b = p->pulsante(QStringLiteral("omog"));
    ASSERT_TRUE(b && b->isEnabled());
    b->click();
    ASSERT_EQ(k.area()->subWindowList().size(), 2);
    auto *o = qobject_cast<frmOmog *>(k.area()->subWindowList().last()->widget());
    ASSERT_TRUE(o);
    EXPECT_EQ(o->gioco(), 0);
}

} // namespace frmomog_test
