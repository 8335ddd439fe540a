// Betting statistics against a reference written here on the real archives: each item's list
// of examined draws with the side that won, its delays measured on that list; the thresholds of
// the bets; a missing number not judged.
#include "engine/stats/tables/archivireali.h"

#include <archives/cl_archivio.h>
#include <stats/classes/scommesse.h>

#include <gtest/gtest.h>

#include <vector>

namespace scommesse_test {

// The side of the reference: 0 first, 1 second.
int latoLotto(int tipo, const std::vector<int> &x)
{
    int pari = 0, bassi = 0, somma = 0;
    for (int n : x) {
        pari += n % 2 == 0;
        bassi += n <= 45;
        somma += n;
    }
    if (tipo == 0)
        return pari > 2 ? 0 : 1;
    if (tipo == 1)
        return bassi > 2 ? 0 : 1;
    if (tipo == 2)
        return x[0] > x[4] ? 0 : 1;
    return double(somma) < 227.5 ? 0 : 1;
}

int latoNumero(int tipo, int n, int nn)
{
    if (tipo == 0)
        return n % 2 == 0 ? 0 : 1;
    return n <= (nn + 1) / 2 ? 0 : 1;
}

void confronta(const std::vector<int> &lati, const Scommesse::Voce &v, const std::string &dove)
{
    for (int s = 0; s < 2; ++s) {
        int ritardo = 0, record = 0, vinte = 0;
        for (int l : lati) {
            if (l != s) {
                ++ritardo;
                continue;
            }
            ++vinte;
            record = std::max(record, ritardo);
            ritardo = 0;
        }
        EXPECT_EQ(v.lati[std::size_t(s)].ritardo, ritardo) << dove << " lato " << s;
        EXPECT_EQ(v.lati[std::size_t(s)].record, record) << dove << " lato " << s;
        EXPECT_EQ(v.lati[std::size_t(s)].frequenza, vinte) << dove << " lato " << s;
    }
}

void verifica(const cl_archivio &a, int tipo)
{
    const std::vector<Scommesse::Voce> r = Scommesse::Calcola(a, tipo);
    if (a.gioco() == 0) {
        ASSERT_EQ(r.size(), 12u);
        for (int w = 1; w <= 11; ++w) {
            std::vector<int> lati;
            for (int e = a.iniric; e <= a.finric; ++e) {
                if (!a.getEstrProc(e) || a.getEstratto(e, w, 1) == 0)
                    continue;
                std::vector<int> x;
                for (int p = 1; p <= 5; ++p)
                    x.push_back(a.getEstratto(e, w, p));
                lati.push_back(latoLotto(tipo, x));
            }
            confronta(lati, r[std::size_t(w)], "tipo " + std::to_string(tipo) + " ruota " + std::to_string(w));
        }
        return;
    }
    const int tutte = a.getNE() + a.getNB() + a.getNX();
    ASSERT_EQ(int(r.size()), tutte + 1);
    for (int i = 1; i <= tutte; ++i) {
        std::vector<int> lati;
        for (int e = a.iniric; e <= a.finric; ++e)
            if (a.getEstrProc(e) && a.getEstratto(e, 1) > 0 && a.getEstratto(e, i) > 0)
                lati.push_back(latoNumero(tipo, a.getEstratto(e, i), a.getNN()));
        confronta(lati, r[std::size_t(i)],
                  "gioco " + std::to_string(a.gioco()) + " tipo " + std::to_string(tipo) + " posizione " + std::to_string(i));
    }
}

TEST(Scommesse, TheThresholdsOfTheBets)
{
    EXPECT_EQ(Scommesse::LatoLotto(Scommesse::UnderOver, {40, 50, 45, 46, 46}), 0); // 227
    EXPECT_EQ(Scommesse::LatoLotto(Scommesse::UnderOver, {40, 50, 45, 46, 47}), 1); // 228
    EXPECT_EQ(Scommesse::LatoLotto(Scommesse::PariDispari, {2, 4, 6, 1, 3}), 0);
    EXPECT_EQ(Scommesse::LatoLotto(Scommesse::PariDispari, {2, 4, 5, 1, 3}), 1);
    EXPECT_EQ(Scommesse::LatoLotto(Scommesse::BassiAlti, {45, 45, 45, 46, 90}), 0);
    EXPECT_EQ(Scommesse::LatoLotto(Scommesse::BassiAlti, {45, 45, 46, 46, 90}), 1);
    EXPECT_EQ(Scommesse::LatoLotto(Scommesse::PrimoUltimo, {9, 1, 1, 1, 8}), 0);
    EXPECT_EQ(Scommesse::LatoLotto(Scommesse::PrimoUltimo, {8, 1, 1, 1, 8}), 1);
    EXPECT_EQ(Scommesse::LatoNumero(Scommesse::BassiAlti, 28, 55), 0);
    EXPECT_EQ(Scommesse::LatoNumero(Scommesse::BassiAlti, 29, 55), 1);
    EXPECT_EQ(Scommesse::LatoNumero(Scommesse::BassiAlti, 45, 90), 0);
    EXPECT_EQ(Scommesse::LatoNumero(Scommesse::BassiAlti, 46, 90), 1);
    EXPECT_EQ(Scommesse::SogliaBassi(50), 25);
    EXPECT_EQ(Scommesse::SogliaBassi(20), 10);
}

TEST(Scommesse, LottoEveryBetWholeAndFilteredRanges)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_archivio &a = *ArchiviReali::caricati().lotto;
    ArchiviReali::impostaRicerca(a);
    for (int t = 0; t < 4; ++t)
        verifica(a, t);
    ArchiviReali::impostaRicerca(a, 700, 7000, 4);
    for (int t = 0; t < 4; ++t)
        verifica(a, t);
    ArchiviReali::impostaRicerca(a);
}

