// Synchronous numbers and the synchronous quintuples filter driven through their controls on
// the real Lotto archive: the grids against the computations and against counts by hand, the
// summary row, the status bar and titles, the sort of the per-wheel table (a date sort moves
// the rows' colours, the arrow shows the real order); with the never-drawn triples, a draw
// appended while the windows are open.
#include "ui/stats/finestrareale.h"

#include <controls/vqbuttons_h.h>
#include <core/esportazioni.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <print/cl_stampa.h>
#include <stats/tables/apritabelle.h>
#include <stats/tables/cinquinesincrone.h>
#include <stats/tables/frmambi.h>
#include <stats/tables/frmcinqsincr.h>
#include <stats/tables/frmsincrononi.h>
#include <stats/tables/frmtva.h>
#include <stats/tables/sincrononi.h>

#include "support/celletagliate.h"
#include "support/escalpasso.h"
#include "support/estrazioneinserita.h"
#include "support/fotografie.h"
#include "support/lottostorico.h"
#include "support/testpaths.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QLabel>
#include <QTemporaryDir>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace frmsincrononi_test {

// The sort arrow in a header cell: up (ascending) or down.
bool frecciaSu(FlexGrid &g, int colonna)
{
    g.setRow(0);
    g.setCol(colonna);
    const QImage x = g.CellPicture().toImage();
    if (x == Principale::ImmagineFreccia(true).toImage())
        return true;
    EXPECT_EQ(x, Principale::ImmagineFreccia(false).toImage()) << "no arrow in column " << colonna;
    return false;
}

class FinestreSincronismo : public FinestreReali::Prova<QWidget>
{
protected:
    FinestreSincronismo() : Prova(FinestreReali::Archivi::Lotto, {}, QSize(1000, 520)) {}
    void ripristina() override { ArchiviReali::ripristinaSelezioni(*a); }
};

TEST_F(FinestreSincronismo, SincrononiFillOneRowPerWheelAndTheMaxRow)
{
    std::unique_ptr<frmSincrononi> f(ApriSincrononi(nullptr));
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    f->Combo1->setCurrentIndex(1); // level 2
    f->CmdElabora->click();
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    FlexGrid &g = *f->grid;
    ASSERT_EQ(g.Rows(), 13);
    ASSERT_EQ(g.Cols(), 8);
    Sincrononi::Risultato r;
    ASSERT_TRUE(Sincrononi::Calcola(*a, 2, r));
    int maxRc = 0, maxSto = 0;
    for (int w = 1; w <= 11; ++w) {
        const Sincrononi::Ruota &x = r.ruote[std::size_t(w)];
        EXPECT_EQ(g.TextMatrix(w, 0), Principale::SiglaRuota(w));
        EXPECT_EQ(g.TextMatrix(w, 1), QString::number(x.Rc));
        EXPECT_EQ(g.TextMatrix(w, 2).split(QLatin1Char('.')).size(), x.numeri.empty() ? 1 : 2);
        EXPECT_EQ(g.TextMatrix(w, 3), QString::number(x.posizione) + QStringLiteral("°"));
        EXPECT_EQ(g.TextMatrix(w, 4), QString::number(x.Sto + Principale::RitStorico()));
        EXPECT_EQ(g.TextMatrix(w, 6), a->StrData(x.estrazioneSto));
        EXPECT_EQ(g.TextMatrix(w, 7), QString::number(x.sincroni));
        maxRc = std::max(maxRc, x.Rc);
        maxSto = std::max(maxSto, x.Sto + Principale::RitStorico());
    }
    EXPECT_EQ(g.TextMatrix(12, 0), QStringLiteral("Max"));
    EXPECT_EQ(g.TextMatrix(12, 1), QString::number(maxRc));
    EXPECT_EQ(g.TextMatrix(12, 4), QString::number(maxSto));
    EXPECT_TRUE(g.TextMatrix(12, 2).isEmpty());
    EXPECT_TRUE(g.TextMatrix(1, 2).contains(QLatin1Char('.')));
    EXPECT_EQ(g.Tag(), QStringLiteral("Sincrononi di livello 2\r\n") + a->stringaEstremi(0, 0, false));
    EXPECT_EQ(f->Text1->text(), g.Tag());
    g.setRow(11);
    g.setCol(3);
    EXPECT_EQ(g.CellBackColor(), 0x00DEDEDEu);
    fotografa(f.get(), "sincrononi");

    // Esc part way: the grid cut to its header, the summary replaced by the notice.
    {
        EscAlPasso esc(2);
        f->CmdElabora->click();
    }
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("Elaborazione interrotta dall'utente."));
    EXPECT_TRUE(g.Tag().isEmpty());
    EXPECT_FALSE(f->CmdTabella->isEnabled());
}

