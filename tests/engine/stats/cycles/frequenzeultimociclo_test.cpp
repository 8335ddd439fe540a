// Last-cycle frequencies against counts written here over the real archives (Lotto,
// SuperEnalotto with and without the Jolly, MillionDay, WinForLife): each selected number's
// hits in the last x draws, grouped by hand.
#include "engine/stats/tables/provereali.h"

#include <stats/cycles/frequenzeultimociclo.h>

#include <gtest/gtest.h>

#include <map>

namespace frequenzeultimociclo_test {

using namespace FrequenzeUltimoCiclo;

struct Caso
{
    const char *nome;
    bool lotto;
    int gioco;
    int x;
    bool jolly = false;
    int fin = 0;        // 0: the whole archive
    int numeriOgni = 1; // the selected numbers: multiples of it
    std::array<bool, 12> ruote{false, true, true, true, true, true, true, true, true, true, true, false};
};

class UltimoCiclo : public ArchiviReali::ProvaReale<Caso>
{
};

TEST_P(UltimoCiclo, AgreesWithAPlainCountOfTheLastDraws)
{
    const Caso &k = GetParam();
    cl_archivio *a = archivioDelCaso();
    if (!a)
        GTEST_SKIP() << "archive of game " << k.gioco << " missing in the shared data";
    ArchiviReali::impostaRicerca(*a, 0, k.fin, 3); // the active flags play no part
    for (int n = 1; n <= a->getNN(); ++n)
        a->setNumero(n, n % k.numeriOgni == 0);
    const Risultato r = Calcola(*a, k.x, k.ruote, k.jolly);
    ASSERT_EQ(r.esito, Esito::Ok);

    // Hits of each selected number, draw by draw from finric backwards.
    std::map<int, int> hits;
    for (int n = 1; n <= a->getNN(); ++n)
        if (a->getNumero(n))
            hits[n] = 0;
    for (int i = 0; i < k.x; ++i) {
        const int d = a->finric - i;
        if (d < 1)
            break;
        std::vector<int> drawn;
        if (k.lotto) {
            for (int w = 1; w <= 11; ++w)
                for (int p = 1; p <= 5 && k.ruote[w]; ++p)
                    drawn.push_back(a->getEstratto(d, w, p));
        } else {
            const int pos = a->getNE() + (k.jolly ? a->getNB() : 0);
            for (int p = 1; p <= pos; ++p)
                drawn.push_back(a->getEstratto(d, p));
        }
        for (int n : drawn)
            if (hits.count(n))
                ++hits[n];
    }
    std::map<int, std::vector<int>, std::greater<>> gruppi;
    for (const auto &[n, h] : hits)
        gruppi[h].push_back(n);
    ASSERT_EQ(r.righe.size(), gruppi.size());
    std::size_t i = 0;
    int cum = 0;
    for (const auto &[f, numeri] : gruppi) {
        const Riga &riga = r.righe[i++];
        cum += int(numeri.size());
        EXPECT_EQ(riga.frequenza, f);
        EXPECT_EQ(riga.numeri, numeri);
        EXPECT_EQ(riga.quanti, int(numeri.size()));
        EXPECT_EQ(riga.cumulati, cum);
    }
    EXPECT_EQ(cum, int(hits.size()));
}

const std::array<bool, 12> kTre{false, true, false, false, false, true, false, false, false, false, false, true};

INSTANTIATE_TEST_SUITE_P(
    RealArchives, UltimoCiclo,
    ::testing::Values(Caso{"Lotto18", true, 0, 18}, Caso{"LottoTreRuote", true, 0, 40, false, 5000, 2, kTre},
                      Caso{"LottoUna", true, 0, 1}, Caso{"SuperEnalotto", false, 1, 18},
                      Caso{"SuperEnalottoJolly", false, 1, 25, true, 2000, 1}, Caso{"MillionDay", false, 7, 30},
                      Caso{"WinForLife", false, 6, 90, false, 0, 2}),
    [](const ::testing::TestParamInfo<Caso> &i) { return std::string(i.param.nome); });

class UltimoCicloLotto : public ArchiviReali::ProvaLotto
{
    void ripristina() override { ArchiviReali::ripristinaSelezioni(*a); }
};

TEST_F(UltimoCicloLotto, CumulatedOfTheLastRowIsEveryNumberAndFailuresAreTold)
{
    for (int x = 1; x <= 90; ++x)
        a->setNumero(x, true);
    const std::array<bool, 12> dieci{false, true, true, true, true, true, true, true, true, true, true, false};
    const Risultato r = Calcola(*a, 18, dieci, false);
    ASSERT_FALSE(r.righe.empty());
    EXPECT_EQ(r.righe.back().cumulati, 90);
    int somma = 0;
    for (const Riga &riga : r.righe)
        somma += riga.frequenza * riga.quanti;
    EXPECT_EQ(somma, 18 * 10 * 5);
    EXPECT_EQ(Calcola(*a, 18, {}, false).esito, Esito::NessunaRuota);
    EXPECT_EQ(Messaggio(Esito::NessunaRuota), QStringLiteral("Selezionare almeno una ruota."));
    for (int x = 1; x <= 90; ++x)
        a->setNumero(x, false);
    EXPECT_EQ(Calcola(*a, 18, dieci, false).esito, Esito::NessunNumero);
    EXPECT_EQ(Formazione(QStringLiteral("3 17 45")), QStringLiteral("3.17.45"));
}

} // namespace frequenzeultimociclo_test
