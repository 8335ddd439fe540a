// The sums-and-distances window driven offscreen on the real archives: every kind's table
// against the core, the kind-5 rows up to the largest sum, the detail by wheel of the Lotto,
// the SuperEnalotto, the refusal without wheels and the menu item.
#include "ui/stats/finestrareale.h"

#include <common/frmgrid.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <shell/kvmain.h>
#include <stats/classes/apriclassi.h>
#include <stats/classes/frmsodi.h>
#include <stats/classes/sommedistanze.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <memory>

namespace frmsodi_test {

class FinestraSoDi : public FinestreReali::Prova<frmSoDi>
{
protected:
    FinestraSoDi() : Prova(FinestreReali::Archivi::LottoESuperEnalotto, QStringLiteral("sodi_"), QSize(1000, 560)) {}
    frmSoDi *apri() override { return ApriSoDi(nullptr, 0); }
    void ripristina() override
    {
        ArchiviReali::ripristinaSelezioni(*s->lotto);
        ArchiviReali::ripristinaSelezioni(*s->superena);
    }
};

TEST_F(FinestraSoDi, EveryKindShowsTheCoreTableAndTheDetailOpensByWheel)
{
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->etichettaDi(f->Combo1));
    EXPECT_EQ(f->etichettaDi(f->Combo1)->text(), QStringLiteral("Tipo Tabella"));
    ArchiviReali::impostaRicerca(*a, 4000, 7370, 7);
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 1 || w == 8 || w == 11);
    const SommeDistanze::Risultato r = SommeDistanze::Calcola(*a);
    for (int tipo = 1; tipo <= 5; ++tipo) {
        f->Combo1->setCurrentIndex(tipo - 1);
        ASSERT_TRUE(f->elabora());
        ASSERT_EQ(f->tipo(), tipo);
        const SommeDistanze::Tabella &t = r.tabelle[std::size_t(tipo)];
        const int ultimo = tipo == 5 ? r.massimaSommaRitardi : SommeDistanze::UltimoValore(tipo, 90);
        ASSERT_EQ(f->grid->Rows(), ultimo - t.primo + 2) << tipo;
        for (int v = t.primo; v <= ultimo; ++v) {
            const int riga = v - t.primo + 1;
            const SommeDistanze::Valore &x = t.di(v);
            EXPECT_EQ(f->grid->TextMatrix(riga, 0), QString::number(v));
            EXPECT_EQ(f->grid->TextMatrix(riga, 1), tipo == 5 ? QStringLiteral("-") : QString::number(x.coppie));
            EXPECT_EQ(f->grid->TextMatrix(riga, 2), QString::number(x.presenze));
            EXPECT_EQ(f->grid->TextMatrix(riga, 4), QString::number(x.ritardo));
            EXPECT_EQ(f->grid->TextMatrix(riga, 5), QString::number(x.record + Principale::RitStorico()));
        }
        if (tipo == 1)
            fotografa(QStringLiteral("distanze_lotto"));
    }
    EXPECT_EQ(f->grid->TextMatrix(0, 0), QStringLiteral("Somma rit"));
    const QStringList tag = f->grid->Tag().split(QStringLiteral("\r\n"));
    ASSERT_EQ(tag.size(), 3);
    EXPECT_EQ(tag[0], QStringLiteral("Lotto Italiano - Somme ritardi estratti"));
    EXPECT_EQ(tag[1], QStringLiteral("Ruote: Ba.Ro.Nz"));

    // The detail of distance 7 by wheel, against the core.
    f->Combo1->setCurrentIndex(0);
    ASSERT_TRUE(f->elabora());
    EXPECT_FALSE(f->CmdDett->isEnabled());
    f->grid->setRow(7);
    f->grid->setCol(0);
    emit f->grid->Click();
    EXPECT_TRUE(f->CmdDett->isEnabled());
    const std::unique_ptr<frmgrid> d(f->dettaglio());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Caption(), QStringLiteral("Dettaglio per la distanza ciclometrica 7"));
    const SommeDistanze::Dettaglio x = SommeDistanze::CalcolaDettaglio(*a, 1, 7, 90);
    ASSERT_EQ(d->grid->Rows(), 14);
    for (int w = 1; w <= 12; ++w) {
        const int i = w == 12 ? 0 : w;
        EXPECT_EQ(d->grid->TextMatrix(w + 1, 1), QString::number(x.ritardo[std::size_t(i)]));
        EXPECT_EQ(d->grid->TextMatrix(w + 1, 3), QString::number(x.coppie[std::size_t(i)]));
    }
    EXPECT_EQ(d->grid->TextMatrix(13, 0), QStringLiteral("Unite (Tu.Nz)"));
    fotografa(d.get(), QStringLiteral("dettaglio"), QSize(620, 420));

    // No wheel selected: the archive's message, nothing else.
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, false);
    const QString prima = f->grid->Tag();
    messaggi.clear();
    EXPECT_FALSE(f->elabora());
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_EQ(f->grid->Tag(), prima);
}

TEST_F(FinestraSoDi, TheSuperEnalottoHasNoDetailAndTheMenuOpensTheWindow)
{
    ASSERT_TRUE(f);
    f->tipog1->setGioco(1);
    f->Combo1->setCurrentIndex(3);
    ASSERT_TRUE(f->elabora());
    EXPECT_EQ(f->grid->Rows(), 91);
    EXPECT_TRUE(f->grid->Tag().startsWith(QStringLiteral("SuperEnalotto - Somme con fuori 90\r\n")));
    f->grid->setRow(3);
    emit f->grid->Click();
    EXPECT_FALSE(f->CmdDett->isEnabled());
    EXPECT_EQ(f->dettaglio(), nullptr);
    fotografa(QStringLiteral("superenalotto"));

    kvmain k;
    QAction *v = k.voce(QStringLiteral("mnuestratti(3)"));
    ASSERT_TRUE(v && v->isEnabled());
    v->trigger();
    ASSERT_EQ(k.area()->subWindowList().size(), 1);
    EXPECT_EQ(k.area()->subWindowList().last()->widget()->objectName(), QStringLiteral("frmSoDi"));
}

} // namespace frmsodi_test
