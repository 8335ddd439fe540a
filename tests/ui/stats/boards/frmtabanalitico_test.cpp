// The Lotto board window driven offscreen on the real archive: the grid against the engine,
// navigation and its limits, going to a date, the drag label, marks, widening a block, the
// one-wheel board, and a picture of the window for a look.
#include "engine/stats/tables/archivireali.h"

#include <common/frmgrid.h>
#include <common/frmmultitab.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/boards/apritabellone.h>
#include <stats/boards/cl_tabellone.h>
#include <stats/boards/frmstatcolana.h>
#include <stats/boards/frmtabanalitico.h>
#include <stats/boards/irlanalitico.h>
#include <stats/boards/tabelloneavanzato.h>
#include <common/frmgrafico.h>
#include <platform/chartcontrol.h>
#include <core/modcvdialog.h>
#include <stats/tables/statisticheestratti.h>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "support/escalpasso.h"
#include "support/fotografie.h"
#include "support/lottostorico.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace frmtabanalitico_test {

struct Stato
{
    std::unique_ptr<TempDataFolder> cartella;
    std::unique_ptr<cl_00_archivioita> lotto;
};

class FinestraTabellone : public ::testing::Test
{
protected:
    static Stato &stato()
    {
        static Stato s;
        return s;
    }
    static void TearDownTestSuite()
    {
        Principale::ImpostaArchivio(0, nullptr);
        stato().lotto.reset();
        stato().cartella.reset();
    }
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        Stato &s = stato();
        if (!s.cartella) {
            s.cartella = std::make_unique<TempDataFolder>();
            ArchiviReali::scriviArchivio(s.cartella->path(), 0, QStringLiteral("archivio_ita.db"),
                                         ArchiviReali::datiLotto(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt"))));
            s.lotto = ArchiviReali::leggi<cl_00_archivioita>();
        }
        ASSERT_TRUE(s.lotto);
        Principale::ImpostaCartellaDati(s.cartella->path());
        modLanguage::ImpostaFileLingua(s.cartella->file(QStringLiteral("lang.ita")));
        Principale::ImpostaArchivio(0, s.lotto.get());
        a = s.lotto.get();
        a->attivaTutte();
        a->iniric = 1;
        a->finric = a->NumeroEstrazioni;
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, true);
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        f = ApriTabelloneAnalitico(nullptr);
    }
    void TearDown() override
    {
        delete f;
        Avvisi::imposta(m_prima);
        modLanguage::ImpostaFileLingua(QString());
    }
    void fotografa(QWidget *w, const QString &nome)
    {
        w->show();
        QApplication::processEvents();
        Fotografie::salva(w->grab(), QStringLiteral("tabellone_") + nome + QStringLiteral(".png"));
    }
    cl_00_archivioita *a = nullptr;
    frmTabAnalitico *f = nullptr;
    QStringList messaggi;
    Avvisi::Gestore m_prima;
};

TEST_F(FinestraTabellone, ElevenWheelsShowTheEngineBoardAtTheLastDraw)
{
    FlexGrid &g = *f->grid;
    const int n = a->NumeroEstrazioni;
    EXPECT_EQ(f->estrazioneTab, n);
    EXPECT_EQ(g.Cols(), 69);
    EXPECT_EQ(f->Caption(), QStringLiteral("Tabellone Analitico Lotto Italiano"));
    EXPECT_TRUE(f->lbltitolo->text().startsWith(QStringLiteral("Estrazione n. %1 / %1 di ").arg(n)));
    cl_tabellone t(*a);
    t.generaTab(n, false);
    ASSERT_EQ(g.Rows(), 2 + t.getMaxRitRuoteSel() + 1);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Bari"));
    EXPECT_EQ(g.TextMatrix(0, 61), QStringLiteral("Nazionale"));
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("Rit"));
    EXPECT_EQ(g.TextMatrix(0, 67), QStringLiteral("Num"));
    for (int r = 0; r <= t.getMaxRitRuoteSel(); ++r) {
        int num = 0;
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p) {
                const int x = t.getEstratto(r, w, p);
                num += x > 0;
                ASSERT_EQ(g.TextMatrix(r + 2, 6 * (w - 1) + p), x > 0 ? QString::number(x) : QString());
            }
        ASSERT_EQ(g.TextMatrix(r + 2, 67).toInt(), num);
    }
    EXPECT_FALSE(f->pulsante(QStringLiteral("av"))->isEnabled());
    EXPECT_FALSE(f->pulsante(QStringLiteral("fine"))->isEnabled());
    EXPECT_TRUE(f->pulsante(QStringLiteral("ind"))->isEnabled());
    EXPECT_TRUE(f->pulsante(QStringLiteral("font3"))->isChecked());
    EXPECT_EQ(f->larghezzaColonna(), 240);
    f->resize(1400, 800);
    fotografa(f, QStringLiteral("undici_ruote"));
}

