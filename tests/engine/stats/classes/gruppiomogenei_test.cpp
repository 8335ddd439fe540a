// Homogeneous groups against a reference written here on the real archives: the groups read
// from the labels' member lists, each group's counted draws listed and its delays measured on
// that list; the Lotto per wheel and combined, the other games by positions.
#include "engine/stats/tables/archivireali.h"

#include <archives/cl_archivio.h>
#include <core/stringtable.h>
#include <stats/classes/gruppiomogenei.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace gruppiomogenei_test {

constexpr int kGruppi[7] = {10, 9, 9, 9, 10, 8, 9};

// The members of every group of a class as its label lists them.
std::vector<std::set<int>> membri(int classe)
{
    std::vector<std::set<int>> m(std::size_t(kGruppi[classe]) + 1);
    for (int g = 1; g <= kGruppi[classe]; ++g) {
        const QString t = StringTable::testo(6200 + 10 * classe + g).value_or(QString());
        for (const QString &n : t.mid(t.indexOf(QLatin1Char(':')) + 1).trimmed().split(QLatin1Char('.')))
            m[std::size_t(g)].insert(n.toInt());
    }
    return m;
}

long long binomiale(int n, int k)
{
    long long r = 1;
    for (int i = 0; i < k; ++i)
        r = r * (n - i) / (i + 1);
    return k > n ? 0 : r;
}

struct Atteso
{
    int ritardo = 0, record = 0, frequenza = 0, ultima = 0, estrRecord = 0;
};

// The delays of one sequence of counted draws: (draw, present) in order.
Atteso misura(const std::vector<std::pair<int, bool>> &contate)
{
    Atteso x;
    int gap = 0;
    for (const auto &[e, presente] : contate) {
        if (!presente) {
            ++gap;
            continue;
        }
        if (gap > x.record) {
            x.record = gap;
            x.estrRecord = e;
        }
        x.ultima = e;
        gap = 0;
    }
    x.ritardo = gap;
    return x;
}

// Numbers of group g among those given.
int quanti(const std::set<int> &gruppo, const std::vector<int> &numeri)
{
    int k = 0;
    for (int n : numeri)
        k += gruppo.count(n) ? 1 : 0;
    return k;
}

void confronta(const Atteso &x, const GruppiOmogenei::Contatore &c, const std::string &dove)
{
    EXPECT_EQ(c.ritardo, x.ritardo) << dove;
    EXPECT_EQ(c.record, x.record) << dove;
    EXPECT_EQ(c.frequenza, x.frequenza) << dove;
}

void verificaLotto(const cl_archivio &a, int classe, int sorte, const QList<bool> &pos)
{
    const auto m = membri(classe);
    const GruppiOmogenei::Risultato r = GruppiOmogenei::Calcola(a, {classe, sorte, pos});
    ASSERT_FALSE(r.posizioniInsufficienti);
    ASSERT_EQ(r.gruppi, kGruppi[classe]);
    for (int g = 1; g <= kGruppi[classe]; ++g) {
        std::array<std::vector<std::pair<int, bool>>, 12> seq;
        std::array<int, 12> freq{};
        for (int e = a.iniric; e <= a.finric; ++e) {
            if (!a.getEstrProc(e))
                continue;
            bool alcuna = false, presente = false;
            for (int w = 1; w <= 11; ++w) {
                if (!a.getRuotaSel(w) || a.getEstratto(e, w, 1) == 0)
                    continue;
                std::vector<int> numeri;
                for (int p = 1; p <= 5; ++p)
                    if (pos[p])
                        numeri.push_back(a.getEstratto(e, w, p));
                const int k = quanti(m[std::size_t(g)], numeri);
                const bool qui = k >= sorte;
                seq[std::size_t(w)].push_back({e, qui});
                freq[std::size_t(w)] += int(binomiale(k, sorte));
                freq[0] += int(binomiale(k, sorte));
                alcuna = true;
                presente = presente || qui;
            }
            if (alcuna)
                seq[0].push_back({e, presente});
        }
        for (int w = 0; w <= 11; ++w) {
            Atteso x = misura(seq[std::size_t(w)]);
            x.frequenza = freq[std::size_t(w)];
            confronta(x, r.contatori[std::size_t(w)][std::size_t(g)],
                      "classe " + std::to_string(classe) + " gruppo " + std::to_string(g) + " ruota " + std::to_string(w));
            if (w == 0) {
                EXPECT_EQ(r.ultima[std::size_t(g)], x.ultima);
                EXPECT_EQ(r.estrazioneRecord[std::size_t(g)], x.estrRecord);
            }
        }
    }
}

