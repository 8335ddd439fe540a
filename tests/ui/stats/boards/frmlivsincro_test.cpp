// The isochronous numbers and synchronism levels windows driven offscreen on the real
// Lotto archive through their controls, against the core, with pictures for a look.
#include "engine/stats/tables/archivireali.h"

#include <common/frmgrid.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/boards/apristatistichetabellone.h>
#include <stats/boards/frmisocroni.h>
#include <stats/boards/frmlivsincro.h>
#include <stats/boards/livellisincronismo.h>
#include <stats/boards/numeriisocroni.h>

#include "support/fotografie.h"
#include "support/testpaths.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

namespace frmlivsincro_test {

void fotoLivelli(QWidget *w, const QString &nome)
{
    w->resize(1150, 700);
    w->show();
    QApplication::processEvents();
    Fotografie::salva(w->grab(), QStringLiteral("sincro_") + nome + QStringLiteral(".png"));
}

class FinestreSincronismo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        s = &ArchiviReali::installati();
        ASSERT_TRUE(s->lotto);
        for (int w = 1; w <= 11; ++w)
            s->lotto->setRuotaSel(w, true);
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    }
    void TearDown() override
    {
        Avvisi::imposta(m_prima);
        ArchiviReali::disinstalla();
    }
    ArchiviReali::Caricati *s = nullptr;
    QStringList messaggi;
    Avvisi::Gestore m_prima;
};

TEST_F(FinestreSincronismo, IsochronousWindowRunsBothSearchesAndRefusesBadParameters)
{
    std::unique_ptr<frmIsocroni> f(ApriIsocroni(nullptr));
    f->Combo4->setCurrentIndex(1);
    f->Combo1->setCurrentIndex(1);
    f->CmdElabora->Click();
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    FlexGrid &g = *f->grid;
    ASSERT_EQ(g.Rows(), 21);
    ASSERT_EQ(g.Cols(), 6);
    EXPECT_EQ(g.TextMatrix(0, 5), "Sfaldato dopo il");
    const auto r = NumeriIsocroni::cerca(*s->lotto, {3, 20, 1, 1, true});
    ASSERT_FALSE(r.gruppi.empty());
    EXPECT_EQ(g.TextMatrix(1, 1), r.gruppi[0].numeri);
    EXPECT_EQ(g.TextMatrix(1, 5), s->lotto->StrData(r.gruppi[0].estrazione));
    EXPECT_EQ(f->lbltitolo->text(), "Numeri Isocroni su 3 Ruote");
    EXPECT_TRUE(g.Tag().endsWith("\r\nValori Storici"));
    fotoLivelli(f.get(), "isocroni");
    f->Combo3->setCurrentIndex(2);
    f->CmdElabora->Click();
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].startsWith("Il numero di numeri minimo"));
}

TEST_F(FinestreSincronismo, LevelsWindowShowsTheCoreTableAndOpensAnAmbataDate)
{
    std::unique_ptr<frmLivSincro> f(ApriLivelliSincronismo(nullptr));
    f->CmdElabora->Click();
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    const auto l = LivelliSincronismo::calcolaLivelli(*s->lotto);
    FlexGrid &g = *f->grid;
    EXPECT_EQ(g.TextMatrix(1, 0), "Ba");
    EXPECT_EQ(g.TextMatrix(51, 0), "Tot.(Ba-Ve)");
    EXPECT_EQ(g.TextMatrix(60, 0), "Nz");
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(g.TextMatrix(45 + k, 2), QString::number(l.ns[10][std::size_t(k)]));
        EXPECT_EQ(g.TextMatrix(50 + k, 2), QString::number(l.ns[0][std::size_t(k)]));
    }
    EXPECT_EQ(g.TextMatrix(1, 7), "-") << "a single number gives no ambo";
    EXPECT_TRUE(f->lbltitolo->text().startsWith(QStringLiteral("Valori calcolati all'estrazione %1   ( ").arg(s->lotto->finric)));
    fotoLivelli(f.get(), "livelli");
    // Venezia level 3: its "Ult M" date opens the Venezia board at that draw.
    std::unique_ptr<frmgrid> b(f->apriData(48, 6));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Caption().endsWith("Venezia"));
    EXPECT_EQ(f->apriData(48, 8), nullptr);
    EXPECT_EQ(f->apriData(53, 6), nullptr);
}

} // namespace frmlivsincro_test
