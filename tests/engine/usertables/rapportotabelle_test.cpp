// The formation report over the user tables: which groups match the searched numbers, in
// which order, and their statistics against a plain count over the real archives.
#include <usertables/rapportotabelle.h>

#include "tabellaprova.h"

#include <usertables/cl_tabelle.h>

#include <core/principale.h>

#include "engine/stats/tables/archivireali.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace rapportotabelle_test {

using TabellaProva::tabella;

struct Caso
{
    QList<int> cercati;
    std::vector<std::array<int, 3>> attese; // table, formation, group
};

TEST(RapportoTabelle, MatchingGroupsInScanOrder)
{
    const QList<TabellaUtente> tabelle{tabella(QStringLiteral("A"), {{{10, 20, 30}, {5, 10}}, {{20, 40, 10}, {10, 20}}}),
                                       tabella(QStringLiteral("B"), {{{1, 2}}, {{20, 10}}})};
    const std::vector<Caso> casi{
        {{10, 20}, {{1, 1, 1}, {1, 2, 1}, {1, 2, 2}, {2, 2, 1}}},
        {{20, 10}, {{1, 1, 1}, {1, 2, 1}, {1, 2, 2}, {2, 2, 1}}},
        {{10}, {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2}, {2, 2, 1}}},
        {{5, 10}, {{1, 1, 2}}},
        {{10, 20, 30, 40}, {}},
        {{}, {}},
    };
    for (const Caso &c : casi) {
        std::vector<RapportoTabelle::Riga> righe;
        RapportoTabelle::Opzioni o;
        o.gioco = 99; // no archive: the rows alone
        ASSERT_TRUE(RapportoTabelle::Cerca(tabelle, c.cercati, o, righe));
        std::vector<std::array<int, 3>> viste;
        for (const auto &r : righe)
            viste.push_back({r.tabella, r.formazione, r.gruppo});
        EXPECT_EQ(viste, c.attese) << c.cercati.size();
    }
    std::vector<RapportoTabelle::Riga> righe;
    ASSERT_TRUE(RapportoTabelle::Cerca(tabelle, {10, 20}, {}, righe));
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[0].testo, QStringLiteral("10.20.30"));
    EXPECT_EQ(righe[3].testo, QStringLiteral("20.10"));
}

// The plain count of one group: the statistics of the formation rule over the active range.
struct Atteso
{
    int ritardo = 0, storico = 0;
    long long frequenza = 0;
    double ics = 0;
};

Atteso riferimento(const QList<std::uint8_t> &gruppo, const cl_archivio &a, int sorte, bool jolly)
{
    auto cnk = [](int n, int k) {
        double c = 1;
        for (int i = 0; i < k; ++i)
            c = c * (n - i) / (i + 1);
        return c;
    };
    const std::set<int> g(gruppo.begin(), gruppo.end());
    Atteso r;
    int record = -1;
    long long contate = 0;
    double fre = 0;
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        std::vector<int> ks;
        if (a.gioco() == 0) {
            for (int w = 1; w <= 11; ++w) {
                if (!a.getRuotaSel(w) || a.getEstratto(e, w, 1) == 0)
                    continue;
                int k = 0;
                for (int p = 1; p <= 5; ++p)
                    k += g.count(a.getEstratto(e, w, p)) ? 1 : 0;
                ks.push_back(k);
            }
            if (ks.empty())
                continue; // no chosen wheel drawn: not counted
        } else {
            int k = 0;
            for (int p = 1; p <= (jolly ? 7 : 6); ++p)
                k += g.count(a.getEstratto(e, p)) ? 1 : 0;
            ks.push_back(k);
        }
        ++contate;
        bool hit = false;
        for (int k : ks)
            if (k >= sorte) {
                hit = true;
                fre += cnk(k, sorte);
            }
        if (hit) {
            record = std::max(record, r.ritardo);
            r.ritardo = 0;
        } else {
            ++r.ritardo;
        }
    }
    r.frequenza = std::llround(fre);
    r.storico = std::max(record, 0);
    r.ics = contate ? double(r.ritardo) / double(contate) * double(r.frequenza) : 0.0;
    return r;
}

