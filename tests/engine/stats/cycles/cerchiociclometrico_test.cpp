// The geometry of the cyclometric circle: places in both orders and back, points on the
// circle, label sizes, the starts of the regular figures for each size of number set, the
// figures' vertices and the lists of numbers and distances, in tables of worked values.
#include <stats/cycles/cerchiociclometrico.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

namespace cerchiociclometrico_test {

using namespace CerchioCiclometrico;

TEST(CerchioCiclometrico, CadencePlacesGoBothWays)
{
    struct Caso { int numero, posizione; };
    for (const Caso &c : {Caso{1, 1}, Caso{11, 2}, Caso{81, 9}, Caso{2, 10}, Caso{82, 18}, Caso{9, 73},
                          Caso{89, 81}, Caso{10, 82}, Caso{20, 83}, Caso{90, 90}}) {
        EXPECT_EQ(PosizioneNumero(c.numero, 90, Ordine::Cadenze), c.posizione) << c.numero;
        EXPECT_EQ(NumeroInPosizione(c.posizione, 90, Ordine::Cadenze), c.numero) << c.posizione;
    }
    // Every number has one place and back, in both orders.
    std::set<int> posti;
    for (int n = 1; n <= 90; ++n) {
        const int p = PosizioneNumero(n, 90, Ordine::Cadenze);
        posti.insert(p);
        EXPECT_EQ(NumeroInPosizione(p, 90, Ordine::Cadenze), n);
        EXPECT_EQ(PosizioneNumero(n, 90, Ordine::Tradizionale), n);
    }
    EXPECT_EQ(posti.size(), 90u);
    EXPECT_EQ(*posti.begin(), 1);
    EXPECT_EQ(*posti.rbegin(), 90);
    // The cadence order only for the Lotto and the SuperEnalotto.
    EXPECT_EQ(OrdineGioco(0, Ordine::Cadenze), Ordine::Cadenze);
    EXPECT_EQ(OrdineGioco(1, Ordine::Cadenze), Ordine::Cadenze);
    for (int g : {2, 3, 4, 5, 6, 7})
        EXPECT_EQ(OrdineGioco(g, Ordine::Cadenze), Ordine::Tradizionale) << g;
}

TEST(CerchioCiclometrico, PointsRunClockwiseFromTheTop)
{
    const Geometria g = Calcola(8000, 6700, 90, Ordine::Tradizionale);
    EXPECT_DOUBLE_EQ(g.centroX, 4000);
    EXPECT_DOUBLE_EQ(g.centroY, 3700);
    EXPECT_DOUBLE_EQ(g.raggio, 0.87 * 3000);
    EXPECT_EQ(g.punto(90), (Punto{4000, int(std::nearbyint(3700 - 2610.0))}));
    EXPECT_EQ(g.punto(45), (Punto{4000, int(std::nearbyint(3700 + 2610.0))}));
    EXPECT_GT(g.punto(22).x, 4000); // the right half first
    EXPECT_EQ(g.punto(68), (Punto{int(std::nearbyint(4000 + std::sin(68 / 90.0 * 2 * std::numbers::pi) * 2610)),
                               int(std::nearbyint(3700 - std::cos(68 / 90.0 * 2 * std::numbers::pi) * 2610))}));
    const Geometria c = Calcola(8000, 6700, 90, Ordine::Cadenze);
    EXPECT_EQ(c.punto(11), g.punto(2));
    EXPECT_EQ(c.punto(10), g.punto(82));
    // A narrow picture: the width rules the radius.
    EXPECT_DOUBLE_EQ(Calcola(2001, 9000, 40, Ordine::Tradizionale).raggio, 0.87 * 1000);
}

TEST(CerchioCiclometrico, LabelsGrowWithTheRadius)
{
    struct Caso { double raggio, dimensione; };
    for (const Caso &c : {Caso{800, 5}, Caso{1199, 5}, Caso{1200, 6}, Caso{2199, 6}, Caso{2200, 7}, Caso{2999, 7},
                          Caso{3500, 10}, Caso{4200, 12}})
        EXPECT_DOUBLE_EQ(DimensioneEtichette(c.raggio), c.dimensione) << c.raggio;
    Geometria g = Calcola(8000, 6700, 90, Ordine::Tradizionale);
    EXPECT_EQ(PosizioneEtichetta(g, 90, 7), (Punto{4000 - 70, int(std::nearbyint(3700 - (140 + 2610.0) - 70))}));
}

TEST(CerchioCiclometrico, FigureStartsFollowTheNumberSet)
{
    struct Caso { int nn; std::vector<int> numeri; int quadrato, pentagono, esagono; };
    for (const Caso &c : {
             Caso{90, {5, 23, 40, 70}, 0, 5, 0},   // 5-23 is 18
             Caso{90, {5, 20, 60}, 0, 0, 5},       // 5-20 is 15
             Caso{90, {1, 19, 34, 80}, 0, 1, 19},  // 18 then 15
             Caso{90, {3, 21, 39, 57, 75}, 0, 75, 0}, // a later pair replaces the start (75-3 is 18)
             Caso{90, {10, 33}, 0, 0, 0},          // 23: nothing, 22.5 is never met
             Caso{40, {2, 12, 30}, 2, 0, 0},       // 10 of 40: square
             Caso{40, {2, 10, 30}, 0, 2, 0},       // 8 of 40: pentagon
             Caso{20, {1, 6, 14}, 1, 0, 0},        // 5 of 20
             Caso{20, {1, 5, 14}, 0, 1, 0},        // 4 of 20
             Caso{50, {7, 17, 40}, 0, 7, 0},       // 10 of 50
             Caso{55, {4, 15, 40}, 0, 4, 0},       // 11 of 55
             Caso{90, {17}, 0, 0, 0}}) {           // one number: its side has length 0
        const Partenze p = PartenzeParticolari(c.numeri, c.nn);
        EXPECT_EQ(p.quadrato, c.quadrato) << c.nn << " " << c.numeri.front();
        EXPECT_EQ(p.pentagono, c.pentagono) << c.nn << " " << c.numeri.front();
        EXPECT_EQ(p.esagono, c.esagono) << c.nn << " " << c.numeri.front();
    }
    struct Ammessa { int nn; bool quadrato, pentagono, esagono; };
    for (const Ammessa &a : {Ammessa{90, false, true, true}, Ammessa{40, true, true, false}, Ammessa{20, true, true, false},
                             Ammessa{50, false, true, false}, Ammessa{55, false, true, false}}) {
        EXPECT_EQ(FiguraAmmessa(4, a.nn), a.quadrato) << a.nn;
        EXPECT_EQ(FiguraAmmessa(5, a.nn), a.pentagono) << a.nn;
        EXPECT_EQ(FiguraAmmessa(6, a.nn), a.esagono) << a.nn;
    }
    EXPECT_EQ(VerticiFigura(75, 5, 90), (std::vector<int>{75, 3, 21, 39, 57}));
    EXPECT_EQ(VerticiFigura(80, 6, 90), (std::vector<int>{80, 5, 20, 35, 50, 65}));
    EXPECT_EQ(VerticiFigura(38, 4, 40), (std::vector<int>{38, 8, 18, 28}));
    EXPECT_EQ(VerticiFigura(11, 5, 55), (std::vector<int>{11, 22, 33, 44, 55}));
    EXPECT_TRUE(VerticiFigura(0, 5, 90).empty());
}

TEST(CerchioCiclometrico, ListsOfNumbersAndDistances)
{
    const std::vector<int> v = OrdinaPerPosizione({70, 5, 0, 40, 23}, 90, Ordine::Tradizionale);
    EXPECT_EQ(v, (std::vector<int>{5, 23, 40, 70}));
    EXPECT_EQ(ListaNumeri(v), QStringLiteral("05.23.40.70"));
    // The closing distance first (70 to 5 is 25), then 5-23, 23-40, 40-70.
    EXPECT_EQ(ListaDistanze(v, 90), QStringLiteral("25.18.17.30"));
    EXPECT_EQ(ListaDistanze({17}, 90), QStringLiteral("00"));
    EXPECT_EQ(OrdinaPerPosizione({10, 11, 2, 90}, 90, Ordine::Cadenze), (std::vector<int>{11, 2, 10, 90}));
    std::vector<int> venti;
    for (int n = 3; n <= 60; n += 3)
        venti.push_back(n);
    EXPECT_EQ(RigheNumeri(venti), (QStringList{QStringLiteral("3.6.9.12.15.18.21.24.27.30"),
                                               QStringLiteral("33.36.39.42.45.48.51.54.57.60")}));
    EXPECT_EQ(Ruota(90, 90, true), 1);
    EXPECT_EQ(Ruota(1, 90, false), 90);
    EXPECT_EQ(Ruota(40, 40, true), 1);
    EXPECT_EQ(Ruota(17, 90, true), 18);
}

} // namespace cerchiociclometrico_test
