// Global delay against the selection the window's description makes at every draw: each
// slot's delay vector rebuilt from the latest appearances, the N largest picked one at a
// time among the selected numbers (the lowest number on equal delays), on the real Lotto
// archive, whole and in a filtered sub-range.
#include "engine/stats/tables/provereali.h"

#include <stats/delays2/ritardoglobale.h>

#include <gtest/gtest.h>

#include <array>

namespace ritardoglobale_test {

using namespace RitardoGlobale;

struct Caso
{
    const char *nome;
    int n;
    int ini = 0, fin = 0;
    int filtro = 0;
    int selezione = 1; // numbers whose index is a multiple of it are selected
};

struct Atteso
{
    int valore = 0, record = 0, estrazione = 0;
    std::vector<int> numeri, ritardi;
};

// The N largest delays of the vector among the selected numbers, picked as described.
int somma(const cl_archivio &a, int n, std::array<int, 91> d, Atteso &s)
{
    int tot = 0;
    s.numeri.assign(std::size_t(n), 0);
    s.ritardi.assign(std::size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        int migliore = -1, numero = 0;
        for (int x = 1; x <= 90; ++x)
            if (a.getNumero(x) && d[std::size_t(x)] > migliore) {
                migliore = d[std::size_t(x)];
                numero = x;
            }
        s.numeri[std::size_t(i)] = numero;
        s.ritardi[std::size_t(i)] = migliore;
        tot += migliore;
        d[std::size_t(numero)] = -1;
    }
    return tot;
}

std::array<Atteso, 12> attesi(const cl_archivio &a, int n)
{
    std::array<Atteso, 12> r{};
    std::array<int, 12> contate{};
    std::array<std::array<int, 91>, 12> ultima{};
    for (auto &s : r) {
        s.numeri.assign(std::size_t(n), 0);
        s.ritardi.assign(std::size_t(n), 0);
    }
    auto valuta = [&](int slot, int e) {
        std::array<int, 91> d{};
        for (int x = 1; x <= 90; ++x)
            d[std::size_t(x)] = contate[std::size_t(slot)] - ultima[std::size_t(slot)][std::size_t(x)];
        Atteso &s = r[std::size_t(slot)];
        s.valore = somma(a, n, d, s);
        if (s.valore > s.record) {
            s.record = s.valore;
            s.estrazione = e;
        }
    };
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        ++contate[0];
        for (int w = 1; w <= 11; ++w) {
            if (a.getEstratto(e, w, 1) == 0)
                continue;
            ++contate[std::size_t(w)];
            for (int p = 1; p <= 5; ++p) {
                const int x = a.getEstratto(e, w, p);
                ultima[std::size_t(w)][std::size_t(x)] = contate[std::size_t(w)];
                ultima[0][std::size_t(x)] = contate[0];
            }
            valuta(w, e);
        }
        valuta(0, e);
    }
    return r;
}

class RitardoGlobaleReale : public ArchiviReali::ProvaReale<Caso>
{
};

TEST_P(RitardoGlobaleReale, OgniRuotaComeLaScelta)
{
    const Caso &k = GetParam();
    cl_archivio &a = *s->lotto;
    ArchiviReali::impostaRicerca(a, k.ini, k.fin, k.filtro);
    for (int x = 1; x <= 90; ++x)
        a.setNumero(x, x % k.selezione == 0);
    const Risultato r = Calcola(a, k.n);
    ASSERT_FALSE(r.pochiNumeri);
    const std::array<Atteso, 12> at = attesi(a, k.n);
    for (int slot = 0; slot < kSlot; ++slot) {
        const Slot &g = r.slot[std::size_t(slot)];
        const Atteso &e = at[std::size_t(slot)];
        EXPECT_EQ(g.valore, e.valore) << slot;
        EXPECT_EQ(g.record, e.record) << slot;
        EXPECT_EQ(g.estrazioneRecord, e.estrazione) << slot;
        EXPECT_EQ(g.numeri, e.numeri) << slot;
        EXPECT_EQ(g.ritardi, e.ritardi) << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(Lotto, RitardoGlobaleReale,
                         ::testing::Values(Caso{"Due", 2}, Caso{"TrentaFiltrato", 30, 1000, 7370, 4},
                                           Caso{"TuttiISelezionati", 15, 3000, 5200, 0, 6},
                                           Caso{"PrimaDelNazionale", 5, 1, 600, 3, 2}),
                         [](const auto &i) { return std::string(i.param.nome); });

// Fewer selected numbers than N: nothing is computed.
TEST(RitardoGlobale, PochiNumeri)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_archivio &a = *ArchiviReali::caricati().lotto;
    for (int x = 1; x <= 90; ++x)
        a.setNumero(x, x <= 4);
    const Risultato r = Calcola(a, 5);
    EXPECT_TRUE(r.pochiNumeri);
    EXPECT_EQ(r.selezionati, 4);
    ArchiviReali::ripristinaSelezioni(a);
}

} // namespace ritardoglobale_test
