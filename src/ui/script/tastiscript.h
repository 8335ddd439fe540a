// The keystroke notation of SequenzaTasti: characters as they stand, named keys in braces
// ({ENTER}, {TAB}, {ESC}, {F1}..{F16}, {LEFT} ...), "~" for Enter, and the prefixes "+"
// (Shift), "^" (Ctrl) and "%" (Alt) for the next key or the group in parentheses.
#pragma once

#include <QList>
#include <QString>

namespace TastiScript {

struct Tasto
{
    int tasto = 0;                 // Qt::Key
    Qt::KeyboardModifiers modificatori;
    QString testo;                 // the text the key types (empty for named keys)
};

[[nodiscard]] QList<Tasto> leggi(const QString &sequenza);

} // namespace TastiScript