TEST_F(FinestraTabellone, NavigationSkipsInactiveDrawsAndStopsAtTheEnds)
{
    const int n = a->NumeroEstrazioni;
    a->setEstrProc(n - 1, false);
    f->comando(QStringLiteral("ind"));
    EXPECT_EQ(f->estrazioneTab, n - 2);
    f->comando(QStringLiteral("av"));
    EXPECT_EQ(f->estrazioneTab, n);
    // Draw 1: one row, "ind" off.
    f->estrazioneTab = 1;
    f->compila();
    EXPECT_FALSE(f->pulsante(QStringLiteral("ind"))->isEnabled());
    EXPECT_EQ(f->grid->Rows(), 3);
    f->comando(QStringLiteral("fine"));
    EXPECT_EQ(f->estrazioneTab, n);
    // Going to a date: a Sunday finds the Saturday draw; a date before the archive nothing.
    f->vaiaData(QDate(2005, 5, 8));
    EXPECT_EQ(Vb::toDate(a->getData(f->estrazioneTab)), QDate(2005, 5, 7));
    f->vaiaData(QDate(1900, 1, 1));
    EXPECT_EQ(Vb::toDate(a->getData(f->estrazioneTab)), QDate(2005, 5, 7));
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].startsWith(QStringLiteral("Estrazione non trovata.")));
}

TEST_F(FinestraTabellone, AfterTheArchiveChangesTheBoardTakesAFreshEngine)
{
    const int n = a->NumeroEstrazioni;
    const int prima = a->getEstratto(n, 1, 1);
    const int altro = prima == 90 ? 1 : prima + 1;
    a->setEstratto(n, 1, 1, altro);
    f->compila();
    a->setEstratto(n, 1, 1, prima);
    EXPECT_EQ(f->grid->TextMatrix(2, 1), QString::number(altro));
    f->compila();
    EXPECT_EQ(f->grid->TextMatrix(2, 1), QString::number(prima));
}

TEST_F(FinestraTabellone, DragLabelMarksAndWidening)
{
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 3 || w == 8);
    f->compila();
    FlexGrid &g = *f->grid;
    EXPECT_EQ(g.Cols(), 15);
    EXPECT_EQ(f->testoTrascinamento(2, 8), QStringLiteral("Ro\t") + g.TextMatrix(2, 8));
    EXPECT_EQ(f->testoTrascinamento(2, 6), QString());
    EXPECT_EQ(f->testoTrascinamento(1, 2), QString());
    // Pen and eraser exclude each other; a release paints the current cell.
    f->pulsante(QStringLiteral("penna"))->trigger();
    EXPECT_TRUE(f->pulsante(QStringLiteral("penna"))->isChecked());
    g.setRow(3);
    g.setCol(2);
    emit g.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(g.CellBackColor(), f->colorePenna());
    f->pulsante(QStringLiteral("gomma"))->trigger();
    EXPECT_FALSE(f->pulsante(QStringLiteral("penna"))->isChecked());
    emit g.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(g.CellBackColor(), 0xFFFFFFu);
    // Double click widens a block and restores it.
    emit g.DblClick();
    EXPECT_EQ(g.ColWidth(1), 440);
    emit g.DblClick();
    EXPECT_EQ(g.ColWidth(1), 240);
}

TEST_F(FinestraTabellone, OptionsColourTheGridAndBandsCanBeShown)
{
    f->Check1[1]->setChecked(true);
    f->chkano[0]->setChecked(true);
    f->chkano[1]->setChecked(true);
    f->pulsante(QStringLiteral("succ"))->trigger();
    f->comando(QStringLiteral("ind"));
    f->SSTab1->setCurrentIndex(2);
    f->comando(QStringLiteral("ricompila"));
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    int colorate = 0;
    for (int r = 2; r < f->grid->Rows(); ++r) {
        f->grid->setRow(r);
        f->grid->setCol(1);
        colorate += f->grid->CellBackColor() != 0xFFFFFFu;
    }
    EXPECT_GT(colorate, 0);
    f->grid->setRow(2);
    f->grid->scrollToTop();
    f->resize(1400, 800);
    fotografa(f, QStringLiteral("fasce"));
}

