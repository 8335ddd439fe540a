// Never-drawn triples driven through their controls on the real Lotto archive: the two runs
// chosen by the caption, the list against the computations, the sort and renumbering, the
// "Tabella" button enabled only by a run that got to its list, and the tabs of each opener.
#include "ui/stats/finestrareale.h"

#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/esportahtml.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/serviziui.h>
#include <stats/tables/apritabelle.h>
#include <stats/tables/frmtva.h>
#include <stats/tables/ternivergini.h>

#include "support/celletagliate.h"
#include "support/escalpasso.h"
#include "support/fotografie.h"
#include "support/lottostorico.h"
#include "support/testpaths.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace frmtva_test {

class FinestraTerni : public FinestreReali::Prova<QWidget>
{
protected:
    FinestraTerni() : Prova(FinestreReali::Archivi::Lotto, {}, QSize(900, 560)) {}
    void prepara() override
    {
        FinestreReali::selezionaNumeri(*a);
        FinestreReali::selezionaRuote(*a);
    }
    void ripristina() override { ArchiviReali::ripristinaSelezioni(*a); }
};

TEST_F(FinestraTerni, PerPairListsTheTriplesWithTheirStatistics)
{
    std::unique_ptr<frmTVA> f(ApriTVA(nullptr, true));
    EXPECT_EQ(f->Caption(), QStringLiteral("Terni Vergini per Ambo"));
    EXPECT_FALSE(f->schedaVisibile(1));
    EXPECT_FALSE(f->schedaVisibile(2));
    // No wheel selected: the archive's message, and "Tabella" stays off.
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, false);
    f->CmdElabora->click();
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    // One wheel over a short range, head number 17.
    a->setRuotaSel(3, true);
    a->iniric = 7000;
    a->finric = 7150;
    f->Combo1->setCurrentIndex(17);
    f->CmdElabora->click();
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    TerniVergini::RisultatoAmbo r;
    TerniVergini::PerAmbo(*a, 17, r);
    FlexGrid &g = *f->grid;
    ASSERT_FALSE(r.terni.empty());
    ASSERT_EQ(g.Rows(), int(r.terni.size()) + 1);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Terni vergini"));
    for (int i : {1, int(r.terni.size())}) {
        const TerniVergini::TernoAmbo &t = r.terni[std::size_t(i - 1)];
        EXPECT_EQ(g.TextMatrix(i, 0), QString::number(i));
        EXPECT_EQ(g.TextMatrix(i, 1), QStringLiteral("%1.%2.%3").arg(t.a, 2, 10, QLatin1Char('0')).arg(t.b, 2, 10, QLatin1Char('0')).arg(t.c, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(g.TextMatrix(i, 2), QString::number(t.ritardo));
        EXPECT_EQ(g.TextMatrix(i, 3), QString::number(t.frequenza));
        EXPECT_EQ(g.TextMatrix(i, 4), QString::number(t.storico));
    }
    EXPECT_TRUE(f->Text1->text().contains(QStringLiteral(" - Filtro capogioco: 17")));
    EXPECT_TRUE(f->Text1->text().endsWith(QStringLiteral("%1 terni vergini rilevati").arg(r.terni.size())));
    EXPECT_EQ(g.Tag(), f->Caption() + QStringLiteral("\r\n") + f->Text1->text());
    fotografa(f.get(), "terni_ambo");
    // The first header click sorts descending; column 0 is renumbered.
    f->ordina(2);
    for (int i = 2; i < g.Rows(); ++i)
        ASSERT_GE(g.TextMatrix(i - 1, 2).toInt(), g.TextMatrix(i, 2).toInt());
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 0), QString::number(g.Rows() - 1));
    f->ordina(1); // text, ascending
    for (int i = 2; i < g.Rows(); ++i)
        ASSERT_LT(g.TextMatrix(i - 1, 1), g.TextMatrix(i, 1));
}

