// The pair and triple table window driven offscreen on the real archives through its
// controls: the one-wheel, all-wheels and other-game views against the core's grids, the
// drag label, the search dialog and its result window, and pictures of the windows.
#include "engine/stats/tables/archivireali.h"

#include <archives/cl_02_10elotto.h>
#include <common/frmgrid.h>
#include <common/selezruote.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/boards/apristatistichetabellone.h>
#include <stats/boards/frmtabambi.h>
#include <stats/boards/rictabambi.h>
#include <stats/boards/vistetabelloneambi.h>

#include "support/allamodale.h"
#include "support/fotografie.h"
#include "support/lottostorico.h"
#include "support/testpaths.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace frmtabambi_test {

void foto(QWidget *w, const QString &nome, QSize dimensione = QSize(1300, 700))
{
    w->resize(dimensione);
    w->show();
    QApplication::processEvents();
    Fotografie::salva(w->grab(), QStringLiteral("tabambi_") + nome + QStringLiteral(".png"));
}

class FinestraTabAmbi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        REQUIRE_SHARED_DATA("superenalotto.txt");
        s = &ArchiviReali::installati();
        ASSERT_TRUE(s->lotto && s->superena);
        for (int n = 1; n <= 90; ++n)
            s->lotto->setNumero(n, true);
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    }
    void TearDown() override
    {
        Avvisi::imposta(m_prima);
        ArchiviReali::disinstalla();
    }
    // Answers the next modal dialog: fill sets its controls, then it is confirmed.
    template <typename D, typename F>
    void rispondi(F fill)
    {
        Modali::allaProssima<D>([fill](D *d) {
            fill(*d);
            d->conferma();
        });
    }
    ArchiviReali::Caricati *s = nullptr;
    QStringList messaggi;
    Avvisi::Gestore m_prima;
};

TEST_F(FinestraTabAmbi, PairTableOfBariMatchesTheCoreAndDragsItsCombination)
{
    std::unique_ptr<frmTabAmbi> f(ApriTabelloneAmbi(nullptr, 2, 0));
    EXPECT_EQ(f->Caption(), "Tabellone Analitico Ambi");
    EXPECT_FALSE(f->pulsante("ricerca")->isEnabled()) << "no search before a scan";
    EXPECT_EQ(f->Combo2->count(), 11);
    EXPECT_EQ(f->Combo2->itemText(1), "1 ambo");
    f->pulsante("elabora")->trigger();
    EXPECT_TRUE(f->pulsante("ricerca")->isEnabled());
    EXPECT_EQ(f->pannello(2), "Ruota di Bari [4005 AMBI TOTALI]");
    const auto atteso = TabelloneAmbi::mostraRuota(f->modello(), *s->lotto, 1, {}).griglia.celle;
    FlexGrid &g = *f->grid;
    ASSERT_EQ(g.Rows(), atteso.rows());
    for (int r : {0, 1, 2, atteso.rows() / 2, atteso.rows() - 1})
        for (int c = 0; c < atteso.cols(); ++c)
            EXPECT_EQ(g.TextMatrix(r, c), atteso.text(r, c)) << r << "," << c;
    EXPECT_EQ(f->testoTrascinamento(1, 2), g.TextMatrix(1, 2) + "\tBa");
    EXPECT_EQ(f->testoTrascinamento(1, 1), "");
    EXPECT_TRUE(g.Tag().startsWith("Tabellone Analitico Ambi\r\nDa "));
    foto(f.get(), "ambi_bari");
}

TEST_F(FinestraTabAmbi, TripleTableOfAllWheelsAndItsDrag)
{
    std::unique_ptr<frmTabAmbi> f(ApriTabelloneAmbi(nullptr, 3, 0));
    f->Combo1->setCurrentIndex(10);
    emit f->Combo1->activated(10);
    EXPECT_FALSE(f->Combo2->isEnabled());
    ASSERT_TRUE(f->elabora());
    EXPECT_TRUE(f->vistaTutte());
    FlexGrid &g = *f->grid;
    EXPECT_EQ(g.TextMatrix(0, 12), "N.T.");
    EXPECT_EQ(g.TextMatrix(1, 0), "0");
    EXPECT_LE(g.Rows(), TabelloneAmbi::kRigheBande + 1);
    EXPECT_EQ(f->testoTrascinamento(1, 3), g.TextMatrix(1, 3) + "\tCa");
    foto(f.get(), "terni_tutte");
}

