// The repetitions window driven through its controls on the real Lotto archive: both tables
// from the core's counts, the per-number options shown only for that table, the header sort
// and the message without a selected wheel.
#include "ui/stats/finestrareale.h"

#include <platform/flexgrid.h>
#include <stats/cycles/apricicli.h>
#include <stats/cycles/frmripetizioni.h>
#include <stats/cycles/ripetizioni.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>

#include <controls/vqbuttons_h.h>

namespace frmripetizioni_test {

class FinestraRipetizioni : public FinestreReali::Prova<frmRipetizioni>
{
protected:
    FinestraRipetizioni() : Prova(FinestreReali::Archivi::Lotto, QStringLiteral("ripetizioni_"), QSize(1100, 560)) {}
    void prepara() override
    {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        ArchiviReali::impostaRicerca(*a);
        FinestreReali::selezionaNumeri(*a);
        FinestreReali::selezionaRuote(*a);
    }
    frmRipetizioni *apri() override { return ApriRipetizioni(nullptr); }
    void ripristina() override
    {
        QLocale::setDefault(QLocale::c());
        ArchiviReali::ripristinaSelezioni(*a);
    }
};

TEST_F(FinestraRipetizioni, GeneralTableShowsTheCountsOfEveryWheel)
{
    EXPECT_FALSE(f->Check1->isVisibleTo(f));
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    f->cmdElabora();
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    const FlexGrid &g = *f->grid;
    ASSERT_EQ(g.Rows(), 14);
    ASSERT_EQ(g.Cols(), 16);
    EXPECT_EQ(g.FixedRows(), 2);
    EXPECT_EQ(g.TextMatrix(0, 6), QStringLiteral("Ambo (Ripetizione 2 numeri)"));
    EXPECT_EQ(g.TextMatrix(1, 4), QStringLiteral("F.A."));
    EXPECT_EQ(g.TextMatrix(12, 0), QStringLiteral("Tu"));
    EXPECT_EQ(g.TextMatrix(13, 0), QStringLiteral("Nz"));
    const Ripetizioni::Generale r = Ripetizioni::CalcolaGenerale(*a, Ripetizioni::Posizioni{});
    EXPECT_EQ(g.TextMatrix(2, 3), QString::number(r.frequenza[1][1]));
    EXPECT_EQ(g.TextMatrix(12, 8), QString::number(r.frequenza[0][2]));
    EXPECT_EQ(g.TextMatrix(2, 4), QLocale().toString(r.frequenzaAttesa(1, 1), 'f', 1).remove(QLocale().groupSeparator()));
    EXPECT_TRUE(f->Text1->text().startsWith(QStringLiteral("Tabella Generale delle Ripetizioni")));
    EXPECT_EQ(g.Tag(), f->Text1->text());
    fotografa(QStringLiteral("generale"));

    // A click on the titles row sorts the wheels, the total among them, descending first.
    f->ordina(3);
    for (int riga = 3; riga < 14; ++riga)
        EXPECT_GE(g.TextMatrix(riga - 1, 3).toInt(), g.TextMatrix(riga, 3).toInt());
}

TEST_F(FinestraRipetizioni, PerNumberTableListsTheSelectedNumbers)
{
    f->Combo1->setCurrentIndex(1);
    EXPECT_TRUE(f->Check1->isVisibleTo(f));
    EXPECT_TRUE(f->Combo2->isVisibleTo(f));
    f->Check1->setChecked(true);
    f->Combo2->setCurrentIndex(17);
    for (int x = 1; x <= 90; ++x)
        a->setNumero(x, x <= 40);
    f->cmdElabora();
    const FlexGrid &g = *f->grid;
    ASSERT_EQ(g.Rows(), 41);
    EXPECT_EQ(g.TextMatrix(0, 13), QStringLiteral("oltre"));
    Ripetizioni::OpzioniPerNumero o;
    o.incrociate = true;
    o.successive = 18;
    const Ripetizioni::PerNumero r = Ripetizioni::CalcolaPerNumero(*a, o);
    EXPECT_EQ(g.TextMatrix(7, 0), QStringLiteral("7"));
    EXPECT_EQ(g.TextMatrix(7, 1), QString::number(r.numeri[7].frequenza));
    EXPECT_EQ(g.TextMatrix(7, 13), QString::number(r.numeri[7].volte[6]));
    EXPECT_TRUE(f->Text1->text().endsWith(QStringLiteral("Estrazioni successive: 18")));
    fotografa(QStringLiteral("pernumero"));

    // Without a selected wheel: the archive's message, the table kept, "Tabella" off.
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, false);
    f->cmdElabora();
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_EQ(g.Rows(), 41);
    EXPECT_FALSE(f->CmdTabella->isEnabled());
}

} // namespace frmripetizioni_test
