// Walks, one at a time, through every combination of N Lotto wheels taken from a set of
// available wheels (1 Bari .. 10 Venezia, 11 Nazionale), in lexicographic order of the sets
// written in ascending wheel order; it only says which wheels form the current one.
//
// Calling order: set naz; mark the available wheels (impostatutte or setRuota); set
// nruotecomb; doFirst; then read the combination and, unless finito, doNext and repeat.
#pragma once

#include <QString>

#include <array>

class clCombinatoreR
{
public:
    short nruotecomb = 0; // N, the wheels of each combination (0: every available wheel)
    bool finito = false;  // the current combination is the last one
    bool naz = false;     // wheels 1..11 when true, 1..10 otherwise

    // Marks wheel 1..11 available or not.
    void setRuota(int r, bool valore);
    // The members, "Ba.Fi.Nz"; empty for an empty combination.
    [[nodiscard]] QString getStrRuote() const;
    void doFirst();
    void doNext();
    // The current combination, flags by wheel 1..11 (index 0 unused).
    [[nodiscard]] std::array<bool, 12> getRuote() const { return m_combinazione; }
    // Every wheel 1..T available (T = 11 with naz, else 10).
    void impostatutte();

private:
    [[nodiscard]] int ultima() const { return naz ? 11 : 10; }
    bool avanzaRuota(int i);
    void verificaFine();

    std::array<bool, 12> m_disponibili{};
    std::array<bool, 12> m_combinazione{};
};
