// Consecutive delays against each item's whole delay list written out: the counted draws of
// the item listed, its hits found in them, every delay read as the distance between two hits,
// then every window of n entries summed one by one; on the real Lotto archive (wheels, their
// "Totale", whole range and filtered sub-ranges, before the Nazionale existed) and on the real
// archives of the other games (the SuperEnalotto with and without its Jolly).
#include "engine/stats/tables/provereali.h"

#include <stats/delays2/ritardiconsecutivi.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace ritardiconsecutivi_test {

using namespace RitardiConsecutivi;

struct Lista
{
    std::vector<int> ritardi, estrazioni; // the last one the current delay, draw 0
};

// `hit(e)` whether draw e (counted) holds the item.
template <typename Conta, typename Uscita>
Lista lista(const cl_archivio &a, Conta conta, Uscita uscita)
{
    std::vector<int> contate, uscite;
    for (int e = a.iniric; e <= a.finric; ++e)
        if (a.getEstrProc(e) && conta(e))
            contate.push_back(e);
    Lista l;
    int ultimo = -1;
    for (int i = 0; i < int(contate.size()); ++i)
        if (uscita(contate[std::size_t(i)])) {
            l.ritardi.push_back(i - ultimo - 1);
            l.estrazioni.push_back(contate[std::size_t(i)]);
            ultimo = i;
        }
    l.ritardi.push_back(int(contate.size()) - ultimo - 1);
    l.estrazioni.push_back(0);
    return l;
}

// The windows of n entries summed one by one: {current, record}.
std::pair<int, int> finestre(const std::vector<int> &v, int n)
{
    if (int(v.size()) < n)
        return {0, 0};
    int record = 0, attuale = 0;
    for (std::size_t k = 0; k + std::size_t(n) <= v.size(); ++k) {
        int s = 0;
        for (int i = 0; i < n; ++i)
            s += v[k + std::size_t(i)];
        record = std::max(record, s);
        attuale = s;
    }
    return {attuale, record};
}

void confronta(const Risultato &r, int slot, int x, const Lista &l, const std::string &dove)
{
    const Storia &s = r.storia(slot, x);
    const auto [attuale, record] = finestre(l.ritardi, r.n);
    ASSERT_EQ(s.voci, int(l.ritardi.size())) << dove;
    EXPECT_EQ(s.attuale, attuale) << dove;
    EXPECT_EQ(s.record, record) << dove;
    EXPECT_GE(s.record, s.attuale) << dove;
    // The entries behind the current sum, with the draws that closed them.
    for (int k = r.primaVoce(slot, x); k <= s.voci; ++k) {
        EXPECT_EQ(s.voce(k).ritardo, l.ritardi[std::size_t(k - 1)]) << dove << " k " << k;
        EXPECT_EQ(s.voce(k).estrazione, l.estrazioni[std::size_t(k - 1)]) << dove << " k " << k;
    }
}

struct Caso
{
    const char *nome;
    int n;
    int ini = 0, fin = 0, filtro = 0;
    std::vector<int> ruote;   // empty: all eleven
    int selezione = 1;        // numbers whose index is a multiple of it are selected
};

class RitardiConsecutiviLotto : public ArchiviReali::ProvaReale<Caso>
{
};

TEST_P(RitardiConsecutiviLotto, OgniListaComeLeSueUscite)
{
    const Caso &k = GetParam();
    cl_archivio &a = *s->lotto;
    ArchiviReali::impostaRicerca(a, k.ini, k.fin, k.filtro);
    for (int w = 1; w <= 11; ++w)
        a.setRuotaSel(w, k.ruote.empty() || std::count(k.ruote.begin(), k.ruote.end(), w) > 0);
    for (int x = 1; x <= 90; ++x)
        a.setNumero(x, x % k.selezione == 0);
    const Risultato r = Calcola(a, k.n, false);
    std::vector<int> ruote;
    for (int w = 1; w <= 11; ++w)
        if (a.getRuotaSel(w))
            ruote.push_back(w);
    EXPECT_EQ(r.ruote, ruote);
    auto tiene = [&](int e, int w, int x) {
        for (int p = 1; p <= 5; ++p)
            if (a.getEstratto(e, w, p) == x)
                return true;
        return false;
    };
    for (int x = 1; x <= 90; ++x) {
        if (x % k.selezione != 0) {
            EXPECT_EQ(r.storia(0, x).voci, 0);
            continue;
        }
        for (int w : ruote)
            confronta(r, w, x,
                      lista(a, [&](int e) { return a.getEstratto(e, w, 1) > 0; }, [&](int e) { return tiene(e, w, x); }),
                      std::to_string(w) + " " + std::to_string(x));
        confronta(r, 0, x,
                  lista(a,
                        [&](int e) {
                            return std::any_of(ruote.begin(), ruote.end(), [&](int w) { return a.getEstratto(e, w, 1) > 0; });
                        },
                        [&](int e) { return std::any_of(ruote.begin(), ruote.end(), [&](int w) { return tiene(e, w, x); }); }),
                  "Totale " + std::to_string(x));
    }
}

