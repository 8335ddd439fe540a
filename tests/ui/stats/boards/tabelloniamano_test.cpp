// Four board windows walked as a player walks them on the real archives: the synchronism
// levels, the column statistics, the geometric search and the board of the other games. The
// figures on screen are checked against references worked out here draw by draw straight
// from the archive; the range is moved and a draw added with the window open, and a long run
// is stopped with Esc.
#include "engine/stats/tables/archivireali.h"

#include <common/ctlnumsel.h>
#include <controls/vqbuttons_h.h>
#include <core/interruzione.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/vbnumerics.h>
#include <stats/boards/apristatistichetabellone.h>
#include <stats/boards/frmlivsincro.h>
#include <stats/boards/frmstatcolana.h>
#include <stats/boards/geometrica.h>
#include <stats/boards/irlanalitico.h>

#include "support/escalpasso.h"
#include "support/estrazioneinserita.h"
#include "support/fotografie.h"
#include "support/testpaths.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace tabelloniamano_test {

// Each number's delay on wheel w seen from draw e: the active draws with w drawn since its
// latest outing (0 when it came out at the first of them); -1 when it never came out.
std::array<int, 91> ritardi(const cl_archivio &a, int w, int e)
{
    std::array<int, 91> r;
    r.fill(-1);
    int conta = 0, visti = 0;
    for (int d = e; d >= 1 && visti < 90; --d) {
        if (!a.getEstrProc(d) || a.getEstratto(d, w, 1) == 0)
            continue;
        for (int p = 1; p <= 5; ++p) {
            const int n = a.getEstratto(d, w, p);
            if (n > 0 && r[std::size_t(n)] < 0) {
                r[std::size_t(n)] = conta;
                ++visti;
            }
        }
        ++conta;
    }
    return r;
}

// How many numbers share each delay.
std::vector<int> perRitardo(const std::array<int, 91> &r)
{
    std::vector<int> quanti(1000, 0);
    for (int n = 1; n <= 90; ++n)
        if (r[std::size_t(n)] >= 0)
            ++quanti[std::size_t(r[std::size_t(n)])];
    return quanti;
}

bool uscito(const cl_archivio &a, int e, int w, int n)
{
    for (int p = 1; p <= 5; ++p)
        if (a.getEstratto(e, w, p) == n)
            return true;
    return false;
}

// Age and following draw of the latest past draw of `fin` at which a group of k numbers
// sharing a delay on w had at least `colpi` of them out on w at the next active draw.
std::optional<std::pair<int, int>> ultimaSortita(const cl_archivio &a, int fin, int w, int k, int colpi)
{
    int eta = -1;
    for (int p = fin - 1; p >= 1 && p > fin - 3000; --p) {
        if (!a.getEstrProc(p))
            continue;
        ++eta;
        int n = p + 1;
        while (n <= a.NumeroEstrazioni && !a.getEstrProc(n))
            ++n;
        if (n > a.NumeroEstrazioni)
            continue;
        const auto r = ritardi(a, w, p);
        const auto quanti = perRitardo(r);
        for (std::size_t d = 0; d < quanti.size(); ++d) {
            if (quanti[d] != k)
                continue;
            int presi = 0;
            for (int x = 1; x <= 90; ++x)
                presi += r[std::size_t(x)] == int(d) && uscito(a, n, w, x);
            if (presi >= colpi)
                return std::pair{eta, n};
        }
    }
    return std::nullopt;
}

class TabelloniAMano : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        s = &ArchiviReali::installati();
        ASSERT_TRUE(s->lotto);
        a = s->lotto.get();
        ultima = a->NumeroEstrazioni;
    }
    void TearDown() override
    {
        if (a) {
            a->iniric = 1;
            a->finric = a->NumeroEstrazioni;
        }
        ArchiviReali::disinstalla();
    }
    static void fotografa(QWidget *w, int larghezza, int altezza, const QString &nome)
    {
        w->resize(larghezza, altezza);
        w->show();
        QApplication::processEvents();
        Fotografie::salva(w->grab(), nome);
    }
    ArchiviReali::Caricati *s = nullptr;
    cl_00_archivioita *a = nullptr;
    int ultima = 0;
};

