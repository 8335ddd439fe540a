// The development matrix of a system: one byte per cell, series by rows, 0 for an empty cell.
#pragma once

#include <cstdint>
#include <vector>

// Rows 1..righe (the series), columns 1..colonne (the positions); one byte block, row by row.
struct MatriceSviluppo
{
    int righe = 0;
    int colonne = 0;
    std::vector<std::uint8_t> celle;

    MatriceSviluppo() = default;
    MatriceSviluppo(int r, int c) : righe(r), colonne(c), celle(std::size_t(r) * std::size_t(c), 0) {}

    [[nodiscard]] std::uint8_t at(int i, int j) const
    {
        return celle[std::size_t(i - 1) * std::size_t(colonne) + std::size_t(j - 1)];
    }
    std::uint8_t &at(int i, int j)
    {
        return celle[std::size_t(i - 1) * std::size_t(colonne) + std::size_t(j - 1)];
    }
    [[nodiscard]] bool dentro(int i, int j) const
    {
        return i >= 1 && i <= righe && j >= 1 && j <= colonne;
    }
    // The count of filled cells of row i from position 1 up to the first empty one.
    [[nodiscard]] int lunghezza(int i) const
    {
        int n = 0;
        while (n < colonne && at(i, n + 1) != 0)
            ++n;
        return n;
    }
    bool operator==(const MatriceSviluppo &) const = default;
};
