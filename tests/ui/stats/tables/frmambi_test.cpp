// The pair tables driven through their controls on the real Lotto and SuperEnalotto
// archives: the combined and by-wheel tables, the filters, the refusals, sorting, dragging,
// the status bar, the grid's title lines and the chart.
#include "ui/stats/finestrareale.h"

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
#include "support/estrazioneinserita.h"
#include "support/fotografie.h"
#include "support/lottostorico.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace frmambi_test {

class FinestraAmbi : public FinestreReali::Prova<frmAmbi>
{
protected:
    FinestraAmbi() : Prova(FinestreReali::Archivi::LottoESuperEnalotto, QStringLiteral("ambi_")) {}
    void prepara() override
    {
        FinestreReali::selezionaNumeri(*s->lotto);
        FinestreReali::selezionaNumeri(*s->superena);
        FinestreReali::selezionaRuote(*a);
    }
    frmAmbi *apri() override
    {
        frmAmbi *w = ApriFrmAmbi(nullptr, 0);
        w->resize(1000, 650);
        return w;
    }
    void fotografa(const QString &nome)
    {
        f->show();
        QApplication::processEvents();
        f->grid->Refresh();
        Prova::fotografa(nome);
    }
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

namespace frmambi_test {

// The pairs' figures counted by hand from the archive's text, over a part of it and a group
// of wheels taken together (every position): a draw counts when one of the
// wheels was drawn in it; each pair's latest and record delays, its outcomes, the draws of
// its latest outcome and of the end of its record, and the draws since its place in the
// delay ranking last moved (every pair less delayed than the most delayed pair just drawn).
struct AmboContato
{
    int rit = 0, rp = 0, sto = 0, fre = 0, ultima = 0, storico = 0;
};

using ContoAmbi = std::array<std::array<AmboContato, 91>, 91>;

ContoAmbi contaAmbiAMano(const std::vector<LottoStorico::Estrazione> &e, int ini, int fin, const std::vector<int> &ruote,
                         int sorte = TabelleAmbi::Ambo, const std::set<int> &scelti = {})
{
    const auto scelto = [&](int n) { return scelti.empty() || scelti.count(n) > 0; };
    ContoAmbi t{};
    std::array<std::array<int, 91>, 91> vista{}; // counted draw of the latest outcome, 0 never
    std::array<std::array<int, 91>, 91> mosso{}; // counted draw of the latest move
    int c = 0;
    for (int d = ini; d <= fin; ++d) {
        const LottoStorico::Estrazione &x = e[std::size_t(d - 1)];
        if (std::none_of(ruote.begin(), ruote.end(), [&](int w) { return x.n[std::size_t(w)][1] != 0; }))
            continue;
        ++c;
        // The pairs the draw brings on the wheels, once for each outcome: two of its numbers
        // (Ambo), or one of its numbers with any other number (Ambata).
        std::vector<std::pair<int, int>> colpi;
        for (int w : ruote)
            for (int p = 1; p <= 5; ++p) {
                const int u = x.n[std::size_t(w)][std::size_t(p)];
                if (u == 0)
                    continue;
                if (sorte == TabelleAmbi::Ambata) {
                    for (int k = 1; k <= 90; ++k)
                        if (k != u)
                            colpi.emplace_back(std::min(u, k), std::max(u, k));
                    continue;
                }
                for (int q = p + 1; q <= 5; ++q)
                    colpi.emplace_back(std::min(u, x.n[std::size_t(w)][std::size_t(q)]),
                                       std::max(u, x.n[std::size_t(w)][std::size_t(q)]));
            }
        int piuVecchia = 1 << 30;
        for (const auto &[a, b] : colpi) {
            if (!scelto(a) || !scelto(b))
                continue;
            AmboContato &s = t[std::size_t(a)][std::size_t(b)];
            int &vis = vista[std::size_t(a)][std::size_t(b)];
            ++s.fre;
            if (vis == c)
                continue;
            piuVecchia = std::min(piuVecchia, vis);
            if (c - vis - 1 > s.sto) {
                s.sto = c - vis - 1;
                s.storico = d;
            }
            vis = c;
            s.ultima = d;
        }
        for (int a = 1; a <= 90; ++a)
            for (int b = a + 1; b <= 90; ++b)
                if (vista[std::size_t(a)][std::size_t(b)] > piuVecchia)
                    mosso[std::size_t(a)][std::size_t(b)] = c;
    }
    for (int a = 1; a <= 90; ++a)
        for (int b = a + 1; b <= 90; ++b) {
            t[std::size_t(a)][std::size_t(b)].rit = c - vista[std::size_t(a)][std::size_t(b)];
            t[std::size_t(a)][std::size_t(b)].rp = c - mosso[std::size_t(a)][std::size_t(b)];
        }
    return t;
}

// The draws and the hand count of one run on a group of wheels, a part of the archive and a
// head number: every row of the table, whatever its order, against the count.
// With no head number (0), the pairs of the chosen numbers (all when none is given).
void confrontaAmbi(const FlexGrid &g, const cl_archivio &a, const ContoAmbi &t, int capogioco, const std::set<int> &scelti = {})
{
    const int n = scelti.empty() ? 90 : int(scelti.size());
    ASSERT_EQ(g.Rows(), 1 + (capogioco ? n - 1 : n * (n - 1) / 2));
    const int rs = Principale::RitStorico();
    const auto id = [&](int e) { return QString::number(e) + QStringLiteral("  [") + a.StrData(e) + QLatin1Char(']'); };
    for (int r = 1; r < g.Rows(); ++r) {
        const QStringList ab = g.TextMatrix(r, 0).split(QLatin1Char('.'));
        ASSERT_EQ(ab.size(), 2);
        const int x = ab[0].toInt(), y = ab[1].toInt();
        ASSERT_TRUE(capogioco == 0 || x == capogioco || y == capogioco) << g.TextMatrix(r, 0).toStdString();
        ASSERT_TRUE(scelti.empty() || (scelti.count(x) && scelti.count(y))) << g.TextMatrix(r, 0).toStdString();
        const AmboContato &s = t[std::size_t(x)][std::size_t(y)];
        SCOPED_TRACE(g.TextMatrix(r, 0).toStdString());
        EXPECT_EQ(g.TextMatrix(r, 1), QString::number(s.rit));
        EXPECT_EQ(g.TextMatrix(r, 2), QString::number(s.rp));
        EXPECT_EQ(g.TextMatrix(r, 3), QString::number(s.sto + rs));
        EXPECT_EQ(g.TextMatrix(r, 4), QString::number(s.fre));
        EXPECT_EQ(g.TextMatrix(r, 5), id(s.ultima));
        EXPECT_EQ(g.TextMatrix(r, 6), id(s.storico));
    }
}

// The combined table on one wheel, a few, all of them and the Nazionale alone (over the
// years it was not drawn), sorte Ambo and Ambata, all numbers or a third of them, over
// parts of the archive moved with the window open: every pair
// of the head number against a count by hand, before and after a sort; between runs the
// table and its status bar stay those of the run that made them.
TEST_F(FinestraAmbi, CombinedTableMatchesACountByHandOverChangingWheelsAndRanges)
{
    const auto e = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    ASSERT_EQ(int(e.size()), a->NumeroEstrazioni);
    const int N = a->NumeroEstrazioni;
    int primaNaz = 1;
    while (primaNaz < N && e[std::size_t(primaNaz - 1)].n[11][1] == 0)
        ++primaNaz;
    ASSERT_GT(primaNaz, 400);
    std::set<int> terzi; // the multiples of 3
    for (int n = 3; n <= 90; n += 3)
        terzi.insert(n);
    struct Caso
    {
        std::vector<int> ruote;
        int ini, fin, capogioco;
        int sorte = TabelleAmbi::Ambo;
        std::set<int> scelti = {}; // every number when empty
    };
    const Caso casi[] = {{{8}, N - 3999, N - 200, 17},
                         {{1, 6, 8}, N - 2999, N - 1000, 17},
                         {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, N - 1499, N, 90},
                         {{11}, primaNaz - 300, primaNaz + 700, 45},
                         {{2, 9}, N - 1999, N - 30, 66, TabelleAmbi::Ambata},
                         {{1, 2}, N - 2499, N - 100, 0, TabelleAmbi::Ambo, terzi},
                         {{5}, N - 999, N, 0, TabelleAmbi::Ambata, terzi}};
    FlexGrid &g = *f->grid;
    f->Check1->setChecked(true);
    for (const Caso &k : casi) {
        SCOPED_TRACE(QStringLiteral("%1-%2 capogioco %3").arg(k.ini).arg(k.fin).arg(k.capogioco).toStdString());
        const QStringList prima = {g.TextMatrix(1, 1), g.TextMatrix(2, 3), f->pannello(1), f->pannello(5), g.Tag()};
        a->iniric = k.ini;
        a->finric = k.fin;
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, std::find(k.ruote.begin(), k.ruote.end(), w) != k.ruote.end());
        f->Combo2->setCurrentIndex(k.capogioco);
        f->Combo3->setCurrentIndex(k.sorte - 1);
        for (int n = 1; n <= 90; ++n)
            a->setNumero(n, k.scelti.empty() || k.scelti.count(n) > 0);
        // Nothing ran yet: the figures and the status bar are still those of the last run.
        EXPECT_EQ((QStringList{g.TextMatrix(1, 1), g.TextMatrix(2, 3), f->pannello(1), f->pannello(5), g.Tag()}), prima);
        f->CmdElabora->click();
        ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(f->pannello(1), QStringLiteral("Ruote: ") + a->StringaRuoteSel());
        EXPECT_EQ(f->pannello(5), a->stringaEstremi());
        EXPECT_TRUE(g.Tag().contains(a->stringaEstremi()));
        EXPECT_EQ(f->pannello(3), QStringLiteral("Sorte: ") + (k.sorte == TabelleAmbi::Ambo ? "Ambo" : "Ambata"));
        const ContoAmbi t = contaAmbiAMano(e, k.ini, k.fin, k.ruote, k.sorte, k.scelti);
        confrontaAmbi(g, *a, t, k.capogioco, k.scelti);
        f->ordina(1); // descending by current delay
        for (int r = 2; r < g.Rows(); ++r)
            ASSERT_GE(g.TextMatrix(r - 1, 1).toInt(), g.TextMatrix(r, 1).toInt());
        confrontaAmbi(g, *a, t, k.capogioco, k.scelti);
    }
    fotografa(QStringLiteral("combinata_terzi"));
}

} // namespace frmambi_test