TEST_F(FinestraTabellone, PositionalAccumulationCoversEveryWheel)
{
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 1);
    f->compila();
    frmMultiTab *m = f->accumuloPosizionale();
    ASSERT_TRUE(m);
    FlexGrid &g = *m->grid(0);
    EXPECT_EQ(m->Tag, QStringLiteral("accpos"));
    EXPECT_EQ(g.Rows(), 92);
    EXPECT_EQ(g.Cols(), 11);
    EXPECT_EQ(g.TextMatrix(1, 10), QStringLiteral("Rc medio"));
    for (int n = 1; n <= 90; ++n) {
        int somma = 0;
        for (int p = 1; p <= 5; ++p)
            somma += g.TextMatrix(n + 1, p).toInt();
        ASSERT_EQ(somma, 11) << n; // one cell per wheel, all eleven wheels
    }
    fotografa(m, QStringLiteral("accumulo"));
    delete m;
}

TEST_F(FinestraTabellone, OneWheelBoard)
{
    cl_tabellone t(*a);
    t.generaTab(a->NumeroEstrazioni, false);
    frmgrid *w = ApriTabelloneSuRuota(t, 11, nullptr);
    ASSERT_TRUE(w);
    FlexGrid &g = *w->grid;
    EXPECT_EQ(w->Caption(), QStringLiteral("Tabellone analitico su Nazionale"));
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("Ruota Nazionale"));
    EXPECT_EQ(g.TextMatrix(2, 7), QStringLiteral("NET"));
    ASSERT_EQ(g.Rows(), 3 + t.getMaxRit(11) + 1);
    EXPECT_EQ(g.TextMatrix(3, 6), QStringLiteral("5"));
    EXPECT_EQ(g.TextMatrix(3, 7), QLocale().toString(5.00, 'f', 2));
    EXPECT_EQ(g.TextMatrix(4, 7), QLocale().toString(4.72, 'f', 2));
    EXPECT_EQ(g.TextMatrix(5, 7), QLocale().toString(4.46, 'f', 2));
    fotografa(w, QStringLiteral("ruota"));
    delete w;
}

// The advanced tab: rows of the first wheel against the core's rows, the NET table, the
// chart table, the row statistics, another wheel, the next draw's yellow and the chart.
TEST_F(FinestraTabellone, AdvancedBoardShowsTheRowsAndTheRowStatistics)
{
    FlexGrid &g = *f->gridav;
    EXPECT_EQ(g.Cols(), 23);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("RC"));
    EXPECT_EQ(g.TextMatrix(0, 6), QStringLiteral("Statistiche di presenza"));
    EXPECT_EQ(g.TextMatrix(1, 18), QStringLiteral("FreTh"));
    const std::vector<TabelloneAvanzato::Riga> righe = TabelloneAvanzato::Calcola(f->tabellone(), 1, false);
    ASSERT_EQ(g.Rows(), 2 + int(righe.size()));
    // NET 5.00, 4.72, 4.46.
    const char *net[] = {"5.00", "4.72", "4.46"};
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(g.TextMatrix(r + 2, 7), QLocale().toString(QString::fromLatin1(net[r]).toDouble(), 'f', 2));
    EXPECT_EQ(g.TextMatrix(2, 13), QStringLiteral("-"));
    for (int i = 0; i < int(righe.size()); ++i) {
        const TabelloneAvanzato::Riga &x = righe[std::size_t(i)];
        ASSERT_EQ(g.TextMatrix(i + 2, 0).toInt(), x.ritardo);
        for (int p = 1; p <= 5; ++p)
            ASSERT_EQ(g.TextMatrix(i + 2, p), x.numeri[std::size_t(p)] > 0 ? QString::number(x.numeri[std::size_t(p)]) : QString());
        ASSERT_EQ(g.TextMatrix(i + 2, 6).toInt(), x.ne);
        ASSERT_EQ(g.TextMatrix(i + 2, 8).toInt(), x.cne);
        ASSERT_EQ(g.TextMatrix(i + 2, 12), x.ne > 0 ? QString::number(x.rsl) : QString());
        ASSERT_EQ(f->datiGrafico()[x.ritardo + 1].value(1).toInt(), x.cne);
    }
    EXPECT_EQ(g.TextMatrix(2, 15), QString()); // no row statistics yet
    EXPECT_EQ(g.Tag(), QStringLiteral("Tabellone Analitico Avanzato\r\nRuota: Bari"));

    f->chkStatRiga->setChecked(true);
    f->compilaAvanzato();
    TabelloneAvanzato::StatisticheRiga s;
    ASSERT_TRUE(TabelloneAvanzato::Statistiche(*a, 1, a->iniric, f->estrazioneTab, s));
    for (int riga = 2; riga < g.Rows(); ++riga) {
        const int r = g.TextMatrix(riga, 0).toInt();
        if (r > s.rmax())
            break;
        ASSERT_EQ(g.TextMatrix(riga, 15).toInt(), s.ambata[std::size_t(r)].rit);
        ASSERT_EQ(g.TextMatrix(riga, 17).toInt(), s.ambata[std::size_t(r)].fre);
        ASSERT_EQ(g.TextMatrix(riga, 22).toInt(), s.ambo[std::size_t(r)].fre);
    }
    EXPECT_TRUE(f->Label1->text().endsWith(QStringLiteral(" - Num. Estrazioni: %1").arg(s.qualificanti)));
    EXPECT_TRUE(g.Tag().endsWith(f->Label1->text()));
    f->SSTab1->setCurrentIndex(1);
    f->resize(1400, 800);
    fotografa(f, QStringLiteral("avanzato"));

    // The Nazionale without empty rows.
    f->Check2->setChecked(true);
    f->Combo2->setCurrentIndex(10);
    EXPECT_EQ(g.Tag().section(QStringLiteral("\r\n"), 1, 1), QStringLiteral("Ruota: Nazionale"));
    for (int riga = 2; riga < g.Rows(); ++riga)
        ASSERT_GT(g.TextMatrix(riga, 6).toInt(), 0);
    // With no wheel chosen the title is reset.
    f->Combo2->setCurrentIndex(-1);
    EXPECT_TRUE(g.Tag().isEmpty());
    EXPECT_EQ(g.Rows(), 2);
    f->Combo2->setCurrentIndex(0);
    f->Check2->setChecked(false);
    f->chkStatRiga->setChecked(false);

    // The next draw's numbers in yellow, one draw back.
    f->pulsante(QStringLiteral("succ"))->trigger();
    f->comando(QStringLiteral("ind"));
    int gialle = 0;
    for (int riga = 2; riga < g.Rows(); ++riga)
        for (int p = 1; p <= 5; ++p) {
            g.setRow(riga);
            g.setCol(p);
            if (g.CellBackColor() == 0x00FFFFu) {
                ++gialle;
                EXPECT_NE(a->getPosizione(g.TextMatrix(riga, p).toInt(), 1, f->estrazioneTab + 1), 0);
            }
        }
    EXPECT_GT(gialle, 0);

    frmGrafico *c = f->graficoAvanzato();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Caption(), QStringLiteral("Grafico CNE-CNET"));
    delete c;
}

