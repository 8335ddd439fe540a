#include <systems/frmgestsist.h>
#include <systems/garanziesistema.h>

#include <common/frmmultitab.h>
#include <common/listaspunte.h>
#include <common/tabesp.h>
#include <controls/vqbuttons_h.h>
#include <platform/flexgrid.h>
#include <platform/progress.h>
#include <systems/cl_sistema.h>
#include <systems/finestresistemi.h>

#include "support/allamodale.h"
#include "support/fotografie.h"
#include "support/lottostorico.h"
#include "support/testpaths.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace garanziesistema_test {

std::unique_ptr<cl_sistema> sistemaGaranzie(const QStringList &serie)
{
    auto s = std::make_unique<cl_sistema>();
    for (const QString &t : serie)
        s->addFormazioneSil(t, false);
    s->ricalcola();
    return s;
}

double binomiale(int a, int b)
{
    if (b < 0 || b > a)
        return 0;
    double c = 1;
    for (int k = 1; k <= b; ++k)
        c = c * (a - b + k) / k;
    return c;
}

QString virgola(double x, int decimali)
{
    return QString::number(x, 'f', decimali).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Brute force over every subset of the system's numbers (bit masks): counts, minima and
// maxima of the wins of each sorte by size.
struct Conteggi
{
    double vincenti[11][11]{};
    long minime[11][11]{};
    long massime[11][11]{};
};

Conteggi forzaBruta(const cl_sistema &s)
{
    std::vector<int> numeri;
    for (int x = 1; x <= 90; ++x)
        if (s.getFreNumero(x) > 0)
            numeri.push_back(x);
    const int n = int(numeri.size());
    Conteggi c;
    for (auto &r : c.minime)
        for (long &v : r)
            v = 1000000000;
    for (unsigned maschera = 1; maschera < (1u << n); ++maschera) {
        const int m = __builtin_popcount(maschera);
        if (m > 10)
            continue;
        long w[11]{};
        for (std::int32_t i = 1; i <= s.numeroserie; ++i) {
            int h = 0;
            for (int j = 1; j <= s.num1max; ++j)
                for (int k = 0; k < n; ++k)
                    if ((maschera >> k & 1u) && s.getNumero(i, j) == numeri[std::size_t(k)])
                        ++h;
            for (int so = 1; so <= 10; ++so)
                w[so] += long(binomiale(h, so));
        }
        for (int so = 1; so <= m; ++so) {
            c.vincenti[so][m] += w[so] > 0 ? 1 : 0;
            c.minime[so][m] = std::min(c.minime[so][m], w[so]);
            c.massime[so][m] = std::max(c.massime[so][m], w[so]);
        }
    }
    return c;
}

// Stops at the given call of doPercent.
class FermaAllaChiamata final : public Progress
{
public:
    explicit FermaAllaChiamata(int n) : m_ferma(n) {}
    void msgShow(const QString &) override {}
    bool doPercent(double, double, double) override { return ++m_chiamate >= m_ferma; }
    void msgHide() override {}

private:
    int m_ferma;
    int m_chiamate = 0;
};

// Answers the next tabesp: unticks the listed items, then Ok (or Annulla).
void rispondiTabesp(bool conferma, std::vector<int> tolti = {}, std::function<void(tabesp &)> guarda = {})
{
    Modali::allaProssima<tabesp>([conferma, tolti, guarda](tabesp *d) {
        if (guarda)
            guarda(*d);
        for (int i : tolti)
            d->List1->setSelected(i, false);
        (conferma ? d->CmdEsporta : d->CmdAnnulla)->click();
    });
}

frmMultiTab *finestraGaranzie()
{
    frmMultiTab *trovata = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<frmMultiTab *>(w); f && f->windowTitle().startsWith(QStringLiteral("Garanzie del sistema")))
            trovata = f;
    return trovata;
}

void chiudiFinestreGaranzie()
{
    while (frmMultiTab *f = finestraGaranzie()) {
        f->executing = false;
        f->close();
        delete f;
    }
}

class GaranzieFinestra : public ::testing::Test
{
protected:
    void TearDown() override
    {
        chiudiFinestreGaranzie();
        Sistemi::impostaFinestre({});
    }
};

} // namespace garanziesistema_test

using namespace garanziesistema_test;

