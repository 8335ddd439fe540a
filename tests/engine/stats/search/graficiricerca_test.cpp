// The charts of a formation search on the real Lotto archive, value by value, against a plain
// walk written here from the rules of the search: the delays at each hit, the hits by month
// and by wheel, how often each delay length closed (with the theoretical curve of a single
// formation) and the running mean delay of each number of a single formation.
#include "../tables/provereali.h"

#include <stats/search/graficiricerca.h>
#include <stats/search/ricercaformazioni.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <set>

using namespace RicercaArchivio;

namespace graficiricerca_test {

struct Caso
{
    const char *nome;
    std::vector<std::vector<int>> formazioni;
    int sorte; // 1..5, 6 ambetto
    std::set<int> posizioni;
    std::set<int> ruote;
    int ini = 0, fin = 0, ogni = 0; // the range (0: the archive's ends) and the draws switched off
    int durataCiclo = 0, posizioneCiclo = 0; // continuous cycles when durataCiclo > 0
};

void PrintTo(const Caso &k, std::ostream *os)
{
    *os << k.nome;
}

const std::set<int> kTutte = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const std::set<int> kPosizioni = {1, 2, 3, 4, 5};

double C(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    double r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

bool in(const std::vector<int> &f, int n)
{
    return n > 0 && std::find(f.begin(), f.end(), n) != f.end();
}

// Ambetti of a formation on one wheel: a formation number drawn next to a drawn number that is
// not in the formation, 90 and 1 touching.
int ambetti(const std::vector<int> &f, const std::vector<int> &numeri)
{
    int c = 0;
    for (int x : numeri) {
        if (!in(f, x))
            continue;
        for (int m : numeri) {
            if (m == x || m == 0 || in(f, m))
                continue;
            for (int v : {m == 1 ? 90 : m - 1, m == 90 ? 1 : m + 1})
                c += in(f, v) && v != x;
        }
    }
    return c;
}

// The chance that one formation of n numbers wins the sorte in a draw over w wheels of s
// positions each.
double probabilita(int n, int sorte, int w, int s)
{
    double vince = 0;
    if (sorte == 6) {
        // The n numbers and their 2n neighbours taken as 3n numbers: i of them drawn, b of
        // them neighbours, a neighbour pair needing more than the two numbers alone.
        for (int i = 2; i <= std::min(s, 3 * n); ++i)
            for (int b = 1; b <= std::min(2 * n, i - 1); ++b)
                vince += C(n, i - b) * C(i == 2 ? 2 * n - 2 : 2 * n, b) * C(90 - 3 * n, s - i);
    } else {
        for (int j = sorte; j <= std::min(s, n); ++j)
            vince += C(n, j) * C(90 - n, s - j);
    }
    return 1 - std::pow(1 - vince / C(90, s), w);
}

struct Atteso
{
    std::vector<std::pair<int, int>> sortite; // (draw, delay) of every hit, with start and end
    std::array<long long, 13> mesi{};
    std::array<long long, 12> ruote{};
    std::map<int, long long> lunghezze; // closed delay -> presences
    std::vector<std::vector<std::optional<double>>> medie; // per row: X, Y of each number
};

// The walk: a draw counts when one of the selected wheels was drawn in it; a formation hits a
// wheel with the sorte's numbers (or an ambetto) at the selected positions; a draw with a hit
// closes the delay.
Atteso cammina(const cl_archivio &a, const Caso &k)
{
    Atteso x;
    int inizio = a.iniric;
    if (k.durataCiclo > 0) {
        for (int s = a.iniric; s <= a.finric; ++s) {
            int c = 0;
            for (int e = s; e <= a.finric; ++e)
                if (a.getEstrProc(e))
                    c = (c + 1) % k.durataCiclo;
            if (c == k.posizioneCiclo) {
                inizio = s;
                break;
            }
        }
    }
    const bool una = k.formazioni.size() == 1;
    std::vector<int> numeri = una ? k.formazioni.front() : std::vector<int>{};
    std::sort(numeri.begin(), numeri.end());
    std::vector<int> colpi(numeri.size(), 0);
    x.medie.emplace_back(2 * numeri.size());
    x.sortite.emplace_back(inizio, 0);
    int ritardo = 0;
    for (int e = inizio; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        bool contata = false;
        for (int w : k.ruote)
            contata = contata || a.getEstratto(e, w, 1) != 0;
        if (!contata)
            continue;
        const int mese = a.StrData(e).mid(3, 2).toInt();
        bool presenza = false;
        std::vector<int> trovati(numeri.size(), 0);
        for (int w : k.ruote) {
            std::vector<int> estratti;
            for (int p : k.posizioni)
                estratti.push_back(a.getEstratto(e, w, p));
            for (std::size_t i = 0; i < numeri.size(); ++i)
                trovati[i] += int(std::count(estratti.begin(), estratti.end(), numeri[i]));
            for (const std::vector<int> &f : k.formazioni) {
                int h = 0;
                for (int n : estratti)
                    h += in(f, n);
                const long long vinte = k.sorte == 6 ? ambetti(f, estratti) : (long long)(C(h, k.sorte));
                if (vinte == 0)
                    continue;
                presenza = true;
                x.mesi[std::size_t(mese)] += vinte;
                x.ruote[std::size_t(w)] += vinte;
                x.sortite.emplace_back(e, ritardo);
            }
        }
        if (presenza) {
            ++x.lunghezze[ritardo];
            ritardo = 0;
        } else {
            ++ritardo;
        }
        if (std::count(trovati.begin(), trovati.end(), 0) == std::ptrdiff_t(trovati.size()))
            continue;
        std::vector<std::optional<double>> riga(2 * numeri.size());
        for (std::size_t i = 0; i < numeri.size(); ++i) {
            colpi[i] += trovati[i];
            riga[2 * i] = e;
            if (colpi[i] > 0)
                riga[2 * i + 1] = double(e - a.iniric + 1) / colpi[i];
        }
        x.medie.push_back(riga);
    }
    x.sortite.emplace_back(a.finric, ritardo);
    return x;
}

Parametri parametri(const Caso &k)
{
    Parametri p;
    QStringList pezzi;
    for (const auto &f : k.formazioni) {
        QStringList n;
        for (int v : f)
            n << QString::number(v);
        pezzi << n.join(QLatin1Char('.'));
    }
    p.testo = pezzi.join(QLatin1Char(';'));
    p.sorte = k.sorte;
    for (int i = 1; i <= 5; ++i)
        p.posizioni << (k.posizioni.count(i) > 0);
    for (int w : k.ruote)
        p.ruote[std::size_t(w)] = true;
    if (k.durataCiclo > 0) {
        p.cicli.attivi = true;
        p.cicli.durataContinui = k.durataCiclo;
        p.cicli.posizioneAttuale = k.posizioneCiclo;
    }
    return p;
}

const Caso kCasi[] = {
    {"OneFormationAtAmboEveryWheel", {{7, 23, 45, 68}}, 2, kPosizioni, kTutte},
    {"OneFormationAtAmbataSomePositionsAndWheels", {{1, 90}}, 1, {1, 3, 5}, {1, 6, 11}, 2000, 6000, 5},
    {"SeveralFormationsAtAmbo", {{3, 14, 15}, {9, 26, 53, 58}, {79, 80}}, 2, {1, 2, 3, 4}, {2, 3, 4}, 1500, 0, 3},
    {"OneFormationAtAmbetto", {{5, 6, 60}}, 6, kPosizioni, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 7000, 4},
    {"OneFormationAtTernoInContinuousCycles", {{11, 22, 33, 44, 55, 66}}, 3, kPosizioni, kTutte, 3000, 0, 0, 18, 7},
};

class GraficiReali : public ArchiviReali::ProvaLotto, public ::testing::WithParamInterface<Caso>
{
protected:
    void ripristina() override { ArchiviReali::ripristinaSelezioni(*a); }
};

TEST_P(GraficiReali, ChartsMatchAPlainWalk)
{
    const Caso &k = GetParam();
    ArchiviReali::impostaRicerca(*a, k.ini, k.fin, k.ogni);
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, k.ruote.count(w) > 0);
    Risultato r;
    const Verifica v = Cerca(*a, parametri(k), r);
    ASSERT_TRUE(v.ok) << v.messaggio.toStdString();
    const Atteso x = cammina(*a, k);
    ASSERT_GT(x.sortite.size(), 2u);

    const DatiGraficoRicerca sortite = DatiRitardiSortita(r.uscite, r.inizioScansione, r.finric, r.ritardoAttuale);
    ASSERT_EQ(sortite.size(), qsizetype(x.sortite.size()));
    for (qsizetype i = 0; i < sortite.size(); ++i) {
        ASSERT_EQ(sortite[i].size(), 2);
        ASSERT_EQ(std::make_pair(sortite[i][0].toInt(), sortite[i][1].toInt()), x.sortite[std::size_t(i)]) << "point " << i;
    }

    const DatiGraficoRicerca mesi = DatiFrequenzaMesi(r);
    ASSERT_EQ(mesi.size(), 12);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(mesi[m - 1].value(0).toLongLong(), x.mesi[std::size_t(m)]) << "month " << m;
    const DatiGraficoRicerca ruote = DatiFrequenzaRuote(r);
    ASSERT_EQ(ruote.size(), 11);
    for (int w = 1; w <= 11; ++w)
        EXPECT_EQ(ruote[w - 1].value(0).toLongLong(), x.ruote[std::size_t(w)]) << "wheel " << w;

    // The theoretical curve of one formation: presences over the active draws of the range,
    // times the chance of a gap of exactly d draws.
    const bool una = k.formazioni.size() == 1;
    int attive = 0;
    for (int e = a->iniric; e <= a->finric; ++e)
        attive += a->getEstrProc(e);
    const double p = probabilita(int(k.formazioni.front().size()), k.sorte, int(k.ruote.size()), int(k.posizioni.size()));
    const DatiGraficoRicerca lunghezze = DatiFrequenzaRitardi(*a, r);
    ASSERT_EQ(lunghezze.size(), qsizetype(x.lunghezze.size()));
    qsizetype i = 0;
    for (const auto &[d, volte] : x.lunghezze) {
        const QVector<QVariant> &riga = lunghezze[i++];
        ASSERT_EQ(riga.size(), una ? 4 : 2);
        EXPECT_EQ(riga[0].toInt(), d);
        EXPECT_EQ(riga[1].toLongLong(), volte) << "delay " << d;
        if (una) {
            EXPECT_EQ(riga[2].toInt(), d);
            EXPECT_NEAR(riga[3].toDouble(), attive * p * p * std::pow(1 - p, d), 1e-9 * attive) << "delay " << d;
        }
    }

    const DatiGraficoRicerca medie = DatiRitardiMediNumeri(r);
    if (!una) {
        EXPECT_TRUE(medie.isEmpty());
        return;
    }
    ASSERT_EQ(medie.size(), qsizetype(x.medie.size()));
    for (qsizetype j = 0; j < medie.size(); ++j) {
        const auto &atteso = x.medie[std::size_t(j)];
        ASSERT_EQ(medie[j].size(), qsizetype(atteso.size())) << "row " << j;
        for (std::size_t c = 0; c < atteso.size(); ++c) {
            ASSERT_EQ(medie[j][qsizetype(c)].isValid(), atteso[c].has_value()) << "row " << j << " column " << c;
            if (atteso[c]) {
                ASSERT_DOUBLE_EQ(medie[j][qsizetype(c)].toDouble(), *atteso[c]) << "row " << j << " column " << c;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, GraficiReali, ::testing::ValuesIn(kCasi),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace graficiricerca_test