// The toolbar's "stats" opens the column statistics, "Altri Giochi" the other games' board.
TEST_F(FinestraTabellone, StatsAndOtherGamesButtonsOpenTheirWindows)
{
    ASSERT_TRUE(f->pulsante(QStringLiteral("stats"))->isEnabled());
    EXPECT_FALSE(f->pulsante(QStringLiteral("grafav"))->isEnabled());
    f->SSTab1->setCurrentIndex(1);
    EXPECT_TRUE(f->pulsante(QStringLiteral("grafav"))->isEnabled());
    EXPECT_TRUE(f->pulsante(QStringLiteral("storiasinc"))->isEnabled());
    f->SSTab1->setCurrentIndex(2);
    EXPECT_FALSE(f->pulsante(QStringLiteral("grafav"))->isEnabled());
    EXPECT_FALSE(f->pulsante(QStringLiteral("storiasinc"))->isEnabled());
    EXPECT_FALSE(f->pulsante(QStringLiteral("stampa"))->isEnabled());
    EXPECT_EQ(f->SSTab1->tabBar()->contextMenuPolicy(), Qt::CustomContextMenu); // the wheel menu
    f->SSTab1->setCurrentIndex(0);
    ASSERT_TRUE(f->CmdAltri->isEnabled());
    const QWidgetList esistenti = QApplication::topLevelWidgets();
    const QSet<QWidget *> prima(esistenti.begin(), esistenti.end());
    f->pulsante(QStringLiteral("stats"))->trigger();
    f->CmdAltri->click();
    int colonne = 0, altri = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (prima.contains(w))
            continue;
        colonne += qobject_cast<frmStatColAna *>(w) != nullptr;
        altri += qobject_cast<irlanalitico *>(w) != nullptr;
        if (qobject_cast<frmStatColAna *>(w) || qobject_cast<irlanalitico *>(w))
            delete w;
    }
    EXPECT_EQ(colonne, 1);
    EXPECT_EQ(altri, 1);
}

