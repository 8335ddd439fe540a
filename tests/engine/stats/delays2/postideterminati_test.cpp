// Delays at fixed positions against walks of their own: each selected number's delay, record
// and frequency at each position found by walking the wheel's counted draws for that number and
// position alone, and its delay sum and record rebuilt at every counted draw; on the real Lotto
// archive, whole and filtered, on a regional wheel and on the Nazionale (which starts late).
#include "engine/stats/tables/provereali.h"

#include <stats/delays2/postideterminati.h>

#include "support/escalpasso.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

namespace postideterminati_test {

using namespace PostiDeterminati;

struct Caso
{
    const char *nome;
    int ruota;
    int ini = 0, fin = 0, filtro = 0;
    int selezione = 1; // numbers whose index is a multiple of it are selected
};

// The wheel's counted draws of the range, oldest first.
std::vector<int> contate(const cl_archivio &a, int w)
{
    std::vector<int> v;
    for (int e = a.iniric; e <= a.finric; ++e)
        if (a.getEstrProc(e) && a.getEstratto(e, w, 1) != 0)
            v.push_back(e);
    return v;
}

struct Posizione
{
    int ritardo = 0, record = 0, frequenza = 0;
};

// One number at one position: the gaps between its hits over the counted draws.
Posizione cammina(const cl_archivio &a, const std::vector<int> &estr, int w, int n, int p)
{
    Posizione r;
    int gap = 0;
    for (int e : estr) {
        if (a.getEstratto(e, w, p) == n) {
            r.record = std::max(r.record, gap);
            gap = 0;
            ++r.frequenza;
        } else {
            ++gap;
        }
    }
    r.ritardo = gap;
    return r;
}

class PostiReali : public ArchiviReali::ProvaReale<Caso>
{
};

TEST_P(PostiReali, ComeLeCamminatePerNumeroEPosizione)
{
    const Caso &k = GetParam();
    cl_archivio &a = *s->lotto;
    ArchiviReali::impostaRicerca(a, k.ini, k.fin, k.filtro);
    for (int x = 1; x <= 90; ++x)
        a.setNumero(x, x % k.selezione == 0);
    const Risultato r = Calcola(a, k.ruota);
    ASSERT_FALSE(r.interrotto);
    ASSERT_EQ(int(r.righe.size()), 90 / k.selezione);
    const std::vector<int> estr = contate(a, k.ruota);
    for (std::size_t i = 0; i < r.righe.size(); ++i) {
        const Riga &g = r.righe[i];
        const int n = int(i + 1) * k.selezione;
        ASSERT_EQ(g.numero, n);
        int somma = 0;
        for (int p = 1; p <= 5; ++p) {
            const Posizione at = cammina(a, estr, k.ruota, n, p);
            const Ritardi2::ContatoreRitardo &c = g.posizioni[std::size_t(p - 1)];
            EXPECT_EQ(c.ritardo(), at.ritardo) << n << " " << p;
            EXPECT_EQ(c.record, at.record) << n << " " << p;
            EXPECT_EQ(c.frequenza, at.frequenza) << n << " " << p;
            somma += at.ritardo;
        }
        EXPECT_EQ(g.somma, somma) << n;
    }
    // The record sums: every counted draw, the five delays summed as they stand after it.
    std::vector<std::array<int, 6>> ultima(91); // counted draws at the last hit per position
    std::vector<int> record(91, 0);
    int c = 0;
    for (int e : estr) {
        ++c;
        for (int p = 1; p <= 5; ++p)
            ultima[std::size_t(a.getEstratto(e, k.ruota, p))][std::size_t(p)] = c;
        for (int n = 1; n <= 90; ++n) {
            int somma = 0;
            for (int p = 1; p <= 5; ++p)
                somma += c - ultima[std::size_t(n)][std::size_t(p)];
            record[std::size_t(n)] = std::max(record[std::size_t(n)], somma);
        }
    }
    for (const Riga &g : r.righe) {
        EXPECT_EQ(g.recordSomma, record[std::size_t(g.numero)]) << g.numero;
        EXPECT_LE(g.somma, g.recordSomma);
    }
}

INSTANTIATE_TEST_SUITE_P(Lotto, PostiReali,
                         ::testing::Values(Caso{"BariTutto", 1}, Caso{"NazionaleTutto", 11},
                                           Caso{"RomaFiltrato", 8, 2000, 6500, 3, 2},
                                           Caso{"VeneziaFiltrato", 10, 4000, 7370, 5, 3}),
                         [](const auto &i) { return std::string(i.param.nome); });

// A wheel with no counted draw (the Nazionale before it existed): every value 0, every sum at
// its record of 0; only the selected numbers, ascending.
TEST(PostiDeterminati, RuotaMaiEstrattaESoloISelezionati)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_archivio &a = *ArchiviReali::caricati().lotto;
    ArchiviReali::impostaRicerca(a, 1, 600);
    for (int x = 1; x <= 90; ++x)
        a.setNumero(x, x == 7 || x == 23);
    const Risultato r = Calcola(a, 11);
    ASSERT_EQ(r.righe.size(), 2u);
    EXPECT_EQ(r.righe[0].numero, 7);
    EXPECT_EQ(r.righe[1].numero, 23);
    for (const Riga &g : r.righe) {
        for (const Ritardi2::ContatoreRitardo &c : g.posizioni)
            EXPECT_EQ(std::make_tuple(c.ritardo(), c.record, c.frequenza), std::make_tuple(0, 0, 0));
        EXPECT_EQ(g.somma, 0);
        EXPECT_EQ(g.recordSomma, 0);
    }
    // Esc part way: no row.
    ArchiviReali::impostaRicerca(a);
    EscAlPasso esc(2);
    const Risultato fermo = Calcola(a, 1, esc);
    EXPECT_TRUE(fermo.interrotto);
    EXPECT_TRUE(fermo.righe.empty());
    ArchiviReali::ripristinaSelezioni(a);
}

} // namespace postideterminati_test
