// The play simulation of the other games run by scripts over the real archives of every game
// GiocaX accepts: wins per sorte, stakes, first winning colpo and summaries against a plain
// loop over the draws read from the text files; the messages, the stop rules, the lines of
// the output pane and the plays table shared with the Lotto.
#include "qxlibreria.h"

#include <archives/cl_02_10elotto.h>
#include <archives/cl_03svt.h>
#include <archives/cl_04_vca.h>
#include <archives/cl_06_winforlife.h>
#include <script/library/resocontoaltri.h>
#include <script/library/simulazionealtri.h>

#include <platform/gridsnapshot.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTime>

#include <map>
#include <set>

namespace giocatex_test {

using namespace qxlibreria;

// The numbers GiocaX compares in each draw of a game (draw e at index e - 1).
using Estrazioni = std::vector<std::vector<int>>;

// An archive holds at most this many draws: the WinForLife keeps its latest ones.
constexpr int kMassimoEstrazioni = 30000;

// The dated rows of a text file, the latest kMassimoEstrazioni.
std::vector<QStringList> righe(const char *nome)
{
    std::vector<QStringList> v;
    QFile f(TestPaths::sharedDataFile(QString::fromLatin1(nome)));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return v;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(QLatin1Char('\t'));
        if (QDate::fromString(c[0], QStringLiteral("yyyy/MM/dd")).isValid())
            v.push_back(c);
    }
    if (v.size() > std::size_t(kMassimoEstrazioni))
        v.erase(v.begin(), v.end() - kMassimoEstrazioni);
    return v;
}

// ne numbers of every row, from field primo.
Estrazioni daTesto(const char *nome, int ne, int primo)
{
    Estrazioni v;
    for (const QStringList &c : righe(nome)) {
        std::vector<int> n;
        for (int p = 0; p < ne; ++p)
            n.push_back(c.value(primo + p).toInt());
        v.push_back(n);
    }
    return v;
}

// The 10eLotto of a Lotto draw: the first twenty different numbers taken position by
// position over Bari .. Venezia; none when a wheel is missing.
Estrazioni dieciELotto()
{
    Estrazioni v;
    for (const LottoStorico::Estrazione &x : lottoTesto()) {
        std::vector<int> n;
        bool completa = true;
        for (int p = 1; p <= 5 && n.size() < 20; ++p)
            for (int w = 1; w <= 10 && n.size() < 20; ++w) {
                const int y = x.n[std::size_t(w)][std::size_t(p)];
                completa = completa && y != 0;
                if (std::find(n.begin(), n.end(), y) == n.end())
                    n.push_back(y);
            }
        if (!completa || n.size() < 20)
            n.clear();
        v.push_back(n);
    }
    return v;
}

struct Gioco
{
    int codice;
    const char *testo; // text file, nullptr for the 10eLotto
    int ne;
    int primo;
};

constexpr std::array<Gioco, 5> kGiochi = {{{2, nullptr, 20, 0},
                                           {3, "sivincetutto.txt", 6, 1},
                                           {4, "vincicasa.txt", 5, 1},
                                           {5, "eurojackpot.txt", 5, 1},
                                           {6, "winforlife.txt", 10, 2}}};

const Estrazioni &estrazioni(int codice)
{
    static std::map<int, Estrazioni> m;
    auto it = m.find(codice);
    if (it == m.end()) {
        const Gioco &g = kGiochi[std::size_t(codice - 2)];
        it = m.emplace(codice, g.testo ? daTesto(g.testo, g.ne, g.primo) : dieciELotto()).first;
    }
    return it->second;
}

// The archives of the games 2..6, read once from archive files written from the texts.
struct Altri
{
    std::unique_ptr<cl_02_10elotto> dieci;
    std::unique_ptr<cl_03svt> svt;
    std::unique_ptr<cl_04_vca> vca;
    std::unique_ptr<cl_06_winforlife> wfl;
};