// The synchronism levels at the range's last draw, for a few wheels, against the delays
// worked out here: groups and largest delay per level, and the latest ambata (and ambo).
void confrontaLivelli(const frmLivSincro &f, const cl_archivio &a)
{
    const FlexGrid &g = *f.grid;
    const int fin = a.finric;
    EXPECT_TRUE(f.lbltitolo->text().startsWith(QStringLiteral("Valori calcolati all'estrazione %1   ( ").arg(fin)))
        << f.lbltitolo->text().toStdString();
    // The totals over Bari..Venezia: groups summed, the largest delay with the first wheel holding it.
    for (int k = 1; k <= 5; ++k) {
        int ns = 0, max = 0, ruota = 0;
        for (int w = 1; w <= 10; ++w) {
            const auto quanti = perRitardo(ritardi(a, w, fin));
            for (std::size_t d = 0; d < quanti.size(); ++d)
                if (quanti[d] == k) {
                    ++ns;
                    if (int(d) > max) {
                        max = int(d);
                        ruota = w;
                    }
                }
        }
        EXPECT_EQ(g.TextMatrix(50 + k, 2), QString::number(ns)) << k;
        EXPECT_EQ(g.TextMatrix(50 + k, 4), QStringLiteral("%1 - %2").arg(max).arg(Principale::SiglaRuota(ruota))) << k;
    }
    for (int w : {1, 8, 11}) {
        const auto quanti = perRitardo(ritardi(a, w, fin));
        for (int k = 1; k <= 5; ++k) {
            const int riga = w == 11 ? 55 + k : 5 * (w - 1) + k;
            int ns = 0, max = 0;
            for (std::size_t d = 0; d < quanti.size(); ++d)
                if (quanti[d] == k) {
                    ++ns;
                    max = int(d);
                }
            EXPECT_EQ(g.TextMatrix(riga, 2), QString::number(ns)) << w << " " << k;
            EXPECT_EQ(g.TextMatrix(riga, 4), QString::number(max)) << w << " " << k;
            const auto m = ultimaSortita(a, fin, w, k, 1);
            EXPECT_EQ(g.TextMatrix(riga, 5), m ? QString::number(m->first) : QStringLiteral("-")) << w << " " << k;
            EXPECT_EQ(g.TextMatrix(riga, 6), m ? a.StrData(m->second) : QStringLiteral("-")) << w << " " << k;
        }
        const auto ambo = ultimaSortita(a, fin, w, 2, 2);
        ASSERT_TRUE(ambo);
        EXPECT_EQ(g.TextMatrix(w == 11 ? 57 : 5 * (w - 1) + 2, 7), QString::number(ambo->first)) << w;
    }
}

TEST_F(TabelloniAMano, SynchronismLevelsFollowTheRangeAndANewDrawOnlyWhenRunAgain)
{
    a->finric = ultima - 37;
    std::unique_ptr<frmLivSincro> f(ApriLivelliSincronismo(nullptr));
    f->CmdElabora->Click();
    confrontaLivelli(*f, *a);
    fotografa(f.get(), 1150, 700, QStringLiteral("mano_livelli.png"));
    f->grid->verticalScrollBar()->setValue(f->grid->verticalScrollBar()->maximum());
    fotografa(f.get(), 1150, 700, QStringLiteral("mano_livelli_fondo.png"));
    // The range moved with the window open: the title keeps naming the draw of the figures.
    a->finric = ultima;
    EXPECT_TRUE(f->lbltitolo->text().contains(QStringLiteral("estrazione %1 ").arg(ultima - 37)));
    f->CmdElabora->Click();
    confrontaLivelli(*f, *a);
    {
        TestArchivi::EstrazioneInserita nuova(*a, ultima, TestArchivi::copiaEstrazione(*a, ultima - 5, a->getData(ultima) + 2));
        ASSERT_TRUE(nuova.ok()) << nuova.errore();
        a->finric = a->NumeroEstrazioni;
        f->CmdElabora->Click();
        confrontaLivelli(*f, *a);
    }
    a->finric = a->NumeroEstrazioni;
    // Esc part way through the history walk: the title says the run was stopped.
    {
        EscAlPasso esc(2);
        f->CmdElabora->Click();
        EXPECT_FALSE(esc.mostrata());
    }
    EXPECT_TRUE(f->lbltitolo->text().contains(QStringLiteral("Elaborazione interrotta."))) << f->lbltitolo->text().toStdString();
    EXPECT_TRUE(f->grid->Tag().endsWith(f->lbltitolo->text()));
}

