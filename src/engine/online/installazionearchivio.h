// A whole archive downloaded as a zip, checked and installed: the zip must hold exactly one
// entry, the archive's own file name (no folder, no ".."), not larger than kMassimo; its
// bytes must be an archive of the right game that the archive object would read. Only then
// the file in use is replaced, through the safe save with its backup copy
// ("Backup_" + its name; a file in use that is no good archive, or one that stands where a file
// was refused at reading, leaves the backup of the last good archive as it is, and so does
// one holding fewer draws or ending earlier than the backup: a second short archive installed
// never takes the backup of the longer one). An archive holding fewer draws, or ending
// earlier, than the one in use is installed only when the user agrees.
// Any failure leaves the file in use byte for byte as it was.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class cl_archivio;

namespace InstallazioneArchivio {

// Largest archive entry accepted (a full SuperEnalotto archive is about 5 MB).
inline constexpr qint64 kMassimo = 16 * 1024 * 1024;
// A downloaded file shorter than this is an error page, not a zip.
inline constexpr qint64 kMinimoZip = 30;

// The name of a game's zip: its archive file name with ".db" replaced by ".zip".
[[nodiscard]] QString nomeZip(const QString &nomeArchivio);

// The bytes of the one entry named nomeArchivio in the zip file; false with *errore (in
// Italian) for a missing, damaged or short file, another entry, a folder or a size over
// the limit.
bool leggiZip(const QString &zip, const QString &nomeArchivio, QByteArray *contenuto, QString *errore);

// Asked (Italian question) before an archive shorter than the one in use replaces it; true
// installs it.
using Conferma = std::function<bool(const QString &domanda)>;

// Checks the zip against the game of the archive object and replaces its file. The object
// itself is not read again (the caller does it). False with *errore on any refusal; an
// archive shorter than the one in use is refused without conferma or when it answers false.
bool installa(const QString &zip, const cl_archivio &archivio, QString *errore, const Conferma &conferma = {});

} // namespace InstallazioneArchivio