// The archive file of a game from its text rows (k positions from field primo; with primo 2
// the time of field 1 is part of the draw's date), read back by the game's class.
template <typename T>
std::unique_ptr<T> carica(int gioco, const char *testo, const char *db, int k, int primo)
{
    const std::vector<QStringList> r = righe(testo);
    const int n = int(r.size());
    FormatoArchivi::DatiArchivio d;
    d.estratti = FormatoArchivi::matriceVuota(gioco, n);
    d.date.assign(std::size_t(n) + 1, 0.0);
    for (int e = 1; e <= n; ++e) {
        const QStringList &c = r[std::size_t(e - 1)];
        d.date[std::size_t(e)] = Vb::fromDate(QDate::fromString(c[0], QStringLiteral("yyyy/MM/dd")));
        if (primo == 2)
            d.date[std::size_t(e)] += QTime::fromString(c.value(1), QStringLiteral("hh:mm")).msecsSinceStartOfDay() / 86400000.0;
        for (int p = 1; p <= k; ++p)
            d.estratti.set(e, p, std::uint8_t(c.value(p + primo - 1).toInt()));
    }
    ArchiviReali::scriviArchivio(ArchiviReali::caricati().cartella->path(), gioco, QString::fromLatin1(db), d);
    return ArchiviReali::leggi<T>();
}

Altri &altri()
{
    static Altri a;
    if (!a.svt) {
        a.dieci = std::make_unique<cl_02_10elotto>(ArchiviReali::caricati().lotto.get());
        a.svt = carica<cl_03svt>(3, "sivincetutto.txt", "archivio_svt.db", 6, 1);
        a.vca = carica<cl_04_vca>(4, "vincicasa.txt", "archivio_vca.db", 5, 1);
        a.wfl = carica<cl_06_winforlife>(6, "winforlife.txt", "archivio_wfl.db", 11, 2);
    }
    return a;
}

class GiocateX : public ArchiviVeri
{
protected:
    void SetUp() override
    {
        ArchiviVeri::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *f : {"eurojackpot.txt", "sivincetutto.txt", "vincicasa.txt", "winforlife.txt"})
            REQUIRE_SHARED_DATA(f);
        Altri &a = altri();
        ASSERT_TRUE(a.svt && a.vca && a.wfl && s->euro);
        Principale::ImpostaArchivio(2, a.dieci.get());
        Principale::ImpostaArchivio(3, a.svt.get());
        Principale::ImpostaArchivio(4, a.vca.get());
        Principale::ImpostaArchivio(5, s->euro.get());
        Principale::ImpostaArchivio(6, a.wfl.get());
        for (const Gioco &g : kGiochi)
            ASSERT_EQ(Principale::ArchivioGioco(g.codice)->NumeroEstrazioni, int(estrazioni(g.codice).size())) << g.codice;
    }
    void TearDown() override
    {
        for (int g = 2; g <= 6; ++g)
            Principale::ImpostaArchivio(g, nullptr);
        ArchiviVeri::TearDown();
    }
};

// A play as the reference sees it.
struct Caso
{
    std::vector<int> numeri; // as the script's array holds them (duplicates and 0 included)
    std::array<double, 6> poste{};
    int durata = 1;
    int attesa = 0;
};

struct Atteso
{
    double spesa = 0;
    int esito = 0;
    int giocati = 0;
    int vincenti = 0;
    bool chiuso = false;
    std::array<long long, 6> comb{};
    std::map<int, int> alColpo;
};

