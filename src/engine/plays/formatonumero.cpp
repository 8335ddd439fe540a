#include "formatonumero.h"

#include <core/combinatoria.h>
#include <platform/vbnumerics.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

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
    std::array<char16_t, 64> out{};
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

// The texts of the tables' small values, kept for the life of the program by decimals and
// units: appended to blocks never freed, so a QString over one is as safe as a literal and
// copies no reference count. Bounded: past kCaratteri characters the tables keep their own
// texts.
class Serbatoio
{
public:
    static Serbatoio &comune()
    {
        // Never destroyed: grids may still show its texts while the program ends.
        static Serbatoio *s = new Serbatoio;
        return *s;
    }

    // The kept text of (d, unita), made by fai() the first time; the made text itself when
    // there is no more room.
    template<typename Fai>
    QString testo(int d, std::uint64_t unita, Fai fai)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const std::uint64_t chiave = unita * 16 + std::uint64_t(d);
        auto it = m_testi.find(chiave);
        if (it == m_testi.end()) {
            const QString t = fai();
            const auto n = std::size_t(t.size());
            if (n == 0 || n > kBlocco || m_usati + n > kCaratteri)
                return t;
            if (m_libero < n) {
                m_blocco = new char16_t[kBlocco];
                m_libero = kBlocco;
            }
            std::copy_n(reinterpret_cast<const char16_t *>(t.constData()), n, m_blocco);
            it = m_testi.emplace(chiave, Tenuto{m_blocco, n}).first;
            m_blocco += n;
            m_libero -= n;
            m_usati += n;
        }
        return QString::fromRawData(reinterpret_cast<const QChar *>(it->second.dati), qsizetype(it->second.lunghezza));
    }

private:
    static constexpr std::size_t kBlocco = 16384;
    static constexpr std::size_t kCaratteri = std::size_t(1) << 20;

    struct Tenuto
    {
        const char16_t *dati;
        std::size_t lunghezza;
    };

    std::mutex m_mutex;
    std::unordered_map<std::uint64_t, Tenuto> m_testi;
    char16_t *m_blocco = nullptr;
    std::size_t m_libero = 0;
    std::size_t m_usati = 0;
};

} // namespace

TestiNumeri::TestiNumeri(int d) : m_d(d < 0 ? 0 : (d > 8 ? 8 : d)), m_scala(kPotenze[std::size_t(m_d)]) {}

const QString &TestiNumeri::nuovo(double v)
{
    std::uint64_t unita = 0;
    if (!(v >= 0) || !unitaDirette(v, m_d, unita) || unita >= kMassimo)
        return m_altro = FormatoNumero(v, m_d);
    if (m_testi.size() <= unita)
        m_testi.resize(std::size_t(unita) + 1);
    QString &t = m_testi[std::size_t(unita)];
    if (t.isNull())
        t = Serbatoio::comune().testo(m_d, unita, [&] { return FormatoNumero(v, m_d); });
    return t;
}

namespace {
// The units of 10^-d as text, at least d + 1 digits ("0,05"); whether all are 0.
template <typename Intero>
int cifreUnita(Intero unita, int d, char *cifre, bool &zero)
{
    char buf[48];
    int n = 0;
    do {
        buf[n++] = char('0' + unita % 10);
        unita /= 10;
    } while (unita > 0);
    while (n < d + 1)
        buf[n++] = '0';
    zero = true;
    for (int i = 0; i < n; ++i) {
        cifre[i] = buf[n - 1 - i];
        zero = zero && cifre[i] == '0';
    }
    return n;
}
} // namespace

QString FormatoIntero(Principale::Intero128 v)
{
    char cifre[48];
    bool zero = false;
    const int n = cifreUnita(v, 0, cifre, zero);
    return componi(cifre, n, 0, false, true);
}

QString FormatoNumero(double v, int d, bool raggruppa)
{
    d = d < 0 ? 0 : (d > 8 ? 8 : d);
    std::uint64_t unita = 0;
    if (std::isfinite(v) && unitaDirette(std::fabs(v), d, unita)) {
        char cifre[24];
        bool zero = false;
        const int n = cifreUnita(unita, d, cifre, zero);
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
