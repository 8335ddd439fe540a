// The table of drawn numbers driven through its controls on the real Lotto and
// SuperEnalotto archives: the five table kinds, the column settings, sorting, the chart,
// the drag text, the status bar and the grid's title lines.
#include "ui/stats/finestrareale.h"

#include <common/frmgrafico.h>
#include <archives/cl_06_winforlife.h>
#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/chartcontrol.h>
#include <platform/flexgrid.h>
#include <platform/twips.h>
#include <print/cl_stampa.h>
#include <print/paginestampa.h>
#include <print/stampantecorrente.h>
#include <stats/tables/apritabelle.h>
#include <stats/tables/frmestratti.h>

#include "support/escalpasso.h"
#include "support/fotografie.h"
#include "support/lottostorico.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPrinter>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

using namespace TabelleEstratti;

namespace frmestratti_test {

class FinestraEstratti : public FinestreReali::Prova<frmEstratti>
{
protected:
    FinestraEstratti() : Prova(FinestreReali::Archivi::LottoESuperEnalotto, QStringLiteral("rit_")) {}
    void prepara() override
    {
        FinestreReali::selezionaNumeri(*a);
        FinestreReali::selezionaRuote(*a);
        for (int m = 1; m <= kMisure; ++m)
            Principale::ScriviIni(QStringLiteral("Estratti"), SiglaMisura(m), QStringLiteral("1"));
    }
    frmEstratti *apri() override
    {
        frmEstratti *w = ApriFrmEstratti(nullptr, 0);
        w->resize(1100, 700);
        return w;
    }
    void elabora(int tipo)
    {
        f->Combo1->setCurrentIndex(tipo);
        f->pulsante(QStringLiteral("elabora"))->trigger();
    }
    void fotografa(const QString &nome)
    {
        f->show();
        QApplication::processEvents();
        f->grid->Refresh();
        Prova::fotografa(nome);
    }
    QStringList colonne() const
    {
        QStringList h;
        for (int c = 0; c < f->grid->Cols(); ++c)
            h << f->grid->TextMatrix(f->grid->FixedRows() - 1, c);
        return h;
    }
};

TEST_F(FinestraEstratti, ClassicTableOnTheRealLottoShowsEveryMeasureOfTheWheelsTogether)
{
    EXPECT_TRUE(f->pannello(2).isEmpty());
    EXPECT_FALSE(f->pulsante(QStringLiteral("grafico"))->isEnabled());
    elabora(Classica);
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    FlexGrid &g = *f->grid;
    ASSERT_EQ(g.Rows(), 91);
    ASSERT_EQ(g.Cols(), 17);
    EXPECT_EQ(colonne().mid(0, 4), (QStringList{"Pos", "Num", "Rc", "RP"}));
    EXPECT_EQ(colonne().last(), QStringLiteral("DataSto"));
    const Statistiche &s = f->statistiche();
    for (int r = 1; r <= 90; ++r) {
        ASSERT_EQ(g.TextMatrix(r, 0), QString::number(r));
        ASSERT_EQ(g.TextMatrix(r, 1), QString::number(r));
        for (int m = 1; m <= kMisure; ++m)
            ASSERT_EQ(g.TextMatrix(r, m + 1), TestoMisura(*a, s, r, 0, m, Principale::RitStorico())) << r << " " << m;
    }
    // The last draw's numbers have no delay on the wheels together.
    const int n = a->getEstratto(a->NumeroEstrazioni, 1, 1);
    EXPECT_EQ(g.TextMatrix(n, 2), QStringLiteral("0"));
    EXPECT_EQ(g.TextMatrix(n, 15), a->StrData(a->NumeroEstrazioni));
    EXPECT_EQ(f->Caption(), QStringLiteral("Tabella Estratti ") + Principale::NomeGioco(0));
    EXPECT_EQ(f->pannello(2), QStringLiteral("Tabella Estratti Classica"));
    EXPECT_EQ(f->pannello(4), a->StringaRuoteSel());
    EXPECT_TRUE(f->pannello(1).startsWith(QStringLiteral("Posizioni: ")));
    EXPECT_TRUE(f->pannello(3).endsWith(QStringLiteral("(7370 estrazioni attive)")));
    EXPECT_EQ(g.Tag().split(QStringLiteral("\r\n")),
              (QStringList{f->Caption(), f->pannello(2), f->pannello(3), f->pannello(1)}));
    EXPECT_TRUE(f->pulsante(QStringLiteral("grafico"))->isEnabled());
    EXPECT_EQ(f->testoTrascinamento(5, 1), QStringLiteral("5\t") + f->pannello(4) + QStringLiteral("\tAmbata"));
    EXPECT_TRUE(f->testoTrascinamento(0, 1).isEmpty());
    EXPECT_TRUE(f->testoTrascinamento(5, 3).isEmpty());
    fotografa(QStringLiteral("classica"));

    // The chart: one group per row, delay and record stacked.
    f->pulsante(QStringLiteral("grafico"))->trigger();
    ASSERT_NE(f->ultimoGrafico(), nullptr);
    EXPECT_EQ(f->ultimoGrafico()->Caption(), QStringLiteral("Estratti su ") + f->pannello(4));
    EXPECT_TRUE(f->ultimoGrafico()->MSChart1->Stacking());
    EXPECT_TRUE(f->ultimoGrafico()->MSChart1->SeriesHidden(3));
    EXPECT_FALSE(f->ultimoGrafico()->MSChart1->SeriesHidden(1));
    f->ultimoGrafico()->resize(900, 500);
    f->ultimoGrafico()->show();
    QApplication::processEvents();
    Fotografie::salva(f->ultimoGrafico()->grab(), QStringLiteral("rit_grafico.png"));
    delete f->ultimoGrafico();
}

// A run stopped with Esc after a complete one: the earlier table does not stand as the new
// kind's, the status bar says the run was interrupted, nothing to chart, print or export.
TEST_F(FinestraEstratti, EscPartWayLeavesNoEarlierTable)
{
    for (const int tipo : {int(Top10), int(EstrattiDeterminati), int(Classica)}) {
        SCOPED_TRACE(tipo);
        elabora(Classica);
        ASSERT_EQ(f->grid->Rows(), 91);
        {
            EscAlPasso esc(2);
            elabora(tipo);
        }
        EXPECT_EQ(f->grid->Rows(), f->grid->FixedRows());
        EXPECT_EQ(f->pannello(2), QStringLiteral("Elaborazione interrotta dall'utente."));
        for (const int i : {1, 3, 4})
            EXPECT_TRUE(f->pannello(i).isEmpty()) << i;
        EXPECT_TRUE(f->grid->Tag().isEmpty());
        EXPECT_FALSE(f->pulsante(QStringLiteral("grafico"))->isEnabled());
        EXPECT_FALSE(f->pulsante(QStringLiteral("tabella"))->isEnabled());
    }
    EXPECT_TRUE(messaggi.isEmpty());
}

TEST_F(FinestraEstratti, HeaderClicksSortWithOneDirectionFlagAndDatesPutNoDateFirst)
{
    elabora(Classica);
    FlexGrid &g = *f->grid;
    f->ordinaTab(2); // Rc, descending
    for (int r = 2; r <= 90; ++r)
        ASSERT_GE(g.TextMatrix(r - 1, 2).toInt(), g.TextMatrix(r, 2).toInt());
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(g.TextMatrix(90, 0), QStringLiteral("90"));
    f->ordinaTab(7); // Fre, the opposite direction: ascending
    for (int r = 2; r <= 90; ++r)
        ASSERT_LE(g.TextMatrix(r - 1, 7).toInt(), g.TextMatrix(r, 7).toInt());
    // A sub-range where some number never came out: "-" first when ascending.
    a->iniric = a->NumeroEstrazioni - 3;
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, true);
    elabora(Classica);
    f->ordinaTab(15); // DataUlt: the window's flag goes on, descending: "-" last
    EXPECT_EQ(g.TextMatrix(90, 15), QStringLiteral("-"));
    EXPECT_NE(g.TextMatrix(1, 15), QStringLiteral("-"));
    f->ordinaTab(15); // ascending: "-" first
    EXPECT_EQ(g.TextMatrix(1, 15), QStringLiteral("-"));
    EXPECT_NE(g.TextMatrix(90, 15), QStringLiteral("-"));
}

