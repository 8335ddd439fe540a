// Windows-1252 ("ANSI") text: the encoding of every stored text file of the program.
#pragma once

#include <QByteArray>
#include <QString>

namespace Ansi {

// Bytes of Windows-1252 text to a string. The five unassigned bytes map to the control
// characters of the same value, so every byte sequence round-trips.
[[nodiscard]] QString decode(QByteArrayView bytes);

// A string to Windows-1252 bytes; characters outside the code page become '?'.
[[nodiscard]] QByteArray encode(QStringView text);

// The Windows-1252 byte of one character, or -1 when the code page lacks it.
[[nodiscard]] int byteOf(QChar c);

} // namespace Ansi
