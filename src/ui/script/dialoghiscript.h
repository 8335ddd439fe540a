// The message and input boxes a script opens (MsgBox, InputBox), on the window thread.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace DialoghiScript {

// MsgBox: the buttons and icon of the style's codes; the code of the button pressed.
int msgBox(QWidget *proprietario, const QString &testo, int stile, const QString &titolo);
// InputBox: the text typed, nullopt when cancelled.
std::optional<QString> inputBox(QWidget *proprietario, const QString &testo, const QString &titolo,
                                const QString &predefinito);

} // namespace DialoghiScript