TEST_F(FinestraTerni, OnAllWheelsFillsTheListAndBothDistributions)
{
    std::unique_ptr<frmTVA> f(ApriTVA(nullptr, false));
    EXPECT_EQ(f->Caption(), QStringLiteral("Terni Vergini a Tutte"));
    EXPECT_TRUE(f->schedaVisibile(1));
    EXPECT_TRUE(f->schedaVisibile(2));
    a->iniric = 6800;
    a->finric = 7370;
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n % 2 == 1);
    f->CmdElabora->click();
    EXPECT_TRUE(messaggi.isEmpty());
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    TerniVergini::RisultatoTutte r;
    TerniVergini::ATutte(*a, 0, r);
    ASSERT_FALSE(r.troppi);
    FlexGrid &g = *f->grid, &g2 = *f->grid2, &g3 = *f->grid3;
    ASSERT_EQ(g.Rows(), int(r.terni.size()) + 1);
    ASSERT_EQ(g2.Rows(), int(r.estrazioni.size()) + 1);
    ASSERT_EQ(g3.Rows(), 12);
    EXPECT_EQ(g.TextMatrix(1, 2), QString::number(r.terni[0].ritardi[0]));
    const auto &ultima = r.estrazioni.back();
    EXPECT_EQ(g2.TextMatrix(g2.Rows() - 1, 2), QString::number(ultima.cumulata));
    EXPECT_EQ(g2.TextMatrix(g2.Rows() - 1, 3), QString::number(117480 - ultima.cumulata));
    EXPECT_EQ(g2.TextMatrix(1, 4), QStringLiteral("100") + QLocale().decimalPoint() + QStringLiteral("00"));
    EXPECT_EQ(g3.TextMatrix(11, 1), QString::number(r.cadute[0]));
    EXPECT_EQ(g3.TextMatrix(1, 1), QString::number(r.cadute[1]));
    EXPECT_EQ(g3.TextMatrix(5, 3), QString::number(r.ritardo[5]));
    EXPECT_TRUE(g2.Tag().endsWith(QStringLiteral("La distribuzione tiene conto di tutti i 90 numeri")));
    EXPECT_TRUE(f->Text1->text().endsWith(QStringLiteral("Totale terni vergini rilevati: %1").arg(r.terni.size())));
    fotografa(f.get(), "terni_tutte");
    f->SSTab1->setCurrentIndex(1);
    fotografa(f.get(), "terni_tutte_estrazioni");
    f->SSTab1->setCurrentIndex(2);
    fotografa(f.get(), "terni_tutte_ruote");
    // Too many virgin triples: the message, the grids hidden.
    a->iniric = a->finric = 7370;
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, true);
    f->CmdElabora->click();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].startsWith(QStringLiteral("I terni vergini rilevati")));
    EXPECT_FALSE(f->grid->isVisibleTo(f.get()));
}

// A run refused for too many virgin triples, after a run that listed its triples: each tab,
// as "Tabella" prints or exports it, holds nothing of the run before, neither its rows nor
// its title, while the description box already speaks of the refused run. The next run
// that lists shows the three tabs again.
TEST_F(FinestraTerni, ARunRefusedForTooManyTriplesLeavesNothingOfTheRunBeforeToExport)
{
    const int N = a->NumeroEstrazioni;
    std::unique_ptr<frmTVA> f(ApriTVA(nullptr, false));
    a->iniric = N - 999;
    a->finric = N;
    f->Combo1->setCurrentIndex(33);
    f->CmdElabora->click();
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    const std::array<FlexGrid *, 3> schede{f->grid, f->grid2, f->grid3};
    // What the listing run left in each tab: its title and the texts of its data rows.
    std::array<QString, 3> titoli;
    std::array<QStringList, 3> righe;
    const auto testiRighe = [](const FlexGrid &g) {
        QStringList t;
        for (int r = 1; r < g.Rows(); ++r)
            t << g.TextMatrix(r, 1);
        return t;
    };
    for (std::size_t i = 0; i < schede.size(); ++i) {
        titoli[i] = schede[i]->Tag();
        ASSERT_FALSE(titoli[i].isEmpty());
        righe[i] = testiRighe(*schede[i]);
        ASSERT_FALSE(righe[i].isEmpty());
    }

    // One draw with every number: nearly all 117480 triples are virgin.
    a->iniric = a->finric = N;
    f->Combo1->setCurrentIndex(0);
    f->CmdElabora->click();
    ASSERT_EQ(messaggi.size(), 1);
    ASSERT_TRUE(messaggi[0].contains(QStringLiteral("sono troppi per essere visualizzati nella lista")));
    EXPECT_EQ(f->Text1->text(), a->stringaEstremi(0, 0, false) + QStringLiteral("\r\nNumeri selezionati: 90"));
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    for (std::size_t i = 0; i < schede.size(); ++i) {
        SCOPED_TRACE(i);
        f->SSTab1->setCurrentIndex(int(i));
        f->CmdTabella->click();
        ASSERT_EQ(ServiziUi::ControlloMenu(), schede[i]);
        const FlexGrid &g = *schede[i];
        EXPECT_FALSE(g.isVisibleTo(f.get()));
        EXPECT_TRUE(g.Tag().isEmpty()) << g.Tag().toStdString();
        // The page an export writes, titled by the grid itself as the main window's menu does.
        const QString pagina = Principale::PaginaHtml(g.snapshot(), QString(), Principale::OpzioniHtml{}).join(QLatin1Char('\n'));
        EXPECT_FALSE(pagina.contains(titoli[i].section(QStringLiteral("\r\n"), 1, 1).toHtmlEscaped()));
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                ASSERT_TRUE(g.TextMatrix(r, c).isEmpty()) << r << "," << c << ": " << g.TextMatrix(r, c).toStdString();
        // Bare headers: no row of the listing is left, at most the eleven rows of the wheels' tab.
        EXPECT_LE(g.Rows(), 12);
    }
    ServiziUi::ImpostaControlloMenu(nullptr);

    a->iniric = N - 999;
    a->finric = N;
    f->Combo1->setCurrentIndex(33);
    f->CmdElabora->click();
    ASSERT_EQ(messaggi.size(), 1);
    for (std::size_t i = 0; i < schede.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(schede[i]->isVisibleTo(f.get()));
        EXPECT_EQ(schede[i]->Tag(), titoli[i]);
        EXPECT_EQ(testiRighe(*schede[i]), righe[i]);
    }
}

