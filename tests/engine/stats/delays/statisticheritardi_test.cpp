// Delay-length statistics against a plain reference written here: for every exit inside the
// range, the previous appearance of the number is looked up by walking back over the
// counted draws, and each class's figures come from the list of its exits.
#include "engine/stats/tables/archivireali.h"

#include <stats/delays/statisticheritardi.h>

#include <QLocale>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace statisticheritardi_test {

using namespace StatisticheRitardi;

struct Caso
{
    const char *nome;
    bool lotto;
    int ini = 0, fin = 0;  // 0: the whole archive
    int filtro = 0;        // draws whose index is a multiple of it are inactive
    std::set<int> ruote;   // Lotto wheels
    int sorte = 1;
    bool fasce = false;
    bool jolly = false;
};

void prepara(cl_archivio &a, const Caso &k)
{
    ArchiviReali::impostaRicerca(a, k.ini, k.fin, k.filtro);
    if (a.gioco() == 0)
        for (int w = 1; w <= 11; ++w)
            a.setRuotaSel(w, k.ruote.count(w) > 0);
}

// The plain reference: the counted draws in order, each with the numbers of each of its
// selected wheels (or of the whole draw).
struct Riferimento
{
    std::map<int, Classe> classi;
    std::int64_t totale = 0;
    int massimo = -1;
};

Riferimento riferimento(const cl_archivio &a, const Caso &k, const std::array<int, 6> &limiti)
{
    // Counted draws: e, and the lists of numbers per wheel.
    std::vector<int> contate;
    std::vector<std::vector<std::vector<int>>> gruppi;
    for (int e = 1; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        std::vector<std::vector<int>> g;
        if (k.lotto) {
            for (int w : k.ruote) {
                if (a.getEstratto(e, w, 1) == 0)
                    continue;
                std::vector<int> v;
                for (int p = 1; p <= 5; ++p)
                    v.push_back(a.getEstratto(e, w, p));
                g.push_back(v);
            }
            if (g.empty())
                continue;
        } else {
            if (a.getEstratto(e, 1) == 0)
                continue; // a draw without numbers (the 10eLotto's days without a full Lotto)
            std::vector<int> v;
            for (int p = 1; p <= a.getNE() + (k.jolly ? a.getNB() : 0); ++p)
                v.push_back(a.getEstratto(e, p));
            g.push_back(v);
        }
        contate.push_back(e);
        gruppi.push_back(g);
    }
    // The index (1-based) of the last counted draw before i holding x, 0 = none.
    const auto precedente = [&](std::size_t i, int x) {
        for (std::size_t j = i; j-- > 0;)
            for (const auto &v : gruppi[j])
                for (int y : v)
                    if (y == x)
                        return int(j) + 1;
        return 0;
    };
    Riferimento r;
    std::map<int, std::vector<int>> uscite; // class -> counter (1-based) of each exit's draw, in order
    std::map<int, int> ultimaDraw;
    int inizio = 0; // counted draws before the range
    for (std::size_t i = 0; i < contate.size(); ++i)
        if (contate[i] < a.iniric)
            inizio = int(i) + 1;
    for (std::size_t i = 0; i < contate.size(); ++i) {
        if (contate[i] < a.iniric)
            continue;
        for (const auto &v : gruppi[i]) {
            for (std::size_t j = 0; j < v.size(); ++j) {
                const int u = precedente(i, v[j]);
                const int d = int(i) - u;
                r.massimo = std::max(r.massimo, d);
                int volte = 0;
                if (k.sorte == 1)
                    volte = 1;
                for (std::size_t h = j + 1; h < v.size() && k.sorte >= 2; ++h) {
                    if (precedente(i, v[h]) != u)
                        continue;
                    if (k.sorte == 2)
                        ++volte;
                    for (std::size_t t = h + 1; t < v.size() && k.sorte == 3; ++t)
                        volte += precedente(i, v[t]) == u;
                }
                const int c = k.fasce ? fascia(limiti, d) : d;
                for (int q = 0; q < volte; ++q) {
                    uscite[c].push_back(int(i) + 1);
                    ultimaDraw[c] = contate[i];
                }
            }
        }
    }
    const int n = int(contate.size());
    const int classi = k.fasce ? 7 : r.massimo + 1;
    for (int c = k.fasce ? 1 : 0; c < (k.fasce ? 8 : classi); ++c) {
        Classe x;
        int prima = inizio;
        for (int cont : uscite[c]) {
            ++x.fre;
            x.sto = std::max(x.sto, cont - 1 - prima);
            prima = cont;
        }
        x.rit = n - prima;
        x.ultima = ultimaDraw.count(c) ? ultimaDraw[c] : 0;
        r.totale += x.fre;
        r.classi[c] = x;
    }
    return r;
}

