// The forecasts container's list against a count written here over the real archives: each
// forecast's delay, record delay and frequency walked draw by draw through getEstratto (Lotto
// sorti on one wheel and on all, the estratto determinato of each position, the ambetto;
// SuperEnalotto with the jolly on and off), whole range and a sub-range with draws off; the
// "-" and "n.c." rows; the convergences with the worked cases; the predictions file byte for
// byte; the verification script of 05.23.47 on Ba.Nz line by line.
#include "engine/stats/tables/archivireali.h"

#include <core/combinatoria.h>
#include <core/principale.h>
#include <plays/pronostici.h>

#include <gtest/gtest.h>

#include <set>

namespace pronostici_test {

using Pronostici::Pronostico;
using Pronostici::Statistica;

struct Atteso
{
    int ritardo = 0, storico = 0;
    long long frequenza = 0;
};

long long binom(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    long long c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

// A Lotto forecast: numbers, wheels, positions 1..5 counted, sorte 1..5 or 11 (ambetto).
Atteso contaLotto(const cl_archivio &a, const std::set<int> &numeri, const std::vector<int> &ruote,
                  const std::set<int> &posizioni, int sorte)
{
    Atteso x;
    int record = -1, ritardo = 0;
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        bool estratta = false, colpito = false;
        for (int r : ruote) {
            if (a.getEstratto(e, r, 1) == 0)
                continue;
            estratta = true;
            if (sorte == 11) {
                // Ordered pairs: a number of the formation and a neighbour (not in it) of another drawn one.
                int c = 0;
                for (int p : posizioni) {
                    const int v = a.getEstratto(e, r, p);
                    if (!numeri.count(v))
                        continue;
                    for (int q : posizioni) {
                        const int b = a.getEstratto(e, r, q);
                        if (q == p || numeri.count(b))
                            continue;
                        for (int vic : {b == 1 ? 90 : b - 1, b == 90 ? 1 : b + 1})
                            c += numeri.count(vic) && vic != v;
                    }
                }
                x.frequenza += c;
                colpito = colpito || c > 0;
            } else {
                int k = 0;
                for (int p : posizioni)
                    k += int(numeri.count(a.getEstratto(e, r, p)));
                if (k >= sorte) {
                    x.frequenza += binom(k, sorte);
                    colpito = true;
                }
            }
        }
        if (!estratta)
            continue;
        if (colpito) {
            record = std::max(record, ritardo);
            ritardo = 0;
        } else {
            ++ritardo;
        }
    }
    x.ritardo = ritardo;
    x.storico = std::max(record, 0) + Principale::RitStorico();
    return x;
}

Atteso contaSuperEnalotto(const cl_archivio &a, const std::set<int> &numeri, int sorte, bool jolly)
{
    Atteso x;
    int record = -1, ritardo = 0;
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        int k = 0;
        for (int p = 1; p <= (jolly ? 7 : 6); ++p)
            k += int(numeri.count(a.getEstratto(e, p)));
        if (k >= sorte) {
            x.frequenza += binom(k, sorte);
            record = std::max(record, ritardo);
            ritardo = 0;
        } else {
            ++ritardo;
        }
    }
    x.ritardo = ritardo;
    x.storico = std::max(record, 0) + Principale::RitStorico();
    return x;
}

std::set<int> insieme(const QString &t)
{
    std::set<int> s;
    for (const QString &n : t.split(QLatin1Char('.')))
        s.insert(n.toInt());
    return s;
}

void verifica(const Statistica &s, const Atteso &x, const QString &caso)
{
    SCOPED_TRACE(caso.toStdString());
    ASSERT_EQ(s.stato, Statistica::Calcolata);
    EXPECT_EQ(s.ritardo, x.ritardo);
    EXPECT_EQ(s.storico, x.storico);
    EXPECT_EQ(s.frequenza, x.frequenza);
}

class Pronostici_ : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        REQUIRE_SHARED_DATA("superenalotto.txt");
        ArchiviReali::installati();
    }
    void TearDown() override
    {
        ArchiviReali::installati();
        ArchiviReali::disinstalla();
    }
};

