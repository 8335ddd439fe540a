// The six tables of the probability calculator against the reference written from their
// formulas by plain loops (exact integer binomials, long double sums and powers), for every
// game and option; the cases of the calculator as one table; the probability of success equal
// bit for bit to the core's ProbabilitaSorte and ProbabilitaAmbetto cell by cell.
#include "riferimento.h"

#include <core/combinatoria.h>
#include <core/testi.h>
#include <plays/formatonumero.h>
#include <plays/tabelleprobabilita.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <thread>
#include <vector>

namespace tabelleprobabilita_test {

using namespace TabelleProbabilita;
using Riferimento::kGiochi;

Opzioni opzioni(int gioco, int sorte = 2, int ruote = 1, int decimali = 2, bool percento = false, bool jolly = false)
{
    Opzioni o;
    const Riferimento::Gioco &r = kGiochi[gioco];
    o.gioco = {gioco, r.nn, r.ne, r.nb, r.smax};
    o.sorte = sorte;
    o.ruote = ruote;
    o.decimali = decimali;
    o.percento = percento;
    o.jolly = jolly && r.nb > 0;
    const char *nomi[] = {"", "Ambata", "Ambo", "Terno", "Quaterna", "Cinquina", "Estratto Det.", "Ambetto"};
    o.testoSorte = gioco == 0 ? QLatin1String(nomi[sorte]) : QString::number(sorte);
    return o;
}

// Every probability-of-success cell against the reference: the value shown with its
// decimals, "ev.certo" exactly where the miss raised to the trials vanishes in a double,
// "-" below the sorte; the table's shape follows the certain cells.
void controllaProbabilita(const Opzioni &o)
{
    SCOPED_TRACE(testing::Message() << "game " << o.gioco.gioco << " sorte " << o.sorte << " wheels " << o.ruote
                                    << " decimals " << o.decimali << " percent " << o.percento << " jolly " << o.jolly);
    const Tabella t = ProbabilitaSuccesso(o);
    const GridSnapshot &g = t.griglia;
    const bool lotto = o.gioco.gioco == 0;
    const bool ambetto = lotto && o.sorte == 7;
    const int s = lotto && o.sorte == 6 ? 0 : o.sorte;
    const int N = o.gioco.numeri;
    const int m = lotto ? 5 : o.gioco.estratti + (o.gioco.gioco == 1 && o.jolly ? 1 : 0);
    const int w = lotto ? o.ruote : 1;
    const long double f = o.percento ? 100 : 1;
    int limite = ambetto ? 30 : N;
    int colonne = 0;
    int riga = 1;
    for (; riga <= 500; ++riga) {
        ASSERT_LT(riga, g.rows());
        ASSERT_EQ(g.text(riga, 0), QString::number(riga));
        const int fine = limite;
        bool certoInUno = false;
        for (int n = 1; n <= fine; ++n) {
            const QString cella = g.text(riga, n);
            if (n < s && !(ambetto && n >= 2)) {
                ASSERT_EQ(cella, QStringLiteral("-")) << riga << " " << n;
                continue;
            }
            const long double p1 = ambetto ? Riferimento::unaProvaAmbetto(n, 5) : Riferimento::unaProva(n, s, m, N);
            const long double prove = static_cast<long double>(w) * riga;
            const long double q = 1.0L - p1;
            const long double manca = std::pow(q, prove);
            // The double's q is 1 - (a sum over C(N, m)): a few units of 2^-52 off. Its
            // 1 - q^t reaches 1 only when q^t is below half an ulp of 1.
            const long double alto = std::pow(q + 4 * DBL_EPSILON, prove);
            const long double basso = std::pow(std::max(q - 4 * DBL_EPSILON, 0.0L), prove);
            if (alto < DBL_EPSILON / 8) {
                ASSERT_EQ(cella, QStringLiteral("ev.certo")) << riga << " " << n;
            }
            if (cella == QStringLiteral("ev.certo")) {
                ASSERT_LT(basso, DBL_EPSILON) << riga << " " << n;
                EXPECT_EQ(g.backColor(riga, n), Vb::RGB(222, 222, 222));
                limite = n;
                certoInUno = n == 1;
                EXPECT_EQ(g.text(riga, n + 1), QString());
                break;
            }
            ASSERT_TRUE(Riferimento::mostra(cella, f * (1.0L - manca), o.decimali)) << riga << " " << n << " " << cella.toStdString();
            // The same value, bit for bit, as the core's function of one cell.
            const double x = ambetto ? Principale::ProbabilitaAmbetto(n, w, riga, 5)
                                     : Principale::ProbabilitaSorte(n, s, w, riga, m, N, false);
            ASSERT_EQ(cella, Giocate::FormatoNumero(double(f) * x, o.decimali));
        }
        if (riga == 1)
            colonne = ambetto ? 31 : limite + 1;
        if (certoInUno)
            break;
    }
    EXPECT_EQ(g.rows(), std::min(riga, 500) + 1);
    ASSERT_EQ(g.cols(), colonne);
    for (int j = 1; j < colonne; ++j)
        EXPECT_EQ(g.text(0, j), QString::number(j) + QStringLiteral(" num"));
    EXPECT_EQ(g.text(0, 0), QStringLiteral("Colpi/Numeri giocati"));
    EXPECT_EQ(g.fixedCols(), 1);
    EXPECT_EQ(t.larghezze.size(), colonne);
    EXPECT_EQ(t.larghezze[1], std::max(85 * o.decimali + 340, 800));
    EXPECT_EQ(t.notaAmbetto, ambetto);
}

TEST(ProbabilitaDiSuccesso, EveryCellOfEveryGameAndSorteAgreesWithTheReference)
{
    for (int gioco = 0; gioco < 8; ++gioco) {
        const int prima = gioco == 2 ? 0 : 1;
        const int ultima = gioco == 0 ? 7 : kGiochi[gioco].smax;
        for (int s = prima; s <= ultima; ++s)
            controllaProbabilita(opzioni(gioco, s));
    }
}

TEST(ProbabilitaDiSuccesso, OptionsChangeWhatTheyShouldAndNothingElse)
{
    for (int w : {1, 3, 10})
        for (int s : {1, 2, 6, 7})
            controllaProbabilita(opzioni(0, s, w, 4));
    controllaProbabilita(opzioni(1, 6, 1, 8, false, true));
    controllaProbabilita(opzioni(1, 2, 1, 0, true, true));
    controllaProbabilita(opzioni(2, 10, 1, 3, true));
    controllaProbabilita(opzioni(2, 5, 1, 2));
    controllaProbabilita(opzioni(6, 4, 1, 5, true));
}

// The texts of the rounded values are kept for the whole program and shared by every table:
// tables made at the same time on several threads agree cell by cell with the same tables
// made alone, and a text taken from a table stays whole after the table is gone.
TEST(ProbabilitaDiSuccesso, TablesMadeAtOnceOnSeveralThreadsAgreeAndTheirTextsOutliveThem)
{
    const std::vector<Opzioni> casi = {opzioni(2, 5, 1, 7, true), opzioni(0, 2, 10, 6), opzioni(1, 6, 1, 5, false, true),
                                       opzioni(0, 7, 10, 1, true), opzioni(6, 3, 1, 4)};
    std::vector<std::vector<Tabella>> fatte(4);
    std::vector<std::thread> fili;
    for (auto &f : fatte)
        fili.emplace_back([&casi, &f] {
            for (const Opzioni &o : casi)
                f.push_back(ProbabilitaSuccesso(o));
        });
    for (auto &f : fili)
        f.join();
    QString tenuta;
    for (std::size_t i = 0; i < casi.size(); ++i) {
        const GridSnapshot sola = ProbabilitaSuccesso(casi[i]).griglia;
        for (const auto &f : fatte) {
            const GridSnapshot &g = f[i].griglia;
            ASSERT_EQ(g.rows(), sola.rows());
            ASSERT_EQ(g.cols(), sola.cols());
            for (int r = 0; r < g.rows(); ++r)
                for (int c = 0; c < g.cols(); ++c)
                    ASSERT_EQ(g.text(r, c), sola.text(r, c)) << i << " " << r << " " << c;
        }
        if (i == 1)
            tenuta = sola.text(3, 2);
    }
    fatte.clear();
    // The Lotto's ambo of 2 numbers on 10 wheels over 3 draws, with 6 decimals.
    const double x = Principale::ProbabilitaSorte(2, 2, 10, 3, 5, 90, false);
    EXPECT_EQ(tenuta, Giocate::FormatoNumero(x, 6));
    EXPECT_EQ(tenuta, ProbabilitaSuccesso(casi[1]).griglia.text(3, 2));
}

TEST(ProbabilitaDiSuccesso, TheCalculatorsCases)
{
    // Lotto Ambata on one wheel: 5/90 for one number, "ev.certo" at 86 numbers, 87 columns,
    // all 500 rows.
    Tabella t = ProbabilitaSuccesso(opzioni(0, 1));
    EXPECT_EQ(t.griglia.text(1, 1), QStringLiteral("0,06"));
    EXPECT_EQ(t.griglia.text(1, 86), QStringLiteral("ev.certo"));
    EXPECT_EQ(t.griglia.cols(), 87);
    EXPECT_EQ(t.griglia.rows(), 501);
    EXPECT_EQ(t.titolo, QStringLiteral("Probabilità di sortita su almeno una ruota su 1"));
    EXPECT_EQ(t.sottotitolo, QStringLiteral("Sorte: Ambata, 1 ruota in gioco"));
    t = ProbabilitaSuccesso(opzioni(0, 1, 1, 2, true));
    EXPECT_EQ(t.griglia.text(1, 1), QStringLiteral("5,56"));
    EXPECT_EQ(t.sottotitolo, QStringLiteral("Sorte: Ambata, 1 ruota in gioco, valori in %"));
    EXPECT_EQ(t.griglia.tag(), QStringLiteral("Calcolo delle Probabilità\r\nProbabilità di successo\r\n"
                                              "Probabilità di sortita su almeno una ruota su 1\r\n"
                                              "Sorte: Ambata, 1 ruota in gioco"));
    // Ambo on 3 wheels names them in the plural.
    EXPECT_EQ(ProbabilitaSuccesso(opzioni(0, 2, 3)).sottotitolo, QStringLiteral("Sorte: Ambo, 3 ruote in gioco"));
    // Ten wheels: the table ends at the first row whose single number is certain.
    t = ProbabilitaSuccesso(opzioni(0, 1, 10));
    EXPECT_LT(t.griglia.rows(), 501);
    EXPECT_EQ(t.griglia.text(t.griglia.rows() - 1, 1), QStringLiteral("ev.certo"));
    EXPECT_NE(t.griglia.text(t.griglia.rows() - 2, 1), QStringLiteral("ev.certo"));
    // Estratto determinato: a value from one number, certain at 90 numbers in row 1.
    t = ProbabilitaSuccesso(opzioni(0, 6));
    EXPECT_EQ(t.griglia.text(1, 1), QStringLiteral("0,01"));
    EXPECT_EQ(t.griglia.text(1, 90), QStringLiteral("ev.certo"));
    // Ambetto: 31 columns, column 1 "-", the note shown.
    t = ProbabilitaSuccesso(opzioni(0, 7));
    EXPECT_EQ(t.griglia.cols(), 31);
    EXPECT_EQ(t.griglia.text(1, 1), QStringLiteral("-"));
    EXPECT_EQ(t.griglia.text(0, 30), QStringLiteral("30 num"));
    EXPECT_TRUE(t.notaAmbetto);
    // SuperEnalotto with the jolly: 7 numbers drawn and the title says so.
    t = ProbabilitaSuccesso(opzioni(1, 2, 1, 2, false, true));
    EXPECT_EQ(t.titolo, QStringLiteral("Probabilità di sortita - SuperEnalotto [90 numeri in gioco,  6 numeri + jolly estratti]"));
    EXPECT_EQ(ProbabilitaSuccesso(opzioni(5, 2)).titolo,
              QStringLiteral("Probabilità di sortita - EuroJackpot [50 numeri in gioco, 5 numeri estratti]"));
}

TEST(Combinazioni, EveryCellIsTheBinomialWithItsLayout)
{
    for (int gioco : {0, 4, 5, 6, 7}) {
        const Tabella t = TabellaCombinazioni(opzioni(gioco));
        const GridSnapshot &g = t.griglia;
        const int N = kGiochi[gioco].nn;
        ASSERT_EQ(g.rows(), N + 1);
        ASSERT_EQ(g.cols(), 21);
        EXPECT_EQ(g.text(0, 0), QStringLiteral("N/k"));
        for (int n = 1; n <= N; ++n) {
            EXPECT_EQ(g.text(n, 0), QString::number(n));
            EXPECT_EQ(g.backColor(n, 0), Vb::RGB(222, 222, 222));
            // Every digit exact, past what a double holds too.
            for (int k = 1; k <= 20; ++k)
                ASSERT_EQ(g.text(n, k), Riferimento::raggruppato(Riferimento::binomiale(n, k)))
                    << n << " " << k;
        }
        EXPECT_EQ(t.larghezze, (QList<int>{460, 460, 560, 760, 800, 1000, 1100, 1160, 1200, 1400, 1500, 1650, 1800, 1950,
                                           2100, 2250, 2400, 2550, 2700, 2850, 3000}));
        EXPECT_EQ(t.sottotitolo, QStringLiteral("Combinazioni di N numeri (N da 1 a %1) in sottoinsiemi di k elementi (k da 1 a 20)").arg(N));
        EXPECT_EQ(g.tag(), QStringLiteral("Calcolo delle Probabilità\r\nTabella delle combinazioni"));
    }
    const GridSnapshot g = TabellaCombinazioni(opzioni(6)).griglia;
    EXPECT_EQ(g.text(20, 20), QStringLiteral("1"));
    EXPECT_EQ(g.text(1, 2), QStringLiteral("0"));
    const GridSnapshot novanta = TabellaCombinazioni(opzioni(1)).griglia;
    EXPECT_EQ(novanta.text(59, 19), QStringLiteral("1.397.281.501.935.165"));
    EXPECT_EQ(novanta.text(90, 20), QStringLiteral("50.980.740.277.700.939.310"));
}

TEST(IndiceEquita, LottoRowsAgreeWithTheReferenceAndTheCases)
{
    const Tabella t = Equita(opzioni(0));
    const GridSnapshot &g = t.griglia;
    ASSERT_EQ(g.rows(), 8);
    const QStringList etichette{QStringLiteral("Ambata"), QStringLiteral("Estratto Determinato"), QStringLiteral("Ambo"),
                                QStringLiteral("Terno"), QStringLiteral("Quaterna"), QStringLiteral("Cinquina"),
                                QStringLiteral("Ambetto (2 num. non cons.)")};
    const QStringList premi{QStringLiteral("10,33"), QStringLiteral("50,60"), QStringLiteral("230,00"), QStringLiteral("4.140,00"),
                            QStringLiteral("110.400,00"), QStringLiteral("5.520.000,00"), QStringLiteral("59,80")};
    const QStringList ie{QStringLiteral("0,57408"), QStringLiteral("0,56222"), QStringLiteral("0,57428"), QStringLiteral("0,35240"),
                         QStringLiteral("0,21603"), QStringLiteral("0,12560"), QStringLiteral("0,59610")};
    const int tipi[] = {1, 0, 2, 3, 4, 5, -1};
    for (int r = 1; r <= 7; ++r) {
        const int s = tipi[r - 1];
        const int n = s <= 0 ? (s == 0 ? 1 : 2) : s;
        const long double p = s == -1 ? Riferimento::unaProvaAmbetto(2, 5) : Riferimento::unaProva(n, s, 5, 90);
        const long double premio = Riferimento::premioLotto(s, n) * 0.92L;
        EXPECT_EQ(g.text(r, 0), etichette[r - 1]);
        EXPECT_EQ(g.text(r, 1), premi[r - 1]);
        EXPECT_TRUE(Riferimento::testiMostrati(1 / p, 5).contains(g.text(r, 2)))
            << g.text(r, 2).toStdString();
        EXPECT_TRUE(Riferimento::testiMostrati(premio * p, 5).contains(g.text(r, 3)))
            << g.text(r, 3).toStdString();
        EXPECT_EQ(g.text(r, 3), ie[r - 1]);
        EXPECT_EQ(g.backColor(r, 0), Vb::RGB(233, 233, 233));
        const std::uint32_t atteso = s == 0 ? Vb::RGB(244, 244, 233) : s == -1 ? Vb::RGB(200, 200, 233) : 0;
        EXPECT_EQ(g.backColor(r, 1), atteso);
    }
    EXPECT_EQ(g.text(1, 2), QStringLiteral("18,00000"));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("90,00000"));
    EXPECT_EQ(g.text(3, 2), QStringLiteral("400,50000"));
    EXPECT_EQ(g.text(7, 2), QStringLiteral("100,31926"));
    EXPECT_EQ(t.titolo, QStringLiteral("Indice di Equità - Lotto Italiano"));
    EXPECT_EQ(g.tag(), QStringLiteral("Calcolo delle Probabilità\r\nIndice di Equità - Lotto Italiano\r\n"
                                      "Rapporto tra il premio pagato e il Ritardo Naturale"));
}

