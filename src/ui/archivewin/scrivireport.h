// Writing the text files of the archive tools: whole through a temporary file and a rename,
// or not at all with a message naming the file and the cause.
#pragma once

#include <QByteArray>
#include <QString>

// True when written; false after the message.
bool ScriviReport(const QString &file, const QByteArray &dati);
