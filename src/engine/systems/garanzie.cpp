// Guarantee enumeration: the sets of m numbers are walked in lexicographic order as nested
// levels; a number entering or leaving the set updates each series' hit count and the count
// of series with at least k hits, from which each sorte's win total follows (a series with
// k hits wins C(k, s) of sorte s). Each number c also keeps what it would add to each
// sorte's total if it entered next, sum over its series of C(hits, s - 1): a series going
// from j to j + 1 hits adds C(j, s - 2) to it for every number of the series. The last
// number of a set is therefore never entered: the sets sharing their first m - 1 numbers are
// read at once as the least, the greatest and the count of non-zero of those additions over
// the numbers that may close them (sorte 1 adds the count of series of the number, fixed,
// read from suffix tables).
#include "garanzie.h"

#include "cl_sistema.h"

#include <generator/rangotarget.h>
#include <platform/progress.h>

#include <QStringList>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <mutex>
#include <thread>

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

// The system's numbers and, for each, the included series holding it.
struct IndiceGaranzie
{
    std::vector<int> numeri;
    std::vector<std::vector<std::int32_t>> serieDi;
    std::int32_t numeroserie = 0;

    IndiceGaranzie(const cl_sistema &s, const std::vector<bool> &incluse) : numeroserie(s.numeroserie)
    {
        std::array<int, 91> indice{};
        indice.fill(-1);
        for (int x = 1; x <= 90; ++x) {
            if (s.getFreNumero(x) > 0) {
                indice[std::size_t(x)] = int(numeri.size());
                numeri.push_back(x);
            }
        }
        serieDi.resize(numeri.size());
        numeriDi.resize(std::size_t(s.numeroserie) + 1);
        for (std::int32_t i = 1; i <= s.numeroserie; ++i) {
            if (!incluse.empty() && (std::size_t(i) >= incluse.size() || !incluse[std::size_t(i)]))
                continue;
            for (int j = 1; j <= s.num1max; ++j) {
                const int x = s.getNumero(i, j);
                if (x >= 1 && x <= 90 && indice[std::size_t(x)] >= 0) {
                    serieDi[std::size_t(indice[std::size_t(x)])].push_back(i);
                    numeriDi[std::size_t(i)].push_back(indice[std::size_t(x)]);
                }
            }
        }
        const std::size_t nn = numeri.size();
        minimaDa.assign(nn, 0);
        massimaDa.assign(nn, 0);
        nonNulleDa.assign(nn, 0);
        for (std::size_t c = nn; c-- > 0;) {
            const auto quante = std::int64_t(serieDi[c].size());
            const bool ultimo = c + 1 == nn;
            minimaDa[c] = ultimo ? quante : std::min(quante, minimaDa[c + 1]);
            massimaDa[c] = ultimo ? quante : std::max(quante, massimaDa[c + 1]);
            nonNulleDa[c] = (ultimo ? 0 : nonNulleDa[c + 1]) + (quante > 0);
        }
        coppie.assign(nn * nn, 0);
        for (const std::vector<int> &f : numeriDi)
            for (const int a : f)
                for (const int b : f)
                    ++coppie[std::size_t(a) * nn + std::size_t(b)];
        altriDi.resize(nn);
        for (std::size_t c = 0; c < nn; ++c)
            for (const std::int32_t f : serieDi[c])
                for (const int y : numeriDi[std::size_t(f)])
                    if (y != int(c))
                        altriDi[c].push_back(std::uint8_t(y));
    }
    [[nodiscard]] int n() const { return int(numeri.size()); }

    // The positions (in numeri) of the numbers of each included series 1..numeroserie.
    std::vector<std::vector<int>> numeriDi;
    // [a * n + b]: the included series holding the numbers of positions a and b.
    std::vector<std::int32_t> coppie;
    // For each position c, the positions of the other numbers of each series of serieDi[c],
    // series after series.
    std::vector<std::vector<std::uint8_t>> altriDi;
    // Over the numbers from position c on: the fewest and most series of one number, and how
    // many numbers are in some series.
    std::vector<std::int64_t> minimaDa;
    std::vector<std::int64_t> massimaDa;
    std::vector<std::int64_t> nonNulleDa;
};