TEST(IndiceEquita, DieciLottoRowsInThreePassesWithTheNoHitProbability)
{
    const GridSnapshot g = Equita(opzioni(2)).griglia;
    ASSERT_EQ(g.rows(), 139);
    int r = 1;
    int perPassaggio[3] = {};
    const char *oro[] = {" vinc / ", " vinc + 1 ORO / ", " vinc + 2 ORO / "};
    for (int v = 0; v <= 2; ++v)
        for (int h = 0; h <= 10; ++h)
            for (int n = 1; n <= 10; ++n) {
                const long double premio = Riferimento::premioDieci(n, h, v);
                if (premio <= 0)
                    continue;
                ++perPassaggio[v];
                const long double p = Riferimento::esitoDieci(n, h, v);
                ASSERT_EQ(g.text(r, 0), QString::number(h) + QLatin1String(oro[v]) + QString::number(n) + QStringLiteral(" gioc"));
                ASSERT_TRUE(Riferimento::mostra(g.text(r, 1), premio, 2)) << r;
                ASSERT_TRUE(Riferimento::testiMostrati(1 / p, 5).contains(g.text(r, 2)))
                    << r << " " << g.text(r, 2).toStdString();
                ASSERT_TRUE(Riferimento::testiMostrati(premio * p, 5).contains(g.text(r, 3)))
                    << r << " " << g.text(r, 3).toStdString();
                ++r;
            }
    EXPECT_EQ(perPassaggio[0], 38);
    EXPECT_EQ(perPassaggio[1], 55);
    EXPECT_EQ(perPassaggio[2], 45);
    // The first rows: no hits with 7..10 numbers, then 1 of 1 (prize 3, RN 4.5, I.E. 0.66667).
    EXPECT_EQ(g.text(1, 0), QStringLiteral("0 vinc / 7 gioc"));
    EXPECT_EQ(g.text(5, 0), QStringLiteral("1 vinc / 1 gioc"));
    EXPECT_EQ(g.text(5, 1), QStringLiteral("3,00"));
    EXPECT_EQ(g.text(5, 2), QStringLiteral("4,50000"));
    EXPECT_EQ(g.text(5, 3), QStringLiteral("0,66667"));
    // The gold pass starts with 1 of 1: 63, RN 405, I.E. 0.15556.
    EXPECT_EQ(g.text(39, 0), QStringLiteral("1 vinc + 1 ORO / 1 gioc"));
    EXPECT_EQ(g.text(39, 1), QStringLiteral("63,00"));
    EXPECT_EQ(g.text(39, 2), QStringLiteral("405,00000"));
    EXPECT_EQ(g.text(39, 3), QStringLiteral("0,15556"));
    // 10 of 10: C(90, 20) / C(80, 10), to its last shown digit.
    EXPECT_EQ(g.text(38, 0), QStringLiteral("10 vinc / 10 gioc"));
    EXPECT_EQ(g.text(38, 2), QStringLiteral("30.963.246,02126"));
}

