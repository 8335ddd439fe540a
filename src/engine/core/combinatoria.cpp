#include "combinatoria.h"

#include "avvisi.h"
#include "modlanguage.h"
#include "statovettoriale.h"
#include "vicini.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Principale {

double Combinazioni(int n, int k)
{
    if (k <= 0)
        return 1.0;
    if (n < k)
        return 0.0;
    double a = n;
    for (int i = 1; i <= k - 1; ++i)
        a = a * double(n - i) / double(i);
    a /= double(k);
    if (!std::isfinite(a)) {
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                       QStringLiteral("Errore 6:\r\nOverflow"), Avvisi::Icona::Errore);
        return 0.0;
    }
    return a;
}

std::optional<Intero128> CombinazioniEsatte(int n, int k)
{
    if (k <= 0)
        return Intero128(1);
    if (n < k)
        return Intero128(0);
    // Each step's value is C(n - k + i, i), a whole number.
    const Intero128 massimo = ~Intero128(0);
    Intero128 c = 1;
    for (int i = 1; i <= k; ++i) {
        const auto fattore = Intero128(n - k + i);
        if (c > massimo / fattore)
            return std::nullopt;
        c = c * fattore / Intero128(i);
    }
    return c;
}

double CombinazioniAmbetto(int n) { return n < 2 ? 0.0 : 4.0 * Combinazioni(n, 2); }

int ContaAmbetti(const QList<std::int16_t> &numeri, int x)
{
    if (numeri.isEmpty() || numeri[0] <= 0)
        return 0;
    const int k = std::min<int>(numeri[0], int(numeri.size()) - 1);
    const auto presente = [&](int v) {
        for (int i = 1; i <= k; ++i) {
            if (numeri[i] == v)
                return true;
        }
        return false;
    };
    int totale = 0;
    for (int i = 1; i <= k; ++i) {
        if (x != 0 && numeri[i] != x)
            continue;
        for (int j = 1; j <= k; ++j) {
            if (j == i)
                continue;
            // Past 90 the next number is 1; below 1 the one before is 90.
            totale += presente(VicinoSopra(std::min<int>(numeri[j], 90))) ? 0 : 1;
            totale += presente(VicinoSotto(std::max<int>(numeri[j], 1))) ? 0 : 1;
        }
    }
    return totale;
}

std::int32_t IndiceTerno(int t1, int t2, int t3)
{
    const std::int64_t c3 = std::int64_t(t3 - 2) * (t3 - 1) / 2 * (t3 - 3) / 3;
    const std::int64_t c2 = std::int64_t(t2 - 2) * (t2 - 1) / 2;
    return std::int32_t(c3 + c2 + t1);
}

std::int32_t IndiceTerno(const QList<std::int16_t> &t)
{
    if (t.size() < 4)
        return 0;
    return IndiceTerno(t[1], t[2], t[3]);
}

namespace Detail {
const std::int32_t *tabellaTerni = nullptr;
} // namespace Detail

namespace Detail {
void riempiTabellaTerni(std::int32_t *t)
{
    const auto cella = [t](int a, int b, int c) -> std::int32_t & { return t[(a * 91 + b) * 91 + c]; };
    std::int32_t contatore = 0;
    for (int a = 1; a <= 88; ++a) {
        for (int b = a + 1; b <= 89; ++b) {
            for (int c = b + 1; c <= 90; ++c) {
                ++contatore;
                cella(a, b, c) = contatore;
                cella(a, c, b) = contatore;
                cella(b, a, c) = contatore;
                cella(b, c, a) = contatore;
                cella(c, a, b) = contatore;
                cella(c, b, a) = contatore;
            }
        }
    }
}
} // namespace Detail

void CreaIndiceTerni()
{
    static std::unique_ptr<std::int32_t[]> tabella;
    if (tabella)
        return;
    tabella = std::make_unique<std::int32_t[]>(Detail::kCelleTerni);
    Detail::riempiTabellaTerni(tabella.get());
    Detail::tabellaTerni = tabella.get();
}

std::int32_t IndiceTerniCalcolato(int a, int b, int c)
{
    if (a < 1 || b < 1 || c < 1 || a > 90 || b > 90 || c > 90 || a == b || b == c || a == c)
        return 0;
    int s[3] = {a, b, c};
    std::sort(s, s + 3);
    const double v = Combinazioni(90, 3) - Combinazioni(91 - s[0], 3) + Combinazioni(90 - s[0], 2)
        - Combinazioni(91 - s[1], 2) + (s[2] - s[1]);
    return std::int32_t(v);
}

