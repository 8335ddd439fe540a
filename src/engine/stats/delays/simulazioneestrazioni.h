// Draw simulation: a random test formation, a number of random draws of a game, and how
// often and after which delays the formation reaches a sorte, beside the theory (expected
// presences and frequency, the theoretical record delay and mean of the maximum delays).
// Runs accumulate the largest record delay and the mean of the records until a reset.
#pragma once

#include <platform/progress.h>

#include <QList>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace SimulazioneEstrazioni {

struct Parametri
{
    std::int32_t estrazioni = 1000; // K, draws to simulate
    int sorte = 1;                  // s (0 on the 10eLotto: every draw is a presence)
    int ruote = 1;                  // W, Lotto wheels (1 for the other games)
    int numeri = 1;                 // n, numbers played
    int estratti = 5;               // NE, numbers per draw (per wheel on the Lotto)
    int numeriGioco = 90;           // NN
};

struct Teoria
{
    double mtmr = 0;
    double mtrs = 0;
    double p = 0;                  // probability that one simulated draw is a presence
    double presenzeAttese = 0;     // p x K, rounded half to even
    double frequenzaAttesa = 0;    // W x K x sum over g of P(g hits) x C(g, s), rounded
};

[[nodiscard]] Teoria CalcolaTeoria(const Parametri &p);

// The random source of the runs: seeded once per run (from the clock in the program, with
// a fixed seed in tests).
using Generatore = std::mt19937;

struct Esito
{
    QList<std::int16_t> formazione;  // the test formation, in the order drawn
    std::int64_t simulate = 0;       // draws simulated (fewer than K after Esc)
    std::int64_t presenze = 0;
    std::int64_t frequenza = 0;
    std::int64_t ritardoCorrente = 0;
    std::int64_t record = -1;        // -1 when no presence closed a delay
    std::vector<std::int64_t> ritardiSimulati; // presences per closed delay length 0..record
};

// One run. nuovoMassimo is called whenever a closed delay beats `massimo` (the largest
// record since the last reset), with the new value.
[[nodiscard]] Esito Simula(const Parametri &p, Generatore &g, std::int64_t massimo = -1,
                           const std::function<void(std::int64_t)> &nuovoMassimo = {},
                           Progress &progress = NullProgress::instance());

// The accumulators over the runs since the last reset. A run without any presence has no
// record and is left out of the mean.
struct Accumulo
{
    int numeroSimulazioni = 0;
    std::int64_t sommaMaxStorici = 0;
    std::int64_t maxStoricoRilevato = 0;

    void aggiungi(const Esito &e);
    [[nodiscard]] double media() const
    {
        return numeroSimulazioni ? double(sommaMaxStorici) / numeroSimulazioni : 0.0;
    }
};

} // namespace SimulazioneEstrazioni