// The WinForLife's dates carry the hour ("16/03/26 18:00"): the date columns show them whole.
TEST_F(FinestraEstratti, DatesWithTheHourFitTheirColumns)
{
    const std::unique_ptr<cl_06_winforlife> wfl = ArchiviReali::winForLifeOrarioLetto(40);
    ASSERT_TRUE(wfl);
    const ArchiviReali::ArchivioInstallato installato(6, wfl.get(), f);
    f->setGioco(6);
    elabora(Classica);
    const FlexGrid &g = *f->grid;
    const QFontMetrics fm(g.font());
    int date = 0;
    for (int c = 0; c < g.Cols(); ++c) {
        if (!g.TextMatrix(0, c).startsWith(QLatin1String("Data")))
            continue;
        ++date;
        for (int r = 1; r < g.Rows(); ++r) {
            if (g.TextMatrix(r, c) != QLatin1String("-")) {
                ASSERT_LE(fm.horizontalAdvance(g.TextMatrix(r, c)), Twips::toPixelsX(g.ColWidth(c)))
                    << r << " " << c << " " << g.TextMatrix(r, c).toStdString();
            }
        }
    }
    EXPECT_EQ(date, 2);
    EXPECT_TRUE(g.TextMatrix(1, 15).contains(QLatin1Char(':'))) << g.TextMatrix(1, 15).toStdString();
}