// "storiasinc" on a board cell of Bari and on a row of the advanced board: the history ends
// at the board draw with the row's numbers still waiting.
TEST_F(FinestraTabellone, SynchronousQuintupleHistoryFromBothGrids)
{
    const cl_tabellone &t = f->tabellone();
    int rit = 17;
    while (t.getFreRit(1, rit) == 0)
        ++rit;
    int col = 1;
    while (t.getEstratto(rit, 1, col) == 0)
        ++col;
    f->grid->setRow(rit + 2);
    f->grid->setCol(col);
    ASSERT_TRUE(f->pulsante(QStringLiteral("storiasinc"))->isEnabled());
    const QWidgetList esistenti = QApplication::topLevelWidgets();
    f->pulsante(QStringLiteral("storiasinc"))->trigger();
    frmMultiTab *m = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!esistenti.contains(w) && qobject_cast<frmMultiTab *>(w))
            m = qobject_cast<frmMultiTab *>(w);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->Caption().startsWith(QStringLiteral("Storia Sincronone ")));
    EXPECT_TRUE(m->Caption().endsWith(QStringLiteral(" su Bari   Rc = %1").arg(rit)));
    const FlexGrid &g = *m->grid(0);
    ASSERT_EQ(g.Rows(), rit + 2);
    EXPECT_EQ(g.TextMatrix(0, 12), QStringLiteral("LIV"));
    EXPECT_EQ(g.TextMatrix(1, 12), QStringLiteral("5"));
    EXPECT_EQ(g.TextMatrix(rit + 1, 12).toInt(), t.getFreRit(1, rit));
    EXPECT_EQ(g.TextMatrix(rit + 1, 0), a->DataLunga(f->estrazioneTab));
    int presenze = 0;
    for (int l = 1; l <= 5; ++l)
        presenze += m->grid(1)->TextMatrix(1, l).toInt();
    EXPECT_LE(presenze, rit + 1);
    fotografa(m, QStringLiteral("storia"));
    delete m;

    f->SSTab1->setCurrentIndex(1);
    f->gridav->setRow(2 + 3);
    frmMultiTab *n = f->storiaSincronone();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->grid(0)->Rows(), 3 + 2);
    delete n;
    f->SSTab1->setCurrentIndex(2);
    EXPECT_EQ(f->storiaSincronone(), nullptr);
}

// Pen and eraser on the advanced board: number cells take the marks, the delay column and the
// empty (grey) number cells keep their colour; a number drags as "Ba\t<n>".
TEST_F(FinestraTabellone, MarksAndDragOnTheAdvancedBoard)
{
    FlexGrid &g = *f->gridav;
    f->SSTab1->setCurrentIndex(1);
    int piena = -1, vuota = -1;
    for (int r = 2; r < g.Rows() && (piena < 0 || vuota < 0); ++r) {
        if (!g.TextMatrix(r, 1).isEmpty() && piena < 0)
            piena = r;
        if (g.TextMatrix(r, 1).isEmpty() && vuota < 0)
            vuota = r;
    }
    ASSERT_GT(piena, 1);
    ASSERT_GT(vuota, 1);
    auto sfondo = [&g](int r, int c) {
        g.setRow(r);
        g.setCol(c);
        return g.CellBackColor();
    };
    auto rilascia = [&g](int r, int c) {
        g.setRow(r);
        g.setCol(c);
        emit g.MouseUp(1, 0, 0, 0);
    };
    f->setColorePenna(0x0000FF);
    f->pulsante(QStringLiteral("penna"))->trigger();
    rilascia(piena, 1);
    EXPECT_EQ(sfondo(piena, 1), 0x0000FFu);
    rilascia(vuota, 1);
    EXPECT_EQ(sfondo(vuota, 1), 0xEBEBEBu);
    const std::uint32_t grigio = sfondo(piena, 0);
    rilascia(piena, 0);
    EXPECT_EQ(sfondo(piena, 0), grigio);
    f->pulsante(QStringLiteral("gomma"))->trigger();
    EXPECT_FALSE(f->pulsante(QStringLiteral("penna"))->isChecked());
    rilascia(piena, 1);
    EXPECT_EQ(sfondo(piena, 1), 0xFFFFFFu);
    f->pulsante(QStringLiteral("gomma"))->trigger();
    EXPECT_EQ(f->testoTrascinamentoAvanzato(piena, 1), QStringLiteral("Ba\t") + g.TextMatrix(piena, 1));
    EXPECT_TRUE(f->testoTrascinamentoAvanzato(vuota, 1).isEmpty());
    EXPECT_TRUE(f->testoTrascinamentoAvanzato(piena, 6).isEmpty());
}