INSTANTIATE_TEST_SUITE_P(Lotto, RitardiConsecutiviLotto,
                         ::testing::Values(Caso{"DueTutteLeRuote", 2, 0, 0, 0, {}, 1}, Caso{"QuindiciFiltrato", 15, 1500, 7370, 4, {1, 6, 11}, 3},
                                           Caso{"SettePrimaDelNazionale", 7, 1, 900, 5, {2, 11}},
                                           Caso{"DieciUnaRuota", 10, 5000, 6000, 0, {8}, 2}),
                         [](const auto &i) { return std::string(i.param.nome); });

// The other games: one list over their active draws, the Jolly only when asked.
TEST(RitardiConsecutivi, AltriGiochi)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    REQUIRE_SHARED_DATA("superenalotto.txt");
    REQUIRE_ALTRI_GIOCHI();
    for (int g : {1, 6, 7})
        for (bool jolly : {false, true}) {
            cl_archivio *a = ArchiviReali::archivioGioco(g);
            ASSERT_TRUE(a) << g;
            ArchiviReali::impostaRicerca(*a, a->NumeroEstrazioni / 3, 0, 7);
            const int n = jolly ? 4 : 12;
            const Risultato r = Calcola(*a, n, jolly);
            const int pos = a->getNE() + (jolly ? a->getNB() : 0);
            EXPECT_TRUE(r.ruote.empty());
            for (int x = 1; x <= a->getNN(); ++x)
                confronta(r, 0, x, lista(*a, [](int) { return true; },
                                         [&](int e) {
                                             for (int p = 1; p <= pos; ++p)
                                                 if (a->getEstratto(e, p) == x)
                                                     return true;
                                             return false;
                                         }),
                          std::to_string(g) + " " + std::to_string(x) + (jolly ? " jolly" : ""));
            ArchiviReali::ripristinaSelezioni(*a);
        }
}

// A number whose list on a wheel reads 5, 3, 0, 7 (three hits, the current delay 7): with
// n = 2 its current sum is 7 (0 + 7), its record 8 (5 + 3); the range is cut out of the real
// archive around the first such pattern of Bari.
TEST(RitardiConsecutivi, CinqueTreZeroSette)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    REQUIRE_SHARED_DATA("superenalotto.txt");
    cl_archivio &a = *ArchiviReali::installati().lotto;
    ArchiviReali::ripristinaSelezioni(a);
    std::vector<int> bari; // Bari's draws
    for (int e = 1; e <= a.NumeroEstrazioni; ++e)
        if (a.getEstratto(e, 1, 1) > 0)
            bari.push_back(e);
    auto tiene = [&](int i, int x) {
        for (int p = 1; p <= 5; ++p)
            if (a.getEstratto(bari[std::size_t(i)], 1, p) == x)
                return true;
        return false;
    };
    int numero = 0, inizio = 0, fine = 0;
    for (int x = 1; x <= 90 && numero == 0; ++x)
        for (int i = 5; i + 12 < int(bari.size()) && numero == 0; ++i) {
            // hits at i, i + 4, i + 5, none 5 before i, between them and 7 after the last.
            bool ok = tiene(i, x) && tiene(i + 4, x) && tiene(i + 5, x);
            for (int j = i - 5; ok && j < i + 13; ++j)
                if (j != i && j != i + 4 && j != i + 5 && tiene(j, x))
                    ok = false;
            if (ok) {
                numero = x;
                inizio = bari[std::size_t(i - 5)];
                fine = bari[std::size_t(i + 12)];
            }
        }
    ASSERT_GT(numero, 0);
    ArchiviReali::impostaRicerca(a, inizio, fine);
    for (int w = 1; w <= 11; ++w)
        a.setRuotaSel(w, w == 1);
    const Risultato r = Calcola(a, 2, false);
    const Storia &s = r.storia(1, numero);
    ASSERT_EQ(s.voci, 4);
    EXPECT_EQ(s.voce(1).ritardo, 5);
    EXPECT_EQ(s.voce(2).ritardo, 3);
    EXPECT_EQ(s.voce(3).ritardo, 0);
    EXPECT_EQ(s.voce(4).ritardo, 7);
    EXPECT_EQ(s.voce(4).estrazione, 0);
    EXPECT_EQ(s.attuale, 7);
    EXPECT_EQ(s.record, 8);
    // With n = 5 the list is too short: both sums 0; with n = 4 the whole list.
    EXPECT_EQ(Calcola(a, 5, false).storia(1, numero).record, 0);
    EXPECT_EQ(Calcola(a, 5, false).storia(1, numero).attuale, 0);
    EXPECT_EQ(Calcola(a, 4, false).storia(1, numero).attuale, 15);
    ArchiviReali::ripristinaSelezioni(a);
}

} // namespace ritardiconsecutivi_test
