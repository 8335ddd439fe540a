// The default stakes table: an amount for each bet kind 1..7 and count of numbers 1..10,
// kept in the settings file, section "Stampa", keys "Poste<kind>.<count>".
#pragma once

#include <platform/vbnumerics.h>

#include <array>

namespace Principale {

// 70 cells; the cell of kind s and count n is (s - 1) + (n - 1) * 7.
using TabellaPoste = std::array<Vb::Currency, 70>;

// True for the cells that carry meaning (kinds 1..5 with n >= s, kinds 6 and 7 with any n).
[[nodiscard]] constexpr bool CellaPosteValida(int sorte, int numeri)
{
    if (numeri < 1 || numeri > 10)
        return false;
    return (sorte >= 1 && sorte <= 5 && numeri >= sorte) || sorte == 6 || sorte == 7;
}

[[nodiscard]] TabellaPoste &Poste();
[[nodiscard]] Vb::Currency Posta(int sorte, int numeri);
// The stake of a cell of a given table; 0 for a cell without meaning.
[[nodiscard]] Vb::Currency Posta(const TabellaPoste &poste, int sorte, int numeri);
void ImpostaPosta(int sorte, int numeri, Vb::Currency valore);

// The price of one SuperEnalotto column: the setting "Generale", "ColonnaSE", 1 euro when it
// is not set. Every cost and check of the SuperEnalotto reads it here.
[[nodiscard]] Vb::Currency PrezzoColonnaSE();

// Loads the table from the settings; a value that is not a number keeps the cell as it was.
void LeggiPoste();
// Writes the meaningful cells to the settings.
void ScriviPoste();

} // namespace Principale
