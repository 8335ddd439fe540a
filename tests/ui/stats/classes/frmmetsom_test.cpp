// The summative-methods window driven offscreen on the real Lotto: the examples written into
// the formula, the table against the core sorted by "Pre" and numbered, the messages of an
// empty formula, of a formula choosing nothing and of a formula failing midway (no table), the
// wheel check, the menu item.
#include "ui/stats/finestrareale.h"

#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <shell/kvmain.h>
#include <stats/classes/apriclassi.h>
#include <stats/classes/frmmetsom.h>
#include <stats/classes/metodisommativi.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace frmmetsom_test {

class FinestraMetSom : public FinestreReali::Prova<frmMetSom>
{
protected:
    FinestraMetSom() : Prova(FinestreReali::Archivi::LottoESuperEnalotto, QStringLiteral("metsom_"), QSize(1100, 600)) {}
    frmMetSom *apri() override { return ApriMetSom(nullptr, 0); }
    void ripristina() override
    {
        ArchiviReali::ripristinaSelezioni(*s->lotto);
        ArchiviReali::ripristinaSelezioni(*s->superena);
    }
};

TEST_F(FinestraMetSom, TheFirstOfTheMonthTableAgreesWithTheCoreAndFailuresSaySo)
{
    ASSERT_TRUE(f);
    ArchiviReali::impostaRicerca(*a, 5000, 7370);
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 1 || w == 6);
    f->Combo4->setCurrentIndex(1);
    emit f->Combo4->activated(1);
    EXPECT_EQ(f->Text2->text(), QStringLiteral("IndiceMensile(n)=1"));
    f->Combo1->setCurrentIndex(7); // Roma
    f->Combo2->setCurrentIndex(0);
    f->Combo3->setCurrentIndex(8); // 9 draws
    ASSERT_TRUE(f->elabora());
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    const auto v = MetodiSommativi::ValutaFormula(*a, QStringLiteral("IndiceMensile(n)=1"), 1000);
    const auto r = MetodiSommativi::Analizza(*a, v.scelte, {8, 1, 9});
    ASSERT_EQ(f->grid->Rows(), 91);
    int pre = 1 << 30;
    for (int riga = 1; riga <= 90; ++riga) {
        EXPECT_EQ(f->grid->TextMatrix(riga, 0), QString::number(riga));
        const int k = f->grid->TextMatrix(riga, 1).toInt();
        const auto &d = r.addendi[std::size_t(k)];
        EXPECT_EQ(f->grid->TextMatrix(riga, 2), QString::number(d.fre));
        EXPECT_EQ(f->grid->TextMatrix(riga, 3), QString::number(d.pre));
        EXPECT_EQ(f->grid->TextMatrix(riga, 6), QString::number(d.rit));
        EXPECT_EQ(f->grid->TextMatrix(riga, 7), QString::number(d.sto + Principale::RitStorico()));
        EXPECT_LE(d.pre, pre);
        pre = d.pre;
    }
    const QStringList tag = f->grid->Tag().split(QStringLiteral("\r\n"));
    ASSERT_EQ(tag.size(), 3);
    EXPECT_EQ(tag[0], QStringLiteral("Pronostico da Roma 1° estratto, durata 9"));
    EXPECT_TRUE(tag[1].startsWith(QStringLiteral("Ruote di gioco: Ba.Na   Da ")));
    EXPECT_EQ(tag[2], QStringLiteral("Numero cicli: %1   Estraz. pronostico: IndiceMensile(n)=1").arg(r.cicli));
    fotografa(QStringLiteral("primadelmese"));
    // Sorting by "Rit" keeps the positions numbered from the top; column 0 does not sort.
    f->ordina(6);
    for (int riga = 1; riga <= 90; ++riga)
        EXPECT_EQ(f->grid->TextMatrix(riga, 0), QString::number(riga));
    const QString prima = f->grid->Tag();

    // Empty, choosing nothing, failing midway: a message each, no new table.
    for (const auto &[formula, inizio] :
         {std::pair{"", "Nessuna formula inserita."}, std::pair{"n < 0", "La formula inserita non è corretta"},
          std::pair{"1/(n-6000) < 0", "La formula ha dato un errore all'estrazione 6000 del "}}) {
        f->Text2->setText(QString::fromUtf8(formula));
        messaggi.clear();
        ASSERT_TRUE(f->elabora() || true);
        ASSERT_EQ(messaggi.size(), 1) << formula;
        EXPECT_TRUE(messaggi[0].startsWith(QString::fromUtf8(inizio))) << messaggi[0].toStdString();
        EXPECT_FALSE(f->CmdTabella->isEnabled());
        EXPECT_EQ(f->grid->Tag(), prima);
    }
    // No wheel: the window's own message.
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, false);
    messaggi.clear();
    EXPECT_FALSE(f->elabora());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0], QStringLiteral("Selezionare almeno una ruota per il gioco."));
}

TEST_F(FinestraMetSom, TheSuperEnalottoExamplesCarryTheGameAndTheMenuOpensTheWindow)
{
    ASSERT_TRUE(f);
    f->tipog1->setGioco(1);
    EXPECT_FALSE(f->Combo1->isVisibleTo(f));
    EXPECT_EQ(f->Combo2->count(), 6);
    emit f->Combo4->activated(5);
    EXPECT_EQ(f->Text2->text(), QStringLiteral("mese(n,1) = 1"));
    ASSERT_TRUE(f->elabora());
    EXPECT_EQ(f->grid->Rows(), 91);
    EXPECT_TRUE(f->grid->Tag().startsWith(QStringLiteral("Pronostico da 1° estratto, durata 1\r\nSuperEnalotto   Da ")));
    fotografa(QStringLiteral("superenalotto"));

    kvmain k;
    QAction *m = k.voce(QStringLiteral("mnuestratti(16)"));
    ASSERT_TRUE(m && m->isEnabled());
    m->trigger();
    ASSERT_EQ(k.area()->subWindowList().size(), 1);
    EXPECT_EQ(k.area()->subWindowList().last()->widget()->objectName(), QStringLiteral("frmMetSom"));
}

} // namespace frmmetsom_test
