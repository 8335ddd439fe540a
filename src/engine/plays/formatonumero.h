// Numbers as the tables of the plays show them: a fixed count of decimals with the Italian
// decimal comma, the thousands grouped by "." (the number format of the money amounts).
#pragma once

#include <QString>

#include <vector>

namespace Giocate {

// v with d decimals (0..8), rounded as the number formats do (the value's 15-digit text,
// halves away from zero); a value that rounds to zero has no minus sign. With raggruppa the
// whole part is grouped by thousands.
[[nodiscard]] QString FormatoNumero(double v, int d, bool raggruppa = true);

// FormatoNumero with a fixed count of decimals for a whole table: the text of each rounded
// value is made once and shared by every cell that shows it (a table of probabilities
// repeats few of them).
class TestiNumeri
{
public:
    explicit TestiNumeri(int d);
    // Valid until the next call.
    [[nodiscard]] const QString &testo(double v);

private:
    int m_d;
    QString m_altro; // a text not kept
    std::vector<QString> m_testi; // by units of 10^-d, for the small non-negative values
};

} // namespace Giocate
