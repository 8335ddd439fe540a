// The betting-statistics window driven offscreen on the real archives: the Lotto view and the
// positions view against the core, the Lotto-only bets taking the window to the Lotto and
// hiding the selector, the header lines, the menu item.
#include "ui/stats/finestrareale.h"

#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/nomi.h>
#include <platform/flexgrid.h>
#include <shell/kvmain.h>
#include <stats/classes/apriclassi.h>
#include <stats/classes/frmscommesse.h>
#include <stats/classes/scommesse.h>

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace frmscommesse_test {

class FinestraScommesse : public FinestreReali::Prova<frmScommesse>
{
protected:
    FinestraScommesse() : Prova(FinestreReali::Archivi::LottoESuperEnalotto, QStringLiteral("scommesse_"), QSize(900, 420)) {}
    frmScommesse *apri() override { return ApriScommesse(nullptr, 1); }
    void ripristina() override
    {
        ArchiviReali::ripristinaSelezioni(*s->lotto);
        ArchiviReali::ripristinaSelezioni(*s->superena);
    }
};

TEST_F(FinestraScommesse, PositionsViewThenTheLottoOnlyBetsTakeTheLotto)
{
    ASSERT_TRUE(f);
    EXPECT_EQ(f->gioco(), 1);
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    f->Combo1->setCurrentIndex(1);
    ASSERT_TRUE(f->elabora());
    const std::vector<Scommesse::Voce> v = Scommesse::Calcola(*s->superena, 1);
    ASSERT_EQ(f->grid->Rows(), 10);
    ASSERT_EQ(f->grid->Cols(), 9);
    EXPECT_EQ(f->grid->TextMatrix(1, 3), QStringLiteral("RitB"));
    EXPECT_EQ(f->grid->TextMatrix(8, 0), QStringLiteral("7° (Jolly)"));
    EXPECT_EQ(f->grid->TextMatrix(9, 0), QStringLiteral("8° (SuperStar)"));
    for (int i = 1; i <= 8; ++i) {
        const auto &x = v[std::size_t(i)];
        EXPECT_EQ(f->grid->TextMatrix(i + 1, 1), QString::number(s->superena->getEstratto(s->superena->finric, i)));
        EXPECT_EQ(f->grid->TextMatrix(i + 1, 2), x.lati[0].ritardo == 0 ? QStringLiteral("B") : QStringLiteral("A"));
        for (int l = 0; l < 2; ++l) {
            EXPECT_EQ(f->grid->TextMatrix(i + 1, 3 + 3 * l), QString::number(x.lati[std::size_t(l)].ritardo));
            EXPECT_EQ(f->grid->TextMatrix(i + 1, 4 + 3 * l), QString::number(x.lati[std::size_t(l)].record));
            EXPECT_EQ(f->grid->TextMatrix(i + 1, 5 + 3 * l), QString::number(x.lati[std::size_t(l)].frequenza));
        }
    }
    const QStringList tag = f->grid->Tag().split(QStringLiteral("\r\n"));
    ASSERT_EQ(tag.size(), 3);
    EXPECT_EQ(tag[0], QStringLiteral("Statistiche Scommesse"));
    EXPECT_EQ(tag[1], QStringLiteral("Bassi vs Alti"));
    EXPECT_TRUE(tag[2].startsWith(QStringLiteral("SuperEnalotto - Da ")));
    fotografa(QStringLiteral("superenalotto"));

    // "Under/Over 227,5": the Lotto, the selector hidden; back on even/odd it shows again.
    f->Combo1->setCurrentIndex(3);
    EXPECT_EQ(f->gioco(), 0);
    EXPECT_FALSE(f->tipog1->isVisibleTo(f));
    ASSERT_TRUE(f->elabora());
    const std::vector<Scommesse::Voce> u = Scommesse::Calcola(*a, 3);
    ASSERT_EQ(f->grid->Rows(), 13);
    ASSERT_EQ(f->grid->Cols(), 13);
    EXPECT_EQ(f->grid->TextMatrix(0, 6), QStringLiteral("Under / Over 227,5"));
    EXPECT_EQ(f->grid->TextMatrix(1, 12), QStringLiteral("FreO"));
    for (int w = 1; w <= 11; ++w) {
        EXPECT_EQ(f->grid->TextMatrix(w + 1, 0), Principale::NomeRuota(w));
        EXPECT_EQ(f->grid->TextMatrix(w + 1, 9), QString::number(u[std::size_t(w)].lati[0].frequenza));
        EXPECT_EQ(f->grid->TextMatrix(w + 1, 10), QString::number(u[std::size_t(w)].lati[1].ritardo));
    }
    fotografa(QStringLiteral("lotto_underover"));
    f->Combo1->setCurrentIndex(0);
    EXPECT_TRUE(f->tipog1->isVisibleTo(f));
    EXPECT_EQ(f->gioco(), 0);

    kvmain k;
    QAction *m = k.voce(QStringLiteral("mnustatistica(18)"));
    ASSERT_TRUE(m && m->isEnabled());
    m->trigger();
    ASSERT_EQ(k.area()->subWindowList().size(), 1);
    EXPECT_EQ(k.area()->subWindowList().last()->widget()->objectName(), QStringLiteral("frmScommesse"));
}

} // namespace frmscommesse_test
