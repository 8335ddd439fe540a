// The filter's evaluation, the innermost loop of the system generator: a filter of nine
// active conditions of eight kinds in three groups (an AND group of five with a recovery slot
// and an OR group of four under the base group) on every sestina of 30 numbers and every
// cinquina of the 90, next to its limit, a plain loop that builds the same combinations in
// lexicographic order and sums their numbers. Then the same filter with a tenth condition of
// kind 10 over the last 180 draws of Bari of the real Lotto archive, and valutaPesi of four
// statistical definitions on that archive. Goal: 12 million combinations a second on one
// core and within 15x of the limit.
#include "lottoreale.h"

#include <filter/cl_filtro.h>
#include <filter/filtrocompilato.h>

#include <benchmark/benchmark.h>


#include <array>
#include <cstdint>
#include <optional>

namespace {

CondizioneFiltro condizione(int tipo)
{
    CondizioneFiltro c;
    c.NomeCondizione = QStringLiteral("c%1").arg(tipo);
    c.TipoCondizione = std::int16_t(tipo);
    c.CondizioneAttiva = true;
    for (int i = 1; i <= 20; ++i)
        c.PosizioniAttive[std::size_t(i)] = true;
    for (int j = 1; j <= 10; ++j)
        c.IntervalliMin[std::size_t(j)] = c.IntervalliMax[std::size_t(j)] = c.RecuperoMin[std::size_t(j)] =
            c.RecuperoMax[std::size_t(j)] = -1;
    c.TabellaPres.fill(1);
    c.TabellaCons.fill(1);
    return c;
}

// Nine active conditions of eight kinds: AND of five (slot A) and OR of four.
cl_filtro filtroProva(bool ripetizioni)
{
    cl_filtro f;
    f.Gruppi[1].TipoLegame = LegameAND;
    for (int g = 2; g <= 3; ++g) {
        GruppoFiltro gr;
        gr.NomeGruppo = QStringLiteral("G%1").arg(g);
        gr.GruppoPadre = 1;
        gr.TipoLegame = g == 2 ? LegameAND : LegameOR;
        f.Gruppi.push_back(gr);
        ++f.Gruppi[1].NumSottogruppi;
    }
    CondizioneFiltro cf = condizione(1); // column filter: 2..4 of the first fifteen numbers
    for (int n = 1; n <= 15; ++n)
        cf.NumeriScelti[std::size_t(n)] = true;
    cf.TabellaPres.fill(0);
    cf.TabellaPres[2] = cf.TabellaPres[3] = cf.TabellaPres[4] = 1;
    cf.TabellaPres[1] = 2;
    cf.SlotPres = 1;
    CondizioneFiltro pari = condizione(2);
    pari.TabellaPres.fill(0);
    pari.TabellaPres[1] = pari.TabellaPres[2] = pari.TabellaPres[3] = pari.TabellaPres[4] = 1;
    pari.SlotPres = 1;
    CondizioneFiltro somma = condizione(4);
    somma.NumeriScelti.fill(true);
    somma.IntervalliMin[1] = 60;
    somma.IntervalliMax[1] = 140;
    somma.RecuperoMin[1] = 50;
    somma.RecuperoMax[1] = 59;
    somma.SlotPres = 1;
    CondizioneFiltro cons = condizione(6);
    cons.TabellaPres.fill(0);
    cons.TabellaPres[0] = cons.TabellaPres[1] = 1;
    CondizioneFiltro distanza = condizione(8);
    distanza.ModoCondizione = 3;
    distanza.Parametro1 = 1;
    distanza.IntervalliMin[1] = 10;
    distanza.IntervalliMax[1] = 80;
    for (const CondizioneFiltro &c : {cf, pari, somma, cons, distanza})
        f.aggiungiCondizione(2, c);
    f.Gruppi[2].TabellaRecupero.imposta(1, 0, true);
    f.Gruppi[2].TabellaRecupero.imposta(1, 1, true);
    CondizioneFiltro dispari = condizione(3);
    dispari.TabellaPres.fill(0);
    dispari.TabellaPres[3] = 1;
    CondizioneFiltro rango = condizione(7);
    rango.IntervalliMin[1] = 20;
    rango.IntervalliMax[1] = 70;
    CondizioneFiltro resto = condizione(5);
    resto.IntervalliMin[1] = 3;
    resto.TabellaPres.fill(0);
    resto.TabellaPres[0] = 1;
    CondizioneFiltro ud = condizione(11);
    ud.ValoriDistanze[11] = 0;
    ud.TabellaPres.fill(0);
    ud.TabellaPres[1] = ud.TabellaPres[2] = 1;
    for (const CondizioneFiltro &c : {dispari, rango, resto, ud})
        f.aggiungiCondizione(3, c);
    if (ripetizioni) {
        CondizioneFiltro rip = condizione(10);
        rip.RuotaRip = 1;
        rip.ModoCondizione = 1;
        rip.CriterioRip = 2;
        for (int p = 1; p <= 5; ++p)
            rip.NumeriScelti[std::size_t(p)] = true;
        for (int e = 1; e <= 180; ++e)
            rip.EstrazioniScelte[std::size_t(e)] = true;
        rip.TabellaPres.fill(1);
        f.aggiungiCondizione(3, rip);
    }
    return f;
}

// Every combination of k of the numbers 1..n in lexicographic order, handed to `usa`.
template <typename F>
void sviluppa(int n, int k, F &&usa)
{
    std::array<std::int16_t, 20> c{};
    for (int i = 0; i < k; ++i)
        c[std::size_t(i)] = std::int16_t(i + 1);
    const std::span<const std::int16_t> vista(c.data(), std::size_t(k));
    while (true) {
        usa(vista);
        int i = k - 1;
        while (i >= 0 && c[std::size_t(i)] == n - k + i + 1)
            --i;
        if (i < 0)
            return;
        ++c[std::size_t(i)];
        for (int j = i + 1; j < k; ++j)
            c[std::size_t(j)] = std::int16_t(c[std::size_t(j - 1)] + 1);
    }
}

// The real Lotto archive, made the program's Lotto archive (the condition of kind 10 reads it).
LottoBench::LottoReale &reale()
{
    LottoBench::LottoReale &r = LottoBench::reale();
    if (r.lotto)
        Principale::ImpostaArchivio(0, r.lotto.get());
    return r;
}

void contaCombinazioni(benchmark::State &state, std::int64_t combinazioni)
{
    state.counters["combinazioni/s"] =
        benchmark::Counter(double(combinazioni), benchmark::Counter::kIsIterationInvariantRate);
}

void Limite(benchmark::State &state, int n, int k)
{
    std::int64_t quante = 0;
    for (auto _ : state) {
        std::int64_t somma = 0;
        quante = 0;
        sviluppa(n, k, [&](std::span<const std::int16_t> c) {
            for (std::int16_t x : c)
                somma += x;
            ++quante;
        });
        benchmark::DoNotOptimize(somma);
    }
    contaCombinazioni(state, quante);
}

// The evaluation through the compiled form of a run (made once, as the generator does), or,
// with `semplice`, straight from the records.
void Filtra(benchmark::State &state, int n, int k, bool ripetizioni, bool semplice = false)
{
    if (ripetizioni && !reale().lotto) {
        state.SkipWithError("real Lotto archive not found in ../shared/data");
        return;
    }
    const cl_filtro f = filtroProva(ripetizioni);
    std::optional<CorsaFiltro> corsa;
    if (!semplice)
        corsa.emplace(f);
    std::int64_t quante = 0, passate = 0;
    for (auto _ : state) {
        quante = passate = 0;
        sviluppa(n, k, [&](std::span<const std::int16_t> c) {
            passate += f.Filtra(c) ? 1 : 0;
            ++quante;
        });
        benchmark::DoNotOptimize(passate);
    }
    contaCombinazioni(state, quante);
    state.counters["passate"] = double(passate);
}

void ValutaPesi(benchmark::State &state)
{
    if (!reale().lotto) {
        state.SkipWithError("real Lotto archive not found in ../shared/data");
        return;
    }
    cl_filtro f;
    for (int tipo = 1; tipo <= 4; ++tipo) {
        DefinizionePesi d;
        d.TipoPeso = std::int16_t(tipo);
        d.GiocoPeso = 0;
        for (int w = 1; w <= 11; ++w)
            d.RuotePeso[std::size_t(w)] = true;
        f.Pesi.push_back(d);
    }
    for (auto _ : state) {
        f.valutaPesi();
        benchmark::DoNotOptimize(f.Pesi[4].ValoriPeso[1]);
    }
}

} // namespace

BENCHMARK_CAPTURE(Limite, sestine30, 30, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Filtra, sestine30, 30, 6, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Filtra, sestine30_ripetizioni, 30, 6, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Filtra, sestine30_dai_record, 30, 6, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Limite, cinquine90, 90, 5)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Filtra, cinquine90, 90, 5, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Filtra, cinquine90_ripetizioni, 90, 5, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ValutaPesi)->Unit(benchmark::kMillisecond);