TEST_F(FinestreSincronismo, QuintuplesFillBothGridsAndSortByDateWithTheirColours)
{
    std::unique_ptr<frmCinqSincr> f(ApriCinqSincr(nullptr));
    EXPECT_FALSE(f->pulsante(QStringLiteral("tabella"))->isEnabled());
    f->Combo1->setCurrentIndex(1); // >= 2 sincroni
    f->Check1->setChecked(true);
    f->pulsante(QStringLiteral("elabora"))->trigger();
    EXPECT_TRUE(f->pulsante(QStringLiteral("tabella"))->isEnabled());
    CinquineSincrone::Risultato r;
    CinquineSincrone::Calcola(*a, {1, 227, true}, r);
    FlexGrid &g1 = *f->grid1;
    ASSERT_EQ(g1.Rows(), 12);
    EXPECT_EQ(g1.TextMatrix(0, 3), QStringLiteral("Fre.Coppie"));
    for (int w = 1; w <= 11; ++w) {
        const CinquineSincrone::Ruota &x = r.ruote[std::size_t(w)];
        EXPECT_EQ(g1.TextMatrix(w, 1), QString::number(x.gapCorrente));
        EXPECT_EQ(g1.TextMatrix(w, 2), QString::number(x.gapMassimo));
        EXPECT_EQ(g1.TextMatrix(w, 3), QString::number(x.schemi));
        EXPECT_EQ(g1.TextMatrix(w, 4), QString::number(x.contate));
        EXPECT_TRUE(g1.TextMatrix(w, 5).startsWith(QString::number(x.qualificate) + QStringLiteral(" (")));
        EXPECT_EQ(g1.TextMatrix(w, 6), QString::number(x.attesaMassima));
        EXPECT_EQ(g1.TextMatrix(w, 7), a->StrData(x.estrazioneGap));
    }
    FlexGrid &g2 = *f->grid2;
    ASSERT_EQ(g2.Rows(), 2 + int(r.daSfaldare.size()));
    ASSERT_FALSE(r.daSfaldare.empty());
    EXPECT_EQ(g2.TextMatrix(0, 5), a->stringaEstremi(0, 0, false));
    EXPECT_EQ(g2.TextMatrix(1, 8), QStringLiteral("Rit"));
    const CinquineSincrone::DaSfaldare &ultimo = r.daSfaldare.back();
    const int riga = g2.Rows() - 1;
    EXPECT_EQ(g2.TextMatrix(riga, 0), QString::number(ultimo.estrazione));
    EXPECT_EQ(g2.TextMatrix(riga, 8), QString::number(ultimo.ritardo));
    for (int q = 0; q < 5; ++q)
        EXPECT_EQ(g2.TextMatrix(riga, 3 + q).startsWith(QLatin1Char('[')), ultimo.segnati[std::size_t(q)]);
    EXPECT_EQ(f->pannello(1), QStringLiteral("Filtro: >= 2 sincroni"));
    EXPECT_EQ(f->pannello(3), QStringLiteral("Gioco Ristretto"));
    EXPECT_TRUE(g1.Tag().startsWith(QStringLiteral("Filtro Cinquine Sincrone\r\nValori storici\r\nFiltro:")));
    EXPECT_TRUE(g2.Tag().startsWith(QStringLiteral("Filtro Cinquine Sincrone\r\nCinquine da sfaldare per estratto")));
    fotografa(f.get(), "cinquine");
    f->SSTab1->setCurrentIndex(1);
    fotografa(f.get(), "cinquine_sfaldare");
    f->SSTab1->setCurrentIndex(0);

    // The date column: the first click sorts ascending; the grey Nazionale row keeps its colour.
    auto rigaDi = [&](const QString &nome) {
        for (int i = 1; i <= 11; ++i)
            if (g1.TextMatrix(i, 0) == nome)
                return i;
        return -1;
    };
    f->ordina(7);
    QList<QDate> date;
    for (int i = 1; i <= 11; ++i)
        date << QDate::fromString(g1.TextMatrix(i, 7), QStringLiteral("dd.MM.yyyy"));
    for (int i = 1; i < date.size(); ++i)
        EXPECT_LE(date[i - 1], date[i]);
    EXPECT_TRUE(frecciaSu(g1, 7));
    const int naz = rigaDi(Principale::NomeRuota(11));
    ASSERT_GT(naz, 0);
    for (int i = 1; i <= 11; ++i) {
        g1.setRow(i);
        g1.setCol(2);
        EXPECT_EQ(g1.CellBackColor(), i == naz ? 0x00E9E9E9u : 0u) << i;
    }
    // The next click inverts the flag: a numeric column then sorts ascending, the third click
    // descending.
    f->ordina(4);
    for (int i = 2; i <= 11; ++i)
        EXPECT_LE(g1.TextMatrix(i - 1, 4).toInt(), g1.TextMatrix(i, 4).toInt());
    EXPECT_TRUE(frecciaSu(g1, 4));
    f->ordina(4);
    for (int i = 2; i <= 11; ++i)
        EXPECT_GE(g1.TextMatrix(i - 1, 4).toInt(), g1.TextMatrix(i, 4).toInt());
    EXPECT_FALSE(frecciaSu(g1, 4));
    // The sum filter lists the most frequent sums.
    f->Combo1->setCurrentIndex(7);
    f->pulsante(QStringLiteral("elabora"))->trigger();
    EXPECT_EQ(g1.TextMatrix(0, 3), QStringLiteral("Somma + frequente"));
    EXPECT_TRUE(g1.TextMatrix(1, 3).startsWith(QStringLiteral("S:")));
    EXPECT_EQ(f->pannello(1), QStringLiteral("Filtro: Somma predefinita Somma:227"));
}

