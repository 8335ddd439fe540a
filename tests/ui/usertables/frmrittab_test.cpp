// The statistics windows over the user tables, driven through their controls on the real
// archives: the delays of whole tables and the formation report, their rows against the core
// computations, the refusals that change nothing, the header sort and the drag text, Esc in
// mid-run (the strip hidden, also under the message that tells it); the statistics of one table
// following the tables changed in the editor.
#include <usertables/frmrapptabut.h>

#include "engine/usertables/tabellaprova.h"
#include <usertables/frmrittab.h>
#include <usertables/frmtabelleutente.h>

#include "ui/stats/finestrareale.h"

#include <common/tipog.h>
#include <common/frmmultitab.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/safefile.h>
#include <usertables/cl_tabelle.h>
#include <usertables/rapportotabelle.h>
#include <usertables/ritarditabelle.h>

#include "support/escalpasso.h"
#include "support/fotografie.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace frmrittab_test {

using TabellaProva::tabella;

// A left press on a header cell, as the user makes it.
void clicTitolo(FlexGrid &g, int colonna)
{
    g.Refresh();
    QApplication::processEvents();
    const QPoint p = g.viewport()->pos() + QPoint(g.columnViewportPosition(colonna) + 5, 3);
    QWidget *bersaglio = g.childAt(p);
    ASSERT_NE(bersaglio, nullptr);
    QTest::mousePress(bersaglio, Qt::LeftButton, {}, bersaglio->mapFrom(&g, p));
    QTest::mouseRelease(bersaglio, Qt::LeftButton, {}, bersaglio->mapFrom(&g, p));
}

// The real archives installed, the 90-number store holding four tables (the second with 25
// formations), messages captured.
class FinestreTabelle : public FinestreReali::Prova<QWidget>
{
protected:
    FinestreTabelle() : Prova(FinestreReali::Archivi::LottoESuperEnalotto, {}, QSize(1000, 560)) {}
    void prepara() override
    {
        for (int w = 1; w <= 11; ++w)
            ruote[std::size_t(w)] = a->getRuotaSel(w);
        std::vector<std::vector<std::vector<int>>> molte;
        for (int i = 1; i <= 25; ++i)
            molte.push_back({{i, i + 30, i + 60}});
        tabelle = {tabella(QStringLiteral("Cadenze"), {{{10, 20, 30}, {5, 10}}, {{1, 11, 21, 31}}}),
                   tabella(QStringLiteral("Grande"), molte),
                   tabella(QStringLiteral("Vicini"), {{{20, 10}}, {{44, 45}}, {{10, 20, 80}, {10, 20}}}),
                   tabella(QStringLiteral("Rara"), {{{88, 89, 90, 1, 2, 3}}})};
        ASSERT_TRUE(SafeFile::save(Principale::CartellaDati() + QStringLiteral("tabelle90.kvb"),
                                   FileTabelle::codifica(tabelle)));
        store.setTipoTabella(1);
        store.LetturaTabelle();
        ASSERT_EQ(store.numTabelle, 4);
        Principale::ImpostaTabelle(90, &store);
    }
    void ripristina() override
    {
        Principale::ImpostaTabelle(90, nullptr);
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, ruote[std::size_t(w)]);
        QFile::remove(Principale::CartellaDati() + QStringLiteral("tabelle90.kvb"));
    }
    void ruoteSolo(std::initializer_list<int> scelte)
    {
        for (int w = 1; w <= 11; ++w)
            s->lotto->setRuotaSel(w, false);
        for (int w : scelte)
            s->lotto->setRuotaSel(w, true);
    }
    std::array<bool, 12> ruote{};
    QList<TabellaUtente> tabelle;
    cl_tabelle store;
};