// The board of one wheel at draw e, worked out from the archive's text: walking back over the
// active draws in which the wheel was drawn (row 0 the newest), every number (per position:
// every number at every position) stands in the row and column of its latest outing.
// Key: (row, position); value: the number.
std::map<std::pair<int, int>, int> tabelloneAForzaBruta(const std::vector<LottoStorico::Estrazione> &es,
                                                        const std::set<int> &spente, int e, int ruota,
                                                        bool perPosizione)
{
    std::map<std::pair<int, int>, int> out;
    for (int n = 1; n <= 90; ++n)
        for (int pos = perPosizione ? 1 : 0; pos <= (perPosizione ? 5 : 0); ++pos) {
            int riga = -1;
            for (int d = e; d >= 1; --d) {
                const auto &x = es[std::size_t(d - 1)].n[std::size_t(ruota)];
                if (spente.count(d) || x[1] == 0)
                    continue;
                ++riga;
                int dove = 0;
                for (int p = 1; p <= 5; ++p)
                    if (x[std::size_t(p)] == n && (pos == 0 || p == pos))
                        dove = p;
                if (dove > 0) {
                    out[{riga, dove}] = n;
                    break;
                }
            }
        }
    return out;
}

// A player's boards over the real archive, checked cell by cell against a count made from the
// archive's text: the last draw with all wheels, an older draw per position with inactive
// draws in between, a draw before the Nazionale existed in compact view; each row's "Num"
// and date, the title and the caption.
TEST_F(FinestraTabellone, BoardCellsMatchACountFromTheArchiveText)
{
    const auto es = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    const int n = a->NumeroEstrazioni;
    ASSERT_EQ(int(es.size()), n);
    int prima2005 = n;
    while (prima2005 > 1 && es[std::size_t(prima2005 - 1)].data.year() >= 2005)
        --prima2005;
    struct Caso
    {
        const char *nome;
        int estrazione;
        std::set<int> spente;
        std::vector<int> ruote;
        const char *tasto; // toolbar check pressed for the case, or none
    };
    const Caso casi[] = {
        {"last draw, eleven wheels", n, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, nullptr},
        {"older draw per position, inactive draws", n - 1000, {n - 1002, n - 1009}, {1, 11}, "edet"},
        {"before the Nazionale, compact", prima2005, {prima2005 - 1}, {8, 11}, "comp"},
    };
    FlexGrid &g = *f->grid;
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        a->attivaTutte();
        for (int d : k.spente)
            a->setEstrProc(d, false);
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, std::count(k.ruote.begin(), k.ruote.end(), w) > 0);
        if (k.tasto)
            f->pulsante(QString::fromLatin1(k.tasto))->setChecked(true);
        f->estrazioneTab = k.estrazione;
        ASSERT_TRUE(f->compila());
        const bool perPosizione = f->pulsante(QStringLiteral("edet"))->isChecked();
        EXPECT_EQ(f->Caption(), perPosizione ? QStringLiteral("Tabellone Analitico Lotto Italiano (Estratto Determinato)")
                                             : QStringLiteral("Tabellone Analitico Lotto Italiano"));
        EXPECT_EQ(f->lbltitolo->text(),
                  QStringLiteral("Estrazione n. %1 / %2 di ").arg(k.estrazione).arg(n)
                      + QLocale(QLocale::Italian).toString(es[std::size_t(k.estrazione - 1)].data,
                                                           QStringLiteral("dddd dd.MM.yyyy")));
        ASSERT_EQ(g.Cols(), 6 * int(k.ruote.size()) + 3);
        // The active draws back from the board draw: the date of each step of the walk.
        std::vector<int> passi;
        for (int d = k.estrazione; d >= 1 && passi.size() < 400; --d)
            if (!k.spente.count(d))
                passi.push_back(d);
        std::map<int, int> numPerRiga;
        std::set<int> righeAttese;
        for (std::size_t b = 0; b < k.ruote.size(); ++b) {
            const int w = k.ruote[b];
            const auto atteso = tabelloneAForzaBruta(es, k.spente, k.estrazione, w, perPosizione);
            EXPECT_EQ(atteso.size(), perPosizione ? 450u : w == 11 && k.estrazione == prima2005 ? 0u : 90u) << w;
            for (const auto &[cella, numero] : atteso) {
                ++numPerRiga[cella.first];
                righeAttese.insert(cella.first);
            }
            // Every cell of the wheel's block, row by row through the delays the grid shows.
            for (int r = 2; r < g.Rows(); ++r) {
                const int ritardo = g.TextMatrix(r, 0).toInt();
                for (int p = 1; p <= 5; ++p) {
                    const auto it = atteso.find({ritardo, p});
                    ASSERT_EQ(g.TextMatrix(r, 6 * int(b) + p), it == atteso.end() ? QString() : QString::number(it->second))
                        << "wheel " << w << " delay " << ritardo << " position " << p;
                }
            }
        }
        // The rows: every delay up to the last one, or in compact view only those holding a number.
        const int ultimo = *righeAttese.rbegin();
        std::vector<int> mostrati;
        for (int r = 2; r < g.Rows(); ++r)
            mostrati.push_back(g.TextMatrix(r, 0).toInt());
        std::vector<int> attesi;
        for (int r = 0; r <= ultimo; ++r)
            if (!k.tasto || QLatin1String(k.tasto) != QLatin1String("comp") || righeAttese.count(r))
                attesi.push_back(r);
        ASSERT_EQ(mostrati, attesi);
        const int num = g.Cols() - 2;
        for (int r = 2; r < g.Rows(); ++r) {
            const int ritardo = g.TextMatrix(r, 0).toInt();
            EXPECT_EQ(g.TextMatrix(r, num), QString::number(numPerRiga[ritardo])) << ritardo;
            if (ritardo < int(passi.size())) {
                EXPECT_EQ(g.TextMatrix(r, num + 1),
                          es[std::size_t(passi[std::size_t(ritardo)] - 1)].data.toString(QStringLiteral("dd/MM/yyyy")))
                    << ritardo;
            }
        }
        if (k.tasto)
            f->pulsante(QString::fromLatin1(k.tasto))->setChecked(false);
    }
    a->attivaTutte();
}