// Two decimals as the user's number format writes them.
QString dueDecimali(double v)
{
    return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// The per-pair list counted by hand from the archive's text over a part of it: the triples
// with the head number none of whose pairs came out on the chosen wheels, each with its
// ambata figures there (draws counted when one of the wheels was drawn): draws since any of
// its numbers came out, outcomes, and the longest wait that ended with an outcome.
struct TernoAmbata
{
    int a, b, c, rit = 0, fre = 0, sto = 0;
};

std::vector<TernoAmbata> terniPerAmboAMano(const std::vector<LottoStorico::Estrazione> &e, int ini, int fin,
                                           const std::vector<int> &ruote, int h)
{
    std::set<std::pair<int, int>> usciti;
    for (int d = ini; d <= fin; ++d)
        for (int w : ruote)
            for (int p = 1; p <= 5; ++p)
                for (int q = p + 1; q <= 5; ++q) {
                    const int x = e[std::size_t(d - 1)].n[std::size_t(w)][std::size_t(p)];
                    const int y = e[std::size_t(d - 1)].n[std::size_t(w)][std::size_t(q)];
                    if (x > 0 && y > 0)
                        usciti.insert({std::min(x, y), std::max(x, y)});
                }
    std::vector<TernoAmbata> out;
    for (int a = 1; a <= 88; ++a)
        for (int b = a + 1; b <= 89; ++b)
            for (int c = b + 1; c <= 90; ++c) {
                if ((h && a != h && b != h && c != h) || usciti.count({a, b}) || usciti.count({a, c})
                    || usciti.count({b, c}))
                    continue;
                TernoAmbata t{a, b, c};
                int attesa = 0, record = -1;
                for (int d = ini; d <= fin; ++d) {
                    const LottoStorico::Estrazione &x = e[std::size_t(d - 1)];
                    if (std::none_of(ruote.begin(), ruote.end(), [&](int w) { return x.n[std::size_t(w)][1] != 0; }))
                        continue;
                    int volte = 0;
                    for (int w : ruote)
                        volte += LottoStorico::volte(x, w, a) + LottoStorico::volte(x, w, b) + LottoStorico::volte(x, w, c);
                    t.fre += volte;
                    if (volte == 0) {
                        ++attesa;
                        continue;
                    }
                    record = std::max(record, attesa);
                    attesa = 0;
                }
                t.rit = attesa;
                t.sto = std::max(record, 0);
                out.push_back(t);
            }
    return out;
}

// The per-pair list on one wheel and on a few, over parts of the archive moved with the
// window open: every triple and its figures against a count by hand; between runs the list
// and its description stay those of the run that made them.
TEST_F(FinestraTerni, PerPairListMatchesACountByHandOverChangingWheelsAndRanges)
{
    const auto e = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    ASSERT_EQ(int(e.size()), a->NumeroEstrazioni);
    const int N = a->NumeroEstrazioni;
    struct Caso
    {
        std::vector<int> ruote;
        int ini, fin, h;
    };
    const Caso casi[] = {{{3}, N - 300, N - 100, 17}, {{1, 6, 11}, N - 60, N, 88}, {{10}, 2001, 2400, 1}};
    std::unique_ptr<frmTVA> f(ApriTVA(nullptr, true));
    FlexGrid &g = *f->grid;
    const int rs = Principale::RitStorico();
    for (const Caso &k : casi) {
        SCOPED_TRACE(QStringLiteral("%1-%2 capogioco %3").arg(k.ini).arg(k.fin).arg(k.h).toStdString());
        const QStringList prima = {g.TextMatrix(1, 1), g.TextMatrix(1, 2), f->Text1->text(), g.Tag()};
        a->iniric = k.ini;
        a->finric = k.fin;
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, std::find(k.ruote.begin(), k.ruote.end(), w) != k.ruote.end());
        f->Combo1->setCurrentIndex(k.h);
        EXPECT_EQ((QStringList{g.TextMatrix(1, 1), g.TextMatrix(1, 2), f->Text1->text(), g.Tag()}), prima);
        f->CmdElabora->click();
        ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(f->Text1->text().startsWith(a->stringaEstremi(0, 0, false) + QStringLiteral("\r\nN.ro ruote: %1     [").arg(k.ruote.size())));
        const auto attesi = terniPerAmboAMano(e, k.ini, k.fin, k.ruote, k.h);
        ASSERT_FALSE(attesi.empty());
        ASSERT_EQ(g.Rows(), int(attesi.size()) + 1);
        EXPECT_TRUE(f->Text1->text().endsWith(QStringLiteral("\r\n%1 terni vergini rilevati").arg(attesi.size())));
        for (std::size_t i = 0; i < attesi.size(); ++i) {
            const TernoAmbata &t = attesi[i];
            const int r = int(i) + 1;
            ASSERT_EQ(g.TextMatrix(r, 1), QStringLiteral("%1.%2.%3").arg(t.a, 2, 10, QLatin1Char('0')).arg(t.b, 2, 10, QLatin1Char('0')).arg(t.c, 2, 10, QLatin1Char('0')));
            EXPECT_EQ(g.TextMatrix(r, 0), QString::number(r));
            EXPECT_EQ(g.TextMatrix(r, 2), QString::number(t.rit)) << r;
            EXPECT_EQ(g.TextMatrix(r, 3), QString::number(t.fre)) << r;
            EXPECT_EQ(g.TextMatrix(r, 4), QString::number(t.sto + rs)) << r;
        }
        EXPECT_TRUE(celleTagliate(g).isEmpty()) << celleTagliate(g).join(QLatin1Char('\n')).toStdString();
    }
    fotografa(f.get(), "terni_ambo_tre_ruote");
}

