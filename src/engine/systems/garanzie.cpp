// Guarantee enumeration: the sets of m numbers are walked in lexicographic order as nested
// levels; a number entering or leaving the set updates each series' hit count and each
// sorte's win total at once (a series going from j to j + 1 hits gains C(j, s - 1) wins of
// sorte s), so the innermost step only reads the totals.
#include "garanzie.h"

#include "cl_sistema.h"

#include <platform/progress.h>

#include <QStringList>

#include <algorithm>
#include <limits>

namespace Garanzie {

namespace {

using Riga = std::array<std::int64_t, kMassimoIndovinati + 1>;

// C(a, b) for a, b = 0..10.
constexpr std::array<Riga, kMassimoIndovinati + 1> kBinomialiGaranzie = [] {
    std::array<Riga, kMassimoIndovinati + 1> c{};
    for (int a = 0; a <= kMassimoIndovinati; ++a) {
        c[std::size_t(a)][0] = 1;
        for (int b = 1; b <= a; ++b)
            c[std::size_t(a)][std::size_t(b)] =
                c[std::size_t(a - 1)][std::size_t(b - 1)] + (b <= a - 1 ? c[std::size_t(a - 1)][std::size_t(b)] : 0);
    }
    return c;
}();

class EnumeratoreGaranzie
{
public:
    EnumeratoreGaranzie(const cl_sistema &s, const std::vector<bool> &incluse, Risultato &r, Progress &p,
                        const Passo &passo)
        : m_r(r), m_p(p), m_passo(passo)
    {
        std::array<int, 91> indice{};
        indice.fill(-1);
        for (int x = 1; x <= 90; ++x) {
            if (s.getFreNumero(x) > 0) {
                indice[std::size_t(x)] = int(m_numeri.size());
                m_numeri.push_back(x);
            }
        }
        m_serieDi.resize(m_numeri.size());
        for (std::int32_t i = 1; i <= s.numeroserie; ++i) {
            if (!incluse.empty() && (std::size_t(i) >= incluse.size() || !incluse[std::size_t(i)]))
                continue;
            for (int j = 1; j <= s.num1max; ++j) {
                const int x = s.getNumero(i, j);
                if (x >= 1 && x <= 90 && indice[std::size_t(x)] >= 0)
                    m_serieDi[std::size_t(indice[std::size_t(x)])].push_back(i);
            }
        }
        m_colpi.assign(std::size_t(s.numeroserie) + 1, 0);
    }

    [[nodiscard]] int n() const { return int(m_numeri.size()); }

    // false when stopped.
    bool esegui(int m)
    {
        m_m = m;
        m_vinte.fill(0);
        m_minime.fill(std::numeric_limits<std::int64_t>::max());
        m_massime.fill(0);
        m_conteggio.fill(0);
        m_insiemi = 0;
        if (!livello(1, 0, 0))
            return false;
        for (int s = 1; s <= m; ++s) {
            const auto k = std::size_t(s);
            m_r.vincenti[k][std::size_t(m)] = m_conteggio[k];
            m_r.minime[k][std::size_t(m)] = m_insiemi > 0 ? m_minime[k] : 0;
            m_r.massime[k][std::size_t(m)] = m_massime[k];
        }
        return true;
    }

private:
    void entra(int c)
    {
        for (const std::int32_t f : m_serieDi[std::size_t(c)]) {
            const int j = m_colpi[std::size_t(f)]++;
            const Riga &b = kBinomialiGaranzie[std::size_t(j)];
            for (int s = 1; s <= j + 1; ++s)
                m_vinte[std::size_t(s)] += b[std::size_t(s - 1)];
        }
    }

    void esce(int c)
    {
        for (const std::int32_t f : m_serieDi[std::size_t(c)]) {
            const int j = --m_colpi[std::size_t(f)];
            const Riga &b = kBinomialiGaranzie[std::size_t(j)];
            for (int s = 1; s <= j + 1; ++s)
                m_vinte[std::size_t(s)] -= b[std::size_t(s - 1)];
        }
    }

    void conta()
    {
        ++m_insiemi;
        for (int s = 1; s <= m_m; ++s) {
            const auto k = std::size_t(s);
            const std::int64_t w = m_vinte[k];
            m_conteggio[k] += w > 0;
            m_minime[k] = std::min(m_minime[k], w);
            m_massime[k] = std::max(m_massime[k], w);
        }
    }