TEST_F(FinestraEstratti, ColumnSettingsChooseTheMeasures)
{
    for (int m = 1; m <= kMisure; ++m)
        Principale::ScriviIni(QStringLiteral("Estratti"), SiglaMisura(m), QStringLiteral("0"));
    elabora(Classica);
    EXPECT_EQ(colonne(), (QStringList{"Pos", "Num"}));
    elabora(Top10);
    EXPECT_EQ(colonne(), (QStringList{"Pos", "Ruota", "Num"}));
    Principale::ScriviIni(QStringLiteral("Estratti"), QStringLiteral("Fre"), QStringLiteral("1"));
    Principale::ScriviIni(QStringLiteral("Estratti"), QStringLiteral("DataSto"), QStringLiteral("2"));
    elabora(Classica);
    EXPECT_EQ(colonne(), (QStringList{"Pos", "Num", "Fre", "DataSto"}));
    EXPECT_EQ(f->grid->ColWidth(3), 1000);
}

TEST_F(FinestraEstratti, TopTablesSetTheWheelsAndListTheHeadsOfEveryWheel)
{
    a->setRuotaSel(3, false);
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n % 2 == 0);
    elabora(Top10);
    FlexGrid &g = *f->grid;
    EXPECT_FALSE(a->getRuotaSel(11));
    EXPECT_EQ(a->contaRuoteSel(true), 10);
    ASSERT_EQ(g.Rows(), 12);
    EXPECT_EQ(g.TextMatrix(11, 1), QStringLiteral("Tu"));
    EXPECT_EQ(f->pannello(4), QStringLiteral("I capilista delle 10 ruote"));
    const Statistiche &s = f->statistiche();
    for (int r = 1; r <= 11; ++r) {
        const int w = r <= 10 ? r : 0;
        const int n = g.TextMatrix(r, 2).toInt();
        EXPECT_EQ(n % 2, 0);
        EXPECT_EQ(n, CapolistaRuota(*a, s, w));
        EXPECT_EQ(g.TextMatrix(r, 3), QString::number(s.at(n, w).Rc));
    }
    EXPECT_EQ(f->testoTrascinamento(2, 2), g.TextMatrix(2, 2) + QStringLiteral("\tCa\tAmbata"));
    f->ordinaTab(3); // the first click of the window: descending
    EXPECT_EQ(g.TextMatrix(11, 1), QStringLiteral("Tu"));
    for (int r = 2; r <= 10; ++r)
        EXPECT_GE(g.TextMatrix(r - 1, 3).toInt(), g.TextMatrix(r, 3).toInt());
    fotografa(QStringLiteral("top10"));

    elabora(Top11);
    EXPECT_TRUE(a->getRuotaSel(11));
    ASSERT_EQ(g.Rows(), 13);
    EXPECT_EQ(g.TextMatrix(11, 1), QStringLiteral("Nz"));
    EXPECT_EQ(g.TextMatrix(12, 1), QStringLiteral("Unite"));
    EXPECT_EQ(f->testoTrascinamento(12, 2).section(QLatin1Char('\t'), 1, 1),
              QStringLiteral("Ba.Ca.Fi.Ge.Mi.Na.Pa.Ro.To.Ve.Nz"));
    f->pulsante(QStringLiteral("grafico"))->trigger();
    ASSERT_NE(f->ultimoGrafico(), nullptr);
    EXPECT_EQ(f->ultimoGrafico()->Caption(), QStringLiteral("Top 11 Ritardatari"));
    EXPECT_FALSE(f->ultimoGrafico()->mnudati[2]->isVisible());
    delete f->ultimoGrafico();
}