namespace frmambi_test {

// A draw appended to the archive (as the archive window does) while a table is shown: the
// table and its status bar stay those of the range they were counted on, which the status
// bar names; the next run takes the new draw in, as a count by hand over the longer archive.
TEST_F(FinestraAmbi, ADrawAppendedWithTheTableOpenCountsFromTheNextRun)
{
    auto e = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    ASSERT_EQ(int(e.size()), a->NumeroEstrazioni);
    const int N = a->NumeroEstrazioni;
    const std::vector<int> ruote{1, 2, 3};
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w <= 3);
    a->iniric = N - 1999;
    const int h = e[std::size_t(N - 501)].n[1][1]; // Bari's first number of the draw repeated
    f->Check1->setChecked(true);
    f->Combo2->setCurrentIndex(h);
    f->CmdElabora->click();
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    confrontaAmbi(*f->grid, *a, contaAmbiAMano(e, N - 1999, N, ruote), h);
    const QString estremi = f->pannello(5);
    const QString tag = f->grid->Tag();

    // Draw N - 500 again, three days after the last.
    TestArchivi::EstrazioneInserita aggiunta(*a, N, TestArchivi::copiaEstrazione(*a, N - 500, a->getData(N) + 3));
    ASSERT_TRUE(aggiunta.ok()) << aggiunta.errore();
    ASSERT_EQ(a->NumeroEstrazioni, N + 1);
    ASSERT_EQ(a->finric, N + 1);
    EXPECT_EQ(f->pannello(5), estremi);
    EXPECT_EQ(f->grid->Tag(), tag);
    confrontaAmbi(*f->grid, *a, contaAmbiAMano(e, N - 1999, N, ruote), h);

