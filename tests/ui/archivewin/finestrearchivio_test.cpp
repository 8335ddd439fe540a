// The archive windows driven offscreen on the real archives: the Lotto window and its tabs,
// the window of the other games, the highlighter dialog and the user-tables window. Each test
// grabs its window to a PNG for a look (tests/support/fotografie.h says where).
#include <archivewin/archivio2.h>
#include <stats/cycles/ciclo.h>
#include <archivewin/frmevidenzia.h>
#include <archivewin/irish.h>
#include <archivewin/lettoreestrazione.h>
#include <usertables/frmtabelleutente.h>

#include <archives/avvioarchivi.h>
#include <archives/cl_archivio.h>
#include <archivewin/statistichelotto.h>
#include <common/frmmultitab.h>
#include <common/tipog.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <usertables/cl_tabelle.h>
#include <usertables/clformazione.h>
#include <platform/safefile.h>
#include <platform/sintesivocale.h>
#include <stats/finestrestatistiche.h>

#include "../../engine/archivewin/archivireali.h"
#include "support/allamodale.h"
#include "support/escalpasso.h"
#include "support/eventiprova.h"
#include "support/fotografie.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"
#include "support/voceregistrata.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QClipboard>
#include <QMouseEvent>
#include <common/frmmonth.h>
#include <print/cl_stampa.h>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace finestrearchivio_test {

void foto(QWidget &w, const QString &nome)
{
    QApplication::processEvents();
    Fotografie::salva(w.grab(), QStringLiteral("awin_") + nome + QStringLiteral(".png"));
}

using EventiProva::sendMouse;

// Presses (or releases) a cell of a grid through the widget that shows it, as a user does.
void mouseCella(FlexGrid *g, int r, int c, QEvent::Type t, Qt::MouseButton b = Qt::LeftButton)
{
    g->Refresh();
    const QPoint p = g->viewport()->pos() + QPoint(g->columnViewportPosition(c) + 4, g->rowViewportPosition(r) + 4);
    QWidget *w = g->childAt(p);
    ASSERT_NE(w, nullptr);
    sendMouse(w, t, b, w->mapFrom(g, p));
}

// The text colours of the 55 number cells of the draw grid.
std::array<std::array<std::uint32_t, 6>, 12> coloriTesto(FlexGrid *g)
{
    std::array<std::array<std::uint32_t, 6>, 12> c{};
    for (int r = 1; r <= 11; ++r)
        for (int p = 1; p <= 5; ++p) {
            g->setRow(r);
            g->setCol(p);
            c[std::size_t(r)][std::size_t(p)] = g->CellForeColor();
        }
    return c;
}

struct Reali
{
    std::unique_ptr<TempDataFolder> cartella;
};

