// The Lotto play simulation run by scripts over the real Lotto archive: wins, costs, first
// winning colpo and summaries against a plain loop over the draws, the messages, the stop
// rules and the lines written to the output pane.
#include "qxlibreria.h"

#include <script/library/resocontolotto.h>
#include <script/library/simulazionelotto.h>

#include <platform/gridsnapshot.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <set>

namespace giocate_test {

using namespace qxlibreria;

// A play as the reference sees it.
struct Caso
{
    std::vector<int> numeri;
    std::vector<int> ruote; // script codes 1..12
    std::array<double, 11> poste{};
    int durata = 1;
    int attesa = 0;
};

struct Atteso
{
    double vincita = 0, spesa = 0;
    int esito = 0;
    int giocati = 0;
    bool chiuso = false;
};

double comb(int n, int k)
{
    if (k < 0 || n < k)
        return 0;
    double r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

// Prize of one winning combination per unit stake, written out here from the prize table.
double premio(int k, int n)
{
    static const double base[6] = {0, 11.232, 250, 4500, 120000, 6000000};
    if (k == 0)
        return n >= 1 ? 55.0 / n : 0;
    return n >= k ? base[k] / comb(n, k) : 0;
}

double centesimi(double x) { return std::round(x * 10000) / 10000; }

// The play over the draws after e, one colpo after the other.
Atteso riferimento(const Caso &g, int e)
{
    const int N = int(lottoTesto().size());
    Atteso a;
    std::set<int> numeri(g.numeri.begin(), g.numeri.end());
    numeri.erase(0); // a wheel not drawn yet gives no number to play
    const int n = int(numeri.size());
    for (int c = 1; c <= g.durata; ++c) {
        const int d = e + g.attesa + c;
        if (d > N)
            break;
        ++a.giocati;
        for (int k = 1; k <= 10; ++k)
            if (k >= 6 || k <= n)
                a.spesa += double(g.ruote.size()) * g.poste[std::size_t(k)];
        for (int w : g.ruote) {
            std::vector<int> ruote;
            if (w == 11)
                for (int r = 1; r <= 10; ++r)
                    ruote.push_back(r);
            else
                ruote.push_back(w == 12 ? 11 : w);
            const double div = w == 11 ? 10 : 1;
            for (int r : ruote) {
                int h = 0;
                std::array<bool, 6> pos{};
                for (int p = 1; p <= 5; ++p)
                    if (numeri.count(num(d, r, p))) {
                        ++h;
                        pos[std::size_t(p)] = true;
                    }
                bool vinto = false;
                for (int k = 1; k <= h; ++k)
                    if (g.poste[std::size_t(k)] > 0) {
                        a.vincita += centesimi(g.poste[std::size_t(k)] * premio(k, n) * comb(h, k) / div);
                        vinto = true;
                    }
                for (int p = 1; p <= 5; ++p)
                    if (pos[std::size_t(p)] && g.poste[std::size_t(p + 5)] > 0) {
                        a.vincita += centesimi(g.poste[std::size_t(p + 5)] * premio(0, n) / div);
                        vinto = true;
                    }
                if (vinto && a.esito == 0)
                    a.esito = c;
            }
        }
        a.chiuso = c == g.durata;
    }
    return a;
}

QString vettore(const std::vector<int> &v)
{
    QStringList s;
    for (std::size_t i = 0; i < v.size(); ++i)
        s << QStringLiteral("x(%1) = %2").arg(i + 1).arg(v[i]);
    return s.join(QStringLiteral(" : "));
}

// The script lines of Sub Imposta<nome>, which defines play 1 of the case.
QString script(const Caso &g, int nome)
{
    QString s = QStringLiteral("Sub Imposta%1\nDim x, nn, rr, pp\nReDim x(%2)\n").arg(nome).arg(g.numeri.size());
    s += vettore(g.numeri) + QStringLiteral("\nnn = x\nReDim x(%1)\n").arg(g.ruote.size());
    s += vettore(g.ruote) + QStringLiteral("\nrr = x\nReDim pp(10)\n");
    for (int k = 1; k <= 10; ++k)
        s += QStringLiteral("pp(%1) = %2\n").arg(k).arg(g.poste[std::size_t(k)]);
    s += QStringLiteral("ImpostaGiocata 1, nn, rr, pp, %1, 0, %2\nEnd Sub\n").arg(g.durata).arg(g.attesa);
    return s;
}

class Giocate : public ArchiviVeri
{
};

// Numbers taken from a later draw, so that plays win often.
std::vector<Caso> casi(int e)
{
    const int d = e + 2;
    std::vector<Caso> v;
    Caso a; // ambata, ambo and D2 on Bari
    a.numeri = {num(d, 1, 1), num(d, 1, 2), num(d, 4, 3)};
    a.ruote = {1};
    a.poste[1] = 1;
    a.poste[2] = 1;
    a.poste[7] = 0.5;
    a.durata = 9;
    v.push_back(a);
    Caso b = a; // several wheels with the Nazionale, a repeated number, a wait
    b.numeri = {num(d, 3, 1), num(d, 3, 2), num(d, 3, 3), num(d, 3, 1), num(d, 7, 5)};
    b.ruote = {3, 7, 12};
    b.poste = {};
    b.poste[2] = 1;
    b.poste[3] = 0.25;
    b.poste[10] = 2;
    b.attesa = 1;
    b.durata = 5;
    v.push_back(b);
    Caso t = a; // all wheels
    t.ruote = {11};
    t.durata = 12;
    v.push_back(t);
    return v;
}

TEST_F(Giocate, WinsCostsAndFirstWinMatchAPlainLoop)
{
    const int N = s->lotto->NumeroEstrazioni;
    std::vector<int> previsioni;
    for (int e = 1; e <= N; e += 331)
        previsioni.push_back(e);
    for (int e : {N - 7, N - 2, N})
        previsioni.push_back(e);
    for (std::size_t i = 0; i < casi(1).size(); ++i) {
        Ambiente a;
        double vincita = 0, spesa = 0;
        int chiusi = 0, giocati = 0;
        for (int e : previsioni) {
            const Caso g = casi(std::max(1, std::min(e, N - 2)))[i];
            ASSERT_EQ(a.esegui(script(g, e)), 0);
            ASSERT_EQ(a.esegui(QStringLiteral("Imposta%1\nGioca %1\n").arg(e)), 0);
            const Atteso r = riferimento(g, e);
            EXPECT_EQ(a.intero(QStringLiteral("Esito(1)")), r.esito) << i << " " << e;
            EXPECT_NEAR(a.reale(QStringLiteral("EsitoEconomico(1, 0, False)")), r.vincita, 1e-6) << i << " " << e;
            EXPECT_NEAR(a.reale(QStringLiteral("EsitoEconomico(1, 0)")), r.vincita - r.spesa, 1e-6) << i << " " << e;
            vincita += r.vincita;
            spesa += r.spesa;
            chiusi += r.chiuso ? 1 : 0;
            giocati += r.giocati;
        }
        EXPECT_TRUE(a.registro.errori.isEmpty()) << a.registro.errori.toStdString();
        const SimulazioneLotto::ResocontoGiocata &res = a.q.giocate.resoconto(1);
        double v = 0, sp = 0;
        for (int k = 1; k <= 10; ++k) {
            v += Vb::fromCurrency(res.vincita[std::size_t(k)]);
            sp += Vb::fromCurrency(res.spesa[std::size_t(k)]);
        }
        EXPECT_NEAR(v, vincita, 1e-6) << i;
        EXPECT_NEAR(sp, spesa, 1e-6) << i;
        EXPECT_EQ(res.casiEsaminati, int(previsioni.size()));
        EXPECT_EQ(res.casiChiusi, chiusi) << i;
        EXPECT_EQ(res.estrazioniGiocate, giocati) << i;
        ASSERT_EQ(a.q.giocate.rendimento().size(), previsioni.size());
        EXPECT_NEAR(a.q.giocate.rendimento().back().saldo, vincita * 0.92 - spesa, 1e-6) << i;
    }
}

// The first draw e from which the Bari pair of draw e + 3 did not come out together on Bari
// in draws e + 1 and e + 2.
int previsioneAmboAlTerzo()
{
    for (int e = 100;; ++e) {
        const int x = num(e + 3, 1, 1), y = num(e + 3, 1, 2);
        bool prima = false;
        for (int d = e + 1; d <= e + 2; ++d) {
            int h = 0;
            for (int p = 1; p <= 5; ++p)
                h += num(d, 1, p) == x || num(d, 1, p) == y;
            prima = prima || h == 2;
        }
        if (!prima)
            return e;
    }
}

QString due(int x) { return QStringLiteral("%1").arg(x, 2, 10, QLatin1Char('0')); }

struct CasoBordo
{
    const char *nome;
    QString codice;
    QString errori;
    QStringList righe; // texts that the output pane holds
    QString verifica;  // an expression that must be True
};

TEST_F(Giocate, EdgeCasesAsScripts)
{
    const int N = s->lotto->NumeroEstrazioni;
    const int e3 = previsioneAmboAlTerzo();
    const int x = num(e3 + 3, 1, 1), y = num(e3 + 3, 1, 2);
    const QString defAmbo =
        QStringLiteral("Dim nn(2), rr(1), pp(10)\nnn(1) = %1 : nn(2) = %2 : rr(1) = 1 : pp(2) = 1\n").arg(x).arg(y);
    const QString amboLinea = QStringLiteral("     A  ") + (due(x) + QLatin1Char('.') + due(y)).leftJustified(16) +
                              QStringLiteral(" su Ba    3° colpo   [%1/%2]\r\n").arg(e3 + 3).arg(s->lotto->StrData(e3 + 3));
    // Three numbers of a Bari draw plus one that is not there.
    const int d3 = 500;
    int quarto = 1;
    while (quarto == num(d3, 1, 1) || quarto == num(d3, 1, 2) || quarto == num(d3, 1, 3) || quarto == num(d3, 1, 4) ||
           quarto == num(d3, 1, 5))
        ++quarto;
    const double tre = 3 * 250.0 / 6 + 4500.0 / 4;
    // A number that is never drawn on Bari in the last five draws.
    const QString mai = QStringLiteral("Dim nn(2), rr(1), pp(10)\nnn(1) = 91 : nn(2) = 92 : rr(1) = 1 : pp(1) = 1\n");
    const std::vector<CasoBordo> tabella = {
        {"testo", QStringLiteral("Gioca \"abc\"\n"),
         QStringLiteral("Istruzione Gioca: indicato valore non valido per il numero di estrazione ( abc ).\r\n"), {}, {}},
        {"fuori", QStringLiteral("Gioca 0\nGioca %1\n").arg(N + 1),
         QStringLiteral("Istruzione Gioca: il numero di estrazione indicato ( 0 ) è esterno ai limiti di archivio.\r\n"
                        "Istruzione Gioca: il numero di estrazione indicato ( %1 ) è esterno ai limiti di archivio.\r\n")
             .arg(N + 1),
         {}, {}},
        {"solopositivi", mai + QStringLiteral("ImpostaGiocata 1, nn, rr, pp, 3\nGioca 10, 2\nOutput 1, False\n"),
         QStringLiteral("Istruzione Gioca: indicato valore non valido per il parametro 'solopositivi' ( 2 ).\r\n"), {},
         QStringLiteral("(Esito(1) = 0 And EsitoEconomico(1, 0) = 0)")},
        {"mantieni", mai + QStringLiteral("ImpostaGiocata 1, nn, rr, pp, 3\nGioca 10, False, 7\nOutput 1, False\n"),
         QStringLiteral("Istruzione Gioca: indicato valore non valido per il parametro 'mantienigiocate' ( 7 ).\r\n"), {},
         QStringLiteral("(EsitoEconomico(1, 0) = -3)")},
        {"ambo al terzo", defAmbo + QStringLiteral("ImpostaGiocata 1, nn, rr, pp, 6\nGioca %1\n").arg(e3), QString(),
         {amboLinea, QStringLiteral("   6/6")},
         QStringLiteral("(Esito(1) = 3 And EsitoEconomico(1, 2, False) >= 250)")},
        {"tre su quattro",
         QStringLiteral("Dim nn(4), rr(1), pp(10)\nnn(1) = %1 : nn(2) = %2 : nn(3) = %3 : nn(4) = %4 : rr(1) = 1 : "
                        "pp(2) = 1 : pp(3) = 1\nImpostaGiocata 1, nn, rr, pp, 1\nGioca %5\n")
             .arg(num(d3, 1, 1)).arg(num(d3, 1, 3)).arg(quarto).arg(num(d3, 1, 5)).arg(d3 - 1),
         QString(), {},
         QStringLiteral("(EsitoEconomico(1, 0, False) = %1)").arg(tre)},
        {"in corso", mai + QStringLiteral("ImpostaGiocata 1, nn, rr, pp, 5\nGioca %1\n").arg(N - 2), QString(),
         {QStringLiteral("     in corso (2° su 5)\r\n")},
         QStringLiteral("(EsitoEconomico(1, 0) = -2)")},
        {"i.c.", mai + QStringLiteral("ImpostaGiocata 1, nn, rr, pp, 5\nGioca %1\n").arg(N), QString(),
         {QStringLiteral("     i.c. (5 colpi)\r\n"), QStringLiteral("   0/5    \r\n")},
         QStringLiteral("(EsitoEconomico(1, 0) = 0)")},
        {"negativo", mai + QStringLiteral("ImpostaGiocata 1, nn, rr, pp, 2\nGioca 10\n"), QString(),
         {QStringLiteral("  G  1:  M    91.92   Ba    2/2    \r\n     negativo\r\n")}, {}},
        {"stop propria", defAmbo + QStringLiteral("ImpostaGiocata 1, nn, rr, pp, 10, 2\nGioca %1\n").arg(e3), QString(),
         {amboLinea + QStringLiteral("     I3\r\n"), QStringLiteral("   3/10")}, {}},
        {"interruzione", defAmbo + QStringLiteral("ImpostaGiocata 1, nn, rr, pp, 6\nnn(1) = 91 : nn(2) = 92\n"
                                            "ImpostaGiocata 2, nn, rr, pp, 6\nImpostaInterruzioni 2, 1, 2\nGioca %1\n")
                                 .arg(e3),
         QString(), {QStringLiteral("     I3     negativo\r\n")},
         QStringLiteral("(EsitoEconomico(2, 0) = -3)")},
        {"attese diverse",
         mai + QStringLiteral("ImpostaGiocata 1, nn, rr, pp, 3, 0, 5\nImpostaGiocata 2, nn, rr, pp, 3\nGioca %1\n").arg(N - 6),
         QString(),
         {QStringLiteral("   1/3 (A5)\r\n     in corso (1° su 3)\r\n"), QStringLiteral("   3/3    \r\n     negativo\r\n")},
         QStringLiteral("EsitoEconomico(1, 0) = -1 And EsitoEconomico(2, 0) = -3")},
        {"interruzioni",
         defAmbo + QStringLiteral("ImpostaGiocata 1, nn, rr, pp, 6\nImpostaInterruzioni 1, 1, 14\nImpostaInterruzioni 101, 1, 2\n"
                                  "ImpostaInterruzioni 1, 0, 2\nGioca %1\n").arg(e3),
         QStringLiteral("Istruzione ImpostaInterruzioni: indicata sorte non valida per l'interruzione.\r\n"
                        "Istruzione ImpostaInterruzioni: numero di giocata non valido.\r\n"
                        "Istruzione ImpostaInterruzioni: numero di giocata non valido.\r\n"),
         {QStringLiteral("   6/6")}, {}},
        {"azzera interruzioni",
         defAmbo + QStringLiteral("ImpostaGiocata 1, nn, rr, pp, 6\nImpostaInterruzioni 1, 1, 8\nImpostaInterruzioni 1, 1, 2\n"
                                  "ImpostaInterruzioni 0, 0, 0\nGioca %1\n").arg(e3),
         QString(), {QStringLiteral("   6/6")}, {}},
        {"ultima chiamata", mai + QStringLiteral("ImpostaGiocata 3, nn, rr, pp, 2\nGioca 10\nImpostaGiocata 1, nn, rr, pp, 1\n"
                                                 "Gioca 20\n"),
         QString(), {}, QStringLiteral("(EsitoEconomico(3, 0) = 0 And EsitoEconomico(1, 0) = -1)")},
        {"limiti", mai + QStringLiteral("ImpostaGiocata 101, nn, rr, pp\nImpostaGiocata 0, nn, rr, pp\n"
                                        "ImpostaGiocata 1, nn, rr, pp, 300\nImpostaGiocata 7, nn, rr, pp\nOutput 5, True\n"),
         QStringLiteral("Istruzione Impostagiocata: indice di giocata eccede massimo consentito (100).\r\n"
                        "Istruzione Impostagiocata: numero di giocata indicato (0) non valido.\r\n"
                        "Istruzione Impostagiocata: durata del gioco superiore al limite consentito. Impostata a 255.\r\n"
                        "Istruzione Output: indicata giocata non definita. Verificare che la giocata sia stata definita e "
                        "non resettata.\r\n"),
         {}, {}},
        {"doppioni", QStringLiteral("Dim nn(5), rr(3), pp(10)\nnn(1) = 1 : nn(2) = 5 : nn(3) = 5 : nn(5) = 7\n"
                                    "rr(1) = 1 : rr(2) = 1 : rr(3) = 11 : pp(1) = 1\nImpostaGiocata 1, nn, rr, pp\n"),
         QString(), {}, QStringLiteral("(nn(2) = 5 And nn(3) = 0 And nn(5) = 7)")},
        {"ruota 13", QStringLiteral("Dim nn(1), rr(2), pp(10)\nnn(1) = 1 : rr(1) = 1 : rr(2) = 13\nImpostaGiocata 1, nn, rr, pp\n"
                                    "Output 1, False\n"),
         QStringLiteral("Istruzione Impostagiocata: indicata ruota non valida nel vettore delle ruote.\r\n"
                        "Istruzione Output: indicata giocata non definita. Verificare che la giocata sia stata definita e "
                        "non resettata.\r\n"),
         {}, {}},
    };
    for (const CasoBordo &c : tabella) {
        Ambiente a;
        ASSERT_EQ(a.esegui(c.codice), 0) << c.nome;
        EXPECT_EQ(a.registro.errori, c.errori) << c.nome;
        for (const QString &r : c.righe)
            EXPECT_TRUE(a.registro.uscita.contains(r)) << c.nome << "\n" << r.toStdString() << "\nin\n"
                                                       << a.registro.uscita.toStdString();
        if (!c.verifica.isEmpty()) {
            EXPECT_EQ(a.intero(c.verifica), -1) << c.nome; // True
        }
    }
}

TEST_F(Giocate, ProgressionReplacesStakesColpoByColpo)
{
    Ambiente a;
    ASSERT_EQ(a.esegui(QStringLiteral(
                  "Dim m(10, 3)\nImpostaProgressione 4, m\n"
                  "Dim nn(2), rr(1), pp(10)\nnn(1) = 91 : nn(2) = 92 : rr(1) = 1 : pp(1) = 1\n"
                  "ImpostaGiocata 1, nn, rr, pp, 6\n"
                  "m(1, 1) = 1 : m(1, 2) = 2 : m(1, 3) = 4\nImpostaProgressione 1, m\nGioca 10\n")),
              0);
    EXPECT_EQ(a.registro.errori, QStringLiteral("Istruzione ImpostaProgressione: la progressione di una giocata deve "
                                                "essere impostata dopo la giocata stessa.\r\n"));
    // Colpi 1..3 cost 1 + 2 + 4; colpi 4..6 nothing.
    EXPECT_EQ(a.reale(QStringLiteral("EsitoEconomico(1, 0)")), -7.0);
}

TEST_F(Giocate, ProgressionOfMoreColpiThanAPlayHoldsIsRefusedWhole)
{
    // Play 1 (91 and 92, never drawn) first takes 1, 2, 4 at colpi 1..3; then an array of the
    // given colpi, 5 at every colpo of ambata. Ten colpi are played.
    struct Caso {
        int colpi;
        QString errori;
        double esito;
    };
    const QString rifiuto = QStringLiteral("Istruzione ImpostaProgressioneFile: file di progressione non valido.\r\n");
    const Caso tabella[] = {
        {255, QString(), -50.0},
        {256, rifiuto, -7.0},
        {1000, rifiuto, -7.0},
    };
    for (const Caso &c : tabella) {
        Ambiente a;
        ASSERT_EQ(a.esegui(QStringLiteral("Dim nn(2), rr(1), pp(10), m(10, 3), g(10, %1), i\n"
                                          "nn(1) = 91 : nn(2) = 92 : rr(1) = 1 : pp(1) = 1\n"
                                          "ImpostaGiocata 1, nn, rr, pp, 10\n"
                                          "m(1, 1) = 1 : m(1, 2) = 2 : m(1, 3) = 4\nImpostaProgressione 1, m\n"
                                          "For i = 1 To %1 : g(1, i) = 5 : Next\nImpostaProgressione 1, g\nGioca 10\n")
                               .arg(c.colpi)),
                  0)
            << c.colpi;
        EXPECT_EQ(a.registro.errori, c.errori) << c.colpi;
        EXPECT_EQ(a.reale(QStringLiteral("EsitoEconomico(1, 0)")), c.esito) << c.colpi;
    }
}

} // namespace giocate_test

namespace giocate_test {

// A progression file as the progressions window writes it: 16 parameter items, D = the
// stakes' count at item 14, then the quoted stakes.
QByteArray filePgs(const QString &conteggio, const QStringList &poste)
{
    QStringList righe = {"1", "1", "1000", "0", "0", "0", "0", "0", "0", "2", "1", "1", "2", conteggio, "0",
                         "\"Prova, con virgola\""};
    for (const QString &p : poste)
        righe << QStringLiteral("\"") + p + QStringLiteral("\"");
    return righe.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

TEST_F(Giocate, ProgressionFileIsReadWholeOrNotAtAll)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto scrivi = [&](const QString &nome, const QByteArray &b) {
        QFile f(dir.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
        return dir.filePath(nome);
    };
    const QString buono = scrivi(QStringLiteral("buono.pgs"), filePgs(QStringLiteral("3"), {"1,00", "2,50", "1234,50"}));
    const QStringList danneggiati = {
        scrivi(QStringLiteral("troppi.pgs"), filePgs(QStringLiteral("300"), QStringList(300, QStringLiteral("1,00")))),
        scrivi(QStringLiteral("corto.pgs"), filePgs(QStringLiteral("5"), {"1,00", "2,00"})),
        scrivi(QStringLiteral("conteggio.pgs"), filePgs(QStringLiteral("abc"), {"1,00"})),
        scrivi(QStringLiteral("virgolette.pgs"), filePgs(QStringLiteral("2"), {"1,00"}) + "\"3,00\r\n"),
        scrivi(QStringLiteral("vuoto.pgs"), QByteArray()),
        scrivi(QStringLiteral("coda.pgs"), filePgs(QStringLiteral("2"), {"1,00", "2,00", "3,00"})),
    };
    const QString maiuscolo = scrivi(QStringLiteral("maiuscolo.PGS"), filePgs(QStringLiteral("1"), {"1,00"}));
    Ambiente a;
    QString codice = QStringLiteral("Dim nn(2), rr(1), pp(10)\nnn(1) = 91 : nn(2) = 92 : rr(1) = 1 : pp(2) = 1\n"
                                    "ImpostaGiocata 1, nn, rr, pp, 5, 0, 0\n"
                                    "ImpostaProgressioneFile 1, 2, \"%1\"\n")
                         .arg(buono);
    for (const QString &d : danneggiati)
        codice += QStringLiteral("ImpostaProgressioneFile 1, 2, \"%1\"\n").arg(d);
    codice += QStringLiteral("ImpostaProgressioneFile 1, 2, \"%1\"\n").arg(maiuscolo);
    codice += QStringLiteral("ImpostaProgressioneFile 1, 2, \"%1\"\n").arg(dir.filePath(QStringLiteral("manca.pgs")));
    codice += QStringLiteral("ImpostaProgressioneFile 1, 11, \"%1\"\n").arg(buono);
    codice += QStringLiteral("ImpostaProgressioneFile 1, 6, \"%1\", True\n").arg(buono);
    codice += QStringLiteral("ImpostaProgressioneFile 2, 2, \"%1\"\n").arg(buono);
    codice += QStringLiteral("Gioca 10\n");
    ASSERT_EQ(a.esegui(codice), 0);
    const QString non = QStringLiteral("Istruzione ImpostaProgressioneFile: file di progressione non valido.\r\n");
    const QString par = QStringLiteral("Istruzione ImpostaProgressioneFile: parametro non valido.\r\n");
    EXPECT_EQ(a.registro.errori,
              non.repeated(danneggiati.size() + 1) +
                  QStringLiteral("Istruzione ImpostaProgressioneFile: file di progressione non trovato.\r\n") + par + par +
                  QStringLiteral("Istruzione ImpostaProgressione: la progressione di una giocata deve essere impostata "
                                 "dopo la giocata stessa.\r\n"));
    // The good file's stakes only, whatever the damaged files held: 1 + 2,5 + 1234,5, then nothing.
    EXPECT_EQ(a.reale(QStringLiteral("EsitoEconomico(1, 0)")), -1238.0);
}

// A progression file longer than the largest one is refused unread, the error naming it and
// the limit; the play keeps its stakes. The file is sparse: large, yet it takes no room.
TEST_F(Giocate, ProgressionFileLongerThanTheLargestIsRefusedUnread)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString grande = dir.filePath(QStringLiteral("grande.pgs"));
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(filePgs(QStringLiteral("1"), {"1,00"}));
        ASSERT_TRUE(f.resize(qint64(1) << 30));
    }
    Ambiente a;
    ASSERT_EQ(a.esegui(QStringLiteral("Dim nn(2), rr(1), pp(10)\nnn(1) = 91 : nn(2) = 92 : rr(1) = 1 : pp(2) = 1\n"
                                      "ImpostaGiocata 1, nn, rr, pp, 5, 0, 0\n"
                                      "ImpostaProgressioneFile 1, 2, \"%1\"\nGioca 10\n")
                           .arg(grande)),
              0);
    EXPECT_TRUE(a.registro.errori.startsWith(QStringLiteral("Istruzione ImpostaProgressioneFile: Il file ") + grande))
        << a.registro.errori.toStdString();
    EXPECT_TRUE(a.registro.errori.contains(QStringLiteral("131.072 byte"))) << a.registro.errori.toStdString();
    EXPECT_EQ(a.reale(QStringLiteral("EsitoEconomico(1, 0)")), -5.0);
}

} // namespace giocate_test