TEST_F(FinestreTabelle, TheTableStatisticsTakeTheTableTheyShowAfterTheEditorChangedTheTables)
{
    // The first table goes after the window listed the four (the editor's delete, then its
    // reread): the one processed is the one whose name the list shows, never the one now at
    // its former place.
    for (const char *scelta : {"Vicini", "Rara", "Grande"}) {
        ASSERT_TRUE(SafeFile::save(store.percorsoFile(), FileTabelle::codifica(tabelle)));
        store.LetturaTabelle();
        frmTabelleUtente w;
        w.tipog1->setGioco(0);
        w.impostaGioco();
        ASSERT_EQ(w.Combo1->count(), 4);
        w.Combo1->setCurrentIndex(w.Combo1->findText(QLatin1String(scelta)));
        ASSERT_TRUE(SafeFile::save(store.percorsoFile(), FileTabelle::codifica(tabelle.mid(1))));
        store.LetturaTabelle();
        messaggi.clear();
        std::unique_ptr<frmMultiTab> r(w.Elabora(false));
        ASSERT_TRUE(r) << scelta << " " << qPrintable(messaggi.join(u'|'));
        EXPECT_EQ(r->windowTitle(), QStringLiteral("Tabelle Utente - ") + QLatin1String(scelta));
        EXPECT_EQ(r->grid(0)->TextMatrix(1, 2), QLatin1String(scelta));
        // The list follows the tables again.
        EXPECT_EQ(w.Combo1->count(), 3);
        EXPECT_EQ(w.Combo1->currentText(), QLatin1String(scelta));
    }
    // The table shown is gone: nothing processed, and the message says so.
    ASSERT_TRUE(SafeFile::save(store.percorsoFile(), FileTabelle::codifica(tabelle)));
    store.LetturaTabelle();
    frmTabelleUtente w;
    w.tipog1->setGioco(0);
    w.impostaGioco();
    w.Combo1->setCurrentIndex(0);
    ASSERT_TRUE(SafeFile::save(store.percorsoFile(), FileTabelle::codifica(tabelle.mid(1))));
    store.LetturaTabelle();
    messaggi.clear();
    EXPECT_EQ(w.Elabora(false), nullptr);
    EXPECT_EQ(messaggi, QStringList{QStringLiteral("La tabella Cadenze non esiste più: sceglierne un'altra.")});
    EXPECT_EQ(w.Combo1->count(), 3);
    // Opened before any table existed: the first table made since shows as the choice.
    ASSERT_TRUE(SafeFile::save(store.percorsoFile(), FileTabelle::codifica({})));
    store.LetturaTabelle();
    frmTabelleUtente vuota;
    vuota.tipog1->setGioco(0);
    vuota.impostaGioco();
    ASSERT_EQ(vuota.Combo1->count(), 0);
    ASSERT_TRUE(SafeFile::save(store.percorsoFile(), FileTabelle::codifica(tabelle)));
    store.LetturaTabelle();
    std::unique_ptr<frmMultiTab> r(vuota.Elabora(false));
    ASSERT_TRUE(r) << qPrintable(messaggi.join(u'|'));
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Tabelle Utente - Cadenze"));
}

