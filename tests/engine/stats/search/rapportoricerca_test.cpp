// The report of a formation search, its detail grids, "ritardi.txt" and the cycle search on
// small Lotto archives whose delays are known: series, summary, rows left out, the list's
// "etc." row, the file's bytes and the cycles' edge cases.
#include <stats/search/dettagliricerca.h>
#include <stats/search/rapportoricerca.h>
#include <stats/search/ricercacicli.h>

#include "lottopiccolo.h"

#include <core/principale.h>

#include "support/tempdatafolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>

using namespace RicercaArchivio;

namespace rapportoricerca_test {

Parametri numeroUno(int sorte = 1)
{
    Parametri p;
    p.testo = QStringLiteral("1");
    p.sorte = sorte;
    p.posizioni = {true, true, true, true, true};
    p.ruote[1] = true;
    return p;
}

// The value of the first report row whose label is etichetta; "" when there is none.
QString valore(const GrigliaRisultato &g, const QString &etichetta)
{
    for (int r = 0; r < g.celle.rows(); ++r)
        if (g.celle.text(r, 0) == etichetta)
            return g.celle.text(r, 1);
    return {};
}

int righe(const GrigliaRisultato &g, const QString &etichetta)
{
    int n = 0;
    for (int r = 0; r < g.celle.rows(); ++r)
        n += g.celle.text(r, 0) == etichetta;
    return n;
}

class Rapporto : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    TempDataFolder cartella;
};

} // namespace rapportoricerca_test

