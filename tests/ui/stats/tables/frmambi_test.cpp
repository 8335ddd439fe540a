// The pair tables driven through their controls on the real Lotto and SuperEnalotto
// archives: the combined and by-wheel tables, the filters, the refusals, sorting, dragging,
// the status bar, the grid's title lines and the chart.
#include "engine/stats/tables/archivireali.h"

#include <archives/cl_06_winforlife.h>
#include <common/frmgrafico.h>
#include <core/avvisi.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/chartcontrol.h>
#include <platform/flexgrid.h>
#include <platform/twips.h>
#include <stats/tables/apritabelle.h>
#include <stats/tables/frmambi.h>
#include <stats/tables/tabelleambi.h>

#include "support/escalpasso.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QPushButton>

#include <gtest/gtest.h>

namespace frmambi_test {

class FinestraAmbi : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { ArchiviReali::disinstalla(); }
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        REQUIRE_SHARED_DATA("superenalotto.txt");
        ArchiviReali::Caricati &s = ArchiviReali::installati();
        ASSERT_TRUE(s.lotto && s.superena);
        a = s.lotto.get();
        for (cl_archivio *x : {static_cast<cl_archivio *>(s.lotto.get()), static_cast<cl_archivio *>(s.superena.get())}) {
            x->attivaTutte();
            x->iniric = 1;
            x->finric = x->NumeroEstrazioni;
            for (int n = 1; n <= 90; ++n)
                x->setNumero(n, true);
        }
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, true);
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        f = ApriFrmAmbi(nullptr, 0);
        f->resize(1000, 650);
    }
    void TearDown() override
    {
        delete f;
        Avvisi::imposta(m_prima);
    }
    void fotografa(const QString &nome)
    {
        f->show();
        QApplication::processEvents();
        f->grid->Refresh();
        QApplication::processEvents();
        Fotografie::salva(f->grab(), QStringLiteral("ambi_") + nome + QStringLiteral(".png"));
    }
    cl_00_archivioita *a = nullptr;
    frmAmbi *f = nullptr;
    QStringList messaggi;
    Avvisi::Gestore m_prima;
};

TEST_F(FinestraAmbi, CombinedTableOfTheSelectedWheelsShowsThePairsOfTheHeadNumber)
{
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("Capogioco 1"));
    EXPECT_EQ(f->Combo2->count(), 94);
    f->Check1->setChecked(true);
    EXPECT_FALSE(f->Combo1->isEnabled());
    f->CmdElabora->click();
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    FlexGrid &g = *f->grid;
    ASSERT_EQ(g.Rows(), 90);
    EXPECT_EQ(g.TextMatrix(0, 5), QStringLiteral("Id / Data Ultima"));
    // The same figures as the computation, written as the table writes them.
    TabelleAmbi::Opzioni o;
    o.filtro = 1;
    TabelleAmbi::TabellaCombinata t;
    ASSERT_EQ(TabelleAmbi::CalcolaCombinata(*a, o, t), TabelleAmbi::Esito::Ok);
    ASSERT_EQ(t.ambi.size(), 89u);
    for (int r = 1; r <= 89; ++r) {
        const TabelleAmbi::DatiAmbo &x = t.ambi[std::size_t(r - 1)];
        ASSERT_EQ(g.TextMatrix(r, 0), QStringLiteral("01.%1").arg(r + 1, 2, 10, QLatin1Char('0')));
        ASSERT_EQ(g.TextMatrix(r, 1), QString::number(x.Rc));
        ASSERT_EQ(g.TextMatrix(r, 2), QString::number(x.RP));
        ASSERT_EQ(g.TextMatrix(r, 3), QString::number(x.Sto));
        ASSERT_EQ(g.TextMatrix(r, 4), QString::number(x.Fre));
        ASSERT_EQ(g.TextMatrix(r, 5), QString::number(x.estrazioneUltima) + QStringLiteral("  [") + a->StrData(x.estrazioneUltima) + "]");
    }
    EXPECT_EQ(f->pannello(1), QStringLiteral("Ruote: ") + a->StringaRuoteSel());
    EXPECT_EQ(f->pannello(2), QStringLiteral("Capogioco 1 [89 ambi elencati]"));
    EXPECT_EQ(f->pannello(3), QStringLiteral("Sorte: Ambo"));
    EXPECT_TRUE(f->pannello(4).startsWith(QStringLiteral("Posizioni: ")));
    EXPECT_EQ(f->pannello(5), a->stringaEstremi());
    EXPECT_EQ(g.Tag(), QStringList({f->pannello(2), f->pannello(1), f->pannello(3), f->pannello(4), f->pannello(5), ""})
                           .join(QStringLiteral("\r\n")));
    EXPECT_EQ(f->Caption(), QStringLiteral("Tabelle Ambi ") + Principale::NomeGioco(0));
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    EXPECT_TRUE(f->CmdGrafico->isEnabled());
    EXPECT_EQ(f->testoTrascinamento(3, 1), QStringLiteral("01.04\t") + a->StringaRuoteSel());
    fotografa(QStringLiteral("combinata"));

    // The chart of 90 rows asks nothing: current delay and the record beyond it, stacked.
    f->CmdGrafico->click();
    ASSERT_NE(f->ultimoGrafico(), nullptr);
    const DatiGrafico &d = f->ultimoGrafico()->MSChart1->chartData();
    ASSERT_EQ(d.size(), 89);
    const TabelleAmbi::DatiAmbo &x = t.ambi[0];
    EXPECT_EQ(d[0][0].toDouble(), x.Rc);
    EXPECT_EQ(d[0][1].toDouble(), std::max(0, x.Sto - x.Rc));
    EXPECT_TRUE(f->ultimoGrafico()->MSChart1->Stacking());
    delete f->ultimoGrafico();
}