// What a wheel row shows, counted by hand from the archive's text over a part of it: each
// wheel counts its own draws; after every one the current delays of the numbers seen on it
// so far, grouped by delay, give the largest delay shared by exactly L numbers (kept from an
// earlier draw when none) and the largest shared by L (five or more for L = 5) reached
// so far, with the latest draw that reached it; the last draw of the range gives the list,
// the rank and the count of delays shared by exactly L numbers.
struct RigaSincrononi
{
    int rc = 0, sto = 0, estrazioneSto = 0, posizione = 0, sincroni = 0;
    QString numeri;
};

std::array<RigaSincrononi, 12> sincrononiAMano(const std::vector<LottoStorico::Estrazione> &e, int ini, int fin, int L)
{
    std::array<RigaSincrononi, 12> out{};
    std::array<std::array<int, 91>, 12> vista{}; // wheel draw of the latest outcome, 0 unseen
    std::array<int, 12> contate{};
    int ultimaDellaRuota[12] = {};
    for (int d = ini; d <= fin; ++d)
        for (int w = 1; w <= 11; ++w) {
            const auto &n = e[std::size_t(d - 1)].n[std::size_t(w)];
            if (n[1] == 0)
                continue;
            const int c = ++contate[std::size_t(w)];
            for (int p = 1; p <= 5; ++p)
                vista[std::size_t(w)][std::size_t(n[std::size_t(p)])] = c;
            std::map<int, int> perRitardo;
            for (int x = 1; x <= 90; ++x)
                if (vista[std::size_t(w)][std::size_t(x)] > 0)
                    ++perRitardo[c - vista[std::size_t(w)][std::size_t(x)]];
            RigaSincrononi &r = out[std::size_t(w)];
            for (const auto &[ritardo, quanti] : perRitardo) {
                if (quanti == L)
                    r.rc = ritardo;
                if (std::min(quanti, 5) == L && ritardo >= r.sto) {
                    r.sto = ritardo;
                    r.estrazioneSto = d;
                }
            }
            ultimaDellaRuota[w] = d;
        }
    const int ultimaContata = fin; // every draw is active in these runs
    for (int w = 1; w <= 11; ++w) {
        RigaSincrononi &r = out[std::size_t(w)];
        if (ultimaDellaRuota[w] != ultimaContata)
            continue; // not drawn in the last draw: no current delays to list
        std::map<int, std::vector<int>> perRitardo;
        for (int x = 1; x <= 90; ++x)
            if (vista[std::size_t(w)][std::size_t(x)] > 0)
                perRitardo[contate[std::size_t(w)] - vista[std::size_t(w)][std::size_t(x)]].push_back(x);
        int massimo = -1;
        for (const auto &[ritardo, numeri] : perRitardo) {
            if (int(numeri.size()) == L) {
                massimo = ritardo;
                r.sincroni += ritardo < 300 ? 1 : 0;
            }
            r.posizione += ritardo >= r.rc ? 1 : 0;
        }
        if (massimo >= 0) {
            QStringList t;
            for (int x : perRitardo[massimo])
                t << QStringLiteral("%1").arg(x, 2, 10, QLatin1Char('0'));
            r.numeri = t.join(QLatin1Char('.'));
        }
    }
    return out;
}