namespace {
bool argomentiValidi(int n, int m, int N) { return N > 0 && m > 0 && m <= N && n >= 0 && n <= N; }

// The share of the draws of m out of N that hold d of n numbers for d from da to a (a <= m),
// from the exact counts, divided once; nullopt when a count passes 128 bits.
std::optional<double> quotaEsatta(int n, int da, int a, int m, int N)
{
    const std::optional<Intero128> tutte = CombinazioniEsatte(N, m);
    if (!tutte)
        return std::nullopt;
    // At most C(N, m): the draws with d hits, summed over every d, are all the draws.
    Intero128 s = 0;
    for (int d = std::max(da, 0); d <= a; ++d) {
        const std::optional<Intero128> x = CombinazioniEsatte(n, d);
        const std::optional<Intero128> y = CombinazioniEsatte(N - n, m - d);
        if (!x || !y)
            return std::nullopt;
        s += *x * *y;
    }
    return double(static_cast<long double>(s) / static_cast<long double>(*tutte));
}

// The same share in doubles, each count rounded on its way.
double quotaDoppia(int n, int da, int a, int m, int N)
{
    double s = 0.0;
    for (int d = da; d <= a; ++d)
        s += Combinazioni(n, d) * Combinazioni(N - n, m - d);
    return s / Combinazioni(N, m);
}
} // namespace

double ProbabilitaUnaProva(int n, int k, int m, int N, bool esatto)
{
    if (!argomentiValidi(n, m, N))
        return 0.0;
    if (k <= 0)
        return double(n) / double(N);
    const int u = esatto ? k : std::min(m, n);
    if (u > m)
        return 0.0;
    const std::optional<double> q = quotaEsatta(n, k, u, m, N);
    return q ? *q : quotaDoppia(n, k, u, m, N);
}

double MancataSorte(int n, int k, int m, int N, bool esatto)
{
    if (!argomentiValidi(n, m, N))
        return 1.0;
    if (k <= 0)
        return 1.0 - double(n) / double(N);
    return 1.0 - quotaDoppia(n, k, esatto ? k : std::min(m, n), m, N);
}

double AlmenoUnaVolta(double p, double t)
{
    return t == 1.0 ? p : -std::expm1(t * std::log1p(-p));
}

double ProbabilitaSorte(int n, int k, int t1, int t2, int m, int N, bool esatto)
{
    return ProbabilitaProve(MancataSorte(n, k, m, N, esatto), t1, t2);
}

double MancatoAmbetto(int n, int m)
{
    if (m <= 0 || m > 90 || n <= 0 || 3 * n > 90)
        return 1.0;
    double s = 0.0;
    for (int i = 2; i <= std::min(m, 3 * n); ++i) {
        const int w = i == 2 ? 2 * n - 2 : 2 * n;
        for (int b = 1; b <= std::min(2 * n, i - 1); ++b)
            s += Combinazioni(n, i - b) * Combinazioni(w, b) * Combinazioni(90 - 3 * n, m - i);
    }
    return 1.0 - s / Combinazioni(90, m);
}

double ProbabilitaAmbetto(int n, int t1, int t2, int m)
{
    return ProbabilitaProve(MancatoAmbetto(n, m), t1, t2);
}

double RitardoNaturale(int n, int k)
{
    const double p = ProbabilitaSorte(n, k, 1, 1, 5, 90, false);
    return p > 0.0 ? 1.0 / p : 0.0;
}

namespace {
// One trial of the maximum delays: the probability of the win and of the miss, each counted
// directly (the misses are the draws with fewer than k hits), so that neither loses its digits
// when small: with many numbers on many wheels the miss of all the trials falls below the
// double's step at 1.
struct Prova
{
    double vinta = 0.0;
    double mancata = 1.0;
};

Prova unaProva(int n, int k, int m, int N)
{
    Prova p;
    p.vinta = ProbabilitaUnaProva(n, k, m, N, false);
    p.mancata = 1.0 - p.vinta;
    if (k > 0 && argomentiValidi(n, m, N)) {
        if (const std::optional<double> q = quotaEsatta(n, 0, std::min(k - 1, m), m, N))
            p.mancata = *q;
    }
    return p;
}

// ln(x) / ln(1 / Q), Q = the miss of t trials, or 0 when any part is undefined (Q equal to 0
// or 1, x not above 0). ln(1 / Q) comes from the smaller of the two chances.
double rapportoLog(double x, const Prova &p, int t)
{
    if (!(x > 0.0) || !(p.vinta > 0.0) || !(p.mancata > 0.0))
        return 0.0;
    const double l = -double(t) * (p.vinta < 0.5 ? std::log1p(-p.vinta) : std::log(p.mancata));
    const double r = std::log(x) / l;
    return l > 0.0 && std::isfinite(r) ? r : 0.0;
}
} // namespace

double MTRS(std::int32_t K, int n, int k, int t, int m, int N)
{
    PulisciStatoVettoriale();
    const Prova p = unaProva(n, k, m, N);
    return rapportoLog(double(K) * double(t) * AlmenoUnaVolta(p.vinta, t), p, t);
}

double MTMR(std::int32_t K, int n, int k, int t, int m, int N)
{
    PulisciStatoVettoriale();
    double s = 0.0;
    for (int i = k; i <= std::min(m, n); ++i)
        s += Combinazioni(m, i) * Combinazioni(N - m, n - i);
    return rapportoLog(double(K) * s * double(t), unaProva(n, k, m, N), t);
}

} // namespace Principale
