// The draw-pattern search against plain loops written here from its rules, on the real Lotto
// archive (whole range and a filtered sub-range); the mends on small archives (an undrawn
// wheel, constraints matched as an assignment); the mask files' bytes and their refusal.
#include "../tables/archivireali.h"
#include "lottopiccolo.h"

#include <stats/search/ricercamaschera.h>

#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace RicercaArchivio;

namespace ricercamaschera_test {

bool passa(const QString &cella, int x)
{
    if (x == 0)
        return false;
    const QString c = cella.toUpper();
    if (c == QLatin1String("P"))
        return x % 2 == 0;
    if (c == QLatin1String("D"))
        return x % 2 == 1;
    if (c == QLatin1String("G"))
        return x % 11 == 0;
    if (c == QLatin1String("PR")) {
        for (int k = 2; k < x; ++k)
            if (x % k == 0)
                return false;
        return true;
    }
    return x == c.toInt();
}

// Some injective placing of the constraints on the five numbers, tried in every way.
bool piazza(const std::vector<QString> &vincoli, std::size_t k, const std::array<int, 5> &x, std::array<bool, 5> &usato)
{
    if (k == vincoli.size())
        return true;
    for (int p = 0; p < 5; ++p) {
        if (usato[std::size_t(p)] || !passa(vincoli[k], x[std::size_t(p)]))
            continue;
        usato[std::size_t(p)] = true;
        if (piazza(vincoli, k + 1, x, usato))
            return true;
        usato[std::size_t(p)] = false;
    }
    return false;
}

bool adatta(const cl_archivio &a, const ParametriMaschera &p, int n)
{
    const int estr[3] = {n - p.prima, n, n + p.dopo};
    for (int w = 1; w <= 11; ++w)
        for (int d = 0; d < 3; ++d) {
            std::vector<QString> vincoli;
            std::array<int, 5> x{};
            for (int pos = 1; pos <= 5; ++pos) {
                x[std::size_t(pos - 1)] = a.getEstratto(estr[d], w, pos);
                const QString c = p.celle[std::size_t((w - 1) * 15 + d * 5 + pos - 1)];
                if (c.isEmpty())
                    continue;
                if (p.posizione && !passa(c, x[std::size_t(pos - 1)]))
                    return false;
                vincoli.push_back(c);
            }
            std::array<bool, 5> usato{};
            if (!p.posizione && !piazza(vincoli, 0, x, usato))
                return false;
        }
    return true;
}

struct Rif
{
    std::vector<int> trovate, ritardi;
    int rit = 0, sto = 0;
};

Rif riferimento(const cl_archivio &a, const ParametriMaschera &p)
{
    Rif R;
    for (int n = a.iniric + p.prima; n <= a.finric - p.dopo; ++n) {
        if (!a.getEstrProc(n))
            continue;
        if (!adatta(a, p, n)) {
            ++R.rit;
            continue;
        }
        R.trovate.push_back(n);
        R.ritardi.push_back(R.rit);
        R.sto = std::max(R.sto, R.rit);
        R.rit = 0;
    }
    return R;
}

// A mask from (wheel, column, text) triples.
ParametriMaschera maschera(std::initializer_list<std::tuple<int, int, const char *>> celle, int a, int b, bool posizione)
{
    ParametriMaschera p;
    for (const auto &[w, c, t] : celle)
        p.celle[std::size_t(IndiceCellaMaschera(w, c))] = QString::fromLatin1(t);
    p.prima = a;
    p.dopo = b;
    p.posizione = posizione;
    return p;
}

} // namespace ricercamaschera_test