TEST_F(Pronostici_, StatisticheComeIlConteggio)
{
    cl_archivio &lotto = *ArchiviReali::caricati().lotto;
    cl_archivio &se = *ArchiviReali::caricati().superena;
    struct Caso
    {
        const char *numeri, *ruote, *sorte;
    };
    const Caso casi[] = {
        {"05.23", "Tu", "Ambo"},         {"05.23.47", "Ba", "Terno"},      {"11.22.33.44", "Ba.Ca.Nz", "Ambo"},
        {"90", "Na", "Ambata"},          {"17.18", "Ro", "Ambetto"},       {"01.45.90", "Ve.Ge", "Ambetto"},
        {"12", "Pa", "1ED"},             {"12.34", "Fi", "2ED"},           {"12", "Mi", "3ED"},
        {"07.08.09", "To", "4ED"},       {"70", "Nz", "5ED"},              {"01.02.03.04.05", "Tu", "Quaterna"},
    };
    for (int giro = 0; giro < 2; ++giro) {
        if (giro == 1) {
            // A sub-range with every seventh draw off.
            ArchiviReali::impostaRicerca(lotto, lotto.NumeroEstrazioni / 3, lotto.NumeroEstrazioni - 500, 7);
            ArchiviReali::impostaRicerca(se, se.NumeroEstrazioni / 4, se.NumeroEstrazioni - 100, 5);
        }
        for (const Caso &c : casi) {
            Pronostico p{QString::fromLatin1(c.numeri), QString::fromLatin1(c.ruote), QString::fromLatin1(c.sorte), {}, {}};
            std::set<int> posizioni = {1, 2, 3, 4, 5};
            int sorte = p.sorte == QLatin1String("Ambetto") ? 11 : 0;
            if (p.sorte.endsWith(QLatin1String("ED"))) {
                posizioni = {p.sorte.left(1).toInt()};
                sorte = 1;
            }
            const QStringList nomi = {QStringLiteral("Ambata"), QStringLiteral("Ambo"), QStringLiteral("Terno"),
                                      QStringLiteral("Quaterna"), QStringLiteral("Cinquina")};
            if (nomi.contains(p.sorte))
                sorte = int(nomi.indexOf(p.sorte)) + 1;
            std::vector<int> ruote;
            for (const QString &n : p.ruote.split(QLatin1Char('.'))) {
                const QStringList sigle = {QStringLiteral("Ba"), QStringLiteral("Ca"), QStringLiteral("Fi"),
                                           QStringLiteral("Ge"), QStringLiteral("Mi"), QStringLiteral("Na"),
                                           QStringLiteral("Pa"), QStringLiteral("Ro"), QStringLiteral("To"),
                                           QStringLiteral("Ve"), QStringLiteral("Nz")};
                if (n == QLatin1String("Tu"))
                    for (int r = 1; r <= 10; ++r)
                        ruote.push_back(r);
                else
                    ruote.push_back(int(sigle.indexOf(n)) + 1);
            }
            std::vector<Pronostico> l{p};
            Pronostici::aggiornaRits(l, false);
            verifica(l[0].stat, contaLotto(lotto, insieme(p.numeri), ruote, posizioni, sorte),
                     QStringLiteral("%1 %2 %3 giro %4").arg(p.numeri, p.ruote, p.sorte).arg(giro));
        }
        for (bool jolly : {false, true}) {
            for (const char *n : {"05.23.47.61.77.88", "01.02.03.04.05.06.07.08.09.10"}) {
                for (int sorte : {2, 3, 4}) {
                    std::vector<Pronostico> l{{QString::fromLatin1(n), QStringLiteral("SUP"), QString::number(sorte), {}, {}}};
                    Pronostici::aggiornaRits(l, jolly);
                    verifica(l[0].stat, contaSuperEnalotto(se, insieme(l[0].numeri), sorte, jolly),
                             QStringLiteral("SUP %1 sorte %2 jolly %3 giro %4").arg(l[0].numeri).arg(sorte).arg(jolly).arg(giro));
                }
            }
        }
    }
}

