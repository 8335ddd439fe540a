// Background highlights in the script editor's source pane, kept as the pane's extra
// selections: the error line of a run in yellow, taken away when the text is edited or the
// next run starts.
#pragma once

#include <QColor>

class QPlainTextEdit;

namespace ModHighlight {

// Highlights the pane's selection with the colour, then leaves the caret at its start.
void EvidenziaSelezione(QPlainTextEdit *casella, const QColor &colore);
// Takes away every highlight (tutte) or those of the colour; the view does not move.
void RimuoviEvidenziazione(QPlainTextEdit *casella, const QColor &colore, bool tutte);

} // namespace ModHighlight