// The column statistics grid of one wheel over ini..fin worked out draw by draw.
std::array<std::array<QString, 6>, 10> colonneAMano(const cl_archivio &a, int w, int sorte, int ini, int fin)
{
    std::array<int, 91> dove{}, primaDellUltima{};
    std::array<int, 6> record{}, estrRecord{}, freq{}, ultimoColpo{}, storico{}, presenti{}, usciti{};
    int k = 0;
    const auto binom = [](int n, int r) {
        long long c = 1;
        for (int i = 0; i < r; ++i)
            c = c * (n - i) / (i + 1);
        return n < r ? 0 : int(c);
    };
    for (int e = ini; e <= fin; ++e) {
        if (e == fin)
            primaDellUltima = dove;
        presenti.fill(0);
        usciti.fill(0);
        if (a.getEstratto(e, w, 1) == 0)
            continue;
        ++k;
        for (int p = 1; p <= 5; ++p) {
            const int x = a.getEstratto(e, w, p);
            if (dove[std::size_t(x)] > 0)
                ++usciti[std::size_t(dove[std::size_t(x)])];
            dove[std::size_t(x)] = p;
        }
        for (int n = 1; n <= 90; ++n)
            if (dove[std::size_t(n)] > 0)
                ++presenti[std::size_t(dove[std::size_t(n)])];
        for (std::size_t c = 1; c <= 5; ++c) {
            if (presenti[c] > record[c]) {
                record[c] = presenti[c];
                estrRecord[c] = e;
            }
            freq[c] += binom(usciti[c], sorte);
            if (usciti[c] >= sorte) {
                storico[c] = std::max(storico[c], k - ultimoColpo[c] - 1);
                ultimoColpo[c] = k;
            }
        }
    }
    std::array<std::array<QString, 6>, 10> t;
    for (int c = 1; c <= 5; ++c) {
        const auto cc = std::size_t(c);
        const int x = a.getEstratto(fin, w, c);
        t[0][cc] = QString::number(c);
        t[1][cc] = QString::number(x);
        t[2][cc] = QString::number(presenti[cc]);
        t[3][cc] = QString::number(record[cc]);
        t[4][cc] = estrRecord[cc] > 0 ? a.StrData(estrRecord[cc]) : QStringLiteral("-");
        t[5][cc] = x > 0 ? QString::number(primaDellUltima[std::size_t(x)]) : QStringLiteral("-");
        t[6][cc] = QString::number(usciti[cc]);
        t[7][cc] = QString::number(freq[cc]);
        t[8][cc] = QString::number(k - ultimoColpo[cc]);
        // The record wait is shown as the historical-count setting asks once the column hit.
        t[9][cc] = QString::number(storico[cc] + (ultimoColpo[cc] > 0 ? Principale::RitStorico() : 0));
    }
    return t;
}

