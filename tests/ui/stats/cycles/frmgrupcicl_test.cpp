// The cyclic groups window on the real Lotto archive: the table and summary from the core's
// count, the drag text of a number cell, and the message that keeps the former result when
// the range holds a single cycle.
#include "ui/stats/finestrareale.h"

#include <platform/flexgrid.h>
#include <stats/cycles/apricicli.h>
#include <stats/cycles/frmgrupcicl.h>
#include <stats/cycles/gruppiciclici.h>

#include <QLabel>

#include <controls/vqbuttons_h.h>

namespace frmgrupcicl_test {

class FinestraGruppi : public FinestreReali::Prova<frmGrupCicl>
{
protected:
    FinestraGruppi() : Prova(FinestreReali::Archivi::Lotto, QStringLiteral("gruppicicl_"), QSize(900, 520)) {}
    void prepara() override
    {
        ArchiviReali::impostaRicerca(*a);
        for (int x = 1; x <= 90; ++x)
            a->setNumero(x, x % 9 == 0);
        FinestreReali::selezionaRuote(*a);
    }
    frmGrupCicl *apri() override { return ApriGruppiCiclici(nullptr); }
    void ripristina() override { ArchiviReali::ripristinaSelezioni(*a); }
};

TEST_F(FinestraGruppi, TableSummaryAndDrag)
{
    EXPECT_EQ(f->grid->Rows(), 91);
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    ASSERT_TRUE(f->elabora());
    const GruppiCiclici::Risultato r = GruppiCiclici::Calcola(*a);
    const FlexGrid &g = *f->grid;
    ASSERT_EQ(g.Rows(), 11);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("9"));
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(g.TextMatrix(3, c), GruppiCiclici::Celle(r, 27)[c]);
    EXPECT_TRUE(f->Text1->text().startsWith(QStringLiteral("Numero cicli: %1\r\n").arg(r.cicli)));
    EXPECT_EQ(f->testoTrascinamento(2, 0), QStringLiteral("18\tBa.Ca.Fi.Ge.Mi.Na.Pa.Ro.To.Ve.Nz"));
    EXPECT_TRUE(f->testoTrascinamento(2, 1).isEmpty());
    EXPECT_TRUE(f->testoTrascinamento(0, 0).isEmpty());
    fotografa(QStringLiteral("tabella"));

    // A range with one cycle in progress: the message, the table kept.
    ArchiviReali::impostaRicerca(*a, a->NumeroEstrazioni - 1, a->NumeroEstrazioni);
    EXPECT_FALSE(f->elabora());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi.front(), GruppiCiclici::MessaggioUnSoloCiclo());
    EXPECT_EQ(g.Rows(), 11);
}

} // namespace frmgrupcicl_test
