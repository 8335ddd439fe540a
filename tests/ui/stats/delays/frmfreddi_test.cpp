// The cold numbers window driven through its controls on the real archives: the defaults of
// each type, the rows against the core's result sorted by "N.Cicli", the table heading, the
// refusals, the other game's joint run and the opener of "Ambi &Freddi".
#include "ui/stats/finestrareale.h"

#include <common/tipog.h>
#include <core/avvisi.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/delays/apriritardi.h>
#include <stats/delays/frmfreddi.h>
#include <stats/delays/numerifreddi.h>

#include "support/fotografie.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>

#include <gtest/gtest.h>

#include <map>

namespace frmfreddi_test {

class FinestraFreddi : public FinestreReali::Prova<QWidget>
{
protected:
    FinestraFreddi() : Prova(FinestreReali::Archivi::LottoESuperEnalotto) {}
    void prepara() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void ripristina() override
    {
        QLocale::setDefault(QLocale::c());
        ArchiviReali::ripristinaSelezioni(*s->lotto);
        ArchiviReali::ripristinaSelezioni(*s->superena);
    }
};

TEST_F(FinestraFreddi, TypesSetTheirMinimumAndTheAmbiOpenerStartsOnPairs)
{
    std::unique_ptr<frmFreddi> f(ApriFreddi(nullptr, 0, false));
    EXPECT_EQ(f->cmbTipo->currentIndex(), 0);
    EXPECT_EQ(f->Combo1->count(), 100);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("18"));
    f->cmbTipo->setCurrentIndex(2);
    EXPECT_EQ(f->Combo1->count(), 2000);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("400"));
    EXPECT_EQ(f->property("Tag").toString(), QStringLiteral("ambifreddi"));
    EXPECT_TRUE(f->Combo2->isEnabled());
    EXPECT_FALSE(f->chkjolly->isEnabled());
    std::unique_ptr<frmFreddi> g(ApriFreddi(nullptr, 0, true));
    EXPECT_EQ(g->cmbTipo->currentText(), QStringLiteral("Coppie per ambata"));
    EXPECT_EQ(g->Combo1->count(), 2000);
    EXPECT_EQ(g->Combo1->currentText(), QStringLiteral("9"));
    g->tipog1->setGioco(1);
    EXPECT_EQ(g->gioco(), 1);
    EXPECT_FALSE(g->Combo2->isEnabled());
    EXPECT_TRUE(g->chkjolly->isEnabled());
}

TEST_F(FinestraFreddi, ColdPairsFillTheGridSortedByRuns)
{
    cl_archivio &a = *s->lotto;
    for (int n = 1; n <= 90; ++n)
        a.setNumero(n, n <= 30);
    for (int w = 1; w <= 11; ++w)
        a.setRuotaSel(w, w <= 3);
    std::unique_ptr<frmFreddi> f(ApriFreddi(nullptr, 0, true));
    f->resize(900, 600);
    EXPECT_FALSE(f->azioneTabella->isEnabled());
    f->azioneElabora->trigger();
    ASSERT_TRUE(f->azioneTabella->isEnabled());
    NumeriFreddi::Opzioni o;
    o.tipo = NumeriFreddi::Tipo::CoppieAmbata;
    o.minimo = 9;
    const NumeriFreddi::Risultato r = NumeriFreddi::Calcola(a, o);
    ASSERT_EQ(f->grid->Rows(), int(r.freddi.size()) + 1);
    ASSERT_GT(r.freddi.size(), 2u);
    // Same rows as the core, largest "N.Cicli" first.
    std::multimap<QString, QStringList> attese;
    for (const NumeriFreddi::Freddo &x : r.freddi) {
        const NumeriFreddi::Riga t = NumeriFreddi::TestiRiga(x, a, true);
        attese.emplace(t[0] + t[1], QStringList(t.begin(), t.end()));
    }
    for (int riga = 1; riga < f->grid->Rows(); ++riga) {
        QStringList celle;
        for (int c = 0; c < 6; ++c)
            celle << f->grid->TextMatrix(riga, c);
        const auto it = attese.find(celle[0] + celle[1]);
        ASSERT_NE(it, attese.end()) << celle.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(it->second, celle);
        if (riga > 1) {
            EXPECT_GE(f->grid->TextMatrix(riga - 1, 2).toInt(), celle[2].toInt());
        }
    }
    EXPECT_EQ(f->grid->TextMatrix(0, 0), QStringLiteral("Coppia"));
    EXPECT_EQ(f->pannelli[1]->text(), QStringLiteral("Ruote Separate"));
    EXPECT_EQ(f->pannelli[2]->text(), QStringLiteral("Ritardo minimo: 9"));
    EXPECT_EQ(f->grid->Tag(), QStringLiteral("Numeri Freddi\r\nCoppie per ambata\r\nRuote Separate\r\nRitardo minimo: 9\r\n")
                                  + f->pannelli[3]->text() + QStringLiteral("\r\n"));
    EXPECT_TRUE(f->pannelli[3]->text().startsWith(QStringLiteral("Estrazione finale: %1 [").arg(a.finric)));
    Fotografie::salva(f->grab(), QStringLiteral("frmfreddi.png"));
}