// The column statistics window run for a wheel and sorte over ini..fin against the draws.
void confrontaColonne(frmStatColAna *f, cl_00_archivioita &a, int ruota, int sorte, int ini, int fin)
{
    a.iniric = ini;
    a.finric = fin;
    f->Combo1->setCurrentIndex(ruota - 1);
    f->Combo2->setCurrentIndex(sorte - 1);
    f->CmdElabora->click();
    ASSERT_TRUE(f->CmdTabella->isEnabled());
    const auto t = colonneAMano(a, ruota, sorte, ini, fin);
    for (int r = 0; r < 10; ++r)
        for (int col = 1; col <= 5; ++col)
            EXPECT_EQ(f->grid->TextMatrix(r, col), t[std::size_t(r)][std::size_t(col)]) << ruota << " " << r << "," << col;
    EXPECT_EQ(f->lbltitolo->text(), QStringLiteral("Ruota: ") + Principale::NomeRuota(ruota));
    EXPECT_EQ(f->pannelloIntervallo->text(), a.stringaEstremi(0, 0, false));
    EXPECT_TRUE(f->grid->Tag().endsWith(QStringLiteral("\r\n") + f->pannelloIntervallo->text()));
}

TEST_F(TabelloniAMano, ColumnStatisticsAgainstTheDrawsAndAStopThatSaysSo)
{
    std::unique_ptr<frmStatColAna> f(ApriStatisticheColonne(nullptr));
    struct Caso
    {
        int ruota, sorte, ini, fin;
    };
    const Caso casi[] = {{8, 2, ultima - 600, ultima}, {3, 1, ultima - 90, ultima - 12}, {11, 3, 1, ultima}};
    for (const Caso &c : casi)
        confrontaColonne(f.get(), *a, c.ruota, c.sorte, c.ini, c.fin);
    fotografa(f.get(), 900, 420, QStringLiteral("mano_colonne.png"));
    // Esc part way: no figures of the earlier run left standing under the new choice, and the
    // window says the run was stopped.
    a->iniric = 1;
    a->finric = ultima;
    f->Combo1->setCurrentIndex(0);
    {
        EscAlPasso esc(3);
        f->CmdElabora->click();
        EXPECT_FALSE(esc.mostrata());
    }
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    EXPECT_EQ(f->grid->Rows(), f->grid->FixedRows());
    EXPECT_TRUE(f->grid->Tag().isEmpty());
    EXPECT_EQ(f->pannelloIntervallo->text(), QStringLiteral("Elaborazione interrotta."));
    fotografa(f.get(), 900, 420, QStringLiteral("mano_colonne_esc.png"));
}

// The wheel board at draw e as the geometric search sees it: rows 1.. of the active draws with
// the wheel drawn, each number in the row and position of its latest outing; at most 250 rows.
struct TabelloneRuota
{
    std::array<std::array<int, 6>, 260> cella{};
    int righe = 0;
    [[nodiscard]] int at(int r, int p) const { return r < int(cella.size()) ? cella[std::size_t(r)][std::size_t(p)] : 0; }
};

TabelloneRuota tabelloneRuota(const cl_archivio &a, int w, int e)
{
    TabelloneRuota t;
    std::array<bool, 91> visto{};
    int posti = 0;
    for (int d = e; d >= 1 && posti < 90; --d) {
        if (!a.getEstrProc(d) || a.getEstratto(d, w, 1) == 0)
            continue;
        if (++t.righe > 250)
            break;
        for (int p = 1; p <= 5; ++p) {
            const int n = a.getEstratto(d, w, p);
            if (!visto[std::size_t(n)]) {
                visto[std::size_t(n)] = true;
                ++posti;
                t.cella[std::size_t(t.righe)][std::size_t(p)] = n;
            }
        }
    }
    return t;
}

// Pattern: a selected number at the top of column 1, column 3 empty on the row below; the
// numbers 46..90 left out.
void schemaDiProva(geometrica &f)
{
    f.cliccaCella(1, 1);
    f.cliccaCella(1, 1);
    f.cliccaCella(2, 3);
    for (int n = 46; n <= 90; ++n)
        f.ctlNumSel1->setNumero(n, false);
}