Reali &reali()
{
    static Reali r;
    if (!r.cartella) {
        r.cartella = std::make_unique<TempDataFolder>();
        const QString c = r.cartella->path();
        ArchiviTest::scriviLotto(c, ArchiviTest::leggiLottoStorico(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt"))));
        ArchiviTest::scriviGioco(c, 1, TestPaths::sharedDataFile(QStringLiteral("superenalotto.txt")),
                                 QStringLiteral("archivio_sup.db"), 8);
        ArchiviTest::scriviGioco(c, 4, TestPaths::sharedDataFile(QStringLiteral("vincicasa.txt")),
                                 QStringLiteral("archivio_vca.db"), 5);
    }
    return r;
}

class Finestre : public ::testing::Test
{
protected:
    static void TearDownTestSuite()
    {
        AvvioTabelle::RilasciaTabelle();
        AvvioArchivi::RilasciaArchivi();
        reali().cartella.reset();
    }
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        REQUIRE_SHARED_DATA("superenalotto.txt");
        REQUIRE_SHARED_DATA("vincicasa.txt");
        Principale::ImpostaCartellaDati(reali().cartella->path());
        modLanguage::ImpostaFileLingua(reali().cartella->file(QStringLiteral("lang.ita")));
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        if (!Principale::ArchivioGioco(0) || Principale::ArchivioGioco(0)->NumeroEstrazioni < 7000) {
            AvvioArchivi::CreaArchivi();
            AvvioTabelle::CreaTabelle();
        }
        lotto = Principale::ArchivioGioco(0);
        ASSERT_GT(lotto->NumeroEstrazioni, 7000);
        lotto->attivaTutte();
        lotto->iniric = 1;
        lotto->finric = lotto->NumeroEstrazioni;
        messaggi.clear();
    }
    void TearDown() override { Avvisi::imposta(m_prima); }
    cl_archivio *lotto = nullptr;
    QStringList messaggi;
    Avvisi::Gestore m_prima;
};

TEST_F(Finestre, LottoWindowShowsTheNewestDrawAndEveryTab)
{
    archivio2 w;
    w.resize(1300, 640);
    w.show();
    const int N = lotto->NumeroEstrazioni;
    EXPECT_EQ(w.EstrazioneCorrente, N);
    EXPECT_EQ(w.SSTab1->currentIndex(), 2);
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Archivio Estrazioni Lotto Italiano [v.")));
    for (int r = 1; r <= 11; ++r)
        for (int p = 1; p <= 5; ++p)
            EXPECT_EQ(w.tabestr->TextMatrix(r, p).toInt(), lotto->getEstratto(N, r, p));
    EXPECT_EQ(w.lblsottotitolo[0]->text(), QStringLiteral("%1 / %1").arg(N));
    EXPECT_FALSE(w.lbl10elotto->text().isEmpty());
    foto(w, QStringLiteral("lotto_2_altrestat"));

    // A draw with a few repeats, then every tab.
    ASSERT_TRUE(w.vaiANumero(N - 3));
    const char *nomi[7] = {"sdd", "ruota", "altrestat", "sortiti", "dcf", "ambi", "estrazione"};
    for (int t = 0; t < 7; ++t) {
        w.SSTab1->setCurrentIndex(t);
        foto(w, QStringLiteral("lotto_%1_%2").arg(t).arg(QString::fromLatin1(nomi[t])));
    }
    // Estrazione: the analysis agrees with the statistics function.
    const auto an = StatisticheLotto::analisiEstrazione(*lotto, N - 3);
    EXPECT_EQ(w.txtanalisi->toPlainText().trimmed(), QString(an.testoAnalisi).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed());
    // Ambi: the first pair row of Bari.
    w.SSTab1->setCurrentIndex(5);
    const auto righe = StatisticheLotto::statisticheAmbi(*lotto, N - 3, 1);
    EXPECT_EQ(w.gridambi->TextMatrix(1, 0), righe[0].ambo);
    EXPECT_EQ(w.gridambi->TextMatrix(1, 1), righe[0].ritRuota);

    // The wheel column: row 0 greys every wheel, again restores them.
    w.toggleRuota(0);
    for (int r = 1; r <= 11; ++r)
        EXPECT_FALSE(w.RuotaAttiva[std::size_t(r)]);
    w.toggleRuota(0);
    w.toggleRuota(3);
    EXPECT_FALSE(w.RuotaAttiva[3]);
    EXPECT_TRUE(w.RuotaAttiva[4]);

    // Filters: delays, a free list, the highlighter.
    w.cmbFiltroPredef->setCurrentIndex(1);
    EXPECT_EQ(w.tabestr->TextMatrix(1, 1).toInt(), lotto->getRitardoNumero(lotto->getEstratto(N - 3, 1, 1), 1, N - 4));
    foto(w, QStringLiteral("lotto_filtro_ritardi"));
    w.cmbFiltroPredef->setCurrentIndex(8);
    foto(w, QStringLiteral("lotto_filtro_pari"));
    w.cmbFiltro->setCurrentIndex(2);
    const int n11 = lotto->getEstratto(N - 3, 1, 1);
    w.txtlibero->setText(QString::number(n11));
    w.tabestr->setRow(1);
    w.tabestr->setCol(1);
    EXPECT_EQ(w.tabestr->CellBackColor(), 0x00FFFFu);
    foto(w, QStringLiteral("lotto_filtro_libero"));

    // Pair marking from the pairs grid.
    w.EvidenziaAmbo(1, 1);
    w.tabestr->setRow(1);
    w.tabestr->setCol(2);
    EXPECT_EQ(w.tabestr->CellForeColor(), 0xFFu);
    w.RipristinaAmbo(1, 1);
    EXPECT_NE(w.tabestr->CellForeColor(), 0xFFu);

    // "Ciclo" opens the cyclometric circle on the shown draw and wheel.
    w.Combo2->setCurrentIndex(4);
    auto *cmdCiclo = w.findChild<QPushButton *>(QStringLiteral("cmdCiclo"));
    ASSERT_NE(cmdCiclo, nullptr);
    EXPECT_FALSE(cmdCiclo->isHidden());
    cmdCiclo->click();
    ciclo *c = nullptr;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (auto *x = t->findChild<ciclo *>(); x && !c)
            c = x;
        else if (auto *y = qobject_cast<ciclo *>(t); y && !c)
            c = y;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->UpDown1->value(), w.EstrazioneCorrente);
    EXPECT_EQ(c->Combo1->currentIndex(), 4);
    std::vector<int> milano;
    for (int p = 1; p <= 5; ++p)
        milano.push_back(lotto->getEstratto(w.EstrazioneCorrente, 5, p));
    std::sort(milano.begin(), milano.end());
    EXPECT_EQ(c->numeri(), milano);
    delete c;
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Finestre, OtherGamesWindowPagesAndPairs)
{
    irish w;
    w.resize(1250, 560);
    w.setGioco(1);
    w.show();
    cl_archivio *a = Principale::ArchivioGioco(1);
    const int N = a->NumeroEstrazioni;
    ASSERT_GT(N, 2000);
    EXPECT_EQ(w.VScroll1->maximum(), N - w.paginaSize() + 1); // the page fills the window
    EXPECT_EQ(w.grid->TextMatrix(w.grid->Rows() - 1, 0), QString::number(N));
    EXPECT_EQ(w.grid->Cols(), 17);
    EXPECT_EQ(w.grid2->Cols(), 29);
    EXPECT_TRUE(w.CmdQuote->isVisible());
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("/ %1 estrazioni").arg(N)));
    // Sum of the six main numbers of the last draw.
    int somma = 0;
    for (int i = 1; i <= 6; ++i)
        somma += a->getEstratto(N, i);
    EXPECT_EQ(w.grid->TextMatrix(w.grid->Rows() - 1, 15).toInt(), somma);
    foto(w, QStringLiteral("irish_superenalotto"));

    EXPECT_FALSE(w.vaiAEstrazione(QStringLiteral("0")));
    EXPECT_FALSE(w.vaiAEstrazione(QString::number(N + 1)));
    EXPECT_FALSE(w.vaiAEstrazione(QStringLiteral("abc")));
    ASSERT_TRUE(w.vaiAEstrazione(QStringLiteral("10")));
    EXPECT_EQ(w.grid->TextMatrix(1, 0), QStringLiteral("10"));

    // The highlighter on the draws grid.
    const int n = a->getEstratto(10, 1);
    w.evidenziatore.setNumero(1, n, -1);
    w.Compila();
    w.grid->setRow(1);
    w.grid->setCol(5);
    EXPECT_EQ(w.grid->CellBackColor(), 0xFFFFu);

    w.SSTab1->setCurrentIndex(1);
    w.Combo3->setCurrentIndex(w.Combo3->findText(QStringLiteral("10")));
    foto(w, QStringLiteral("irish_superenalotto_coppie"));

    struct
    {
        int misura, a, b, NN, attesa;
    } casi[] = {{0, 1, 90, 90, 1}, {0, 10, 55, 90, 45}, {3, 60, 45, 90, 15}, {3, 30, 60, 90, 90}, {1, 7, 3, 90, 4},
                {2, 5, 9, 90, 14}, {0, 1, 20, 20, 1}};
    for (const auto &c : casi)
        EXPECT_EQ(irish::misuraCoppia(c.misura, c.a, c.b, c.NN), c.attesa) << c.misura << " " << c.a << " " << c.b;

    irish v;
    v.resize(1000, 520);
    v.setGioco(4);
    v.show();
    EXPECT_EQ(v.grid->Cols(), 14);
    EXPECT_FALSE(v.Check1->isVisible());
    foto(v, QStringLiteral("irish_vincicasa"));
}

