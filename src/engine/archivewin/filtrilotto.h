// The predefined number filters of the Lotto archive window: 57 rules over the 55 numbers of
// one draw (wheels 1..11, positions 1..5), as one pure function of the draw.
#pragma once

#include <QStringList>

#include <array>
#include <cstdint>

namespace FiltriLotto {

constexpr int kFiltri = 57;
constexpr int kRitardi = 1;         // "Ritardi all'estrazione"
constexpr int kRitardiTutte = 2;    // "Ritardi all'estrazione su tutte"
constexpr int kTriadi21 = 55;       // "Triadi di Fabarri (2+1)"

// The captions of the 57 filters, index 0..56.
[[nodiscard]] const QStringList &nomi();

using Numeri = std::array<std::array<int, 6>, 12>;     // [wheel 1..11][position 1..5]
using Flag = std::array<std::array<bool, 6>, 12>;
using Colori = std::array<std::array<std::uint32_t, 6>, 12>;

struct Esito
{
    Flag selezionati{};   // shown in normal text
    Colori sfondo{};      // background of a "Triadi di Fabarri (2+1)" find; 0 = none
    Flag conSfondo{};
};

// Applies filter S (0..56) to the numbers of a draw. A wheel not drawn holds zeros, which
// take part like any other number.
[[nodiscard]] Esito applica(int S, const Numeri &n);

// x + y = z, with the decades and the units summing the same way (reduced by 9).
[[nodiscard]] bool TriadeFabarri(int x, int y, int z);

// The background of a "Triadi di Fabarri (2+1)" find for the wheel of its pair.
[[nodiscard]] std::uint32_t coloreTriade(int ruota);

} // namespace FiltriLotto