// The geometric search run over ini..fin against the wheel boards worked out here, for the
// pattern of a selected number (1..45) at the top of column 1 with column 3 empty below.
void confrontaGeometrica(geometrica *f, cl_00_archivioita &a, int ini, int fin)
{
    const auto adatta = [](const TabelloneRuota &t, int i) {
        const int n = t.at(i + 1, 1);
        return n >= 1 && n <= 45 && t.at(i + 2, 3) == 0;
    };
    a.iniric = ini;
    a.finric = fin;
    f->CmdElabora->Click();
    ASSERT_EQ(f->SSTab1->currentIndex(), 1);
    EXPECT_EQ(f->Label2->text(), a.stringaEstremi(0, 0, true));
    int freTutte = 0;
    for (int w = 1; w <= 11; ++w) {
        int fre = 0, ult = 0, att = -1, conta = 0, contaUltima = 0, sto = 0, pc = 0, maxPc = 0;
        int maxRit = 0, estrMaxRit = 0, estrUltima = 0, estrMaxPc = 0, ritMaxPc = 0;
        for (int e = ini; e <= fin; ++e) {
            if (!a.getEstrProc(e) || a.getEstratto(e, w, 1) == 0)
                continue;
            ++conta;
            const TabelloneRuota t = tabelloneRuota(a, w, e);
            bool trovata = false, seguito = false;
            for (int i = 0; i < t.righe; ++i)
                if (adatta(t, i)) {
                    ++fre;
                    if (i > maxRit) {
                        maxRit = i;
                        estrMaxRit = e;
                    }
                    seguito = ult == i - 1;
                    ult = i;
                    trovata = true;
                    if (e == fin)
                        att = i;
                }
            if (trovata) {
                sto = std::max(sto, conta - contaUltima - 1);
                contaUltima = conta;
                estrUltima = e;
                pc += seguito ? 1 : 0;
            } else {
                if (pc > maxPc) {
                    maxPc = pc;
                    estrMaxPc = e - 1;
                    ritMaxPc = ult;
                }
                pc = 0;
            }
        }
        if (w <= 10)
            freTutte += fre;
        const int riga = w == 11 ? 12 : w;
        EXPECT_EQ(f->risultati->TextMatrix(riga, 1), QString::number(fre)) << w;
        EXPECT_EQ(f->risultati->TextMatrix(riga, 2), QString::number(conta - contaUltima)) << w;
        EXPECT_EQ(f->risultati->TextMatrix(riga, 6), QString::number(ult)) << w;
        const QString storico = fre > 0 ? QString::number(sto + Principale::RitStorico()) : QStringLiteral("-");
        EXPECT_EQ(f->risultati->TextMatrix(riga, 3), storico) << w;
        EXPECT_EQ(f->risultati->TextMatrix(riga, 9), QString::number(pc)) << w;
        EXPECT_EQ(f->risultati->TextMatrix(riga, 10), QString::number(maxPc)) << w;
        const auto data = [&](int d) { return a.StrData(d) + QStringLiteral("  (%1)").arg(d); };
        EXPECT_EQ(f->risultati->TextMatrix(riga, 4), QString::number(maxRit)) << w;
        EXPECT_EQ(f->risultati->TextMatrix(riga, 5), data(estrMaxRit)) << w;
        EXPECT_EQ(f->risultati->TextMatrix(riga, 7), data(estrUltima)) << w;
        EXPECT_EQ(f->risultati->TextMatrix(riga, 11),
                  maxPc > 0 ? data(estrMaxPc) + QStringLiteral(" R: %1").arg(ritMaxPc) : QStringLiteral("-"))
            << w;
        EXPECT_EQ(f->risultati->TextMatrix(riga, 8), att < 0 ? QStringLiteral("non pres.") : QString::number(att)) << w;
    }
    EXPECT_EQ(f->risultati->TextMatrix(11, 1), QString::number(freTutte));
    EXPECT_EQ(f->risultati->Tag(), QStringLiteral("Analisi Geometrica\r\nGeometria: \r\nP  Q  Q  Q  Q  \r\nQ  Q  A  Q  Q  \r\n"
                                                  "Q  Q  Q  Q  Q  \r\nQ  Q  Q  Q  Q  \r\nQ  Q  Q  Q  Q  \r\n"
                                                  "Q  Q  Q  Q  Q  \r\n\r\n\r\n")
                                       + f->Label2->text());
}