TEST_F(GaranzieFinestra, EveryCellAgainstBruteForce)
{
    const auto s = sistemaGaranzie({QStringLiteral("1.2.3.4"), QStringLiteral("3.4.5.6"), QStringLiteral("6.7.8"),
                                    QStringLiteral("1.9.10.11.12"), QStringLiteral("2.5"), QStringLiteral("7.8.11")});
    GaranzieSistema::Richiesti tutti{};
    for (int m = 1; m <= 10; ++m)
        tutti[std::size_t(m)] = true;
    const Garanzie::Risultato r = Garanzie::calcola(*s, tutti, {}, NullProgress::instance());
    FlexGrid g, p;
    GaranzieSistema::impostaGriglia(g);
    GaranzieSistema::scriviRisultati(g, r);
    GaranzieSistema::scriviProbabilita(p, r);
    const Conteggi c = forzaBruta(*s);
    const int n = 12;
    const int lunga = 5;
    ASSERT_EQ(g.Rows(), 22);
    ASSERT_EQ(g.Cols(), 21);
    for (int m = 1; m <= 10; ++m) {
        const double tot = binomiale(n, m);
        for (int so = 1; so <= 10; ++so) {
            SCOPED_TRACE(testing::Message() << "m " << m << " sorte " << so);
            if (so > m || so > lunga) {
                for (int rr : {2 * m, 2 * m + 1})
                    for (int cc : {2 * so - 1, 2 * so})
                        EXPECT_EQ(g.TextMatrix(rr, cc), QStringLiteral("-"));
                continue;
            }
            const double v = c.vincenti[so][m];
            const QString atteso = v == tot ? QStringLiteral("100 %") : virgola(v / tot * 100.0, 1) + QStringLiteral(" %");
            EXPECT_EQ(g.TextMatrix(2 * m, 2 * so - 1), atteso);
            EXPECT_EQ(g.TextMatrix(2 * m + 1, 2 * so - 1), QString::number(c.minime[so][m]));
            EXPECT_EQ(g.TextMatrix(2 * m + 1, 2 * so), QString::number(c.massime[so][m]));
            ASSERT_TRUE(g.setRow(2 * m) && g.setCol(2 * so));
            EXPECT_EQ(g.CellForeColor() == 0x00FF0000u, v == tot);
        }
    }
    // Probability tab: at least m of the 12 numbers among 5 drawn of 90, by hand.
    for (int m = 1; m <= 10; ++m) {
        double pr = 0;
        for (int k = m; k <= 5; ++k)
            pr += binomiale(n, k) * binomiale(90 - n, 5 - k) / binomiale(90, 5);
        EXPECT_EQ(p.TextMatrix(m + 1, 1), virgola(pr * 100.0, 4) + QStringLiteral(" % ")) << m;
        for (int so = 1; so <= m; ++so)
            EXPECT_EQ(p.TextMatrix(m + 1, so + 1),
                      virgola(c.vincenti[so][m] * pr / binomiale(n, m) * 100.0, 4) + QStringLiteral(" % "))
                << m << " " << so;
    }
    EXPECT_EQ(p.TextMatrix(7, 1), QStringLiteral("0,0000 % "));
}

TEST_F(GaranzieFinestra, OneSixNumberSeriesFromTheManager)
{
    frmGestSist w;
    w.SistSet(sistemaGaranzie({QStringLiteral("1.2.3.4.5.6")}));
    w.aggiornaStati();
    ASSERT_TRUE(w.CmdGaranzie->isEnabled());
    QStringList voci;
    bool occupatoDurante = false;
    rispondiTabesp(true, {0, 2, 3, 4, 5}, [&](tabesp &d) {
        occupatoDurante = w.InEsecuzione && !w.CmdGaranzie->isEnabled();
        for (int i = 0; i < d.List1->ListCount(); ++i)
            voci << d.List1->List(i) + (d.List1->Selected(i) ? QStringLiteral("+") : QString());
    });
    w.CmdGaranzie->click();
    EXPECT_TRUE(occupatoDurante);
    EXPECT_FALSE(w.InEsecuzione);
    EXPECT_EQ(voci, QStringList({QStringLiteral("1 numero indovinato+"), QStringLiteral("2 numeri indovinati+"),
                                 QStringLiteral("3 numeri indovinati+"), QStringLiteral("4 numeri indovinati+"),
                                 QStringLiteral("5 numeri indovinati+"), QStringLiteral("6 numeri indovinati+")}));
    frmMultiTab *f = finestraGaranzie();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Garanzie del sistema"));
    EXPECT_FALSE(f->executing);
    FlexGrid &g = *f->grid(0);
    EXPECT_EQ(g.TextMatrix(4, 1), QStringLiteral("100 %"));
    EXPECT_EQ(g.TextMatrix(4, 3), QStringLiteral("100 %"));
    EXPECT_EQ(g.TextMatrix(5, 1), QStringLiteral("2"));
    EXPECT_EQ(g.TextMatrix(5, 2), QStringLiteral("2"));
    EXPECT_EQ(g.TextMatrix(5, 3), QStringLiteral("1"));
    EXPECT_EQ(g.TextMatrix(5, 4), QStringLiteral("1"));
    for (int so = 3; so <= 10; ++so)
        EXPECT_EQ(g.TextMatrix(4, 2 * so - 1), QStringLiteral("-"));
    ASSERT_TRUE(g.setRow(4) && g.setCol(3));
    EXPECT_EQ(g.CellForeColor(), 0x00FF0000u);
    // Unticked sizes stay empty.
    EXPECT_EQ(g.TextMatrix(2, 1), QString());
    EXPECT_EQ(g.TextMatrix(6, 1), QString());
    EXPECT_EQ(f->grid(1)->TextMatrix(3, 0), QStringLiteral("2"));

    // Cancel: no new window, nothing else.
    const frmMultiTab *prima = f;
    rispondiTabesp(false);
    w.CmdGaranzie->click();
    EXPECT_EQ(finestraGaranzie(), prima);
}

