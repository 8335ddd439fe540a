#include "statistichenruote.h"

#include "clcombinatorer.h"

#include <archives/cl_archivio.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace NRuote {

namespace {

// Frequencies of the numbers per wheel over the active draws of the range.
std::array<std::array<int, 12>, 91> frequenzeNumeri(const cl_archivio &a)
{
    std::array<std::array<int, 12>, 91> f{};
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    for (int e = std::max(1, a.iniric); e <= std::min(a.finric, a.NumeroEstrazioni); ++e) {
        const std::uint8_t *r = m.riga(e);
        if (!a.getEstrProc(e) || r == nullptr)
            continue;
        for (int w = 1; w <= 11; ++w)
            for (int p = 0; p < 5; ++p)
                if (r[(w - 1) * 5 + p] >= 1 && r[(w - 1) * 5 + p] <= 90)
                    ++f[r[(w - 1) * 5 + p]][std::size_t(w)];
    }
    return f;
}

// The numbers: the walk over the groups (at most 2047 x 90 candidates), with the tie sum.
void camminoNumeri(const cl_archivio &arch, const Candidati &c, int misura, bool naz, Risultato &r, Progress &p)
{
    clCombinatoreR comb;
    comb.naz = naz;
    comb.impostatutte();
    const int quanti = int(c.a.size());
    for (int n = 1; n <= r.ruote; ++n) {
        (void)p.doPercent(1, 22, n + 11);
        comb.nruotecomb = short(n);
        comb.doFirst();
        int migliore = -1, sommaMigliore = -1;
        Migliore &best = r.perTaglia[std::size_t(n)];
        for (;;) {
            const auto g = comb.getRuote();
            for (int i = 0; i < quanti; ++i) {
                const int *v = c.valori.data() + std::size_t(i) * 12;
                int valore = 0, somma = 0;
                bool scartato = false;
                if (misura == Ritardi) {
                    valore = arch.NumeroEstrazioni;
                    for (int w = 1; w <= 11 && !scartato; ++w)
                        if (g[std::size_t(w)] && v[w] < valore) {
                            valore = v[w];
                            somma += v[w];
                            scartato = valore < migliore;
                        }
                } else {
                    for (int w = 1; w <= 11; ++w)
                        valore += g[std::size_t(w)] ? v[w] : 0;
                }
                if (scartato)
                    continue;
                const bool vince = valore > migliore || (misura == Ritardi && valore == migliore && somma > sommaMigliore);
                if (!vince)
                    continue;
                migliore = valore;
                sommaMigliore = somma;
                best = Migliore{c.a[std::size_t(i)], 0, {}, {}};
                for (int w = 1; w <= 11; ++w)
                    if (g[std::size_t(w)]) {
                        best.ruote.push_back(w);
                        best.valori.push_back(v[w]);
                    }
            }
            if (comb.finito)
                break;
            comb.doNext();
        }
    }
}

// The pairs: a pair's best group of size N follows from its values sorted. Delays: the
// group value is the N-th largest value, reached first by the N earliest wheels whose value
// is at least it. Frequencies: the sum of the N largest, reached first by the wheels above
// the N-th largest and the earliest of those equal to it. Among pairs of the best value the
// earliest such group wins, then the smaller pair.
bool camminoAmbi(const Candidati &c, int misura, int T, Risultato &r, Progress &p)
{
    const int quanti = int(c.a.size());
    std::vector<std::array<int, 12>> ordinati(static_cast<std::size_t>(quanti));
    for (int i = 0; i < quanti; ++i) {
        auto &o = ordinati[std::size_t(i)];
        for (int w = 1; w <= T; ++w)
            o[std::size_t(w - 1)] = c.valori[std::size_t(i) * 12 + std::size_t(w)];
        std::sort(o.begin(), o.begin() + T, std::greater<>());
    }
    std::vector<int> gruppo, migliorGruppo;
    for (int n = 1; n <= T; ++n) {
        if (misura == Ritardi && p.doPercent(1, T, n))
            return false;
        int migliore = -1, vincitore = -1;
        for (int i = 0; i < quanti; ++i) {
            const auto &o = ordinati[std::size_t(i)];
            const int soglia = o[std::size_t(n - 1)];
            int valore = soglia;
            if (misura == Frequenze)
                valore = std::accumulate(o.begin(), o.begin() + n, 0);
            if (valore < migliore)
                continue;
            // The earliest group of this value.
            const int *v = c.valori.data() + std::size_t(i) * 12;
            gruppo.clear();
            if (misura == Ritardi) {
                for (int w = 1; w <= T && int(gruppo.size()) < n; ++w)
                    if (v[w] >= soglia)
                        gruppo.push_back(w);
            } else {
                int uguali = n - int(std::count_if(o.begin(), o.begin() + n, [&](int x) { return x > soglia; }));
                for (int w = 1; w <= T; ++w)
                    if (v[w] > soglia || (v[w] == soglia && uguali-- > 0))
                        gruppo.push_back(w);
            }
            if (valore > migliore || gruppo < migliorGruppo) {
                migliore = valore;
                vincitore = i;
                migliorGruppo = gruppo;
            }
        }
        if (vincitore < 0)
            continue;
        Migliore &best = r.perTaglia[std::size_t(n)];
        best = Migliore{c.a[std::size_t(vincitore)], c.b[std::size_t(vincitore)], migliorGruppo, {}};
        for (int w : migliorGruppo)
            best.valori.push_back(c.valori[std::size_t(vincitore) * 12 + std::size_t(w)]);
    }
    return true;
}

} // namespace

