// The archive search window walked on the real Lotto archive as a player uses it: formations
// of one to five numbers on one wheel, on a few and on all of them, over ranges moved with
// the window open and after a draw is added; the figures of the report and of the list are
// checked against a count by hand over the archive's text.
#include "ui/stats/finestrareale.h"

#include <core/avvisi.h>
#include <platform/flexgrid.h>
#include <platform/twips.h>
#include <stats/search/apriricerca.h>
#include <stats/search/ricerca.h>

#include "support/celletagliate.h"
#include "support/escalpasso.h"
#include "support/estrazioneinserita.h"
#include "support/fotografie.h"
#include "support/lottostorico.h"
#include "support/testpaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace ricerca_conteggio_test {

// What a search of formations on some wheels over a range must show, counted by hand.
struct Conteggio
{
    int contate = 0;     // draws of the range with a selected wheel drawn
    int presenze = 0;    // of them, those with a hit
    long frequenza = 0;  // combinations of the sorte credited
    int attuale = 0;     // counted draws after the last hit
    int storico = 0;     // longest closed delay
    int estrStorico = 0; // draw that closed it first
    int ultima = 0;      // last hit
    int righe = 0;       // hit rows: one per formation and wheel hit
};

long combinazioni(int n, int k)
{
    long c = 1;
    for (int i = 0; i < k; ++i)
        c = c * (n - i) / (i + 1);
    return c;
}

Conteggio contaAMano(const std::vector<LottoStorico::Estrazione> &d, int ini, int fin,
                     const std::vector<std::set<int>> &formazioni, int k, const std::set<int> &ruote)
{
    Conteggio c;
    for (int e = ini; e <= fin; ++e) {
        const LottoStorico::Estrazione &x = d[std::size_t(e - 1)];
        bool estratta = false;
        for (int w : ruote)
            estratta = estratta || x.n[std::size_t(w)][1] != 0;
        if (!estratta)
            continue;
        ++c.contate;
        bool colpo = false;
        for (const std::set<int> &f : formazioni)
            for (int w : ruote) {
                int dentro = 0;
                for (int p = 1; p <= 5; ++p)
                    dentro += int(f.count(x.n[std::size_t(w)][std::size_t(p)]));
                if (dentro >= k) {
                    colpo = true;
                    c.frequenza += combinazioni(dentro, k);
                    ++c.righe;
                }
            }
        if (!colpo) {
            ++c.attuale;
            continue;
        }
        ++c.presenze;
        if (c.attuale > c.storico) {
            c.storico = c.attuale;
            c.estrStorico = e;
        }
        c.ultima = e;
        c.attuale = 0;
    }
    return c;
}

