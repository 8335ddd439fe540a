// The system monitor's figures from /proc texts: memory in 64 bits, processor load between
// samples, label texts.
#include <shell/monitorsistema.h>

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace mss = modSystemMonitorSupport;

namespace monitorsistema_test {

constexpr std::int64_t kKiB = 1024;
constexpr std::int64_t kGiB = 1024 * 1024 * 1024;

struct CasoMemoria
{
    const char *nome;
    const char *meminfo;
    std::int64_t totale;
    std::int64_t libera;
    std::int64_t totalePaging;
    std::int64_t liberaPaging;
    double usoFisica;
};

class MemoriaDaMeminfo : public ::testing::TestWithParam<CasoMemoria>
{
};

TEST_P(MemoriaDaMeminfo, BytesAndPercentages)
{
    const CasoMemoria &c = GetParam();
    mss::InfoMemoria m;
    ASSERT_TRUE(mss::LeggiMemoria(m, QByteArray(c.meminfo)));
    EXPECT_EQ(m.totaleFisica, c.totale);
    EXPECT_EQ(m.liberaFisica, c.libera);
    EXPECT_EQ(m.totalePaging, c.totalePaging);
    EXPECT_EQ(m.liberaPaging, c.liberaPaging);
    EXPECT_EQ(m.totaleVirtuale, c.totale + c.totalePaging);
    EXPECT_EQ(m.liberaVirtuale, c.libera + c.liberaPaging);
    EXPECT_NEAR(m.usoFisica, c.usoFisica, 1e-4);
    EXPECT_FLOAT_EQ(m.caricoMemoria, m.usoFisica);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, MemoriaDaMeminfo,
    ::testing::Values(
        // 64 GiB with 48 GiB available: well beyond what 32 bits hold.
        CasoMemoria{"SessantaquattroGiB",
                    "MemTotal:       67108864 kB\nMemFree:         1048576 kB\n"
                    "MemAvailable:   50331648 kB\nBuffers:          204800 kB\nCached:         8388608 kB\n"
                    "SwapTotal:       8388608 kB\nSwapFree:        4194304 kB\n",
                    64 * kGiB, 48 * kGiB, 8 * kGiB, 4 * kGiB, 25.0},
        // Just above 4 GiB: the value a 32-bit field would wrap to 1 MiB.
        CasoMemoria{"AppenaSopraQuattroGiB",
                    "MemTotal:        4195328 kB\nMemAvailable:    2097664 kB\nSwapTotal: 0 kB\nSwapFree: 0 kB\n",
                    4 * kGiB + kKiB * kKiB, 2 * kGiB + 512 * kKiB, 0, 0, 50.0},
        // An old kernel without MemAvailable: free + buffers + cache.
        CasoMemoria{"SenzaMemAvailable",
                    "MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 50 kB\nCached: 250 kB\n",
                    1000 * kKiB, 400 * kKiB, 0, 0, 60.0},
        // Damaged values are skipped; available beyond the total is cut to it.
        CasoMemoria{"ValoriStrani",
                    "MemTotal: 2048 kB\nMemAvailable: 4096 kB\nSwapTotal: abc kB\nHugePages_Total: 0\n",
                    2048 * kKiB, 2048 * kKiB, 0, 0, 0.0}),
    [](const auto &info) { return std::string(info.param.nome); });

TEST(MemoriaDaMeminfo, ATextWithoutTotalLeavesTheRecordAsItWas)
{
    mss::InfoMemoria m;
    m.totaleFisica = 7;
    EXPECT_FALSE(mss::LeggiMemoria(m, QByteArray()));
    EXPECT_FALSE(mss::LeggiMemoria(m, QByteArray("MemFree: 100 kB\n")));
    EXPECT_EQ(m.totaleFisica, 7);
}

TEST(MemoriaDaMeminfo, ThisMachinesFileReads)
{
    mss::InfoMemoria m;
    ASSERT_TRUE(mss::LeggiMemoria(m));
    EXPECT_GT(m.totaleFisica, 0);
    EXPECT_GE(m.liberaFisica, 0);
    EXPECT_LE(m.liberaFisica, m.totaleFisica);
}

// A /proc/stat text with the given idle and busy ticks on each of n processors.
QByteArray stat(int processori, std::int64_t inattivoTotale, std::int64_t totale)
{
    // user nice system idle iowait irq softirq steal guest guest_nice
    QByteArray t = "cpu  " + QByteArray::number(totale - inattivoTotale) + " 0 0 "
        + QByteArray::number(inattivoTotale - 10) + " 10 0 0 0 77 88\n";
    for (int i = 0; i < processori; ++i)
        t += "cpu" + QByteArray::number(i) + " 1 2 3 4 5 6 7 8 0 0\n";
    t += "intr 12345 0 0\nctxt 999\nbtime 1700000000\n";
    return t;
}

TEST(CampioneCpu, SumsTheCpuLineAndCountsProcessorsIgnoringGuestTime)
{
    const auto c = mss::LeggiCampione(stat(4, 1000, 5000));
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->processori, 4);
    EXPECT_EQ(c->inattivo, 1000);
    EXPECT_EQ(c->totale, 5000);
    EXPECT_FALSE(mss::LeggiCampione("").has_value());
    EXPECT_FALSE(mss::LeggiCampione("cpu  1 2 x 4 5\ncpu0 1 2 3 4 5\n").has_value());
    EXPECT_FALSE(mss::LeggiCampione("cpu  1 2 3 4 5\n").has_value()); // no processor line
    EXPECT_TRUE(mss::LeggiCampione(QByteArray("cpu  1 2 3 4\ncpu0 1 2 3 4\n")).has_value());
}

