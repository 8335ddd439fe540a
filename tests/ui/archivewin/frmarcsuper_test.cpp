// The SuperEnalotto prize archive window on the real archive: the last draw at opening, the
// header and status texts, the prize boxes and their exact total, the scroll bar, the
// refresh by member, and the archive window's button that opens it.
#include <archivewin/frmarcsuper.h>

#include "engine/stats/tables/archivireali.h"

#include <archivewin/irish.h>
#include <archivewin/quotesuperenalotto.h>
#include <core/testi.h>

#include "support/fotografie.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace frmarcsuper_test {

class ArchivioQuote : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("superenalotto.txt");
        a = ArchiviReali::installati().superena.get();
        ASSERT_TRUE(a);
    }
    void TearDown() override
    {
        if (a)
            ArchiviReali::disinstalla();
    }
    cl_archivio *a = nullptr;
};

TEST_F(ArchivioQuote, ShowsTheLastDrawAndThePrizesOfTheDrawAtTheScrollBar)
{
    const int n = a->NumeroEstrazioni;
    // Prize data for draw n - 1: ten million of pool, two and a half million and fifty
    // cents carried over, a SuperStar prize of 25 euros.
    std::array<std::int32_t, 6> nv{0, 1, 7, 512, 20000, 300000}, nvss{0, 0, 2, 40, 900, 3000};
    std::array<Vb::Currency, 6> vi{}, viss{};
    vi[2] = Vb::toCurrency(31234.56);
    viss[5] = Vb::toCurrency(25);
    ASSERT_TRUE(a->setQuote(n - 1, nv, vi, nvss, viss, Vb::toCurrency(10000000), Vb::toCurrency(2500000.5), 0));
    std::unique_ptr<frmArcSuper> f(ApriArchivioQuote());
    EXPECT_EQ(f->VScroll1->maximum(), n);
    EXPECT_EQ(f->VScroll1->value(), n);
    EXPECT_EQ(f->Label1->text(), a->StringaEstr(n, true, false, false));
    EXPECT_EQ(f->lbljolly->text(), QString::number(a->getEstratto(n, 7)));
    EXPECT_EQ(f->Label5->text(), QStringLiteral("%1 - Concorso n. %2").arg(n).arg(a->getIndiceAnn(n)));
    EXPECT_EQ(f->pannello(), QStringLiteral("Estrazioni totali in archivio: ") + a->stringaEstremi(0, 0, true));
    EXPECT_EQ(f->txtnv[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(f->Label3_15->text(), QStringLiteral("0,00 €"));
    EXPECT_FALSE(f->txteuro[3]->isEnabled());
    f->VScroll1->setValue(n - 1);
    EXPECT_EQ(f->Label2->text(), a->DataLunga(n - 1));
    EXPECT_EQ(f->txtnv[3]->text(), QStringLiteral("512"));
    EXPECT_EQ(f->txtnv[11]->text(), QStringLiteral("3000"));
    EXPECT_EQ(f->txteuro[2]->text(), QStringLiteral("31.234,56"));
    EXPECT_EQ(f->txteuro[11]->text(), QStringLiteral("25,00"));
    EXPECT_EQ(f->txteuro[13]->text(), QStringLiteral("2.500.000,50"));
    EXPECT_EQ(f->Label3_15->text(), QStringLiteral("12.500.000,50 €"));
    f->resize(720, 640);
    f->show();
    QApplication::processEvents();
    Fotografie::salva(f->grab(), QStringLiteral("frmArcSuper.png"));
    // The main window's refresh: back to the last draw.
    QMetaObject::invokeMethod(f.get(), "impostabarra");
    QMetaObject::invokeMethod(f.get(), "elabora");
    EXPECT_EQ(f->VScroll1->value(), n);
    EXPECT_EQ(f->txtnv[3]->text(), QStringLiteral("0"));
    ASSERT_TRUE(a->setQuote(n - 1, {}, {}, {}, {}, 0, 0, 0));
}

TEST_F(ArchivioQuote, TheArchiveWindowButtonOpensANewPrizeWindow)
{
    irish w;
    w.setGioco(1);
    const auto prima = QApplication::topLevelWidgets().size();
    w.CmdQuote->click();
    QList<frmArcSuper *> nuove;
    for (QWidget *x : QApplication::topLevelWidgets())
        if (auto *q = qobject_cast<frmArcSuper *>(x))
            nuove << q;
    ASSERT_EQ(nuove.size(), 1);
    EXPECT_GT(QApplication::topLevelWidgets().size(), prima);
    delete nuove[0];
}

} // namespace frmarcsuper_test
