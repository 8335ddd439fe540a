// The common load step of the windows: icon by the window's "Tag", flat edges, pictures of
// the buttons by their "Tag"; and the pictures of a toolbar's buttons by their key. The
// pictures come from the program's image list (kvmain.ImageList1).
#pragma once

class QToolBar;
class QWidget;

namespace Principale {

// Icon from the "Tag" property of the window, flat edges on its lists and text boxes, the
// window at the top-left of its container when inAlto, the button pictures. Each step on
// its own: one that cannot be done is skipped.
void PreparaForm(QWidget &finestra, bool inAlto);
// Every push button of the window with a non-empty "Tag" gets the picture of that key; a
// key with no picture leaves the button as it is.
void ImmaginiPulsanti(QWidget &finestra);
// Each button (action) of the toolbar with a non-empty key (its "Key" property, else its
// object name) gets the picture of that key; "elabora" and "tabella" without a tooltip get
// their standard tooltips.
void ImpostaToolbar(QToolBar &barra);

} // namespace Principale

namespace modCvGraph {

// A thin flat edge in place of the sunken one on the window's lists, text boxes, tree views
// and rich-text boxes.
void BordiPiattiForm(QWidget &finestra);

} // namespace modCvGraph