TEST_F(Pronostici_, RigheSenzaStatisticheEInterrotte)
{
    std::vector<Pronostico> l = {
        {QStringLiteral("05.23"), QStringLiteral("Ba"), QStringLiteral("Terno"), {}, {}},
        {QStringLiteral("05"), QStringLiteral("Ba"), QStringLiteral("Ambetto"), {}, {}},
        {QStringLiteral("05.06"), QStringLiteral("Ba"), QStringLiteral("Ambetto"), {}, {}},
        {QStringLiteral("05.06"), QStringLiteral("Ba"), QStringLiteral("Ambo"), QStringLiteral("nota"), {}},
        {QStringLiteral("05.06"), QStringLiteral("Ca"), QStringLiteral("Ambo"), {}, {}},
    };
    ASSERT_TRUE(Pronostici::aggiornaRits(l, false));
    EXPECT_EQ(Pronostici::Celle(l[0].stat), QStringList(4, QStringLiteral("-")));
    EXPECT_EQ(Pronostici::Celle(l[1].stat), QStringList(4, QStringLiteral("-")));
    EXPECT_EQ(l[2].stat.stato, Statistica::Calcolata);
    // Esc on the third: the first two fresh, the rest "n.c.", the own columns untouched.
    class Ferma : public Progress
    {
    public:
        void msgShow(const QString &) override {}
        bool doPercent(double, double, double v) override { return v >= 3; }
        void msgHide() override {}
    } ferma;
    EXPECT_FALSE(Pronostici::aggiornaRits(l, false, ferma));
    EXPECT_EQ(l[1].stat.stato, Statistica::NonApplicabile);
    EXPECT_EQ(l[2].stat.stato, Statistica::NonCalcolata);
    EXPECT_EQ(Pronostici::Celle(l[4].stat), QStringList(4, QStringLiteral("n.c.")));
    const GridSnapshot g = Pronostici::Griglia(l);
    EXPECT_EQ(g.text(4, Pronostici::Nota), QStringLiteral("nota"));
    EXPECT_EQ(g.text(4, Pronostici::Rit), QStringLiteral("n.c."));
}

TEST_F(Pronostici_, Convergenze)
{
    const auto righe = [](std::vector<Pronostico> l) {
        QStringList t;
        for (const Pronostici::Convergenza &c : Pronostici::Convergenze(l))
            t << QStringLiteral("%1 %2 %3").arg(c.numero).arg(c.posto).arg(c.volte);
        return t;
    };
    EXPECT_EQ(righe({{QStringLiteral("05.12"), QStringLiteral("Ba.Ca"), QStringLiteral("Ambo"), {}, {}},
                     {QStringLiteral("05.40"), QStringLiteral("Ca"), QStringLiteral("Ambo"), {}, {}}}),
              QStringList{QStringLiteral("5 Ca 2")});
    EXPECT_EQ(righe({{QStringLiteral("07"), QStringLiteral("Tu"), QStringLiteral("Ambata"), {}, {}},
                     {QStringLiteral("07"), QStringLiteral("Ba"), QStringLiteral("Ambata"), {}, {}}}),
              QStringList{});
    // Three SuperEnalotto and two EuroJackpot forecasts with 33; a VinciCasa forecast is not
    // on Cagliari.
    EXPECT_EQ(righe({{QStringLiteral("33.01"), QStringLiteral("SUP"), QStringLiteral("3"), {}, {}},
                     {QStringLiteral("33.02"), QStringLiteral("SUP"), QStringLiteral("3"), {}, {}},
                     {QStringLiteral("33.03"), QStringLiteral("SUP"), QStringLiteral("3"), {}, {}},
                     {QStringLiteral("33.04"), QStringLiteral("EJP"), QStringLiteral("3"), {}, {}},
                     {QStringLiteral("33.05"), QStringLiteral("EJP"), QStringLiteral("3"), {}, {}},
                     {QStringLiteral("04.33"), QStringLiteral("VCA"), QStringLiteral("3"), {}, {}},
                     {QStringLiteral("04.33"), QStringLiteral("Ca"), QStringLiteral("Ambo"), {}, {}}}),
              (QStringList{QStringLiteral("33 SUP 3"), QStringLiteral("33 EJP 2")}));
    // The statistics of a row: an ambata of the number on its wheel.
    const std::vector<Pronostici::Convergenza> c = Pronostici::Convergenze(
        {{QStringLiteral("05.12"), QStringLiteral("Na"), QStringLiteral("Ambo"), {}, {}},
         {QStringLiteral("05.40"), QStringLiteral("Na"), QStringLiteral("Ambo"), {}, {}}});
    ASSERT_EQ(c.size(), 1u);
    const Atteso x = contaLotto(*ArchiviReali::caricati().lotto, {5}, {6}, {1, 2, 3, 4, 5}, 1);
    EXPECT_EQ(c[0].ritardo, x.ritardo);
    EXPECT_EQ(c[0].storico, x.storico);
    EXPECT_EQ(c[0].frequenza, x.frequenza);
    const GridSnapshot g = Pronostici::GrigliaConvergenze(c);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("2  volte"));
    EXPECT_EQ(g.text(1, 6).size(), 10);
}

