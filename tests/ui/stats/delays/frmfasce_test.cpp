// The delay-bands window driven through its controls on the real Lotto archive: the grids
// from the core's count at the chosen draw, the boxes and bars, the detail wheel and the
// draw asked by number.
#include "engine/stats/tables/archivireali.h"

#include <core/avvisi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/delays/apriritardi.h>
#include <stats/delays/fasceritardo.h>
#include <stats/delays/frmfasce.h>

#include "support/fotografie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace frmfasce_test {

class FinestraFasce : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        s = &ArchiviReali::installati();
        ASSERT_TRUE(s->lotto);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        ArchiviReali::disinstalla();
    }
    ArchiviReali::Caricati *s = nullptr;
};

TEST_F(FinestraFasce, GridsFollowTheCountAtTheChosenDraw)
{
    std::unique_ptr<frmfasce> f(ApriFasce(nullptr));
    f->resize(1000, 700);
    const cl_archivio &a = *s->lotto;
    EXPECT_EQ(f->FlatScrollBar2->value(), a.NumeroEstrazioni);
    EXPECT_EQ(f->Label8[0]->text(), QStringLiteral("da 0 a 5"));
    EXPECT_EQ(f->Label8[9]->text(), QStringLiteral("Pre.Teo. 4,11"));
    EXPECT_TRUE(f->Label8[4]->text().isEmpty());
    ASSERT_EQ(f->gridFascePre->Cols(), 9);
    EXPECT_EQ(f->gridFascePre->TextMatrix(0, 3), QStringLiteral("6 / 17"));
    EXPECT_EQ(f->gridFascePre->TextMatrix(0, 7), QStringLiteral("> 53"));

    f->FlatScrollBar2->setValue(a.NumeroEstrazioni - 10);
    f->Combo4->setCurrentIndex(10);
    f->calcolaFasce();
    const FasceRitardo::Limiti l = f->limiti();
    const FasceRitardo::Risultato r = FasceRitardo::Calcola(a, a.NumeroEstrazioni - 10, l, 11);
    for (int w = 1; w <= 11; ++w)
        for (int j = 1; j <= 4; ++j) {
            EXPECT_EQ(f->gridFascePre->TextMatrix(w + 1, 2 * j - 1), QString::number(r.presenze[w][j]));
            EXPECT_EQ(f->gridFascePre->TextMatrix(w + 1, 2 * j),
                      QLocale().toString(r.presenze[w][j] - r.teoria[j], 'f', 2));
        }
    EXPECT_TRUE(f->Label9->text().startsWith(QStringLiteral("Estrazione %1 di ").arg(a.NumeroEstrazioni - 10)));
    EXPECT_EQ(f->dettaglio->Cols(), 21);
    for (int j = 1; j <= 4; ++j)
        for (int p = 0; p < 5; ++p) {
            const auto &v = r.dettaglio[j][p];
            for (std::size_t i = 0; i < v.size(); ++i)
                EXPECT_EQ(f->dettaglio->TextMatrix(int(i) + 2, 5 * (j - 1) + p + 1), QString::number(v[i].numero));
        }
    Fotografie::salva(f->grab(), QStringLiteral("frmfasce.png"));
    f->SSTab1->setCurrentIndex(1);
    Fotografie::salva(f->grab(), QStringLiteral("frmfasce_dettaglio.png"));
}

TEST_F(FinestraFasce, BoxesKeepAPrefixAndPushTheLimits)
{
    std::unique_ptr<frmfasce> f(ApriFasce(nullptr));
    // Ticking box 5 ticks them all; the limits rise at most to 196..200.
    f->Check4[4]->click();
    for (QCheckBox *c : f->Check4)
        EXPECT_TRUE(c->isChecked());
    EXPECT_TRUE(f->FlatScrollBar1[4]->isEnabled());
    f->FlatScrollBar1[0]->setValue(200);
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(f->FlatScrollBar1[n]->value(), 196 + n);
    EXPECT_EQ(f->gridFascePre->Cols(), 13);
    // Clearing a box under a ticked one ticks it again; clearing the top one drops a band.
    f->Check4[1]->click();
    EXPECT_TRUE(f->Check4[1]->isChecked());
    f->Check4[4]->click();
    EXPECT_FALSE(f->Check4[4]->isChecked());
    EXPECT_FALSE(f->FlatScrollBar1[4]->isEnabled());
    EXPECT_EQ(f->gridFascePre->Cols(), 11);
    // Moving L3 below L2 lowers L2 and L1.
    f->FlatScrollBar1[2]->setValue(3);
    EXPECT_EQ(f->FlatScrollBar1[1]->value(), 2);
    EXPECT_EQ(f->FlatScrollBar1[0]->value(), 1);
    EXPECT_EQ(f->Label8[1]->text(), QStringLiteral("da 2 a 2"));
}

} // namespace frmfasce_test
