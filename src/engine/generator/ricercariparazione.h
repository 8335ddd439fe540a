// Record search by column removal and repair (g = i, no conditioning): a random column goes
// whatever it covers, then random swaps that leave no more targets short repair the damage.
#pragma once

#include "generator/ricercaortogonale.h"

#include <functional>
#include <unordered_map>

namespace generatore {

class cl_RicercaRiparazione : public cl_RicercaOrtogonale
{
public:
    using cl_RicercaOrtogonale::cl_RicercaOrtogonale;

    // Read before every repair swap: true for pairs of simultaneous swaps ("2 sost").
    std::function<bool()> dueSostituzioni;
    // Acceptance of the repair swaps: at 0 a swap is kept only when no more targets fall
    // short; above 0 a swap leaving d more targets short is kept with probability
    // exp(-d / temperatura). The search itself raises it while a repair does not progress.
    double temperatura = 0;

    void RicercaPrimatoRiparazione();

    // Targets short of prizes since the search started (0: the system covers what it did).
    [[nodiscard]] std::int64_t targetPersi() const;
    void ScartaColonna(std::int64_t c);
    // One swap (two in two different columns), kept by the acceptance rule above. Most swaps
    // aim at a short target: a column holding all of it but one position takes that position.
    void ScambioRiparatore();
    void DoppioScambioRiparatore();

private:
    struct Scambio
    {
        std::int64_t a;
        int b, h, x;
    };
    Scambio scambioCasuale(std::int64_t escludi);
    // A swap that puts a short target whole into a column; false when none is at hand.
    bool scambioMirato(std::int64_t escludi, Scambio &s);
    Scambio scegliScambio(std::int64_t escludi);
    bool accetta(std::int64_t aumento);
    // Applies x in slot b of column a and keeps the list of short targets.
    void esegui(std::int64_t a, int b, int x);
    void aggiornaCorto(std::int64_t r);
    // Repairs until nothing is short, cooling the acceptance; false when stopped.
    bool ripara();

    std::int64_t m_scopertiIniziali = 0;
    std::vector<std::int64_t> m_corti;                       // targets short of prizes
    std::unordered_map<std::int64_t, std::size_t> m_indiceCorti; // rank -> index in m_corti
    std::vector<std::int64_t> m_persi;
    std::vector<std::int64_t> m_candidate;
};

} // namespace generatore