// Levels 1 to 5 over parts of the archive moved with the window open: every wheel row and
// the "Max" row against a count by hand; between runs the grid and the range above it stay
// those of the run that made them.
TEST_F(FinestreSincronismo, SincrononiMatchACountByHandOverChangingRangesAndLevels)
{
    const auto e = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    ASSERT_EQ(int(e.size()), a->NumeroEstrazioni);
    const int N = a->NumeroEstrazioni;
    struct Caso
    {
        int ini, fin, livello;
    };
    const Caso casi[] = {{N - 2999, N, 2}, {N - 2999, N, 1}, {N - 999, N - 300, 3}, {5001, 5900, 4}, {N - 400, N - 7, 5}};
    std::unique_ptr<frmSincrononi> f(ApriSincrononi(nullptr));
    FlexGrid &g = *f->grid;
    const int rs = Principale::RitStorico();
    for (const Caso &k : casi) {
        SCOPED_TRACE(QStringLiteral("%1-%2 livello %3").arg(k.ini).arg(k.fin).arg(k.livello).toStdString());
        const QStringList prima = {g.TextMatrix(1, 1), g.TextMatrix(5, 2), f->Text1->text(), g.Tag()};
        a->iniric = k.ini;
        a->finric = k.fin;
        f->Combo1->setCurrentIndex(k.livello - 1);
        EXPECT_EQ((QStringList{g.TextMatrix(1, 1), g.TextMatrix(5, 2), f->Text1->text(), g.Tag()}), prima);
        f->CmdElabora->click();
        EXPECT_EQ(f->Text1->text(), QStringLiteral("Sincrononi di livello %1\r\n").arg(k.livello) + a->stringaEstremi(0, 0, false));
        const auto attese = sincrononiAMano(e, k.ini, k.fin, k.livello);
        ASSERT_EQ(g.Rows(), 13);
        int maxRc = 0, maxSto = 0;
        for (int w = 1; w <= 11; ++w) {
            SCOPED_TRACE(w);
            const RigaSincrononi &r = attese[std::size_t(w)];
            EXPECT_EQ(g.TextMatrix(w, 1), QString::number(r.rc));
            EXPECT_EQ(g.TextMatrix(w, 2), r.numeri);
            EXPECT_EQ(g.TextMatrix(w, 3), QString::number(r.posizione) + QStringLiteral("°"));
            EXPECT_EQ(g.TextMatrix(w, 4), QString::number(r.sto + rs));
            EXPECT_EQ(g.TextMatrix(w, 5), QString::number(r.estrazioneSto));
            EXPECT_EQ(g.TextMatrix(w, 6), a->StrData(r.estrazioneSto));
            EXPECT_EQ(g.TextMatrix(w, 7), QString::number(r.sincroni));
            maxRc = std::max(maxRc, r.rc);
            maxSto = std::max(maxSto, r.sto + rs);
        }
        EXPECT_EQ(g.TextMatrix(12, 1), maxRc > 0 ? QString::number(maxRc) : QString());
        EXPECT_EQ(g.TextMatrix(12, 4), maxSto > 0 ? QString::number(maxSto) : QString());
        // The sincronone of five numbers is read whole, as every caption.
        EXPECT_TRUE(celleTagliate(g).isEmpty()) << celleTagliate(g).join(QLatin1Char('\n')).toStdString();
    }
    fotografa(f.get(), "sincrononi_livello5");
}

// The quintuples filter counted by hand from the archive's text over a part of it. The delay
// at extraction of a number is the wheel's own draws (over the whole archive) since its
// previous outcome there. A quintuple qualifies by the filter and marks the numbers that
// made it; it falls at the first later draw of the range that brings one of its played
// numbers (the marked ones in restricted play, else all five) on its wheel again.
struct CinquinaAttesa
{
    int estrazione, ruota, rit;
    QString numeri; // "e1 ... e5", marked ones in brackets
};
struct RuotaCinquine
{
    int contate = 0, qualificate = 0, gap = 0, gapMassimo = 0, estrazioneGap = 0, schemi = 0, attesa = 0;
    std::map<int, int> somme;
};
struct ContoCinquine
{
    std::array<RuotaCinquine, 12> ruote{};
    std::vector<CinquinaAttesa> daSfaldare;
};

