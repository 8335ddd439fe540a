// Numbers as the tables of the plays show them: a fixed count of decimals with the Italian
// decimal comma, the thousands grouped by "." (the number format of the money amounts).
#pragma once

#include <core/combinatoria.h>

#include <QString>

#include <cmath>
#include <cstdint>
#include <vector>

namespace Giocate {

// v with d decimals (0..8), rounded as the number formats do (the value's 15-digit text,
// halves away from zero); a value that rounds to zero has no minus sign. With raggruppa the
// whole part is grouped by thousands.
[[nodiscard]] QString FormatoNumero(double v, int d, bool raggruppa = true);
// A whole number with its thousands grouped, every digit exact (past 2^53 too).
[[nodiscard]] QString FormatoIntero(Principale::Intero128 v);

// FormatoNumero with a fixed count of decimals for a whole table: the text of each rounded
// value is made once and shared by every cell that shows it (a table of probabilities
// repeats few of them). The texts of the small non-negative values are kept for the life of
// the program and shared by every table, as literals are: a cell that holds one costs no
// reference count, neither when it is set nor when the grid is freed.
class TestiNumeri
{
public:
    explicit TestiNumeri(int d);
    // Valid until the next call.
    [[nodiscard]] const QString &testo(double v)
    {
        // The cells' usual case, a value already seen: its units of 10^-d, plainly away from a
        // half (as FormatoNumero rounds), index the texts made.
        const double x = v * m_scala;
        if (x >= 0 && x < double(kMassimo)) {
            const auto intera = std::uint64_t(x);
            const double resto = x - double(intera);
            if (std::fabs(resto - 0.5) > (x + 1.0) * 1.0e-13) {
                const std::size_t unita = std::size_t(intera) + (resto > 0.5 ? 1 : 0);
                if (unita < m_testi.size() && !m_testi[unita].isNull())
                    return m_testi[unita];
            }
        }
        return nuovo(v);
    }

private:
    static constexpr std::uint64_t kMassimo = 200000;
    const QString &nuovo(double v);

    int m_d;
    double m_scala; // 10^d
    QString m_altro; // a text not kept
    std::vector<QString> m_testi; // by units of 10^-d, for the small non-negative values
};

} // namespace Giocate
