// The arithmetic of the text reader: the speeds and pitches of its settings on the scale of
// the speech engine, and the test text read in its settings dialog.
#pragma once

#include <QString>

#include <array>

namespace Lettore {

// Speeds as the settings store them (words per minute, roughly): the range offered by the
// slider and the normal speed, which is the engine's own.
constexpr int kVelocitaMinima = 50;
constexpr int kVelocitaNormale = 170;
constexpr int kVelocitaMassima = 350;

// A speed (or pitch) of the settings on the engine's scale -1..1: the normal value 170 is 0,
// the lowest -1, the highest 1, linear in between and cut at the ends.
[[nodiscard]] double scalaMotore(int valore);
// The inverse, rounded to a whole number (halves to even).
[[nodiscard]] int daScalaMotore(double valore);

// The test text: the wheel's name and a blank, then each number as the plain number text
// (with its leading blank) followed by a blank: "Bari  12  5  90  1  33 ".
[[nodiscard]] QString testoProva(const QString &ruota, const std::array<int, 5> &numeri);

} // namespace Lettore
