// The table generator: tables of formations built as step tables (steps along a formation and
// from one formation to the next), by a fixed increment from a starting formation, or as all
// formations of k numbers with a given sum; and their insertion as a new user table.
// Numbers run 1..M, the set size; the "fuori M" rule brings a larger value back into 1..M.
#pragma once

#include <platform/progress.h>

#include <QList>

#include <vector>

class cl_tabelle;

namespace GeneratoreTabelle {

using Formazioni = std::vector<std::vector<int>>;

// x less M until it is 1..M.
[[nodiscard]] int fuori(int x, int M);

struct Passo
{
    int righe = 1, colonne = 1, iniziale = 1, passoColonne = 1, passoRighe = 1;
    int fisso = 0; // 0: no fixed number
};
// The step table; empty, with conflitto set, when the fixed number already stands in one of
// the formations.
[[nodiscard]] Formazioni tabellaPasso(const Passo &p, int M, bool &conflitto);

// From the starting formation, each next one adding d to every number (fuori M) until the
// first number comes back to a value already met: M / gcd(d, M) formations.
[[nodiscard]] Formazioni incremento(const std::vector<int> &partenza, int d, int M);

// Every formation a1 < .. < ak of 1..M, in lexicographic order, whose sum (or, with
// conFuori, the sum brought into 1..M) equals the target; none for a negative target.
[[nodiscard]] Formazioni sommaFissa(int k, int somma, bool conFuori, int M,
                                    Progress &progresso = NullProgress::instance());

// Appends the formations to the store's last table and writes the file; the 1-based rows
// the store refused (its message shown for each).
QList<int> inserisci(cl_tabelle &tabelle, const Formazioni &formazioni, Progress &progresso = NullProgress::instance());

} // namespace GeneratoreTabelle
