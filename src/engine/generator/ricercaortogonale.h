// Record search for a guarantee equal to the numbers guessed (g = i): sweep of superfluous
// columns, neutral swaps, and a random column (exempt from the next sweeps) when no swap is found.
#pragma once

#include "generator/datigeneratore.h"

#include <cstdint>
#include <vector>

namespace generatore {

class FonteCasuale;

class cl_RicercaOrtogonale
{
public:
    // `generale` draws the kick columns, `mersenne` the swaps.
    cl_RicercaOrtogonale(cl_DatiGeneratore &dati, FonteCasuale &generale, FonteCasuale &mersenne);
    virtual ~cl_RicercaOrtogonale() = default;
    cl_RicercaOrtogonale(const cl_RicercaOrtogonale &) = delete;
    cl_RicercaOrtogonale &operator=(const cl_RicercaOrtogonale &) = delete;

    // Runs until the target count is reached or the controller of the data asks to stop; the
    // store then holds the smallest system met. Leaves `interrotto` false.
    void RicercaPrimatoOrtogonale();

    // The column count aimed at (0 with conditioning on) and whether the record met the bound.
    [[nodiscard]] std::int64_t obiettivo() const { return m_obiettivo; }
    [[nodiscard]] bool ortogonaleSimmetrico() const { return m_simmetrico; }

    // Used also by the second algorithm.
    bool RimuoviColonnaSeSuperflua(std::int64_t c);
    bool ScambioNeutroOrtogonale();
    void aggiungiColonnaCasuale();
    void eliminaColonna(std::int64_t c);
    [[nodiscard]] std::int64_t bersaglio(std::int64_t c, std::size_t t) const
    {
        return m_targetDiColonna[static_cast<std::size_t>(c - 1) * m_premi + t];
    }
    [[nodiscard]] std::size_t premi() const { return m_premi; }

protected:
    // Target lists of every column, the record and the target count.
    void prepara();
    // Fills m_guadagni with the targets column a gets when slot b takes x.
    void raccogliGuadagni(std::int64_t a, int b, int x);
    // Moves the counts from the targets of slot b to m_guadagni and puts x in the slot.
    void applicaScambio(std::int64_t a, int b, int x);
    // Restores the record; `interrotto` false.
    void concludi();
    void salvaTargetColonna(std::int64_t c);
    bool RimuoviColonneSuperflue();
    bool slotSicuro(std::int64_t a, int b) const;
    bool provaSlot(std::int64_t a, int b);
    std::int64_t rangoConSostituto(std::int64_t a, std::size_t t, int b, int x) const;
    // Keeps the present system, smaller than the record, as the new record and announces it.
    void prendiRecord();
    // Called when the passes since the last record outnumber the record's columns many times:
    // another way down from the record, which leaves a system covering what the record covers.
    // True when it took a new record. None here.
    virtual bool scendiDalRecord() { return false; }

    cl_DatiGeneratore &m_d;
    FonteCasuale &m_generale;
    FonteCasuale &m_mersenne;
    std::size_t m_premi = 0;
    std::vector<std::vector<int>> m_sottoinsiemi;   // i-subsets of slots 1..k, lexicographic
    std::vector<std::vector<std::size_t>> m_conSlot; // for each slot, the subsets holding it
    std::vector<std::int64_t> m_targetDiColonna;     // P ranks per column
    std::vector<bool> m_sospesa;                      // index 0..N
    std::vector<std::int64_t> m_guadagni;
    cl_DatiGeneratore::Istantanea m_record;
    std::int64_t m_obiettivo = 0;
    double m_limite = 0;
    bool m_simmetrico = false;
};

} // namespace generatore
