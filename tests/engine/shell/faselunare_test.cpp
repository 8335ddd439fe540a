// Moon phases: the worked examples of the method and the published moments of January 2000.
#include "support/qtprinters.h"

#include <shell/faselunare.h>
#include <shell/lancetteorologio.h>

#include <platform/vbnumerics.h>

#include <QDateTime>
#include <QTimeZone>

#include <cmath>

#include <gtest/gtest.h>

namespace faselunare_test {

double momento(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return Vb::fromDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi, s)));
}

QString alMinuto(double data)
{
    // The minute the moment falls in (as the published tables give it).
    return Vb::toDateTime(std::floor(data * 1440 + 1e-7) / 1440).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

TEST(FaseLunare, WorkedExamplesOfTheMethod)
{
    struct Caso { std::int32_t k; int p; double jde; const char *minuto; };
    const Caso casi[] = {
        {670, 0, 2443192.6512, "1977-02-18 03:37"},
        {1497, 3, 2467636.4918, "2044-01-21 23:48"},
    };
    for (const Caso &c : casi) {
        const double jde = MoonPhase::MomentoFase(c.k, c.p);
        EXPECT_NEAR(jde, c.jde, 0.00005) << c.k << " " << c.p;
        EXPECT_EQ(alMinuto(MoonPhase::DataDaGiuliano(jde)), QLatin1String(c.minuto));
    }
}

TEST(FaseLunare, NextPhasesFromTheSixthOfJanuary2000)
{
    const double d = momento(2000, 1, 6);
    struct Caso { double (*f)(double); const char *minuto; };
    const Caso casi[] = {
        {MoonPhase::ProssimaLunaNuova, "2000-01-06 18:14"},
        {MoonPhase::ProssimoPrimoQuarto, "2000-01-14 13:35"},
        {MoonPhase::ProssimaLunaPiena, "2000-01-21 04:41"},
        {MoonPhase::ProssimoUltimoQuarto, "2000-01-28 07:57"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(alMinuto(c.f(d)), QLatin1String(c.minuto));
    // Right after a phase the next one is a lunation later.
    const double nuova = MoonPhase::ProssimaLunaNuova(d);
    EXPECT_GT(MoonPhase::ProssimaLunaNuova(nuova + 1.0 / 1440), nuova + 29);
}

TEST(FaseLunare, LunationAgeAndLightOnTheSeventhOfJanuary2000)
{
    const double d = momento(2000, 1, 7);
    EXPECT_EQ(MoonPhase::Lunazione(d), 953);
    EXPECT_NEAR(MoonPhase::EtaLuna(d), 0.24, 0.005);
    EXPECT_NEAR(MoonPhase::PercentualeLuce(d), 0.065, 0.0005);
    EXPECT_EQ(MoonPhase::NumeroImmagine(MoonPhase::EtaLuna(d)), 1);
    // The lunation holds the moment whichever side of the first guess it lies.
    for (double giorno = 0; giorno < 60; giorno += 0.37) {
        const double x = d + giorno;
        const std::int32_t k = MoonPhase::Lunazione(x);
        const double jd = MoonPhase::GiornoGiuliano(x);
        EXPECT_LE(MoonPhase::MomentoFase(k, 0), jd + 0.00001);
        EXPECT_GT(MoonPhase::MomentoFase(k + 1, 0), jd);
    }
}

TEST(FaseLunare, PictureNumbers)
{
    struct Caso { double eta; int immagine; };
    const Caso casi[] = {{0.0, 1}, {0.49, 1}, {0.5, 1}, {1.5, 3}, {14.77, 16}, {28.49, 29}, {29.4, 29}};
    for (const Caso &c : casi)
        EXPECT_EQ(MoonPhase::NumeroImmagine(c.eta), c.immagine) << c.eta;
}

TEST(FaseLunare, PercentageTextIsThatOfAFourByteReal)
{
    EXPECT_EQ(MoonPhase::TestoPercentuale(50.0), QStringLiteral(" 50"));
    EXPECT_EQ(MoonPhase::TestoPercentuale(99.123456789), QStringLiteral(" 99.12346"));
    EXPECT_EQ(MoonPhase::TestoPercentuale(0.06520127), QStringLiteral(" 0.06520127"));
}

TEST(FaseLunare, JulianDaysAndTheirRange)
{
    EXPECT_DOUBLE_EQ(MoonPhase::GiornoGiuliano(0), 2415018.5);
    EXPECT_DOUBLE_EQ(MoonPhase::DataDaGiuliano(2451544.5), momento(2000, 1, 1));
    EXPECT_EQ(MoonPhase::DataDaGiuliano(1000000.0), 0.0);
    EXPECT_FALSE(MoonPhase::GiulianoValido(5373484.5));
    EXPECT_DOUBLE_EQ(MoonPhase::Resto(-370, 360), -10);
    EXPECT_NEAR(MoonPhase::Radianti(450), M_PI / 2, 1e-12);
}

TEST(FaseLunare, UniversalTimeFollowsTheZoneOfTheMoment)
{
    // A zone without daylight saving: its bias alone.
    const QTimeZone fissa(9 * 3600);
    EXPECT_EQ(alMinuto(MoonPhase::OraUniversale(momento(2024, 7, 1, 12), fissa)), QStringLiteral("2024-07-01 03:00"));
    const QTimeZone roma("Europe/Rome");
    if (!roma.isValid())
        GTEST_SKIP() << "no time-zone database";
    EXPECT_EQ(alMinuto(MoonPhase::OraUniversale(momento(2024, 1, 15, 12), roma)), QStringLiteral("2024-01-15 11:00"));
    EXPECT_EQ(alMinuto(MoonPhase::OraUniversale(momento(2024, 7, 15, 12), roma)), QStringLiteral("2024-07-15 10:00"));
}

// ---- Desktop clock geometry -------------------------------------------------------------

TEST(LancetteOrologio, HandsPointWhereTheHoursSay)
{
    using namespace LancetteOrologio;
    const double su = -M_PI / 2;
    struct Caso { int s; double ore; double minuti; double secondi; };
    const Caso casi[] = {
        {3 * 3600, 0, su, su},                                         // 03:00:00
        {0, su, su, su},                                               // midnight
        {23 * 3600 + 59 * 60 + 59, su + 2 * M_PI * 43199 / 43200, su + 2 * M_PI * 59 / 60, su + 2 * M_PI * 59 / 60},
        {9 * 3600 + 30 * 60 + 15, su + 2 * M_PI * (34215.0 / 43200), su + M_PI, su + 2 * M_PI * 15 / 60},
    };
    for (const Caso &c : casi) {
        EXPECT_NEAR(angoloOre(c.s), c.ore, 1e-8) << c.s;
        EXPECT_NEAR(angoloMinuti(c.s), c.minuti, 1e-8) << c.s;
        EXPECT_NEAR(angoloSecondi(c.s), c.secondi, 1e-8) << c.s;
    }
    // 09:30:15: the hour hand slightly above the left.
    const Lancette l = aSecondi(9 * 3600 + 30 * 60 + 15);
    EXPECT_LT(l.ore.p2().x(), kCentro - 55);
    EXPECT_LT(l.ore.p2().y(), kCentro);
    EXPECT_NEAR(l.minuti.length(), 90, 1e-9);
    // The second hand crosses the hub: 15 pixels behind it, 90 in front.
    EXPECT_NEAR(l.secondi.length(), 105, 1e-9);
    // Marks: twelve o'clock straight up, every fifth mark large; the close area on two o'clock.
    EXPECT_NEAR(centroTacca(0).x(), kCentro, 1e-6);
    EXPECT_NEAR(centroTacca(0).y(), kCentro - 100, 1e-6);
    EXPECT_EQ(diametroTacca(10), 10.0);
    EXPECT_EQ(diametroTacca(11), 5.0);
    EXPECT_NEAR(areaChiusura().x() + 5, centroTacca(10).x(), 1e-6);
    EXPECT_NEAR(areaChiusura().y() + 5, centroTacca(10).y(), 1e-6);
}

} // namespace faselunare_test
