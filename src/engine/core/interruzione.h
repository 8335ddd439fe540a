// The text every window and message gives for a long run the user stopped with Esc.
#pragma once

#include <QString>

namespace Principale {

// A label's whole text after the stop, or the first sentence of a message that goes on to
// say what was left undone.
[[nodiscard]] inline QString ElaborazioneInterrotta()
{
    return QStringLiteral("Elaborazione interrotta dall'utente.");
}

// The short notice the boards and their statistics windows give in a label or a status bar;
// the figures on show are those of the run before.
[[nodiscard]] inline QString ElaborazioneInterrottaBreve()
{
    return QStringLiteral("Elaborazione interrotta.");
}
} // namespace Principale
