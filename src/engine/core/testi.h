// Number-list texts and small text utilities shared by every window.
#pragma once

#include <platform/vbnumerics.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace Principale {

// Elements 1..end greater than 0, in order, joined by "."; two digits each with dueCifre.
[[nodiscard]] QString StringaNumeri(const QList<std::int16_t> &numeri, bool dueCifre);
// Elements 0..end, each formatted "00", joined by ".".
[[nodiscard]] QString StringaVettore(const QList<double> &valori);
// The indices 1..end whose flag is non-zero, formatted "00", joined by ".".
[[nodiscard]] QString StringaSelezionati(const QList<int> &flags);
[[nodiscard]] QString StringaSelezionati(const QList<bool> &flags);
// The text without its last character.
[[nodiscard]] QString TogliUltimo(const QString &testo);
// Splits at every separator character; parts[0] stays empty, pieces from index 1.
void DividiTesto(const QString &testo, const QString &separatori, QStringList &parti);
// Sum over the characters of the set of their occurrences (case-insensitive).
[[nodiscard]] int ContaCaratteri(const QString &testo, const QString &caratteri);
// Non-overlapping occurrences, left to right, case-insensitive; 0 when either is empty.
[[nodiscard]] int ContaOccorrenze(const QString &testo, const QString &cercato);
// The text between double quotes.
[[nodiscard]] QString Virgolette(const QString &testo);
// A text as currency with the Italian number settings ("1.234,50"); 0 when not a number.
[[nodiscard]] Vb::Currency ValutaDaTesto(const QString &testo);
// A currency value with two decimals and grouping, Italian style ("1.234,50"): its exact value
// rounded to the cent, halves away from zero; no minus sign on an amount that rounds to 0,00.
[[nodiscard]] QString FormatoValuta(Vb::Currency valore);
// Padded with blanks to the width (left-aligned when sinistra); never cut.
[[nodiscard]] QString AllineaTesto(const QString &testo, bool sinistra, int larghezza);

} // namespace Principale
