#include "ritardiconsecutivi.h"

#include "letturaestrazioni.h"

#include <archives/cl_archivio.h>

#include <algorithm>

namespace RitardiConsecutivi {

namespace {

// A new entry at the end of a list: the running sum of the last n and the record.
inline void aggiungi(Storia &s, int n, std::int32_t ritardo, std::int32_t e)
{
    const std::int32_t k = s.voci++;
    s.anello[std::size_t(k & 15)] = {ritardo, e};
    s.somma += ritardo;
    if (k >= n)
        s.somma -= s.anello[std::size_t((k - n) & 15)].ritardo;
    if (k + 1 >= n && s.somma > s.record)
        s.record = s.somma;
}

} // namespace

std::int32_t Risultato::primaVoce(int slot, int numero) const
{
    return std::max<std::int32_t>(1, storia(slot, numero).voci - n + 1);
}

Risultato Calcola(const cl_archivio &a, int n, bool jolly, Progress &progresso)
{
    Risultato r;
    r.gioco = a.gioco();
    r.n = std::clamp(n, kMinimo, kMassimo);
    r.nn = a.getNN();
    r.storie.assign(std::size_t(kSlot * (r.nn + 1)), Storia{});
    std::vector<std::uint8_t> sel(std::size_t(r.nn + 1), 0);
    for (int x = 1; x <= r.nn; ++x)
        if (a.getNumero(x)) {
            sel[std::size_t(x)] = 1;
            r.numeri.push_back(x);
        }
    const bool lotto = r.gioco == 0;
    const Ritardi2::LetturaEstrazioni lettura(a, jolly && !lotto);
    for (int g = 0; lotto && g < lettura.gruppi(); ++g)
        r.ruote.push_back(lettura.ruota(g));
    auto storia = [&](int slot, int x) -> Storia & { return r.storie[std::size_t(slot * (r.nn + 1) + x)]; };

    std::array<std::int32_t, kSlot> contate{};
    const int fine = std::min(a.finric, a.NumeroEstrazioni);
    const int k = r.n;
    for (std::int32_t e = std::max(1, a.iniric); e <= fine; ++e) {
        // The pass always completes: Esc is not looked at.
        if (e % 50 == 0)
            (void)progresso.doPercent(a.iniric, a.finric, e);
        if (!a.getEstrProc(e) || !lettura.contata(e))
            continue;
        const std::int32_t tutte = ++contate[0];
        for (int g = 0; g < lettura.gruppi(); ++g) {
            if (!lettura.estratto(e, g))
                continue;
            const std::uint8_t *numeri = lettura.gruppo(e, g);
            if (!lotto) {
                for (int p = 0; p < lettura.larghezza(); ++p) {
                    const int x = numeri[p];
                    if (x == 0 || x > r.nn || !sel[std::size_t(x)])
                        continue;
                    Storia &s = storia(0, x);
                    aggiungi(s, k, tutte - s.uscita - 1, e);
                    s.uscita = tutte;
                }
                continue;
            }
            const int w = lettura.ruota(g);
            const std::int32_t c = ++contate[std::size_t(w)];
            for (int p = 0; p < 5; ++p) {
                const int x = numeri[p];
                if (!sel[std::size_t(x)])
                    continue;
                Storia &s = storia(w, x);
                aggiungi(s, k, c - s.uscita - 1, e);
                s.uscita = c;
                Storia &t = storia(0, x);
                if (t.uscita != tutte) {
                    aggiungi(t, k, tutte - t.uscita - 1, e);
                    t.uscita = tutte;
                }
            }
        }
    }
    std::vector<int> slot{0};
    slot.insert(slot.end(), r.ruote.begin(), r.ruote.end());
    for (int x : r.numeri)
        for (int w : slot) {
            Storia &s = storia(w, x);
            aggiungi(s, k, contate[std::size_t(w)] - s.uscita, 0);
            s.attuale = s.voci >= k ? s.somma : 0;
        }
    return r;
}

} // namespace RitardiConsecutivi