// The board exported as a page is titled "Tabellone Analitico" and holds the board; the grid
// handed to the print keeps the title and the board draw.
TEST_F(FinestraTabellone, ExportAndPrintKeepTheirTitles)
{
    static QString pagina;
    pagina = stato().cartella->file(QStringLiteral("tabellone.htm"));
    QFile::remove(pagina);
    f->estrazioneTab = a->NumeroEstrazioni - 12;
    ASSERT_TRUE(f->compila());
    const QString titolo = f->lbltitolo->text();
    ASSERT_TRUE(titolo.startsWith(QStringLiteral("Estrazione n. %1 / ").arg(a->NumeroEstrazioni - 12)));
    EXPECT_EQ(f->grid->Tag(), QStringLiteral("Tabellone Analitico\r\n") + titolo);
    modCvDialog::ImpostaRispostaDialoghi([](const QString &, const QString &proposto) {
        EXPECT_TRUE(proposto.endsWith(QStringLiteral("Tabellone Analitico"))) << proposto.toStdString();
        return pagina;
    });
    f->comando(QStringLiteral("esphtml"));
    modCvDialog::ImpostaRispostaDialoghi(nullptr);
    QFile file(pagina);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromLatin1(file.readAll());
    const auto titoloPagina = html.indexOf(QStringLiteral("Tabellone Analitico"));
    ASSERT_GE(titoloPagina, 0);
    EXPECT_LT(titoloPagina, html.indexOf(QStringLiteral("<table"), Qt::CaseInsensitive)) << "the title before the grid";
    EXPECT_GT(html.indexOf(f->grid->TextMatrix(1, 1)), titoloPagina) << "the board on the page";
}

// Esc during the row statistics of the advanced board: the label says they were stopped and
// their columns stay empty, with no figures of an earlier run.
TEST_F(FinestraTabellone, EscDuringTheRowStatisticsSaysSo)
{
    f->chkStatRiga->setChecked(true);
    f->compilaAvanzato();
    FlexGrid &g = *f->gridav;
    ASSERT_FALSE(g.TextMatrix(2, 15).isEmpty());
    {
        EscAlPasso esc(3);
        f->compilaAvanzato();
    }
    EXPECT_EQ(f->Label1->text(), QStringLiteral("Statistiche di riga: Elaborazione interrotta."));
    for (int r = 2; r < g.Rows(); ++r)
        for (int c = 15; c <= 22; ++c)
            ASSERT_EQ(g.TextMatrix(r, c), QString()) << r << "," << c;
    f->chkStatRiga->setChecked(false);
}