TEST_F(FinestraEstratti, WheelDetailShowsOneMeasurePerWheelWithItsSummary)
{
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 1);
    f->Combo2->setCurrentIndex(Rc - 1);
    elabora(DettaglioRuote);
    FlexGrid &g = *f->grid;
    EXPECT_EQ(colonne(), (QStringList{"Pos", "Num", "Ba", "Unite", "Min", "Max", "Med"}));
    for (int r = 1; r <= 90; ++r) {
        EXPECT_EQ(g.TextMatrix(r, 4), g.TextMatrix(r, 2));
        EXPECT_EQ(g.TextMatrix(r, 5), g.TextMatrix(r, 2));
        EXPECT_EQ(g.TextMatrix(r, 6), Decimali(g.TextMatrix(r, 2).toDouble(), 2));
    }
    EXPECT_EQ(f->pannello(2), QStringLiteral("Ritardo Cronologico"));
    EXPECT_EQ(f->testoTrascinamento(3, 2), QStringLiteral("3\tBa\tAmbata"));

    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, true);
    f->Combo2->setCurrentIndex(DataUlt - 1);
    elabora(DettaglioRuote);
    EXPECT_EQ(g.Cols(), 11 + 3);
    EXPECT_EQ(colonne().last(), QStringLiteral("Unite"));
    EXPECT_EQ(g.ColWidth(2), 1000);
    f->Combo2->setCurrentIndex(Fre - 1);
    elabora(DettaglioRuote);
    const Statistiche &s = f->statistiche();
    double somma = 0;
    for (int w = 1; w <= 11; ++w)
        somma += s.at(7, w).Fre;
    EXPECT_EQ(g.TextMatrix(7, 16), Decimali(somma / 11, 2));
    fotografa(QStringLiteral("dettaglio"));
}

TEST_F(FinestraEstratti, PerPositionTableHasTwoHeaderRowsAndNoChart)
{
    elabora(EstrattiDeterminati);
    FlexGrid &g = *f->grid;
    ASSERT_EQ(g.Cols(), 29);
    ASSERT_EQ(g.FixedRows(), 2);
    ASSERT_EQ(g.Rows(), 92);
    EXPECT_EQ(g.TextMatrix(0, 2), QStringLiteral("1^ posizione"));
    EXPECT_EQ(g.TextMatrix(1, 23), QStringLiteral("DataUlt"));
    EXPECT_EQ(g.TextMatrix(0, 27), QStringLiteral("Max Rit"));
    EXPECT_FALSE(f->pulsante(QStringLiteral("grafico"))->isEnabled());
    EXPECT_EQ(f->Caption(), QStringLiteral("Tabella Estratti Determinati ") + Principale::NomeGioco(0));
    EXPECT_TRUE(f->pannello(1).isEmpty());
    EXPECT_TRUE(g.TextMatrix(2, 27).endsWith(QLatin1Char(']')));
    f->ordinaTab(2); // the first click of the window: descending
    for (int r = 3; r < g.Rows(); ++r)
        ASSERT_GE(g.TextMatrix(r - 1, 2).toInt(), g.TextMatrix(r, 2).toInt());
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("1"));
    fotografa(QStringLiteral("determinati"));
}

// Printed, every table kind keeps each text whole: dates, averages with decimals and the
// headings fit their columns in the print font measured on the printer.
TEST_F(FinestraEstratti, PrintedTablesKeepEveryTextWhole)
{
    QPrinter &p = modApiCommonDialog::StampanteCorrente();
    const struct
    {
        int tipo;
        int misura; // the measure of the wheel detail
    } casi[] = {{Classica, 0}, {DettaglioRuote, DataUlt}, {DettaglioRuote, Fre}, {EstrattiDeterminati, 0}};
    for (const auto &k : casi) {
        if (k.misura > 0)
            f->Combo2->setCurrentIndex(k.misura - 1);
        elabora(k.tipo);
        const FlexGrid &g = *f->grid;
        cl_stampa s;
        ASSERT_TRUE(s.setGrid(g, true));
        const PagineStampa pagine(s, p);
        ASSERT_GE(pagine.numeroPagine(), 1);
        int stampate = 0;
        for (int pg = 0; pg < pagine.numeroPagine(); ++pg) {
            for (const PagineStampa::CellaStampata &c : pagine.celleGriglia(pg)) {
                if (c.testo.isEmpty())
                    continue;
                ++stampate;
                ASSERT_LE(QFontMetricsF(c.font, &p).horizontalAdvance(c.testo), c.area.width())
                    << k.tipo << " page " << pg << ": " << c.testo.toStdString();
            }
        }
        EXPECT_GE(stampate, (g.Rows() - g.FixedRows()) * 2) << k.tipo;
    }
}

