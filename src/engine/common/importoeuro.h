// Euro amounts typed in a money box: reading, writing and rounding to five cents.
#pragma once

#include <platform/vbnumerics.h>

#include <QString>

// The rules of the euro box `txteuro`.
namespace ImportoEuro {

// The amount of a text in the Italian format; 0 when empty or not a number.
[[nodiscard]] Vb::Currency valore(const QString &testo);
// The amount as money text ("1.234,50").
[[nodiscard]] QString testo(Vb::Currency valore);
// Rounded to a multiple of 0.05: with c the amount in whole cents, r = c mod 5 is dropped and
// 5 cents added when r > 2.
[[nodiscard]] Vb::Currency arrotonda(Vb::Currency valore);
// The text a box shows after the rounding: testo(arrotonda(valore(t))).
[[nodiscard]] QString testoArrotondato(const QString &t);
// Typed characters the box accepts: digits and the comma (backspace and Enter are keys).
[[nodiscard]] bool carattereAmmesso(QChar c);

} // namespace ImportoEuro