// The run on all wheels counted by hand from the archive's text, every number selected and a
// head number: a triple with it falls at its first outcome on a regional wheel, on the lowest
// wheel of its draw; the list holds those never fallen with the current delays of their
// numbers, the distributions the falls draw by draw and wheel by wheel.
struct CadutaTerni
{
    std::vector<std::array<int, 3>> vergini;
    std::array<int, 91> ritardo{};
    std::vector<int> nuove; // per draw of the range
    std::array<int, 11> cadute{}, ritardoRuota{}, storicoRuota{};
};

CadutaTerni terniATutteAMano(const std::vector<LottoStorico::Estrazione> &e, int ini, int fin, int h)
{
    CadutaTerni t;
    std::set<std::array<int, 3>> caduti;
    std::array<int, 91> visto{};
    std::array<int, 11> ultimaCaduta{};
    int c = 0;
    for (int d = ini; d <= fin; ++d) {
        const LottoStorico::Estrazione &x = e[std::size_t(d - 1)];
        ++c; // every wheel selected: each draw counts
        int nuove = 0;
        for (int w = 1; w <= 10; ++w) {
            std::array<int, 5> n{};
            for (int p = 1; p <= 5; ++p) {
                n[std::size_t(p - 1)] = x.n[std::size_t(w)][std::size_t(p)];
                visto[std::size_t(n[std::size_t(p - 1)])] = c;
            }
            if (n[0] == 0)
                continue;
            std::sort(n.begin(), n.end());
            int nuoveRuota = 0;
            for (int i = 0; i < 5; ++i)
                for (int j = i + 1; j < 5; ++j)
                    for (int k = j + 1; k < 5; ++k) {
                        const std::array<int, 3> terno{n[std::size_t(i)], n[std::size_t(j)], n[std::size_t(k)]};
                        if (h && std::find(terno.begin(), terno.end(), h) == terno.end())
                            continue;
                        if (caduti.insert(terno).second)
                            ++nuoveRuota;
                    }
            if (nuoveRuota > 0) {
                t.cadute[std::size_t(w)] += nuoveRuota;
                t.storicoRuota[std::size_t(w)] = std::max(t.storicoRuota[std::size_t(w)], c - ultimaCaduta[std::size_t(w)] - 1);
                ultimaCaduta[std::size_t(w)] = c;
            }
            nuove += nuoveRuota;
        }
        if (nuove > 0) {
            t.cadute[0] += nuove;
            t.storicoRuota[0] = std::max(t.storicoRuota[0], c - ultimaCaduta[0] - 1);
            ultimaCaduta[0] = c;
        }
        t.nuove.push_back(nuove);
    }
    for (int n = 1; n <= 90; ++n)
        t.ritardo[std::size_t(n)] = c - visto[std::size_t(n)];
    for (int w = 0; w <= 10; ++w)
        t.ritardoRuota[std::size_t(w)] = c - ultimaCaduta[std::size_t(w)];
    for (int a = 1; a <= 88; ++a)
        for (int b = a + 1; b <= 89; ++b)
            for (int cc = b + 1; cc <= 90; ++cc)
                if ((!h || a == h || b == h || cc == h) && !caduti.count({a, b, cc}))
                    t.vergini.push_back({a, b, cc});
    return t;
}