ContoCinquine cinquineAMano(const std::vector<LottoStorico::Estrazione> &e, int ini, int fin, int filtro, bool ristretto,
                            int somma)
{
    // Delays at extraction, by draw, wheel and position.
    std::vector<std::array<std::array<int, 6>, 12>> ritEstr(e.size() + 1);
    for (int w = 1; w <= 11; ++w) {
        std::array<int, 91> ultima{};
        int c = 0;
        for (int d = 1; d <= int(e.size()); ++d) {
            const auto &n = e[std::size_t(d - 1)].n[std::size_t(w)];
            if (n[1] == 0)
                continue;
            ++c;
            for (int p = 1; p <= 5; ++p) {
                ritEstr[std::size_t(d)][std::size_t(w)][std::size_t(p)] = c - ultima[std::size_t(n[std::size_t(p)])] - 1;
                ultima[std::size_t(n[std::size_t(p)])] = c;
            }
        }
    }
    ContoCinquine out;
    for (int d = ini; d <= fin; ++d)
        for (int w = 1; w <= 11; ++w) {
            const auto &n = e[std::size_t(d - 1)].n[std::size_t(w)];
            if (n[1] == 0)
                continue;
            RuotaCinquine &r = out.ruote[std::size_t(w)];
            ++r.contate;
            // The value each filter compares between positions, or the parity it counts.
            std::array<int, 6> chiave{};
            for (int p = 1; p <= 5; ++p)
                chiave[std::size_t(p)] = filtro <= 2 ? ritEstr[std::size_t(d)][std::size_t(w)][std::size_t(p)] : n[std::size_t(p)] % 10;
            std::array<bool, 6> segnato{};
            bool qualifica = false;
            int schemi = 0;
            if (filtro == 1 || filtro == 2 || filtro == 5 || filtro == 6) {
                const int gruppo = filtro == 1 || filtro == 5 ? 2 : 3;
                for (unsigned m = 0; m < 32; ++m) {
                    if (std::popcount(m) != gruppo)
                        continue;
                    std::set<int> valori;
                    for (int p = 1; p <= 5; ++p)
                        if (m & (1u << (p - 1)))
                            valori.insert(chiave[std::size_t(p)]);
                    if (valori.size() != 1)
                        continue;
                    ++schemi;
                    for (int p = 1; p <= 5; ++p)
                        segnato[std::size_t(p)] = segnato[std::size_t(p)] || (m & (1u << (p - 1)));
                }
                qualifica = schemi > 0;
            } else if (filtro == 3 || filtro == 4) {
                for (int p = 1; p <= 5; ++p)
                    segnato[std::size_t(p)] = n[std::size_t(p)] % 2 == (filtro == 3 ? 0 : 1);
                schemi = int(std::count(segnato.begin() + 1, segnato.end(), true));
                qualifica = schemi >= 4;
                if (!qualifica) {
                    segnato = {};
                    schemi = 0;
                }
            } else if (filtro == 7) {
                const int s = n[1] + n[2] + n[3] + n[4] + n[5];
                ++r.somme[s];
                qualifica = s == somma;
            } else {
                qualifica = true;
            }
            if (!qualifica) {
                ++r.gap;
                continue;
            }
            ++r.qualificate;
            r.schemi += schemi;
            if (r.gap > r.gapMassimo) {
                r.gapMassimo = r.gap;
                r.estrazioneGap = d;
            }
            r.gap = 0;
            std::set<int> giocati;
            for (int p = 1; p <= 5; ++p)
                if (segnato[std::size_t(p)] || !ristretto || filtro == 7)
                    giocati.insert(n[std::size_t(p)]);
            int k = 1;
            while (d + k <= fin && std::none_of(giocati.begin(), giocati.end(), [&](int x) {
                       return LottoStorico::volte(e[std::size_t(d + k - 1)], w, x) > 0;
                   }))
                ++k;
            if (d + k <= fin) {
                r.attesa = std::max(r.attesa, k - 1);
                continue;
            }
            r.attesa = std::max(r.attesa, fin - d - 1);
            QStringList t;
            for (int p = 1; p <= 5; ++p) {
                const QString x = QString::number(n[std::size_t(p)]);
                t << (segnato[std::size_t(p)] ? QLatin1Char('[') + x + QLatin1Char(']') : x);
            }
            out.daSfaldare.push_back({d, w, fin - d, t.join(QLatin1Char(' '))});
        }
    return out;
}

