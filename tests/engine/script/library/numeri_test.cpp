// The number, vector and text members: the classes of every number 1..90 (and beyond)
// against rules written here, the vector members against plain loops, the edge cases.
#include "qxlibreria.h"

#include <set>

namespace numeri_test {

using namespace qxlibreria;

int f90(int x)
{
    if (x <= 0)
        return x;
    while (x > 90)
        x -= 90;
    return x;
}

TEST(MembriNumeri, ClassesOfEveryNumberAgainstTheirRules)
{
    Ambiente a;
    ASSERT_EQ(a.esegui(QStringLiteral(
                  "Function Classi(n)\n"
                  "  Classi = Array(Fuori90(n), Figura(n), Cadenza(n), Decina(n), DecinaNaturale(n), DecinaCabalistica(n), Controfigura(n), Radicale(n), Diametrale(n), DiametraleD(n), Gemello(n), Vert(n), Pari(n), Primo(n), Fuori20(n), Fuori55(n))\n"
                  "End Function\n")),
              0);
    for (int n = -3; n <= 200; ++n) {
        const int F = f90(n);
        const int u = F % 10;
        const int fig = n % 9 == 0 ? 9 : n % 9;
        const int decina = F >= 0 ? F / 10 : -1;
        const int naturale = F >= 1 ? (F - 1) / 10 : -1;
        const int cab = (F - u) / 10 + 1 == 10 ? 1 : (F - u) / 10 + 1;
        const int cf = F % 11 == 0 ? F / 11 + 2 : F % 11;
        int rad = 0;
        if (F <= 8)
            rad = F;
        else if (F == 9)
            rad = 0;
        else if (F % 11 == 0 && F <= 88)
            rad = F / 11;
        else if (F % 10 == 0 && F < 90)
            rad = F / 10;
        else if (u == 9)
            rad = (F - 9) / 10;
        const int dia = F > 45 ? F - 45 : F + 45;
        int diaD = 0;
        if (F >= 1) { // the decade partner: 1..9 with 90, then 10..19 ... 80..89
            const int dec = F == 90 ? 0 : F / 10;
            const int base = dec == 0 ? 0 : dec * 10;
            const std::vector<int> membri = dec == 0 ? std::vector<int>{90, 1, 2, 3, 4, 5, 6, 7, 8, 9}
                                                     : std::vector<int>{base, base + 1, base + 2, base + 3, base + 4, base + 5, base + 6, base + 7, base + 8, base + 9};
            const int i = int(std::find(membri.begin(), membri.end(), F) - membri.begin());
            diaD = membri[std::size_t((i + 5) % 10)];
        }
        const int d = n >= 0 ? n / 10 : -((-n + 9) / 10), un = n - 10 * d;
        const int vert = un == d ? 10 * d + 9 : (un == 9 && d != 0) ? 11 * d : d + 10 * un;
        bool primo = n >= 1;
        for (int k = 2; k * k <= n; ++k)
            primo = primo && n % k != 0;
        int f20 = n, f55 = n;
        while (f20 > 20)
            f20 -= 20;
        while (f55 > 55)
            f55 -= 55;
        const Quillex::Value v = a.chiama(QStringLiteral("Classi"), {i16(n)});
        const int attesi[] = {F, fig, u, decina, naturale, cab, cf, rad, dia, diaD, F % 11 == 0 ? -1 : 0, vert,
                              n % 2 == 0 ? -1 : 0, primo ? -1 : 0, f20, f55};
        for (int k = 0; k < 16; ++k) {
            if ((F < 1 && (k == 4 || k == 9 || k == 3)) || (k == 9 && n > 90))
                continue; // the decade classes of 0 and negatives follow the arithmetic; above 90
                          // the decade partner reads the argument 90 only as it stands
            if (n < 0 && k == 11)
                continue;
            ASSERT_EQ(elem(v, k), attesi[k]) << "number " << n << " member " << k;
        }
    }
}

TEST(MembriNumeri, EdgeCasesAsTable)
{
    Ambiente a;
    const struct
    {
        const char *expr;
        int atteso;
    } casi[] = {
        {"Fuori90(0)", 0}, {"Fuori90(-5)", -5}, {"Fuori90(90)", 90}, {"Fuori90(91)", 1}, {"Fuori90(180)", 90},
        {"Fuori90(100000)", 10}, {"Fuori20(41)", 1}, {"Fuori90(2147483647)", 37},
        {"Figura(0)", 9}, {"Figura(9)", 9}, {"Figura(99)", 9}, {"Figura(-1)", -1}, {"Figura(\"abc\")", 9},
        {"Cadenza(90)", 0}, {"Decina(90)", 9}, {"Decina(9)", 0}, {"DecinaNaturale(10)", 0}, {"DecinaNaturale(11)", 1},
        {"DecinaNaturale(90)", 8}, {"DecinaCabalistica(9)", 1}, {"DecinaCabalistica(10)", 2}, {"DecinaCabalistica(90)", 1},
        {"Controfigura(12)", 1}, {"Controfigura(11)", 3}, {"Controfigura(88)", 10}, {"Controfigura(90)", 2},
        {"Radicale(19)", 1}, {"Radicale(9)", 0}, {"Radicale(90)", 0}, {"Radicale(45)", 0},
        {"Diametrale(45)", 90}, {"Diametrale(90)", 45}, {"Diametrale(46)", 1}, {"DiametraleD(5)", 90}, {"DiametraleD(90)", 5},
        {"DiametraleD(1)", 6}, {"DiametraleD(84)", 89}, {"DiametraleD(80)", 85},
        {"RuotaDiametrale(1)", 6}, {"RuotaDiametrale(10)", 5}, {"RuotaDiametrale(11)", 0}, {"RuotaDiametrale(0)", 0},
        {"Distanza(1, 90)", 1}, {"Distanza(1, 46)", 45}, {"Distanza(1, 47)", 44}, {"Distanza(1, 55, 55)", 1},
        {"Distanza(5, 9, 0)", 4}, {"Distanza(5, 9, -3)", 4},
        {"Trasposizione(23, 47)", 27}, {"Trasposizione(90, 5)", 95}, {"Trasposizione(0, 5)", 0},
        {"Vert(10)", 1}, {"Vert(11)", 19}, {"Vert(19)", 11}, {"Vert(90)", 9}, {"Vert(0)", 9}, {"Vert(5)", 50},
        {"Gemello(0)", -1}, {"Gemello(44)", -1}, {"Gemello(90)", 0},
        {"Primo(1)", -1}, {"Primo(0)", 0}, {"Primo(91)", 0}, {"Pari(\"x\")", 0},
        {"MinimoV(Array(40000, 32000, 32500))", 32000},
    };
    for (const auto &c : casi)
        EXPECT_EQ(a.intero(QString::fromLatin1(c.expr)), c.atteso) << c.expr;
    EXPECT_EQ(a.errore(QStringLiteral("MinimoV(Array(1, 2))")), 0);
}

TEST(MembriNumeri, VectorMembersAgainstPlainLoops)
{
    Ambiente a;
    ASSERT_EQ(a.esegui(QStringLiteral(
                  "Dim v(8)\n"
                  "v(0) = 99 : v(1) = 3 : v(2) = 0 : v(3) = 12 : v(4) = -1 : v(5) = 7 : v(6) = 12 : v(7) = \"x\" : v(8) = 2\n"
                  "Dim w(5)\n"
                  "w(1) = 3 : w(2) = 0 : w(3) = 12 : w(4) = -1 : w(5) = 7\n"
                  "Dim neg(2) : neg(1) = -5 : neg(2) = -7\n"
                  "Dim z(3) : z(1) = 0 : z(2) = 0 : z(3) = 5\n"
                  "Dim r(3) : r(1) = 1 : r(2) = 5 : r(3) = 5\n"
                  "Dim u(1) : u(1) = 4\n"
                  "Dim nulla\n")),
              0);
    const struct
    {
        const char *expr;
        int atteso;
    } casi[] = {
        // element 0 is never read; "x" fails its conversion
        {"MassimoV(v)", 12}, {"MinimoV(v)", -1}, {"MassimoV(neg)", 0}, {"MinimoV(5)", 32000}, {"MassimoV(5)", 0},
        {"NumeriPari(v)", 4}, {"NumeriDispari(v)", 4}, {"NumeriPrimi(v)", 3}, {"NumeriNulli(v)", 2},
        {"NumeriPari(w)", 1}, {"NumeriDispari(w)", 3}, {"NumeriPrimi(w)", 2}, {"NumeriNulli(w)", 1},
        {"NumeriRipetuti(z)", 0}, {"NumeriRipetuti(r)", -1}, {"NumeriRipetuti(u)", 0}, {"NumeriRipetuti(v)", -1},
        {"NumeriRipetuti(5)", 0}, {"NumeriPari(5)", 0},
    };
    for (const auto &c : casi)
        EXPECT_EQ(a.intero(QString::fromLatin1(c.expr)), c.atteso) << c.expr;
    EXPECT_EQ(a.testo(QStringLiteral("StringaNumeri(w)")), QStringLiteral("03.12.07"));
    EXPECT_EQ(a.testo(QStringLiteral("StringaNumeri(neg)")), QString());
    EXPECT_EQ(a.testo(QStringLiteral("StringaNumeri(nulla)")), QString());
    EXPECT_EQ(a.registro.errori, QStringLiteral("Variabile non dichiarata in funzione StringaNumeri.\r\n"));
    EXPECT_EQ(a.errore(QStringLiteral("EliminaRipetuti(5)")), 13);
    EXPECT_EQ(a.errore(QStringLiteral("OrdinaNumeriDec(v)")), 13); // "x" cannot be converted
    // OrdinaMatrice: a vector of mixed values, a table by a column, no change for 0
    ASSERT_EQ(a.esegui(QStringLiteral(
                  "Dim m(5) : m(0) = \"zz\" : m(1) = \"10\" : m(2) = 9 : m(3) = \"9\" : m(4) = 1 : m(5) = Empty\n"
                  "OrdinaMatrice m\n"
                  "Dim t(3, 2) : t(1, 1) = 1 : t(1, 2) = 30 : t(2, 1) = 2 : t(2, 2) = 10 : t(3, 1) = 3 : t(3, 2) = 20 : t(0, 2) = 99\n"
                  "OrdinaMatrice t, 1, 2\n"
                  "Dim t2(2, 2) : t2(1, 1) = 1 : t2(2, 1) = 2\n"
                  "OrdinaMatrice t2, 0\n"
                  "OrdinaMatrice t2, 1, 3\n")),
              0);
    EXPECT_EQ(a.testo(QStringLiteral("m(0) & \"|\" & m(1) & \"|\" & m(2) & \"|\" & m(3) & \"|\" & m(4) & \"|\" & m(5)")),
              QStringLiteral("zz||1|9|10|9"));
    EXPECT_EQ(a.testo(QStringLiteral("TypeName(m(3)) & TypeName(m(4))")), QStringLiteral("IntegerString"));
    EXPECT_EQ(a.testo(QStringLiteral("t(1, 1) & t(2, 1) & t(3, 1) & \"|\" & t(0, 2)")), QStringLiteral("231|99"));
    EXPECT_EQ(a.testo(QStringLiteral("t2(1, 1) & t2(2, 1)")), QStringLiteral("12"));
    EXPECT_EQ(a.esegui(QStringLiteral("Dim mai\nOrdinaMatrice mai\n")), 0);
    EXPECT_TRUE(a.registro.errori.endsWith(QStringLiteral("Variabile non dichiarata in funzione OrdinaMatrice.\r\n")));
    // massimo / minimo keep the arguments as they are
    EXPECT_EQ(a.testo(QStringLiteral("TypeName(Massimo(3, \"a\")) & TypeName(Minimo(3, \"a\"))")), QStringLiteral("StringInteger"));
    EXPECT_EQ(a.testo(QStringLiteral("TypeName(Massimo(3, 3.0))")), QStringLiteral("Double"));
    EXPECT_EQ(a.testo(QStringLiteral("Massimo(\"10\", \"9\")")), QStringLiteral("9"));
}

TEST(MembriNumeri, ScegliNumeriStoresThePickedNumbers)
{
    Ambiente a;
    ArchiviReali::Caricati *s = nullptr;
    if (!TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")).isEmpty())
        s = &ArchiviReali::installati();
    if (!s || !s->lotto)
        FAIL() << "real archive lotto-storico.txt missing (the build unpacks data/estrazioni)";
    ASSERT_EQ(a.esegui(QStringLiteral("Dim v(90), corto(89)\nv(5) = 77\n")), 0);
    a.registro.numeri = QStringLiteral("12.3.45");
    EXPECT_EQ(a.intero(QStringLiteral("ScegliNumeri(v)")), 3);
    EXPECT_EQ(a.testo(QStringLiteral("v(1) & \".\" & v(2) & \".\" & v(3) & \".\" & v(4) & \".\" & v(5)")), QStringLiteral("12.3.45..77"));
    a.registro.numeri.reset();
    EXPECT_EQ(a.intero(QStringLiteral("ScegliNumeri(v)")), 0);
    EXPECT_EQ(a.intero(QStringLiteral("ScegliNumeri(corto)")), 0);
    EXPECT_EQ(a.intero(QStringLiteral("ScegliNumeri(v, 9)")), 0);
    EXPECT_EQ(a.registro.errori, QStringLiteral("Funzione ScegliNumeri: il vettore dei numeri non ha dimensione sufficiente.\r\n").repeated(2));
    ArchiviReali::disinstalla();
}

TEST(MembriNumeri, RandomNumbersSeededOncePerRun)
{
    // Seeded once per run: a loop gets a spread of values, not one value repeated, and the
    // same seed gives the same sequence.
    const auto sequenza = [](std::uint32_t seme) {
        Ambiente a;
        a.q.impostaSeme(seme);
        a.q.inizializza();
        EXPECT_EQ(a.esegui(QStringLiteral("Dim s\nFor i = 1 To 200 : s = s & NumeroCasuale(1, 90) & \",\" : Next\n")), 0);
        return a.testo(QStringLiteral("s")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    };
    const QStringList x = sequenza(7);
    EXPECT_EQ(x, sequenza(7));
    std::set<int> valori;
    for (const QString &t : x) {
        const int v = t.toInt();
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 90);
        valori.insert(v);
    }
    EXPECT_GT(valori.size(), 60u);
    Ambiente a;
    for (int i = 0; i < 50; ++i) {
        const int v = a.intero(QStringLiteral("NumeroCasuale(10, 5)")); // sup below inf: 6..10
        EXPECT_GE(v, 6);
        EXPECT_LE(v, 10);
    }
}

TEST(MembriTesti, FormatsNamesAndMonths)
{
    Ambiente a;
    const struct
    {
        const char *expr;
        const char *atteso;
    } casi[] = {
        {"Format2(5)", "05"}, {"Format2(123)", "123"}, {"FormatSpace(7, 4)", "7   "}, {"FormatSpace(7, 4, True)", "   7"},
        {"FormatSpace(\"abcdef\", 3)", "abcdef"}, {"FormattaStringa(5, \"000\")", "005"},
        {"FormattaStringa(1234.5, \"#,##0.00\")", "1.234,50"}, {"FormattaStringa(DateSerial(2024, 3, 9), \"dd/mm/yy\")", "09/03/24"},
        {"FormattaStringa(\"x\", \"0.00\")", ""}, {"MeseNome(1)", "gennaio"}, {"MeseNome(12)", "dicembre"}, {"MeseNome(13)", ""},
        {"MeseNome(0)", ""}, {"NomeRuota(BA_)", "Bari"}, {"NomeRuota(TU_)", "Tutte"}, {"NomeRuota(NZ_)", "Nazionale"},
        {"NomeRuota(13)", ""}, {"SiglaRuota(11)", "Tu"}, {"SiglaRuota(12)", "Nz"}, {"SiglaRuota(0)", "Tu"},
        {"SiglaRuota(1)", "Ba"}, {"SiglaRuota(10)", "Ve"}, {"SiglaRuota(15)", "Nz"}, {"SiglaRuota(-1)", ""},
    };
    for (const auto &c : casi)
        EXPECT_EQ(a.testo(QString::fromLatin1(c.expr)), QString::fromUtf8(c.atteso)) << c.expr;
    EXPECT_TRUE(a.val(QStringLiteral("FormattaStringa(\"x\", \"0.00\")")).isEmpty());
}

} // namespace numeri_test
