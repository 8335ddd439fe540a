// Delay bands against a plain reference written here: each number's current delay on each
// wheel is found by walking back over the archive's draws, then counted in its band; plus
// the theory and limit rules as tables.
#include "engine/stats/tables/archivireali.h"

#include <stats/delays/fasceritardo.h>

#include <QLocale>

#include <gtest/gtest.h>

#include <set>

namespace fasceritardo_test {

using namespace FasceRitardo;

TEST(FasceRitardo, TheoryAndLabelsOfTheStartingBands)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const Limiti l;
    const char *teoria[] = {"", "Pre.Teo. 26,13", "Pre.Teo. 31,70", "Pre.Teo. 28,06", "Pre.Teo. 4,11"};
    const char *testi[] = {"", "da 0 a 5", "da 6 a 17", "da 18 a 53", "Oltre 53"};
    const char *titoli[] = {"", "0 / 5", "6 / 17", "18 / 53", "> 53"};
    ASSERT_EQ(l.fasce(), 4);
    double somma = 0;
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(TestoTeoria(l, j), QLatin1String(teoria[j]));
        EXPECT_EQ(TestoFascia(l, j), QLatin1String(testi[j]));
        EXPECT_EQ(TitoloFascia(l, j), QLatin1String(titoli[j]));
        somma += TeoriaFascia(l, j);
    }
    EXPECT_NEAR(somma, 90.0, 1e-6);
    QLocale::setDefault(QLocale::c());
}

TEST(FasceRitardo, BoxesAndLimitsKeepTheirOrder)
{
    std::array<bool, 5> c{false, false, false, false, false};
    EXPECT_EQ(AttiviDaCaselle(c), 1);
    EXPECT_EQ(c, (std::array<bool, 5>{true, false, false, false, false}));
    c = {false, false, false, true, false};
    EXPECT_EQ(AttiviDaCaselle(c), 4);
    EXPECT_EQ(c, (std::array<bool, 5>{true, true, true, true, false}));
    c = {true, false, true, false, false}; // box 2 cleared under a ticked box 3
    EXPECT_EQ(AttiviDaCaselle(c), 3);
    EXPECT_TRUE(c[1]);

    struct Caso
    {
        std::array<int, 5> prima;
        int attivi, limite, valore;
        std::array<int, 5> dopo;
    };
    const Caso casi[] = {
        {{5, 17, 53, 199, 200}, 3, 3, 4, {2, 3, 4, 199, 200}},      // L3 below L2 and L1
        {{5, 17, 53, 60, 200}, 4, 3, 80, {5, 17, 80, 81, 200}},     // L3 above an active L4
        {{5, 17, 53, 60, 200}, 3, 3, 200, {5, 17, 200, 60, 200}},   // L4 inactive: L3 reaches 200
        {{5, 17, 53, 60, 200}, 5, 1, 200, {196, 197, 198, 199, 200}}, // k = 5: at most 196..200
        {{5, 17, 53, 60, 200}, 3, 2, 0, {0, 1, 53, 60, 200}},       // L2 at least 1, L1 pushed
        {{5, 17, 53, 60, 200}, 3, 2, 5, {5, 5, 53, 60, 200}},       // equal neighbours stay
    };
    for (const Caso &k : casi) {
        Limiti l;
        l.valori = k.prima;
        l.attivi = k.attivi;
        l.valori[std::size_t(k.limite - 1)] = k.valore;
        AggiornaLimite(l, k.limite);
        EXPECT_EQ(l.valori, k.dopo) << k.limite << " -> " << k.valore;
    }
}

class FasceReali : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        s = &ArchiviReali::installati();
        ASSERT_TRUE(s->lotto);
    }
    void TearDown() override
    {
        if (s && s->lotto)
            s->lotto->attivaTutte();
        ArchiviReali::disinstalla();
    }
    ArchiviReali::Caricati *s = nullptr;
};

TEST_F(FasceReali, CountsAgreeWithPlainDelays)
{
    cl_archivio &a = *s->lotto;
    struct Caso
    {
        int estrazione, filtro, attivi, ruota;
        std::array<int, 5> limiti;
    };
    const Caso casi[] = {
        {a.NumeroEstrazioni, 0, 3, 1, {5, 17, 53, 199, 200}},
        {a.NumeroEstrazioni - 40, 0, 5, 11, {0, 3, 9, 30, 120}},
        {3000, 3, 2, 4, {10, 40, 199, 199, 200}},
        {400, 0, 1, 11, {12, 17, 53, 199, 200}}, // the Nazionale not drawn yet
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.estrazione);
        a.attivaTutte();
        if (k.filtro)
            for (int e = 1; e <= a.NumeroEstrazioni; ++e)
                if (e % k.filtro == 0)
                    a.setEstrProc(e, false);
        Limiti l;
        l.valori = k.limiti;
        l.attivi = k.attivi;
        const Risultato r = Calcola(a, k.estrazione, l, k.ruota);
        // The reference: walking back over the active draws, the delay and last position of
        // each number on each wheel, until every wheel showed all numbers.
        std::array<std::array<int, 91>, 12> ritardo{}, posizione{};
        std::array<int, 12> righe{};
        int visti = 0, passi = 0;
        for (int e = k.estrazione; e >= 1 && visti < 990; --e) {
            if (!a.getEstrProc(e))
                continue;
            ++passi;
            for (int w = 1; w <= 11; ++w) {
                if (a.getEstratto(e, w, 1) == 0)
                    continue;
                for (int p = 1; p <= 5; ++p) {
                    const int m = a.getEstratto(e, w, p);
                    if (posizione[w][m] == 0) {
                        posizione[w][m] = p;
                        ritardo[w][m] = righe[w];
                        ++visti;
                    }
                }
                ++righe[w];
            }
        }
        ASSERT_EQ(r.profondita, passi - 1);
        for (int w = 1; w <= 11; ++w)
            for (int j = 1; j <= l.fasce(); ++j) {
                const int basso = j == 1 ? 0 : k.limiti[j - 2] + 1;
                const int alto = std::min(j == l.fasce() ? 300 : k.limiti[j - 1], passi - 1);
                int conta = 0;
                std::array<std::vector<std::pair<int, int>>, 5> colonne; // (delay, number)
                for (int m = 1; m <= 90; ++m)
                    if (posizione[w][m] && ritardo[w][m] >= basso && ritardo[w][m] <= alto) {
                        ++conta;
                        colonne[posizione[w][m] - 1].push_back({ritardo[w][m], m});
                    }
                EXPECT_EQ(r.presenze[w][j], conta) << "wheel " << w << " band " << j;
                if (w != k.ruota)
                    continue;
                for (int p = 0; p < 5; ++p) {
                    std::sort(colonne[p].begin(), colonne[p].end());
                    const auto &got = r.dettaglio[j][p];
                    ASSERT_EQ(got.size(), colonne[p].size());
                    for (std::size_t i = 0; i < got.size(); ++i) {
                        const int m = colonne[p][i].second;
                        EXPECT_EQ(got[i].numero, m);
                        bool dopo = false;
                        for (int q = 1; q <= 5 && k.estrazione < a.NumeroEstrazioni; ++q)
                            dopo = dopo || a.getEstratto(k.estrazione + 1, w, q) == m;
                        EXPECT_EQ(got[i].uscito, dopo);
                    }
                }
            }
    }
}

} // namespace fasceritardo_test