// The pass against the reference on one archive and case.
void confronta(cl_archivio &a, const Caso &k)
{
    prepara(a, k);
    Opzioni o;
    o.sorte = k.sorte;
    o.perFasce = k.fasce;
    o.jolly = k.jolly;
    const Risultato r = Calcola(a, o);
    const Riferimento atteso = riferimento(a, k, o.limiti);
    EXPECT_EQ(r.totaleUscite, atteso.totale) << k.nome;
    EXPECT_EQ(r.ritardoMassimo, atteso.massimo) << k.nome;
    ASSERT_EQ(r.classi.size(), k.fasce ? 8u : std::size_t(atteso.massimo + 1)) << k.nome;
    for (const auto &[c, x] : atteso.classi) {
        const Classe &y = r.classi[std::size_t(c)];
        EXPECT_EQ(y.fre, x.fre) << k.nome << " classe " << c;
        EXPECT_EQ(y.rit, x.rit) << k.nome << " classe " << c;
        EXPECT_EQ(y.sto, x.sto) << k.nome << " classe " << c;
        EXPECT_EQ(y.ultima, x.ultima) << k.nome << " classe " << c;
    }
    EXPECT_GT(r.totaleUscite, 0) << k.nome;
}

TEST(StatisticheRitardi, AgreeWithThePlainReferenceOnTheRealArchives)
{
    auto &s = ArchiviReali::caricati();
    if (!s.lotto || !s.superena)
        FAIL() << "real archives lotto-storico.txt / superenalotto.txt missing (the build unpacks data/estrazioni)";
    const std::set<int> tutte{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const Caso casi[] = {
        {"Lotto, Bari, ambata", true, 0, 0, 0, {1}, 1},
        {"Lotto, tutte, ambata, sotto-intervallo filtrato", true, 5000, 6500, 7, tutte, 1},
        {"Lotto, Ba.Ca.Nz, ambo", true, 0, 0, 0, {1, 2, 11}, 2},
        {"Lotto, Roma, terno, fasce", true, 3000, 0, 0, {8}, 3, true},
        {"Lotto, tutte, ambo, fasce, filtrato", true, 6000, 7000, 3, tutte, 2, true},
        {"SuperEnalotto, ambata", false, 0, 0, 0, {}, 1},
        {"SuperEnalotto, ambo con il jolly, sotto-intervallo", false, 1500, 3000, 5, {}, 2, false, true},
        {"SuperEnalotto, terno, fasce", false, 0, 0, 0, {}, 3, true},
    };
    for (const Caso &k : casi)
        confronta(k.lotto ? static_cast<cl_archivio &>(*s.lotto) : *s.superena, k);
    prepara(*s.lotto, {"", true, 0, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});
    prepara(*s.superena, {"", false, 0, 0, 0, {}});
}

// The games without wheels but the SuperEnalotto, each on a range inside its archive with
// inactive draws.
TEST(StatisticheRitardi, OtherGamesAgreeWithThePlainReference)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    REQUIRE_ALTRI_GIOCHI();
    auto &s = ArchiviReali::caricati();
    ArchiviReali::AltriGiochi &g = ArchiviReali::altriGiochi();
    struct CasoGioco { cl_archivio *a; Caso k; };
    const CasoGioco casi[] = {
        {s.euro.get(), {"EuroJackpot, ambata", false, 100, 900, 6, {}, 1}},
        {g.svt.get(), {"SiVinceTutto, ambo", false, 50, 520, 4, {}, 2}},
        {g.vca.get(), {"VinciCasa, ambata, fasce", false, 800, 3300, 5, {}, 1, true}},
        {g.vca.get(), {"VinciCasa, terno", false, 0, 0, 0, {}, 3}},
        {g.mid.get(), {"MillionDay, ambo", false, 1000, 4000, 3, {}, 2}},
        {g.wfl.get(), {"WinForLife, ambata", false, 700, 5900, 7, {}, 1}},
        {g.dieci.get(), {"10eLotto, ambata", false, 5500, 7300, 8, {}, 1}},
        {g.dieci.get(), {"10eLotto, ambo, fasce", false, 6500, 7370, 0, {}, 2, true}},
        {g.dieci.get(), {"10eLotto dal 1939, ambata", false, 0, 0, 9, {}, 1}},
    };
    for (const CasoGioco &c : casi) {
        ASSERT_NE(c.a, nullptr) << c.k.nome;
        confronta(*c.a, c.k);
        prepara(*c.a, {"", false, 0, 0, 0, {}});
    }
}

