// Files are never lost: every data file is written whole to a temporary file in its folder,
// forced to the disk and read back, and only then renamed over the live one, after the
// optional backup copy (staged and checked the same way).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace SafeFile {

// Writes data to path through a temporary file and a rename. When backupPath is given and
// the live file exists, its bytes are staged there too, and the backup is replaced just
// before the live file: when any write fails (a full disk, say), neither is touched.
// On failure *error says why, naming the cause (in Italian).
bool save(const QString &path, const QByteArray &data, QString *error = nullptr,
          const QString &backupPath = QString());

// Adds data at the end of a regular file, made when missing. When a write fails (a full
// disk, say) the file is cut back to its length before: it is left as it was. Anything but a
// regular file (a folder, a FIFO, a device) is refused, without waiting on it, and so is a
// file with more than one name (a hard link may lie outside the folder of the path). On
// failure *error says why, naming the cause (in Italian).
bool append(const QString &path, const QByteArray &data, QString *error = nullptr);

// Reads a whole file; false (and *error) when it cannot be opened or read.
bool load(const QString &path, QByteArray *data, QString *error = nullptr);

// Reads a whole file of at most `limit` bytes. A longer file is refused before a byte of it is
// read, and one that grows past the limit while it is read; *error then names the file and
// the limit.
bool loadAtMost(const QString &path, qint64 limit, QByteArray *data, QString *error = nullptr);
// The same for a format whose first headSize bytes give the file's own largest length
// (limitOf is given fewer bytes when the file is shorter).
bool loadAtMost(const QString &path, qint64 headSize,
                const std::function<qint64(QByteArrayView head)> &limitOf, QByteArray *data,
                QString *error = nullptr);

// Copies a file through save(): the copy is whole, or the target is left as it was.
bool copy(const QString &from, const QString &to, QString *error = nullptr);

// True when a file can be created in folder; otherwise *error names the cause.
bool canWriteIn(const QString &folder, QString *error = nullptr);

// The system error number of this thread's last failed call above (0 when none, or when
// the cause was not a system error).
[[nodiscard]] int lastOsError();

// Test seam: the saves of this process behave as on a disk with room for `bytes` more
// bytes; the write that goes past it fails as on a full disk. A negative value ends it.
void simulateFreeSpace(qint64 bytes);

} // namespace SafeFile
