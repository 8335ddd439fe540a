#include <systems/frmselposte.h>

#include <controls/vqbuttons_h.h>

#include "support/fotografie.h"
#include "support/tempdatafolder.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace frmselposte_test {

Vb::Currency euro(double x) { return Vb::toCurrency(x); }

TEST(SelettorePoste, ValoriGreedyETotali)
{
    TempDataFolder dati;
    frmSelPoste d;
    d.setvalori(euro(3.75), 2);
    EXPECT_EQ(d.parziale(1), euro(3.75));
    // Ambo row: 3, 0.5, 0.2, 0.05 (buttons 13 + q - 1 for q = 7, 4, 3, 1).
    for (int q : {7, 4, 3, 1})
        EXPECT_TRUE(d.selezionato(13 + q - 1)) << q;
    EXPECT_FALSE(d.selezionato(13 + 5 - 1));
    d.setvalori(euro(4), 1);
    EXPECT_TRUE(d.selezionato(6));
    EXPECT_TRUE(d.selezionato(4));
    EXPECT_EQ(d.parziale(0), euro(4));
    d.setvalori(euro(0.15), 1);
    EXPECT_EQ(d.parziale(0), euro(0.15));
    d.setvalori(euro(0.03), 1);
    EXPECT_EQ(d.parziale(0), 0);

    struct Caso
    {
        double totale;
        bool ok;
    };
    for (const Caso c : {Caso{0.5, false}, Caso{1.0, true}, Caso{1.5, true}, Caso{1.2, false}, Caso{200.0, true},
                         Caso{200.5, false}, Caso{0, true}}) {
        d.btnErase->click();
        d.setvalori(euro(c.totale > 100 ? 100 : c.totale), 1);
        if (c.totale > 100)
            d.setvalori(euro(c.totale - 100), 2);
        EXPECT_EQ(d.totale(), euro(c.totale)) << c.totale;
        EXPECT_EQ(d.CmdOk->isEnabled(), c.ok) << c.totale;
    }
    // A click on a selected button deselects it.
    d.btnErase->click();
    d.setvalori(euro(1), 1);
    d.cmdValore[4]->click();
    EXPECT_FALSE(d.selezionato(4));
    EXPECT_EQ(d.lblparziale[0]->text(), QStringLiteral("0,00"));
    EXPECT_EQ(d.lblparziale[10]->text(), QStringLiteral("€ 0,00"));
    if (Fotografie::richieste()) {
        d.setvalori(euro(3.75), 2);
        d.show();
        Fotografie::salva(d.grab(), QStringLiteral("frmselposte.png"));
    }
    d.NascondiAmbetto();
    EXPECT_TRUE(d.cmdValore[90]->isHidden());
}

} // namespace frmselposte_test
