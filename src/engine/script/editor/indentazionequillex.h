// The block indent of the script editor: Tab over a selection puts a TAB at the start of
// every line the selection touches (and of the line after it, when it ends with a line break).
#pragma once

#include <QString>
#include <QStringView>

namespace IndentazioneQuillex {

struct Blocco
{
    int inizio = 0;      // where the replaced text starts: the start of the selection's first line
    int lunghezza = 0;   // how much of the text it replaces
    QString testo;       // the indented text, left selected
};

// Lines are separated by "\n".
[[nodiscard]] Blocco IndentaSelezione(QStringView testo, int inizio, int lunghezza);

} // namespace IndentazioneQuillex
