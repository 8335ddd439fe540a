// The steps of the compiled conditions, shared by the evaluation of one combination and by the
// development that judges every last number of a prefix at once: what a condition gathers
// over its items, and its answer with the updates of the group's counters.
#pragma once

#include "aritmeticafiltro.h"
#include "filtrocompilato.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace PassiFiltro {

[[gnu::always_inline]] inline bool dentro(const FiltroCompilato::Intervalli &v, double x)
{
    bool si = false;
    for (int j = 0; j < v.quanti; ++j)
        si |= v.limiti[std::size_t(j)].first <= x && x <= v.limiti[std::size_t(j)].second;
    return si;
}

// The answer of an integer measure (bit 0: allowed, bit 1: in recovery): from the table when
// it lies there, else from the intervals.
[[gnu::always_inline]] inline unsigned voceIntero(const FiltroCompilato::Condizione &c, int misura)
{
    const unsigned i = unsigned(misura - FiltroCompilato::kMisuraMinima);
    if (i >= unsigned(FiltroCompilato::kMisureTabellate)) [[unlikely]]
        return unsigned(dentro(c.ammessi, misura)) | unsigned(dentro(c.recupero, misura)) << 1;
    return c.tabellaIntervalli[i];
}

// The tri-state entry of a measure: 0..20 from the table, anything else not allowed.
inline std::int16_t voceCompilata(const std::array<std::int16_t, 22> &t, int misura)
{
    return t[unsigned(misura) <= 20u ? std::size_t(misura) : 21u];
}

// What a condition has gathered over the first items of its list of values (kinds 10 and 11
// gather all their items at the answer). Scalars only, so that a step keeps it in registers.
struct StatoCondizione
{
    std::int32_t somma = 0;               // kinds 4, 5, 10 (mode 2) and the distances of kind 8
    std::int32_t minimo = 0, massimo = 0; // kind 7: of the values; kind 8: of the distances
    std::int32_t h = 0, r = 0, corrente = 0; // hits and runs
    std::int32_t uguali = 0;              // kind 8: distances equal to the chosen one
};

inline StatoCondizione statoIniziale(const FiltroCompilato::Condizione &c)
{
    StatoCondizione s;
    if (c.tipo == 7)
        s.minimo = 30000;
    else if (c.tipo == 8)
        s.minimo = 32000;
    return s;
}

[[gnu::always_inline]] inline void colpoSerie(StatoCondizione &s, bool colpo)
{
    s.h += colpo;
    s.corrente = colpo ? s.corrente + 1 : 0;
    s.r = std::max(s.r, s.corrente);
}

inline int presenzaDi(const TabellaPresenze &pres, int v)
{
    const int x = AritmeticaFiltro::fuori90(v);
    return x >= 0 && x <= 90 ? int(pres[std::size_t(x)]) : 0;
}

// Kind 10 with a criterion 1..4: whether a value present n times is a hit.
[[gnu::always_inline]] inline bool colpoPresenza(const FiltroCompilato::Condizione &c, int n)
{
    switch (c.criterio) {
    case 1: return n == c.scelte;
    case 2: return n >= 1;
    case 3: return n == 1;
    default: return n == 0;
    }
}

// Adds item i of the numbers u (the numbers at the condition's active positions), for a
// condition of kind T.
template <int T>
[[gnu::always_inline]] inline void passoCondizione(const FiltroCompilato::Condizione &c, StatoCondizione &s, const std::int16_t *u, int i,
                            const TabellaPresenze *pres, std::uint8_t *classi)
{
    const std::int16_t *mis = c.misura.data();
    const std::int16_t *val = c.valore.data();
    const int x = u[i];
    switch (T) {
    case 1: case 2: case 3: colpoSerie(s, mis[x] != 0); break;
    case 4: s.somma += mis[x]; break;
    case 5: s.somma += val[x]; break;
    case 6:
        if (i > 0)
            colpoSerie(s, std::abs(val[u[i - 1]] - val[x]) == 1);
        break;
    case 9:
        if (i > 0)
            colpoSerie(s, mis[x] == c.classe1[std::size_t(u[i - 1])]);
        break;
    case 7:
        s.massimo = std::max<std::int32_t>(s.massimo, val[x]);
        s.minimo = std::min<std::int32_t>(s.minimo, val[x]);
        break;
    case 8: {
        if (c.modo < 1 || c.modo > 4 || i == 0)
            break;
        const auto coppia = [&](int a) {
            const int d = std::abs(a - val[x]);
            s.minimo = std::min(s.minimo, d);
            s.massimo = std::max(s.massimo, d);
            s.somma += d;
            s.uguali += d == c.distanza;
        };
        if (c.p1 == 1) {
            for (int j = 0; j < i; ++j)
                coppia(val[u[j]]);
        } else {
            coppia(val[u[i - 1]]);
        }
        break;
    }
    case 10: {
        const int n = presenzaDi(*pres, val[x]);
        if (c.modo == 2) {
            s.somma += n;
            break;
        }
        if (c.criterio >= 1 && c.criterio <= 4) // else neither a hit nor a miss
            colpoSerie(s, colpoPresenza(c, n));
        break;
    }
    case 11: {
        // The counts of the classes (in the thread's memory, one row per item); the largest
        // count in h, the classes met in r.
        const auto conta = [&](int classe) __attribute__((always_inline)) {
            if (classe < 0)
                return;
            const int nuovo = ++classi[classe];
            s.h = std::max(s.h, nuovo);
            s.r += nuovo == 1;
        };
        conta(c.classe1[std::size_t(x)]);
        conta(c.classe2[std::size_t(x)]);
        break;
    }
    default: break;
    }
}