    f->CmdElabora->click();
    e.push_back(e[std::size_t(N - 501)]);
    EXPECT_NE(f->pannello(5), estremi);
    EXPECT_EQ(f->pannello(5), a->stringaEstremi());
    confrontaAmbi(*f->grid, *a, contaAmbiAMano(e, N - 1999, N + 1, ruote), h);
    const int b = e[std::size_t(N - 501)].n[1][2];
    const QString coppia = QStringLiteral("%1.%2").arg(std::min(h, b), 2, 10, QLatin1Char('0')).arg(std::max(h, b), 2, 10, QLatin1Char('0'));
    bool trovata = false;
    for (int r = 1; r < f->grid->Rows(); ++r)
        if (f->grid->TextMatrix(r, 0) == coppia) {
            EXPECT_EQ(f->grid->TextMatrix(r, 1), QStringLiteral("0"));
            trovata = true;
        }
    EXPECT_TRUE(trovata);
}

} // namespace frmambi_test

namespace frmambi_test {

// One measure of a pair on one wheel (1..11) or on the ten regional wheels together (0),
// counted by hand from the archive's text: each wheel counts the draws in which it was
// drawn, the ten together every draw of the range; the current delay, the longest delay
// ended by an outcome, or the outcomes.
int misuraAMano(const std::vector<LottoStorico::Estrazione> &e, int ini, int fin, int x, int y, int ruota, int misura)
{
    const auto ruote = ruota == 0 ? std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} : std::vector<int>{ruota};
    int attesa = 0, record = 0, uscite = 0;
    for (int d = ini; d <= fin; ++d) {
        const LottoStorico::Estrazione &s = e[std::size_t(d - 1)];
        if (ruota != 0 && s.n[std::size_t(ruota)][1] == 0)
            continue;
        int volte = 0;
        for (int w : ruote)
            volte += LottoStorico::volte(s, w, x) * LottoStorico::volte(s, w, y);
        uscite += volte;
        if (volte == 0) {
            ++attesa;
            continue;
        }
        record = std::max(record, attesa);
        attesa = 0;
    }
    return misura == TabelleAmbi::Ritardo ? attesa : misura == TabelleAmbi::Storico ? record : uscite;
}

