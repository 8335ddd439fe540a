// Dynamic analysis of the Lotto: after every draw of the archive (active or not), each number's
// current delay, record delay and cumulative frequency on the selected wheels, counted over
// the draws in which a selected wheel was drawn; and what the charts read from one draw: the
// leaders, the scales and the frequencies against theory.
#pragma once

#include <platform/progress.h>

#include <QString>

#include <cstdint>
#include <vector>

class cl_archivio;

namespace AnalisiDinamica {

struct Serie
{
    int n = 0;          // the archive's draws at the run
    int ruote = 0;      // selected wheels among 1..11
    QString testoRuote; // StringaRuoteSel
    std::vector<std::int32_t> conta;      // counted draws up to e, e = 0..n
    std::vector<std::int32_t> ritardo;    // (e * 91 + number)
    std::vector<std::int32_t> ritardoMassimo;
    std::vector<std::int32_t> frequenza;

    [[nodiscard]] std::size_t cella(int e, int numero) const { return std::size_t(e) * 91 + std::size_t(numero); }
};

// Every draw 1..NumeroEstrazioni of the Lotto archive over its selected wheels (the caller has
// checked that one is). Esc does not stop it.
[[nodiscard]] Serie Calcola(const cl_archivio &lotto, Progress &progresso = NullProgress::instance());
// The same into the series of an earlier run, reusing its buffers.
void Calcola(const cl_archivio &lotto, Serie &s, Progress &progresso = NullProgress::instance());

// The highest value of a series at draw e and its number (the smallest among equals; 0 when
// every value is 0).
struct Capo
{
    std::int32_t valore = 0;
    int numero = 0;
};
[[nodiscard]] Capo Massimo(const Serie &s, const std::vector<std::int32_t> &serie, int e);

// The full height of the delay chart: round(1.3 x MTMR) over the run's draws and wheels; of
// the frequency chart: round(1.3 x N x the chance of a number on one of the wheels).
[[nodiscard]] int ScalaRitardi(const Serie &s);
[[nodiscard]] int ScalaFrequenze(const Serie &s);

// The frequencies at draw e over the theoretical frequency, with the highest (h), the lowest
// (g) and the mean; valido is false before the first counted draw.
struct Rapporti
{
    bool valido = false;
    std::vector<double> r; // 1..90
    double massimo = 0, minimo = 20000, media = 0;
    int h = 0, g = 0;
};
[[nodiscard]] Rapporti CalcolaRapporti(const Serie &s, int e);

// The timer interval of speed index 0..4 ("x1".."x5"): 200, 100, 67, 50, 40 ms.
[[nodiscard]] int Intervallo(int indice);

} // namespace AnalisiDinamica
