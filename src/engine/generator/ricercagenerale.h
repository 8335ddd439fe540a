// Record search for a guarantee below the numbers guessed (g < i): a sweep deletes the columns
// no required target needs, neutral swaps move one position of a column without leaving any
// required target short of prizes, and a random column is added when no such swap exists.
#pragma once

#include "generator/datigeneratore.h"

#include <cstdint>
#include <vector>

namespace generatore {

class FonteCasuale;

class cl_RicercaGenerale
{
public:
    cl_RicercaGenerale(cl_DatiGeneratore &dati, FonteCasuale &caso) : m_d(dati), m_caso(caso) {}

    // Runs until the target count is reached or the controller of the data asks to stop; the
    // store then holds the smallest system met. Leaves `interrotto` false.
    void RicercaPrimatoGenerale();

    // The column count aimed at (0 with conditioning on) and whether the search reached it.
    [[nodiscard]] std::int64_t obiettivo() const { return m_obiettivo; }
    [[nodiscard]] bool ortogonaleSimmetrico() const { return m_simmetrico; }

    // One sweep over the columns; true when at least one was deleted.
    bool RimuoviColonneVerificate();
    // Deletes column c when every required target keeps its prizes without it.
    bool RimuoviColonnaVerificata(std::int64_t c);
    // Makes at most one neutral swap; true when one was made.
    bool ScambioNeutro();
    // Stores a column of random positions and counts its prizes.
    void AggiungiColonnaCasuale();

private:
    [[nodiscard]] std::int64_t calcolaObiettivo() const;
    bool provaSlot(std::int64_t s, int b);
    bool VerificaPerdita(std::int64_t s, int b, int h, int x);
    bool CercaGuadagno(std::int64_t s, int b, int x);
    // The positions of column c, slot `escluso` and empty slots left out.
    [[nodiscard]] std::vector<int> posizioni(std::int64_t c, int escluso) const;

    cl_DatiGeneratore &m_d;
    FonteCasuale &m_caso;
    std::vector<std::int64_t> m_premi;
    std::vector<std::int64_t> m_perdite;
    std::vector<std::int64_t> m_guadagni;
    cl_DatiGeneratore::Istantanea m_record;
    std::int64_t m_obiettivo = 0;
    bool m_simmetrico = false;
};

} // namespace generatore
