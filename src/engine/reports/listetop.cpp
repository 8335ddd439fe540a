#include "reports/listetop.h"

#include "archives/cl_archivio.h"
#include "platform/vbnumerics.h"

namespace ListeTop {

namespace {

// The first draw of the span that ends at `estrazione`: the draw after the last earlier one
// that `fuori` rejects, draw 1 at the earliest.
template <typename F>
int inizioSpan(const cl_archivio &a, int estrazione, F fuori)
{
    int e = estrazione;
    while (e >= 1 && !fuori(Vb::toDate(a.getData(e))))
        --e;
    return e + 1;
}

} // namespace

Valori valori(const cl_archivio &lotto, int estrazione, Misura misura, int mese)
{
    Valori v{};
    if (misura == Misura::Ritardo) {
        for (int w = 1; w <= 11; ++w)
            for (int n = 1; n <= 90; ++n)
                v[std::size_t(w)][std::size_t(n)] = lotto.getRitardoNumero(n, w, estrazione, false);
        return v;
    }
    const int fine = std::min(estrazione, int(lotto.NumeroEstrazioni));
    if (fine < 1)
        return v;
    const int anno = Vb::toDate(lotto.getData(fine)).year();
    const int inizio = misura == Misura::AnnoCorrente
                           ? inizioSpan(lotto, fine, [anno](const QDate &d) { return d.year() != anno; })
                           : inizioSpan(lotto, fine, [](const QDate &d) { return d.year() < 1945; });
    for (int e = inizio; e <= fine; ++e) {
        if (misura == Misura::Mese && Vb::toDate(lotto.getData(e)).month() != mese)
            continue;
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p) {
                const int n = lotto.getEstratto(e, w, p);
                if (n > 0 && n <= 90)
                    ++v[std::size_t(w)][std::size_t(n)];
            }
    }
    return v;
}

Classifica classifica(const Valori &v)
{
    Classifica c;
    for (int w = 1; w <= 11; ++w) {
        std::array<int, 91> resto = v[std::size_t(w)];
        for (int k = 0; k < 10; ++k) {
            int migliore = 1;
            for (int n = 2; n <= 90; ++n)
                if (resto[std::size_t(n)] > resto[std::size_t(migliore)])
                    migliore = n;
            c.top[std::size_t(w)][std::size_t(k)] = Voce{migliore, resto[std::size_t(migliore)]};
            c.massimo = std::max(c.massimo, resto[std::size_t(migliore)]);
            resto[std::size_t(migliore)] = -1;
        }
    }
    return c;
}

std::vector<std::pair<int, int>> righe(const Classifica &c, bool escludiNazionale, bool ordina)
{
    std::vector<std::pair<int, int>> r;
    const int quante = escludiNazionale ? 10 : 11;
    for (int w = 1; w <= quante; ++w)
        r.emplace_back(w, c.top[std::size_t(w)][0].valore);
    if (ordina)
        for (int i = 0; i < quante; ++i)
            for (int j = i + 1; j < quante; ++j)
                if (r[std::size_t(i)].second < r[std::size_t(j)].second)
                    std::swap(r[std::size_t(i)], r[std::size_t(j)]);
    return r;
}

} // namespace ListeTop