// Filters of each kind, restricted play or not, over parts of the archive moved with the
// window open: every wheel row and every quintuple not yet fallen against a count by hand;
// between runs both grids and the status bar stay those of the run that made them.
TEST_F(FinestreSincronismo, QuintuplesMatchACountByHandOverChangingRangesAndFilters)
{
    const auto e = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    ASSERT_EQ(int(e.size()), a->NumeroEstrazioni);
    const int N = a->NumeroEstrazioni;
    struct Caso
    {
        int ini, fin, filtro;
        bool ristretto;
        int somma; // index of the sum list
    };
    const Caso casi[] = {{N - 1499, N, 1, true, 212},  {N - 1499, N, 1, false, 212}, {N - 2999, N - 1000, 2, true, 212},
                         {N - 999, N - 10, 3, false, 212}, {N - 999, N - 10, 4, true, 212},  {3001, 4000, 5, true, 212},
                         {3001, 4000, 6, false, 212},   {N - 3999, N, 7, false, 200},    {N - 199, N, 0, false, 212}};
    std::unique_ptr<frmCinqSincr> f(ApriCinqSincr(nullptr));
    FlexGrid &g1 = *f->grid1, &g2 = *f->grid2;
    const auto decimale = [](double v) { return QString::number(v, 'f', 1).replace(QLatin1Char('.'), QLocale().decimalPoint()); };
    for (const Caso &k : casi) {
        SCOPED_TRACE(QStringLiteral("%1-%2 filtro %3 ristretto %4").arg(k.ini).arg(k.fin).arg(k.filtro).arg(k.ristretto).toStdString());
        const QStringList prima = {g1.TextMatrix(1, 1), g1.TextMatrix(3, 5), QString::number(g2.Rows()), f->pannello(1),
                                   f->pannello(2), g1.Tag(), g2.Tag()};
        a->iniric = k.ini;
        a->finric = k.fin;
        f->Combo1->setCurrentIndex(k.filtro);
        f->Combo2->setCurrentIndex(k.somma);
        f->Check1->setChecked(k.ristretto);
        EXPECT_EQ((QStringList{g1.TextMatrix(1, 1), g1.TextMatrix(3, 5), QString::number(g2.Rows()), f->pannello(1),
                               f->pannello(2), g1.Tag(), g2.Tag()}),
                  prima);
        f->pulsante(QStringLiteral("elabora"))->trigger();
        const int somma = f->Combo2->currentText().toInt();
        const ContoCinquine c = cinquineAMano(e, k.ini, k.fin, k.filtro, k.ristretto, somma);
        EXPECT_EQ(f->pannello(2), a->stringaEstremi(0, 0, false));
        EXPECT_EQ(g2.TextMatrix(0, 0), a->stringaEstremi(0, 0, false));
        for (int w = 1; w <= 11; ++w) {
            SCOPED_TRACE(w);
            const RuotaCinquine &r = c.ruote[std::size_t(w)];
            EXPECT_EQ(g1.TextMatrix(w, 0), Principale::NomeRuota(w));
            EXPECT_EQ(g1.TextMatrix(w, 1), QString::number(r.gap));
            EXPECT_EQ(g1.TextMatrix(w, 2), QString::number(r.gapMassimo));
            if (k.filtro == 7) {
                int migliore = 0;
                QStringList somme;
                for (int s = 15; s <= 440; ++s) {
                    const auto it = r.somme.find(s);
                    const int v = it == r.somme.end() ? 0 : it->second;
                    if (v > migliore) {
                        migliore = v;
                        somme = {QString::number(s)};
                    } else if (v == migliore) {
                        somme << QString::number(s);
                    }
                }
                EXPECT_EQ(g1.TextMatrix(w, 3), QStringLiteral("S:") + somme.join(QLatin1Char(' ')) + QStringLiteral(" F:") + QString::number(migliore));
            } else {
                EXPECT_EQ(g1.TextMatrix(w, 3), QString::number(r.schemi));
            }
            EXPECT_EQ(g1.TextMatrix(w, 4), QString::number(r.contate));
            EXPECT_EQ(g1.TextMatrix(w, 5), r.contate == 0 ? QStringLiteral("-")
                                                          : QStringLiteral("%1 (%2%)").arg(r.qualificate).arg(decimale(r.qualificate * 100.0 / r.contate)));
            EXPECT_EQ(g1.TextMatrix(w, 6), QString::number(r.attesa));
            EXPECT_EQ(g1.TextMatrix(w, 7), a->StrData(r.estrazioneGap));
        }
        // The caption of the pattern column whole, whatever the filter.
        EXPECT_TRUE(celleTagliate(g1, 1).isEmpty()) << celleTagliate(g1, 1).join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(g2.Rows(), 2 + int(c.daSfaldare.size()));
        for (std::size_t i = 0; i < c.daSfaldare.size(); ++i) {
            const CinquinaAttesa &x = c.daSfaldare[i];
            const int riga = 2 + int(i);
            EXPECT_EQ(g2.TextMatrix(riga, 0), QString::number(x.estrazione));
            EXPECT_EQ(g2.TextMatrix(riga, 2), Principale::SiglaRuota(x.ruota));
            QStringList numeri;
            for (int q = 3; q <= 7; ++q)
                numeri << g2.TextMatrix(riga, q);
            EXPECT_EQ(numeri.join(QLatin1Char(' ')), x.numeri) << riga;
            EXPECT_EQ(g2.TextMatrix(riga, 8), QString::number(x.rit)) << riga;
        }
    }
    fotografa(f.get(), "cinquine_tutte");
}