TEST_F(TabelloniAMano, GeometricSearchAgainstTheBoardsDrawByDraw)
{
    std::unique_ptr<geometrica> f(ApriGeometrica(nullptr));
    schemaDiProva(*f);
    for (const auto &[ini, fin] : {std::pair{ultima - 40, ultima}, {ultima - 70, ultima - 25}, {4000, 4150}})
        confrontaGeometrica(f.get(), *a, ini, fin);
    fotografa(f.get(), 1250, 560, QStringLiteral("mano_geometrica.png"));
    // Esc part way: the panel says so and the results of the last complete search stay.
    const QString prima = f->risultati->TextMatrix(1, 1);
    a->iniric = ultima - 2000;
    a->finric = ultima;
    {
        EscAlPasso esc(2);
        f->CmdElabora->Click();
        EXPECT_FALSE(esc.mostrata());
    }
    EXPECT_EQ(f->pannello(), QStringLiteral("Elaborazione interrotta."));
    EXPECT_EQ(f->risultati->TextMatrix(1, 1), prima);
}

// Draws left out by the draws bar's filters: the levels and the geometric search skip them,
// the column statistics count every draw of the range.
TEST_F(TabelloniAMano, DrawsLeftOutByTheFilters)
{
    struct Filtro
    {
        cl_archivio &a;
        ~Filtro() { a.attivaTutte(); }
    } filtro{*a};
    for (int d = ultima - 400; d <= ultima; ++d)
        if (d % 3 != 1)
            a->setEstrProc(d, false);
    for (const int fin : {ultima, ultima - 1}) {
        a->finric = fin;
        std::unique_ptr<frmLivSincro> l(ApriLivelliSincronismo(nullptr));
        l->CmdElabora->Click();
        confrontaLivelli(*l, *a);
    }
    std::unique_ptr<geometrica> g(ApriGeometrica(nullptr));
    schemaDiProva(*g);
    confrontaGeometrica(g.get(), *a, ultima - 90, ultima);
    std::unique_ptr<frmStatColAna> c(ApriStatisticheColonne(nullptr));
    confrontaColonne(c.get(), *a, 5, 2, ultima - 300, ultima);
}

// The board of another game at draw e0, worked out straight from the archive: per row its
// draw's numbers not drawn again since (NE) and its RSL.
struct RigaAltroGioco
{
    int ne = 0, rsl = 0;
};

std::vector<RigaAltroGioco> altroGiocoAMano(const cl_archivio &a, int e0, int k)
{
    const int n = a.getNN();
    std::vector<bool> posto(std::size_t(n + 1), false);
    std::vector<std::vector<int>> celle;
    int contati = 0;
    for (int d = e0; d >= 1 && contati < n; --d) {
        celle.emplace_back(std::size_t(k + 1), 0);
        for (int p = 1; p <= k; ++p) {
            const int x = a.getEstratto(d, p);
            if (x > 0 && !posto[std::size_t(x)]) {
                posto[std::size_t(x)] = true;
                ++contati;
                celle.back()[std::size_t(p)] = x;
            }
        }
    }
    while (!celle.empty() && std::all_of(celle.back().begin(), celle.back().end(), [](int x) { return x == 0; }))
        celle.pop_back();
    std::vector<RigaAltroGioco> righe(celle.size());
    for (std::size_t r = 0; r < celle.size(); ++r) {
        int l = int(r);
        for (int p = 1; p <= k; ++p) {
            if (celle[r][std::size_t(p)] > 0) {
                ++righe[r].ne;
                continue;
            }
            const int x = a.getEstratto(e0 - int(r), p);
            for (int q = int(r) - 1; q >= 0; --q) {
                bool dentro = false;
                for (int pp = 1; pp <= k; ++pp)
                    dentro = dentro || a.getEstratto(e0 - q, pp) == x;
                if (dentro) {
                    l = std::min(l, q);
                    break;
                }
            }
        }
        righe[r].rsl = l;
    }
    return righe;
}