TEST_F(FinestraAmbi, TableByWheelCarriesTheWheelOfTheColumn)
{
    f->Combo2->setCurrentIndex(0);
    f->Combo1->setCurrentIndex(2); // Fre
    f->CmdElabora->click();
    FlexGrid &g = *f->grid;
    ASSERT_EQ(g.Rows(), 4006);
    ASSERT_EQ(g.Cols(), 13);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Ba"));
    EXPECT_EQ(g.TextMatrix(0, 11), QStringLiteral("Tu"));
    EXPECT_EQ(g.TextMatrix(0, 12), QStringLiteral("Nz"));
    EXPECT_EQ(f->pannello(1), QStringLiteral("Frequenza"));
    EXPECT_EQ(f->pannello(2), QStringLiteral("Tutti gli ambi [4005 ambi elencati]"));
    EXPECT_FALSE(f->CmdGrafico->isEnabled());
    // The all-wheels column is the sum of the ten regional wheels.
    for (int r : {1, 777, 4005}) {
        int somma = 0;
        for (int c = 1; c <= 10; ++c)
            somma += g.TextMatrix(r, c).toInt();
        EXPECT_EQ(g.TextMatrix(r, 11).toInt(), somma) << r;
    }
    EXPECT_EQ(f->testoTrascinamento(1, 12), QStringLiteral("01.02\tNz"));
    EXPECT_EQ(f->testoTrascinamento(1, 11), QStringLiteral("01.02\tTu"));
    EXPECT_EQ(f->testoTrascinamento(1, 0), QStringLiteral("01.02\tTu"));
    EXPECT_EQ(f->testoTrascinamento(1, 3), QStringLiteral("01.02\tFi"));
    EXPECT_TRUE(f->testoTrascinamento(0, 3).isEmpty());
    fotografa(QStringLiteral("ruote"));

    // Sorting: the first click descending, the next (another column) ascending, pairs as text.
    f->ordina(5);
    for (int r = 2; r < g.Rows(); r += 97)
        ASSERT_GE(g.TextMatrix(r - 1, 5).toInt(), g.TextMatrix(r, 5).toInt());
    f->ordina(0);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("01.02"));
    EXPECT_EQ(g.TextMatrix(4005, 0), QStringLiteral("89.90"));

    // The delays asked for and Esc part way: the frequencies cut to the header, the panels
    // replaced by the notice, nothing to print or export.
    f->Combo1->setCurrentIndex(0);
    {
        EscAlPasso esc(2);
        f->CmdElabora->click();
    }
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(f->pannello(1), QStringLiteral("Elaborazione interrotta dall'utente."));
    for (int i = 2; i <= 5; ++i)
        EXPECT_TRUE(f->pannello(i).isEmpty()) << i;
    EXPECT_TRUE(g.Tag().isEmpty());
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    EXPECT_TRUE(messaggi.isEmpty());
}