TEST_F(Finestre, HighlighterDialogChecksSavesAndOpens)
{
    frmEvidenzia d;
    d.setGioco(4);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Impostazioni Evidenziatore - VinciCasa"));
    d.txtnumeri[0]->setText(QStringLiteral("41"));
    d.CmdOk_Click();
    EXPECT_FALSE(d.risposta);
    EXPECT_EQ(messaggi.size(), 1) << "numbers above 40 refused for VinciCasa";
    const QString file = reali().cartella->file(QStringLiteral("prova.cvv"));
    ASSERT_TRUE(d.salvaSu(file));
    QByteArray b;
    ASSERT_TRUE(SafeFile::load(file, &b));
    EXPECT_EQ(b.size(), 2080);
    EXPECT_EQ(b.mid(80, 2), QByteArray::fromHex("ffff")) << "Save checks against 90 and writes 41";

    frmEvidenzia l;
    l.setGioco(0);
    l.show();
    l.cmdTu_Click(2);
    EXPECT_FALSE(l.ruotaSelezionata(2, 5)) << "the first press unselects";
    l.cmdTu_Click(2);
    EXPECT_TRUE(l.ruotaSelezionata(2, 5));
    ASSERT_TRUE(l.apriDa(file));
    EXPECT_EQ(l.txtnumeri[0]->text(), QStringLiteral("41"));
    l.txtnumeri[1]->setText(QStringLiteral("5.17.88"));
    l.Combo1[1]->setCurrentIndex(1);
    foto(l, QStringLiteral("evidenziatore_lotto"));
    l.CmdAzzera_Click();
    EXPECT_TRUE(l.txtnumeri[1]->text().isEmpty());
    EXPECT_EQ(l.colore(1), 0xFFu);
    EXPECT_FALSE(l.ruotaSelezionata(2, 5));
    l.txtnumeri[1]->setText(QStringLiteral("5.17"));
    l.CmdOk_Click();
    EXPECT_TRUE(l.risposta);
    const GruppiEvidenza g = l.gruppiDaRighe(false);
    EXPECT_EQ(g[2].numeri[17], -1);
    EXPECT_EQ(g[2].colore, 0xFF);
}