TEST(IndiceEquita, OtherGamesAreRefused)
{
    for (int gioco : {1, 3, 4, 5, 6, 7}) {
        const Tabella t = Costruisci(IndiceEquita, opzioni(gioco));
        EXPECT_FALSE(t.costruita);
        EXPECT_TRUE(t.messaggio.startsWith(QStringLiteral("Impossibile calcolare un indice di equità")));
    }
}

TEST(RitardoNaturale, EveryCellOfEveryGameAgreesWithTheReference)
{
    struct Caso
    {
        int gioco, ruote, decimali;
        bool jolly;
    };
    for (const Caso &c : {Caso{0, 1, 2, false}, Caso{0, 4, 0, false}, Caso{0, 10, 5, false}, Caso{1, 1, 2, false},
                          Caso{1, 1, 3, true}, Caso{2, 1, 2, false}, Caso{3, 1, 1, false}, Caso{4, 1, 2, false},
                          Caso{5, 1, 2, false}, Caso{6, 1, 8, false}, Caso{7, 1, 2, false}}) {
        SCOPED_TRACE(testing::Message() << "game " << c.gioco << " wheels " << c.ruote);
        const Opzioni o = opzioni(c.gioco, 1, c.ruote, c.decimali, false, c.jolly);
        const Tabella t = Ritardi(o);
        const GridSnapshot &g = t.griglia;
        const Riferimento::Gioco &r = kGiochi[c.gioco];
        const bool lotto = c.gioco == 0, dieci = c.gioco == 2;
        const int m = r.ne + (c.gioco == 1 && o.jolly ? 1 : 0);
        ASSERT_EQ(g.rows(), r.nn + 1);
        ASSERT_EQ(g.cols(), r.smax + 1 + (lotto || dieci ? 1 : 0));
        // One draw's chance as the winning draws over all draws, on w wheels 1 - (1 - p)^w
        // taken without the subtraction from 1.
        const auto ritardo = [&](Riferimento::Intero vincenti, Riferimento::Intero tutte) {
            const long double p = Riferimento::reale(vincenti) / Riferimento::reale(tutte);
            return 1 / (c.ruote == 1 ? p : -std::expm1(c.ruote * std::log1p(-p)));
        };
        for (int n = 1; n <= r.nn; ++n)
            for (int k = dieci ? 0 : 1; k <= r.smax; ++k) {
                using Riferimento::binomiale;
                const int N = lotto ? 90 : r.nn, estratti = lotto ? 5 : m;
                Riferimento::Intero vincenti = k == 0 ? Riferimento::Intero(n) : 0;
                for (int d = std::max(k, 1); d <= std::min(n, estratti) && k > 0; ++d)
                    vincenti += binomiale(n, d) * binomiale(N - n, estratti - d);
                const Riferimento::Intero tutte =
                    k == 0 ? Riferimento::Intero(N) : binomiale(N, estratti);
                const QString cella = g.text(n, dieci ? k + 1 : k);
                if (vincenti == 0) {
                    ASSERT_EQ(cella, QStringLiteral("-"));
                } else {
                    const QStringList attesi =
                        Riferimento::testiMostrati(ritardo(vincenti, tutte), c.decimali);
                    ASSERT_TRUE(attesi.contains(cella))
                        << n << " " << k << " " << cella.toStdString();
                }
            }
        if (lotto) {
            for (int n = 1; n <= 90; ++n) {
                const QStringList attesi = Riferimento::testiMostrati(ritardo(n, 90), c.decimali);
                ASSERT_TRUE(attesi.contains(g.text(n, 6))) << n;
            }
        }
    }
    const GridSnapshot g = Ritardi(opzioni(0, 1, 1, 2)).griglia;
    EXPECT_EQ(g.text(1, 1), QStringLiteral("18,00"));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("400,50"));
    EXPECT_EQ(g.text(3, 3), QStringLiteral("11.748,00"));
    EXPECT_EQ(g.text(4, 4), QStringLiteral("511.038,00"));
    EXPECT_EQ(g.text(5, 5), QStringLiteral("43.949.268,00"));
    EXPECT_EQ(g.text(1, 6), QStringLiteral("90,00"));
    EXPECT_EQ(g.text(1, 2), QStringLiteral("-"));
    EXPECT_EQ(g.text(0, 6), QStringLiteral("Estratto Det."));
    // Six of six numbers: C(90, 6); with the jolly C(90, 7) / 84.
    EXPECT_EQ(Ritardi(opzioni(1, 1, 1, 2)).griglia.text(6, 6), QStringLiteral("622.614.630,00"));
    EXPECT_EQ(Ritardi(opzioni(1, 1, 1, 2, false, true)).griglia.text(6, 6),
              QStringLiteral("88.944.947,14"));
    const Tabella d = Ritardi(opzioni(2, 1, 1, 2));
    EXPECT_EQ(d.griglia.text(0, 1), QStringLiteral("Sorte: 0"));
    EXPECT_EQ(d.griglia.text(7, 1), QStringLiteral("12,86"));
    EXPECT_EQ(d.titolo, QStringLiteral("Ritardo Naturale 10eLotto"));
    EXPECT_EQ(Ritardi(opzioni(0, 1, 3)).titolo, QStringLiteral("Ritardo Naturale, 3 ruote in gioco"));
}

