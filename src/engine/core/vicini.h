// The two neighbours of a number on the wheel 1..90, where 1 and 90 touch.
#pragma once

namespace Principale {

// The number before n on the wheel (90 before 1); any other n just steps down by one.
[[nodiscard]] constexpr int VicinoSotto(int n) { return n == 1 ? 90 : n - 1; }
// The number after n on the wheel (1 after 90); any other n just steps up by one.
[[nodiscard]] constexpr int VicinoSopra(int n) { return n == 90 ? 1 : n + 1; }

} // namespace Principale