class RicercaContata : public FinestreReali::Prova<ricerca>
{
protected:
    RicercaContata() : Prova(FinestreReali::Archivi::LottoESuperEnalotto, QStringLiteral("ricconta_")) {}
    void prepara() override
    {
        estrazioni = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
        ASSERT_EQ(int(estrazioni.size()), a->NumeroEstrazioni);
    }
    ricerca *apri() override
    {
        ricerca *w = ApriRicerca(nullptr, 0);
        w->resize(1250, 760);
        return w;
    }
    void ripristina() override
    {
        a->iniric = 1;
        a->finric = a->NumeroEstrazioni;
        FinestreReali::selezionaRuote(*a, 10);
    }
    void fotografa(int tab, const QString &nome)
    {
        f->SSTab1->setCurrentIndex(tab);
        Prova::fotografa(nome);
    }
    QString valore(const QString &etichetta) const
    {
        const FlexGrid *g = f->gridris[0];
        for (int r = 0; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 0) == etichetta)
                return g->TextMatrix(r, 1);
        return QStringLiteral("<assente>");
    }
    void scegliRuote(const std::set<int> &ruote)
    {
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, ruote.count(w) > 0);
    }
    // Runs a search and checks what the player reads against the count by hand.
    void verifica(const QString &testo, const std::vector<std::set<int>> &formazioni, int sorte,
                  const std::set<int> &ruote, int ini, int fin)
    {
        a->iniric = ini;
        a->finric = fin;
        scegliRuote(ruote);
        f->Combo2->setEditText(testo);
        f->Combo3->setCurrentIndex(sorte - 1);
        messaggi.clear();
        f->CmdElabora->click();
        ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
        const Conteggio c = contaAMano(estrazioni, ini, fin, formazioni, sorte, ruote);
        EXPECT_EQ(valore(QStringLiteral("Frequenza:")), QString::number(c.frequenza));
        EXPECT_TRUE(valore(QStringLiteral("Estrazioni di presenza:")).startsWith(QString::number(c.presenze) + QStringLiteral(" (")))
            << valore(QStringLiteral("Estrazioni di presenza:")).toStdString();
        EXPECT_EQ(valore(QStringLiteral("Ritardo Attuale:")), QString::number(c.attuale));
        EXPECT_EQ(valore(QStringLiteral("Ritardo Storico:")), QString::number(c.storico));
        EXPECT_EQ(f->gridLista->Rows(), c.righe + 1);
        if (c.ultima > 0) {
            EXPECT_TRUE(valore(QStringLiteral("Ultima sortita:")).endsWith(QStringLiteral("  [%1]").arg(c.ultima)));
            EXPECT_EQ(f->gridLista->TextMatrix(f->gridLista->Rows() - 1, 1), QString::number(c.ultima));
            EXPECT_EQ(f->gridLista->TextMatrix(f->gridLista->Rows() - 1, 2),
                      estrazioni[std::size_t(c.ultima - 1)].data.toString(QStringLiteral("dd.MM.yyyy")));
        } else {
            EXPECT_EQ(valore(QStringLiteral("Ultima sortita:")), QStringLiteral("<assente>"));
        }
        if (c.estrStorico > 0) {
            EXPECT_TRUE(valore(QStringLiteral("Data storico:")).endsWith(QStringLiteral("  [%1]").arg(c.estrStorico)));
        }
        EXPECT_TRUE(valore(QStringLiteral("Estrazione iniziale:")).endsWith(QStringLiteral("[%1]").arg(ini)));
        EXPECT_TRUE(valore(QStringLiteral("Estrazione finale:")).endsWith(QStringLiteral("[%1]").arg(fin)));
        EXPECT_TRUE(f->gridLista->Tag().endsWith(QStringLiteral("Intervallo di ricerca: ") + a->stringaEstremi()))
            << f->gridLista->Tag().toStdString();
    }
    std::vector<LottoStorico::Estrazione> estrazioni;
};

TEST_F(RicercaContata, FormationsOfOneToFiveNumbersMatchACountByHand)
{
    const int N = a->NumeroEstrazioni;
    struct Caso
    {
        const char *nome;
        QString testo;
        std::vector<std::set<int>> formazioni;
        int sorte;
        std::set<int> ruote;
        int ini, fin;
    };
    const std::set<int> dieci = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::set<int> undici = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const Caso casi[] = {
        {"one number on Bari", QStringLiteral("27"), {{27}}, 1, {1}, 1, N},
        {"a pair on all wheels", QStringLiteral("15.61"), {{15, 61}}, 2, dieci, 1, N},
        {"three numbers for the pair on three wheels, moved range", QStringLiteral("3.33.63"), {{3, 33, 63}}, 2,
         {6, 8, 9}, N - 3000, N - 100},
        {"four numbers for the triple on all and the Nazionale", QStringLiteral("8.18.28.80"), {{8, 18, 28, 80}}, 3,
         undici, 1, N},
        {"five numbers for the pair on Nazionale alone", QStringLiteral("1.2.3.4.5"), {{1, 2, 3, 4, 5}}, 2, {11}, 1, N},
        {"two formations on two wheels", QStringLiteral("10.20;44.45"), {{10, 20}, {44, 45}}, 2, {2, 5}, N - 5000,
         N},
        {"a cinquina that never came", QStringLiteral("1.2.3.4.5"), {{1, 2, 3, 4, 5}}, 5, dieci, N - 2000, N},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        verifica(k.testo, k.formazioni, k.sorte, k.ruote, k.ini, k.fin);
    }
    fotografa(2, QStringLiteral("rapporto"));
    fotografa(1, QStringLiteral("lista"));
}