TEST_F(GaranzieFinestra, EscDuringThirdSize)
{
    // 9 numbers: 9 first-level steps for m = 1, 8 for m = 2, Esc at the first of m = 3.
    const auto s = sistemaGaranzie({QStringLiteral("1.2.3.4"), QStringLiteral("3.4.5.6"), QStringLiteral("6.7.8.9")});
    FermaAllaChiamata esc(9 + 8 + 1);
    Sistemi::FinestreSistemi fs;
    fs.progresso = &esc;
    Sistemi::impostaFinestre(fs);
    rispondiTabesp(true);
    frmMultiTab *f = GaranzieSistema::calcoloGaranzie(nullptr, *s, {}, QIcon());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Garanzie del sistema - Ricerca non completata"));
    FlexGrid &g = *f->grid(0);
    EXPECT_EQ(g.TextMatrix(4, 3), QStringLiteral("47,2 %")); // m = 2 kept: 17 of the 36 pairs
    EXPECT_NE(g.TextMatrix(5, 4), QStringLiteral("nc"));
    EXPECT_EQ(g.TextMatrix(6, 1), QStringLiteral("nc"));     // m = 3, ambata
    EXPECT_EQ(g.TextMatrix(7, 6), QStringLiteral("nc"));     // m = 3, terno
    EXPECT_EQ(g.TextMatrix(6, 7), QStringLiteral("-"));      // m = 3, quaterna
    EXPECT_EQ(g.TextMatrix(20, 19), QStringLiteral("-"));    // m = 10 > 9 numbers
    EXPECT_EQ(g.TextMatrix(18, 7), QStringLiteral("nc"));    // m = 9, quaterna
    EXPECT_EQ(g.TextMatrix(18, 9), QStringLiteral("-"));     // cinquina longer than any series
    FlexGrid &p = *f->grid(1);
    EXPECT_NE(p.TextMatrix(3, 2), QStringLiteral("nc"));
    EXPECT_EQ(p.TextMatrix(4, 2), QStringLiteral("nc"));
    EXPECT_EQ(p.TextMatrix(10, 10), QStringLiteral("nc"));
}

TEST_F(GaranzieFinestra, TextModeAndNoSeriesSelected)
{
    const auto s = sistemaGaranzie({QStringLiteral("2.3.4"), QStringLiteral("1.4.5"), QStringLiteral("1.3.5"),
                                    QStringLiteral("1.2.5"), QStringLiteral("3.4.5")});
    GaranzieSistema::Richiesti quattro{};
    quattro[4] = true;
    EXPECT_EQ(GaranzieSistema::testoGaranzie(*s, quattro, {}, false),
              QStringLiteral("Garanzie:\r\nda 1 a 3 Terni con 4 numeri indovinati\r\n"));
    GaranzieSistema::Richiesti tutti{};
    for (int m = 1; m <= 10; ++m)
        tutti[std::size_t(m)] = true;
    const Garanzie::Risultato r = Garanzie::calcola(*s, tutti, std::vector<bool>(6, false), NullProgress::instance());
    FlexGrid g;
    GaranzieSistema::impostaGriglia(g);
    GaranzieSistema::scriviRisultati(g, r);
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("0,0 %"));
    EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("0"));
    EXPECT_EQ(g.TextMatrix(3, 2), QStringLiteral("0"));
    EXPECT_EQ(g.TextMatrix(6, 5), QStringLiteral("0,0 %"));
}