// All three tabs over parts of the archive moved with the window open, against a count by
// hand; between runs the list and its description stay those of the run that made them.
TEST_F(FinestraTerni, OnAllWheelsMatchesACountByHandOverChangingRanges)
{
    const auto e = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    ASSERT_EQ(int(e.size()), a->NumeroEstrazioni);
    const int N = a->NumeroEstrazioni;
    struct Caso
    {
        int ini, fin, h;
    };
    const Caso casi[] = {{N - 999, N, 33}, {N - 3999, N - 3000, 90}, {2001, 3000, 1}};
    std::unique_ptr<frmTVA> f(ApriTVA(nullptr, false));
    FlexGrid &g = *f->grid, &g2 = *f->grid2, &g3 = *f->grid3;
    const int rs = Principale::RitStorico();
    for (const Caso &k : casi) {
        SCOPED_TRACE(QStringLiteral("%1-%2 capogioco %3").arg(k.ini).arg(k.fin).arg(k.h).toStdString());
        const QStringList prima = {g.TextMatrix(1, 1), g3.TextMatrix(1, 1), f->Text1->text(), g.Tag()};
        a->iniric = k.ini;
        a->finric = k.fin;
        f->Combo1->setCurrentIndex(k.h);
        EXPECT_EQ((QStringList{g.TextMatrix(1, 1), g3.TextMatrix(1, 1), f->Text1->text(), g.Tag()}), prima);
        f->CmdElabora->click();
        ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
        const CadutaTerni t = terniATutteAMano(e, k.ini, k.fin, k.h);
        EXPECT_TRUE(f->Text1->text().startsWith(a->stringaEstremi(0, 0, false) + QStringLiteral("\r\nNumeri selezionati: 90 - Filtro capogioco: %1").arg(k.h)));
        EXPECT_TRUE(f->Text1->text().endsWith(QStringLiteral("Totale terni vergini rilevati: %1").arg(t.vergini.size())));
        ASSERT_EQ(g.Rows(), int(t.vergini.size()) + 1);
        for (std::size_t i = 0; i < t.vergini.size(); ++i) {
            const auto &v = t.vergini[i];
            const int r = int(i) + 1;
            ASSERT_EQ(g.TextMatrix(r, 1), QStringLiteral("%1.%2.%3").arg(v[0], 2, 10, QLatin1Char('0')).arg(v[1], 2, 10, QLatin1Char('0')).arg(v[2], 2, 10, QLatin1Char('0')));
            int somma = 0;
            for (int j = 0; j < 3; ++j) {
                const int rit = t.ritardo[std::size_t(v[std::size_t(j)])];
                EXPECT_EQ(g.TextMatrix(r, 2 + j), QString::number(rit)) << r;
                somma += rit;
            }
            EXPECT_EQ(g.TextMatrix(r, 5), dueDecimali(somma / 3.0)) << r;
        }
        ASSERT_EQ(g2.Rows(), k.fin - k.ini + 2);
        int cumulata = 0;
        for (int r = 1; r < g2.Rows(); ++r) {
            const int nuove = t.nuove[std::size_t(r - 1)];
            EXPECT_EQ(g2.TextMatrix(r, 0), a->StrData(k.ini + r - 1));
            EXPECT_EQ(g2.TextMatrix(r, 1), QString::number(nuove)) << r;
            // The share of the followed triples (those with the head number) still standing.
            EXPECT_EQ(g2.TextMatrix(r, 4), dueDecimali((3916 - cumulata) * 100.0 / 3916)) << r;
            cumulata += nuove;
            EXPECT_EQ(g2.TextMatrix(r, 2), QString::number(cumulata)) << r;
            EXPECT_EQ(g2.TextMatrix(r, 3), QString::number(3916 - cumulata)) << r;
        }
        // Captions and figures whole in the three tabs.
        for (const FlexGrid *x : {&g, &g2, &g3})
            EXPECT_TRUE(celleTagliate(*x).isEmpty()) << celleTagliate(*x).join(QLatin1Char('\n')).toStdString();
        for (int r = 1; r <= 11; ++r) {
            const int w = r == 11 ? 0 : r;
            SCOPED_TRACE(r);
            EXPECT_EQ(g3.TextMatrix(r, 1), QString::number(t.cadute[std::size_t(w)]));
            EXPECT_EQ(g3.TextMatrix(r, 2), t.cadute[0] == 0 ? QStringLiteral("-")
                                                            : dueDecimali(t.cadute[std::size_t(w)] * 100.0 / t.cadute[0]));
            EXPECT_EQ(g3.TextMatrix(r, 3), QString::number(t.ritardoRuota[std::size_t(w)]));
            EXPECT_EQ(g3.TextMatrix(r, 4), QString::number(t.storicoRuota[std::size_t(w)] + rs));
        }
    }
    fotografa(f.get(), "terni_tutte_capogioco");
}

