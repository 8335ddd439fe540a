// A toolbar laid in a window's own layout keeps every command on the bar: it is never
// narrower than its buttons, so that none of them goes into the overflow menu.
#pragma once

class QToolBar;

namespace BarraIntera {

// Keeps the bar at least as wide as all its shown buttons, also when actions are added,
// shown or hidden later.
void mantieni(QToolBar &barra);

} // namespace BarraIntera
