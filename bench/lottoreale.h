// The real Lotto archive of the benchmarks (every wheel and number selected, every draw
// active) and their limit: one plain pass over a range of draws that touches each drawn
// number once.
#pragma once

#include "../tests/engine/stats/tables/archivireali.h"
#include "secondithread.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <core/combinatoria.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <chrono>
#include <ctime>
#include <vector>

namespace LottoBench {

struct LottoReale
{
    QTemporaryDir cartella;
    std::unique_ptr<cl_00_archivioita> lotto;

    LottoReale()
    {
        if (!cartella.isValid())
            return;
        const QString c = cartella.path() + QLatin1Char('/');
        Principale::ImpostaCartellaDati(c);
        const auto dati = ArchiviReali::datiLotto(QStringLiteral(CERULVANE_DRAWS_DIR "/lotto-storico.txt"));
        if (dati.estrazioni() == 0 || !ArchiviReali::scriviArchivio(c, 0, QStringLiteral("archivio_ita.db"), dati))
            return;
        lotto = ArchiviReali::leggi<cl_00_archivioita>();
        if (!lotto)
            return;
        for (int w = 1; w <= 11; ++w)
            lotto->setRuotaSel(w, true);
        for (int n = 1; n <= 90; ++n)
            lotto->setNumero(n, true);
    }
};

inline LottoReale &reale()
{
    static LottoReale r;
    return r;
}

// The real Lotto archive, or nullptr with the benchmark marked as skipped when it is missing.
inline cl_00_archivioita *lottoOSalta(benchmark::State &state)
{
    cl_00_archivioita *a = reale().lotto.get();
    if (!a)
        state.SkipWithError("real Lotto archive missing");
    return a;
}

// The limit: each drawn number of each active draw of ini..fin touched once.
inline void passoUnico(const cl_archivio &a, const Archivi::MatriceEstrazioni &m, std::vector<int> &fre,
                       int ini, int fin)
{
    std::fill(fre.begin(), fre.end(), 0);
    for (int e = ini; e <= fin; ++e) {
        if (!a.getEstrProc(e))
            continue;
        const std::uint8_t *r = m.riga(e);
        for (int w = 0; w < 11; ++w)
            for (int p = 0; p < 5; ++p)
                ++fre[std::size_t((w + 1) * 91 + r[w * 5 + p])];
    }
    benchmark::DoNotOptimize(fre.data());
}

// Calls ruota(w, x) for each drawn wheel w = 0..10 of each active draw of the archive's range,
// x its five numbers: the walk of the plain passes.
template <typename Ruota>
void ruoteEstratte(const cl_archivio &a, const Archivi::MatriceEstrazioni &m, Ruota ruota)
{
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        const std::uint8_t *r = m.riga(e);
        for (int w = 0; w < 11; ++w) {
            const std::uint8_t *x = r + w * 5;
            if (x[0] != 0)
                ruota(w, x);
        }
    }
}

// Seconds of the plain pass over ini..fin: the best of a few runs, in wall time or, with
// tempoThread, in the thread's processor time.
inline double secondiPassoUnico(const cl_archivio &a, int ini, int fin, bool tempoThread = false)
{
    const auto adesso = [tempoThread] {
        return tempoThread ? secondiThread()
                           : std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    const Archivi::MatriceEstrazioni m = a.getMatriceEstr();
    std::vector<int> fre(12 * 91);
    double migliore = 1e9;
    for (int i = 0; i < 50; ++i) {
        const double t0 = adesso();
        passoUnico(a, m, fre, ini, fin);
        migliore = std::min(migliore, adesso() - t0);
    }
    return migliore;
}

// The limit of the pair (triple) statistics, in seconds: one pass over the draws touching each
// drawn pair (triple) of each wheel once through its index, reading and writing its last-hit
// entry; the best of a few runs. sorte 2 (pairs) or 3 (triples).
inline double secondiPassoUnita(const cl_archivio &a, int sorte)
{
    const Archivi::MatriceEstrazioni m = a.getMatriceEstr();
    const std::size_t dim = sorte == 2 ? 4006 : std::size_t(Principale::kTerni) + 1;
    std::vector<std::int32_t> ultima(12 * dim);
    double migliore = 1e9;
    for (int giro = 0; giro < 20; ++giro) {
        std::fill(ultima.begin(), ultima.end(), 0);
        std::int64_t somma = 0;
        std::array<std::int32_t, 12> c{};
        const auto inizio = std::chrono::steady_clock::now();
        LottoBench::ruoteEstratte(a, m, [&](int w, const std::uint8_t *x) {
            const std::int32_t cw = ++c[std::size_t(w)];
            std::int32_t *t = ultima.data() + std::size_t(w + 1) * dim;
            for (int i = 0; i < 5; ++i)
                for (int j = i + 1; j < 5; ++j) {
                    if (sorte == 2) {
                        std::int32_t &u = t[Principale::IndiceAmbo(x[i], x[j])];
                        somma += cw - u;
                        u = cw;
                        continue;
                    }
                    for (int k = j + 1; k < 5; ++k) {
                        std::int32_t &u = t[Principale::IndiceTerni(x[i], x[j], x[k])];
                        somma += cw - u;
                        u = cw;
                    }
                }
        });
        benchmark::DoNotOptimize(somma);
        migliore = std::min(migliore, std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count());
    }
    return migliore;
}

} // namespace LottoBench