int Migliore::somma() const
{
    return std::accumulate(valori.begin(), valori.end(), 0);
}

Candidati LeggiCandidati(cl_archivio &a, int sorte, int misura)
{
    Candidati c;
    std::vector<int> sel;
    for (int n = 1; n <= 90; ++n)
        if (a.getNumero(n))
            sel.push_back(n);
    if (sorte == Ambata) {
        const auto fre = misura == Frequenze ? frequenzeNumeri(a) : std::array<std::array<int, 12>, 91>{};
        for (int n : sel) {
            c.a.push_back(n);
            c.b.push_back(0);
            for (int w = 0; w <= 11; ++w)
                c.valori.push_back(w == 0 ? 0 : misura == Ritardi ? a.getRitardoNumero(n, w, 0, false) : fre[std::size_t(n)][std::size_t(w)]);
        }
        return c;
    }
    if (!a.modoambi)
        a.ContaAmbi(NullProgress::instance());
    for (std::size_t i = 0; i < sel.size(); ++i)
        for (std::size_t j = i + 1; j < sel.size(); ++j) {
            c.a.push_back(sel[i]);
            c.b.push_back(sel[j]);
            for (int w = 0; w <= 11; ++w)
                c.valori.push_back(w == 0 ? 0 : misura == Ritardi ? a.amboRit(w, sel[i], sel[j]) : a.amboFre(w, sel[i], sel[j]));
        }
    return c;
}

bool Calcola(cl_archivio &a, int sorte, int misura, bool nazionale, Risultato &r, Progress &progresso)
{
    r = Risultato{};
    r.ruote = nazionale ? 11 : 10;
    r.perTaglia.assign(std::size_t(r.ruote) + 1, Migliore{});
    const Candidati c = LeggiCandidati(a, sorte, misura);
    if (sorte == Ambata) {
        camminoNumeri(a, c, misura, nazionale, r, progresso);
        return true;
    }
    return camminoAmbi(c, misura, r.ruote, r, progresso);
}

double RitardoNaturale(int sorte, int taglia)
{
    const double p = sorte == Ambata ? 1.0 / 18.0 : 2.0 / 801.0;
    return 1.0 / (1.0 - std::pow(1.0 - p, taglia));
}

} // namespace NRuote
