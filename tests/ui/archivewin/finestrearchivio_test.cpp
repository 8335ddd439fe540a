// The archive windows driven offscreen on the real archives: the Lotto window and its tabs,
// the window of the other games, the highlighter dialog and the user-tables window. Each test
// grabs its window to a PNG in the temporary folder ("awin_shots") for a look.
#include <archivewin/archivio2.h>
#include <archivewin/frmevidenzia.h>
#include <archivewin/irish.h>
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

#include "../../engine/archivewin/archivireali.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

void foto(QWidget &w, const QString &nome)
{
    QApplication::processEvents();
    const QString cartella = QDir::tempPath() + QStringLiteral("/awin_shots/");
    QDir().mkpath(cartella);
    w.grab().save(cartella + nome + QStringLiteral(".png"));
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
    EXPECT_EQ(w.VScroll1->maximum(), N - 17 + 1);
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
}

} // namespace