TEST(StatisticheRitardi, TableRowsAndBandLabels)
{
    auto &s = ArchiviReali::caricati();
    if (!s.lotto)
        FAIL() << "real archive lotto-storico.txt missing (the build unpacks data/estrazioni)";
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    cl_archivio &a = *s.lotto;
    prepara(a, {"", true, 0, 0, 0, {1}});
    Opzioni o;
    o.perFasce = true;
    const Risultato fasce = Calcola(a, o);
    const std::vector<Riga> righe = Righe(fasce, a, false);
    const char *prima[] = {"0 -5", "6 -11", "12 -17", "18 -35", "36 -53", "54 -107", "108 e oltre "};
    ASSERT_EQ(righe.size(), 7u);
    for (int b = 0; b < 7; ++b) {
        EXPECT_EQ(righe[std::size_t(b)][0], QLatin1String(prima[b]));
        EXPECT_EQ(righe[std::size_t(b)][3], QString::number(fasce.classi[std::size_t(b + 1)].fre));
    }
    EXPECT_EQ(righe[6][5], QStringLiteral("100,00"));
    EXPECT_TRUE(righe[0][6].startsWith(QStringLiteral("[%1]  ").arg(fasce.classi[1].ultima)));

    // Single lengths: dropping the lengths never seen keeps the running share over the rest.
    o.perFasce = false;
    o.sorte = 3;
    const Risultato terni = Calcola(a, o);
    const std::vector<Riga> tutte = Righe(terni, a, false);
    const std::vector<Riga> presenti = Righe(terni, a, true);
    EXPECT_EQ(tutte.size(), std::size_t(terni.ritardoMassimo + 1));
    EXPECT_LT(presenti.size(), tutte.size());
    for (const Riga &r : presenti)
        EXPECT_NE(r[3], QStringLiteral("0"));
    EXPECT_EQ(presenti.back()[5], QStringLiteral("100,00"));
    QLocale::setDefault(QLocale::c());
}

TEST(StatisticheRitardi, EmptyRangeAndNoWheels)
{
    auto &s = ArchiviReali::caricati();
    if (!s.lotto)
        FAIL() << "real archive lotto-storico.txt missing (the build unpacks data/estrazioni)";
    cl_archivio &a = *s.lotto;
    prepara(a, {"", true, 0, 0, 0, {}});
    Opzioni o;
    EXPECT_TRUE(Righe(Calcola(a, o), a, false).empty());
    o.perFasce = true;
    const std::vector<Riga> righe = Righe(Calcola(a, o), a, false);
    ASSERT_EQ(righe.size(), 7u);
    for (const Riga &r : righe) {
        EXPECT_EQ(r[3], QStringLiteral("0"));
        EXPECT_EQ(r[4], QString());
        EXPECT_EQ(r[6], QStringLiteral("-"));
    }
    prepara(a, {"", true, 0, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});
}

TEST(StatisticheRitardi, BandLimitsPushTheirNeighbours)
{
    const struct
    {
        std::array<int, 6> prima;
        int barra;
        std::array<int, 6> dopo;
    } casi[] = {
        {{6, 12, 18, 36, 54, 108}, 0, {6, 12, 18, 36, 54, 108}},
        {{6, 12, 12, 36, 54, 108}, 2, {6, 11, 12, 36, 54, 108}},  // the third down to the second
        {{6, 6, 7, 36, 54, 108}, 1, {5, 6, 7, 36, 54, 108}},
        {{6, 7, 7, 36, 54, 108}, 2, {5, 6, 7, 36, 54, 108}},      // pushes the first in turn
        {{6, 12, 18, 36, 54, 300}, 5, {6, 12, 18, 36, 54, 250}},  // over 245 + its index
        {{6, 12, 18, 60, 54, 108}, 3, {6, 12, 18, 60, 61, 108}},  // up past the next one
        {{0, 0, 0, 0, 0, 0}, 0, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto &c : casi) {
        std::array<int, 6> v = c.prima;
        AggiornaFasce(v, c.barra);
        EXPECT_EQ(v, c.dopo) << c.barra;
    }
    const std::array<int, 6> v = kLimitiIniziali;
    const char *testi[] = {"Da 0 a 5", "Da 6 a 11", "Da 12 a 17", "Da 18 a 35", "Da 36 a 53", "Da 54 a 107", "108 e oltre"};
    for (int f = 1; f <= 7; ++f)
        EXPECT_EQ(TestoFascia(v, f), QLatin1String(testi[f - 1]));
    EXPECT_EQ(fascia(v, 0), 1);
    EXPECT_EQ(fascia(v, 5), 1);
    EXPECT_EQ(fascia(v, 6), 2);
    EXPECT_EQ(fascia(v, 108), 7);
}

} // namespace statisticheritardi_test