// A draw appended to the archive (as the archive window does) while each window shows the
// figures of a run: they stay under the range they were counted on, which the window names;
// the next run counts the new draw and names the longer range.
TEST_F(FinestreSincronismo, ADrawAppendedWithTheWindowsOpenCountsFromTheNextRun)
{
    const int N = a->NumeroEstrazioni;
    struct Finestra
    {
        const char *nome;
        std::function<void()> elabora;
        std::function<QString()> estremi; // the range the window names
        std::function<QStringList()> figure;
    };
    std::unique_ptr<frmSincrononi> sincro(ApriSincrononi(nullptr));
    std::unique_ptr<frmCinqSincr> cinque(ApriCinqSincr(nullptr));
    std::unique_ptr<frmTVA> terni(ApriTVA(nullptr, false));
    terni->Combo1->setCurrentIndex(90);
    const auto colonna = [](const FlexGrid &g, int c) {
        QStringList t;
        for (int r = 0; r < g.Rows(); ++r)
            t << g.TextMatrix(r, c);
        return t;
    };
    const Finestra finestre[] = {
        {"Sincrononi", [&] { sincro->CmdElabora->click(); }, [&] { return sincro->Text1->text(); },
         [&] { return colonna(*sincro->grid, 1) + colonna(*sincro->grid, 4); }},
        {"Filtro Cinquine Sincrone", [&] { cinque->pulsante(QStringLiteral("elabora"))->trigger(); },
         [&] { return cinque->pannello(2); }, [&] { return colonna(*cinque->grid1, 1) + colonna(*cinque->grid1, 4); }},
        {"Terni Vergini a Tutte", [&] { terni->CmdElabora->click(); }, [&] { return terni->Text1->text(); },
         [&] { return colonna(*terni->grid3, 1) + colonna(*terni->grid3, 3); }},
    };
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, true);
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, true);
    const QString ultima = QStringLiteral("[%1]").arg(N);
    const QString nuova = QStringLiteral("[%1]").arg(N + 1);
    for (const Finestra &f : finestre) {
        SCOPED_TRACE(f.nome);
        a->iniric = N - 500;
        a->finric = N;
        f.elabora();
        const QString estremi = f.estremi();
        const QStringList figure = f.figure();
        ASSERT_TRUE(estremi.contains(ultima)) << estremi.toStdString();
        // Draw N - 200 again, three days after the last.
        TestArchivi::EstrazioneInserita aggiunta(*a, N, TestArchivi::copiaEstrazione(*a, N - 200, a->getData(N) + 3));
        ASSERT_TRUE(aggiunta.ok()) << aggiunta.errore();
        ASSERT_EQ(a->finric, N + 1);
        EXPECT_EQ(f.estremi(), estremi);
        EXPECT_EQ(f.figure(), figure);
        f.elabora();
        EXPECT_FALSE(f.estremi().contains(ultima)) << f.estremi().toStdString();
        EXPECT_TRUE(f.estremi().contains(nuova)) << f.estremi().toStdString();
    }
    ASSERT_EQ(a->NumeroEstrazioni, N);
}