TEST(Scommesse, OtherGamesByPositionWithMissingNumbersNotJudged)
{
    REQUIRE_SHARED_DATA("superenalotto.txt");
    REQUIRE_ALTRI_GIOCHI();
    for (int gioco = 1; gioco <= 7; ++gioco) {
        cl_archivio *a = ArchiviReali::archivioGioco(gioco);
        ASSERT_TRUE(a) << gioco;
        ArchiviReali::impostaRicerca(*a);
        verifica(*a, 0);
        verifica(*a, 1);
        ArchiviReali::impostaRicerca(*a, a->NumeroEstrazioni / 2, a->NumeroEstrazioni, 3);
        verifica(*a, 1);
        ArchiviReali::impostaRicerca(*a);
    }
}

// Wins of the first side in draws 1 and 3 of ten and none later: its current delay is 7, its
// longest 1 (the delay still running is not counted); a wheel never drawn has every counter 0
// and "Last" would read the first side.
TEST(Scommesse, TheRunningDelayIsNotTheLongest)
{
    std::vector<std::array<std::array<int, 5>, 12>> estrazioni(10);
    for (int e = 0; e < 10; ++e)
        estrazioni[std::size_t(e)][1] = (e == 0 || e == 2) ? std::array<int, 5>{2, 4, 6, 1, 3} : std::array<int, 5>{1, 3, 5, 2, 4};
    TempDataFolder cartella;
    const auto lotto = ArchiviReali::lottoPiccolo(cartella, estrazioni);
    ASSERT_TRUE(lotto);
    const std::vector<Scommesse::Voce> r = Scommesse::Calcola(*lotto, Scommesse::PariDispari);
    EXPECT_EQ(r[1].lati[0].ritardo, 7);
    EXPECT_EQ(r[1].lati[0].record, 1);
    EXPECT_EQ(r[1].lati[0].frequenza, 2);
    EXPECT_EQ(r[1].lati[1].ritardo, 0);
    EXPECT_EQ(r[1].lati[1].record, 1);
    EXPECT_EQ(r[1].lati[1].frequenza, 8);
    for (const Scommesse::Lato &l : r[2].lati)
        EXPECT_EQ(l.ritardo + l.record + l.frequenza, 0);
}

} // namespace scommesse_test
