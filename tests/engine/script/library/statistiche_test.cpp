// The pair and series statistics against references computed here from the text files of
// the real Lotto and SuperEnalotto draws, and the calculators against closed forms.
#include "qxlibreria.h"

#include <core/modlanguage.h>
#include <core/principale.h>

#include <cmath>
#include <set>

namespace statistiche_test {

using namespace qxlibreria;

// The numbers of a draw that take part for a wheel selection: one list per wheel drawn
// (Lotto) or the game's numbers (SuperEnalotto, with the Jolly when asked).
std::vector<std::vector<int>> gruppi(int gioco, int e, const std::set<int> &ruote, bool jolly)
{
    std::vector<std::vector<int>> g;
    if (gioco == 0) {
        for (int w : ruote)
            if (num(e, w, 1) >= 1) {
                std::vector<int> v;
                for (int p = 1; p <= 5; ++p)
                    v.push_back(num(e, w, p));
                g.push_back(v);
            }
        return g;
    }
    const auto &d = superTesto()[std::size_t(e - 1)].n;
    std::vector<int> v(d.begin() + 1, d.begin() + (jolly ? 8 : 7));
    g.push_back(v);
    return g;
}

int binomiale(int n, int k)
{
    long long r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return int(r);
}

std::set<int> ruoteCodice(int codice)
{
    if (codice >= 1 && codice <= 10)
        return {codice};
    if (codice == 11)
        return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    if (codice == 12)
        return {11};
    return {};
}

struct Misure
{
    int ritardo = 0, storico = 0, frequenza = 0;
};

Misure ambo(int gioco, int a, int b, const std::set<int> &ruote, bool jolly, int ini, int fin, bool filtrato)
{
    Misure m;
    int corsa = 0;
    for (int e = ini; e <= fin; ++e) {
        if (!attiva(filtrato, e))
            continue;
        const auto g = gruppi(gioco, e, ruote, jolly);
        int volte = 0;
        for (const auto &v : g) {
            const int k = int(std::count(v.begin(), v.end(), a)) + int(std::count(v.begin(), v.end(), b));
            volte += k > 1 ? 1 : 0;
        }
        m.frequenza += volte;
        if (volte > 0) {
            m.storico = std::max(m.storico, corsa);
            corsa = 0;
        } else if (!g.empty()) {
            ++corsa;
        }
    }
    m.ritardo = corsa;
    m.storico += Principale::RitStorico();
    return m;
}

class MembriStatistiche : public ArchiviVeri
{
};

TEST_F(MembriStatistiche, PairDelayRecordAndFrequencyOnBothGames)
{
    Ambiente a;
    const std::pair<int, int> coppie[] = {{5, 7}, {3, 3}, {1, 90}, {90, 45}};
    for (const Stato &st : stati()) {
        prepara(*s->lotto, st.filtrato);
        prepara(*s->superena, st.filtrato);
        const int ini = s->lotto->iniric, fin = s->lotto->finric;
        for (const auto &[x, y] : coppie)
            for (int codice : {0, 1, 6, 11, 12, 13}) {
                const Misure m = ambo(0, x, y, ruoteCodice(codice), false, ini, fin, st.filtrato);
                const QString args = QStringLiteral("%1, %2, %3").arg(codice).arg(x).arg(y);
                EXPECT_EQ(a.intero(QStringLiteral("AmboRitardo(%1)").arg(args)), m.ritardo) << st.nome << " " << args.toStdString();
                EXPECT_EQ(a.intero(QStringLiteral("AmboStorico(%1)").arg(args)), m.storico) << st.nome << " " << args.toStdString();
                EXPECT_EQ(a.intero(QStringLiteral("AmboFrequenza(%1)").arg(args)), m.frequenza) << st.nome << " " << args.toStdString();
                // an explicit range of its own
                const Misure r = ambo(0, x, y, ruoteCodice(codice), false, 2000, 6000, st.filtrato);
                EXPECT_EQ(a.intero(QStringLiteral("AmboRitardo(%1, 2000, 6000)").arg(args)), r.ritardo);
                EXPECT_EQ(a.intero(QStringLiteral("AmboStorico(%1, 2000, 6000)").arg(args)), r.storico);
                EXPECT_EQ(a.intero(QStringLiteral("AmboFrequenza(%1, 2000, 6000)").arg(args)), r.frequenza);
            }
        const int si = s->superena->iniric, sf = s->superena->finric;
        for (const auto &[x, y] : coppie)
            for (bool jolly : {false, true}) {
                const Misure m = ambo(1, x, y, {}, jolly, si, sf, st.filtrato);
                const QString args = QStringLiteral("1, %1, %2, 0, 0, True, %3").arg(x).arg(y).arg(jolly ? "True" : "False");
                EXPECT_EQ(a.intero(QStringLiteral("AmboRitardo(%1)").arg(args)), m.ritardo) << st.nome << " " << args.toStdString();
                EXPECT_EQ(a.intero(QStringLiteral("AmboStorico(%1)").arg(args)), m.storico) << st.nome << " " << args.toStdString();
                EXPECT_EQ(a.intero(QStringLiteral("AmboFrequenza(%1)").arg(args)), m.frequenza) << st.nome << " " << args.toStdString();
            }
    }
    EXPECT_EQ(a.intero(QStringLiteral("AmboRitardo(8, 1, 2, 0, 0, True)")), 0);
    EXPECT_EQ(a.registro.errori, QStringLiteral("Funzione AmboRitardo: gioco indicato non valido per il lotto internazionale\r\n"));
    a.registro.errori.clear();
    EXPECT_EQ(a.intero(QStringLiteral("AmboStorico(\"x\", 1, 2)")), 0);
    EXPECT_EQ(a.registro.errori, QStringLiteral("Funzione AmboStorico: gioco indicato non valido per il lotto internazionale\r\n"));
    EXPECT_EQ(a.errore(QStringLiteral("AmboRitardo(\"x\", 1, 2)")), 13);
    EXPECT_EQ(a.intero(QStringLiteral("AmboFrequenza(1, 0, 2)")), 0);
    EXPECT_EQ(a.intero(QStringLiteral("AmboFrequenza(10.5, 1, 2)")), 0); // no wheel
}

// The statistics of a series of formations (Lotto sorti 1..11, other games exact hits).
struct Serie
{
    std::int32_t ritardo = 0, storico = 0, frequenza = 0, estrStorico = 0, prima = 0, ultima = 0;
};

Serie serie(int gioco, int ini, int fin, const std::vector<std::set<int>> &forme, const std::set<int> &ruote,
            int sorte, bool jolly, bool filtrato)
{
    Serie s;
    int corsa = 0;
    for (int e = ini; e <= fin; ++e) {
        if (!attiva(filtrato, e))
            continue;
        const auto g = gruppi(gioco, e, ruote, jolly);
        bool vinta = false;
        for (const auto &v : g)
            for (const auto &f : forme) {
                int quanto = 0;
                const auto in = [&](int x) { return f.count(x) > 0; };
                if (gioco != 0) {
                    int h = 0;
                    for (int x : v)
                        h += in(x);
                    quanto = h == sorte;
                } else if (sorte <= 5) {
                    int h = 0;
                    for (int x : v)
                        h += in(x);
                    quanto = h >= sorte ? binomiale(h, sorte) : 0;
                } else if (sorte <= 10) {
                    quanto = in(v[std::size_t(sorte - 6)]);
                } else {
                    for (int x : v)
                        for (int y : v)
                            if (in(x) && !in(y) && y != x)
                                for (int z : {y == 1 ? 90 : y - 1, y == 90 ? 1 : y + 1})
                                    quanto += in(z) && z != x;
                }
                s.frequenza += quanto;
                vinta = vinta || quanto > 0;
            }
        if (vinta) {
            if (!s.prima)
                s.prima = e;
            s.ultima = e;
            if (corsa > s.storico) {
                s.storico = corsa;
                s.estrStorico = e;
            }
            corsa = 0;
        } else if (!g.empty()) {
            ++corsa;
        }
    }
    s.ritardo = corsa;
    s.storico += Principale::RitStorico();
    return s;
}

TEST_F(MembriStatistiche, SeriesOfFormationsOnBothGames)
{
    Ambiente a;
    ASSERT_EQ(a.esegui(QStringLiteral(
                  "Dim f(4, 2), uno(3), ruote(2), sei(1)\n"
                  "f(1, 1) = 5 : f(2, 1) = 17 : f(3, 1) = 44 : f(4, 1) = 90\n"
                  "f(1, 2) = 1 : f(2, 2) = 2 : f(3, 2) = 3 : f(4, 2) = 300\n"
                  "uno(1) = 10 : uno(2) = 20 : uno(3) = 30\n"
                  "ruote(1) = BA_ : ruote(2) = NZ_\n"
                  "sei(1) = TU_\n"
                  "Function Tutte(f, r, sorte, g, j)\n"
                  "  Dim i, fi : i = EstrazioneIni(g) : fi = EstrazioneFin(g)\n"
                  "  Tutte = Array(SerieRitardo(i, fi, f, r, sorte, g, j), SerieStorico(i, fi, f, r, sorte, g, j), SerieFreq(i, fi, f, r, sorte, g, j), SerieEstrazioneStorico(i, fi, f, r, sorte, g, j), SeriePrima(i, fi, f, r, sorte, g, j), SerieUltima(i, fi, f, r, sorte, g, j))\n"
                  "End Function\n")),
              0);
    const std::vector<std::set<int>> due = {{5, 17, 44, 90}, {1, 2, 3}};
    const std::vector<std::set<int>> tre = {{10, 20, 30}};
    for (const Stato &st : stati()) {
        prepara(*s->lotto, st.filtrato);
        prepara(*s->superena, st.filtrato);
        for (int sorte = 1; sorte <= 11; ++sorte)
            for (const auto &[variabile, forme] : {std::pair{"f", due}, std::pair{"uno", tre}})
                for (const auto &[vr, ruote] : {std::pair{"ruote", std::set<int>{1, 11}}, std::pair{"sei", ruoteCodice(11)}}) {
                    const Serie r = serie(0, s->lotto->iniric, s->lotto->finric, forme, ruote, sorte, false, st.filtrato);
                    const bool rifiutata = std::any_of(forme.begin(), forme.end(), [&](const auto &f) {
                        return int(std::count_if(f.begin(), f.end(), [](int x) { return x >= 1 && x <= 90; })) < sorte && sorte < 6;
                    });
                    const Quillex::Value v = a.val(QStringLiteral("Tutte(%1, %2, %3, 0, False)").arg(variabile, vr).arg(sorte));
                    const std::vector<int> attesi = rifiutata ? std::vector<int>(6, -1)
                                                              : std::vector<int>{r.ritardo, r.storico, r.frequenza, r.estrStorico, r.prima, r.ultima};
                    for (int k = 0; k < 6; ++k)
                        EXPECT_EQ(elem(v, k), attesi[std::size_t(k)])
                            << st.nome << " " << variabile << " " << vr << " sorte " << sorte << " statistic " << k + 1;
                }
        for (int sorte = 1; sorte <= 3; ++sorte)
            for (bool jolly : {false, true}) {
                const Serie r = serie(1, s->superena->iniric, s->superena->finric, tre, {}, sorte, jolly, st.filtrato);
                const Quillex::Value v = a.val(QStringLiteral("Tutte(uno, 0, %1, 1, %2)").arg(sorte).arg(jolly ? "True" : "False"));
                const std::vector<int> attesi{r.ritardo, r.storico, r.frequenza, r.estrStorico, r.prima, r.ultima};
                for (int k = 0; k < 6; ++k)
                    EXPECT_EQ(elem(v, k), attesi[std::size_t(k)]) << st.nome << " SuperEnalotto sorte " << sorte << " statistic " << k + 1;
            }
    }
    a.registro.errori.clear();
    EXPECT_EQ(a.intero(QStringLiteral("SerieFreq(1, 100, uno, ruote, 12)")), -1);
    EXPECT_EQ(a.registro.errori, QStringLiteral("Istruzione SerieFreq: ")
                                     + modLanguage::TestoLingua(QStringLiteral("errparametri"), QStringLiteral("dialog"))
                                     + QStringLiteral("\r\n"));
    // a range running backwards is refused like one outside the archive, for every statistic
    for (const char *f : {"SerieRitardo", "SerieStorico", "SerieFreq", "SerieEstrazioneStorico", "SeriePrima", "SerieUltima"})
        for (const char *g : {"0", "1"}) {
            a.registro.errori.clear();
            const QString expr = QStringLiteral("%1(200, 100, uno, ruote, 1, %2)").arg(QLatin1String(f), QLatin1String(g));
            EXPECT_EQ(a.intero(expr), -1) << expr.toStdString();
            EXPECT_EQ(a.registro.errori, QStringLiteral("Istruzione %1: ").arg(QLatin1String(f))
                                             + modLanguage::TestoLingua(QStringLiteral("errparametri"), QStringLiteral("dialog"))
                                             + QStringLiteral("\r\n"))
                << expr.toStdString();
        }
    a.registro.errori.clear();
    EXPECT_EQ(a.intero(QStringLiteral("SerieFreq(1, 100, uno, ruote, 11, 1)")), -1);
    EXPECT_EQ(a.registro.errori, QStringLiteral("Istruzione SerieFreq: Sorte non valida.\r\n"));
    EXPECT_EQ(a.intero(QStringLiteral("SerieRitardo(1, 100, 5, ruote, 1)")), -1); // not an array
    EXPECT_EQ(a.errore(QStringLiteral("SerieRitardo(1, 100, uno, 5, 1)")), 13);   // wheels not an array
    EXPECT_EQ(a.intero(QStringLiteral("SerieRitardo(1, 100, uno, ruote, 1, 9)")), -1); // no archive
}

TEST(MembriCalcolatori, ProbabilitiesCyclesCombinationsAndPrizes)
{
    Ambiente a;
    const auto C = [](int n, int k) { return std::tgamma(n + 1.0) / (std::tgamma(k + 1.0) * std::tgamma(n - k + 1.0)); };
    EXPECT_NEAR(a.reale(QStringLiteral("Prob(1, 1)")), 5.0 / 90, 1e-12);
    EXPECT_NEAR(a.reale(QStringLiteral("CicloTeorico(1, 1)")), 18.0, 1e-9);
    EXPECT_NEAR(a.reale(QStringLiteral("Prob(2, 2, 10)")), 1 - std::pow(1 - 2.0 / 801, 10), 1e-12);
    for (int n = 1; n <= 10; ++n)
        for (int k = 1; k <= std::min(n, 5); ++k) {
            double p = 0;
            for (int d = k; d <= std::min(5, n); ++d)
                p += C(n, d) * C(90 - n, 5 - d) / C(90, 5);
            EXPECT_NEAR(a.reale(QStringLiteral("Prob(%1, %2)").arg(n).arg(k)), p, 1e-9 * p) << n << " " << k;
        }
    const struct
    {
        const char *expr;
        double atteso;
    } casi[] = {{"Combinazioni(90, 5)", 43949268}, {"Combinazioni(3, 5)", 0}, {"Combinazioni(5, 0)", 1},
                {"Vincita(2, AMBO_)", 250}, {"Vincita(3, AMBO_)", 250.0 / 3}, {"Vincita(1, 0)", 55},
                {"Vincita(11, AMBO_)", 0}, {"Vincita(0, AMBO_)", 0}, {"Vincita(3, AMBETTO_)", 260.0 / 12},
                {"Vincita(1, AMBETTO_)", 0}, {"Vincita(5, EDET1_)", 0}, {"Vincita(5, CINQUINA_)", 6000000},
                {"Prob(\"x\", 1)", 0}};
    for (const auto &c : casi)
        EXPECT_NEAR(a.reale(QString::fromLatin1(c.expr)), c.atteso, 1e-9) << c.expr;
    EXPECT_EQ(a.val(QStringLiteral("Combinazioni(90, 5)")).type(), Quillex::Type::Long);
    EXPECT_EQ(a.errore(QStringLiteral("Combinazioni(\"x\", 5)")), 13);
}

} // namespace statistiche_test