TEST_F(Finestre, UserTablesWindowComputesEveryGroup)
{
    cl_tabelle *t = Principale::TabelleDaNumeri(90);
    ASSERT_NE(t, nullptr);
    DialoghiTabelle::Gestori g;
    g.inputTesto = [](const QString &, const QString &, const QString &, QString &r, const QString &) {
        r = QStringLiteral("Prova");
        return true;
    };
    DialoghiTabelle::imposta(g);
    if (t->numTabelle == 0) {
        ASSERT_TRUE(t->CreaTabellaNuova());
        ASSERT_TRUE(t->AddFormazione(1, QStringLiteral("1.2.3;45.67")));
        ASSERT_TRUE(t->AddFormazione(1, QStringLiteral("90")));
        ASSERT_TRUE(t->ScriviTabelle());
    }
    DialoghiTabelle::imposta({});
    frmTabelleUtente w;
    w.show();
    ASSERT_EQ(w.Combo1->count(), t->numTabelle);
    foto(w, QStringLiteral("tabelleutente"));
    for (int r = 1; r <= 11; ++r)
        lotto->setRuotaSel(r, r <= 10);
    std::unique_ptr<frmMultiTab> ris(w.Elabora(false));
    ASSERT_NE(ris, nullptr);
    FlexGrid *gr = ris->grid(0);
    ASSERT_EQ(gr->Rows(), 4);
    EXPECT_EQ(gr->TextMatrix(1, 1), QStringLiteral("01.02.03"));
    EXPECT_EQ(gr->TextMatrix(2, 0), QStringLiteral("1.2"));
    EXPECT_EQ(ris->Tag, QStringLiteral("TU"));
    clFormazione f;
    f.addNumFromStr(QStringLiteral("90"));
    f.copiaruotesel();
    f.calcolaStat(w.Combo2->currentIndex() + 1, 0, 0, 0);
    EXPECT_EQ(gr->TextMatrix(3, 3).toInt(), f.ritardo);
    EXPECT_EQ(gr->TextMatrix(3, 5).toInt(), f.frequenza);
    ris->resize(700, 300);
    ris->show();
    foto(*ris, QStringLiteral("tabelleutente_risultato"));

    // Esc at the second formation: no window with the first one's rows alone, and the notice.
    const QWidgetList aperte = QApplication::topLevelWidgets();
    const QSet<QWidget *> prima(aperte.cbegin(), aperte.cend());
    messaggi.clear();
    {
        EscAlPasso esc(2);
        EXPECT_EQ(w.Elabora(true), nullptr);
    }
    QApplication::processEvents();
    const QWidgetList dopo = QApplication::topLevelWidgets();
    EXPECT_EQ(QSet<QWidget *>(dopo.cbegin(), dopo.cend()), prima);
    EXPECT_EQ(messaggi, QStringList{QStringLiteral("Elaborazione interrotta dall'utente.")});
}

