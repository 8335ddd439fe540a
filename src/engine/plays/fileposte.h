// The stakes file (".pos"): the 70 default Lotto stakes, one amount a line (CR LF) as a plain
// decimal number with "." as the decimal point, ticket size outer (1..10), bet kind inner
// (1..7). The rules a ticket's stakes must keep ("Ok" of the stakes editor).
#pragma once

#include <core/poste.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace FilePoste {

// The largest stakes file: 70 lines of at most 23 bytes (the widest currency amount,
// "-922337203685477.5808", and CR LF) are 1,610 bytes; with room for blank lines after them.
inline constexpr qint64 kMassimoByte = 4096;

// Line k (0..69) holds kind k % 7 + 1 of size k / 7 + 1: the table's own cell order.
[[nodiscard]] QByteArray scrivi(const Principale::TabellaPoste &poste);
// The 70 amounts, separated by line ends or commas; nullopt unless all 70 read as numbers
// (blank lines after them allowed).
[[nodiscard]] std::optional<Principale::TabellaPoste> leggi(QByteArrayView contenuto);

// The refusal of a ticket of n numbers whose stakes total totale: not a multiple of 0.50
// euro, or above 200 euro; empty when the ticket may be played.
[[nodiscard]] QString controllaTotale(int n, Vb::Currency totale);

[[nodiscard]] QString PaginaAiuto();

} // namespace FilePoste
