// The last-cycle frequencies window on the real Lotto and SuperEnalotto archives: the wheel
// boxes and the slider recount at once, the Jolly box only where the game has one, the
// messages in the label and the formation copied by a double click.
#include "ui/stats/finestrareale.h"

#include <common/selezruote.h>
#include <common/tipog.h>
#include <platform/flexgrid.h>
#include <stats/cycles/apricicli.h>
#include <stats/cycles/frequenzeultimociclo.h>
#include <stats/cycles/frmfreultciclo.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QSlider>

#include <controls/vqbuttons_h.h>

namespace frmfreultciclo_test {

class FinestraUltimoCiclo : public FinestreReali::Prova<frmfreultciclo>
{
protected:
    FinestraUltimoCiclo() : Prova(FinestreReali::Archivi::LottoESuperEnalotto, QStringLiteral("freultciclo_"), QSize(900, 560)) {}
    void prepara() override
    {
        ArchiviReali::impostaRicerca(*a);
        FinestreReali::selezionaNumeri(*a);
    }
    frmfreultciclo *apri() override { return ApriFreUltCiclo(nullptr, 0); }
    void ripristina() override { ArchiviReali::ripristinaSelezioni(*a); }
};

TEST_F(FinestraUltimoCiclo, WheelsAndSliderRecount)
{
    EXPECT_EQ(f->Slider1->value(), 18);
    EXPECT_EQ(f->Label1->text(), QStringLiteral("Ultime 18 estrazioni"));
    EXPECT_EQ(f->Label2->text(), QStringLiteral("Selezionare almeno una ruota."));
    EXPECT_EQ(f->grid->Rows(), 1);
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    EXPECT_FALSE(f->chkjolly->isVisibleTo(f));
    f->SelezRuote1->selTutte(true);
    const FlexGrid &g = *f->grid;
    ASSERT_GT(g.Rows(), 1);
    EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 2), QStringLiteral("90"));
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    std::array<bool, 12> dieci{};
    for (int w = 1; w <= 10; ++w)
        dieci[std::size_t(w)] = true;
    const auto r = FrequenzeUltimoCiclo::Calcola(*a, 18, dieci, false);
    EXPECT_EQ(g.TextMatrix(1, 3), r.righe.front().testoNumeri());
    fotografa(QStringLiteral("lotto"));

    f->Slider1->setValue(1);
    EXPECT_EQ(f->Label1->text(), QStringLiteral("Ultime 1 estrazioni"));
    int estratti = 0; // only the last draw: fifty numbers on ten wheels
    for (int r2 = 1; r2 < g.Rows(); ++r2)
        estratti += g.TextMatrix(r2, 0).toInt() * g.TextMatrix(r2, 1).toInt();
    EXPECT_EQ(estratti, 50);
    const int ultima = g.Rows() - 1;
    EXPECT_EQ(g.TextMatrix(ultima, 0), QStringLiteral("0"));

    f->copiaCella(ultima, 3);
    EXPECT_EQ(QApplication::clipboard()->text(), QString(g.TextMatrix(ultima, 3)).replace(QLatin1Char(' '), QLatin1Char('.')));
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QLatin1Char('.')));
    QApplication::clipboard()->setText(QStringLiteral("x"));
    f->copiaCella(1, 2);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("x"));
}

TEST_F(FinestraUltimoCiclo, SuperEnalottoShowsTheJolly)
{
    f->impostaGioco(1);
    EXPECT_TRUE(f->chkjolly->isVisibleTo(f));
    EXPECT_FALSE(f->SelezRuote1->isVisibleTo(f));
    ASSERT_GT(f->grid->Rows(), 1);
    int senza = 0;
    for (int r = 1; r < f->grid->Rows(); ++r)
        senza += f->grid->TextMatrix(r, 0).toInt() * f->grid->TextMatrix(r, 1).toInt();
    EXPECT_EQ(senza, 18 * 6);
    f->chkjolly->click();
    int con = 0;
    for (int r = 1; r < f->grid->Rows(); ++r)
        con += f->grid->TextMatrix(r, 0).toInt() * f->grid->TextMatrix(r, 1).toInt();
    EXPECT_EQ(con, 18 * 7);
    fotografa(QStringLiteral("superenalotto"));
}

} // namespace frmfreultciclo_test