TEST_F(FinestreTabelle, TableDelaysFillOneRowPerTableWithinTheFormationCounts)
{
    std::unique_ptr<frmRitTab> f(ApriRitardiTabelle(nullptr, 0));
    ruoteSolo({1, 3});
    f->Combo1->setCurrentIndex(1); // Ambo
    f->CmdElabora->click();
    ASSERT_TRUE(f->CmdTabella->isEnabled());
    FlexGrid &g = *f->grid;
    ASSERT_EQ(g.Rows(), 4); // "Grande" has 25 formations, above the default 20
    RitardiTabelle::Opzioni o;
    o.sorte = 2;
    o.ruote[1] = o.ruote[3] = true;
    std::vector<RitardiTabelle::Riga> attese;
    ASSERT_TRUE(RitardiTabelle::Calcola(tabelle, *s->lotto, o, attese));
    ASSERT_EQ(attese.size(), 3u);
    for (int r = 1; r <= 3; ++r) {
        const auto &x = attese[std::size_t(r - 1)];
        EXPECT_EQ(g.TextMatrix(r, 0), QStringLiteral("%1").arg(x.tabella, 4, 10, QLatin1Char('0')));
        EXPECT_EQ(g.TextMatrix(r, 1), tabelle[x.tabella - 1].nome);
        EXPECT_EQ(g.TextMatrix(r, 3), QString::number(x.ritardo));
        EXPECT_EQ(g.TextMatrix(r, 4), QString::number(x.storico + Principale::RitStorico()));
        EXPECT_EQ(g.TextMatrix(r, 5), QString::number(x.frequenza));
        EXPECT_EQ(g.TextMatrix(r, 6), s->lotto->StrData(x.ultima));
        EXPECT_EQ(g.TextMatrix(r, 7), s->lotto->StrData(x.estrStorico));
    }
    EXPECT_TRUE(f->Text1->text().startsWith(QStringLiteral("Ruote: ") + s->lotto->StringaRuoteSel()
                                            + QStringLiteral("    Tabelle: 3 / 4\r\n")));
    EXPECT_EQ(g.Tag(), f->Text1->text());
    fotografa(f.get(), "frmRitTab");

    // Header clicks: "Fre" descending then ascending; a date column does not sort.
    auto clic = [&](int colonna) { clicTitolo(g, colonna); };
    auto colonna = [&](int c) {
        std::vector<long long> v;
        for (int r = 1; r < g.Rows(); ++r)
            v.push_back(g.TextMatrix(r, c).toLongLong());
        return v;
    };
    clic(5);
    const auto giu = colonna(5);
    EXPECT_TRUE(std::is_sorted(giu.rbegin(), giu.rend()));
    clic(5);
    const auto su = colonna(5);
    EXPECT_TRUE(std::is_sorted(su.begin(), su.end()));
    EXPECT_NE(giu, su);
    const auto prima = colonna(0);
    clic(6);
    EXPECT_EQ(colonna(0), prima);

    // NF Max below NF Min: the message, the grid cut to its header, "Tabella" off.
    f->Combo2->setCurrentIndex(30);
    f->CmdElabora->click();
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi.last().startsWith(QStringLiteral("Il numero minimo di formazioni supera")));
}

TEST_F(FinestreTabelle, TableDelaysAskAWheelOnlyOnTheLottoAndTakeThe10eLottoEntryValue)
{
    std::unique_ptr<frmRitTab> f(ApriRitardiTabelle(nullptr, 0));
    ruoteSolo({});
    f->CmdElabora->click();
    EXPECT_EQ(messaggi.size(), 1); // the archive's own message
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    EXPECT_EQ(f->grid->Rows(), 1);
    // SuperEnalotto needs no wheel and no number.
    for (int n = 1; n <= 90; ++n)
        s->superena->setNumero(n, false);
    f->ImpostaGioco(1);
    EXPECT_EQ(f->tipog1->gioco(), 1);
    f->Combo1->setCurrentIndex(f->Combo1->findText(QStringLiteral("3")));
    f->CmdElabora->click();
    EXPECT_EQ(messaggi.size(), 1);
    ASSERT_EQ(f->grid->Rows(), 4);
    RitardiTabelle::Opzioni o;
    o.sorte = 3;
    std::vector<RitardiTabelle::Riga> attese;
    ASSERT_TRUE(RitardiTabelle::Calcola(tabelle, *s->superena, o, attese));
    EXPECT_EQ(f->grid->TextMatrix(1, 5), QString::number(attese[0].frequenza));
    EXPECT_TRUE(f->Text1->text().startsWith(QStringLiteral("SuperEnalotto    Tabelle: 3 / 4")));
}

