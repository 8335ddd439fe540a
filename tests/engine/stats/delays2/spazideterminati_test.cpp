// Fixed spaces against the literal walk: every active draw all space delays grow, the drawn
// numbers reset the space their wheel held, and every number's ten wheels are ranked again by
// picking the most delayed one at a time; on the real Lotto archive, whole and filtered.
#include "engine/stats/tables/provereali.h"

#include <stats/delays2/spazideterminati.h>

#include <gtest/gtest.h>

namespace spazideterminati_test {

using namespace SpaziDeterminati;

struct Caso
{
    const char *nome;
    int ini = 0, fin = 0, filtro = 0;
};

class SpaziReali : public ArchiviReali::ProvaReale<Caso>
{
};

TEST_P(SpaziReali, ComeLaCamminataLetterale)
{
    const Caso &k = GetParam();
    cl_archivio &a = *s->lotto;
    ArchiviReali::impostaRicerca(a, k.ini, k.fin, k.filtro);
    const Risultato r = Calcola(a);
    std::vector<std::array<int, 11>> rs(91), ruota(91), ultima(91), rc(91);
    std::array<int, 11> estratte{};
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        for (int n = 1; n <= 90; ++n)
            for (int j = 1; j <= 10; ++j)
                ++rs[std::size_t(n)][std::size_t(j)];
        for (int d = 1; d <= 10; ++d) {
            if (a.getEstratto(e, d, 1) == 0)
                continue;
            ++estratte[std::size_t(d)];
            for (int p = 1; p <= 5; ++p) {
                const int n = a.getEstratto(e, d, p);
                ultima[std::size_t(n)][std::size_t(d)] = estratte[std::size_t(d)];
                for (int j = 1; j <= 10; ++j)
                    if (ruota[std::size_t(n)][std::size_t(j)] == d)
                        rs[std::size_t(n)][std::size_t(j)] = 0;
            }
        }
        for (int n = 1; n <= 90; ++n) {
            for (int d = 1; d <= 10; ++d)
                rc[std::size_t(n)][std::size_t(d)] = estratte[std::size_t(d)] - ultima[std::size_t(n)][std::size_t(d)];
            std::array<bool, 11> messa{};
            for (int j = 1; j <= 10; ++j) {
                int migliore = -1, scelta = 0;
                for (int d = 1; d <= 10; ++d)
                    if (!messa[std::size_t(d)] && rc[std::size_t(n)][std::size_t(d)] > migliore) {
                        migliore = rc[std::size_t(n)][std::size_t(d)];
                        scelta = d;
                    }
                messa[std::size_t(scelta)] = true;
                ruota[std::size_t(n)][std::size_t(j)] = scelta;
            }
        }
    }
    for (int n = 1; n <= 90; ++n)
        for (int j = 1; j <= 10; ++j) {
            const Spazio &x = r.spazi[std::size_t(n)][std::size_t(j - 1)];
            const int w = ruota[std::size_t(n)][std::size_t(j)];
            ASSERT_EQ(x.rs, rs[std::size_t(n)][std::size_t(j)]) << n << " " << j;
            ASSERT_EQ(x.ruota, w) << n << " " << j;
            ASSERT_EQ(x.rc, estratte[std::size_t(w)] - ultima[std::size_t(n)][std::size_t(w)]) << n << " " << j;
        }
}

INSTANTIATE_TEST_SUITE_P(Lotto, SpaziReali,
                         ::testing::Values(Caso{"Tutto"}, Caso{"Filtrato", 2000, 7000, 3}, Caso{"Breve", 7300, 7310}),
                         [](const auto &i) { return std::string(i.param.nome); });

} // namespace spazideterminati_test
