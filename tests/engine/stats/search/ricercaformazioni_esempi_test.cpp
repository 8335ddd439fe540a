// The formation search on small Lotto archives made here: the ambetto counts, the credits of
// a hit, several formations in one draw, a draw where no selected wheel was drawn, and the
// checks with their messages.
#include <stats/search/ricercaformazioni.h>

#include "lottopiccolo.h"

#include "support/tempdatafolder.h"

#include <gtest/gtest.h>

using namespace RicercaArchivio;

namespace ricercaformazioni_esempi_test {

using LottoPiccolo::archivio;

Parametri parametri(const QString &testo, int sorte, std::initializer_list<int> ruote = {1})
{
    Parametri p;
    p.testo = testo;
    p.sorte = sorte;
    p.posizioni = {true, true, true, true, true};
    for (int w : ruote)
        p.ruote[std::size_t(w)] = true;
    return p;
}

} // namespace ricercaformazioni_esempi_test

namespace ricercaformazioni_esempi_test {

TEST(RicercaEsempi, AmbettoCountsFollowTheNeighbourRule)
{
    TempDataFolder cartella;
    struct Caso { const char *formazione; std::array<int, 5> estratti; long long ambetti; long long ambi; };
    const Caso casi[] = {
        {"10.20", {10, 21, 50, 60, 70}, 1, 0},
        {"10.20", {10, 19, 21, 60, 70}, 2, 0},
        {"10.20", {10, 20, 21, 60, 70}, 1, 1}, // 21 touches 20, which is in the formation
        {"1.89", {1, 90, 40, 50, 60}, 1, 0},   // 90 touches 1 and 89; 1 is the drawn number
        {"10.20", {10, 40, 50, 60, 70}, 0, 0}, // nothing touches
        {"10.20.30", {11, 19, 29, 5, 6}, 0, 0}, // no formation number drawn
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.formazione);
        auto a = archivio({{c.estratti, {}}});
        Risultato r;
        ASSERT_TRUE(Cerca(*a, parametri(QString::fromLatin1(c.formazione), kAmbetto), r).ok);
        EXPECT_EQ(r.frequenzaCumulata, c.ambetti);
        EXPECT_EQ(r.sorti[kAmbetto].fre, c.ambetti);
        EXPECT_EQ(r.sorti[2].fre, c.ambi);
        EXPECT_EQ(r.presenze, c.ambetti > 0 ? 1 : 0);
    }
}

TEST(RicercaEsempi, AHitCreditsItsCombinationsAndOneDrawClosesOneDelay)
{
    TempDataFolder cartella;
    auto a = archivio({{{1, 2, 3, 40, 50}, {}},
                       {{4, 5, 6, 7, 8}, {}},
                       {{60, 61, 62, 63, 64}, {}},
                       {{1, 2, 70, 71, 72}, {9, 10, 11, 12, 13}}});
    Risultato r;
    ASSERT_TRUE(Cerca(*a, parametri(QStringLiteral("1.2.3;1.2.70"), 2, {1, 11}), r).ok);
    // Draw 1: formation 1 has three numbers on Bari, C(3,2) = 3 ambi, formation 2 one ambo;
    // draw 4: the other way round. Each draw is one presence with one closed delay.
    ASSERT_EQ(r.uscite.size(), 4U);
    const long long credito[] = {3, 1, 1, 3};
    const int estrazione[] = {1, 1, 4, 4};
    const int ritardo[] = {0, 0, 2, 2};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r.uscite[i].conteggio, credito[i]) << i;
        EXPECT_EQ(r.uscite[i].estrazione, estrazione[i]) << i;
        EXPECT_EQ(r.uscite[i].ritardo, ritardo[i]) << i;
        EXPECT_EQ(r.uscite[i].ruota, 1) << i;
    }
    EXPECT_EQ(r.frequenzaCumulata, 8);
    EXPECT_EQ(r.sorti[1].fre, 3 + 2 + 2 + 3);
    EXPECT_EQ(r.sorti[2].fre, 8);
    EXPECT_EQ(r.sorti[3].fre, 2);
    EXPECT_EQ(r.presenze, 2);
    EXPECT_EQ(r.ritardiUscite, (std::vector<int>{0, 2}));
    EXPECT_EQ(r.ritardoAttuale, 0);
}

TEST(RicercaEsempi, ADrawWithoutASelectedWheelIsNotCounted)
{
    TempDataFolder cartella;
    auto a = archivio({{{1, 2, 3, 4, 5}, {10, 11, 12, 13, 14}},
                       {{}, {}},
                       {{6, 7, 8, 9, 10}, {}}});
    Risultato r;
    ASSERT_TRUE(Cerca(*a, parametri(QStringLiteral("80.81"), 1, {11}), r).ok);
    EXPECT_EQ(r.estrazioniContate, 1);
    EXPECT_EQ(r.ritardoAttuale, 1);
    EXPECT_EQ(r.ultimoRitardo, -1);
    EXPECT_TRUE(r.ritardiUscite.empty());
}

TEST(RicercaEsempi, ChecksStopTheSearchWithTheirMessage)
{
    TempDataFolder cartella;
    auto a = archivio({{{1, 2, 3, 4, 5}, {}}});
    QStringList cento;
    for (int i = 0; i < 100; ++i)
        cento << QStringLiteral("1.2");
    struct Caso { QString testo; int sorte; const char *messaggio; };
    const Caso casi[] = {
        {QStringLiteral("  "), 1, "Inserire la/le formazione/i"},
        {QStringLiteral("1.2 "), 1, "carattere non valido"},
        {QStringLiteral("1-2"), 1, "carattere non valido"},
        {cento.join(QLatin1Char(';')) + QLatin1Char(';'), 1, "troppe formazioni"},
        {QStringLiteral("1.2;"), 1, "non è sufficiente"},
        {QStringLiteral("1"), 2, "non è sufficiente"},
        {QStringLiteral("1"), kAmbetto, "non è sufficiente"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        Risultato r;
        const Verifica v = Cerca(*a, parametri(c.testo, c.sorte), r);
        EXPECT_FALSE(v.ok);
        EXPECT_TRUE(v.messaggio.contains(QString::fromUtf8(c.messaggio))) << v.messaggio.toStdString();
    }
    Risultato r;
    EXPECT_TRUE(Cerca(*a, parametri(cento.join(QLatin1Char(';')), 1), r).ok);
    EXPECT_EQ(r.formazioni.size(), 100U);

    Parametri poche = parametri(QStringLiteral("1.2.3"), 3);
    poche.posizioni = {true, true, false, false, false};
    EXPECT_TRUE(Cerca(*a, poche, r).messaggio.contains(QStringLiteral("numero di posizioni sufficiente")));
    Parametri nessuna = parametri(QStringLiteral("1.2"), 1, {});
    EXPECT_FALSE(Cerca(*a, nessuna, r).ok);
}

TEST(RicercaEsempi, NaturalDelayAddsTheFormationsProbabilities)
{
    TempDataFolder cartella;
    auto a = archivio({{{1, 2, 3, 4, 5}, {}}});
    Risultato r;
    ASSERT_TRUE(Cerca(*a, parametri(QStringLiteral("1"), 1), r).ok);
    EXPECT_NEAR(r.ritardoNaturale, 18.0, 1e-9); // 5 positions of 90, one wheel
    ASSERT_TRUE(Cerca(*a, parametri(QStringLiteral("1;2"), 1), r).ok);
    EXPECT_NEAR(r.ritardoNaturale, 9.0, 1e-9);
}

} // namespace ricercaformazioni_esempi_test