long long comb(int n, int k)
{
    if (k < 0 || n < k)
        return 0;
    long long r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

Atteso riferimento(const Estrazioni &estr, const Caso &g, int e)
{
    const int N = int(estr.size());
    std::set<int> numeri(g.numeri.begin(), g.numeri.end());
    numeri.erase(0);
    Atteso a;
    for (int c = 1; c <= g.durata; ++c) {
        const int d = e + g.attesa + c;
        if (d > N)
            return a;
        ++a.giocati;
        for (int s = 1; s <= 5; ++s)
            a.spesa += g.poste[std::size_t(s)];
        int h = 0;
        for (int x : estr[std::size_t(d - 1)])
            h += numeri.count(x) ? 1 : 0;
        bool vinto = false;
        for (int s = 1; s <= std::min(h, 5); ++s)
            if (g.poste[std::size_t(s)] > 0) {
                a.comb[std::size_t(s)] += comb(h, s);
                vinto = true;
            }
        if (vinto) {
            ++a.vincenti;
            ++a.alColpo[c];
            if (a.esito == 0)
                a.esito = c;
        }
    }
    a.chiuso = true;
    return a;
}

// Sub Imposta<nome>: play 1 of the case on game gioco.
QString script(const Caso &g, int gioco, int nome)
{
    QString s = QStringLiteral("Sub Imposta%1\nDim nn, pp\nReDim nn(%2)\nReDim pp(5)\n").arg(nome).arg(g.numeri.size());
    for (std::size_t i = 0; i < g.numeri.size(); ++i)
        s += QStringLiteral("nn(%1) = %2\n").arg(i + 1).arg(g.numeri[i]);
    for (int k = 1; k <= 5; ++k)
        s += QStringLiteral("pp(%1) = %2\n").arg(k).arg(g.poste[std::size_t(k)]);
    s += QStringLiteral("ImpostaGiocataX 1, nn, %1, 0, False, pp, %2, 0, %3\nEnd Sub\n").arg(gioco).arg(g.durata).arg(g.attesa);
    return s;
}

// Two plays per start draw, numbers taken from later draws so that they win often: a few
// numbers with a duplicate and a 0 on ambata..terno, and ten numbers on every sorte.
std::vector<Caso> casi(const Estrazioni &estr, int e)
{
    const int N = int(estr.size());
    auto numeriDi = [&](int d) {
        const std::vector<int> &x = estr[std::size_t(std::clamp(d, 1, N) - 1)];
        return x.empty() ? std::vector<int>{1, 2, 3, 4, 5} : x;
    };
    const std::vector<int> a = numeriDi(e + 2), b = numeriDi(e + 4);
    Caso p;
    p.numeri = {a[0], a[1], a[0], 0, a[2], b[1]};
    p.poste = {0, 1, 0.5, 0.25, 0, 0};
    p.durata = 6;
    Caso q; // ten different numbers: the draw's first ones, then the smallest missing
    for (std::size_t i = 0; i < a.size() && q.numeri.size() < 10; ++i)
        q.numeri.push_back(a[i]);
    for (int x = 1; q.numeri.size() < 10; ++x)
        if (std::find(q.numeri.begin(), q.numeri.end(), x) == q.numeri.end())
            q.numeri.push_back(x);
    q.poste = {0, 1, 1, 1, 1, 1};
    q.durata = 3;
    q.attesa = 2;
    return {p, q};
}

TEST_F(GiocateX, WinsStakesAndSummariesMatchAPlainLoopOnEveryGame)
{
    for (const Gioco &gioco : kGiochi) {
        const Estrazioni &estr = estrazioni(gioco.codice);
        const int N = int(estr.size());
        // The whole archive by a stride, its end, and a sub-range draw by draw.
        std::vector<int> previsioni;
        for (int e = 1; e <= N; e += std::max(1, N / 40))
            previsioni.push_back(e);
        for (int e : {N - 7, N - 3, N - 1, N})
            previsioni.push_back(e);
        for (int e = N / 2; e < N / 2 + 40; ++e)
            previsioni.push_back(e);
        for (std::size_t i = 0; i < 2; ++i) {
            Ambiente a;
            Atteso totale;
            int esaminati = 0, chiusi = 0, negativi = 0;
            for (int e : previsioni) {
                const Caso g = casi(estr, e)[i];
                ASSERT_EQ(a.esegui(script(g, gioco.codice, e)), 0);
                ASSERT_EQ(a.esegui(QStringLiteral("Imposta%1\nGiocaX %1\n").arg(e)), 0);
                const Atteso r = riferimento(estr, g, e);
                const std::string dove = std::to_string(gioco.codice) + " " + std::to_string(i) + " " + std::to_string(e);
                EXPECT_EQ(a.intero(QStringLiteral("EsitoX(1)")), r.esito) << dove;
                EXPECT_NEAR(a.reale(QStringLiteral("EsitoEconomicoX(1, 0)")), -r.spesa, 1e-9) << dove;
                EXPECT_EQ(a.reale(QStringLiteral("EsitoEconomicoX(1, 0, False)")), 0.0) << dove;
                EXPECT_NEAR(a.reale(QStringLiteral("EsitoEconomicoX(1, 1)")), -r.giocati * g.poste[1], 1e-9) << dove;
                ++esaminati;
                chiusi += r.chiuso ? 1 : 0;
                negativi += r.chiuso && r.vincenti == 0 ? 1 : 0;
                totale.spesa += r.spesa;
                totale.giocati += r.giocati;
                totale.vincenti += r.vincenti;
                for (int s = 1; s <= 5; ++s)
                    totale.comb[std::size_t(s)] += r.comb[std::size_t(s)];
                for (const auto &[c, n] : r.alColpo)
                    totale.alColpo[c] += n;
            }
            EXPECT_TRUE(a.registro.errori.isEmpty()) << a.registro.errori.toStdString();
            const SimulazioneAltri::ResocontoGiocataX &res = a.q.giocateX.resoconto(1);
            const std::string dove = std::to_string(gioco.codice) + " " + std::to_string(i);
            EXPECT_EQ(res.casiEsaminati, esaminati) << dove;
            EXPECT_EQ(res.casiChiusi, chiusi) << dove;
            EXPECT_EQ(res.casiNegativi, negativi) << dove;
            EXPECT_EQ(res.estrazioniGiocate, totale.giocati) << dove;
            EXPECT_EQ(res.estrazioniVincenti, totale.vincenti) << dove;
            double spesa = 0;
            for (int s = 1; s <= 5; ++s) {
                EXPECT_EQ(res.combinazioniVincenti[std::size_t(s)], totale.comb[std::size_t(s)]) << dove << " " << s;
                EXPECT_EQ(res.vincita[std::size_t(s)], 0) << dove;
                spesa += Vb::fromCurrency(res.spesa[std::size_t(s)]);
            }
            EXPECT_NEAR(spesa, totale.spesa, 1e-9) << dove;
            for (int c = 1; c <= 255; ++c)
                EXPECT_EQ(res.vinciteAlColpo[std::size_t(c)], totale.alColpo.count(c) ? totale.alColpo[c] : 0) << dove << " " << c;
            EXPECT_GT(totale.vincenti, 0) << dove; // the cases do win
        }
    }
}

struct CasoBordo
{
    const char *nome;
    QString codice;
    QString errori;
    QStringList righe; // texts the output pane holds
    QString verifica;  // an expression that must be True
    bool nienteScritto = false;
    QString assente = {}; // a text the output pane must not hold
};

QString due(int x) { return QStringLiteral("%1").arg(x, 2, 10, QLatin1Char('0')); }

TEST_F(GiocateX, EdgeCasesAsScripts)
{
    const int nv = s->lotto->NumeroEstrazioni > 0 ? Principale::ArchivioGioco(4)->NumeroEstrazioni : 0;
    const int nsvt = Principale::ArchivioGioco(3)->NumeroEstrazioni;
    // VinciCasa draws 5 of 40: 41 and 42 never come out.
    const QString mai = QStringLiteral("Dim nn(2), pp(5)\nnn(1) = 41 : nn(2) = 42 : pp(1) = 1 : pp(2) = 1\n");
    const QString tipo = QStringLiteral("Istruzione ImpostagiocataInt: indicato tipo gioco non valido.\r\n");
    const QString e8011 = QStringLiteral("Istruzione Output: indicata giocata non definita. Verificare che la giocata sia "
                                         "stata definita e non resettata.\r\n");
    const QString e8002 = QStringLiteral("Istruzione Gioca: il numero di estrazione indicato ( %1 ) è esterno ai limiti di archivio.\r\n");
    // A VinciCasa draw whose first two numbers come out together again within two draws is
    // not needed: play 1 takes the numbers of draw 101 and is played from draw 100.
    const std::vector<int> d101 = estrazioni(4)[100];
    const QString ambo = QStringLiteral("Dim nn(2), pp(5)\nnn(1) = %1 : nn(2) = %2 : pp(2) = 1\n").arg(d101[0]).arg(d101[1]);
    const std::vector<CasoBordo> tabella = {
        {"giochi rifiutati",
         mai + QStringLiteral("ImpostaGiocataX 1, nn, 1, 0, False, pp\nImpostaGiocataX 1, nn, 7, 0, False, pp\n"
                              "ImpostaGiocataX 1, nn, 0, 0, False, pp\nOutput 1, False, True\n"),
         tipo + tipo + tipo + e8011, {}, {}},
        {"limiti", mai + QStringLiteral("ImpostaGiocataX 101, nn, 4, 0, False, pp\nImpostaGiocataX 0, nn, 4, 0, False, pp\n"
                                        "ImpostaGiocataX 2, nn, 4, 0, False, pp, 300\n"),
         QStringLiteral("Istruzione ImpostagiocataInt: indice di giocata eccede massimo consentito (100).\r\n"
                        "Istruzione ImpostagiocataInt: numero di giocata indicato (0) non valido.\r\n"
                        "Istruzione ImpostagiocataInt: durata del gioco superiore al limite consentito. Impostata a 255.\r\n"),
         {}, QStringLiteral("(EsitoX(2) = 0)")},
        {"vettore da zero",
         QStringLiteral("Dim pp(5)\npp(1) = 1\nnn = Array(5, 12, 34, 12, 0, -3)\nImpostaGiocataX 1, nn, 4, 0, False, pp\n"),
         QString(), {}, QStringLiteral("(nn(0) = 5 And nn(1) = 12 And nn(2) = 34 And nn(3) = 0 And nn(5) = -3)")},
        {"meno sei", mai + QStringLiteral("ImpostaGiocataX 1, nn, 4, 0, False, pp, 3\nGiocaX 10, False, True\n"), QString(),
         {QStringLiteral("  G  1:  MA      41.42   VCA   3/3    \r\n     negativo\r\n")},
         QStringLiteral("(EsitoEconomicoX(1, 0) = -6 And EsitoEconomicoX(1, 0, False) = 0 And EsitoEconomicoX(1, 6) = 0)")},
        {"argomenti", mai + QStringLiteral("ImpostaGiocataX 1, nn, 4, 0, False, pp\nGiocaX \"abc\"\nGiocaX 0\nGiocaX 10, 2\n"),
         QStringLiteral("Istruzione Gioca: indicato valore non valido per il numero di estrazione ( abc ).\r\n") +
             e8002.arg(0) +
             QStringLiteral("Istruzione Gioca: indicato valore non valido per il parametro 'solopositivi' ( 2 ).\r\n"),
         {}, {}, true},
        {"mantieni 5", mai + QStringLiteral("ImpostaGiocataX 1, nn, 4, 0, False, pp, 2\nGiocaX 10, False, 5\nOutput 1, True, True\n"),
         QStringLiteral("Istruzione Gioca: indicato valore non valido per il parametro 'mantienigiocate' ( 5 ).\r\n"),
         {QStringLiteral("     negativo")}, QStringLiteral("(EsitoEconomicoX(1, 0) = -4)")},
        {"solo positivi", mai + QStringLiteral("ImpostaGiocataX 1, nn, 4, 0, False, pp, 2\nGiocaX 10, True\n"), QString(), {},
         {}, true},
        {"ultima estrazione", mai + QStringLiteral("ImpostaGiocataX 1, nn, 4, 0, False, pp, 3\nGiocaX %1\n").arg(nv), QString(),
         {QStringLiteral("   0/3    \r\n     i.c. (3 colpi)\r\n")}, QStringLiteral("(EsitoEconomicoX(1, 0) = 0)")},
        {"in corso", mai + QStringLiteral("ImpostaGiocataX 1, nn, 4, 0, False, pp, 5\nGiocaX %1\n").arg(nv - 2), QString(),
         {QStringLiteral("   2/5    \r\n     in corso (2° su 5)\r\n")}, QStringLiteral("(EsitoEconomicoX(1, 0) = -4)"),
         false, QStringLiteral("i.c. (")},
        // The start draw is checked against every play's archive: SiVinceTutto is shorter.
        {"oltre un archivio",
         mai + QStringLiteral("ImpostaGiocataX 1, nn, 4, 0, False, pp, 2\nImpostaGiocataX 2, nn, 3, 0, False, pp, 2\n"
                              "GiocaX %1, False, True\nOutput 2, False, True\n").arg(nsvt + 1),
         e8002.arg(nsvt + 1), {}, QStringLiteral("(EsitoEconomicoX(1, 0) = 0)"), true},
        {"interruzione",
         ambo + QStringLiteral("ImpostaGiocataX 1, nn, 4, 0, False, pp, 4\nnn(1) = 41 : nn(2) = 42\n"
                               "ImpostaGiocataX 2, nn, 4, 0, False, pp, 4\nImpostaInterruzioni 2, 1, 2, True\n"
                               "ImpostaInterruzioni 1, 1, 7, True\nGiocaX 100\n"),
         QStringLiteral("Istruzione ImpostaInterruzioni: indicata sorte non valida per l'interruzione.\r\n"),
         {QStringLiteral("  G  2:  A    41.42   VCA   1/4    \r\n     I1     negativo\r\n")},
         QStringLiteral("(EsitoX(1) = 1 And EsitoEconomicoX(2, 0) = -1 And EsitoEconomicoX(1, 0) = -4)")},
        {"stop propria", ambo + QStringLiteral("ImpostaGiocataX 1, nn, 4, 0, False, pp, 4, 2\nGiocaX 100\n"), QString(),
         {QStringLiteral("   1/4    \r\n")}, QStringLiteral("(EsitoEconomicoX(1, 0) = -1)")},
        {"jolly", ambo + QStringLiteral("ImpostaGiocataX 1, nn, 4, 0, True, pp, 4\nGiocaX 100\n"), QString(), {},
         QStringLiteral("(EsitoX(1) = 1 And EsitoEconomicoX(1, 0) = -4)")},
        {"progressione",
         ambo + QStringLiteral("pp(1) = 0 : pp(2) = 0\nImpostaGiocataX 1, nn, 4, 0, False, pp, 2\nDim m(5, 2)\n"
                               "m(2, 1) = 3 : m(2, 2) = 1\nImpostaProgressione 1, m, True\nImpostaProgressione 2, m, True\n"
                               "ImpostaProgressioneFile 1, 6, \"x.pgs\", True\nGiocaX 100\n"),
         QStringLiteral("Istruzione ImpostaProgressione: la progressione di una giocata deve essere impostata dopo la "
                        "giocata stessa.\r\n"
                        "Istruzione ImpostaProgressioneFile: file di progressione non trovato.\r\n"),
         {QStringLiteral("  G  1:  A  %1.%2   VCA   2/2    \r\n\r\n").arg(due(d101[0])).arg(due(d101[1]))},
         QStringLiteral("(EsitoX(1) = 1 And EsitoEconomicoX(1, 0) = -4)")},
        {"resetta", mai + QStringLiteral("ImpostaGiocataX 1, nn, 4, 0, False, pp\nDim rr(1)\nrr(1) = 1\n"
                                         "ImpostaGiocata 1, nn, rr, pp\nResettaGiocate True\nOutput 1, False, True\n"
                                         "Output 1, False\nResettaGiocate\nOutput 1, False\n"),
         e8011 + e8011, {}, {}},
        {"resoconto vuoto", QStringLiteral("ScriviResocontoX\nScriviResocontoX 1\n"),
         QStringLiteral("Istruzione ScriviResoconto:  indicato un numero di giocata non valido. Indicare valori compresi tra "
                        "1 e il numero massimo di giocate impostate, 0 (o nessun valore) per un resoconto complessivo di "
                        "tutte le giocate.\r\n"),
         {QStringLiteral("  Resoconto complessivo di 0 giocata\r\n"), QStringLiteral("<Nessuna vincita>")}, {}},
    };
    for (const CasoBordo &c : tabella) {
        Ambiente a;
        ASSERT_EQ(a.esegui(c.codice), 0) << c.nome;
        EXPECT_EQ(a.registro.errori, c.errori) << c.nome;
        for (const QString &r : c.righe)
            EXPECT_TRUE(a.registro.uscita.contains(r)) << c.nome << "\n" << r.toStdString() << "\nin\n"
                                                       << a.registro.uscita.toStdString();
        if (!c.assente.isEmpty()) {
            EXPECT_FALSE(a.registro.uscita.contains(c.assente)) << c.nome;
        }
        if (c.nienteScritto) {
            EXPECT_TRUE(a.registro.uscita.isEmpty()) << c.nome << "\n" << a.registro.uscita.toStdString();
        }
        if (!c.verifica.isEmpty()) {
            EXPECT_EQ(a.intero(c.verifica), -1) << c.nome; // True
        }
    }
}

// The lines of a winning VinciCasa play, built here from their formats.
TEST_F(GiocateX, OutputLinesFollowTheirFormats)
{
    const cl_archivio &vca = *Principale::ArchivioGioco(4);
    const int e = 200;
    const std::vector<int> x = estrazioni(4)[std::size_t(e)]; // draw e + 1
    Ambiente a;
    ASSERT_EQ(a.esegui(QStringLiteral("Dim nn(3), pp(5)\nnn(1) = %1 : nn(2) = %2 : nn(3) = 41 : pp(1) = 1 : pp(2) = 2\n"
                                      "ImpostaGiocataX 1, nn, 4, 0, False, pp, 1\nGiocaX %3\n")
                           .arg(x[0]).arg(x[1]).arg(e)),
              0);
    const QString numeri = due(x[0]) + QLatin1Char('.') + due(x[1]);
    const QString coda = QStringLiteral("    1° colpo   [%1/%2]\r\n").arg(e + 1).arg(vca.StrData(e + 1));
    const QString atteso = vca.DataLunga(e) + QStringLiteral("  [%1]\r\n").arg(e) +
                           QStringLiteral("  G  1:  MA      ") + (numeri + QStringLiteral(".41")).leftJustified(9) +
                           QStringLiteral("  VCA   1/1    \r\n") + QStringLiteral("     M  ") + numeri.leftJustified(16) +
                           coda + QStringLiteral("     A  ") + numeri.leftJustified(16) + coda + QStringLiteral("\r\n");
    EXPECT_EQ(a.registro.uscita, atteso);
    ASSERT_GE(a.registro.pezzi.size(), 3u);
    EXPECT_TRUE(a.registro.pezzi[0].grassetto);
    EXPECT_EQ(a.registro.pezzi[1].colore, 0xFF0000u); // the play line in blue
    EXPECT_EQ(a.registro.pezzi[2].colore, 0u);
}

// A run that plays the Lotto and another game keeps each kind under its own header.
TEST_F(GiocateX, PlaysTableKeepsEachKindUnderItsOwnHeader)
{
    const cl_archivio &vca = *Principale::ArchivioGioco(4);
    const int e = 200;
    const std::vector<int> x = estrazioni(4)[std::size_t(e)];
    Ambiente a;
    ASSERT_EQ(a.esegui(QStringLiteral("TabellaGiocate\nDim nn(2), rr(1), pp(10)\nnn(1) = 91 : nn(2) = 92 : rr(1) = 1 : pp(1) = 1\n"
                                      "ImpostaGiocata 1, nn, rr, pp, 2\nGioca 10, False, True\n"
                                      "Dim mm(3), qq(5)\nmm(1) = %1 : mm(2) = %2 : mm(3) = 41 : qq(2) = 1 : qq(3) = 1\n"
                                      "ImpostaGiocataX 1, mm, 4, 0, False, qq, 2\nImpostaGiocataX 2, mm, 4, 0, False, qq, 1\n"
                                      "Output 2, False, True\nGiocaX %3\nGioca 20\n")
                           .arg(x[0]).arg(x[1]).arg(e)),
              0);
    ASSERT_EQ(a.q.pronostici.schede().size(), 2u);
    const GridSnapshot *l = a.q.pronostici.griglia(TabellaPronostici::Tipo::Lotto);
    const GridSnapshot *t = a.q.pronostici.griglia(TabellaPronostici::Tipo::AltriGiochi);
    ASSERT_TRUE(l && t);
    EXPECT_EQ(a.q.pronostici.schede()[0].titolo, QStringLiteral("Resoconto Giocate"));
    EXPECT_EQ(l->cols(), 9);
    EXPECT_EQ(l->rows(), 3); // header and two negative plays
    EXPECT_EQ(l->text(0, 6), QStringLiteral("Ruota"));
    ASSERT_EQ(t->cols(), 8);
    EXPECT_EQ(t->text(0, 4), QStringLiteral("Gioco"));
    EXPECT_EQ(t->text(0, 7), QStringLiteral("Estr.successo"));
    const QString numeri = due(x[0]) + QLatin1Char('.') + due(x[1]) + QStringLiteral(".41");
    const QString succ = QStringLiteral("%1 / %2").arg(e + 1).arg(vca.StrData(e + 1));
    const QStringList attese = {vca.DataLunga(e), "1", "AT", numeri, "VCA", "A " + due(x[0]) + "." + due(x[1]), "1°", succ};
    ASSERT_GE(t->rows(), 2);
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(t->text(1, c), attese[c]) << c;
    EXPECT_EQ(a.q.pronostici.schede()[1].titolo, QStringLiteral("Resoconto Giocate altri giochi"));
    EXPECT_EQ(t->backColor(1, 0), t->backColor(1, 7));
    EXPECT_NE(t->backColor(1, 0), 0u);
}

// The total report of the other games against the summaries counted by the reference.
TEST_F(GiocateX, ReportOfTheOtherGames)
{
    const Estrazioni &estr = estrazioni(6);
    Ambiente a;
    std::map<int, int> alColpo;
    double spesa = 0;
    int giocate = 0, vincenti = 0;
    for (int e : {1000, 2000, 3000}) {
        Caso g = casi(estr, e)[0];
        g.durata = 4;
        ASSERT_EQ(a.esegui(script(g, 6, e)), 0);
        ASSERT_EQ(a.esegui(QStringLiteral("Imposta%1\nGiocaX %1\n").arg(e)), 0);
        const Atteso r = riferimento(estr, g, e);
        for (const auto &[c, n] : r.alColpo)
            alColpo[c] += n;
        spesa += r.spesa;
        giocate += r.giocati;
        vincenti += r.vincenti;
    }
    ASSERT_EQ(a.esegui(QStringLiteral("ScriviResocontoX 0\n")), 0);
    const ResocontoGiocate::Resoconto r = ResocontoAltri::crea(a.q.giocateX, 0);
    ASSERT_EQ(r.griglie.size(), 3u);
    EXPECT_EQ(r.schede, QStringList({"Risultati generali", "Resoconto economico", "Dettaglio Successi"}));
    const GridSnapshot &gen = r.griglie[0];
    ASSERT_EQ(gen.rows(), 8);
    EXPECT_EQ(gen.text(5, 1), QString::number(giocate));
    EXPECT_EQ(gen.text(6, 1), QString::number(vincenti));
    long long n = 0, somma = 0;
    for (const auto &[c, k] : alColpo) {
        n += k;
        somma += c * k;
    }
    EXPECT_EQ(gen.text(7, 1), QString::number(double(somma) / double(n), 'f', 2).replace('.', ','));
    const GridSnapshot &eco = r.griglie[1];
    ASSERT_EQ(eco.rows(), 7);
    EXPECT_EQ(eco.cols(), 5);
    EXPECT_EQ(eco.text(6, 1), QString::number(spesa, 'f', 2).replace('.', ','));
    EXPECT_EQ(eco.text(6, 4), QStringLiteral("-") + QString::number(spesa, 'f', 2).replace('.', ','));
    EXPECT_EQ(eco.backColor(6, 0), 0xDEF4DEu);
    const GridSnapshot &suc = r.griglie[2];
    ASSERT_EQ(suc.rows(), int(alColpo.size()) + 1);
    int riga = 1;
    for (const auto &[c, k] : alColpo) {
        EXPECT_EQ(suc.text(riga, 2), QString::number(c));
        EXPECT_EQ(suc.text(riga, 3), QString::number(100.0 * k / giocate, 'f', 1).replace('.', ',') + QStringLiteral(" %"));
        ++riga;
    }
    EXPECT_TRUE(a.registro.uscita.contains(QStringLiteral("  Resoconto complessivo di 1 giocata\r\n")));
    EXPECT_TRUE(a.registro.uscita.contains(QStringLiteral("Estrazioni di gioco vincenti:")));
}

// A progression file for a play of another game: the stakes of one sorte, colpo by colpo.
TEST_F(GiocateX, ProgressionFileForAnotherGame)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath(QStringLiteral("prova.pgs")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1\r\n1\r\n1000\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n1\r\n1\r\n2\r\n3\r\n0\r\n\"x\"\r\n"
            "\"1,50\"\r\n\"2,00\"\r\n\"4,25\"\r\n");
    f.close();
    Ambiente a;
    ASSERT_EQ(a.esegui(QStringLiteral("Dim nn(2), pp(5)\nnn(1) = 41 : nn(2) = 42 : pp(3) = 1\n"
                                      "ImpostaGiocataX 1, nn, 4, 0, False, pp, 5\n"
                                      "ImpostaProgressioneFile 2, 3, \"%1\", True\n"
                                      "ImpostaProgressioneFile 1, 3, \"%1\", True\nGiocaX 10\n")
                           .arg(f.fileName())),
              0);
    EXPECT_EQ(a.registro.errori, QStringLiteral("Istruzione ImpostaProgressione: la progressione di una giocata deve "
                                                "essere impostata dopo la giocata stessa.\r\n"));
    // Colpi 1..3 from the file, colpi 4 and 5 nothing.
    EXPECT_EQ(a.reale(QStringLiteral("EsitoEconomicoX(1, 3)")), -7.75);
    EXPECT_EQ(a.reale(QStringLiteral("EsitoEconomicoX(1, 0)")), -7.75);
}

} // namespace giocatex_test
