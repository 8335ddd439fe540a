// Placing and arranging the child windows of the MDI area: a window is kept inside the area,
// and the arranging commands (cascade, tile, minimise all, arrange icons, close all) work on
// the document windows only; desktop tools such as the notes, marked once, are left alone.
#pragma once

#include <QList>
#include <QRect>

class QMdiArea;
class QMdiSubWindow;

namespace Disposizione {

// g moved, and shrunk where it is larger, so that it lies inside area.
[[nodiscard]] QRect dentro(const QRect &g, const QRect &area);

// Marks a child window as a desktop tool, which the arranging commands leave alone.
void segnaStrumento(QMdiSubWindow *s);
[[nodiscard]] bool strumento(const QMdiSubWindow *s);
// The child windows that are documents, in the order they were opened.
[[nodiscard]] QList<QMdiSubWindow *> documenti(const QMdiArea &area);

// Cascade from the top-left corner, each window keeping its size where it fits.
void sovrapponi(QMdiArea &area);
// Side by side in a grid that fills the area.
void affianca(QMdiArea &area);
void riduciTutte(QMdiArea &area);
// The minimised windows in a row along the bottom edge.
void disponiIcone(QMdiArea &area);
void chiudiTutte(QMdiArea &area);

// Puts a child window inside its area (after it was placed or sized there).
void portaDentro(QMdiSubWindow &s);

// Places s beside rif, to its right or else below it, where the area has room for it
// whole; without room it stays where it is.
void accanto(QMdiSubWindow &s, const QMdiSubWindow &rif);

} // namespace Disposizione