// MTRS ln(K t (1 - Q)) / ln(1 / Q) or MTMR ln(K t S) / ln(1 / Q), Q the miss of t trials,
// from the exact counts of the draws: Q = (misses / all)^t, ln(1 / Q) and 1 - Q taken from the
// smaller of the two shares so that none of their digits goes; NaN where Q is 0 or 1.
long double massimoRitardo(bool rs, int K, int n, int k, int t, int m, int N)
{
    using Riferimento::binomiale;
    Riferimento::Intero perse = 0, vinte = 0;
    for (int d = 0; d <= std::min(m, n); ++d)
        (d < k ? perse : vinte) += binomiale(n, d) * binomiale(N - n, m - d);
    if (perse == 0 || vinte == 0)
        return std::nan("");
    const long double tutte = Riferimento::reale(perse + vinte);
    const long double p = Riferimento::reale(vinte) / tutte, q = Riferimento::reale(perse) / tutte;
    const long double logInverso = -t * (p < q ? std::log1p(-p) : std::log(q));
    long double argomento = static_cast<long double>(K) * t;
    if (rs) {
        argomento *= -std::expm1(-logInverso);
    } else {
        Riferimento::Intero s = 0;
        for (int i = k; i <= std::min(m, n); ++i)
            s += binomiale(m, i) * binomiale(N - m, n - i);
        argomento *= Riferimento::reale(s);
    }
    return argomento > 0 ? std::log(argomento) / logInverso : std::nan("");
}

