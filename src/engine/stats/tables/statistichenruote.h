// Statistics over N wheels: for every size N = 1..T (T = 10, or 11 with the Nazionale),
// over all groups of N Lotto wheels and all selected numbers (Ambata) or pairs of selected
// numbers (Ambo), the group and the number or pair with the largest delay on the group (the
// smallest of its delays on the member wheels) or the largest frequency (the sum of its
// frequencies on them). Ties go to the earlier group in the order of clCombinatoreR, then to
// the smaller number or pair; for the delays of numbers, equal delays go to the larger sum
// of the successive new minima met along the member wheels.
//
// Delays count the active draws of the range up to finric; frequencies count the active
// draws of the range. The pairs read the archive's pair tables (ContaAmbi), computed here
// when not current.
#pragma once

#include <platform/progress.h>

#include <vector>

class cl_archivio;

namespace NRuote {

enum Sorte { Ambata = 1, Ambo = 2 };
enum Misura { Ritardi = 0, Frequenze = 1 };

// The best of one size: a number (b = 0) or a pair a < b; its group's wheels ascending and
// its value on each. a = 0 when the search did not get to this size.
struct Migliore
{
    int a = 0, b = 0;
    std::vector<int> ruote;
    std::vector<int> valori;
    [[nodiscard]] int somma() const;
};

struct Risultato
{
    int ruote = 10;                // T
    std::vector<Migliore> perTaglia; // index 1..T
};

// The per-wheel values of the candidates: valori[i * 12 + w] for candidate i (numbers
// 1..90 as selected, or the pairs of selected numbers, ascending) and wheel w = 1..11.
struct Candidati
{
    std::vector<int> a, b; // b = 0 for numbers
    std::vector<int> valori;
};
[[nodiscard]] Candidati LeggiCandidati(cl_archivio &a, int sorte, int misura);

// False when stopped with Esc (delays of pairs only; the sizes not reached stay empty).
bool Calcola(cl_archivio &a, int sorte, int misura, bool nazionale, Risultato &r,
             Progress &progresso = NullProgress::instance());

// The natural delay RN of a size: 1 / P(N), P(N) = 1 - (1 - p)^N, p = 1/18 (Ambata) or
// 2/801 (Ambo).
[[nodiscard]] double RitardoNaturale(int sorte, int taglia);

} // namespace NRuote
