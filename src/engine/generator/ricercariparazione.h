// Record search by column removal and repair (g = i, no conditioning): a random column goes
// whatever it covers, then random swaps that leave no more targets short repair the damage.
#pragma once

#include "generator/ricercaortogonale.h"

#include <functional>

namespace generatore {

class cl_RicercaRiparazione : public cl_RicercaOrtogonale
{
public:
    using cl_RicercaOrtogonale::cl_RicercaOrtogonale;

    // Read before every repair swap: true for pairs of simultaneous swaps ("2 sost").
    std::function<bool()> dueSostituzioni;

    void RicercaPrimatoRiparazione();

    // Targets short of prizes since the search started (0: the system covers what it did).
    [[nodiscard]] std::int64_t targetPersi() const;
    void ScartaColonna(std::int64_t c);
    // One random swap (two in two different columns), kept when no more targets fall short.
    void ScambioRiparatore();
    void DoppioScambioRiparatore();

private:
    struct Scambio
    {
        std::int64_t a;
        int b, h, x;
    };
    Scambio scambioCasuale(std::int64_t escludi);
    void esegui(const Scambio &s);
    void annulla(const Scambio &s);

    std::int64_t m_scopertiIniziali = 0;
};

} // namespace generatore