struct CasoCarico
{
    int processori;
    std::int64_t dInattivo; // all processors
    std::int64_t dTotale;   // all processors
    float carico;
};

TEST(CaricoCpu, LoadBetweenTwoSamplesRoundsHalvesToEven)
{
    const CasoCarico casi[] = {
        // Four processors each idle half the time: r = 2, 100 - 200/4 + 0.5 = 50.5 -> 50.
        {4, 800, 1600, 50},
        // One processor idle a quarter of the time: r = 0.25, 75.5 -> 76.
        {1, 100, 400, 76},
        // Fully idle: 0.5 -> 0; fully busy: 100.5 -> 100.
        {2, 600, 600, 0},
        {8, 0, 800, 100},
        // 1/3 idle on three processors: r = 1 (rounded to 4 decimals), 100 - 33.3333 + 0.5.
        {3, 100, 300, 67},
    };
    for (const CasoCarico &c : casi) {
        mss::StatoCpu s;
        const std::int64_t baseInattivo = 123456, baseTotale = 987654;
        mss::CaricoCpu(s, mss::CampioneCpu{baseInattivo, baseTotale, c.processori});
        const float l = mss::CaricoCpu(
            s, mss::CampioneCpu{baseInattivo + c.dInattivo, baseTotale + c.dTotale, c.processori});
        EXPECT_EQ(l, c.carico) << c.processori << " processors, idle " << c.dInattivo << " of " << c.dTotale;
    }
}

TEST(CaricoCpu, FirstReadingIsTheLoadSinceBootNotAFlatHundred)
{
    mss::StatoCpu s;
    // Since boot: 3000 of 4000 ticks idle on 2 processors -> 25 % busy (25.5 -> 26).
    EXPECT_EQ(mss::CaricoCpu(s, mss::CampioneCpu{3000, 4000, 2}), 26);
    EXPECT_EQ(s.inattivoPrecedente, 3000);
    EXPECT_EQ(s.totalePrecedente, 4000);
}

TEST(CaricoCpu, FailedReadingGivesMinusOneAndKeepsTheSample)
{
    mss::StatoCpu s;
    mss::CaricoCpu(s, mss::CampioneCpu{100, 400, 1});
    EXPECT_EQ(mss::CaricoCpu(s, std::nullopt), -1);
    EXPECT_EQ(s.inattivoPrecedente, 100);
    EXPECT_EQ(s.totalePrecedente, 400);
    // The next good reading still measures from the kept sample: 50 of 100 idle -> 50.5 -> 50.
    EXPECT_EQ(mss::CaricoCpu(s, mss::CampioneCpu{150, 500, 1}), 50);
}

TEST(CaricoCpu, NoElapsedTimeRepeatsTheLastLoadAndIdleGoingBackIsNotNegative)
{
    mss::StatoCpu s;
    mss::CaricoCpu(s, mss::CampioneCpu{0, 0, 1});
    const float l = mss::CaricoCpu(s, mss::CampioneCpu{100, 400, 1});
    EXPECT_EQ(mss::CaricoCpu(s, mss::CampioneCpu{100, 400, 1}), l);
    // The kernel's iowait may step back: the load stays within 0..100.
    EXPECT_EQ(mss::CaricoCpu(s, mss::CampioneCpu{90, 500, 1}), 100);
}

TEST(CaricoCpu, ThisMachinesStatGivesALoadInRange)
{
    const float primo = mss::CaricoCpu();
    EXPECT_GE(primo, 0);
    EXPECT_LE(primo, 100);
}

TEST(TestiMonitor, MegabytesWithItalianGroupingAndPercentWithTwoDecimals)
{
    EXPECT_EQ(mss::TestoMb(512 * 1048576LL), QStringLiteral("512 Mb"));
    EXPECT_EQ(mss::TestoMb(64 * kGiB), QStringLiteral("65.536 Mb"));
    EXPECT_EQ(mss::TestoMb(0), QStringLiteral("0 Mb"));
    EXPECT_EQ(mss::TestoPercento(12.5), QStringLiteral("12,50 %"));
    EXPECT_EQ(mss::TestoPercento(-1), QStringLiteral("-1,00 %"));
}

} // namespace monitorsistema_test