namespace rapportoricerca_test {

TEST_F(Rapporto, SeriesOfTheDelayFollowTheExample)
{
    // Closed delays 5, 8, 12, 3 and the open delay 7.
    auto a = LottoPiccolo::conRitardi({5, 8, 12, 3}, 7);
    Risultato r;
    ASSERT_TRUE(Cerca(*a, numeroUno(), r).ok);
    ASSERT_EQ(r.ritardiUscite, (std::vector<int>{5, 8, 12, 3}));
    const GrigliaRisultato g = RicercaArchivio::Rapporto(*a, r);
    EXPECT_EQ(valore(g, QStringLiteral("Massima serie crescente:")), QStringLiteral("3"));
    EXPECT_EQ(valore(g, QStringLiteral("Massima serie decrescente:")), QStringLiteral("2"));
    EXPECT_EQ(valore(g, QStringLiteral("Serie attuale:")), QStringLiteral("Crescente ( 2 )"));
    EXPECT_EQ(valore(g, QStringLiteral("Ultimo Ritardo:")), QStringLiteral("3"));
    EXPECT_EQ(valore(g, QStringLiteral("Ritardo Attuale:")), QStringLiteral("7"));
    EXPECT_EQ(valore(g, QStringLiteral("Somma dei ritardi:")), QStringLiteral("28"));
    EXPECT_EQ(valore(g, QStringLiteral("Frequenza:")), QStringLiteral("4"));
}

TEST_F(Rapporto, SummaryUsesThePopulationVariance)
{
    // Closed delays 2, 4, 6: mean 4, variance 8 / 3 (not 8 / 2).
    auto a = LottoPiccolo::conRitardi({2, 4, 6}, 0);
    Risultato r;
    ASSERT_TRUE(Cerca(*a, numeroUno(), r).ok);
    const GrigliaRisultato g = RicercaArchivio::Rapporto(*a, r);
    EXPECT_EQ(valore(g, QStringLiteral("Media dei ritardi:")), QStringLiteral("4,00"));
    EXPECT_EQ(valore(g, QStringLiteral("Varianza:")), QStringLiteral("2,67"));
    EXPECT_EQ(valore(g, QStringLiteral("Scarto quadratico medio:")), QStringLiteral("1,63"));
    // A last closed delay of 0 shows no "Ultimo Ritardo:" row; equal steps end both runs.
    auto b = LottoPiccolo::conRitardi({4, 4, 0}, 1);
    ASSERT_TRUE(Cerca(*b, numeroUno(), r).ok);
    const GrigliaRisultato h = RicercaArchivio::Rapporto(*b, r);
    EXPECT_EQ(righe(h, QStringLiteral("Ultimo Ritardo:")), 0);
    EXPECT_EQ(valore(h, QStringLiteral("Massima serie crescente:")), QStringLiteral("-"));
    EXPECT_EQ(valore(h, QStringLiteral("Massima serie decrescente:")), QStringLiteral("2"));
}

TEST_F(Rapporto, AFormationThatNeverHitsLeavesOutTheRowsWithoutData)
{
    auto a = LottoPiccolo::conRitardi({}, 9);
    Risultato r;
    ASSERT_TRUE(Cerca(*a, numeroUno(), r).ok);
    const GrigliaRisultato g = RicercaArchivio::Rapporto(*a, r);
    for (const char *assente : {"Ultima sortita:", "Data storico:", "Ultimo Ritardo:", "Ritardo medio effettivo:",
                                "Scompenso:", "Serie attuale:", "Somma dei ritardi:"})
        EXPECT_EQ(righe(g, QString::fromLatin1(assente)), 0) << assente;
    EXPECT_EQ(valore(g, QStringLiteral("Ritardo Storico:")), QString::number(Principale::RitStorico()));
    EXPECT_EQ(valore(g, QStringLiteral("Massima serie crescente:")), QStringLiteral("-"));
    EXPECT_EQ(valore(g, QStringLiteral("Ritardo Attuale:")), QStringLiteral("9"));
    // The detail grids: the sorts keep their rows with "-" dates, the delays only a header.
    const GrigliaRisultato s = DettaglioSorti(*a, r);
    ASSERT_EQ(s.celle.rows(), 7);
    EXPECT_EQ(s.celle.text(1, 5), QStringLiteral("-"));
    EXPECT_EQ(s.celle.text(1, 2), QStringLiteral("0"));
    EXPECT_EQ(s.celle.text(6, 0), QStringLiteral("Ambetto"));
    EXPECT_EQ(DettaglioRitardi(*a, r).celle.rows(), 1);
    // ritardi.txt holds only the current delay.
    EXPECT_TRUE(TestoRitardi(*a, r).endsWith("Elenco ordinato dei ritardi\r\n\r\n(9)\r\n"));
}

TEST_F(Rapporto, RitardiTxtHasItsExactBytesAndIsWrittenWhole)
{
    auto a = LottoPiccolo::conRitardi({1, 0, 2}, 3);
    Risultato r;
    ASSERT_TRUE(Cerca(*a, numeroUno(), r).ok);
    const QByteArray atteso = "Ricerca Statistica\r\n"
                              "Ricerca sulle estrazioni del Lotto Italiano\r\n"
                              "Formazione: 1\r\n"
                              "Sorte: Ambata\r\n"
                              "Ruote: Ba\r\n"
                              "Intervallo di ricerca: " + a->stringaEstremi().toLatin1() + "\r\n"
                              "\r\n"
                              "Elenco ordinato dei ritardi\r\n"
                              "\r\n"
                              "1, 0, 2, (3)\r\n";
    EXPECT_EQ(TestoRitardi(*a, r), atteso);
    const QString percorso = cartella.file(QStringLiteral("documenti/ritardi.txt"));
    QDir().mkpath(cartella.file(QStringLiteral("documenti")));
    QString errore;
    ASSERT_TRUE(ScriviRitardi(percorso, *a, r, &errore)) << errore.toStdString();
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), atteso);
    // A folder that does not exist: refused with a reason, nothing written.
    EXPECT_FALSE(ScriviRitardi(cartella.file(QStringLiteral("manca/ritardi.txt")), *a, r, &errore));
    EXPECT_FALSE(errore.isEmpty());
}

