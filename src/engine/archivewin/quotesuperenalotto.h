// The prize data of one SuperEnalotto draw as the prize archive window shows them: winners
// of the six categories and of the six SuperStar categories, their prizes, the contest's
// pools and their exact Currency total.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

#include <platform/vbnumerics.h>

class cl_archivio;

namespace QuoteSuperEnalotto {

// The prize record of one draw as the archive keeps it.
struct Valori
{
    std::array<std::int32_t, 6> vincitori{};          // categories "Punti 6".."Punti 2"
    std::array<Vb::Currency, 6> premi{};
    std::array<std::int32_t, 6> vincitoriSuperstar{}; // "5 stella".."0 stella"
    std::array<Vb::Currency, 6> premiSuperstar{};
    Vb::Currency montepremi = 0, jackpot = 0, ulteriore = 0;
};

// The record of draw e; every value 0 for a draw without prize data (or outside the archive).
[[nodiscard]] Valori valori(const cl_archivio &superenalotto, int e);

struct Quote
{
    std::array<QString, 12> vincitori; // 0..5 categories "Punti 6".."Punti 2", 6..11 "5 stella".."0 stella"
    std::array<QString, 15> importi;   // the same twelve prizes, then pool, carried jackpot, further amount
    QString totale;                    // the three pools' sum and " €"
};

// The texts of draw e (money with two decimals and digit grouping); every value 0 for a draw
// without prize data.
[[nodiscard]] Quote quote(const cl_archivio &superenalotto, int e);

} // namespace QuoteSuperEnalotto