// The historical delays follow the counting setting (plain draws of absence, or one more) in
// both tables, as in every other window: the same pair shows the same record everywhere.
TEST_F(FinestraAmbi, RecordsFollowTheHistoricalCountSetting)
{
    // The setting comes back whatever the outcome.
    struct Ripristino
    {
        int prima = Principale::RitStorico();
        ~Ripristino() { Principale::ImpostaRitStorico(prima); }
    } ripristino;
    TabelleAmbi::Opzioni o;
    o.filtro = 1;
    TabelleAmbi::TabellaCombinata combinata;
    ASSERT_EQ(TabelleAmbi::CalcolaCombinata(*a, o, combinata), TabelleAmbi::Esito::Ok);
    TabelleAmbi::TabellaRuote perRuota;
    ASSERT_EQ(TabelleAmbi::CalcolaPerRuota(*a, o, perRuota), TabelleAmbi::Esito::Ok);
    ASSERT_EQ(combinata.ambi.size(), 89u);
    ASSERT_EQ(perRuota.ambi.size(), 89u);
    FlexGrid &g = *f->grid;
    for (int rs : {0, 1}) {
        Principale::ImpostaRitStorico(rs);
        f->Check1->setChecked(true);
        f->CmdElabora->click();
        ASSERT_EQ(g.Rows(), 90) << rs;
        for (int r = 1; r <= 89; ++r)
            ASSERT_EQ(g.TextMatrix(r, 3), QString::number(combinata.ambi[std::size_t(r - 1)].Sto + rs)) << rs << " " << r;
        f->Check1->setChecked(false);
        f->Combo1->setCurrentIndex(TabelleAmbi::Storico);
        f->CmdElabora->click();
        ASSERT_EQ(g.Rows(), 90) << rs;
        for (int r = 1; r <= 89; ++r)
            for (int c = 1; c <= 12; ++c) {
                const int w = c <= 10 ? c : c == 11 ? 0 : 11;
                ASSERT_EQ(g.TextMatrix(r, c), QString::number(perRuota.ambi[std::size_t(r - 1)].Sto[std::size_t(w)] + rs))
                    << rs << " " << r << " " << c;
            }
        // The delays and the frequencies stay as they are.
        f->Combo1->setCurrentIndex(TabelleAmbi::Ritardo);
        f->CmdElabora->click();
        EXPECT_EQ(g.TextMatrix(1, 1), QString::number(perRuota.ambi[0].Rc[1])) << rs;
    }
}

// The WinForLife's dates carry the hour: the draw-and-date columns show them whole, with
// five-digit draw numbers.
TEST_F(FinestraAmbi, DrawsWithTheHourFitTheirColumns)
{
    const std::unique_ptr<cl_06_winforlife> wfl = ArchiviReali::winForLifeOrarioLetto(12000);
    ASSERT_TRUE(wfl);
    for (int n = 1; n <= 20; ++n)
        wfl->setNumero(n, true);
    const ArchiviReali::ArchivioInstallato installato(6, wfl.get(), f);
    f->setGioco(6);
    f->CmdElabora->click();
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    const FlexGrid &g = *f->grid;
    ASSERT_GT(g.Rows(), 1);
    const QFontMetrics fm(g.font());
    int conOra = 0;
    for (int c : {5, 6})
        for (int r = 1; r < g.Rows(); ++r) {
            conOra += g.TextMatrix(r, c).contains(QLatin1Char(':')) ? 1 : 0;
            ASSERT_LE(fm.horizontalAdvance(g.TextMatrix(r, c)), Twips::toPixelsX(g.ColWidth(c)))
                << r << " " << c << " " << g.TextMatrix(r, c).toStdString();
        }
    EXPECT_GT(conOra, 0);
}

TEST_F(FinestraAmbi, RefusalsKeepThePreviousTable)
{
    f->Check1->setChecked(true);
    f->CmdElabora->click();
    ASSERT_EQ(f->grid->Rows(), 90);
    // Head number not selected.
    a->setNumero(1, false);
    f->CmdElabora->click();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].startsWith(QStringLiteral("Il numero selezionato come capogioco")));
    EXPECT_EQ(f->grid->Rows(), 90);
    EXPECT_TRUE(f->grid->Tag().isEmpty());
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    // Fewer than two selected numbers.
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n == 5);
    f->CmdElabora->click();
    ASSERT_EQ(messaggi.size(), 2);
    EXPECT_TRUE(messaggi[1].startsWith(QStringLiteral("Per fare uso di questa funzione")));
    EXPECT_EQ(f->grid->Rows(), 90);
    // Fewer than two positions.
    QList<bool> p = f->posizioniAttive();
    for (int i = 2; i < p.size(); ++i)
        p[i] = false;
    f->setPosizioniAttive(p);
    f->CmdElabora->click();
    ASSERT_EQ(messaggi.size(), 3);
    EXPECT_EQ(messaggi[2], QStringLiteral("Selezionare almeno due posizioni per l'elaborazione degli ambi."));
}

TEST_F(FinestraAmbi, SuperEnalottoWithTheJollyListsTwinPairs)
{
    f->setGioco(1);
    EXPECT_FALSE(f->Check1->isVisible());
    QList<bool> p = f->posizioniAttive();
    p[7] = true; // the Jolly
    f->setPosizioniAttive(p);
    f->Combo2->setCurrentIndex(92); // twins
    f->CmdElabora->click();
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f->grid->Rows(), 29);
    EXPECT_EQ(f->pannello(2), QStringLiteral("Ambi Gemelli [28 ambi elencati]"));
    EXPECT_EQ(f->pannello(1), Principale::NomeGioco(1));
    EXPECT_EQ(f->testoTrascinamento(1, 0), QStringLiteral("11.22\t") + Principale::SiglaGioco(1));
    EXPECT_FALSE(f->CmdGrafico->isEnabled());
}

} // namespace frmambi_test