// The condition's answer from what it gathered over all its items, with the updates of the
// group's counters.
template <int T>
[[gnu::always_inline]] inline bool esitoCondizione(const FiltroCompilato::Condizione &c, const StatoCondizione &s,
                                                   const std::int16_t *u, int n, int k,
                                                   std::span<const std::int16_t> formazione, std::int16_t *contatori)
{
    // A condition with no slot counts on the spare counter past the group's ones.
    std::int16_t &pres = contatori[c.slotPres];
    std::int16_t &cons = contatori[c.slotCons];
    const auto esitoSerie = [&]() __attribute__((always_inline)) {
        const std::int16_t p = voceCompilata(c.pres, s.h);
        const std::int16_t q = voceCompilata(c.cons, s.r);
        pres = std::int16_t(std::max<std::int16_t>(pres, 0) + (p == Tristato::InRecupero));
        cons = std::int16_t(std::max<std::int16_t>(cons, 0) + (q == Tristato::InRecupero));
        return p == Tristato::Ammesso && q == Tristato::Ammesso;
    };
    const auto esitoTabella = [&](int misura) __attribute__((always_inline)) {
        const std::int16_t p = voceCompilata(c.pres, misura);
        pres = std::int16_t(std::max<std::int16_t>(pres, 0) + (p == Tristato::InRecupero));
        return p == Tristato::Ammesso;
    };
    const auto esitoIntervalli = [&](double misura) __attribute__((always_inline)) {
        pres = std::int16_t(std::max<std::int16_t>(pres, 0) + dentro(c.recupero, misura));
        return dentro(c.ammessi, misura);
    };
    // An integer measure: from the table when it lies there.
    const auto esitoIntero = [&](int misura) __attribute__((always_inline)) {
        const unsigned e = voceIntero(c, misura);
        pres = std::int16_t(std::max<std::int16_t>(pres, 0) + int(e >> 1));
        return (e & 1u) != 0;
    };
    switch (T) {
    case 1: case 2: case 3: case 6: case 9: return esitoSerie();
    case 4: return esitoIntero(s.somma);
    case 5: return c.divisore != 0 && esitoTabella(s.somma % c.divisore);
    case 7: return esitoIntero(s.massimo - s.minimo);
    case 8: {
        if (k <= 1)
            return false;
        switch (c.modo) {
        case 1: return esitoIntero(s.minimo);
        case 2: {
            const double coppie = c.p1 == 1 ? double(k) * (k - 1) / 2.0 : double(k - 1);
            return esitoIntervalli(std::nearbyint(s.somma / coppie));
        }
        case 3: return esitoIntero(s.massimo);
        case 4: return esitoTabella(s.uguali > 19 ? 21 : s.uguali);
        case 5: break;
        default: return false;
        }
        const int p = c.p1, q = c.p2;
        if (k < p || k < q || p < 1 || q < 1)
            return false;
        const int d = std::abs(c.valore[std::size_t(formazione[std::size_t(p - 1)])]
                               - c.valore[std::size_t(formazione[std::size_t(q - 1)])]);
        if (c.pesi)
            return esitoIntero(d);
        const std::int16_t e = d >= 1 && d <= 89 ? c.distanze[std::size_t(d)] : Tristato::NonAmmesso;
        pres = std::int16_t(std::max<std::int16_t>(pres, 0) + (e == Tristato::InRecupero));
        return e == Tristato::Ammesso;
    }
    case 10:
        if (c.modo == 2)
            return esitoIntero(s.somma);
        return c.modo == 1 && esitoSerie();
    case 11: return esitoTabella(c.modo == 0 ? s.h : c.modo == 1 ? s.r : 0);
    default: return false;
    }
}

} // namespace PassiFiltro
