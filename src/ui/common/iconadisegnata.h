// Icons the program draws itself with lines and shapes: the picture is drawn on a small square
// grid and painted again at every size the icon offers, so that every size stays sharp.
#pragma once

#include <QIcon>

#include <functional>
#include <initializer_list>

class QPainter;

namespace IconaDisegnata {

// An icon with one picture a side in `lati` (pixels), each drawn by `disegno` on a `griglia` x
// `griglia` grid scaled to the side, antialiased on a transparent ground.
[[nodiscard]] QIcon crea(double griglia, std::initializer_list<int> lati, const std::function<void(QPainter &)> &disegno);

} // namespace IconaDisegnata
