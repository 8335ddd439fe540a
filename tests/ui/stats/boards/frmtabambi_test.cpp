// The pair and triple table window driven offscreen on the real archives through its
// controls: the one-wheel, all-wheels and other-game views against the core's grids, the
// drag label, the search dialog and its result window, and pictures of the windows.
#include "ui/stats/finestrareale.h"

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
#include "support/escalpasso.h"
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
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace frmtabambi_test {

class FinestraTabAmbi : public FinestreReali::Prova<QWidget>
{
protected:
    FinestraTabAmbi() : Prova(FinestreReali::Archivi::LottoESuperEnalotto, QStringLiteral("tabambi_"), QSize(1300, 700)) {}
    void prepara() override { FinestreReali::selezionaNumeri(*a); }
    // Answers the next modal dialog: fill sets its controls, then it is confirmed.
    template <typename D, typename F>
    void rispondi(F fill)
    {
        Modali::allaProssima<D>([fill](D *d) {
            fill(*d);
            d->conferma();
        });
    }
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
    EXPECT_EQ(g.FixedRows(), 1) << "the titles stay over the rows scrolled";
    ASSERT_EQ(g.Rows(), atteso.rows());
    for (int r : {0, 1, 2, atteso.rows() / 2, atteso.rows() - 1})
        for (int c = 0; c < atteso.cols(); ++c)
            EXPECT_EQ(g.TextMatrix(r, c), atteso.text(r, c)) << r << "," << c;
    EXPECT_EQ(f->testoTrascinamento(1, 2), g.TextMatrix(1, 2) + "\tBa");
    EXPECT_EQ(f->testoTrascinamento(1, 1), "");
    EXPECT_TRUE(g.Tag().startsWith("Tabellone Analitico Ambi\r\nDa "));
    fotografa(f.get(), "ambi_bari");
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
    fotografa(f.get(), "terni_tutte");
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
    fotografa(f.get(), "ambi_superenalotto");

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
    fotografa(f.get(), "ambi_10elotto");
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
    fotografa(r.get(), "ricerca_intatti", QSize(1000, 500));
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
    fotografa(f.get(), "ambi_tutte_parte");

    f->Combo1->setCurrentIndex(4);
    emit f->Combo1->activated(4);
    ASSERT_TRUE(f->elabora());
    EXPECT_EQ(g.TextMatrix(0, 0), "Mi");
    controllaRighe(g, e, N - 300, 5);
    EXPECT_EQ(f->pannello(2), "Ruota di Milano [4005 AMBI TOTALI]");
    a.finric = N;
    a.resettaAmbiTerni();
}

// Esc during a scan: the first panel says the run stopped; the table of the run before stays
// on show with its range, its print header and its searches (the scan worked apart from it),
// whatever view was chosen for the stopped run.
TEST_F(FinestraTabAmbi, EscDuringTheScanSaysSoAndKeepsTheEarlierTable)
{
    std::unique_ptr<frmTabAmbi> f(ApriTabelloneAmbi(nullptr, 2, 0));
    FlexGrid &g = *f->grid;
    ASSERT_TRUE(f->elabora());
    const int righe = g.Rows();
    ASSERT_GT(righe, 2);
    const QString riga2 = g.TextMatrix(2, 1) + g.TextMatrix(2, 2);
    const QString pannello2 = f->pannello(2);
    const QString tag = g.Tag();
    const std::pair<int, int> viste[] = {{1, 0}, {10, 0}, {4, 3}}; // Cagliari, all wheels, Milano filtered
    for (const auto &[voce, filtro] : viste) {
        SCOPED_TRACE(voce);
        f->Combo1->setCurrentIndex(voce);
        emit f->Combo1->activated(voce);
        f->Combo2->setCurrentIndex(filtro);
        {
            EscAlPasso esc(2);
            EXPECT_FALSE(f->elabora());
        }
        // The table of the run before stays with its range, print header and searches.
        EXPECT_EQ(g.Rows(), righe);
        EXPECT_EQ(g.TextMatrix(2, 1) + g.TextMatrix(2, 2), riga2);
        EXPECT_EQ(f->pannello(1), "Elaborazione interrotta.");
        EXPECT_EQ(f->pannello(2), pannello2);
        EXPECT_EQ(g.Tag(), tag);
        EXPECT_TRUE(f->pulsante("tabella")->isEnabled());
        EXPECT_TRUE(f->pulsante("ricerca")->isEnabled());
        EXPECT_FALSE(f->modello().ruote.empty()) << "the searches read the table on show";
        EXPECT_TRUE(messaggi.isEmpty());
        fotografa(f.get(), "ambi_interrotta");
        f->Combo1->setCurrentIndex(0);
        emit f->Combo1->activated(0);
        f->Combo2->setCurrentIndex(0);
        ASSERT_TRUE(f->elabora());
        EXPECT_EQ(g.Rows(), righe);
        EXPECT_EQ(f->pannello(2), "Ruota di Bari [4005 AMBI TOTALI]");
        EXPECT_TRUE(f->pulsante("ricerca")->isEnabled());
    }
}

using Coppia = std::pair<int, int>;

// The all-wheels pair view worked out from the archive's text: each pair's delay on each of
// the ten regional wheels (walking back from the range's end over the active draws in which
// the wheel was drawn), and the draw of each wheel's row.
struct TutteAForzaBruta
{
    std::map<Coppia, std::array<int, 11>> ritardi; // wheel 1..10, -1 never drawn
    std::array<std::vector<int>, 11> estrazioneRiga;

    TutteAForzaBruta(const std::vector<LottoStorico::Estrazione> &e, int ini, int fin, const std::set<int> &spente)
    {
        for (int k = 1; k <= 10; ++k) {
            int riga = -1;
            for (int d = fin; d >= ini; --d) {
                const auto &n = e[std::size_t(d - 1)].n[std::size_t(k)];
                if (spente.count(d) || n[1] == 0)
                    continue;
                ++riga;
                estrazioneRiga[std::size_t(k)].push_back(d);
                for (int i = 1; i <= 5; ++i)
                    for (int j = i + 1; j <= 5; ++j) {
                        const Coppia c{std::min(n[std::size_t(i)], n[std::size_t(j)]), std::max(n[std::size_t(i)], n[std::size_t(j)])};
                        auto [it, nuovo] = ritardi.try_emplace(c);
                        if (nuovo)
                            it->second.fill(-1);
                        if (it->second[std::size_t(k)] < 0)
                            it->second[std::size_t(k)] = riga;
                    }
            }
        }
    }
    // The smallest delay of a pair over the ten wheels.
    static int minimo(const std::array<int, 11> &r)
    {
        int m = -1;
        for (int k = 1; k <= 10; ++k)
            if (r[std::size_t(k)] >= 0 && (m < 0 || r[std::size_t(k)] < m))
                m = r[std::size_t(k)];
        return m;
    }
};

// The all-wheels pair view of a sub-range with inactive draws against the archive's text: the
// bands of delay 0..6 list, in each wheel's column, the pairs whose smallest delay over the
// ten wheels is that delay and came out on that wheel then ("*" when the wheel's row is
// another draw than the delay's), with "N.A." as entries (distinct pairs), "Cumul." and the
// date of the delay's draw.
TEST_F(FinestraTabAmbi, AllWheelsBandsMatchACountFromTheArchiveText)
{
    const auto e = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    cl_00_archivioita &a = *s->lotto;
    const int N = a.NumeroEstrazioni;
    ASSERT_EQ(int(e.size()), N);
    const int fin = N - 40, ini = N - 4000;
    const std::set<int> spente = {fin - 1, fin - 4};
    a.iniric = ini;
    a.finric = fin;
    for (int d : spente)
        a.setEstrProc(d, false);
    std::unique_ptr<frmTabAmbi> f(ApriTabelloneAmbi(nullptr, 2, 0));
    f->Combo1->setCurrentIndex(10);
    emit f->Combo1->activated(10);
    const bool fatto = f->elabora();
    for (int d : spente)
        a.setEstrProc(d, true);
    a.iniric = 1;
    a.finric = N;
    ASSERT_TRUE(fatto);
    const FlexGrid &g = *f->grid;
    const TutteAForzaBruta b(e, ini, fin, spente);
    std::vector<int> attive;
    for (int d = fin; d >= ini && attive.size() < 10; --d)
        if (!spente.count(d))
            attive.push_back(d);
    int riga = 1, cumul = 0;
    for (int r = 0; r <= 6; ++r) {
        SCOPED_TRACE(r);
        std::set<std::pair<int, QString>> attese; // (wheel, text)
        int distinte = 0;
        for (const auto &[c, rit] : b.ritardi) {
            if (TutteAForzaBruta::minimo(rit) != r)
                continue;
            ++distinte;
            for (int k = 1; k <= 10; ++k)
                if (rit[std::size_t(k)] == r) {
                    const bool altra = b.estrazioneRiga[std::size_t(k)][std::size_t(r)] != attive[std::size_t(r)];
                    attese.insert({k, QStringLiteral("%1.%2").arg(c.first, 2, 10, QLatin1Char('0')).arg(c.second, 2, 10, QLatin1Char('0'))
                                          + (altra ? "*" : "")});
                }
        }
        cumul += distinte;
        ASSERT_GT(distinte, 0);
        ASSERT_EQ(g.TextMatrix(riga, 0), QString::number(r));
        EXPECT_EQ(g.TextMatrix(riga, 1), e[std::size_t(attive[std::size_t(r)] - 1)].data.toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(g.TextMatrix(riga, 12), QStringLiteral("%1 (%2)").arg(attese.size()).arg(distinte));
        EXPECT_EQ(g.TextMatrix(riga, 14), QString::number(cumul));
        std::set<std::pair<int, QString>> lette;
        for (; riga < g.Rows() && g.TextMatrix(riga, 0) == QString::number(r); ++riga)
            for (int k = 1; k <= 10; ++k)
                if (!g.TextMatrix(riga, k + 1).isEmpty())
                    lette.insert({k, g.TextMatrix(riga, k + 1)});
        EXPECT_EQ(lette, attese);
    }
    fotografa(f.get(), "ambi_tutte_sottointervallo");
}

// The table shown after the draws of the archive change: the status bar (and the print
// header) says the table is of the archive as it was, while a change of another game's
// draws, or none, leaves it as it is.
TEST_F(FinestraTabAmbi, AChangeOfTheDrawsIsSaidOverTheTableOfThePreviousArchive)
{
    cl_00_archivioita &a = *s->lotto;
    const int N = a.NumeroEstrazioni;
    const int prima = a.getEstratto(N, 1, 1);
    struct Caso
    {
        const char *cambio;
        int gioco;
        bool cambia, detto;
    };
    const Caso casi[] = {
        {"Lotto table, nothing changed", 0, false, false},
        {"SuperEnalotto table, a Lotto number changed", 1, true, false},
        {"Lotto table, a Lotto number changed", 0, true, true},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.cambio);
        std::unique_ptr<frmTabAmbi> f(ApriTabelloneAmbi(nullptr, 2, k.gioco));
        ASSERT_TRUE(f->elabora());
        const QString intervallo = f->pannello(1), tabella = f->pannello(2);
        if (k.cambia)
            a.setEstratto(N, 1, 1, prima == 90 ? 1 : prima + 1);
        f->aggiornaArchivio();
        a.setEstratto(N, 1, 1, prima);
        if (k.detto) {
            EXPECT_EQ(f->pannello(1), "Archivio modificato, premere Elabora. Tabella precedente: " + intervallo);
            EXPECT_TRUE(f->grid->Tag().contains(f->pannello(1)));
            EXPECT_FALSE(f->pulsante("ricerca")->isEnabled()) << "no search in the previous archive's table";
            fotografa(f.get(), "ambi_archivio_modificato");
            ASSERT_TRUE(f->elabora());
        }
        EXPECT_EQ(f->pannello(1), intervallo);
        EXPECT_EQ(f->pannello(2), tabella);
        EXPECT_EQ(f->pulsante("ricerca")->isEnabled(), k.gioco == 0);
    }
}

// One wheel's pair table against the archive's text, row by row up to delay 80: the pairs
// of each position pair, N.A. (pairs not drawn again since), the expected N.A.T., RSL (the
// nearest newer row where one of the row's pairs came out again) and the date; with the row
// filter only the rows with that many intact pairs, in compact view every row with one.
TEST_F(FinestraTabAmbi, OneWheelRowsMatchACountFromTheArchiveText)
{
    const auto e = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    cl_00_archivioita &a = *s->lotto;
    const int N = a.NumeroEstrazioni;
    ASSERT_EQ(int(e.size()), N);
    struct Caso
    {
        const char *nome;
        int voce, ruota, filtro;
        bool compatta;
    };
    const Caso casi[] = {
        {"Nazionale", 11, 11, 0, false},
        {"Roma, rows with 9 intact pairs", 7, 8, 9, false},
        {"Palermo compact", 6, 7, 0, true},
    };
    const int pos[10][2] = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}};
    std::unique_ptr<frmTabAmbi> f(ApriTabelloneAmbi(nullptr, 2, 0));
    const FlexGrid &g = *f->grid;
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        f->Combo1->setCurrentIndex(k.voce);
        f->Combo2->setCurrentIndex(k.filtro);
        f->Check1->setChecked(k.compatta);
        ASSERT_TRUE(f->elabora());
        // The wheel's rows: its draws back from the range's end.
        std::vector<int> righe;
        for (int d = N; d >= 1 && righe.size() <= 80; --d)
            if (e[std::size_t(d - 1)].n[std::size_t(k.ruota)][1] > 0)
                righe.push_back(d);
        std::map<Ambo, int> ultima; // the newest row of each pair met so far
        std::vector<int> attesi;
        int cumul = 0;
        std::map<int, int> rigaGriglia;
        for (int r = 1; r < g.Rows(); ++r)
            rigaGriglia[g.TextMatrix(r, 0).toInt()] = r;
        for (int r = 0; r <= 80; ++r) {
            const auto &n = e[std::size_t(righe[std::size_t(r)] - 1)].n[std::size_t(k.ruota)];
            int intatti = 0, rsl = r;
            QStringList testi;
            for (const auto &pq : pos) {
                const Ambo c{std::min(n[std::size_t(pq[0])], n[std::size_t(pq[1])]), std::max(n[std::size_t(pq[0])], n[std::size_t(pq[1])])};
                testi << QStringLiteral("%1.%2").arg(c.first, 2, 10, QLatin1Char('0')).arg(c.second, 2, 10, QLatin1Char('0'));
                const auto it = ultima.find(c);
                if (it == ultima.end())
                    ++intatti;
                else
                    rsl = std::min(rsl, it->second);
            }
            for (const auto &pq : pos)
                ultima[{std::min(n[std::size_t(pq[0])], n[std::size_t(pq[1])]), std::max(n[std::size_t(pq[0])], n[std::size_t(pq[1])])}] = r;
            const bool mostrata = k.filtro ? intatti == k.filtro : !k.compatta || intatti > 0;
            ASSERT_EQ(rigaGriglia.count(r) > 0, mostrata) << r;
            if (!mostrata)
                continue;
            cumul += intatti;
            const int riga = rigaGriglia[r];
            SCOPED_TRACE(r);
            EXPECT_EQ(g.TextMatrix(riga, 1), e[std::size_t(righe[std::size_t(r)] - 1)].data.toString(QStringLiteral("dd.MM.yyyy")));
            for (int j = 0; j < 10; ++j)
                EXPECT_EQ(g.TextMatrix(riga, j + 2), testi[j]) << j;
            EXPECT_EQ(g.TextMatrix(riga, 12), QString::number(intatti));
            EXPECT_NEAR(g.TextMatrix(riga, 13).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
                        10.0 * std::pow(3995.0 / 4005.0, r), 0.005);
            EXPECT_EQ(g.TextMatrix(riga, 14), QString::number(cumul));
            EXPECT_EQ(g.TextMatrix(riga, 15), QString::number(rsl));
        }
    }
}

} // namespace frmtabambi_test
