// Classes and small helpers on lottery numbers, so that every window classifies a number
// the same way.
#pragma once

#include <QList>
#include <QString>

#include <array>

#include <cstdint>

namespace Principale {

// v reduced into 1..m by subtracting m while above it; v <= 0 unchanged.
[[nodiscard]] std::int32_t Fuori90(std::int32_t v, int m);
// The tens digit (floor of n / 10).
[[nodiscard]] int Decina(int n);
// The radicale class 0..8.
[[nodiscard]] int Radicale(int n);
// The vertible number; with strict, 0 for numbers below 10 and those ending in 0 or 9.
[[nodiscard]] int Vertibile(int n, bool stretto);
// True for 1, 2 and every prime; false for n <= 0 and composite numbers.
[[nodiscard]] bool NumeroPrimo(int n);
// Distance of a and b on a circle of m numbers.
[[nodiscard]] int DistanzaCiclometrica(int a, int b, int m);
// The Lotto wheel whose short name labels SuperEnalotto position p (0 outside 1..8).
[[nodiscard]] int RuotaPosizioneSuperEnalotto(int p);
// Sorts elements 1..end ascending in place; element 0 stays.
void OrdinaNumeri(QList<std::int16_t> &numeri);
// The classes a number belongs to by its groups: cadences, natural decades, cabalistic
// decades, figures, counter-figures, radicals and digits, in this order.
enum ClasseNumero { Cadenza = 0, DecinaNaturale, DecinaCabalistica, Figura, Controfigura, ClasseRadicale, Cifra };
constexpr int kClassiNumero = 7;
// How many groups the class has (10, 9, 9, 9, 10, 8, 9); 0 outside 0..6.
[[nodiscard]] int GruppiClasse(int classe);
// The groups 1..GruppiClasse of n (1..90) in the class, in gruppi; how many (0 for a number of
// no radical group, 2 for a digit class number of two different digits, else 1).
[[nodiscard]] int GruppiNumero(int classe, int n, std::array<int, 2> &gruppi);
// The class's item text in the lists: "Cadenze" .. "Cifre"; empty outside.
[[nodiscard]] QString NomeClasse(int classe);
// The row label of group g, the string-table text 6200 + 10 * classe + g ("Cad 0: 10.20...").
[[nodiscard]] QString EtichettaGruppo(int classe, int g);
// The short label of group g in the column headers: "C 0", "DN 0", "DC 0", "FIG 1",
// "CTFIG 1", "RAD 1", "CIF 1" .. "CIF 9/0".
[[nodiscard]] QString SiglaGruppo(int classe, int g);
[[nodiscard]] inline int Massimo(int a, int b) { return a > b ? a : b; }
[[nodiscard]] inline int Minimo(int a, int b) { return a < b ? a : b; }

} // namespace Principale