TEST(PronosticiFile, ScrittoERiletto)
{
    std::vector<Pronostico> l = {
        {QStringLiteral("05.23.47"), QStringLiteral("Ba.Nz"), QStringLiteral("Terno"), QStringLiteral("note, con virgole"), {}},
        {QStringLiteral("01.02.03.04.05.06"), QStringLiteral("SUP"), QStringLiteral("5"), QString(), {}},
        {QStringLiteral("10.20"), QStringLiteral("Tu"), QStringLiteral("Ambetto"), QStringLiteral("dice \"sì\""), {}},
    };
    const QByteArray t = Pronostici::ScriviFile(l);
    EXPECT_EQ(t, QByteArray("\"05.23.47\",\"Ba.Nz\",\"note, con virgole\",\"Terno\"\r\n"
                            "\"01.02.03.04.05.06\",\"SUP\",\"\",\"5\"\r\n"
                            "\"10.20\",\"Tu\",\"dice 's\xEC'\",\"Ambetto\"\r\n"
                            "\"FINE\",\"3\",\"\",\"\"\r\n"));
    const auto letti = Pronostici::LeggiFile(t);
    ASSERT_TRUE(letti);
    ASSERT_EQ(letti->size(), 3u);
    EXPECT_EQ((*letti)[0].nota, QStringLiteral("note, con virgole"));
    EXPECT_EQ((*letti)[2].nota, QStringLiteral("dice 'sì'"));
    EXPECT_EQ(Pronostici::ScriviFile(*letti), t);
    EXPECT_TRUE(Pronostici::LeggiFile(QByteArray()));
    EXPECT_FALSE(Pronostici::LeggiFile(QByteArray("\"05\",\"Ba\",\"\"\r\n")));
    EXPECT_FALSE(Pronostici::LeggiFile(QByteArray("\"05\",\"Ba\",\"\",Ambo\r\n")));
    EXPECT_FALSE(Pronostici::LeggiFile(QByteArray("\"05\",\"Ba\",\"\",\"Ambo\r\n")));
}