TEST_F(FinestreTabelle, ReportListsEveryGroupHoldingTheNumbersWithItsStatistics)
{
    std::unique_ptr<frmRappTabUt> f(ApriRapportoTabelle(nullptr, 0));
    ruoteSolo({1, 2, 3});
    EXPECT_FALSE(f->chkjolly->isVisibleTo(f.get()));
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    f->Text1->setText(QStringLiteral("20-10"));
    f->Combo1->setCurrentIndex(1); // Ambo
    f->CmdElabora->click();
    FlexGrid &g = *f->grid;
    // 10.20.30 (not 05.10), 20.10, 10.20.80 and 10.20.
    ASSERT_EQ(g.Rows(), 5);
    const QStringList gruppi{QStringLiteral("10.20.30"), QStringLiteral("20.10"), QStringLiteral("10.20.80"),
                             QStringLiteral("10.20")};
    std::vector<RapportoTabelle::Riga> attese;
    ASSERT_TRUE(RapportoTabelle::Cerca(tabelle, {10, 20}, {0, 2, false}, attese));
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(g.TextMatrix(r, 0), QString::number(r));
        EXPECT_EQ(g.TextMatrix(r, 1), gruppi[r - 1]);
        EXPECT_EQ(g.TextMatrix(r, 3), QString::number(attese[std::size_t(r - 1)].ritardo));
        EXPECT_EQ(g.TextMatrix(r, 5), QString::number(attese[std::size_t(r - 1)].frequenza));
    }
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("Vicini"));
    EXPECT_EQ(f->Label2->text(), QStringLiteral("20-10 su ") + s->lotto->StringaRuoteSel() + QStringLiteral(" per Ambo"));
    EXPECT_EQ(g.Tag(), f->Caption() + QStringLiteral("\r\n") + f->Label2->text());
    EXPECT_EQ(f->testoTrascinamento(1, 1), QStringLiteral("10.20.30\t") + s->lotto->StringaRuoteSel());
    EXPECT_TRUE(f->testoTrascinamento(1, 2).isEmpty());
    fotografa(f.get(), "frmRappTabUt");

    // A refused text and no wheel leave everything as it was.
    const QString etichetta = f->Label2->text();
    for (const char *testo : {"10.91", "10.10", "1x"}) {
        f->Text1->setText(QLatin1String(testo));
        f->CmdElabora->click();
        EXPECT_EQ(g.Rows(), 5) << testo;
        EXPECT_EQ(f->Label2->text(), etichetta);
    }
    ruoteSolo({});
    f->Text1->setText(QStringLiteral("10"));
    const qsizetype n = messaggi.size();
    f->CmdElabora->click();
    EXPECT_EQ(messaggi.size(), n + 1);
    EXPECT_EQ(g.Rows(), 5);
    f->Text1->setText(QStringLiteral("  "));
    f->CmdElabora->click();
    EXPECT_EQ(messaggi.last(), QStringLiteral("Indicare i numeri da cercare."));
}

TEST_F(FinestreTabelle, EscPartWayEmptiesBothWindowsAndSaysSo)
{
    // Runs the window whole (its grid gets righe rows), then again with Esc at the third step:
    // the grid keeps its heading alone and no title, and the window says why it stopped.
    const auto interrompi = [](auto &finestra, QLabel *esito, int righe) {
        finestra.CmdElabora->click();
        ASSERT_EQ(finestra.grid->Rows(), righe);
        {
            EscAlPasso esc(3);
            finestra.CmdElabora->click();
        }
        EXPECT_EQ(finestra.grid->Rows(), 1);
        EXPECT_EQ(esito->text(), QStringLiteral("Elaborazione interrotta dall'utente."));
        EXPECT_TRUE(finestra.grid->Tag().isEmpty());
    };
    ruoteSolo({1, 3});
    std::unique_ptr<frmRitTab> ritardi(ApriRitardiTabelle(nullptr, 0));
    ritardi->Combo1->setCurrentIndex(1);
    // Stopped at the third table, two of them already counted.
    ASSERT_NO_FATAL_FAILURE(interrompi(*ritardi, ritardi->Text1, 4));
    EXPECT_FALSE(ritardi->CmdTabella->isEnabled());

    std::unique_ptr<frmRappTabUt> rapporto(ApriRapportoTabelle(nullptr, 0));
    rapporto->Text1->setText(QStringLiteral("20-10"));
    rapporto->Combo1->setCurrentIndex(1);
    // The first table's group already found when Esc comes.
    ASSERT_NO_FATAL_FAILURE(interrompi(*rapporto, rapporto->Label2, 5));
    fotografa(rapporto.get(), "frmRappTabUt-interrotto");
    EXPECT_TRUE(messaggi.isEmpty());
}