// A draw appended to the archive with the window open: the results stay those of their run
// and range until "Elabora", whose run counts the new draw and names the longer range.
TEST_F(RicercaContata, ADrawAddedCountsAtTheNextRunOnly)
{
    const int N = a->NumeroEstrazioni;
    const std::set<int> dieci = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    verifica(QStringLiteral("15.61.77"), {{15, 61, 77}}, 2, dieci, N - 999, N);
    const QString frequenza = valore(QStringLiteral("Frequenza:"));
    // The last draw with a hit again, a week after the last one.
    const int ultima = f->gridLista->TextMatrix(f->gridLista->Rows() - 1, 1).toInt();
    TestArchivi::EstrazioneInserita aggiunta(*a, N, TestArchivi::copiaEstrazione(*a, ultima, a->getData(N) + 7));
    ASSERT_TRUE(aggiunta.ok()) << aggiunta.errore();
    EXPECT_EQ(valore(QStringLiteral("Frequenza:")), frequenza);
    EXPECT_TRUE(valore(QStringLiteral("Estrazione finale:")).endsWith(QStringLiteral("[%1]").arg(N)));
    LottoStorico::Estrazione copia = estrazioni[std::size_t(ultima - 1)];
    copia.data = estrazioni.back().data.addDays(7);
    estrazioni.push_back(copia);
    verifica(QStringLiteral("15.61.77"), {{15, 61, 77}}, 2, dieci, N - 999, N + 1);
    EXPECT_EQ(valore(QStringLiteral("Ritardo Attuale:")), QStringLiteral("0"));
    fotografa(2, QStringLiteral("aggiunta"));
    estrazioni.pop_back();
}