// The table by wheel, each measure over its own part of the archive with the window kept
// open: every wheel column of every pair of a head number against a count by hand.
TEST_F(FinestraAmbi, TableByWheelMatchesACountByHandForEachMeasure)
{
    const auto e = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    ASSERT_EQ(int(e.size()), a->NumeroEstrazioni);
    const int N = a->NumeroEstrazioni;
    struct Caso
    {
        int ini, fin, misura, capogioco;
    };
    const Caso casi[] = {{N - 2999, N, TabelleAmbi::Ritardo, 7},
                         {N - 4999, N - 500, TabelleAmbi::Storico, 61},
                         {N - 1999, N - 1000, TabelleAmbi::Frequenza, 90}};
    FlexGrid &g = *f->grid;
    const int rs = Principale::RitStorico();
    const char *nomi[] = {"Ritardo", "Ritardo Storico", "Frequenza"};
    for (const Caso &k : casi) {
        SCOPED_TRACE(QStringLiteral("%1-%2 misura %3").arg(k.ini).arg(k.fin).arg(k.misura).toStdString());
        a->iniric = k.ini;
        a->finric = k.fin;
        f->Combo1->setCurrentIndex(k.misura);
        f->Combo2->setCurrentIndex(k.capogioco);
        f->CmdElabora->click();
        ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(f->pannello(1), QString::fromLatin1(nomi[k.misura]));
        EXPECT_EQ(f->pannello(5), a->stringaEstremi());
        ASSERT_EQ(g.Rows(), 90);
        for (int r = 1; r <= 89; ++r) {
            const QStringList ab = g.TextMatrix(r, 0).split(QLatin1Char('.'));
            ASSERT_EQ(ab.size(), 2);
            for (int c = 1; c <= 12; ++c) {
                const int w = c <= 10 ? c : c == 11 ? 0 : 11;
                const int v = misuraAMano(e, k.ini, k.fin, ab[0].toInt(), ab[1].toInt(), w, k.misura);
                EXPECT_EQ(g.TextMatrix(r, c), QString::number(v + (k.misura == TabelleAmbi::Storico ? rs : 0)))
                    << g.TextMatrix(r, 0).toStdString() << " " << g.TextMatrix(0, c).toStdString();
            }
        }
    }
}

} // namespace frmambi_test