// Esc in the middle of each window's run: the strip ends with the run (one run each, so that
// no inner run's end hides it instead), and the message telling the stop never stands over
// a strip still shown.
TEST_F(FinestreTabelle, EscMidRunLeavesNoStripShownNorUnderItsMessage)
{
    ruoteSolo({1, 3});
    std::unique_ptr<frmRitTab> ritardi(ApriRitardiTabelle(nullptr, 0));
    std::unique_ptr<frmRappTabUt> rapporto(ApriRapportoTabelle(nullptr, 0));
    rapporto->Text1->setText(QStringLiteral("20-10"));
    frmTabelleUtente statistiche;
    statistiche.tipog1->setGioco(0);
    statistiche.impostaGioco();
    statistiche.Combo1->setCurrentIndex(statistiche.Combo1->findText(QStringLiteral("Grande")));
    const QString interrotta = QStringLiteral("Elaborazione interrotta dall'utente.");
    const struct
    {
        const char *finestra;
        std::function<QString()> esc; // runs the window, returns where it says it stopped
    } casi[] = {
        {"frmRitTab", [&] { ritardi->CmdElabora->click(); return ritardi->Text1->text(); }},
        {"frmRappTabUt", [&] { rapporto->CmdElabora->click(); return rapporto->Label2->text(); }},
        {"frmTabelleUtente",
         [&] {
             EXPECT_EQ(statistiche.Elabora(false), nullptr);
             return messaggi.value(0);
         }},
    };
    for (const auto &c : casi) {
        EscAlPasso esc(3);
        messaggi.clear();
        bool mostrataSottoIlMessaggio = false;
        const Avvisi::Gestore fixture = Avvisi::imposta([&](const Avvisi::Messaggio &m) {
            messaggi << m.testo;
            mostrataSottoIlMessaggio = mostrataSottoIlMessaggio || esc.mostrata();
        });
        EXPECT_EQ(c.esc(), interrotta) << c.finestra;
        Avvisi::imposta(fixture);
        EXPECT_EQ(esc.corse(), 1) << c.finestra;
        EXPECT_FALSE(esc.mostrata()) << c.finestra;
        EXPECT_FALSE(mostrataSottoIlMessaggio) << c.finestra;
    }
}

TEST_F(FinestreTabelle, ReportOnSuperEnalottoCountsTheJollyWhenTicked)
{
    std::unique_ptr<frmRappTabUt> f(ApriRapportoTabelle(nullptr, 1));
    EXPECT_TRUE(f->chkjolly->isVisibleTo(f.get()));
    f->Text1->setText(QStringLiteral("10"));
    f->Combo1->setCurrentIndex(f->Combo1->findText(QStringLiteral("1")));
    for (bool jolly : {false, true}) {
        f->chkjolly->setChecked(jolly);
        f->CmdElabora->click();
        std::vector<RapportoTabelle::Riga> attese;
        ASSERT_TRUE(RapportoTabelle::Cerca(tabelle, {10}, {1, 1, jolly}, attese));
        ASSERT_EQ(f->grid->Rows(), int(attese.size()) + 1);
        for (int r = 1; r < f->grid->Rows(); ++r)
            EXPECT_EQ(f->grid->TextMatrix(r, 5), QString::number(attese[std::size_t(r - 1)].frequenza));
    }
    EXPECT_EQ(f->testoTrascinamento(1, 1).section(QLatin1Char('\t'), 1), QStringLiteral("SUP"));
    EXPECT_TRUE(f->Label2->text().endsWith(QStringLiteral(" su SuperEnalotto per 1")));
}

} // namespace frmrittab_test
