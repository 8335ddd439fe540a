// Shared by the file-reader fuzz targets: a data folder of their own in a temporary
// directory, made the program's data folder once, and messages that go nowhere.
#pragma once

#include <QByteArray>
#include <QString>

namespace CartellaFuzz {

// The data folder (ending with "/"), laid on the first call with its "Archivi" folder.
const QString &cartella();
// Writes the bytes as a file of the data folder (a plain write: a fuzzer must be fast).
void scrivi(const QString &relativo, const QByteArray &dati);
// Removes the copies of damaged files a refused read left in the folder.
void togliCopie();

} // namespace CartellaFuzz
