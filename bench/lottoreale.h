// The real Lotto archive of the benchmarks (every wheel and number selected, every draw
// active) and their limit: one plain pass over a range of draws that touches each drawn
// number once.
#pragma once

#include "../tests/engine/stats/tables/archivireali.h"
#include "secondithread.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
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

} // namespace LottoBench