void verificaGioco(const cl_archivio &a, int classe, int sorte, const QList<bool> &pos)
{
    const auto m = membri(classe);
    const GruppiOmogenei::Risultato r = GruppiOmogenei::Calcola(a, {classe, sorte, pos});
    ASSERT_FALSE(r.posizioniInsufficienti);
    for (int g = 1; g <= kGruppi[classe]; ++g) {
        std::vector<std::pair<int, bool>> seq;
        int freq = 0;
        for (int e = a.iniric; e <= a.finric; ++e) {
            if (!a.getEstrProc(e))
                continue;
            std::vector<int> numeri;
            bool mancante = false;
            for (int p = 1; p < pos.size(); ++p)
                if (pos[p]) {
                    numeri.push_back(a.getEstratto(e, p));
                    mancante = mancante || numeri.back() == 0;
                }
            if (mancante)
                continue;
            const int k = quanti(m[std::size_t(g)], numeri);
            seq.push_back({e, k >= sorte});
            freq += int(binomiale(k, sorte));
        }
        Atteso x = misura(seq);
        x.frequenza = freq;
        confronta(x, r.contatori[0][std::size_t(g)], "gioco " + std::to_string(a.gioco()) + " classe "
                                                          + std::to_string(classe) + " gruppo " + std::to_string(g));
        EXPECT_EQ(r.ultima[std::size_t(g)], x.ultima);
        EXPECT_EQ(r.estrazioneRecord[std::size_t(g)], x.estrRecord);
    }
}

QList<bool> posizioni(int quante, std::initializer_list<int> attive)
{
    QList<bool> p(quante + 1, false);
    for (int i : attive)
        p[i] = true;
    return p;
}

TEST(GruppiOmogenei, LottoWholeRangeEveryClassAndSorte)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_archivio &a = *ArchiviReali::caricati().lotto;
    ArchiviReali::ripristinaSelezioni(a);
    for (int c = 0; c < 7; ++c)
        for (int s = 1; s <= 4; ++s)
            verificaLotto(a, c, s, posizioni(5, {1, 2, 3, 4, 5}));
}

TEST(GruppiOmogenei, LottoFilteredSubRangeSomeWheelsAndPositions)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_archivio &a = *ArchiviReali::caricati().lotto;
    ArchiviReali::impostaRicerca(a, 2500, 7200, 3);
    for (int w = 1; w <= 11; ++w)
        a.setRuotaSel(w, w == 2 || w == 7 || w == 11);
    for (int c = 0; c < 7; ++c)
        verificaLotto(a, c, 2, posizioni(5, {1, 3, 4}));
    // No wheel selected: every counter stays 0.
    for (int w = 1; w <= 11; ++w)
        a.setRuotaSel(w, false);
    const GruppiOmogenei::Risultato r = GruppiOmogenei::Calcola(a, {0, 1, posizioni(5, {1})});
    for (const auto &v : r.contatori)
        for (const auto &c : v)
            EXPECT_EQ(c.ritardo + c.record + c.frequenza, 0);
    ArchiviReali::ripristinaSelezioni(a);
}

TEST(GruppiOmogenei, OtherGamesWholeAndFilteredRanges)
{
    REQUIRE_SHARED_DATA("superenalotto.txt");
    REQUIRE_ALTRI_GIOCHI();
    for (int gioco : {1, 2, 3}) {
        cl_archivio *a = ArchiviReali::archivioGioco(gioco);
        ASSERT_TRUE(a) << gioco;
        const int ne = a->getNE(), tutte = ne + a->getNB() + a->getNX();
        QList<bool> principali(tutte + 1, false);
        for (int p = 1; p <= ne; ++p)
            principali[p] = true;
        ArchiviReali::impostaRicerca(*a);
        for (int c = 0; c < 7; ++c)
            verificaGioco(*a, c, c % 3 + 1, principali);
        ArchiviReali::impostaRicerca(*a, a->NumeroEstrazioni / 3, a->NumeroEstrazioni - 5, 4);
        verificaGioco(*a, 6, 2, principali);
        ArchiviReali::impostaRicerca(*a);
    }
    // The SuperEnalotto with its Jolly, and its SuperStar alone (a draw without one is passed over).
    cl_archivio &se = *ArchiviReali::archivioGioco(1);
    verificaGioco(se, 3, 2, posizioni(8, {1, 2, 3, 4, 5, 6, 7}));
    verificaGioco(se, 0, 1, posizioni(8, {8}));
    // Too few positions for the sorte: nothing counted.
    EXPECT_TRUE(GruppiOmogenei::Calcola(se, {0, 3, posizioni(8, {1, 2})}).posizioniInsufficienti);
}

} // namespace gruppiomogenei_test
