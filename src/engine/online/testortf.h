// The text of a rich-text (RTF) file, read as plain text: the release notes of a program
// update. Control words and groups that hold no text are dropped; paragraphs become line
// breaks; "\'hh" is a Windows-1252 character. Anything that is not RTF is returned as it is.
#pragma once

#include <QByteArray>
#include <QString>

namespace TestoRtf {

[[nodiscard]] QString testo(const QByteArray &rtf);

} // namespace TestoRtf