TEST_F(FinestraFreddi, RefusalsLeaveTheGridAndOtherGamesRunJointly)
{
    cl_archivio &a = *s->lotto;
    for (int n = 1; n <= 90; ++n)
        a.setNumero(n, n == 5);
    std::unique_ptr<frmFreddi> f(ApriFreddi(nullptr, 0, true));
    EXPECT_FALSE(f->elabora());
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_EQ(f->grid->Rows(), 1);

    cl_archivio &b = *s->superena;
    for (int n = 1; n <= 90; ++n)
        b.setNumero(n, n <= 20);
    f->tipog1->setGioco(1);
    f->cmbTipo->setCurrentIndex(0);
    f->Combo1->setCurrentIndex(5);
    f->chkjolly->setChecked(true);
    ASSERT_TRUE(f->elabora());
    NumeriFreddi::Opzioni o;
    o.minimo = 6;
    o.jolly = true;
    const NumeriFreddi::Risultato r = NumeriFreddi::Calcola(b, o);
    ASSERT_EQ(f->grid->Rows(), int(r.freddi.size()) + 1);
    EXPECT_EQ(f->grid->TextMatrix(0, 0), QStringLiteral("N.ro"));
    EXPECT_EQ(f->pannelli[1]->text(), Principale::NomeGioco(1));
    if (f->grid->Rows() > 1) {
        EXPECT_EQ(f->grid->TextMatrix(1, 1), Principale::SiglaGioco(1));
    }
}

TEST_F(FinestraFreddi, EscEmptiesTheGridAndSaysSo)
{
    struct Esc : Progress
    {
        void msgShow(const QString &) override {}
        bool doPercent(double, double, double) override { return true; }
        void msgHide() override {}
    } esc;
    std::unique_ptr<frmFreddi> f(ApriFreddi(nullptr, 0, false));
    f->azioneElabora->trigger();
    ASSERT_TRUE(f->azioneTabella->isEnabled());
    ASSERT_GT(f->grid->Rows(), 1);
    Notifiche::Gestori g;
    g.progresso = &esc;
    Notifiche::imposta(g);
    f->azioneElabora->trigger();
    Notifiche::imposta(Notifiche::Gestori{});
    EXPECT_FALSE(f->azioneTabella->isEnabled());
    EXPECT_EQ(f->grid->Rows(), 1);
    EXPECT_TRUE(f->grid->Tag().isEmpty());
    EXPECT_TRUE(f->pannelli[1]->text().isEmpty());
    EXPECT_EQ(f->pannelli[3]->text(), QStringLiteral("Elaborazione interrotta dall'utente."));
}

} // namespace frmfreddi_test