    bool livello(int l, int primo, int passoPrimo)
    {
        const int nn = n();
        for (int c = primo; c <= nn - (m_m - l) - 1; ++c) {
            int passo = passoPrimo;
            if (l == 1) {
                passo = c + 1;
                if (m_passo && m_passo(m_m, passo, nn))
                    return false;
                if (m_p.doPercent(1, nn, passo))
                    return false;
            } else if (l == 3 && m_p.doPercent(1, nn, passoPrimo)) {
                return false;
            }
            entra(c);
            bool avanti = true;
            if (l == m_m)
                conta();
            else
                avanti = livello(l + 1, c + 1, passo);
            esce(c);
            if (!avanti)
                return false;
        }
        return true;
    }

    Risultato &m_r;
    Progress &m_p;
    const Passo &m_passo;
    std::vector<int> m_numeri;
    std::vector<std::vector<std::int32_t>> m_serieDi;
    std::vector<int> m_colpi;
    int m_m = 0;
    std::int64_t m_insiemi = 0;
    Riga m_vinte{};
    Riga m_minime{};
    Riga m_massime{};
    Riga m_conteggio{};
};

} // namespace

Risultato calcola(const cl_sistema &s, const std::array<bool, kMassimoIndovinati + 1> &richiesti,
                  const std::vector<bool> &incluse, Progress &p, const Passo &passo)
{
    Risultato r;
    r.num1max = s.num1max;
    r.richiesti = richiesti;
    r.richiesti[0] = false;
    EnumeratoreGaranzie e(s, incluse, r, p, passo);
    r.n = e.n();
    for (int m = 1; m <= kMassimoIndovinati; ++m) {
        if (!r.richiesti[std::size_t(m)] || m > r.n)
            continue;
        if (!e.esegui(m)) {
            r.primoNonCompletato = m;
            break;
        }
    }
    return r;
}

std::int64_t insiemi(int n, const std::array<bool, kMassimoIndovinati + 1> &richiesti)
{
    std::int64_t totale = 0;
    for (int m = 1; m <= kMassimoIndovinati && m <= n; ++m) {
        if (!richiesti[std::size_t(m)])
            continue;
        std::int64_t c = 1; // C(n, m) exactly: each partial product is a binomial
        for (int k = 1; k <= m; ++k)
            c = c * (n - m + k) / k;
        totale += c;
    }
    return totale;
}

QString testoAvanzamento(int m, int passo, int n)
{
    const double quota = n > 0 ? double(passo) / n * 100.0 : 0.0;
    return QString::number(quota, 'f', 0) + QStringLiteral("% Calcolo garanzie con ") + QString::number(m)
           + QStringLiteral(" numeri indovinati...  (ESC)");
}

QString etichettaSorte(int s)
{
    static const char *const nomi[] = {"",        "Ambata",  "Ambo",   "Terno",  "Quaterna", "Cinquina",
                                       "Sestina", "Settina", "Ottina", "Novina", "Decina"};
    return s >= 1 && s <= kMassimoIndovinati ? QString::fromLatin1(nomi[s]) : QString();
}

QString pluraleSorte(int s)
{
    static const char *const nomi[] = {"", "Ambate", "Ambi", "Terni", "Quaterne", "Cinquine", "Sestine", "Settine"};
    return s >= 1 && s <= 7 ? QString::fromLatin1(nomi[s]) : QString();
}

QString indovinati(int m)
{
    const QString desinenza = m == 1 ? QStringLiteral("o") : QStringLiteral("i");
    return QString::number(m) + QStringLiteral(" numer") + desinenza + QStringLiteral(" indovinat") + desinenza;
}

QString testo(const Risultato &r, bool superena)
{
    if (r.interrotto())
        return {};
    const int prima = superena ? 3 : 1;
    const int ultima = superena ? 6 : 7;
    QStringList righe;
    for (int m = std::min(kMassimoIndovinati, r.n); m >= 1; --m) {
        if (!r.richiesti[std::size_t(m)])
            continue;
        QString t;
        std::int64_t tutti = 1;
        for (int k = 1; k <= m; ++k)
            tutti = tutti * (r.n - m + k) / k;
        for (int s = prima; s <= ultima; ++s) {
            const auto k = std::size_t(s);
            const auto mm = std::size_t(m);
            if (!r.possibile(s, m) || r.vincenti[k][mm] != tutti)
                continue;
            const std::int64_t lo = r.minime[k][mm];
            const std::int64_t hi = r.massime[k][mm];
            t = lo == hi ? QString::number(lo) + QLatin1Char(' ') + pluraleSorte(s)
                         : QStringLiteral("da ") + QString::number(lo) + QStringLiteral(" a ") + QString::number(hi)
                               + QLatin1Char(' ') + pluraleSorte(s);
        }
        if (!t.isEmpty())
            righe.append(t + QStringLiteral(" con ") + indovinati(m) + QStringLiteral("\r\n"));
    }
    if (righe.isEmpty())
        return {};
    return QStringLiteral("Garanzie:\r\n") + righe.join(QString());
}

} // namespace Garanzie
