// The progression file (".pgs"): one item a line (CR LF) as a sequential write gives it:
// 1 initial stake, 2 increment, 3 capital, 4 amount goal switch (1/0), 5 amount goal, 6 its
// curve, 7 percentage goal switch, 8 percentage goal, 9 its curve, 10 numbers per ticket,
// 11 tickets, 12 wheels (11 = all), 13 sorte (6 estratto determinato), 14 draws N,
// 15 recovery draws, 16 the description (quoted), then N quoted stake texts in Italian money
// notation without grouping ("1234,50").
#pragma once

#include "progressione.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace FileProgressione {

struct Contenuto
{
    Progressioni::Parametri parametri;
    QString descrizione;
    std::vector<Vb::Currency> poste; // draws 1..N
};

// The stake text of a stake: two decimals with a comma, no grouping, on any locale.
[[nodiscard]] QString testoPosta(Vb::Currency posta);

// The file of a run; the count of stakes must be parametri.estrazioniGioco.
[[nodiscard]] QByteArray scrivi(const Contenuto &c);

// The whole file; nullopt for a damaged one: an item missing or of the wrong kind, a count of
// draws outside 1..1000, another number of stake texts than it (nothing may follow the
// last), or a stake text that is no amount.
[[nodiscard]] std::optional<Contenuto> leggi(QByteArrayView contenuto);

} // namespace FileProgressione