// The print and the HTML export of each window's table open with its title lines: the
// window's caption or title, and the range its figures were counted on.
TEST_F(FinestreSincronismo, PrintsAndExportsKeepTheTitleAndTheRange)
{
    const int N = a->NumeroEstrazioni;
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, true);
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, true);
    a->iniric = N - 700;
    a->finric = N - 40;
    const QString estremi = a->stringaEstremi(0, 0, false);
    std::unique_ptr<frmSincrononi> sincro(ApriSincrononi(nullptr));
    sincro->CmdElabora->click();
    std::unique_ptr<frmCinqSincr> cinque(ApriCinqSincr(nullptr));
    cinque->pulsante(QStringLiteral("elabora"))->trigger();
    std::unique_ptr<frmTVA> terni(ApriTVA(nullptr, true));
    terni->Combo1->setCurrentIndex(8);
    for (int w = 1; w <= 11; ++w) // one wheel leaves triples never drawn as pairs
        a->setRuotaSel(w, w == 4);
    terni->CmdElabora->click();
    std::unique_ptr<frmAmbi> ambi(ApriFrmAmbi(nullptr, 0));
    ambi->Check1->setChecked(true);
    ambi->CmdElabora->click();
    struct Caso
    {
        const char *nome;
        FlexGrid *griglia;
        QString titolo;
    };
    const Caso casi[] = {{"Sincrononi", sincro->grid, QStringLiteral("Sincrononi di livello 1")},
                         {"Valori storici", cinque->grid1, QStringLiteral("Filtro Cinquine Sincrone")},
                         {"Cinquine da sfaldare", cinque->grid2, QStringLiteral("Filtro Cinquine Sincrone")},
                         {"Terni Vergini per Ambo", terni->grid, QStringLiteral("Terni Vergini per Ambo")},
                         {"Tabelle Ambi", ambi->grid, QStringLiteral("Capogioco 1 [89 ambi elencati]")}};
    const QTemporaryDir cartella;
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        const QStringList righe = cl_stampa::righeTabella(k.griglia->snapshot(), 0, 1);
        ASSERT_GE(righe.size(), 2);
        EXPECT_EQ(righe[0], k.titolo);
        const int riga = int(righe.indexOf(estremi));
        EXPECT_GT(riga, 0) << righe.mid(0, 6).join(QLatin1Char('|')).toStdString();
        const QString percorso = cartella.path() + QStringLiteral("/tabella.html");
        ASSERT_TRUE(Principale::EsportaHtml(*k.griglia, QString(), percorso));
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(html.contains(k.titolo.toHtmlEscaped())) << k.titolo.toStdString();
        EXPECT_TRUE(html.contains(estremi.toHtmlEscaped()));
    }
}

// A header click on "% CS" orders the wheels by their share of qualifying quintuples, the
// other way at the next click, with the arrow of the order they now have; the rows move whole.
TEST_F(FinestreSincronismo, QuintuplesSortByTheirShare)
{
    std::unique_ptr<frmCinqSincr> f(ApriCinqSincr(nullptr));
    a->iniric = a->NumeroEstrazioni - 2999;
    f->Combo1->setCurrentIndex(3); // >= 4 numeri pari
    f->pulsante(QStringLiteral("elabora"))->trigger();
    FlexGrid &g = *f->grid1;
    // Each wheel's row as it stands before the sort, and its share counted from the row.
    std::map<QString, QStringList> righe;
    for (int r = 1; r <= 11; ++r) {
        QStringList t;
        for (int c = 0; c < g.Cols(); ++c)
            t << g.TextMatrix(r, c);
        righe[t[0]] = t;
    }
    // The share to the tenth shown, from the counts of the row.
    const auto quota = [&](int r) {
        return std::round(1000.0 * g.TextMatrix(r, 5).section(QLatin1Char(' '), 0, 0).toInt() / g.TextMatrix(r, 4).toInt());
    };
    for (bool discendente : {true, false}) {
        SCOPED_TRACE(discendente);
        f->ordina(5);
        for (int r = 1; r <= 11; ++r) {
            QStringList t;
            for (int c = 0; c < g.Cols(); ++c)
                t << g.TextMatrix(r, c);
            EXPECT_EQ(t, righe[t[0]]);
            if (r > 1) {
                EXPECT_TRUE(discendente ? quota(r - 1) >= quota(r) : quota(r - 1) <= quota(r)) << r;
            }
        }
        EXPECT_NE(quota(1), quota(11));
        EXPECT_EQ(frecciaSu(g, 5), !discendente);
    }
}

} // namespace frmsincrononi_test