TEST_F(Finestre, ActivatingAWindowInTheAreaMakesItsGameTheMainWindowsOne)
{
    std::vector<int> giochi;
    const auto prima = std::exchange(FinestreStatistiche::gestoreBarra(), [&giochi](int g) { giochi.push_back(g); });
    QMainWindow principale;
    auto *area = new QMdiArea;
    principale.setCentralWidget(area);
    auto *superena = new irish;
    superena->setGioco(1);
    auto *vincicasa = new irish;
    vincicasa->setGioco(4);
    auto *tabelle = new frmTabelleUtente;
    tabelle->tipog1->setGioco(1);
    QMdiSubWindow *sotto[] = {area->addSubWindow(new archivio2), area->addSubWindow(superena),
                              area->addSubWindow(vincicasa), area->addSubWindow(tabelle)};
    for (QMdiSubWindow *s : sotto)
        s->show();
    principale.show();
    QApplication::setActiveWindow(&principale);
    giochi.clear();
    for (int i : {1, 0, 2, 3, 1})
        area->setActiveSubWindow(sotto[i]);
    EXPECT_EQ(giochi, (std::vector<int>{1, 0, 4, 1, 1})) << "the user tables follow the game chosen in them";
    giochi.clear();
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&principale);
    EXPECT_EQ(giochi, std::vector<int>{}) << "activating the main window leaves its game as it is";
    FinestreStatistiche::gestoreBarra() = prima;
}

