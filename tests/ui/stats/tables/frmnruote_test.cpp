// Statistics over N wheels driven through their controls on the real Lotto archive: the
// table's shape, the best of each size against the computation, the statistics columns,
// the refusals and the drag text.
#include "engine/stats/tables/archivireali.h"

#include <core/avvisi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/tables/apritabelle.h>
#include <stats/tables/frmnruote.h>
#include <stats/tables/statisticheestratti.h>
#include <stats/tables/statistichenruote.h>

#include "support/fotografie.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>

#include <gtest/gtest.h>

namespace frmnruote_test {

class FinestraNRuote : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        ArchiviReali::Caricati &s = ArchiviReali::caricati();
        ASSERT_TRUE(s.lotto);
        Principale::ImpostaArchivio(0, s.lotto.get());
        a = s.lotto.get();
        a->attivaTutte();
        a->iniric = 1;
        a->finric = a->NumeroEstrazioni;
        a->modoambi = false;
        for (int n = 1; n <= 90; ++n)
            a->setNumero(n, true);
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        f = ApriNRuote(nullptr);
        f->resize(1100, 600);
    }
    void TearDown() override
    {
        delete f;
        Avvisi::imposta(m_prima);
        Principale::ImpostaArchivio(0, nullptr);
    }
    void elabora() { f->pulsante(QStringLiteral("elabora"))->trigger(); }
    cl_00_archivioita *a = nullptr;
    frmNRuote *f = nullptr;
    QStringList messaggi;
    Avvisi::Gestore m_prima;
};

TEST_F(FinestraNRuote, DelaysOfPairsWithTheNazionaleFillElevenSizes)
{
    f->Combo1->setCurrentIndex(1); // Ambo
    f->Check1->setChecked(true);
    elabora();
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    FlexGrid &g = *f->grid;
    ASSERT_EQ(g.Rows(), 23);
    ASSERT_EQ(g.Cols(), 19);
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("N.Ruo"));
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Ambo"));
    EXPECT_EQ(g.TextMatrix(0, 13), QStringLiteral("Min"));
    EXPECT_EQ(g.TextMatrix(0, 18), QStringLiteral("Min/RN"));
    NRuote::Risultato r;
    NRuote::Calcola(*a, NRuote::Ambo, NRuote::Ritardi, true, r);
    for (int n = 1; n <= 11; ++n) {
        const NRuote::Migliore &m = r.perTaglia[std::size_t(n)];
        EXPECT_EQ(g.TextMatrix(2 * n - 1, 0), QString::number(n));
        EXPECT_EQ(g.TextMatrix(2 * n - 1, 1), QStringLiteral("%1.%2").arg(m.a, 2, 10, QLatin1Char('0')).arg(m.b, 2, 10, QLatin1Char('0')));
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(g.TextMatrix(2 * n, k + 2), QString::number(m.valori[std::size_t(k)]));
        const int mn = *std::min_element(m.valori.begin(), m.valori.end());
        EXPECT_EQ(g.TextMatrix(2 * n, 13), QString::number(mn));
        EXPECT_EQ(g.TextMatrix(2 * n, 17), TabelleEstratti::Decimali(NRuote::RitardoNaturale(2, n), 2));
    }
    EXPECT_EQ(g.TextMatrix(21, 12), QStringLiteral("Nz")); // size 11: every wheel
    EXPECT_EQ(g.TextMatrix(2, 17), TabelleEstratti::Decimali(400.5, 2));
    EXPECT_EQ(f->testoTrascinamento(1, 2), g.TextMatrix(1, 1) + QLatin1Char('\t') + g.TextMatrix(1, 2));
    EXPECT_TRUE(f->testoTrascinamento(2, 2).isEmpty());
    EXPECT_TRUE(f->pulsante(QStringLiteral("tabella"))->isEnabled());
    EXPECT_EQ(g.Tag(), f->Caption() + QStringLiteral("\r\nSorte: Ambo") + f->pannello());
    f->show();
    QApplication::processEvents();
    Fotografie::salva(f->grab(), QStringLiteral("nruote.png"));
}

TEST_F(FinestraNRuote, FrequenciesOfNumbersAndTheRefusals)
{
    f->Combo2->setCurrentIndex(1);
    elabora();
    FlexGrid &g = *f->grid;
    ASSERT_EQ(g.Rows(), 21);
    ASSERT_EQ(g.Cols(), 16);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Num."));
    EXPECT_EQ(g.TextMatrix(0, 15), QStringLiteral("Somma"));
    // Size 10: a single group, every regional wheel.
    EXPECT_EQ(g.TextMatrix(19, 11), QStringLiteral("Ve"));
    // Ambo with one selected number: the message, an empty table, no "Tabella".
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n == 7);
    f->Combo1->setCurrentIndex(1);
    elabora();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].startsWith(QStringLiteral("Per fare uso di questa funzione")));
    EXPECT_TRUE(g.TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Ambo"));
    EXPECT_FALSE(f->pulsante(QStringLiteral("tabella"))->isEnabled());
}

} // namespace frmnruote_test