TEST_F(FinestraEstratti, OtherGamesBuildTheClassicTableAndEmptyRangesGiveTheMessage)
{
    f->Combo1->setCurrentIndex(Top10);
    f->setGioco(1);
    EXPECT_TRUE(f->Combo1->isHidden());
    f->pulsante(QStringLiteral("elabora"))->trigger();
    EXPECT_EQ(f->modoTabella(), Classica);
    EXPECT_EQ(f->grid->Rows(), 91);
    EXPECT_EQ(f->pannello(4), QStringLiteral("SUP"));
    EXPECT_EQ(f->Caption(), QStringLiteral("Tabella Estratti ") + Principale::NomeGioco(1));

    f->setGioco(0);
    for (int e = 1; e <= a->NumeroEstrazioni; ++e)
        a->setEstrProc(e, false);
    elabora(Classica);
    EXPECT_EQ(messaggi, QStringList{QStringLiteral("Nessuna estrazione attiva nell'intervallo selezionato.")});
    EXPECT_TRUE(f->grid->Tag().isEmpty());
}

// The current delay and the frequency of every number on a group of wheels together over a
// part of the archive, counted from its text: the delay is the draws since it last came out
// on any of the wheels, the frequency its outcomes on each wheel added up.
struct ContoAMano
{
    std::array<int, 91> ritardo{}, frequenza{};
};

ContoAMano contaAMano(const std::vector<LottoStorico::Estrazione> &e, int ini, int fin, const std::vector<int> &ruote)
{
    ContoAMano c;
    std::array<bool, 91> uscito{};
    for (int d = fin; d >= ini; --d)
        for (int x = 1; x <= 90; ++x) {
            int uscite = 0;
            for (int w : ruote)
                uscite += volte(e[std::size_t(d - 1)], w, x);
            c.frequenza[std::size_t(x)] += uscite;
            uscito[std::size_t(x)] = uscito[std::size_t(x)] || uscite > 0;
            if (!uscito[std::size_t(x)])
                ++c.ritardo[std::size_t(x)];
        }
    return c;
}

// The classic table on a group of wheels and a part of the archive, against a count by hand;
// a new wheel selection made with the window open leaves the table and its wheel panel as
// they were until the next run, which follows the new wheels.
TEST_F(FinestraEstratti, ClassicTableOnSomeWheelsMatchesACountByHandAndFollowsANewSelection)
{
    const auto e = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    ASSERT_EQ(int(e.size()), a->NumeroEstrazioni);
    const int N = a->NumeroEstrazioni;
    a->iniric = N - 1999;
    a->finric = N - 100;
    FlexGrid &g = *f->grid;
    const auto scegli = [this](const std::vector<int> &ruote) {
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, std::find(ruote.begin(), ruote.end(), w) != ruote.end());
    };
    const auto confronta = [&](const std::vector<int> &ruote) {
        const ContoAMano c = contaAMano(e, a->iniric, a->finric, ruote);
        ASSERT_EQ(g.Rows(), 91);
        for (int r = 1; r <= 90; ++r) {
            const int x = g.TextMatrix(r, 1).toInt();
            ASSERT_GE(x, 1);
            EXPECT_EQ(g.TextMatrix(r, 2), QString::number(c.ritardo[std::size_t(x)])) << x;
            EXPECT_EQ(g.TextMatrix(r, 7), QString::number(c.frequenza[std::size_t(x)])) << x;
        }
    };
    scegli({1, 6, 8});
    elabora(Classica);
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    const QString treRuote = f->pannello(4);
    confronta({1, 6, 8});
    f->ordinaTab(2);
    confronta({1, 6, 8});

    scegli({5});
    EXPECT_EQ(f->pannello(4), treRuote);
    confronta({1, 6, 8});
    elabora(Classica);
    EXPECT_EQ(f->pannello(4), a->StringaRuoteSel());
    EXPECT_NE(f->pannello(4), treRuote);
    confronta({5});
    fotografa(QStringLiteral("classica_milano"));
}

} // namespace frmestratti_test
