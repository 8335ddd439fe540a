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
    // exp(-d / temperatura). A repair anneals it (see ricuoci).
    double temperatura = 0;

    void RicercaPrimatoRiparazione();

    // Targets short of prizes since the search started (0: the system covers what it did).
    [[nodiscard]] std::int64_t targetPersi() const;
    void ScartaColonna(std::int64_t c);
    // One swap (two in two different columns), kept by the acceptance rule above. Most swaps
    // aim at a short target: a column holding all of it but one position takes that position.
    void ScambioRiparatore();
    void DoppioScambioRiparatore();

protected:
    // The first algorithm's way down when its passes stall (without conditioning): from the
    // record, the column that alone holds the fewest targets goes and an annealed repair
    // follows, as long as the repairs succeed.
    bool scendiDalRecord() override;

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
    // Applies x in slot b of column a and keeps the list of short targets; `raccolti` when
    // m_guadagni already holds the targets the swap creates.
    void esegui(std::int64_t a, int b, int x, bool raccolti = false);
    void aggiornaCorto(std::int64_t r);
    // Annealed repair at the present column count: the temperatura falls by steps from the
    // top; when it is frozen with targets still short, the state with the fewest short
    // targets met comes back with a few random swaps and the cooling starts again, slower.
    // True when nothing is short; false when stopped or after `congelamenti` freezes (0: no
    // limit).
    bool ricuoci(int congelamenti);
    // Puts a copy of the store back with its target lists, counts and short targets.
    void ripristinaStato(const cl_DatiGeneratore::Istantanea &copia);
    // The columns holding each position, a bit per column (valid while a repair runs: built
    // when the columns move, kept by every repair swap).
    void indicizzaColonne();
    void spostaInIndice(std::int64_t a, int h, int x);
    // The columns other than `escludi` holding all of the i positions t but one.
    void colonneQuasiComplete(const int *t, std::int64_t escludi);
    // The column whose targets are held by no other column in the fewest cases.
    [[nodiscard]] std::int64_t colonnaMenoNecessaria() const;

    std::int64_t m_scopertiIniziali = 0;
    std::vector<std::int64_t> m_corti;                       // targets short of prizes
    std::unordered_map<std::int64_t, std::size_t> m_indiceCorti; // rank -> index in m_corti
    std::vector<std::int64_t> m_persi;
    std::vector<std::int64_t> m_candidate;
    std::vector<std::int64_t> m_toccati;
    std::vector<std::uint64_t> m_colonneDi; // position p: words p * m_parole ...
    std::size_t m_parole = 0;
};

} // namespace generatore
