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

double MancataSorte(int n, int k, int m, int N, bool esatto)
{
    if (N <= 0 || m <= 0 || m > N || n < 0 || n > N)
        return 1.0;
    if (k <= 0)
        return 1.0 - double(n) / double(N);
    const int u = esatto ? k : std::min(m, n);
    double s = 0.0;
    for (int d = k; d <= u; ++d)
        s += Combinazioni(n, d) * Combinazioni(N - n, m - d);
    return 1.0 - s / Combinazioni(N, m);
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
// ln(x) / ln(1/q), or 0 when any part is undefined.
double rapportoLog(double x, double q)
{
    if (!(x > 0.0) || !(q > 0.0) || !(q < 1.0))
        return 0.0;
    const double r = std::log(x) / std::log(1.0 / q);
    return std::isfinite(r) ? r : 0.0;
}
} // namespace

double MTRS(std::int32_t K, int n, int k, int t, int m, int N)
{
    PulisciStatoVettoriale();
    const double p = ProbabilitaSorte(n, k, t, 1, m, N, false);
    return rapportoLog(double(K) * double(t) * p, 1.0 - p);
}

double MTMR(std::int32_t K, int n, int k, int t, int m, int N)
{
    PulisciStatoVettoriale();
    const double p = ProbabilitaSorte(n, k, t, 1, m, N, false);
    double s = 0.0;
    for (int i = k; i <= std::min(m, n); ++i)
        s += Combinazioni(m, i) * Combinazioni(N - m, n - i);
    return rapportoLog(double(K) * s * double(t), 1.0 - p);
}

} // namespace Principale
