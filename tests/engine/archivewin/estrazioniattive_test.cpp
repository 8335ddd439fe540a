// The runs of active draws: the cases of a small archive in both listing modes, the row
// texts, and random flags of the real archive against a plain grouping.
#include <archivewin/estrazioniattive.h>

#include "engine/stats/tables/archivireali.h"
#include "support/tempdatafolder.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

namespace estrazioniattive_test {

using Terna = std::tuple<int, int, bool>; // start, end, active

std::vector<Terna> come(const std::vector<EstrazioniAttive::Serie> &v)
{
    std::vector<Terna> t;
    for (const auto &s : v)
        t.emplace_back(s.inizio, s.fine, s.attiva);
    return t;
}

// The plain grouping: every draw opens a run unless it continues the last one.
std::vector<Terna> riferimento(const cl_archivio &a, bool soloAttive)
{
    std::vector<Terna> tutte;
    for (int e = 1; e <= a.NumeroEstrazioni; ++e) {
        const bool f = a.getEstrProc(e);
        if (!tutte.empty() && std::get<2>(tutte.back()) == f)
            std::get<1>(tutte.back()) = e;
        else
            tutte.emplace_back(e, e, f);
    }
    std::vector<Terna> v;
    for (const Terna &t : tutte)
        if (!soloAttive || std::get<2>(t))
            v.push_back(t);
    return v;
}

TEST(EstrazioniAttive, RunsOfASmallArchiveInBothModes)
{
    TempDataFolder cartella;
    std::vector<std::array<std::array<int, 5>, 12>> estrazioni(30);
    for (auto &e : estrazioni)
        e[1] = {1, 2, 3, 4, 5};
    auto a = ArchiviReali::lottoPiccolo(cartella, estrazioni);
    ASSERT_NE(a, nullptr);
    struct Caso
    {
        std::vector<int> spente;
        std::vector<Terna> tutte, attive;
    };
    std::vector<int> centro;
    for (int e = 11; e <= 20; ++e)
        centro.push_back(e);
    const std::vector<Caso> casi{
        {centro, {{1, 10, true}, {11, 20, false}, {21, 30, true}}, {{1, 10, true}, {21, 30, true}}},
        {{30}, {{1, 29, true}, {30, 30, false}}, {{1, 29, true}}},
        {{1}, {{1, 1, false}, {2, 30, true}}, {{2, 30, true}}},
        {{}, {{1, 30, true}}, {{1, 30, true}}},
    };
    for (const Caso &c : casi) {
        a->attivaTutte();
        for (int e : c.spente)
            a->setEstrProc(e, false);
        EXPECT_EQ(come(EstrazioniAttive::Elenca(*a, false)), c.tutte) << c.spente.size();
        EXPECT_EQ(come(EstrazioniAttive::Elenca(*a, true)), c.attive) << c.spente.size();
    }
    a->attivaTutte();
    for (int e : centro)
        a->setEstrProc(e, false);
    const auto v = EstrazioniAttive::Elenca(*a, false);
    const QStringList riga = EstrazioniAttive::Riga(*a, v[1]);
    EXPECT_EQ(riga, (QStringList{QStringLiteral("11 - ") + a->StrData(11), QStringLiteral("20 - ") + a->StrData(20),
                                 QString(), QStringLiteral("10")}));
    EXPECT_EQ(EstrazioniAttive::Riga(*a, v[0])[2], QStringLiteral("X"));
}

TEST(EstrazioniAttive, RealArchiveWithRandomFlagsAgreesWithThePlainGrouping)
{
    auto &s = ArchiviReali::caricati();
    if (!s.lotto)
        GTEST_SKIP() << "real archives not found in the shared data folder";
    cl_archivio &a = *s.lotto;
    std::mt19937 rng(3);
    bool f = true;
    for (int e = 1; e <= a.NumeroEstrazioni; ++e) {
        if (rng() % 40 == 0)
            f = !f;
        a.setEstrProc(e, f);
    }
    for (bool solo : {false, true})
        EXPECT_EQ(come(EstrazioniAttive::Elenca(a, solo)), riferimento(a, solo));
    a.attivaTutte();
}

} // namespace estrazioniattive_test
