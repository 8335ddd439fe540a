// The prize data of one SuperEnalotto draw as the prize archive window shows them: winners
// of the six categories and of the six SuperStar categories, their prizes, the contest's
// pools and their exact Currency total.
#pragma once

#include <QString>

#include <array>

class cl_archivio;

namespace QuoteSuperEnalotto {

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
