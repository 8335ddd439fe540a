// The agenda on the real Lotto archive: 500 plays (the pairs of a 32-number system and four
// more), 100 draws each on every wheel with every bet kind staked, started across the archive,
// refilled against one pass over the draws the plays cover, each drawn number once; and one
// such play scanned over the whole archive.
#include "lottoreale.h"
#include "tempomigliore.h"

#include <agenda/grigliaagenda.h>
#include <agenda/spogliogiocata.h>

#include <benchmark/benchmark.h>

namespace {

Agenda cinquecento(const cl_archivio &a)
{
    Agenda agenda;
    int i = 0;
    for (int x = 1; x <= 32 && i < 500; ++x)
        for (int y = x + 1; y <= 33 && i < 500; ++y, ++i) {
            GiocataAgenda g;
            g.ruote[0] = -1;
            g.numeri[1] = std::int16_t(x);
            g.numeri[2] = std::int16_t(y);
            g.dataInizio = a.getData(1 + (i * 14) % (a.NumeroEstrazioni - 100));
            g.giocateMultiple = 1;
            g.colpi = 100;
            for (int d = 1; d <= 100; ++d)
                for (int k = 1; k <= 11; ++k)
                    g.setPosta(k, d, Vb::toCurrency(0.5));
            agenda.aggiungi(g);
        }
    return agenda;
}

// One pass over the draws each play covers, every drawn number of the ten wheels once.
double secondiPasso(const cl_archivio &a, const Agenda &agenda)
{
    const Archivi::MatriceEstrazioni m = a.getMatriceEstr();
    std::vector<int> fre(12 * 91);
    std::vector<int> inizi;
    for (int p = 1; p <= agenda.numeroGiocate(); ++p)
        inizi.push_back(a.getNearest(agenda.giocata(p).dataInizio));
    return TempoMigliore::migliore(20, [&] {
        std::fill(fre.begin(), fre.end(), 0);
        for (int e0 : inizi)
            for (int e = e0; e < e0 + 100 && e <= a.NumeroEstrazioni; ++e) {
                const std::uint8_t *r = m.riga(e);
                for (int w = 0; w < 10; ++w)
                    for (int q = 0; q < 5; ++q)
                        ++fre[std::size_t((w + 1) * 91 + r[w * 5 + q])];
            }
        benchmark::DoNotOptimize(fre.data());
    });
}

void BM_AgendaCinquecentoGiocate(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::lottoOSalta(state);
    if (!a)
        return;
    const Agenda agenda = cinquecento(*a);
    const GrigliaAgenda::Archivi archivi = [a](int) -> const cl_archivio * { return a; };
    const double migliore = TempoMigliore::perIterazione(
        state, [&] { benchmark::DoNotOptimize(GrigliaAgenda::griglia(agenda, archivi, NullProgress::instance()).rows()); });
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 20;
    state.counters["x_pass"] = migliore / secondiPasso(*a, agenda);
    state.counters["goal_x"] = 3;
}
BENCHMARK(BM_AgendaCinquecentoGiocate)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_AgendaSpoglioGiocata(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::lottoOSalta(state);
    if (!a)
        return;
    const Agenda agenda = cinquecento(*a);
    const double migliore = TempoMigliore::perIterazione(state, [&] {
        benchmark::DoNotOptimize(SpoglioGiocata::risultati(agenda.giocata(1), *a, NullProgress::instance()).rows());
    });
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 5;
    state.counters["righe"] = SpoglioGiocata::risultati(agenda.giocata(1), *a, NullProgress::instance()).rows() - 1;
}
BENCHMARK(BM_AgendaSpoglioGiocata)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