// A draw inserted inside the archive after a search moves the draws of the later hits: their
// detail shows no other draw's numbers but says the archive changed; the earlier hits and,
// once the draw is gone again, every hit show their own draw.
TEST_F(RicercaContata, TheDetailOfAHitWhoseDrawMovedShowsNoOtherDraw)
{
    scegliRuote({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    f->Combo2->setEditText(QStringLiteral("15.61.77"));
    f->Combo3->setCurrentIndex(1); // Ambo
    f->CmdElabora->click();
    const int righe = f->gridLista->Rows();
    ASSERT_GT(righe, 3);
    const int ultima = f->gridLista->TextMatrix(righe - 1, 1).toInt();
    const int prima = f->gridLista->TextMatrix(righe - 2, 1).toInt();
    ASSERT_LT(prima, ultima);
    const auto mostra = [this](int riga) {
        f->gridLista->setRow(riga);
        f->MostraDettaglioEstrazione();
        return f->dettaglio->TextMatrix(0, 0);
    };
    const auto titolo = [](int e) { return QStringLiteral("Estr. %1 di ").arg(e); };
    // A draw on a free day between the last two hits, before the last one.
    int dopo = ultima - 1;
    while (dopo > prima && a->getData(dopo + 1) - a->getData(dopo) < 2)
        --dopo;
    ASSERT_GT(dopo, prima);
    TestArchivi::EstrazioneInserita inserita(*a, dopo, TestArchivi::copiaEstrazione(*a, 100, a->getData(dopo) + 1));
    ASSERT_TRUE(inserita.ok()) << inserita.errore();
    EXPECT_EQ(mostra(righe - 1), QStringLiteral("L'archivio è cambiato dopo la ricerca:"));
    EXPECT_EQ(f->dettaglio->TextMatrix(1, 0), QStringLiteral("premere \"Elabora\" per aggiornare i risultati."));
    EXPECT_EQ(f->dettaglio->Tag(), QStringLiteral("Dettaglio Estrazione"));
    fotografa(1, QStringLiteral("spostata"));
    EXPECT_TRUE(mostra(righe - 2).startsWith(titolo(prima)));
    ASSERT_TRUE(inserita.togli());
    EXPECT_TRUE(mostra(righe - 1).startsWith(titolo(ultima)));
    int dipinte = 0;
    for (int w = 1; w <= 10; ++w)
        for (int c = 1; c <= 5; ++c)
            dipinte += f->dettaglio->snapshot().backColor(w, c) == f->colori()[1];
    EXPECT_GE(dipinte, 2);
}

// Esc part way through: the formation scan runs to its end (its figures are the whole
// range's), while the combinations and the pairings it stopped say so under the rows they
// reached, with no total for the formation cut short.
TEST_F(RicercaContata, EscStopsTheCombinationsAndPairingsAndSaysSo)
{
    const int N = a->NumeroEstrazioni;
    const std::set<int> dieci = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int i : {1, 3})
        f->chkForm[std::size_t(i)]->setChecked(true);
    {
        EscAlPasso esc(3);
        verifica(QStringLiteral("15.61.77.80"), {{15, 61, 77, 80}}, 2, dieci, 1, N);
        EXPECT_FALSE(esc.mostrata());
    }
    for (int i : {5, 6}) {
        SCOPED_TRACE(i);
        const FlexGrid *g = f->gridris[std::size_t(i)];
        ASSERT_GE(g->Rows(), 2);
        EXPECT_EQ(g->TextMatrix(g->Rows() - 1, 0), QStringLiteral("Elaborazione interrotta dall'utente."));
        for (int r = 1; r < g->Rows(); ++r)
            EXPECT_NE(g->TextMatrix(r, 0), QStringLiteral("Tot"));
    }
    {
        // The pairings' stop row is one plain text across, not painted in the column colours.
        const FlexGrid *g = f->gridris[6];
        const int ultima = g->Rows() - 1;
        for (int c = 2; c <= 4; ++c)
            EXPECT_EQ(g->snapshot().backColor(ultima, c), g->snapshot().backColor(ultima, 0)) << c;
    }
    f->Option1[5]->setChecked(true);
    fotografa(2, QStringLiteral("esc"));
    // The same run without Esc lists every pair of the formation and its total.
    f->CmdElabora->click();
    EXPECT_EQ(f->gridris[5]->Rows(), 1 + 6 + 1);
    EXPECT_EQ(f->gridris[5]->TextMatrix(7, 0), QStringLiteral("Tot"));
    EXPECT_EQ(f->gridris[5]->TextMatrix(7, 4), valore(QStringLiteral("Frequenza:")));
    EXPECT_EQ(f->gridris[6]->Rows(), 1 + 86);
}

// The report of a formation that came out, with its delay series, and the cycle summary show
// every label and figure whole.
TEST_F(RicercaContata, TheReportAndTheCycleSummaryShowTheirLabelsWhole)
{
    const int N = a->NumeroEstrazioni;
    f->chkForm[6]->setChecked(true);
    verifica(QStringLiteral("15.61.77"), {{15, 61, 77}}, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1, N);
    ASSERT_NE(valore(QStringLiteral("Massima serie decrescente:")), QStringLiteral("<assente>"));
    ASSERT_NE(valore(QStringLiteral("Scarto quadratico medio:")), QStringLiteral("<assente>"));
    f->show();
    QApplication::processEvents();
    for (const FlexGrid *g : {f->gridris[0], f->gridcicli[0]}) {
        const QStringList tagliate = celleTagliate(*g);
        EXPECT_TRUE(tagliate.isEmpty()) << tagliate.join(QLatin1Char('\n')).toStdString();
    }
    fotografa(2, QStringLiteral("rapporto_intero"));
    fotografa(3, QStringLiteral("cicli_intero"));
}

// The hit lists of the three kinds of search show their dates and drawn numbers whole, and
// the draw detail of a hit its title.
TEST_F(RicercaContata, TheHitListsShowTheirCellsWhole)
{
    scegliRuote({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    f->Combo2->setEditText(QStringLiteral("15.61.77"));
    f->Combo3->setCurrentIndex(1); // Ambo
    f->Check10[0]->setChecked(true); // the day of the draw
    f->optAmbi[0]->setChecked(true); // same sum
    f->chkdirezione[0]->setChecked(true);
    f->show();
    for (int tipo = 0; tipo < 3; ++tipo) {
        SCOPED_TRACE(tipo);
        f->Combo9->setCurrentIndex(tipo);
        messaggi.clear();
        f->CmdElabora->click();
        ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
        ASSERT_GT(f->gridLista->Rows(), 10);
        f->gridLista->setRow(f->gridLista->Rows() - 1);
        f->MostraDettaglioEstrazione();
        QApplication::processEvents();
        // The draw's title, merged across the detail's row, fits the row.
        const FlexGrid &d = *f->dettaglio;
        int larga = 0;
        for (int c = 0; c < d.Cols(); ++c)
            larga += Twips::toPixelsX(d.ColWidth(c));
        ASSERT_TRUE(d.TextMatrix(0, 0).startsWith(QStringLiteral("Estr. ")));
        EXPECT_LE(QFontMetrics(d.font()).horizontalAdvance(d.TextMatrix(0, 0)), larga) << d.TextMatrix(0, 0).toStdString();
        const QStringList tagliate = celleTagliate(*f->gridLista, 200);
        EXPECT_TRUE(tagliate.isEmpty()) << tagliate.mid(0, 5).join(QLatin1Char('\n')).toStdString();
        fotografa(1, QStringLiteral("lista%1").arg(tipo));
    }
}

// The reports of the three kinds of search read from the left, labels and values alike.
TEST_F(RicercaContata, TheReportsAlignLabelsAndValuesLeft)
{
    f->Combo2->setEditText(QStringLiteral("15.61"));
    f->Check10[1]->setChecked(true); // the month of the draw
    f->optAmbi[4]->setChecked(true); // twins
    for (int tipo = 0; tipo < 3; ++tipo) {
        SCOPED_TRACE(tipo);
        f->Combo9->setCurrentIndex(tipo);
        f->CmdElabora->click();
        ASSERT_TRUE(f->SSTab1->isTabEnabled(2));
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(f->gridris[0]->ColAlignment(c), 1) << c;
    }
    fotografa(2, QStringLiteral("rapporto_date"));
}

// Continuous cycles of a pair over the whole archive and over a moved range: the number of
// cycles, the total and the highest frequency in a cycle and the cycles with a hit, counted
// by hand with the cycles aligned so that the last one is at the chosen position.
TEST_F(RicercaContata, ContinuousCyclesMatchACountByHand)
{
    const int N = a->NumeroEstrazioni;
    struct Caso
    {
        std::set<int> ruote;
        int ini, fin, durata, posizione;
    };
    const Caso casi[] = {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1, N, 18, 0}, {{1, 6, 8}, N - 2500, N - 40, 10, 3}};
    const std::set<int> formazione = {15, 61};
    f->chkForm[6]->setChecked(true);
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.durata);
        f->Combo4->setCurrentIndex(k.durata - 1);
        f->Combo5->setCurrentIndex(k.posizione);
        a->iniric = k.ini;
        a->finric = k.fin;
        scegliRuote(k.ruote);
        f->Combo2->setEditText(QStringLiteral("15.61"));
        f->Combo3->setCurrentIndex(1); // Ambo
        f->CmdElabora->click();
        ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
        // Every draw of the archive is active: the cycles start where the draws left to the
        // end of the range leave the chosen position in the last cycle.
        const int quante = k.fin - k.ini + 1;
        const int inizio = k.ini + ((quante - k.posizione) % k.durata);
        const int cicli = (k.fin - inizio + k.durata) / k.durata;
        std::vector<long> frequenza(std::size_t(cicli) + 1, 0);
        for (int e = inizio; e <= k.fin; ++e)
            frequenza[std::size_t((e - inizio) / k.durata + 1)] += contaAMano(estrazioni, e, e, {formazione}, 2, k.ruote).frequenza;
        long totale = 0, massima = 0;
        int cicloMassimo = 0, presenti = 0;
        for (int c = 1; c <= cicli; ++c) {
            totale += frequenza[std::size_t(c)];
            presenti += frequenza[std::size_t(c)] > 0;
            if (frequenza[std::size_t(c)] > massima) {
                massima = frequenza[std::size_t(c)];
                cicloMassimo = c;
            }
        }
        const auto riga = [this](const QString &etichetta) {
            const FlexGrid *g = f->gridcicli[0];
            for (int r = 0; r < g->Rows(); ++r)
                if (g->TextMatrix(r, 0) == etichetta)
                    return g->TextMatrix(r, 1);
            return QStringLiteral("<assente>");
        };
        // The draws before the first cycle take no part in the run.
        EXPECT_EQ(valore(QStringLiteral("Frequenza:")), QString::number(totale));
        EXPECT_EQ(valore(QStringLiteral("Ritardo Attuale:")),
                  QString::number(contaAMano(estrazioni, inizio, k.fin, {formazione}, 2, k.ruote).attuale));
        EXPECT_EQ(riga(QStringLiteral("Numero cicli generati:")),
                  QString::number(cicli) + (k.posizione >= 1 ? QStringLiteral(" (di cui uno in corso)") : QString()));
        EXPECT_EQ(riga(QStringLiteral("Frequenza totale:")), QString::number(totale));
        EXPECT_EQ(riga(QStringLiteral("Frequenza massima:")), QStringLiteral("%1 nel ciclo %2").arg(massima).arg(cicloMassimo));
        EXPECT_TRUE(riga(QStringLiteral("Cicli di presenza:")).startsWith(QString::number(presenti) + QStringLiteral(" (")))
            << riga(QStringLiteral("Cicli di presenza:")).toStdString();
    }
    for (int c = 0; c < 2; ++c)
        EXPECT_EQ(f->gridcicli[0]->ColAlignment(c), 1) << c; // read from the left
    fotografa(3, QStringLiteral("cicli_spostati"));
}

} // namespace ricerca_conteggio_test