// The fewest, the most and the count of non-zero of a[primo..fine - 1] (not empty), in one
// pass that the compiler can run on several values at once.
template <typename T> void scorri(const T *a, int primo, int fine, T &minima, T &massima, std::int64_t &nonNulle)
{
    T lo = a[primo];
    T hi = a[primo];
    T nz = 0;
    for (int c = primo; c < fine; ++c) {
        const T v = a[c];
        lo = v < lo ? v : lo;
        hi = v > hi ? v : hi;
        nz += T(v != 0);
    }
    minima = lo;
    massima = hi;
    nonNulle = nz;
}

// What one number adds to one sorte is below numeroserie * C(10, 5); in 32 bits up to this
// many series.
constexpr std::int32_t kSerieAggiunte32 = std::numeric_limits<std::int32_t>::max() / 252;

// The tally of the sets of one size; several may run side by side on parts of the first level.
// Aggiunta holds what a number would add to a sorte.
template <typename Aggiunta> class EnumeratoreGaranzie
{
public:
    explicit EnumeratoreGaranzie(const IndiceGaranzie &x)
        : m_x(x), m_colpi(std::size_t(x.numeroserie) + 1, 0)
    {
        for (auto &d : m_aggiunte)
            d.assign(std::size_t(x.n()), 0);
    }

    void inizia(int m)
    {
        m_m = m;
        m_vinte.fill(0);
        m_minime.fill(std::numeric_limits<std::int64_t>::max());
        m_massime.fill(0);
        m_conteggio.fill(0);
        m_insiemi = 0;
    }

    // Every set whose first number is position c; ferma is asked at each third-level step
    // (with m = 3, before the third numbers are read). False when it stopped. The size is a
    // template argument below, so that the loops over the sorti unroll.
    template <typename Ferma> bool primoLivello(int c, const Ferma &ferma)
    {
        switch (m_m) {
        case 1: return primo<1>(c, ferma);
        case 2: return primo<2>(c, ferma);
        case 3: return primo<3>(c, ferma);
        case 4: return primo<4>(c, ferma);
        case 5: return primo<5>(c, ferma);
        case 6: return primo<6>(c, ferma);
        case 7: return primo<7>(c, ferma);
        case 8: return primo<8>(c, ferma);
        case 9: return primo<9>(c, ferma);
        default: return primo<10>(c, ferma);
        }
    }

    // Adds this tally to the result's cells of size m.
    void unisci(Riga &conteggio, Riga &minime, Riga &massime, std::int64_t &insiemi) const
    {
        for (int s = 1; s <= m_m; ++s) {
            const auto k = std::size_t(s);
            conteggio[k] += m_conteggio[k];
            minime[k] = std::min(minime[k], m_minime[k]);
            massime[k] = std::max(massime[k], m_massime[k]);
        }
        insiemi += m_insiemi;
    }

private:
    template <int M, typename Ferma> bool primo(int c, const Ferma &ferma)
    {
        if constexpr (M == 1) {
            const auto quante = std::int64_t(m_x.serieDi[std::size_t(c)].size());
            ++m_insiemi;
            aggiungi(1, 1, quante, quante, quante > 0);
            return true;
        } else {
            entra<M>(c);
            const bool avanti = livello<M, 2>(c + 1, ferma);
            esce<M>(c);
            return avanti;
        }
    }

    // A series going from j to j + 1 hits: each of its numbers would add C(j, s - 2) more to
    // sorte s on entering; for sorte 2 that is, for every later number, the series holding it
    // and c, added in one pass over a row of the pair counts. What c itself and the numbers
    // before it would add is never read while c is in the set, and is left alone both ways.
    template <int M> void entra(int c)
    {
        coppie<M, 1>(c);
        const std::uint8_t *altri = m_x.altriDi[std::size_t(c)].data();
        for (const std::int32_t f : m_x.serieDi[std::size_t(c)]) {
            const int j = m_colpi[std::size_t(f)]++;
            ++m_almeno[std::size_t(j + 1)];
            altri = cambia<M, 1>(f, j, altri);
        }
    }

    template <int M> void esce(int c)
    {
        coppie<M, -1>(c);
        const std::uint8_t *altri = m_x.altriDi[std::size_t(c)].data();
        for (const std::int32_t f : m_x.serieDi[std::size_t(c)]) {
            const int j = --m_colpi[std::size_t(f)];
            --m_almeno[std::size_t(j + 1)];
            altri = cambia<M, -1>(f, j, altri);
        }
    }

    template <int M, int Segno> void coppie(int c)
    {
        if constexpr (M >= 2) {
            const int nn = m_x.n();
            const std::int32_t *riga = m_x.coppie.data() + std::size_t(c) * std::size_t(nn);
            Aggiunta *a = m_aggiunte[2].data();
            for (int y = c + 1; y < nn; ++y)
                a[y] += Aggiunta(Segno * riga[y]);
        }
    }

    // Gives the other numbers of the next series.
    template <int M, int Segno> const std::uint8_t *cambia(std::int32_t f, int j, const std::uint8_t *altri)
    {
        const Riga &b = kBinomialiGaranzie[std::size_t(j)];
        const std::uint8_t *fine = altri + m_x.numeriDi[std::size_t(f)].size() - 1;
        for (int s = 3; s <= M && s <= j + 2; ++s) {
            const auto d = Aggiunta(Segno * b[std::size_t(s - 2)]);
            Aggiunta *a = m_aggiunte[std::size_t(s)].data();
            for (const std::uint8_t *y = altri; y != fine; ++y)
                a[*y] += d;
        }
        return fine;
    }

    template <int M, int L, typename Ferma> bool livello(int primo, const Ferma &ferma)
    {
        const int nn = m_x.n();
        if constexpr (L == M) {
            if constexpr (L == 3) {
                if (ferma())
                    return false;
            }
            ultimi<M>(primo);
            return true;
        } else {
            for (int c = primo; c <= nn - (M - L) - 1; ++c) {
                if constexpr (L == 3) {
                    if (ferma())
                        return false;
                }
                entra<M>(c);
                const bool avanti = livello<M, L + 1>(c + 1, ferma);
                esce<M>(c);
                if (!avanti)
                    return false;
            }
            return true;
        }
    }

    // The sets made of the numbers entered and one number of positions primo..n - 1.
    template <int M> void ultimi(int primo)
    {
        const int fine = m_x.n();
        const std::int64_t quanti = fine - primo;
        m_insiemi += quanti;
        const auto p = std::size_t(primo);
        // The wins of the numbers entered: C(k, s) for each series with k hits.
        m_vinte.fill(0);
        for (int k = 1; k < M; ++k) {
            const std::int64_t esatte = m_almeno[std::size_t(k)] - m_almeno[std::size_t(k + 1)];
            for (int s = 1; s <= k; ++s)
                m_vinte[std::size_t(s)] += esatte * kBinomialiGaranzie[std::size_t(k)][std::size_t(s)];
        }
        // Sorte 1: the number's own series.
        aggiungi(1, quanti, m_x.minimaDa[p], m_x.massimaDa[p], m_x.nonNulleDa[p]);
        for (int s = 2; s <= M; ++s) {
            if (m_almeno[std::size_t(s - 1)] == 0) {
                aggiungi(s, quanti, 0, 0, 0);
                continue;
            }
            Aggiunta minima = 0;
            Aggiunta massima = 0;
            std::int64_t nonNulle = 0;
            scorri(m_aggiunte[std::size_t(s)].data(), primo, fine, minima, massima, nonNulle);
            aggiungi(s, quanti, minima, massima, nonNulle);
        }
    }

    // quanti sets whose sorte s gets the entered total plus additions from minima to massima,
    // nonNulle of them non-zero (every addition is >= 0).
    void aggiungi(int s, std::int64_t quanti, std::int64_t minima, std::int64_t massima, std::int64_t nonNulle)
    {
        const auto k = std::size_t(s);
        const std::int64_t base = m_vinte[k];
        m_conteggio[k] += base > 0 ? quanti : nonNulle;
        m_minime[k] = std::min(m_minime[k], base + minima);
        m_massime[k] = std::max(m_massime[k], base + massima);
    }

    const IndiceGaranzie &m_x;
    std::vector<int> m_colpi;
    // The series with at least k hits, k = 1..10.
    std::array<std::int32_t, kMassimoIndovinati + 2> m_almeno{};
    // [s][c]: what number c would add to sorte s's total on entering (s >= 2).
    std::array<std::vector<Aggiunta>, kMassimoIndovinati + 1> m_aggiunte;
    int m_m = 0;
    std::int64_t m_insiemi = 0;
    Riga m_vinte{}; // the wins of the numbers entered, by sorte
    Riga m_minime{};
    Riga m_massime{};
    Riga m_conteggio{};
};

