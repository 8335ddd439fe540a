// Files are never lost: every data file is written whole to a temporary file in its folder
// and renamed over the live one, after the optional backup copy.
#pragma once

#include <QByteArray>
#include <QString>

namespace SafeFile {

// Writes data to path through a temporary file and a rename. When backupPath is given and
// the live file exists, it is first copied there (itself through a temporary file).
// On failure the live file is untouched and *error says why (in Italian).
bool save(const QString &path, const QByteArray &data, QString *error = nullptr,
          const QString &backupPath = QString());

// Reads a whole file; false (and *error) when it cannot be opened.
bool load(const QString &path, QByteArray *data, QString *error = nullptr);

} // namespace SafeFile