// The main window's strip with Esc held when the listing reaches a first number, as a
// player presses it part way through the list.
EscAlPasso escAlPrimoNumero(int numero)
{
    return EscAlPasso([numero](double minimo, double massimo, double valore) {
        return minimo == 1 && massimo == 88 && valore == numero;
    });
}

// Esc part way through the list, in both runs: the triples listed before it stay, and the
// window says the search was not completed where a print or export of the list shows it.
TEST_F(FinestraTerni, EscPartWayThroughTheListSaysTheSearchIsIncomplete)
{
    const int N = a->NumeroEstrazioni;
    a->iniric = N - 150;
    a->finric = N;
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 4);
    std::unique_ptr<frmTVA> perAmbo(ApriTVA(nullptr, true));
    {
        const EscAlPasso esc = escAlPrimoNumero(30);
        perAmbo->CmdElabora->click();
    }
    const FlexGrid &g = *perAmbo->grid;
    ASSERT_GT(g.Rows(), 1);
    EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 1).left(2).toInt(), 29);
    EXPECT_TRUE(perAmbo->Text1->text().endsWith(
        QStringLiteral("\r\nRicerca non completata.\r\n%1 terni vergini rilevati").arg(g.Rows() - 1)));
    EXPECT_EQ(g.Tag(), perAmbo->Caption() + QStringLiteral("\r\n") + perAmbo->Text1->text());
    EXPECT_TRUE(perAmbo->CmdTabella->isEnabled());

    std::unique_ptr<frmTVA> tutte(ApriTVA(nullptr, false));
    tutte->Combo1->setCurrentIndex(0);
    a->iniric = N - 2000;
    {
        const EscAlPasso esc = escAlPrimoNumero(30);
        tutte->CmdElabora->click();
    }
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    const FlexGrid &t = *tutte->grid;
    ASSERT_GT(t.Rows(), 2);
    EXPECT_EQ(t.TextMatrix(t.Rows() - 1, 0), modLanguage::TestoLingua("ricercanoncompl", "stat", "Ricerca non completata"));
    EXPECT_EQ(t.TextMatrix(t.Rows() - 2, 1).left(2).toInt(), 29);
    EXPECT_TRUE(tutte->Text1->text().endsWith(QStringLiteral("Totale terni vergini rilevati: %1").arg(t.Rows() - 2)));
    EXPECT_EQ(tutte->grid3->Rows(), 12);
    fotografa(tutte.get(), "terni_tutte_interrotta");
}

} // namespace frmtva_test