// The end line tells a whole file from one cut at a line end; a file written before it (no
// end line) reads as it stands.
TEST(PronosticiFile, RigaFinale)
{
    const QByteArray a = "\"05.23\",\"Ba\",\"\",\"Ambo\"\r\n";
    const QByteArray b = "\"10.20\",\"Tu\",\"n\",\"Ambetto\"\r\n";
    const struct
    {
        const char *caso;
        QByteArray dati;
        int letti; // -1: refused
    } casi[] = {
        {"whole", a + b + "\"FINE\",\"2\",\"\",\"\"\r\n", 2},
        {"whole, no forecast", "\"FINE\",\"0\",\"\",\"\"\r\n", 0},
        {"written before the end line", a + b, 2},
        {"cut at a line end", a + "\"FINE\",\"2\",\"\",\"\"\r\n", -1},
        {"a line added", a + b + a + "\"FINE\",\"2\",\"\",\"\"\r\n", -1},
        {"a line after the end line", a + b + "\"FINE\",\"2\",\"\",\"\"\r\n" + a, -1},
        {"count not a number", a + b + "\"FINE\",\"due\",\"\",\"\"\r\n", -1},
        {"count negative", a + b + "\"FINE\",\"-2\",\"\",\"\"\r\n", -1},
        {"end line with a note", a + b + "\"FINE\",\"2\",\"x\",\"\"\r\n", -1},
        {"blank lines after the end line", a + b + "\"FINE\",\"2\",\"\",\"\"\r\n\r\n\r\n", 2},
    };
    for (const auto &c : casi) {
        const auto letti = Pronostici::LeggiFile(c.dati);
        EXPECT_EQ(letti ? int(letti->size()) : -1, c.letti) << c.caso;
    }
}

TEST(PronosticiScript, TestoDellaVerifica)
{
    QString errore;
    const auto s = Pronostici::Script({QStringLiteral("05.23.47"), QStringLiteral("Ba.Nz"), QStringLiteral("Terno"), {}, {}}, &errore);
    ASSERT_TRUE(s);
    QStringList atteso = {QStringLiteral("Sub Main()"), QString(), QString(), QStringLiteral("Dim numeri(10)"),
                          QStringLiteral("Dim poste(10)"), QStringLiteral("Dim ruote(11)"), QString(),
                          QStringLiteral("numeri(1) = 5"), QStringLiteral("numeri(2) = 23"), QStringLiteral("numeri(3) = 47"),
                          QStringLiteral("ruote(1) = Ba_"), QStringLiteral("ruote(2) = Nz_")};
    for (int i = 1; i <= 10; ++i)
        atteso << QStringLiteral("poste(%1)=1").arg(i);
    atteso << QString() << QStringLiteral("ImpostaGiocata 1,numeri,ruote,poste,1") << QString()
           << QStringLiteral("For n = EstrazioneIni to EstrazioneFin")
           << QStringLiteral("\tAvanzamentoElab EstrazioneIni,EstrazioneFin,n") << QStringLiteral("\tGioca n, True, True")
           << QStringLiteral("Next ") << QString() << QStringLiteral("ScriviResoconto") << QString() << QStringLiteral("End Sub");
    EXPECT_EQ(*s, atteso);
    // Whole names only: "VCA" names no wheel; "Tu" plays all wheels.
    const auto tu = Pronostici::Script({QStringLiteral("05"), QStringLiteral("Tu"), QStringLiteral("Ambata"), {}, {}}, &errore);
    ASSERT_TRUE(tu);
    EXPECT_TRUE(tu->contains(QStringLiteral("ruote(1) = Tu_")));
    // Eleven numbers: the parser's message, no script.
    EXPECT_FALSE(Pronostici::Script({QStringLiteral("1.2.3.4.5.6.7.8.9.10.11"), QStringLiteral("Ba"), QStringLiteral("Ambo"), {}, {}},
                                    &errore));
    // (its text comes from the language file, which this test does not load)
}

TEST(PronosticiRuote, NomiInteri)
{
    EXPECT_EQ(Pronostici::Ruote(QStringLiteral("Ba.Nz")), (std::vector<int>{1, 11}));
    EXPECT_EQ(Pronostici::Ruote(QStringLiteral("VCA")), std::vector<int>{});
    EXPECT_EQ(Pronostici::Ruote(QStringLiteral("Tu")).size(), 10u);
    EXPECT_EQ(Pronostici::Gioco(QStringLiteral("VCA")), 4);
    EXPECT_EQ(Pronostici::Gioco(QStringLiteral("Ba")), 0);
    const Pronostico p = Pronostici::DaTesto(QStringLiteral("05.23\tBa\tAmbo"));
    EXPECT_EQ(Pronostici::Testo(p), QStringLiteral("05.23\tBa\tAmbo"));
}

} // namespace pronostici_test