namespace giocate_test {

TEST_F(Giocate, PlaysTableRowsFollowTheLines)
{
    const int e3 = previsioneAmboAlTerzo();
    const int x = num(e3 + 3, 1, 1), y = num(e3 + 3, 1, 2);
    Ambiente a;
    ASSERT_EQ(a.esegui(QStringLiteral("Dim nn(2), rr(1), pp(10)\nnn(1) = %1 : nn(2) = %2 : rr(1) = 1 : pp(2) = 1\n"
                                      "TabellaGiocate\nImpostaGiocata 1, nn, rr, pp, 10, 2\n"
                                      "nn(1) = 91 : nn(2) = 92\nImpostaGiocata 2, nn, rr, pp, 2\n"
                                      "ImpostaGiocata 3, nn, rr, pp, 2\nOutput 3, False\nGioca %3\n")
                           .arg(x).arg(y).arg(e3)),
              0);
    ASSERT_TRUE(a.q.pronostici.creata());
    ASSERT_TRUE(a.q.pronostici.griglia(TabellaPronostici::Tipo::Lotto));
    const GridSnapshot &t = *a.q.pronostici.griglia(TabellaPronostici::Tipo::Lotto);
    ASSERT_EQ(t.rows(), 4);
    ASSERT_EQ(t.cols(), 9);
    EXPECT_EQ(t.fixedRows(), 1);
    EXPECT_EQ(t.text(0, 0), QStringLiteral("Data Pron"));
    EXPECT_EQ(t.text(0, 8), QStringLiteral("Estr.successo"));
    const QString data = s->lotto->DataLunga(e3);
    const QString coppia = due(x) + QLatin1Char('.') + due(y);
    const QStringList attese[3] = {
        {data, "1", "A", coppia, "Ba ", "A " + coppia, "Ba", "3°",
         QStringLiteral("%1 / %2").arg(e3 + 3).arg(s->lotto->StrData(e3 + 3))},
        {"", "", "", "", "", "", "", " I3", ""},
        {data, "2", "A", "91.92", "Ba ", "negativo", "", "", ""},
    };
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(t.text(r, c), attese[r - 1][c]) << r << " " << c;
    // Blocks shaded in turn; the negative outcome in red.
    EXPECT_EQ(t.backColor(1, 0), t.backColor(2, 8));
    EXPECT_NE(t.backColor(1, 0), t.backColor(3, 0));
    EXPECT_TRUE((t.backColor(1, 0) == 0xF1F1F1u && t.backColor(3, 0) == 0xFAFAFAu) ||
                (t.backColor(1, 0) == 0xFAFAFAu && t.backColor(3, 0) == 0xF1F1F1u));
    EXPECT_EQ(t.foreColor(3, 5), 0x0000FFu);
    EXPECT_EQ(t.foreColor(1, 5), 0u);
}

} // namespace giocate_test