// The red marking of the draw grid driven from the SDD, D/C/F and Sortiti grids, on real
// draws, against positions and numbers worked out here from the draw itself.
TEST_F(Finestre, RedMarkingFollowsTheStatisticsGridsOnRealDraws)
{
    archivio2 w;
    w.resize(1300, 640);
    w.show();
    const int N = lotto->NumeroEstrazioni;
    // Pairs of positions in the order of the SDD columns.
    std::vector<std::pair<int, int>> coppie;
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 5; ++b)
            coppie.emplace_back(a, b);
    ASSERT_EQ(coppie.size(), 10u);
    constexpr std::uint32_t kRosso = 0xFF;
    // The first draw (no Nazionale), an old one, a recent one and the newest.
    for (int d : {1, 2500, N - 10, N}) {
        ASSERT_TRUE(w.vaiANumero(d));
        const int nz = lotto->getEstratto(d, 11, 1);
        // A filter that greys some numbers, so that restoring means more than black.
        w.cmbFiltro->setCurrentIndex(0);
        w.cmbFiltroPredef->setCurrentIndex(8);
        const auto prima = coloriTesto(w.tabestr);

        // SDD: every value cell marks the two numbers of its pair on its wheel.
        w.SSTab1->setCurrentIndex(0);
        for (int riga = 1; riga <= 11; ++riga)
            for (int col = 1; col <= 10; ++col) {
                const auto [a, b] = coppie[std::size_t(col - 1)];
                const int x = lotto->getEstratto(d, riga, a), y = lotto->getEstratto(d, riga, b);
                ASSERT_EQ(w.sodi->TextMatrix(riga, col).toInt(), x + y) << d << " " << riga << " " << col;
                w.sodiMouseDown(1, riga, col);
                const auto ora = coloriTesto(w.tabestr);
                for (int r = 1; r <= 11; ++r)
                    for (int p = 1; p <= 5; ++p) {
                        const bool marcata = r == riga && (p == a || p == b);
                        EXPECT_EQ(ora[std::size_t(r)][std::size_t(p)], marcata ? kRosso : prima[std::size_t(r)][std::size_t(p)])
                            << "draw " << d << " sodi " << riga << "," << col << " cell " << r << "," << p;
                    }
                w.sodiMouseUp(1, riga, col);
                ASSERT_EQ(coloriTesto(w.tabestr), prima);
            }
        // The right button on SDD marks nothing (it opens the table menu).
        w.sodiMouseDown(2, 1, 1);
        EXPECT_FALSE(w.AmboEvidenziato);

        // D/C/F: every decade, cadence and figure cell marks its wheel and position.
        w.SSTab1->setCurrentIndex(4);
        for (int riga = 2; riga <= 12; ++riga)
            for (int col = 1; col <= 15; ++col) {
                const int p = (col - 1) % 5 + 1;
                const int n = lotto->getEstratto(d, riga - 1, p);
                const int gruppo = (col - 1) / 5;
                const QString atteso = n == 0 ? QStringLiteral("-")
                                              : QString::number(gruppo == 0 ? (n - 1) / 10 : gruppo == 1 ? n % 10 : (n % 9 == 0 ? 9 : n % 9));
                ASSERT_EQ(w.dcfgrid->TextMatrix(riga, col), atteso) << d << " " << riga << " " << col;
                w.dcfMouseDown(1, riga, col);
                const auto ora = coloriTesto(w.tabestr);
                for (int r = 1; r <= 11; ++r)
                    for (int q = 1; q <= 5; ++q)
                        EXPECT_EQ(ora[std::size_t(r)][std::size_t(q)],
                                  r == riga - 1 && q == p ? kRosso : prima[std::size_t(r)][std::size_t(q)])
                            << "draw " << d << " dcf " << riga << "," << col;
                w.dcfMouseUp(1, riga, col);
                ASSERT_EQ(coloriTesto(w.tabestr), prima);
            }
        // Header rows and column 0 mark nothing.
        w.dcfMouseDown(1, 1, 3);
        w.dcfMouseDown(1, 5, 0);
        EXPECT_FALSE(w.NumeroEvidenziato);
        EXPECT_EQ(coloriTesto(w.tabestr), prima);

        // Sortiti: a number marks every cell where it came out in the shown draw.
        w.SSTab1->setCurrentIndex(3);
        for (int numero : {lotto->getEstratto(d, 1, 1), lotto->getEstratto(d, 5, 3), 90}) {
            w.EvidenziaNumero(numero);
            const auto ora = coloriTesto(w.tabestr);
            for (int r = 1; r <= 11; ++r)
                for (int q = 1; q <= 5; ++q)
                    EXPECT_EQ(ora[std::size_t(r)][std::size_t(q)],
                              lotto->getEstratto(d, r, q) == numero ? kRosso : prima[std::size_t(r)][std::size_t(q)]);
            w.RipristinaNumero(numero);
            ASSERT_EQ(coloriTesto(w.tabestr), prima);
        }
        if (d == 1) {
            EXPECT_EQ(nz, 0) << "the first draw has no Nazionale";
        }
    }

    // Through the mouse: a press on an SDD cell marks, the release restores, also when the
    // button is let go over another cell.
    ASSERT_TRUE(w.vaiANumero(N - 3));
    w.SSTab1->setCurrentIndex(0);
    const auto prima = coloriTesto(w.tabestr);
    mouseCella(w.sodi, 4, 8, QEvent::MouseButtonPress); // Genova, pair 3-4
    auto ora = coloriTesto(w.tabestr);
    EXPECT_EQ(ora[4][3], kRosso);
    EXPECT_EQ(ora[4][4], kRosso);
    EXPECT_EQ(ora[4][1], prima[4][1]);
    foto(w, QStringLiteral("lotto_sdd_marcatura"));
    mouseCella(w.sodi, 6, 2, QEvent::MouseButtonRelease);
    EXPECT_EQ(coloriTesto(w.tabestr), prima);
    w.SSTab1->setCurrentIndex(4);
    mouseCella(w.dcfgrid, 12, 13, QEvent::MouseButtonPress); // Nazionale, figure of position 3
    ora = coloriTesto(w.tabestr);
    EXPECT_EQ(ora[11][3], kRosso);
    foto(w, QStringLiteral("lotto_dcf_marcatura"));
    mouseCella(w.dcfgrid, 12, 13, QEvent::MouseButtonRelease);
    EXPECT_EQ(coloriTesto(w.tabestr), prima);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
}

