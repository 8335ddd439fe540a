// Never-drawn triples driven through their controls on the real Lotto archive: the two runs
// chosen by the caption, the list against the computations, the sort and renumbering, the
// "Tabella" button enabled only by a run that got to its list, and the tabs of each opener.
#include "engine/stats/tables/archivireali.h"

#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/tables/apritabelle.h>
#include <stats/tables/frmtva.h>
#include <stats/tables/ternivergini.h>

#include "support/fotografie.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace frmtva_test {

class FinestraTerni : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { ArchiviReali::disinstalla(); }
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        a = ArchiviReali::installati().lotto.get();
        ASSERT_TRUE(a);
        for (int n = 1; n <= 90; ++n)
            a->setNumero(n, true);
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, true);
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    }
    void TearDown() override
    {
        Avvisi::imposta(m_prima);
        if (!a) // skipped without the real archive
            return;
        a->iniric = 1;
        a->finric = a->NumeroEstrazioni;
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, true);
        for (int n = 1; n <= 90; ++n)
            a->setNumero(n, true);
    }
    static void fotografa(frmTVA *f, const char *nome)
    {
        f->resize(900, 560);
        f->show();
        QApplication::processEvents();
        Fotografie::salva(f->grab(), QLatin1String(nome) + QStringLiteral(".png"));
    }
    cl_00_archivioita *a = nullptr;
    QStringList messaggi;
    Avvisi::Gestore m_prima;
};

TEST_F(FinestraTerni, PerPairListsTheTriplesWithTheirStatistics)
{
    std::unique_ptr<frmTVA> f(ApriTVA(nullptr, true));
    EXPECT_EQ(f->Caption(), QStringLiteral("Terni Vergini per Ambo"));
    EXPECT_FALSE(f->schedaVisibile(1));
    EXPECT_FALSE(f->schedaVisibile(2));
    // No wheel selected: the archive's message, and "Tabella" stays off.
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, false);
    f->CmdElabora->click();
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    // One wheel over a short range, head number 17.
    a->setRuotaSel(3, true);
    a->iniric = 7000;
    a->finric = 7150;
    f->Combo1->setCurrentIndex(17);
    f->CmdElabora->click();
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    TerniVergini::RisultatoAmbo r;
    TerniVergini::PerAmbo(*a, 17, r);
    FlexGrid &g = *f->grid;
    ASSERT_FALSE(r.terni.empty());
    ASSERT_EQ(g.Rows(), int(r.terni.size()) + 1);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Terni vergini"));
    for (int i : {1, int(r.terni.size())}) {
        const TerniVergini::TernoAmbo &t = r.terni[std::size_t(i - 1)];
        EXPECT_EQ(g.TextMatrix(i, 0), QString::number(i));
        EXPECT_EQ(g.TextMatrix(i, 1), QStringLiteral("%1.%2.%3").arg(t.a, 2, 10, QLatin1Char('0')).arg(t.b, 2, 10, QLatin1Char('0')).arg(t.c, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(g.TextMatrix(i, 2), QString::number(t.ritardo));
        EXPECT_EQ(g.TextMatrix(i, 3), QString::number(t.frequenza));
        EXPECT_EQ(g.TextMatrix(i, 4), QString::number(t.storico));
    }
    EXPECT_TRUE(f->Text1->text().contains(QStringLiteral(" - Filtro capogioco: 17")));
    EXPECT_TRUE(f->Text1->text().endsWith(QStringLiteral("%1 terni vergini rilevati").arg(r.terni.size())));
    EXPECT_EQ(g.Tag(), f->Caption() + QStringLiteral("\r\n") + f->Text1->text());
    fotografa(f.get(), "terni_ambo");
    // The first header click sorts descending; column 0 is renumbered.
    f->ordina(2);
    for (int i = 2; i < g.Rows(); ++i)
        ASSERT_GE(g.TextMatrix(i - 1, 2).toInt(), g.TextMatrix(i, 2).toInt());
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 0), QString::number(g.Rows() - 1));
    f->ordina(1); // text, ascending
    for (int i = 2; i < g.Rows(); ++i)
        ASSERT_LT(g.TextMatrix(i - 1, 1), g.TextMatrix(i, 1));
}

TEST_F(FinestraTerni, OnAllWheelsFillsTheListAndBothDistributions)
{
    std::unique_ptr<frmTVA> f(ApriTVA(nullptr, false));
    EXPECT_EQ(f->Caption(), QStringLiteral("Terni Vergini a Tutte"));
    EXPECT_TRUE(f->schedaVisibile(1));
    EXPECT_TRUE(f->schedaVisibile(2));
    a->iniric = 6800;
    a->finric = 7370;
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n % 2 == 1);
    f->CmdElabora->click();
    EXPECT_TRUE(messaggi.isEmpty());
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    TerniVergini::RisultatoTutte r;
    TerniVergini::ATutte(*a, 0, r);
    ASSERT_FALSE(r.troppi);
    FlexGrid &g = *f->grid, &g2 = *f->grid2, &g3 = *f->grid3;
    ASSERT_EQ(g.Rows(), int(r.terni.size()) + 1);
    ASSERT_EQ(g2.Rows(), int(r.estrazioni.size()) + 1);
    ASSERT_EQ(g3.Rows(), 12);
    EXPECT_EQ(g.TextMatrix(1, 2), QString::number(r.terni[0].ritardi[0]));
    const auto &ultima = r.estrazioni.back();
    EXPECT_EQ(g2.TextMatrix(g2.Rows() - 1, 2), QString::number(ultima.cumulata));
    EXPECT_EQ(g2.TextMatrix(g2.Rows() - 1, 3), QString::number(117480 - ultima.cumulata));
    EXPECT_EQ(g2.TextMatrix(1, 4), QStringLiteral("100") + QLocale().decimalPoint() + QStringLiteral("00"));
    EXPECT_EQ(g3.TextMatrix(11, 1), QString::number(r.cadute[0]));
    EXPECT_EQ(g3.TextMatrix(1, 1), QString::number(r.cadute[1]));
    EXPECT_EQ(g3.TextMatrix(5, 3), QString::number(r.ritardo[5]));
    EXPECT_TRUE(g2.Tag().endsWith(QStringLiteral("La distribuzione tiene conto di tutti i 90 numeri")));
    EXPECT_TRUE(f->Text1->text().endsWith(QStringLiteral("Totale terni vergini rilevati: %1").arg(r.terni.size())));
    fotografa(f.get(), "terni_tutte");
    f->SSTab1->setCurrentIndex(1);
    fotografa(f.get(), "terni_tutte_estrazioni");
    f->SSTab1->setCurrentIndex(2);
    fotografa(f.get(), "terni_tutte_ruote");
    // Too many virgin triples: the message, the grids hidden.
    a->iniric = a->finric = 7370;
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, true);
    f->CmdElabora->click();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].startsWith(QStringLiteral("I terni vergini rilevati")));
    EXPECT_FALSE(f->grid->isVisibleTo(f.get()));
}

} // namespace frmtva_test
