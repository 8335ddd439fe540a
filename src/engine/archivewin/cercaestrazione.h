// Finding a draw of an archive by its date or by a typed number, as the archive windows and
// the draws browser do.
#pragma once

#include <QDate>
#include <QString>

class cl_archivio;

namespace CercaEstrazione {

// The draw held on the date; otherwise the first draw held the day before or after; 0 when
// none.
[[nodiscard]] int perData(const cl_archivio &a, const QDate &data);

// The draw a typed answer names: its leading number rounded to the nearest whole number
// (halves to even); 0 when it names none of 1..NumeroEstrazioni (also a value that rounds
// to 0).
[[nodiscard]] int perNumero(const cl_archivio &a, const QString &risposta);

} // namespace CercaEstrazione