TEST_F(TabelloniAMano, OtherGamesBoardAgainstTheDrawsAsTheSliderMoves)
{
    REQUIRE_SHARED_DATA("superenalotto.txt");
    ASSERT_TRUE(s->superena);
    const cl_archivio &se = *s->superena;
    std::unique_ptr<irlanalitico> f(new irlanalitico(1));
    f->resize(1300, 750);
    f->show();
    QApplication::processEvents();
    const FlexGrid &g = *f->grid;
    // Without and with the jolly (a seventh column "J", its outings counting in RSL too).
    for (const int k : {6, 7}) {
        if (k == 7)
            f->Check1->click();
        for (const int e0 : {int(se.NumeroEstrazioni), int(se.NumeroEstrazioni) - 7, 1500}) {
            f->Slider1->setValue(e0);
            const auto righe = altroGiocoAMano(se, e0, k);
            ASSERT_EQ(g.Rows(), int(righe.size()) + 1) << e0;
            for (std::size_t r = 0; r < righe.size(); ++r) {
                const int riga = int(r) + 1;
                EXPECT_EQ(g.TextMatrix(riga, k + 1), QString::number(righe[r].ne)) << e0 << " " << r;
                EXPECT_EQ(g.TextMatrix(riga, k + 7), righe[r].ne > 0 ? QString::number(righe[r].rsl) : QString())
                    << e0 << " " << r;
                EXPECT_EQ(g.TextMatrix(riga, k + 6),
                          Vb::toDate(se.getData(e0 - int(r))).toString(QStringLiteral("dd/MM/yyyy")))
                    << e0 << " " << r;
            }
            EXPECT_TRUE(f->lblestr->text().endsWith(QStringLiteral(" - Estrazione n° %1").arg(e0)));
            EXPECT_EQ(g.Tag(), f->Caption() + QStringLiteral("\r\n") + f->lblestr->text());
        }
    }
    f->Check1->click();
    Fotografie::salva(f->grab(), QStringLiteral("mano_altrigiochi.png"));

    // A draw added with the window open (the copy of an older one, two days after the last):
    // once the window hears of it, going to its date, or to the slider's end, shows it; once
    // it is gone again the board is at the archive's last draw.
    const int n = se.NumeroEstrazioni;
    const Archivi::EstrazioneNuova copia = TestArchivi::copiaEstrazione(se, n - 3, se.getData(n) + 2);
    {
        TestArchivi::EstrazioneInserita nuova(*s->superena, n, copia);
        ASSERT_TRUE(nuova.ok()) << nuova.errore();
        f->aggiornaArchivio(); // as the main window has every board follow the draws
        EXPECT_EQ(f->Slider1->maximum(), n + 1);
        f->vaiaData(Vb::toDate(copia.data));
        EXPECT_EQ(f->Slider1->value(), n + 1);
        EXPECT_TRUE(f->lblestr->text().endsWith(QStringLiteral(" - Estrazione n° %1").arg(n + 1)));
        EXPECT_EQ(g.TextMatrix(1, 12), Vb::toDate(copia.data).toString(QStringLiteral("dd/MM/yyyy")));
        f->Slider1->setValue(1);
        f->Slider1->setValue(f->Slider1->maximum());
        EXPECT_EQ(f->Slider1->value(), n + 1);
    }
    f->aggiornaArchivio();
    EXPECT_EQ(f->Slider1->maximum(), n);
    EXPECT_EQ(f->Slider1->value(), n);
    EXPECT_TRUE(f->lblestr->text().endsWith(QStringLiteral(" - Estrazione n° %1").arg(n)));
    const auto righe = altroGiocoAMano(se, n, 6);
    ASSERT_EQ(g.Rows(), int(righe.size()) + 1);
    EXPECT_EQ(g.TextMatrix(1, 7), QStringLiteral("6"));
}

} // namespace tabelloniamano_test
