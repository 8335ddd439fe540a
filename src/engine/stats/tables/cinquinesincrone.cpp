#include "cinquinesincrone.h"

#include "regolaestrazioni.h"

#include <archives/cl_archivio.h>

#include <algorithm>

namespace CinquineSincrone {

namespace {

constexpr int kSommaMinima = 15;
constexpr int kSommaMassima = 440;

// Marks the positions of every pair (terne: triple) with equal keys; the count of them.
int gruppiUguali(const std::array<int, 5> &chiave, bool terne, std::array<bool, 5> &segnati)
{
    int quanti = 0;
    for (int x = 0; x < 4; ++x)
        for (int y = x + 1; y < 5; ++y) {
            if (chiave[std::size_t(x)] != chiave[std::size_t(y)])
                continue;
            if (!terne) {
                ++quanti;
                segnati[std::size_t(x)] = segnati[std::size_t(y)] = true;
                continue;
            }
            for (int z = y + 1; z < 5; ++z)
                if (chiave[std::size_t(z)] == chiave[std::size_t(x)]) {
                    ++quanti;
                    segnati[std::size_t(x)] = segnati[std::size_t(y)] = segnati[std::size_t(z)] = true;
                }
        }
    return quanti;
}

// Applies the filter to one quintuple: whether it qualifies; marks and pattern count.
bool qualifica(const Opzioni &o, const std::array<int, 5> &n, const std::array<int, 5> &rit,
               std::array<bool, 5> &segnati, int &schemi)
{
    switch (o.filtro) {
    case DueSincroni:
    case TreSincroni:
        schemi = gruppiUguali(rit, o.filtro == TreSincroni, segnati);
        return schemi > 0;
    case DueInCadenza:
    case TreInCadenza: {
        std::array<int, 5> cadenza{};
        for (int p = 0; p < 5; ++p)
            cadenza[std::size_t(p)] = n[std::size_t(p)] % 10;
        schemi = gruppiUguali(cadenza, o.filtro == TreInCadenza, segnati);
        return schemi > 0;
    }
    case QuattroPari:
    case QuattroDispari: {
        const int resto = o.filtro == QuattroPari ? 0 : 1;
        int k = 0;
        for (int p = 0; p < 5; ++p)
            k += n[std::size_t(p)] % 2 == resto ? 1 : 0;
        if (k < 4)
            return false;
        for (int p = 0; p < 5; ++p)
            segnati[std::size_t(p)] = n[std::size_t(p)] % 2 == resto;
        schemi = k;
        return true;
    }
    case SommaPredefinita: {
        int s = 0;
        for (int x : n)
            s += x;
        return s == o.somma;
    }
    default:
        return true;
    }
}

// For every number of every wheel of draws ini..fin, the next draw (up to fin) in which it
// comes out again on the same wheel, 0 when none: one backward sweep.
std::vector<int> prossimeUscite(const Archivi::MatriceEstrazioni &m, int ini, int fin)
{
    std::vector<int> prossima(std::size_t(std::max(0, fin - ini + 1)) * 55, 0);
    std::array<std::array<int, 91>, 12> dopo{};
    for (int e = fin; e >= ini; --e) {
        const std::uint8_t *riga = m.riga(e);
        if (riga == nullptr)
            continue;
        for (int w = 1; w <= 11; ++w) {
            const std::uint8_t *rw = riga + TabelleEstratti::offset(m, w, 1);
            int *out = prossima.data() + std::size_t(e - ini) * 55 + std::size_t(w - 1) * 5;
            for (int p = 0; p < 5; ++p)
                out[p] = rw[p] >= 1 && rw[p] <= 90 ? dopo[std::size_t(w)][rw[p]] : 0;
            for (int p = 0; p < 5; ++p)
                if (rw[p] >= 1 && rw[p] <= 90)
                    dopo[std::size_t(w)][rw[p]] = e;
        }
    }
    return prossima;
}

void somme(const std::vector<int> &conta, Ruota &r)
{
    for (int s = kSommaMinima; s <= kSommaMassima; ++s) {
        const int f = conta[std::size_t(s)];
        if (f > r.frequenzaSomma || r.somme.empty()) {
            r.frequenzaSomma = f;
            r.somme.assign(1, s);
        } else if (f == r.frequenzaSomma) {
            r.somme.push_back(s);
        }
    }
}

} // namespace

void Calcola(cl_archivio &a, const Opzioni &o, Risultato &r, Progress &progresso)
{
    r = Risultato{};
    a.AggiornaRitEstr();
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    const int ini = std::max(1, a.iniric);
    const int fin = std::min(a.finric, std::min(a.NumeroEstrazioni, m.estrazioni()));
    const std::vector<int> prossima = prossimeUscite(m, ini, fin);
    std::vector<std::vector<int>> conteggiSomme(12);
    if (o.filtro == SommaPredefinita)
        for (auto &c : conteggiSomme)
            c.assign(std::size_t(kSommaMassima) + 1, 0);
    for (int e = ini; e <= fin; ++e) {
        if (e % 50 == 0)
            (void)progresso.doPercent(a.iniric, a.finric, e);
        const std::uint8_t *riga = m.riga(e);
        if (!a.getEstrProc(e) || riga == nullptr)
            continue;
        for (int w = 1; w <= 11; ++w) {
            const std::uint8_t *rw = riga + TabelleEstratti::offset(m, w, 1);
            if (rw[0] == 0)
                continue;
            Ruota &ru = r.ruote[std::size_t(w)];
            ++ru.contate;
            std::array<int, 5> n{}, rit{};
            for (int p = 0; p < 5; ++p) {
                n[std::size_t(p)] = rw[p];
                rit[std::size_t(p)] = a.getRitardiEstr(e, w, p + 1);
            }
            if (o.filtro == SommaPredefinita) {
                int s = 0;
                for (int x : n)
                    s += x;
                ++conteggiSomme[std::size_t(w)][std::size_t(std::min(s, kSommaMassima))];
            }
            std::array<bool, 5> segnati{};
            int schemi = 0;
            if (!qualifica(o, n, rit, segnati, schemi)) {
                ++ru.gapCorrente;
                continue;
            }
            ++ru.qualificate;
            ru.schemi += schemi;
            if (ru.gapMassimo < ru.gapCorrente) {
                ru.gapMassimo = ru.gapCorrente;
                ru.estrazioneGap = e;
            }
            ru.gapCorrente = 0;
            // The fall: the earliest next appearance of a played number.
            const bool tutti = !o.ristretto || o.filtro == SommaPredefinita;
            const int *succ = prossima.data() + std::size_t(e - ini) * 55 + std::size_t(w - 1) * 5;
            int caduta = 0;
            for (int p = 0; p < 5; ++p)
                if ((tutti || segnati[std::size_t(p)]) && succ[p] > 0 && (caduta == 0 || succ[p] < caduta))
                    caduta = succ[p];
            const int k = caduta > 0 ? caduta - e : fin - e;
            ru.attesaMassima = std::max(ru.attesaMassima, k - 1);
            if (caduta == 0)
                r.daSfaldare.push_back({e, w, n, segnati, k, rit});
        }
    }
    if (o.filtro == SommaPredefinita)
        for (int w = 1; w <= 11; ++w)
            somme(conteggiSomme[std::size_t(w)], r.ruote[std::size_t(w)]);
}

} // namespace CinquineSincrone
