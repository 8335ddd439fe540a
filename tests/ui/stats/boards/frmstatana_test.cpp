// The board statistics window driven offscreen on the real Lotto archive: the grid from the
// core, the heading, the highlight and its refusal of a ratio that is no number.
#include "engine/stats/tables/archivireali.h"

#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/boards/apristatistichetabellone.h>
#include <stats/boards/frmstatana.h>
#include <stats/boards/statisticheanalitico.h>

#include "support/fotografie.h"
#include "support/testpaths.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

namespace frmstatana_test {

TEST(FinestraStatAna, RunShowsTheCoreGridAndTheHighlightRefusesANonNumber)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    ArchiviReali::Caricati *s = &ArchiviReali::installati();
    ASSERT_TRUE(s->lotto);
    QStringList messaggi;
    const auto prima = Avvisi::imposta([&](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    std::unique_ptr<frmStatAna> f(ApriStatisticheTabellone(nullptr));
    EXPECT_FALSE(f->CmdEvidenzia->isEnabled());
    f->Combo1->setCurrentIndex(2);
    f->CmdElabora->Click();
    ASSERT_TRUE(f->CmdEvidenzia->isEnabled());
    EXPECT_TRUE(f->Text1->text().startsWith("Ruota di Firenze\r\nDa "));
    StatisticheAnalitico::Statistiche st;
    ASSERT_TRUE(StatisticheAnalitico::elabora(*s->lotto, 3, st));
    const auto g = StatisticheAnalitico::griglia(st, false, Principale::RitStorico()).celle;
    for (int r : {0, 1, 2, 3, 50, 251})
        for (int c = 0; c < 31; ++c)
            EXPECT_EQ(f->grid->TextMatrix(r, c), g.text(r, c)) << r << "," << c;
    EXPECT_FALSE(f->evidenzia("due"));
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_FALSE(f->evidenzia(""));
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(f->evidenzia("0,5"));
    f->resize(1300, 650);
    f->show();
    QApplication::processEvents();
    Fotografie::salva(f->grab(), QStringLiteral("statana_firenze.png"));
    Avvisi::imposta(prima);
    ArchiviReali::disinstalla();
}

} // namespace frmstatana_test