TEST_F(Rapporto, TheListStopsAtTenThousandRowsWithEtc)
{
    std::vector<LottoPiccolo::Estrazione> e(10005, {{1, 2, 3, 4, 5}, {}});
    auto a = LottoPiccolo::archivio(e);
    Risultato r;
    ASSERT_TRUE(Cerca(*a, numeroUno(), r).ok);
    ASSERT_EQ(r.uscite.size(), 10005U);
    const GrigliaRisultato g = ListaUscite(*a, r);
    ASSERT_EQ(g.celle.rows(), kRigheLista + 1);
    EXPECT_EQ(g.celle.fixedRows(), 1); // the titles stay out of a sort
    EXPECT_EQ(g.celle.text(kRigheLista - 1, 0), QStringLiteral("9999"));
    EXPECT_EQ(g.celle.text(kRigheLista, 0), QStringLiteral("etc."));
    EXPECT_EQ(g.celle.text(1, 3), QStringLiteral("Ba"));
    EXPECT_EQ(g.celle.text(3, 6), QStringLiteral("3"));
    EXPECT_EQ(g.celle.text(1, 7), QStringLiteral("01.02.03.04.05"));
}

TEST_F(Rapporto, CyclesFollowTheirRulesAndNeverDivideByZero)
{
    // Hits at draws 1, 2 (cycle 1), none in cycles 2 and 3, hit in cycle 4, none in 5..6.
    std::vector<LottoPiccolo::Estrazione> e(18, {{2, 3, 4, 5, 6}, {}});
    for (int d : {0, 1, 9})
        e[std::size_t(d)].bari[0] = 1;
    auto a = LottoPiccolo::archivio(e);
    Parametri p = numeroUno();
    p.cicli.attivi = true;
    p.cicli.durataContinui = 3;
    p.cicli.posizioneAttuale = 0;
    Risultato r;
    ASSERT_TRUE(Cerca(*a, p, r).ok) << Cerca(*a, p, r).messaggio.toStdString();
    Cicli c = CalcolaCicli(r);
    ASSERT_EQ(c.numeroCicli, 6);
    EXPECT_EQ(c.frequenza, (std::vector<std::int64_t>{0, 2, 0, 0, 1, 0, 0}));
    EXPECT_EQ(c.maxAssenza, 2); // the empty cycles at the end are not counted
    EXPECT_EQ(c.cicloMassimo, 1);
    ASSERT_EQ(c.sottoSoglia.size(), 2U);
    EXPECT_EQ(c.sottoSoglia[0], std::make_pair(2, 2)); // >= 1: two empty cycles open
    EXPECT_EQ(c.sottoSoglia[1], std::make_pair(5, 2)); // >= 2: keeps the lower record
    auto g = GriglieCicli(*a, r, c);
    EXPECT_EQ(valore(g[0], QStringLiteral("Cicli di presenza:")), QStringLiteral("2 (33,33%)"));
    EXPECT_EQ(g[3].celle.text(1, 1), QStringLiteral("1   [") + a->StrData(1) + QLatin1Char(']'));

    // A spy number never drawn: no cycle, "-" in place of the share.
    p.cicli.spia = true;
    p.cicli.numeroSpia = 90;
    p.cicli.durataSpia = 3;
    ASSERT_TRUE(Cerca(*a, p, r).ok) << Cerca(*a, p, r).messaggio.toStdString();
    c = CalcolaCicli(r);
    EXPECT_EQ(c.numeroCicli, 0);
    g = GriglieCicli(*a, r, c);
    EXPECT_EQ(valore(g[0], QStringLiteral("Cicli di presenza:")), QStringLiteral("0 (-)"));
    EXPECT_EQ(g[1].celle.rows(), 1);
    EXPECT_EQ(g[3].celle.rows(), 1);

    // A current position: the last cycle is in progress.
    p.cicli.spia = false;
    p.cicli.posizioneAttuale = 2;
    ASSERT_TRUE(Cerca(*a, p, r).ok) << Cerca(*a, p, r).messaggio.toStdString();
    c = CalcolaCicli(r);
    g = GriglieCicli(*a, r, c);
    EXPECT_TRUE(valore(g[0], QStringLiteral("Numero cicli generati:")).endsWith(QStringLiteral(" (di cui uno in corso)")));
    EXPECT_EQ(c.estrazioni[std::size_t(c.numeroCicli)], 2);
    EXPECT_TRUE(g[3].celle.text(c.numeroCicli, 4).endsWith(QStringLiteral(" (in corso)")));
}

} // namespace rapportoricerca_test