TEST_F(GaranzieFinestra, MoreThanABillionSetsAsksFirst)
{
    QStringList serie;
    for (int b = 0; b < 12; ++b) {
        QStringList v;
        for (int k = 1; k <= 5; ++k)
            v << QString::number(b * 5 + k);
        serie << v.join(QLatin1Char('.'));
    }
    const auto s = sistemaGaranzie(serie);
    QStringList domande;
    Sistemi::FinestreSistemi fs;
    fs.domanda = [&](const QString &, const QString &testo, Sistemi::Pulsanti, Sistemi::IconaDomanda) {
        domande << testo;
        return int(Sistemi::No);
    };
    Sistemi::impostaFinestre(fs);
    rispondiTabesp(true);
    EXPECT_EQ(GaranzieSistema::calcoloGaranzie(nullptr, *s, {}, QIcon()), nullptr);
    ASSERT_EQ(domande.size(), 1);
    double totale = 0;
    for (int m = 1; m <= 10; ++m)
        totale += binomiale(60, m);
    QString cifre = QString::number(qlonglong(totale));
    for (int i = cifre.size() - 3; i > 0; i -= 3)
        cifre.insert(i, QLatin1Char('.'));
    EXPECT_TRUE(domande[0].contains(cifre)) << domande[0].toStdString() << " " << cifre.toStdString();
    EXPECT_EQ(finestraGaranzie(), nullptr);
    // Up to five guessed numbers (8 259 888 sets): no question.
    rispondiTabesp(true, {5, 6, 7, 8, 9});
    frmMultiTab *f = GaranzieSistema::calcoloGaranzie(nullptr, *s, {}, QIcon());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(domande.size(), 1);
    EXPECT_EQ(f->grid(0)->TextMatrix(10, 9), QStringLiteral("0,0 %")); // m = 5, cinquina: 12 of C(60, 5)
}

// The Bari cinquine of the last 100 real draws, sizes 1..3 from the manager (the third on
// several threads): the window's cells equal a plain count over the sets of three.
TEST_F(GaranzieFinestra, RealBariSystemFromTheManager)
{
    if (TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")).isEmpty())
        FAIL() << "real archive lotto-storico.txt missing (the build unpacks data/estrazioni)";
    const auto e = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    ASSERT_GE(e.size(), std::size_t(100));
    QStringList serie;
    std::vector<std::array<int, 5>> cinquine;
    for (std::size_t d = e.size() - 100; d < e.size(); ++d) {
        std::array<int, 5> c{};
        QStringList v;
        for (int p = 1; p <= 5; ++p) {
            c[std::size_t(p - 1)] = e[d].n[1][std::size_t(p)];
            v << QString::number(c[std::size_t(p - 1)]);
        }
        cinquine.push_back(c);
        serie << v.join(QLatin1Char('.'));
    }
    frmGestSist w;
    w.SistSet(sistemaGaranzie(serie));
    const cl_sistema &s = *w.sistema();
    rispondiTabesp(true, {3, 4, 5, 6, 7, 8, 9});
    w.CmdGaranzie->click();
    frmMultiTab *f = finestraGaranzie();
    ASSERT_NE(f, nullptr);
    std::vector<int> numeri;
    for (int x = 1; x <= 90; ++x)
        if (s.getFreNumero(x) > 0)
            numeri.push_back(x);
    const int n = int(numeri.size());
    // Terni won by each set of three: the quintets holding all three.
    long vinti = 0, lo = 1000000000, hi = 0;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c) {
                long t = 0;
                for (const auto &q : cinquine) {
                    const auto in = [&](int x) { return std::find(q.begin(), q.end(), x) != q.end(); };
                    t += in(numeri[std::size_t(a)]) && in(numeri[std::size_t(b)]) && in(numeri[std::size_t(c)]);
                }
                vinti += t > 0;
                lo = std::min(lo, t);
                hi = std::max(hi, t);
            }
    FlexGrid &g = *f->grid(0);
    EXPECT_EQ(g.TextMatrix(6, 5), virgola(vinti / binomiale(n, 3) * 100.0, 1) + QStringLiteral(" %"));
    EXPECT_EQ(g.TextMatrix(7, 5), QString::number(lo));
    EXPECT_EQ(g.TextMatrix(7, 6), QString::number(hi));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("100 %"));
    EXPECT_EQ(g.TextMatrix(8, 1), QString());
    f->resize(900, 500);
    Fotografie::aRichiesta(*f, QStringLiteral("garanzie_bari100.png"));
}