// Go to a date through the date dialog, to a number as typed, copy and print texts.
TEST_F(Finestre, GoToDateThroughTheDateDialogAndGoToNumber)
{
    archivio2 w;
    w.resize(1300, 640);
    w.show();
    const int N = lotto->NumeroEstrazioni;
    // Answers the date dialog the toolbar opens: checks what it proposes, picks a date.
    auto rispondi = [&](QDate scelta, bool conferma, QDate *proposta) {
        Modali::allaProssima<frmmonth>([=](frmmonth *f) {
            *proposta = f->Value();
            EXPECT_EQ(f->Combo1->currentText().toInt(), f->Value().year());
            if (conferma) {
                f->setValue(scelta);
                foto(*f, QStringLiteral("lotto_vaiadata"));
                f->conferma();
            } else {
                f->annulla();
            }
        });
    };
    const QDate ultima = Vb::toDate(lotto->getData(N));
    QDate proposta;
    // A draw's own date shows that draw, though a draw was held the day before.
    int e = 0;
    for (int k = N - 200; k < N; ++k)
        if (Vb::toDate(lotto->getData(k)).daysTo(Vb::toDate(lotto->getData(k + 1))) == 1) {
            e = k + 1;
            break;
        }
    ASSERT_GT(e, 0) << "no draws on consecutive days in the last 200";
    rispondi(Vb::toDate(lotto->getData(e)), true, &proposta);
    w.azVaiData->trigger();
    EXPECT_EQ(proposta, ultima) << "the dialog opens on the shown draw's date";
    EXPECT_EQ(w.EstrazioneCorrente, e);
    // The day after a draw (no draw that day) and the day before it (no draw two days
    // before) show that draw.
    int f1 = 0;
    for (int k = N - 300; k < N; ++k)
        if (Vb::toDate(lotto->getData(k)).daysTo(Vb::toDate(lotto->getData(k + 1))) >= 2
            && Vb::toDate(lotto->getData(k - 1)).daysTo(Vb::toDate(lotto->getData(k))) >= 3) {
            f1 = k;
            break;
        }
    ASSERT_GT(f1, 0);
    rispondi(Vb::toDate(lotto->getData(f1)).addDays(1), true, &proposta);
    w.azVaiData->trigger();
    EXPECT_EQ(proposta, Vb::toDate(lotto->getData(e)));
    EXPECT_EQ(w.EstrazioneCorrente, f1);
    rispondi(Vb::toDate(lotto->getData(f1)).addDays(-1), true, &proposta);
    w.azVaiData->trigger();
    EXPECT_EQ(w.EstrazioneCorrente, f1);
    // Cancelled: nothing moves.
    rispondi(Vb::toDate(lotto->getData(10)), false, &proposta);
    w.azVaiData->trigger();
    EXPECT_EQ(w.EstrazioneCorrente, f1);
    EXPECT_TRUE(messaggi.isEmpty());
    // A date far from every draw, and one before the archive: the message, no move.
    EXPECT_FALSE(w.vaiaData(QDate(1800, 1, 1)));
    EXPECT_FALSE(w.vaiaData(ultima.addDays(10)));
    EXPECT_EQ(w.EstrazioneCorrente, f1);
    ASSERT_EQ(messaggi.size(), 2);
    EXPECT_TRUE(messaggi[0].contains(QStringLiteral("\r\n"))) << "%1 becomes a line break";
    messaggi.clear();
    // Every draw of a sample is found by its own date (the archive has no repeated date).
    for (int k : {1, 2, 777, 4000, N - 1, N}) {
        ASSERT_EQ(archivio2::trovaData(*lotto, Vb::toDate(lotto->getData(k))), k);
    }

    // Go to number as typed.
    struct
    {
        const char *testo;
        int atteso; // 0: message, -1: nothing at all
    } casi[] = {{"12", 12}, {"12.6", 13}, {"2.5", 2}, {"0", 0}, {"-3", 0}, {"abc", 0}, {"0.4", 0}, {"", -1}, {"   ", -1}};
    for (const auto &c : casi) {
        ASSERT_TRUE(w.vaiANumero(100));
        messaggi.clear();
        const bool mosso = w.VaiANumero(QString::fromLatin1(c.testo));
        EXPECT_EQ(mosso, c.atteso > 0) << c.testo;
        EXPECT_EQ(w.EstrazioneCorrente, c.atteso > 0 ? c.atteso : 100) << c.testo;
        EXPECT_EQ(messaggi.size(), c.atteso == 0 ? 1 : 0) << c.testo;
    }
    EXPECT_FALSE(w.VaiANumero(QString::number(N + 1)));

    // Copy: title line and one line per wheel, names padded to 10.
    ASSERT_TRUE(w.vaiANumero(1));
    const QStringList righe = w.testoCopia().split(QStringLiteral("\r\n"));
    ASSERT_GE(righe.size(), 13);
    EXPECT_EQ(righe[0], QStringLiteral("Estrazione del ") + lotto->StrData(1));
    EXPECT_EQ(righe[2].left(12), QStringLiteral("Bari        "));
    EXPECT_TRUE(righe[12].endsWith(QStringLiteral("00 00 00 00 00"))) << "Nazionale not drawn";
    messaggi.clear();
    w.CopiaEstrazione();
    EXPECT_EQ(QApplication::clipboard()->text(), w.testoCopia());
    EXPECT_EQ(messaggi.size(), 1);

    // Print lines: with neither item the title, a 37-wide table and two empty lines.
    cl_stampa lavoro;
    w.componiStampa(lavoro, false, false);
    ASSERT_EQ(lavoro.numerorighe(), 1 + 1 + 1 + 11 + 1 + 2);
    EXPECT_EQ(lavoro.getTestoRiga(3), QString(37, QLatin1Char('=')));
    EXPECT_EQ(lavoro.getTestoRiga(4).size(), 37);
    EXPECT_EQ(lavoro.getTestoRiga(14), QString(37, QLatin1Char('=')));
    EXPECT_TRUE(lavoro.getTestoRiga(15).startsWith(QStringLiteral("Nazionale")));
    // Reading aloud: the title, then every wheel's name and its five numbers (the first draw
    // had no Nazionale: five zeros); the Nazionale is announced as a wheel.
    const QStringList voce = LettoreEstrazione::testi(*lotto, 1, w.lbltitolo->text());
    ASSERT_EQ(voce.size(), 1 + 11 * 6);
    EXPECT_TRUE(voce[0].endsWith(QStringLiteral("... ") + w.lbltitolo->text()));
    EXPECT_EQ(voce[1], QStringLiteral("Bari"));
    EXPECT_EQ(voce[2], QString::number(lotto->getEstratto(1, 1, 1)));
    EXPECT_EQ(voce[61], QStringLiteral("Ruota Nazionale"));
    EXPECT_EQ(voce.mid(62), QStringList(5, QStringLiteral("0")));
    // The Leggi button speaks them through the program's reader.
    QStringList detti;
    const auto fabbrica = SintesiVocale::impostaFabbrica([&detti] { return std::make_unique<VoceRegistrata>(detti); });
    w.CmdLeggi->click();
    SintesiVocale::impostaFabbrica(fabbrica);
    EXPECT_EQ(detti, LettoreEstrazione::testi(*lotto, w.EstrazioneCorrente, w.lbltitolo->text()));
    EXPECT_TRUE(w.CmdLeggi->isEnabled());
    cl_stampa conTitoli;
    w.SSTab1->setCurrentIndex(6);
    w.componiStampa(conTitoli, true, true);
    EXPECT_EQ(conTitoli.numerorighe(), lavoro.numerorighe() + 6) << "subtitles, no table for the tab Estrazione";
}

} // namespace finestrearchivio_test