struct TotaliGaranzie
{
    Riga conteggio{};
    Riga minime{};
    Riga massime{};
    std::int64_t insiemi = 0;
    TotaliGaranzie() { minime.fill(std::numeric_limits<std::int64_t>::max()); }
};

// One size on the calling thread: progress at every first-level step, Esc at the third level.
template <typename Aggiunta>
bool unaDimensione(const IndiceGaranzie &x, int m, Progress &p, const Passo &passo, TotaliGaranzie &t)
{
    EnumeratoreGaranzie<Aggiunta> e(x);
    e.inizia(m);
    const int n = x.n();
    for (int c = 0; c <= n - m; ++c) {
        if ((passo && passo(m, c + 1, n)) || p.doPercent(1, n, c + 1))
            return false;
        if (!e.primoLivello(c, [&] { return p.doPercent(1, n, c + 1); }))
            return false;
    }
    e.unisci(t.conteggio, t.minime, t.massime, t.insiemi);
    return true;
}

// One size over several threads taking first-level positions in turn; the calling thread
// reports the progress and reads Esc while they run.
template <typename Aggiunta>
bool unaDimensioneInParallelo(const IndiceGaranzie &x, int m, int thread, Progress &p, const Passo &passo,
                              TotaliGaranzie &t)
{
    const int n = x.n();
    // The first step is reported before any thread starts, as on one thread.
    if ((passo && passo(m, 1, n)) || p.doPercent(1, n, 1))
        return false;
    std::atomic<int> prossimo{0};
    std::atomic<int> fatti{0};
    std::atomic<bool> ferma{false};
    std::mutex unione;
    const auto lavoro = [&] {
        EnumeratoreGaranzie<Aggiunta> e(x);
        e.inizia(m);
        const auto fermato = [&] { return ferma.load(std::memory_order_relaxed); };
        for (int c = prossimo++; c <= n - m && !fermato(); c = prossimo++) {
            if (!e.primoLivello(c, fermato))
                return;
            ++fatti;
        }
        const std::lock_guard<std::mutex> blocco(unione);
        e.unisci(t.conteggio, t.minime, t.massime, t.insiemi);
    };
    std::vector<std::thread> lavoratori;
    for (int i = 0; i < thread; ++i)
        lavoratori.emplace_back(lavoro);
    const int passi = n - m + 1;
    int ultimo = 0;
    while (fatti.load() < passi && !ferma.load()) {
        const int f = std::min(fatti.load(), passi - 1);
        if (f != ultimo) {
            ultimo = f;
            if ((passo && passo(m, f + 1, n)) || p.doPercent(1, n, f + 1))
                ferma = true;
        } else if (p.doPercent(1, n, f + 1)) {
            ferma = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (std::thread &l : lavoratori)
        l.join();
    return !ferma.load();
}

template <typename Aggiunta>
bool unaDimensioneConAggiunte(const IndiceGaranzie &x, int m, int thread, Progress &p, const Passo &passo,
                              TotaliGaranzie &t)
{
    return thread > 1 && m >= 3 ? unaDimensioneInParallelo<Aggiunta>(x, m, thread, p, passo, t)
                                : unaDimensione<Aggiunta>(x, m, p, passo, t);
}

} // namespace

Risultato calcola(const cl_sistema &s, const std::array<bool, kMassimoIndovinati + 1> &richiesti,
                  const std::vector<bool> &incluse, Progress &p, const Passo &passo, int thread)
{
    Risultato r;
    r.num1max = s.num1max;
    r.richiesti = richiesti;
    r.richiesti[0] = false;
    const IndiceGaranzie x(s, incluse);
    r.n = x.n();
    for (int m = 1; m <= kMassimoIndovinati; ++m) {
        if (!r.richiesti[std::size_t(m)] || m > r.n)
            continue;
        TotaliGaranzie t;
        const bool completo = x.numeroserie <= kSerieAggiunte32
                                  ? unaDimensioneConAggiunte<std::int32_t>(x, m, thread, p, passo, t)
                                  : unaDimensioneConAggiunte<std::int64_t>(x, m, thread, p, passo, t);
        if (!completo) {
            r.primoNonCompletato = m;
            break;
        }
        for (int so = 1; so <= m; ++so) {
            const auto k = std::size_t(so);
            r.vincenti[k][std::size_t(m)] = t.conteggio[k];
            r.minime[k][std::size_t(m)] = t.insiemi > 0 ? t.minime[k] : 0;
            r.massime[k][std::size_t(m)] = t.massime[k];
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
        totale += generatore::Binomiale(n, m);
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
        const std::int64_t tutti = generatore::Binomiale(r.n, m);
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