// "Mostra i numeri già estratti" and "Evidenzia estratti estrazione successiva" against the
// archive's text: an empty cell shows, in grey, the number its row's draw had there; a cell
// is yellow when its number came out on its wheel in the next draw (at its own position in
// the per-position board).
TEST_F(FinestraTabellone, DrawnNumbersAndNextDrawMarksMatchTheArchiveText)
{
    const auto es = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    ASSERT_EQ(int(es.size()), a->NumeroEstrazioni);
    const int e = a->NumeroEstrazioni - 30;
    const std::vector<int> ruote = {5, 11};
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 5 || w == 11);
    f->pulsante(QStringLiteral("nasc"))->setChecked(true);
    f->pulsante(QStringLiteral("succ"))->setChecked(true);
    f->estrazioneTab = e;
    FlexGrid &g = *f->grid;
    for (bool perPosizione : {false, true}) {
        SCOPED_TRACE(perPosizione);
        f->pulsante(QStringLiteral("edet"))->setChecked(perPosizione);
        ASSERT_TRUE(f->compila());
        const auto &dopo = es[std::size_t(e)].n; // draw e + 1
        std::map<int, int> numPerRiga; // board numbers only: the grey ones do not count
        for (std::size_t b = 0; b < ruote.size(); ++b) {
            const int w = ruote[b];
            const auto tavola = tabelloneAForzaBruta(es, {}, e, w, perPosizione);
            for (const auto &[cella, numero] : tavola)
                ++numPerRiga[cella.first];
            std::vector<int> righe; // the draws of the wheel's rows
            for (int d = e; d >= 1 && righe.size() < 60; --d)
                if (es[std::size_t(d - 1)].n[std::size_t(w)][1] > 0)
                    righe.push_back(d);
            for (int r = 0; r < 60; ++r)
                for (int p = 1; p <= 5; ++p) {
                    const int col = 6 * int(b) + p;
                    g.setRow(r + 2);
                    g.setCol(col);
                    const auto it = tavola.find({r, p});
                    const int n = it != tavola.end() ? it->second
                                                      : es[std::size_t(righe[std::size_t(r)] - 1)].n[std::size_t(w)][std::size_t(p)];
                    ASSERT_EQ(g.TextMatrix(r + 2, col), QString::number(n)) << w << " " << r << " " << p;
                    if (it == tavola.end()) {
                        EXPECT_EQ(g.CellForeColor(), Vb::RGB(188, 188, 188)) << w << " " << r << " " << p;
                    }
                    const auto &prossimi = dopo[std::size_t(w)];
                    const bool uscito = perPosizione ? prossimi[std::size_t(p)] == n
                                                     : std::count(prossimi.begin() + 1, prossimi.end(), n) > 0;
                    EXPECT_EQ(g.CellBackColor() == 0x00FFFFu, uscito) << w << " " << r << " " << p << " " << n;
                }
        }
        for (int r = 0; r < 60; ++r)
            EXPECT_EQ(g.TextMatrix(r + 2, g.Cols() - 2), QString::number(numPerRiga[r])) << r;
    }
    for (const char *k : {"nasc", "succ", "edet"})
        f->pulsante(QString::fromLatin1(k))->setChecked(false);
}

// The main window calls the board after every change of the draws of any game: a change of
// the Lotto draws rebuilds it at once, one of another game (no change to the Lotto) leaves
// the board and its pen marks as they are.
TEST_F(FinestraTabellone, TheBoardFollowsTheLottoDrawsAndKeepsItsMarksOtherwise)
{
    FlexGrid &g = *f->grid;
    const int n = a->NumeroEstrazioni;
    const int prima = a->getEstratto(n, 1, 1);
    const int altro = prima == 90 ? 1 : prima + 1;
    f->setColorePenna(0x0000FF);
    f->pulsante(QStringLiteral("penna"))->trigger();
    g.setRow(5);
    g.setCol(3);
    emit g.MouseUp(1, 0, 0, 0);
    f->pulsante(QStringLiteral("penna"))->trigger();
    f->aggiornaArchivio();
    g.setRow(5);
    g.setCol(3);
    EXPECT_EQ(g.CellBackColor(), 0x0000FFu) << "no Lotto change: the mark stays";
    a->setEstratto(n, 1, 1, altro);
    f->aggiornaArchivio();
    a->setEstratto(n, 1, 1, prima);
    EXPECT_EQ(g.TextMatrix(2, 1), QString::number(altro));
    g.setRow(5);
    g.setCol(3);
    EXPECT_NE(g.CellBackColor(), 0x0000FFu) << "rebuilt";
    f->aggiornaArchivio();
    EXPECT_EQ(g.TextMatrix(2, 1), QString::number(prima));
}

// The deviations of the advanced board ("Scarto" of the counts and of the row statistics):
// a deviation that rounds to zero reads as zero, never with a minus sign.
TEST_F(FinestraTabellone, AdvancedBoardDeviationsNeverReadMinusZero)
{
    f->chkStatRiga->setChecked(true);
    const FlexGrid &g = *f->gridav;
    int zeri = 0;
    for (int voce : {0, 7, 10}) {
        f->Combo2->setCurrentIndex(voce);
        f->compilaAvanzato();
        for (int r = 2; r < g.Rows(); ++r)
            for (int c : {10, 19}) {
                const QString t = g.TextMatrix(r, c);
                const bool zero = !t.isEmpty() && t.count(QRegularExpression(QStringLiteral("[1-9]"))) == 0;
                zeri += zero;
                EXPECT_FALSE(zero && t.startsWith(QLatin1Char('-'))) << voce << " " << r << "," << c << " " << t.toStdString();
            }
    }
    EXPECT_GT(zeri, 0) << "the sample should hold deviations of zero";
    f->Combo2->setCurrentIndex(0);
    f->chkStatRiga->setChecked(false);
}

} // namespace frmtabanalitico_test
