// The script editor's settings (INI section "Quillex"): how a stored value reads as a
// number, "&H" hexadecimal colours included, and the engine's time-out with its status text.
#pragma once

#include <QString>
#include <QStringView>

namespace ImpostazioniQuillex {

// The number at the start of a stored text: "&H" gives hexadecimal digits (a final "&"
// marks a long value, so "&H00009600&" is 38,400); a text with no number is 0.
[[nodiscard]] double numero(QStringView testo);

struct TempoLimite
{
    int millisecondi = -1; // -1 none, 0 continuous checking, else the limit
    QString testo;         // the status panel's text
};

// The time-out choice k of the settings dialog: 0 none, 1 continuous checking, k above 1
// (k - 1) x 10 seconds.
[[nodiscard]] TempoLimite tempoLimite(int k);

} // namespace ImpostazioniQuillex