class RapportoReale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = &ArchiviReali::installati();
        if (!s->lotto || !s->superena)
            GTEST_SKIP() << "real archives not found in the shared data folder";
        Principale::ImpostaRitStorico(0);
        for (int w = 1; w <= 11; ++w)
            m_ruote[std::size_t(w)] = s->lotto->getRuotaSel(w);
    }
    void TearDown() override
    {
        if (s && s->lotto) {
            ArchiviReali::installati();
            for (int w = 1; w <= 11; ++w)
                s->lotto->setRuotaSel(w, m_ruote[std::size_t(w)]);
        }
        ArchiviReali::disinstalla();
    }
    // Every third draw of the middle half left out.
    static void sottoIntervallo(cl_archivio &a)
    {
        a.iniric = a.NumeroEstrazioni / 4;
        a.finric = a.NumeroEstrazioni * 3 / 4;
        for (int e = a.iniric; e <= a.finric; e += 3)
            a.setEstrProc(e, false);
    }
    void confronta(const QList<TabellaUtente> &tabelle, const QList<int> &cercati, const RapportoTabelle::Opzioni &o)
    {
        const cl_archivio &a = *Principale::ArchivioGioco(o.gioco);
        std::vector<RapportoTabelle::Riga> righe;
        ASSERT_TRUE(RapportoTabelle::Cerca(tabelle, cercati, o, righe));
        ASSERT_FALSE(righe.empty());
        for (const auto &r : righe) {
            const auto &g = tabelle[r.tabella - 1].formazioni[r.formazione - 1].gruppi[r.gruppo - 1].numeri;
            const Atteso x = riferimento(g, a, o.sorte, o.jolly);
            SCOPED_TRACE(r.testo.toStdString());
            EXPECT_EQ(r.ritardo, x.ritardo);
            EXPECT_EQ(r.storico, x.storico);
            EXPECT_EQ(r.frequenza, x.frequenza);
            EXPECT_NEAR(r.ics, x.ics, 1e-9);
        }
    }
    ArchiviReali::Caricati *s = nullptr;
    std::array<bool, 12> m_ruote{};
};

QList<TabellaUtente> tabelleCon(int numero, unsigned seme)
{
    std::mt19937 rng(seme);
    QList<TabellaUtente> v;
    for (int t = 0; t < 4; ++t) {
        std::vector<std::vector<std::vector<int>>> forme(3);
        for (auto &f : forme) {
            f.resize(2);
            for (auto &g : f) {
                std::set<int> s{numero};
                const std::size_t k = 2 + rng() % 5;
                while (s.size() < k)
                    s.insert(1 + int(rng() % 90u));
                g.assign(s.begin(), s.end());
            }
        }
        v << tabella(QStringLiteral("T%1").arg(t), forme);
    }
    return v;
}

TEST_F(RapportoReale, LottoGroupsAgreeWithThePlainCountWholeAndFiltered)
{
    const auto tabelle = tabelleCon(33, 5);
    for (int w = 1; w <= 11; ++w)
        s->lotto->setRuotaSel(w, w == 1 || w == 7 || w == 11);
    for (int sorte : {1, 2}) {
        RapportoTabelle::Opzioni o{0, sorte, false};
        confronta(tabelle, {33}, o);
        sottoIntervallo(*s->lotto);
        confronta(tabelle, {33}, o);
        ArchiviReali::installati();
    }
}

TEST_F(RapportoReale, SuperEnalottoWithAndWithoutJollyAgreesWholeAndFiltered)
{
    const auto tabelle = tabelleCon(17, 9);
    for (bool jolly : {false, true}) {
        RapportoTabelle::Opzioni o{1, 2, jolly};
        confronta(tabelle, {17}, o);
        sottoIntervallo(*s->superena);
        confronta(tabelle, {17}, o);
        ArchiviReali::installati();
    }
}

} // namespace rapportotabelle_test
