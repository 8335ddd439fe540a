// The reference of the plays' tables, written from their formulas by plain loops: exact
// integer binomials, long double sums and powers, the prize tables typed in again, and the
// reading back of a shown number (Italian format: "1.234,56").
#pragma once

#include <QString>

#include <QStringList>

#include <cmath>
#include <cstdint>
#include <vector>

namespace Riferimento {

using Intero = unsigned __int128;

inline Intero binomiale(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    Intero c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * Intero(n - k + i) / Intero(i);
    return c;
}

inline long double reale(Intero x) { return static_cast<long double>(x); }

// num / den rounded to a whole, halves away from zero (num, den > 0).
inline Intero arrotondato(Intero num, Intero den) { return (2 * num + den) / (2 * den); }

// A whole number with its thousands grouped by ".".
inline QString raggruppato(Intero x)
{
    QString t;
    int cifre = 0;
    do {
        if (cifre > 0 && cifre % 3 == 0)
            t.prepend(QLatin1Char('.'));
        t.prepend(QLatin1Char(char('0' + int(x % 10))));
        x /= 10;
        ++cifre;
    } while (x > 0);
    return t;
}

// units / 10^d with d decimals and the thousands grouped ("1.234,50").
inline QString conDecimali(Intero units, int d)
{
    Intero scala = 1;
    for (int i = 0; i < d; ++i)
        scala *= 10;
    if (d == 0)
        return raggruppato(units);
    // The decimals with their leading zeros: the digits of scala + fraction but the first.
    QString decimali = raggruppato(scala + units % scala);
    decimali.remove(QLatin1Char('.'));
    return raggruppato(units / scala) + QLatin1Char(',') + decimali.mid(1);
}

// The texts a value v > 0, known to about 19 digits, may show with d decimals: its 15
// significant digits, then d decimals, each half away from zero. Where the 15th digit lies so
// close to a half that a double a few steps off the value rounds the other way, both texts.
inline QStringList testiMostrati(long double v, int d)
{
    const int e = 14 - int(std::floor(std::log10(v)));
    const long double x = v * std::pow(10.0L, e);
    const long double f = std::floor(x);
    std::vector<Intero> cifre15;
    if (std::fabs(x - f - 0.5L) < 0.15L)
        cifre15 = {Intero(f), Intero(f) + 1};
    else
        cifre15 = {Intero(f) + (x - f > 0.5L ? 1 : 0)};
    QStringList testi;
    for (const Intero r : cifre15) {
        Intero units = r;
        if (e <= d) {
            for (int i = e; i < d; ++i)
                units *= 10;
        } else {
            Intero scala = 1;
            for (int i = d; i < e; ++i)
                scala *= 10;
            units = arrotondato(r, scala);
        }
        testi << conDecimali(units, d);
    }
    return testi;
}

// An amount of num / den euros as a table shows it: taken to the ten-thousandth as money,
// then to the cent, each with halves away from zero ("1.234,57").
inline QString testoEuro(Intero num, Intero den)
{
    const Intero centesimi = arrotondato(arrotondato(num * 10000, den), 100);
    const int resto = int(centesimi % 100);
    return raggruppato(centesimi / 100) + QLatin1Char(',') + QLatin1Char(char('0' + resto / 10))
        + QLatin1Char(char('0' + resto % 10));
}

// One trial: at least k (exactly k) of n played among m drawn of N; k <= 0: n / N.
inline long double unaProva(int n, int k, int m, int N, bool esatto = false)
{
    if (k <= 0)
        return static_cast<long double>(n) / N;
    long double s = 0;
    const int fine = esatto ? k : std::min(m, n);
    for (int d = k; d <= fine; ++d)
        s += reale(binomiale(n, d)) * reale(binomiale(N - n, m - d));
    return s / reale(binomiale(N, m));
}

// Ambetto with n pairwise non-consecutive Lotto numbers in one draw of m.
inline long double unaProvaAmbetto(int n, int m)
{
    long double s = 0;
    for (int i = 2; i <= std::min(m, 3 * n); ++i)
        for (int b = 1; b <= std::min(2 * n, i - 1); ++b)
            s += reale(binomiale(n, i - b)) * reale(binomiale(i == 2 ? 2 * n - 2 : 2 * n, b))
                * reale(binomiale(90 - 3 * n, m - i));
    return s / reale(binomiale(90, m));
}

inline long double almenoUna(long double p, long double prove) { return 1.0L - std::pow(1.0L - p, prove); }

// A shown number read back; NaN when the text is none.
inline double letto(const QString &t)
{
    QString s = t;
    s.remove(QLatin1Char('.'));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? v : std::nan("");
}

// Whether a text shows v with d decimals (a last-digit slack for values at a half); relativo
// is the error allowed to a value whose computation in doubles loses digits (a probability
// taken from 1 - q).
inline bool mostra(const QString &t, long double v, int d, long double relativo = 1e-13L)
{
    const double x = letto(t);
    if (std::isnan(x))
        return false;
    const long double passo = std::pow(10.0L, -d);
    return std::fabs(static_cast<long double>(x) - v) <= passo * 0.5000001L + std::fabs(v) * relativo;
}

// Lotto prize of one unit on one wheel: kind 0 estratto determinato, 1..5, -1 ambetto.
inline long double premioLotto(int s, int n)
{
    const long double basi[] = {55, 11.232L, 250, 4500, 120000, 6000000};
    if (s == -1)
        return n < 2 ? 0 : 260.0L / (4 * reale(binomiale(n, 2)));
    if (s > n || n <= 0)
        return 0;
    return s == 0 ? basi[0] / n : basi[s] / reale(binomiale(n, s));
}

// The 10eLotto multipliers typed in again: [variant][played][hits].
inline long double premioDieci(int n, int h, int v)
{
    static const int piano[11][11] = {
        {}, {0, 3}, {0, 0, 14}, {0, 0, 2, 45}, {0, 0, 1, 10, 90}, {0, 0, 1, 4, 15, 140},
        {0, 0, 0, 2, 10, 100, 1000}, {1, 0, 0, 0, 4, 40, 400, 1600}, {1, 0, 0, 0, 0, 20, 200, 800, 10000},
        {2, 0, 0, 0, 0, 10, 40, 400, 2000, 100000}, {2, 0, 0, 0, 0, 5, 15, 150, 1000, 20000, 1000000}};
    static const int oro[11][11] = {
        {}, {0, 63}, {0, 25, 70}, {0, 15, 25, 130}, {0, 10, 15, 40, 200}, {0, 10, 14, 20, 30, 300},
        {0, 10, 10, 10, 20, 200, 2500}, {0, 10, 7, 7, 10, 75, 750, 5000}, {0, 8, 3, 5, 10, 45, 450, 2000, 30000},
        {0, 5, 3, 5, 10, 25, 80, 800, 5000, 250000}, {0, 10, 3, 3, 5, 20, 25, 250, 2500, 50000, 2500000}};
    static const int doppio[11][11] = {
        {}, {}, {0, 0, 250}, {0, 0, 75, 300}, {0, 0, 40, 80, 800}, {0, 0, 25, 40, 100, 1000},
        {0, 0, 20, 25, 50, 500, 6000}, {0, 0, 15, 25, 40, 150, 1500, 15000}, {0, 0, 10, 15, 25, 100, 1000, 5000, 100000},
        {0, 0, 10, 15, 25, 50, 200, 2000, 20000, 500000}, {0, 0, 10, 15, 20, 30, 70, 500, 5000, 100000, 5000000}};
    if (n < 1 || n > 10 || h < 0 || h > n)
        return 0;
    return v == 0 ? piano[n][h] : v == 1 ? oro[n][h] : v == 2 ? doppio[n][h] : 0;
}

// Probability of a 10eLotto outcome: exactly h of the 20 among n played (none for h = 0),
// with the gold numbers of the variant among them.
inline long double esitoDieci(int n, int h, int v)
{
    long double g = h == 0 ? reale(binomiale(90 - n, 20)) / reale(binomiale(90, 20)) : unaProva(n, h, 20, 90, true);
    if (v == 1)
        g *= static_cast<long double>(n) / 90;
    if (v == 2)
        g *= reale(binomiale(n, 2)) / reale(binomiale(90, 2));
    return g;
}

// The games: numbers, drawn, jolly, highest sorte (0..7).
struct Gioco
{
    int nn, ne, nb, smax;
};
inline constexpr Gioco kGiochi[8] = {{90, 5, 0, 5},  {90, 6, 1, 6},  {90, 20, 0, 10}, {90, 6, 0, 6},
                                     {40, 5, 0, 5},  {50, 5, 0, 5},  {20, 10, 0, 10}, {55, 5, 0, 5}};

} // namespace Riferimento
