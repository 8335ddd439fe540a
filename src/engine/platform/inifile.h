// INI files with the rules of the Windows profile functions that the program relies on:
// section and key names match without regard to case, the blanks around a value are not
// part of it, a read is cut at a cap, writing a key replaces its line or adds it to its
// section, and a missing section is appended at the end of the file. Every call is a
// complete file access; writes go through a temporary file and a rename.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace IniFile {

// The value of key in section, cut to cap characters; nullopt when the file, the section
// or the key is missing. A key present with nothing after "=" gives an empty text.
[[nodiscard]] std::optional<QString> read(const QString &path, QStringView section,
                                          QStringView key, int cap);

// Writes key=value into section, creating the section and the file when missing. A file
// that is there but cannot be read is left as it is: false, and *error says why; so is the
// file when the section, the key or the value holds a line end (CR or LF), which would
// become a line of its own.
bool write(const QString &path, QStringView section, QStringView key, QStringView value,
           QString *error = nullptr);

// Removes a key; true when the file was rewritten or had nothing to remove.
bool remove(const QString &path, QStringView section, QStringView key, QString *error = nullptr);

// The section names of a file, and the key names of one section, in file order.
[[nodiscard]] QStringList sections(const QString &path);
[[nodiscard]] QStringList keys(const QString &path, QStringView section);

} // namespace IniFile
