// How wide a window must be for the window manager to write its caption whole, with the
// icon and the buttons of the title bar beside it.
#pragma once

class QWidget;

namespace LarghezzaTitolo {

// The smallest frame width, pixels, at which the caption of w is not cut.
[[nodiscard]] int minima(const QWidget &w);

} // namespace LarghezzaTitolo
