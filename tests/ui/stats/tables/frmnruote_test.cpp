// Statistics over N wheels driven through their controls on the real Lotto archive: the
// table's shape, the best of each size against the computation, the statistics columns,
// the refusals and the drag text.
#include "ui/stats/finestrareale.h"

#include <core/avvisi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/tables/apritabelle.h>
#include <stats/tables/frmnruote.h>
#include <stats/tables/statisticheestratti.h>
#include <stats/tables/statistichenruote.h>

#include "support/escalpasso.h"
#include "support/fotografie.h"
#include "support/lottostorico.h"
#include "support/testpaths.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <utility>
#include <vector>

namespace frmnruote_test {

class FinestraNRuote : public FinestreReali::Prova<frmNRuote>
{
protected:
    FinestraNRuote() : Prova(FinestreReali::Archivi::Lotto) {}
    void prepara() override
    {
        a->modoambi = false;
        FinestreReali::selezionaNumeri(*a);
    }
    frmNRuote *apri() override
    {
        frmNRuote *w = ApriNRuote(nullptr);
        w->resize(1100, 600);
        return w;
    }
    void elabora() { f->pulsante(QStringLiteral("elabora"))->trigger(); }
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

// A run refused for its selection after a complete one: the emptied table names no range in
// the status bar and carries no title to print or export, whichever refusal it was.
TEST_F(FinestraNRuote, ARefusedRunLeavesNoRangeOverTheEmptiedTable)
{
    struct Caso
    {
        int sorte, numeri;
    };
    for (const Caso &k : {Caso{0, 0}, Caso{1, 1}}) {
        SCOPED_TRACE(k.sorte);
        for (int n = 1; n <= 90; ++n)
            a->setNumero(n, true);
        a->iniric = a->NumeroEstrazioni - 500;
        f->Combo1->setCurrentIndex(k.sorte);
        elabora();
        ASSERT_EQ(f->pannello(), a->stringaEstremi(0, 0, false));
        ASSERT_FALSE(f->grid->Tag().isEmpty());
        a->iniric = a->NumeroEstrazioni - 100;
        for (int n = 1; n <= 90; ++n)
            a->setNumero(n, n <= k.numeri);
        messaggi.clear();
        elabora();
        EXPECT_EQ(messaggi.size(), 1);
        EXPECT_TRUE(f->grid->TextMatrix(1, 1).isEmpty());
        EXPECT_TRUE(f->pannello().isEmpty()) << f->pannello().toStdString();
        EXPECT_TRUE(f->grid->Tag().isEmpty());
        EXPECT_FALSE(f->pulsante(QStringLiteral("tabella"))->isEnabled());
    }
    f->show();
    QApplication::processEvents();
    Fotografie::salva(f->grab(), QStringLiteral("nruote-rifiutata.png"));
}

// The best of each size counted draw by draw from the archive's text: every group of wheels
// (a bit mask over the ten regional wheels), every number; a number's value on a group is
// its smallest delay on the member wheels or the sum of its frequencies on them.
struct Conteggio
{
    std::array<std::array<int, 11>, 91> valore{}; // number 1..90, wheel 1..10
    std::array<int, 11> migliore{};               // size 1..10
};

Conteggio contaAMano(const std::vector<LottoStorico::Estrazione> &e, int ini, int fin, bool ritardi)
{
    Conteggio c;
    for (int w = 1; w <= 10; ++w)
        for (int x = 1; x <= 90; ++x) {
            int v = 0;
            if (ritardi) {
                for (int d = fin; d >= ini; --d) {
                    if (volte(e[std::size_t(d - 1)], w, x) > 0)
                        break;
                    ++v;
                }
            } else {
                for (int d = ini; d <= fin; ++d) {
                    v += volte(e[std::size_t(d - 1)], w, x);
                }
            }
            c.valore[std::size_t(x)][std::size_t(w)] = v;
        }
    for (unsigned gruppo = 1; gruppo < (1u << 10); ++gruppo) {
        const int taglia = std::popcount(gruppo);
        for (int x = 1; x <= 90; ++x) {
            int v = ritardi ? 1 << 30 : 0;
            for (int w = 1; w <= 10; ++w)
                if (gruppo & (1u << (w - 1)))
                    v = ritardi ? std::min(v, c.valore[std::size_t(x)][std::size_t(w)])
                                : v + c.valore[std::size_t(x)][std::size_t(w)];
            c.migliore[std::size_t(taglia)] = std::max(c.migliore[std::size_t(taglia)], v);
        }
    }
    return c;
}

// One window kept open while the range and the measure change under it: each run shows the
// best value of every size, the chosen number's values on its wheels and the summary as
// counted by hand; between runs the figures shown stay those of the range their status bar
// names.
TEST_F(FinestraNRuote, NumbersOnChangingRangesMatchACountByHand)
{
    const auto e = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    ASSERT_EQ(int(e.size()), a->NumeroEstrazioni);
    const int N = a->NumeroEstrazioni;
    const QStringList sigle = {QString(), "Ba", "Ca", "Fi", "Ge", "Mi", "Na", "Pa", "Ro", "To", "Ve"};
    struct Caso
    {
        int ini, fin, misura;
    };
    const Caso casi[] = {{N - 1999, N, NRuote::Ritardi},
                         {N - 2999, N - 400, NRuote::Ritardi},
                         {N - 2999, N - 400, NRuote::Frequenze},
                         {N - 799, N - 150, NRuote::Frequenze}};
    FlexGrid &g = *f->grid;
    QString pannelloPrima;
    std::pair<int, int> rangePrima{0, 0};
    for (const Caso &k : casi) {
        SCOPED_TRACE(QStringLiteral("%1-%2 misura %3").arg(k.ini).arg(k.fin).arg(k.misura).toStdString());
        const QStringList primaDelCambio = {g.TextMatrix(2, 12), g.TextMatrix(20, 15), f->pannello()};
        a->iniric = k.ini;
        a->finric = k.fin;
        a->resettaAmbiTerni();
        // Nothing refreshed yet: the status bar still names the range of the figures shown.
        EXPECT_EQ((QStringList{g.TextMatrix(2, 12), g.TextMatrix(20, 15), f->pannello()}), primaDelCambio);
        f->Combo2->setCurrentIndex(k.misura);
        elabora();
        ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
        // The status bar follows the range: a new text for a new range, the same for the same.
        EXPECT_EQ(f->pannello() == pannelloPrima, k.ini == rangePrima.first && k.fin == rangePrima.second);
        pannelloPrima = f->pannello();
        rangePrima = {k.ini, k.fin};
        const bool ritardi = k.misura == NRuote::Ritardi;
        const Conteggio c = contaAMano(e, k.ini, k.fin, ritardi);
        EXPECT_EQ(g.TextMatrix(0, 2), ritardi ? QStringLiteral("Ritardi") : QStringLiteral("Frequenze"));
        for (int n = 1; n <= 10; ++n) {
            SCOPED_TRACE(n);
            const int x = g.TextMatrix(2 * n - 1, 1).toInt();
            ASSERT_GE(x, 1);
            int mn = 1 << 30, mx = 0, somma = 0;
            for (int i = 0; i < n; ++i) {
                const int w = int(sigle.indexOf(g.TextMatrix(2 * n - 1, 2 + i)));
                ASSERT_GE(w, 1) << g.TextMatrix(2 * n - 1, 2 + i).toStdString();
                const int v = c.valore[std::size_t(x)][std::size_t(w)];
                EXPECT_EQ(g.TextMatrix(2 * n, 2 + i), QString::number(v));
                mn = std::min(mn, v);
                mx = std::max(mx, v);
                somma += v;
            }
            EXPECT_EQ(ritardi ? mn : somma, c.migliore[std::size_t(n)]);
            EXPECT_EQ(g.TextMatrix(2 * n, 12), QString::number(mn));
            EXPECT_EQ(g.TextMatrix(2 * n, 13), QString::number(mx));
            EXPECT_EQ(g.TextMatrix(2 * n, 15), QString::number(somma));
        }
    }
    f->show();
    QApplication::processEvents();
    Fotografie::salva(f->grab(), QStringLiteral("nruote-frequenze.png"));
}

// Esc part way through the delays of pairs, after a complete run: no size of either run
// stands as this one's, the status bar says the run was stopped, nothing to export.
TEST_F(FinestraNRuote, EscPartWayLeavesNoTable)
{
    f->Combo1->setCurrentIndex(1); // Ambo
    elabora();
    ASSERT_EQ(f->grid->Rows(), 21);
    ASSERT_TRUE(f->pulsante(QStringLiteral("tabella"))->isEnabled());
    {
        EscAlPasso esc(3);
        elabora();
    }
    EXPECT_EQ(f->grid->Rows(), 1);
    EXPECT_EQ(f->pannello(), QStringLiteral("Elaborazione interrotta dall'utente."));
    EXPECT_TRUE(f->grid->Tag().isEmpty());
    EXPECT_FALSE(f->pulsante(QStringLiteral("tabella"))->isEnabled());
    EXPECT_TRUE(messaggi.isEmpty());
    f->show();
    QApplication::processEvents();
    Fotografie::salva(f->grab(), QStringLiteral("nruote-interrotta.png"));
}

} // namespace frmnruote_test
