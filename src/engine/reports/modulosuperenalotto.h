// What the SuperEnalotto draw poster shows, apart from drawing it: the heading, the six numbers,
// the Jolly and the SuperStar, the rows of the prize quotes of the six categories and of the
// six SuperStar categories, and the total prize pool.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

#include <platform/vbnumerics.h>

class cl_archivio;

namespace ModuloSuperEnalotto {

// One row of quotes: the winners right-aligned left of the category, the category in the
// middle, the prize right of it (empty without winners).
struct Riga
{
    QString vincitori; // "Nessun", "al 1", "ai 3"
    QString categoria; // "'5+1'", "'3 stella'"
    QString premio;    // "31.234,56 €"
};

struct Contenuto
{
    QString intestazione; // "Concorso 98 del 21/08/2026"
    QString numeri;       // the six numbers, each followed by one blank
    QString jolly;
    QString superstar;
    std::array<Riga, 6> quote;
    std::array<Riga, 6> quoteSuperstar;
    QString montepremi;   // "MONTEPREMI TOT: 12.500.001 €"
};

// The labels of category i = 0..5: "'6'", "'5+1'", "'5'" .. "'2'"; "'5 stella'" .. "'0 stella'".
[[nodiscard]] QString categoria(int i);
[[nodiscard]] QString categoriaSuperstar(int i);
// The winners' text of a row: "Nessun" for none, "al 1", "ai " and the count otherwise.
[[nodiscard]] QString vincitori(std::int32_t n);
// The total pool in whole euros with digit grouping, then " €".
[[nodiscard]] QString montepremi(Vb::Currency totale);

// The poster's texts for draw e of the SuperEnalotto archive. A draw without prize data (or
// outside the archive) shows "Nessun" in every row and a total of 0.
[[nodiscard]] Contenuto contenuto(const cl_archivio &superenalotto, int e);

} // namespace ModuloSuperEnalotto
