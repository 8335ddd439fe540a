// Record search by simulated annealing over a fixed number of columns: each thread first builds
// a system by largest coverage (the column that covers most targets still short, among many
// drawn around short targets), then, from the smallest system of its line of descent (the record,
// or a start given near it, see `sistemiIniziali`), takes one column away and anneals single
// swaps of a position in a column with the count of short targets as cost (the counts follow each
// swap: only the targets through the leaving and the entering position change). When nothing is
// short the system is a record, checked by a plain count, and the next attempt has one column
// less. The record searches of both algorithms run it when it fits
// the case (full columns, working memory at hand).
#pragma once

#include "generator/datigeneratore.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace generatore {

// The plain count: every required target (i-subset of 1..v) with the prizes of category g of
// every column summed, a column meeting the target in f >= g positions giving C(f, g). True when
// at most `ammessi` required targets fall below m prizes and, with `tuttiINumeri`, every position
// 1..v lies in some column; columns must hold k distinct positions 1..v.
[[nodiscard]] bool GaranziaRispettata(const cl_DatiGeneratore &d, const cl_DatiGeneratore::Istantanea &sistema,
                                      std::int64_t ammessi);

// The columns of a system (k positions 1..v each) as a copy of the store; empty when a column
// is not of k positions 1..v.
[[nodiscard]] cl_DatiGeneratore::Istantanea
IstantaneaDaColonne(const cl_DatiGeneratore &d, const std::vector<std::vector<int>> &sistema);

// The system becomes the store's and is announced when it has fewer columns than the store and
// meets the guarantee by the plain count; false otherwise, the store untouched.
bool ProponiPrimato(cl_DatiGeneratore &d, const std::vector<std::vector<int>> &sistema);

// How far (columns) a line of descent of the search may lag behind the record before it starts
// again from the record: two columns or a hundredth of the record, whichever is more.
[[nodiscard]] inline std::int64_t MargineLinee(std::int64_t colonneRecord)
{
    return std::max<std::int64_t>(2, colonneRecord / 100);
}

class cl_RicercaRicottura
{
public:
    cl_RicercaRicottura(cl_DatiGeneratore &dati, std::uint32_t seme) : m_d(dati), m_seme(seme) {}

    // Threads of the search (0: the processor's); seconds after which it stops keeping its
    // record (0: until stopped or at the target count).
    int thread = 0;
    double secondiMassimi = 0;
    // Read during the search: true makes every move two swaps in two different columns
    // ("2 sost"), kept or undone together.
    std::function<bool()> dueSostituzioni;
    // Systems to start from (columns of k positions 1..v, e.g. a known construction of the case
    // and what the orbit search found), smallest first. Those that meet the guarantee by the plain
    // count and have no more columns than the stored system are taken: the first as the first
    // record, announced when smaller than the stored one; the next ones within MargineLinee of
    // it, one for every two threads, as the starts of lines of descent of their own, each
    // followed by two of the chains (the annealing seldom leaves the neighbourhood of its start,
    // and of two starts of one size either may lead further). Ignored otherwise.
    std::vector<std::vector<std::vector<int>>> sistemiIniziali;

    // False, with the store untouched, when the case does not fit (a column with empty slots,
    // or no memory for one chain); the caller then runs its own search. Otherwise runs until
    // the target count is reached, the controller of the data asks to stop or the seconds run
    // out; the store then holds the smallest system met. Leaves `interrotto` false.
    bool RicercaPrimato();

    // The column count aimed at (0 with conditioning on) and whether the record met the bound.
    [[nodiscard]] std::int64_t obiettivo() const { return m_obiettivo; }
    [[nodiscard]] bool ortogonaleSimmetrico() const { return m_simmetrico; }
    // Threads that ran.
    [[nodiscard]] int threadUsati() const { return m_threadUsati; }

private:
    [[nodiscard]] std::int64_t calcolaObiettivo() const;
    [[nodiscard]] std::vector<cl_DatiGeneratore::Istantanea> prendiSistemiIniziali(cl_DatiGeneratore::Istantanea &record,
                                                                                 int linee);
    [[nodiscard]] bool adatta() const;

    cl_DatiGeneratore &m_d;
    std::uint32_t m_seme;
    std::int64_t m_obiettivo = 0;
    bool m_simmetrico = false;
    int m_threadUsati = 0;
};

} // namespace generatore