TEST(MassimiRitardi, MTMRAndMTRSAgreeWithTheReferenceOverWholeAndPartRanges)
{
    for (bool rs : {false, true})
        for (int gioco : {0, 1, 3, 4, 5, 6, 7})
            for (int K : {7370, 120, 0}) {
                SCOPED_TRACE(testing::Message() << "game " << gioco << " rs " << rs << " K " << K);
                Opzioni o = opzioni(gioco, 1, gioco == 0 ? 2 : 1, 3, false, gioco == 1);
                o.attive = K;
                const Tabella t = MassimiRitardi(o, rs);
                ASSERT_TRUE(t.costruita);
                const GridSnapshot &g = t.griglia;
                const Riferimento::Gioco &r = kGiochi[gioco];
                const int N = r.nn, m = gioco == 0 ? 5 : r.ne + (o.jolly ? 1 : 0), w = gioco == 0 ? 2 : 1;
                ASSERT_EQ(g.rows(), N + 1);
                ASSERT_EQ(g.cols(), 6);
                for (int n = 1; n <= N; ++n)
                    for (int k = 1; k <= 5; ++k) {
                        const long double v = massimoRitardo(rs, K, n, k, w, m, N);
                        const QString cella = g.text(n, k);
                        if (v > 1e-6) {
                            ASSERT_TRUE(Riferimento::mostra(cella, v, 3, 1e-12L))
                                << n << " " << k << " " << cella.toStdString();
                        } else if (v < -1e-6 || std::isnan(v)) {
                            ASSERT_EQ(cella, QStringLiteral("-")) << n << " " << k;
                        }
                    }
                if (K == 0) {
                    for (int n = 1; n <= N; ++n)
                        for (int k = 1; k <= 5; ++k)
                            ASSERT_EQ(g.text(n, k), QStringLiteral("-"));
                }
                EXPECT_EQ(t.sottotitolo, QStringLiteral("Valore calcolato per un intervallo di %1 estrazioni").arg(K));
            }
    const Tabella d = MassimiRitardi(opzioni(2), false);
    EXPECT_FALSE(d.costruita);
    // Many numbers on many wheels: the miss of all the trials is below the double's step at 1,
    // yet every cell has its value. 69 numbers, ambata, 5 wheels, 7,370 draws: 1,49.
    for (int w : {5, 10})
        for (bool rs : {false, true}) {
            Opzioni molte = opzioni(0, 1, w, 2);
            molte.attive = 7370;
            const GridSnapshot g = MassimiRitardi(molte, rs).griglia;
            for (int n = 1; n <= 90; ++n)
                for (int k = 1; k <= 5; ++k) {
                    const long double v = massimoRitardo(rs, 7370, n, k, w, 5, 90);
                    if (v > 1e-6) {
                        ASSERT_TRUE(Riferimento::mostra(g.text(n, k), v, 2, 1e-12L))
                            << w << " " << rs << " " << n << " " << k << " "
                            << g.text(n, k).toStdString();
                    }
                }
            if (w == 5 && !rs) {
                EXPECT_EQ(g.text(69, 1), QStringLiteral("1,49"));
            }
        }
    EXPECT_EQ(d.messaggio, QStringLiteral("Tabella non disponibile per il gioco 10eLotto"));
    Opzioni o = opzioni(0, 1, 1);
    o.attive = 100;
    EXPECT_EQ(MassimiRitardi(o, true).titolo, QStringLiteral("MTRS, 1 ruota in gioco"));
    EXPECT_EQ(MassimiRitardi(opzioni(4), false).titolo, QStringLiteral("MTMR VinciCasa"));
}

TEST(FormatoNumero, RoundsHalvesAwayAndGroups)
{
    struct Caso
    {
        double v;
        int d;
        const char *atteso;
    };
    for (const Caso &c : {Caso{0.125, 2, "0,13"}, Caso{2.5, 0, "3"}, Caso{-0.5, 0, "-1"}, Caso{-0.001, 2, "0,00"},
                          Caso{43949268.0, 0, "43.949.268"}, Caso{1234.5678, 3, "1.234,568"}, Caso{0.0, 4, "0,0000"},
                          Caso{100.0, 2, "100,00"}, Caso{1e20, 0, "100.000.000.000.000.000.000"}})
        EXPECT_EQ(Giocate::FormatoNumero(c.v, c.d), QString::fromLatin1(c.atteso)) << c.v;
}

} // namespace tabelleprobabilita_test