namespace giocate_test {

// A Bari draw whose first number does not come out on Bari in the two draws before it.
int primoNuovo(int da)
{
    for (int d = da;; ++d) {
        bool visto = false;
        for (int p = 1; p <= 5; ++p)
            visto = visto || num(d - 1, 1, p) == num(d, 1, 1) || num(d - 2, 1, p) == num(d, 1, 1);
        if (!visto)
            return d;
    }
}

TEST_F(Giocate, ReportOfWinsAtColpiOneAndThree)
{
    const int d3 = primoNuovo(3000);
    Ambiente a;
    ASSERT_EQ(a.esegui(QStringLiteral("Dim nn(1), rr(1), pp(10)\nrr(1) = 1 : pp(1) = 1\n"
                                      "nn(1) = %1 : ImpostaGiocata 1, nn, rr, pp, 1 : Gioca 1000\n"
                                      "nn(1) = %2 : ImpostaGiocata 1, nn, rr, pp, 1 : Gioca 2000\n"
                                      "nn(1) = %3 : ImpostaGiocata 1, nn, rr, pp, 3 : Gioca %4\n"
                                      "ScriviResoconto 2\nScriviResoconto -1\nScriviResoconto \"x\"\n"
                                      "g = 2.5 : ScriviResoconto g\nScriviResoconto\n")
                           .arg(num(1001, 1, 1)).arg(num(2001, 1, 1)).arg(num(d3, 1, 1)).arg(d3 - 3)),
              0);
    const QString m = QStringLiteral("Istruzione ScriviResoconto:  indicato un numero di giocata non valido. Indicare valori "
                                     "compresi tra 1 e il numero massimo di giocate impostate, 0 (o nessun valore) per un "
                                     "resoconto complessivo di tutte le giocate.\r\n");
    EXPECT_EQ(a.registro.errori, m.repeated(4));
    EXPECT_EQ(a.intero(QStringLiteral("g")), 2);
    const ResocontoLotto::Resoconto r = ResocontoLotto::crea(a.q.giocate, 0);
    const GridSnapshot &gen = r.griglie[0];
    EXPECT_EQ(gen.text(gen.rows() - 1, 0), QStringLiteral("Attesa media:"));
    EXPECT_EQ(gen.text(gen.rows() - 1, 1), QStringLiteral("1,67"));
    EXPECT_EQ(gen.text(0, 1), QStringLiteral("3"));
    const GridSnapshot &suc = r.griglie[3];
    ASSERT_EQ(suc.rows(), 3);
    const QStringList righe[2] = {{"Tutte", "2", "1", "66,7 %", "66,7 %"}, {"Tutte", "1", "3", "33,3 %", "100,0 %"}};
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(suc.text(i + 1, c), righe[i][c]) << i << " " << c;
    const GridSnapshot &eco = r.griglie[2];
    ASSERT_EQ(eco.rows(), 12);
    EXPECT_EQ(eco.text(0, 4), QStringLiteral("-8%"));
    const QStringList totale = {"Totale:", "5,00", "", "33,70", "31,00", "26,00"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(eco.text(11, c), totale[c]) << c;
    EXPECT_EQ(eco.text(1, 2), QStringLiteral("3"));
    EXPECT_TRUE(a.registro.uscita.contains(QStringLiteral("\r\n=======================================\r\n"
                                                          "  Resoconto complessivo di 1 giocata\r\n"
                                                          "=======================================\r\n")));
    EXPECT_TRUE(a.registro.uscita.contains(QStringLiteral("Attesa media:")));
}

} // namespace giocate_test

namespace giocate_test {

// Several plays at once with their own stop rules, interruptions between them and stake
// progressions, against a walk of the passes written here: colpo by colpo, every play on its
// wheels, the close requests of the colpo taking effect at its end.
struct Giocata
{
    std::vector<int> numeri; // distinct, above 0 (none: a play that never plays)
    std::vector<int> ruote;  // script codes 1..12
    std::array<double, 11> poste{};
    int durata = 1;
    int stop = 0; // the play's own stop rule
    // Stakes by kind and colpo when not empty (colpi past its columns stake nothing).
    std::vector<std::array<double, 11>> progressione;
};

struct Somma
{
    int esaminati = 0, chiusi = 0, negativi = 0;
    std::array<long, 13> giocati{}, vincenti{};
    long pronosticiVincenti = 0, generati = 0, estrazioni = 0;
    std::array<double, 11> spesa{}, vincita{};
    std::array<long, 11> combinazioni{};
    std::array<long, 257> alColpo{};
};

struct Chiamata
{
    std::vector<int> esito;
    std::vector<std::array<double, 11>> vincite, spese; // kinds 1..10, 0 the total
};

double posta(const Giocata &g, int k, int c)
{
    if (g.progressione.empty())
        return g.poste[std::size_t(k)];
    return c <= int(g.progressione.size()) ? g.progressione[std::size_t(c - 1)][std::size_t(k)] : 0;
}

// Plays 1..n (index 0 unused) from forecast draw e, each waiting attesa draws; interruzioni[q][p]
// stops play q on a hit of play p.
Chiamata cammina(const std::vector<Giocata> &g, int e, int attesa, const std::vector<std::vector<int>> &interruzioni,
                 std::vector<Somma> &somme)
{
    const int N = int(lottoTesto().size());
    const int n = int(g.size()) - 1;
    Chiamata x;
    x.esito.assign(g.size(), 0);
    x.vincite.assign(g.size(), {});
    x.spese.assign(g.size(), {});
    std::vector<bool> vincente(g.size()), conclusa(g.size()), negativo(g.size());
    std::vector<int> chiusa(g.size(), 0);
    int durataMassima = 0;
    for (int p = 1; p <= n; ++p) {
        durataMassima = std::max(durataMassima, g[std::size_t(p)].durata);
        ++somme[std::size_t(p)].esaminati;
        somme[std::size_t(p)].generati += long(g[std::size_t(p)].ruote.size());
    }
    // A hit of play p (h numbers at the positions in colpite) asks the plays its rules name to stop.
    const auto regola = [](int v, int h, const std::array<bool, 6> &colpite) {
        if (v >= 1 && h >= v)
            return true;
        for (int pos = 1; pos <= 5; ++pos)
            if (colpite[std::size_t(pos)] && (v == pos + 5 || v == 11))
                return true;
        return false;
    };
    int turno = 0, c = 0;
    do {
        ++c;
        std::vector<bool> chiudere(g.size());
        for (int p = 1; p <= n; ++p) {
            const Giocata &G = g[std::size_t(p)];
            Somma &S = somme[std::size_t(p)];
            const int quanti = int(G.numeri.size());
            if (quanti == 0 || conclusa[std::size_t(p)] || chiusa[std::size_t(p)] != 0 || c > G.durata)
                continue;
            const int d = e + attesa + c;
            turno = d;
            if (d > N)
                continue;
            ++S.estrazioni;
            for (int k = 1; k <= 10; ++k)
                if (k >= 6 || k <= quanti) {
                    const double s = double(G.ruote.size()) * posta(G, k, c);
                    S.spesa[std::size_t(k)] += s;
                    x.spese[std::size_t(p)][std::size_t(k)] += s;
                }
            S.giocati[0] += long(G.ruote.size());
            for (int w : G.ruote)
                ++S.giocati[std::size_t(w)];
            // One wheel: its wins paid, the rules its hits fire.
            const auto ruota = [&](int r, double div) {
                int h = 0;
                std::array<bool, 6> colpite{};
                for (int pos = 1; pos <= 5; ++pos)
                    if (std::count(G.numeri.begin(), G.numeri.end(), num(d, r, pos))) {
                        ++h;
                        colpite[std::size_t(pos)] = true;
                    }
                bool vinto = false;
                const auto paga = [&](int k, double premioUnitario, long combinazioni) {
                    const double s = posta(G, k, c);
                    if (s <= 0)
                        return;
                    vinto = true;
                    const double v = centesimi(s * premioUnitario * double(combinazioni) / div);
                    x.vincite[std::size_t(p)][std::size_t(k)] += v;
                    S.vincita[std::size_t(k)] += v;
                    S.combinazioni[std::size_t(k)] += combinazioni;
                };
                for (int k = 1; k <= h; ++k)
                    paga(k, premio(k, quanti), long(comb(h, k)));
                for (int pos = 1; pos <= 5; ++pos)
                    if (colpite[std::size_t(pos)])
                        paga(pos + 5, premio(0, quanti), 1);
                if (vinto) {
                    vincente[std::size_t(p)] = true;
                    if (x.esito[std::size_t(p)] == 0)
                        x.esito[std::size_t(p)] = c;
                }
                if ((G.stop >= 1 && h >= G.stop && c < G.durata) || (G.stop > 5 && regola(G.stop, 0, colpite)))
                    chiudere[std::size_t(p)] = true;
                for (int q = 1; q <= n; ++q)
                    if (regola(interruzioni[std::size_t(q)][std::size_t(p)], h, colpite))
                        chiudere[std::size_t(q)] = true;
                return vinto;
            };
            bool tutte = false;
            for (int w : G.ruote) {
                if (w == 11) {
                    for (int r = 1; r <= 10; ++r)
                        tutte = ruota(r, 10) || tutte;
                    continue;
                }
                if (ruota(w == 12 ? 11 : w, 1)) {
                    ++S.alColpo[std::size_t(c)];
                    ++S.vincenti[0];
                    ++S.vincenti[std::size_t(w)];
                    ++S.pronosticiVincenti;
                }
            }
            if (tutte) {
                ++S.alColpo[std::size_t(c)];
                ++S.vincenti[0];
                ++S.vincenti[11];
                ++S.pronosticiVincenti;
            }
        }
        for (int p = 1; p <= n; ++p)
            if (chiusa[std::size_t(p)] == 0 && chiudere[std::size_t(p)])
                chiusa[std::size_t(p)] = c;
        for (int p = 1; p <= n; ++p) {
            const Giocata &G = g[std::size_t(p)];
            if (G.numeri.empty() || conclusa[std::size_t(p)])
                continue;
            if (chiusa[std::size_t(p)] == c || (turno <= N && c == G.durata)) {
                ++somme[std::size_t(p)].chiusi;
                conclusa[std::size_t(p)] = true;
                if (!vincente[std::size_t(p)] && !negativo[std::size_t(p)]) {
                    ++somme[std::size_t(p)].negativi;
                    negativo[std::size_t(p)] = true;
                }
            }
        }
    } while (turno < N && c < durataMassima);
    for (int p = 1; p <= n; ++p)
        for (int k = 1; k <= 10; ++k) {
            x.vincite[std::size_t(p)][0] += x.vincite[std::size_t(p)][std::size_t(k)];
            x.spese[std::size_t(p)][0] += x.spese[std::size_t(p)][std::size_t(k)];
        }
    return x;
}

// The script of one call: Sub Imposta<e> defining the plays and their progressions.
QString scriptGiocate(const std::vector<Giocata> &g, int e, int attesa)
{
    QString s = QStringLiteral("Sub Imposta%1\nDim x, nn, rr, pp, m\n").arg(e);
    for (std::size_t p = 1; p < g.size(); ++p) {
        const Giocata &G = g[p];
        std::vector<int> numeri = G.numeri.empty() ? std::vector<int>{0} : G.numeri;
        s += QStringLiteral("ReDim x(%1)\n").arg(numeri.size()) + vettore(numeri) + QStringLiteral("\nnn = x\n");
        s += QStringLiteral("ReDim x(%1)\n").arg(G.ruote.size()) + vettore(G.ruote) + QStringLiteral("\nrr = x\n");
        s += QStringLiteral("ReDim pp(10)\n");
        for (int k = 1; k <= 10; ++k)
            s += QStringLiteral("pp(%1) = %2\n").arg(k).arg(G.poste[std::size_t(k)]);
        s += QStringLiteral("ImpostaGiocata %1, nn, rr, pp, %2, %3, %4\n").arg(p).arg(G.durata).arg(G.stop).arg(attesa);
        if (G.progressione.empty())
            continue;
        s += QStringLiteral("ReDim m(10, %1)\n").arg(G.progressione.size());
        for (std::size_t c = 0; c < G.progressione.size(); ++c)
            for (int k = 1; k <= 10; ++k)
                s += QStringLiteral("m(%1, %2) = %3\n").arg(k).arg(c + 1).arg(G.progressione[c][std::size_t(k)]);
        s += QStringLiteral("ImpostaProgressione %1, m\n").arg(p);
    }
    return s + QStringLiteral("End Sub\n");
}

// Plays on the numbers of a draw that follows the forecast, so that they win and stop often.
std::vector<Giocata> giocateDi(int d)
{
    std::vector<Giocata> g(8);
    Giocata &a = g[1]; // ambata and ambo on Bari, a progression, stopped by its own ambo
    a.numeri = {num(d, 1, 1), num(d, 1, 2)};
    a.ruote = {1};
    a.poste[1] = 1;
    a.poste[2] = 1;
    a.durata = 9;
    a.stop = 2;
    for (int c = 1; c <= 6; ++c) {
        std::array<double, 11> s{};
        s[1] = 0.5 * c;
        s[2] = c <= 3 ? 1 << (c - 1) : 0.25;
        a.progressione.push_back(s);
    }
    Giocata &b = g[2]; // ambo and the third position on three wheels, stopped by a third number
    b.numeri = {num(d + 1, 3, 1), num(d + 1, 3, 3), num(d + 1, 7, 5)};
    b.ruote = {3, 7, 12};
    b.poste[2] = 1;
    b.poste[8] = 0.5;
    b.durata = 12;
    b.stop = 8;
    Giocata &t = g[3]; // all wheels, stopped by any number drawn
    t.numeri = {num(d + 2, 5, 1), num(d + 2, 5, 2), num(d + 2, 9, 3), 77};
    t.ruote = {11};
    t.poste[1] = 1;
    t.poste[2] = 0.5;
    t.poste[3] = 0.1;
    t.durata = 15;
    t.stop = 11;
    Giocata &q = g[4]; // stopped only by the hits of the other plays
    q.numeri = {num(d + 3, 2, 2), num(d + 3, 2, 4), num(d + 1, 1, 1), 45, 60};
    q.ruote = {1, 2, 12};
    q.poste[1] = 1;
    q.poste[2] = 1;
    q.poste[6] = 1;
    q.durata = 18;
    Giocata &u = g[5]; // one number with a long progression on the first position
    u.numeri = {num(d + 4, 6, 1)};
    u.ruote = {6, 11};
    u.poste[1] = 1;
    u.poste[6] = 1;
    u.durata = 20;
    for (int c = 1; c <= 25; ++c) {
        std::array<double, 11> s{};
        s[1] = 1 + 0.25 * (c % 4);
        s[6] = c % 3 == 0 ? 0 : 2;
        u.progressione.push_back(s);
    }
    Giocata &v = g[6]; // no number: examined, never played
    v.ruote = {4};
    v.poste[1] = 1;
    v.durata = 3;
    Giocata &z = g[7]; // a terno on a wheel, stopped by play 2's stop rule naming it
    z.numeri = {num(d, 10, 1), num(d, 10, 2), num(d, 10, 3), num(d + 2, 10, 4)};
    z.ruote = {10};
    z.poste[3] = 1;
    z.poste[4] = 1;
    z.durata = 30;
    // As the play keeps them: a wheel not drawn yet gives no number, a repeated one counts once.
    for (Giocata &x : g) {
        std::vector<int> v;
        for (int n : x.numeri)
            if (n > 0 && std::find(v.begin(), v.end(), n) == v.end())
                v.push_back(n);
        x.numeri = v;
    }
    return g;
}

TEST_F(Giocate, StopRulesInterruptionsAndProgressionsMatchAWalkOfThePasses)
{
    const int N = s->lotto->NumeroEstrazioni;
    // interruzioni[q][p]: q stops on a hit of p.
    std::vector<std::vector<int>> interruzioni(8, std::vector<int>(8, 0));
    interruzioni[4][2] = 2;  // play 4 when play 2 shows two numbers on a wheel
    interruzioni[4][1] = 6;  // or when play 1 has a number drawn first
    interruzioni[1][3] = 1;  // play 1 when play 3 shows one number
    interruzioni[5][5] = 9;  // play 5 when its own number is drawn fourth
    interruzioni[7][2] = 3;  // play 7 when play 2 shows three numbers
    interruzioni[7][7] = 14; // refused: a rule that never fires
    QString regole;
    for (int q = 1; q < 8; ++q)
        for (int p = 1; p < 8; ++p)
            if (interruzioni[std::size_t(q)][std::size_t(p)])
                regole += QStringLiteral("ImpostaInterruzioni %1, %2, %3\n").arg(q).arg(p).arg(interruzioni[std::size_t(q)][std::size_t(p)]);
    std::vector<int> previsioni;
    for (int e = 1; e <= N; e += 97)
        previsioni.push_back(e);
    for (int e : {N - 25, N - 12, N - 3, N - 1, N})
        previsioni.push_back(e);
    for (int attesa : {0, 2}) {
        SCOPED_TRACE(attesa);
        Ambiente a;
        ASSERT_EQ(a.esegui(regole), 0);
        std::vector<Somma> somme(8);
        for (int e : previsioni) {
            const std::vector<Giocata> g = giocateDi(std::min(e + attesa + 2, N - 4));
            ASSERT_EQ(a.esegui(scriptGiocate(g, e, attesa)), 0);
            ASSERT_EQ(a.esegui(QStringLiteral("Imposta%1\nGioca %1\n").arg(e)), 0);
            const Chiamata x = cammina(g, e, attesa, interruzioni, somme);
            for (int p = 1; p < 8; ++p) {
                ASSERT_EQ(a.intero(QStringLiteral("Esito(%1)").arg(p)), x.esito[std::size_t(p)]) << "draw " << e << " play " << p;
                for (int k = 0; k <= 10; ++k) {
                    ASSERT_NEAR(a.reale(QStringLiteral("EsitoEconomico(%1, %2, False)").arg(p).arg(k)),
                                x.vincite[std::size_t(p)][std::size_t(k)], 1e-6)
                        << "draw " << e << " play " << p << " kind " << k;
                    ASSERT_NEAR(a.reale(QStringLiteral("EsitoEconomico(%1, %2)").arg(p).arg(k)),
                                x.vincite[std::size_t(p)][std::size_t(k)] - x.spese[std::size_t(p)][std::size_t(k)], 1e-6)
                        << "draw " << e << " play " << p << " kind " << k;
                }
            }
        }
        EXPECT_EQ(a.registro.errori,
                  QStringLiteral("Istruzione ImpostaInterruzioni: indicata sorte non valida per l'interruzione.\r\n"));
        for (int p = 1; p < 8; ++p) {
            SCOPED_TRACE(p);
            const SimulazioneLotto::ResocontoGiocata &r = a.q.giocate.resoconto(p);
            const Somma &S = somme[std::size_t(p)];
            EXPECT_EQ(r.casiEsaminati, S.esaminati);
            EXPECT_EQ(r.casiChiusi, S.chiusi);
            EXPECT_EQ(r.casiNegativi, S.negativi);
            EXPECT_EQ(r.pronosticiGenerati, S.generati);
            EXPECT_EQ(r.pronosticiVincenti, S.pronosticiVincenti);
            EXPECT_EQ(r.estrazioniGiocate, S.estrazioni);
            for (int w = 0; w <= 12; ++w) {
                EXPECT_EQ(r.scontriniGiocati[std::size_t(w)], S.giocati[std::size_t(w)]) << "wheel " << w;
                EXPECT_EQ(r.scontriniVincenti[std::size_t(w)], S.vincenti[std::size_t(w)]) << "wheel " << w;
            }
            for (int k = 1; k <= 10; ++k) {
                EXPECT_NEAR(Vb::fromCurrency(r.spesa[std::size_t(k)]), S.spesa[std::size_t(k)], 1e-6) << "kind " << k;
                EXPECT_NEAR(Vb::fromCurrency(r.vincita[std::size_t(k)]), S.vincita[std::size_t(k)], 1e-6) << "kind " << k;
                EXPECT_EQ(r.combinazioniVincenti[std::size_t(k)], S.combinazioni[std::size_t(k)]) << "kind " << k;
            }
            for (int c = 1; c <= 256; ++c)
                EXPECT_EQ(r.vinciteAlColpo[std::size_t(c)], S.alColpo[std::size_t(c)]) << "colpo " << c;
        }
        // The plays stopped early and the rules fired: the walk is not a plain run to the end.
        EXPECT_GT(somme[1].chiusi, 0);
        EXPECT_GT(somme[4].negativi, 0);
    }
}

} // namespace giocate_test
