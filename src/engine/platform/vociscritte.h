// Items of a sequential text file as the platform's "Write #" writes them: separated by
// commas or line ends; a string in double quotes (no escape for a quote inside it), any other
// item unquoted and read up to the next comma or line end, blanks around it dropped.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace VociScritte {

struct Voce
{
    QString testo;
    bool virgolette = false; // the item was a quoted string
};

// Every item of the text; nullopt when a quoted string is not closed.
[[nodiscard]] std::optional<std::vector<Voce>> leggi(QByteArrayView testo);

// A whole number item (no sign other than '-', digits only); nullopt otherwise.
[[nodiscard]] std::optional<long long> intero(const Voce &v);
// A number item as that write gives it ("12", "-3.25", ".5", "1E+15"); nullopt for a quoted
// item or any other text.
[[nodiscard]] std::optional<double> numero(const Voce &v);

// The writing side, one item a line (CR LF): a number unquoted with "." as the decimal point,
// no grouping; a string between double quotes, a double quote inside it written as a single
// quote so that every reader reads the item back whole.
[[nodiscard]] QByteArray rigaNumero(double x);
[[nodiscard]] QByteArray rigaTesto(const QString &s);

} // namespace VociScritte
