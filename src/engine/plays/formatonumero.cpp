#include "formatonumero.h"

#include <platform/vbnumerics.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace Giocate {
namespace {

constexpr std::array<double, 9> kPotenze = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

// The units of 10^-d of v (not negative) when they are plainly away from a half: below 2^50
// and with the fraction far enough from .5 that the 15-digit rounding cannot move it.
bool unitaDirette(double v, int d, std::uint64_t &unita)
{
    const double x = v * kPotenze[std::size_t(d)];
    if (!(x < 1.0e15))
        return false;
    const double intera = std::floor(x);
    const double resto = x - intera;
    // The 15-digit text of v lies within x * 1e-14 of x: a fraction that close to the half
    // goes the slow way.
    const double margine = (x + 1.0) * 1.0e-13;
    if (std::fabs(resto - 0.5) <= margine)
        return false;
    unita = std::uint64_t(intera) + (resto > 0.5 ? 1 : 0);
    return true;
}

QString componi(const char *cifre, int lunghezza, int d, bool negativo, bool raggruppa)
{
    // Whole part: at least one digit.
    std::array<char16_t, 48> out{};
    int k = 0;
    if (negativo)
        out[std::size_t(k++)] = u'-';
    const int intere = lunghezza - d;
    for (int i = 0; i < intere; ++i) {
        if (raggruppa && i > 0 && (intere - i) % 3 == 0)
            out[std::size_t(k++)] = u'.';
        out[std::size_t(k++)] = char16_t(cifre[i]);
    }
    if (d > 0) {
        out[std::size_t(k++)] = u',';
        for (int i = intere; i < lunghezza; ++i)
            out[std::size_t(k++)] = char16_t(cifre[i]);
    }
    return QString(reinterpret_cast<const QChar *>(out.data()), k);
}

} // namespace

TestiNumeri::TestiNumeri(int d) : m_d(d < 0 ? 0 : (d > 8 ? 8 : d)) {}

const QString &TestiNumeri::testo(double v)
{
    constexpr std::uint64_t kMassimo = 200000;
    std::uint64_t unita = 0;
    if (!(v >= 0) || !unitaDirette(v, m_d, unita) || unita >= kMassimo)
        return m_altro = FormatoNumero(v, m_d);
    if (m_testi.size() <= unita)
        m_testi.resize(std::size_t(unita) + 1);
    QString &t = m_testi[std::size_t(unita)];
    if (t.isNull())
        t = FormatoNumero(v, m_d);
    return t;
}

QString FormatoNumero(double v, int d, bool raggruppa)
{
    d = d < 0 ? 0 : (d > 8 ? 8 : d);
    std::uint64_t unita = 0;
    if (std::isfinite(v) && unitaDirette(std::fabs(v), d, unita)) {
        char buf[24];
        int n = 0;
        do {
            buf[n++] = char('0' + unita % 10);
            unita /= 10;
        } while (unita > 0);
        // At least d + 1 digits: "0,05".
        while (n < d + 1)
            buf[n++] = '0';
        char cifre[24];
        for (int i = 0; i < n; ++i)
            cifre[i] = buf[n - 1 - i];
        bool zero = true;
        for (int i = 0; i < n; ++i)
            zero = zero && cifre[i] == '0';
        return componi(cifre, n, d, v < 0 && !zero, raggruppa);
    }
    bool negativo = false;
    std::string u = Vb::displayUnits(v, d, &negativo);
    if (u.size() < std::size_t(d) + 1)
        u.insert(0, std::size_t(d) + 1 - u.size(), '0');
    if (u.size() > 40)
        return QString::fromStdString(u);
    return componi(u.data(), int(u.size()), d, negativo, raggruppa);
}

} // namespace Giocate