TEST_F(FinestraTabAmbi, OtherGamesSwitchTheirOptionsAndShowTheirTable)
{
    std::unique_ptr<frmTabAmbi> f(ApriTabelloneAmbi(nullptr, 2, 1));
    EXPECT_TRUE(f->chkjolly->isVisibleTo(f.get()));
    EXPECT_FALSE(f->Combo1->isVisibleTo(f.get()));
    EXPECT_EQ(f->Combo2->count(), 16);
    f->chkjolly->click();
    EXPECT_EQ(f->Combo2->count(), 22);
    ASSERT_TRUE(f->elabora());
    EXPECT_EQ(f->grid->Cols(), 27);
    EXPECT_EQ(f->grid->TextMatrix(0, 22), "21 (6-7)");
    EXPECT_TRUE(f->pannello(2).endsWith(" [4005 AMBI TOTALI]"));
    EXPECT_FALSE(f->pulsante("ricerca")->isEnabled()) << "searches work on the Lotto only";
    foto(f.get(), "ambi_superenalotto");

    // The 10eLotto, derived from the real Lotto draws: 190 pair columns, and the triple
    // table (1,140 columns) cut at delay 300 with its message.
    cl_02_10elotto dieci(s->lotto.get());
    dieci.calcola();
    ASSERT_GT(dieci.NumeroEstrazioni, 300);
    dieci.iniric = 1;
    dieci.finric = dieci.NumeroEstrazioni;
    dieci.attivaTutte();
    Principale::ImpostaArchivio(2, &dieci);
    f->impostaGioco(2);
    ASSERT_TRUE(f->elabora());
    EXPECT_EQ(f->grid->Cols(), 196);
    EXPECT_EQ(f->grid->TextMatrix(0, 191), "190 (19-20)");
    foto(f.get(), "ambi_10elotto");
    std::unique_ptr<frmTabAmbi> t(ApriTabelloneAmbi(nullptr, 3, 2));
    ASSERT_TRUE(t->elabora());
    EXPECT_EQ(t->grid->Cols(), 1146);
    EXPECT_EQ(t->grid->Rows(), 302);
    EXPECT_TRUE(messaggi.last().startsWith("Limite di memoria superato."));
    Principale::ImpostaArchivio(2, nullptr);
}

TEST_F(FinestraTabAmbi, SearchDialogChecksItsInputAndOpensTheResults)
{
    std::unique_ptr<frmTabAmbi> f(ApriTabelloneAmbi(nullptr, 2, 0));
    ASSERT_TRUE(f->elabora());
    // A minimum delay that is not a number is refused with a message.
    rispondi<RicTabAmbi>([](RicTabAmbi &d) { d.Text1->setText("abc"); });
    EXPECT_EQ(f->ricercaTabellone(), nullptr);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi.last().contains("ritardo minimo"));
    rispondi<RicTabAmbi>([](RicTabAmbi &d) { d.SelezRuote1->selTutte(false); });
    EXPECT_EQ(f->ricercaTabellone(), nullptr);
    EXPECT_EQ(messaggi.size(), 2);
    rispondi<RicTabAmbi>([](RicTabAmbi &d) {
        d.Text1->setText("60");
        d.Option1[2]->setChecked(true);
        d.Combo2->setCurrentIndex(0);
    });
    std::unique_ptr<frmgrid> r(f->ricercaTabellone());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Caption(), "Ricerca nel Tabellone Analitico Ambi - Sincrononi Intatti");
    EXPECT_EQ(r->grid->TextMatrix(0, 3), "Formazione/i");
    EXPECT_GT(r->grid->Rows(), 1);
    EXPECT_GE(r->grid->TextMatrix(1, 0).toInt(), 60);
    foto(r.get(), "ricerca_intatti", QSize(1000, 500));
}

using Ambo = std::pair<int, int>;

// The pairs of one wheel's draw, counted from the archive's text.
std::set<Ambo> ambiDellEstrazione(const LottoStorico::Estrazione &e, int ruota)
{
    std::set<Ambo> out;
    const auto &n = e.n[std::size_t(ruota)];
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 5; ++j)
            out.insert({std::min(n[std::size_t(i)], n[std::size_t(j)]), std::max(n[std::size_t(i)], n[std::size_t(j)])});
    return out;
}

