// The multiple presences window driven through its controls on the real Lotto archive: the
// count of numbers and of pairs, the seven views redrawn from the last count whatever the
// selection became, the header sort and the messages without numbers or wheels.
#include "ui/stats/finestrareale.h"

#include <platform/flexgrid.h>
#include <stats/cycles/apricicli.h>
#include <stats/cycles/frmmultipre.h>
#include <stats/cycles/presenzemultiple.h>

#include <QComboBox>
#include <QLabel>
#include <QLocale>

#include <controls/vqbuttons_h.h>

namespace frmmultipre_test {

class FinestraMultiPre : public FinestreReali::Prova<frmMultiPre>
{
protected:
    FinestraMultiPre() : Prova(FinestreReali::Archivi::Lotto, QStringLiteral("multipre_"), QSize(1100, 520)) {}
    void prepara() override
    {
        ArchiviReali::impostaRicerca(*a);
        FinestreReali::selezionaNumeri(*a);
        FinestreReali::selezionaRuote(*a);
    }
    frmMultiPre *apri() override { return ApriMultiPre(nullptr); }
    void ripristina() override { ArchiviReali::ripristinaSelezioni(*a); }
};

TEST_F(FinestraMultiPre, NumbersAndTheirViews)
{
    ASSERT_EQ(f->grid->Cols(), 12);
    EXPECT_EQ(f->grid->TextMatrix(0, 11), QStringLiteral("11"));
    f->cmdElabora();
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    const FlexGrid &g = *f->grid;
    const PresenzeMultiple::Risultato r = PresenzeMultiple::Conta(*a, PresenzeMultiple::Tipo::Estratti, 0);
    ASSERT_EQ(g.Rows(), 91);
    ASSERT_EQ(g.Cols(), r.massimo + 1);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("1 Ruota"));
    EXPECT_EQ(g.TextMatrix(0, 2), QStringLiteral("2 Ruote"));
    EXPECT_EQ(g.TextMatrix(17, 3), QString::number(r.at(16, 3).presenze));
    f->Combo1->setCurrentIndex(PresenzeMultiple::DataUltima);
    f->mostraTabella();
    EXPECT_EQ(g.TextMatrix(17, 1), a->StrData(r.at(16, 1).estrazioneUltima));
    EXPECT_TRUE(f->Text1->text().startsWith(QStringLiteral("Data Ultima Ripetizione Estratti")));
    f->ordina(1);
    EXPECT_EQ(g.Rows(), 91);
}

TEST_F(FinestraMultiPre, PairsStayAfterTheKindIsSwitched)
{
    for (int x = 1; x <= 90; ++x)
        a->setNumero(x, x <= 30);
    f->Combo2->setCurrentIndex(1);
    f->cmdElabora();
    const FlexGrid &g = *f->grid;
    ASSERT_EQ(g.Rows(), 30 * 29 / 2 + 1);
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("Coppia"));
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("01.02"));
    f->Combo1->setCurrentIndex(PresenzeMultiple::UltimeRuote);
    f->mostraTabella();
    fotografa(QStringLiteral("coppie"));
    // Another kind and selection chosen but not counted: a new view keeps the counted pairs.
    f->Combo2->setCurrentIndex(0);
    for (int x = 1; x <= 90; ++x)
        a->setNumero(x, true);
    f->Combo1->setCurrentIndex(PresenzeMultiple::Storici);
    f->mostraTabella();
    EXPECT_EQ(g.Rows(), 30 * 29 / 2 + 1);
    EXPECT_TRUE(f->Text1->text().startsWith(QStringLiteral("Storici per Ripetizione Coppie")));

    // No wheel: the archive's message, nothing counted again.
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, false);
    f->cmdElabora();
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_EQ(g.Rows(), 30 * 29 / 2 + 1);
}

} // namespace frmmultipre_test
