// The pairs hit in one draw (of one Lotto wheel), by rank, over the active positions and
// the selected numbers: Ambo, two drawn numbers; Ambata, a drawn number with every other
// selected number.
#pragma once

#include <cstdint>
#include <vector>

class cl_archivio;

namespace TabelleAmbi {

class ColpiAmbi
{
public:
    // posizioni: flags 1..; selezionati: flags 1..nn.
    ColpiAmbi(int nn, std::vector<char> posizioni, std::vector<char> selezionati, bool ambata);
    // The selection of the archive.
    ColpiAmbi(const cl_archivio &a, int nn, std::vector<char> posizioni, bool ambata);

    [[nodiscard]] int nn() const { return m_nn; }
    [[nodiscard]] bool selezionato(int n) const { return n >= 1 && n <= m_nn && m_sel[std::size_t(n)]; }
    // Most hits one draw (one wheel) can give.
    [[nodiscard]] int massimo() const;
    // The ranks of the pairs hit by the numbers of a draw row whose position p sits at
    // riga[p - 1] (0 = no number), written to out; their count.
    int colpi(const std::uint8_t *riga, int *out) const;

private:
    int m_nn;
    std::vector<int> m_posizioni; // the active positions, ascending
    std::vector<char> m_sel;
    std::vector<int> m_elenco;    // the selected numbers, ascending
    std::vector<int> m_base;      // the rank of pair a < b is m_base[a] + b
    bool m_ambata;
};

} // namespace TabelleAmbi