// The pairs written in a row's ten combination cells ("07.45", "(07.45)").
std::set<Ambo> ambiDellaRiga(const FlexGrid &g, int riga)
{
    std::set<Ambo> out;
    static const QRegularExpression due(QStringLiteral("(\\d+)\\.(\\d+)"));
    for (int c = 2; c <= 11; ++c) {
        const auto m = due.match(g.TextMatrix(riga, c));
        if (m.hasMatch())
            out.insert({std::min(m.captured(1).toInt(), m.captured(2).toInt()), std::max(m.captured(1).toInt(), m.captured(2).toInt())});
    }
    return out;
}

// The rows of delay 0..5 of a one-wheel pair table against the draws: row r holds the pairs
// of the draw r draws before the range's end, and N.A. counts those not drawn again since.
void controllaRighe(const FlexGrid &g, const std::vector<LottoStorico::Estrazione> &e, int fin, int ruota)
{
    for (int r = 0; r <= 5; ++r) {
        SCOPED_TRACE(r);
        const int riga = r + 1;
        ASSERT_EQ(g.TextMatrix(riga, 0), QString::number(r));
        const std::set<Ambo> ambi = ambiDellEstrazione(e[std::size_t(fin - r - 1)], ruota);
        EXPECT_EQ(ambiDellaRiga(g, riga), ambi);
        int attuali = 0;
        for (const Ambo &a : ambi) {
            bool ripetuto = false;
            for (int d = fin - r + 1; d <= fin && !ripetuto; ++d)
                ripetuto = ambiDellEstrazione(e[std::size_t(d - 1)], ruota).count(a) > 0;
            attuali += ripetuto ? 0 : 1;
        }
        EXPECT_EQ(g.TextMatrix(riga, 12), QString::number(attuali));
    }
}

// One window kept open while the range and the wheel change: each run's rows follow the
// draws of its range and wheel, and the status bar names that range and wheel, the all-wheels
// view included; until a new run the figures and their status bar stay together.
TEST_F(FinestraTabAmbi, RangeAndWheelChangesRefreshTheRowsAndTheStatusBar)
{
    const auto e = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    cl_00_archivioita &a = *s->lotto;
    ASSERT_EQ(int(e.size()), a.NumeroEstrazioni);
    const int N = a.NumeroEstrazioni;
    std::unique_ptr<frmTabAmbi> f(ApriTabelloneAmbi(nullptr, 2, 0));
    FlexGrid &g = *f->grid;
    ASSERT_TRUE(f->elabora());
    EXPECT_EQ(g.TextMatrix(0, 0), "Ba");
    controllaRighe(g, e, N, 1);
    const QString intero = f->pannello(1);
    EXPECT_EQ(intero, a.stringaEstremi(0, 0, true));
    EXPECT_EQ(f->pannello(2), "Ruota di Bari [4005 AMBI TOTALI]");

    a.finric = N - 300;
    a.resettaAmbiTerni();
    EXPECT_EQ(f->pannello(1), intero) << "the figures shown are still the whole range's";
    EXPECT_EQ(ambiDellaRiga(g, 1), ambiDellEstrazione(e[std::size_t(N - 1)], 1));

    f->Combo1->setCurrentIndex(10);
    emit f->Combo1->activated(10);
    ASSERT_TRUE(f->elabora());
    ASSERT_TRUE(f->vistaTutte());
    EXPECT_EQ(f->pannello(1), a.stringaEstremi(0, 0, true));
    EXPECT_NE(f->pannello(1), intero);
    EXPECT_FALSE(f->pannello(2).contains("Bari"));
    EXPECT_FALSE(g.Tag().contains("Bari"));
    EXPECT_TRUE(g.Tag().contains(f->pannello(1)));
    foto(f.get(), "ambi_tutte_parte");

    f->Combo1->setCurrentIndex(4);
    emit f->Combo1->activated(4);
    ASSERT_TRUE(f->elabora());
    EXPECT_EQ(g.TextMatrix(0, 0), "Mi");
    controllaRighe(g, e, N - 300, 5);
    EXPECT_EQ(f->pannello(2), "Ruota di Milano [4005 AMBI TOTALI]");
    a.finric = N;
    a.resettaAmbiTerni();
}

} // namespace frmtabambi_test