namespace ricercamaschera_test {

TEST(RicercaMaschera, AgreesWithThePlainRulesOnTheRealLotto)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    ArchiviReali::Caricati &s = ArchiviReali::caricati();
    ASSERT_TRUE(s.lotto);
    cl_00_archivioita &a = *s.lotto;
    struct Caso
    {
        const char *nome;
        ParametriMaschera p;
        int ini, fin, filtro;
    };
    const Caso casi[] = {
        {"una P in posizione", maschera({{1, 6, "P"}}, 1, 1, true), 0, 0, 0},
        {"una P libera", maschera({{1, 6, "P"}}, 1, 1, false), 0, 0, 0},
        {"5 prima e dopo", maschera({{1, 2, "5"}, {1, 12, "5"}}, 1, 1, true), 0, 0, 0},
        {"libera su tre ruote", maschera({{1, 6, "P"}, {1, 7, "d"}, {1, 8, "PR"}, {3, 1, "G"}, {8, 15, "pr"}, {11, 9, "P"}}, 3, 2, false), 2000, 7300, 4},
        {"posizioni su tre estrazioni", maschera({{2, 1, "D"}, {2, 6, "D"}, {2, 11, "D"}, {5, 10, "p"}}, 10, 10, true), 100, 6000, 3},
        {"numeri liberi", maschera({{4, 6, "P"}, {4, 7, "4"}, {4, 8, "D"}}, 2, 5, false), 0, 0, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ArchiviReali::impostaRicerca(a, c.ini, c.fin, c.filtro);
        RisultatoMaschera r;
        ASSERT_TRUE(CercaMaschera(a, c.p, r).ok);
        const Rif R = riferimento(a, c.p);
        EXPECT_GT(R.trovate.size(), 0U);
        EXPECT_EQ(r.trovate, R.trovate);
        EXPECT_EQ(r.ritardi, R.ritardi);
        EXPECT_EQ(r.ritardo, R.rit);
        EXPECT_EQ(r.storico, R.sto);
    }
    ArchiviReali::impostaRicerca(a);
}

// An undrawn wheel meets no constraint (not even "P" or "G"); the constraints of one wheel
// and draw are met by distinct numbers whenever some placing allows it.
TEST(RicercaMaschera, UndrawnWheelsAndTheAssignmentOfFreeCells)
{
    TempDataFolder cartella;
    Principale::ImpostaCartellaDati(cartella.path());
    auto a = LottoPiccolo::archivio({{{1, 3, 5, 7, 9}, {}},
                                     {{4, 6, 7, 9, 11}, {}},
                                     {{6, 4, 7, 9, 11}, {}},
                                     {{4, 1, 7, 9, 11}, {}},
                                     {{1, 3, 5, 7, 9}, {}}});
    ASSERT_TRUE(a);
    struct Caso
    {
        const char *nome;
        ParametriMaschera p;
        std::vector<int> attese;
    };
    const Caso casi[] = {
        // "P" then "4": the 4 and the 6 are both even; "P" must take the 6.
        {"P prima di 4", maschera({{1, 6, "P"}, {1, 7, "4"}}, 1, 1, false), {2, 3}},
        {"due numeri uguali", maschera({{1, 6, "4"}, {1, 7, "4"}}, 1, 1, false), {}},
        {"G sulla Nazionale non estratta", maschera({{11, 6, "G"}}, 1, 1, false), {}},
        {"P sulla Nazionale in posizione", maschera({{11, 6, "P"}}, 1, 1, true), {}},
        {"PR con 1", maschera({{1, 7, "PR"}}, 1, 1, true), {4}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        RisultatoMaschera r;
        ASSERT_TRUE(CercaMaschera(*a, c.p, r).ok);
        EXPECT_EQ(r.trovate, c.attese);
    }
    // Offsets longer than the range: nothing is a candidate.
    RisultatoMaschera r;
    ASSERT_TRUE(CercaMaschera(*a, maschera({{1, 6, "P"}}, 3, 3, false), r).ok);
    EXPECT_TRUE(r.trovate.empty());
    EXPECT_EQ(r.ritardo, 0);
    // An empty mask is refused.
    const Verifica v = CercaMaschera(*a, ParametriMaschera{}, r);
    EXPECT_FALSE(v.ok);
    EXPECT_TRUE(v.messaggio.startsWith(QStringLiteral("Nessun vincolo inserito.")));
}

TEST(RicercaMaschera, MaskFilesBytesRoundTripAndRefusal)
{
    TempDataFolder cartella;
    CelleMaschera c{};
    c[0] = QStringLiteral("P");
    QByteArray atteso = "\"P\"\r\n";
    for (int i = 1; i < 165; ++i)
        atteso += "\"\"\r\n";
    EXPECT_EQ(TestoMaschera(c), atteso);

    c[IndiceCellaMaschera(11, 15)] = QStringLiteral("90");
    c[IndiceCellaMaschera(5, 7)] = QStringLiteral("PR");
    const QString percorso = cartella.path() + QStringLiteral("/prova.mrc");
    QString errore;
    ASSERT_TRUE(SalvaMaschera(percorso, c, &errore)) << errore.toStdString();
    CelleMaschera letta{};
    ASSERT_TRUE(ApriMaschera(percorso, letta, &errore)) << errore.toStdString();
    EXPECT_EQ(letta, c);

    // Items separated by commas outside the quotes read the same.
    QByteArray virgole;
    for (int i = 0; i < 165; ++i)
        virgole += (i ? "," : "") + QByteArray(i == 3 ? "\"G\"" : "\"\"");
    CelleMaschera v{};
    ASSERT_TRUE(AnalizzaMaschera(virgole + "\r\n", v, &errore));
    EXPECT_EQ(v[3], QStringLiteral("G"));

    // A file saved again by a text editor that marks it as UTF-8 reads the same.
    CelleMaschera b{};
    ASSERT_TRUE(AnalizzaMaschera("\xEF\xBB\xBF" + TestoMaschera(c), b, &errore)) << errore.toStdString();
    EXPECT_EQ(b, c);

    // A file cut short is refused whole: the cells stay as they were.
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TestoMaschera(c).left(200));
    f.close();
    CelleMaschera prima{};
    prima[7] = QStringLiteral("D");
    CelleMaschera dopo = prima;
    EXPECT_FALSE(ApriMaschera(percorso, dopo, &errore));
    EXPECT_EQ(dopo, prima);
    EXPECT_TRUE(errore.contains(QStringLiteral("165")));
    EXPECT_FALSE(ApriMaschera(cartella.path() + QStringLiteral("/manca.mrc"), dopo, &errore));
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_FALSE(AnalizzaMaschera(QByteArray("\"P"), dopo, &errore));
}

} // namespace ricercamaschera_test
