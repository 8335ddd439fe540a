#include "modmersenne.h"

#include "avvisi.h"
#include "modlanguage.h"

#include <platform/vbnumerics.h>

#include <QTime>

#include <array>
#include <random>

namespace modMersenne {
namespace {

constexpr int kN = 624;
constexpr int kM = 397;
constexpr std::uint32_t kMatrice = 0x9908B0DFu;

struct Stato
{
    std::array<std::uint32_t, kN> parole{};
    int indice = kN + 1; // never seeded
};

Stato &stato()
{
    static Stato s;
    return s;
}

void rigenera(Stato &s)
{
    for (int i = 0; i < kN; ++i) {
        const std::uint32_t y = (s.parole[i] & 0x80000000u) | (s.parole[(i + 1) % kN] & 0x7FFFFFFFu);
        s.parole[i] = s.parole[(i + kM) % kN] ^ (y >> 1) ^ ((y & 1u) ? kMatrice : 0u);
    }
    s.indice = 0;
}

} // namespace

void Inizializza(std::uint32_t seme)
{
    Stato &s = stato();
    s.parole[0] = seme;
    for (int i = 1; i < kN; ++i)
        s.parole[i] = 1812433253u * (s.parole[i - 1] ^ (s.parole[i - 1] >> 30)) + std::uint32_t(i);
    s.indice = kN;
}

void Randomizza()
{
    const double secondi = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    Inizializza(std::uint32_t(Vb::roundHalfEven(secondi)));
}

namespace {
std::uint32_t generaSenzaSegno()
{
    Stato &s = stato();
    if (s.indice > kN)
        Inizializza(5489u);
    if (s.indice >= kN)
        rigenera(s);
    std::uint32_t y = s.parole[s.indice++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}
} // namespace

std::int32_t Genera32() { return std::int32_t(generaSenzaSegno()); }

double Genera32Positivo() { return double(generaSenzaSegno()); }

double CasualeReale() { return double(generaSenzaSegno()) * (1.0 / 4294967295.0); }

std::int32_t InteroDaReale(double r, std::int32_t a, std::int32_t b)
{
    const std::int64_t v = std::int64_t(a) + std::int64_t(r * (double(b) - double(a) + 1.0));
    // r = 1 would give b + 1: the top output belongs to b.
    return std::int32_t(std::min<std::int64_t>(v, b));
}

std::int32_t CasualeLong(std::int32_t a, std::int32_t b) { return InteroDaReale(CasualeReale(), a, b); }

std::int16_t CasualeIntero(int a, int b) { return std::int16_t(CasualeLong(a, b)); }

} // namespace modMersenne

namespace Principale {
namespace {
std::mt19937 &generatore()
{
    static std::mt19937 g(std::random_device{}());
    return g;
}
} // namespace

void EstraiDistinti(std::mt19937 &g, int k, int n, std::int16_t *out)
{
    std::array<bool, 91> preso{};
    std::uniform_int_distribution<int> uniforme(1, n);
    for (int i = 0; i < k; ++i) {
        int x;
        do {
            x = uniforme(g);
        } while (preso[std::size_t(x)]);
        preso[std::size_t(x)] = true;
        out[i] = std::int16_t(x);
    }
}

QList<std::int16_t> EstraiNumeri(int k, bool continua, int n)
{
    if (k > n || n > 90 || n < 1 || k < 0) {
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                       QStringLiteral("Numero di numeri da estrarre indicato superiore al numero di "
                                      "numeri del gioco."),
                       Avvisi::Icona::Errore);
        return {};
    }
    if (!continua)
        generatore().seed(std::uint32_t(QTime::currentTime().msecsSinceStartOfDay()) ^ std::random_device{}());
    QList<std::int16_t> numeri(k + 1, 0);
    EstraiDistinti(generatore(), k, n, numeri.data() + 1);
    return numeri;
}

} // namespace Principale
