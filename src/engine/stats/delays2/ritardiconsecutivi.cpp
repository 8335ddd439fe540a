#include "ritardiconsecutivi.h"

#include "letturaestrazioni.h"

#include <archives/cl_archivio.h>

#include <algorithm>

namespace RitardiConsecutivi {

namespace {

// The lists while the draws are read. A list is kept as the counted draws (of its slot) at
// its latest hits, the current delay ending at a hit one draw past the last counted one: an
// entry is the distance of two hits less one, and the sum of n entries that follow one another
// is the distance of the hits n apart less n. The counts of every list lie side by side, small
// enough to stay at hand, apart from the rings of their last hits; each slot maps its counted
// draws back to the draws.
class Liste
{
public:
    Liste(std::size_t quante, int n) : m_n(n), m_conti(quante), m_uscite(quante) {}

    [[nodiscard]] std::int32_t uscita(std::size_t i) const { return m_conti[i].uscita; }
    // A hit of list i at the slot's counted draw c.
    void aggiungi(std::size_t i, std::int32_t c)
    {
        Conti &k = m_conti[i];
        std::array<std::int32_t, 16> &u = m_uscite[i].v;
        const std::int32_t voce = k.voci++;
        u[std::size_t(voce & 15)] = c;
        k.uscita = c;
        if (voce + 1 < m_n)
            return;
        const std::int32_t somma = c - (voce >= m_n ? u[std::size_t((voce - m_n) & 15)] : 0) - m_n;
        k.record = std::max(k.record, somma);
        k.attuale = somma;
    }
    // List i as the result holds it, its last entries with their draws (`estrazioni` the draw of
    // each counted draw of its slot, from 1).
    void leggi(std::size_t i, const std::vector<std::int32_t> &estrazioni, Storia &s) const
    {
        const Conti &k = m_conti[i];
        const std::array<std::int32_t, 16> &u = m_uscite[i].v;
        s.voci = k.voci;
        s.record = k.record;
        s.attuale = k.voci >= m_n ? k.attuale : 0;
        for (std::int32_t j = std::max(1, k.voci - 14); j <= k.voci; ++j) {
            const std::int32_t c = u[std::size_t((j - 1) & 15)];
            const std::int32_t prima = j > 1 ? u[std::size_t((j - 2) & 15)] : 0;
            const bool corrente = j == k.voci;
            s.anello[std::size_t((j - 1) & 15)] = {c - prima - 1, corrente ? 0 : estrazioni[std::size_t(c)]};
        }
    }

private:
    struct Conti
    {
        std::int32_t uscita = 0, record = 0, attuale = 0, voci = 0;
    };
    struct alignas(64) Anello
    {
        std::array<std::int32_t, 16> v{};
    };
    int m_n;
    std::vector<Conti> m_conti;
    std::vector<Anello> m_uscite;
};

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
    const std::size_t righe = std::size_t(r.nn + 1);
    const int k = r.n;
    Liste liste(std::size_t(kSlot) * righe, k);
    // Per slot, the draw of each of its counted draws.
    std::array<std::vector<std::int32_t>, kSlot> estrazioni;
    for (std::vector<std::int32_t> &v : estrazioni)
        v.push_back(0);

    const int fine = std::min(a.finric, a.NumeroEstrazioni);
    for (std::int32_t e = std::max(1, a.iniric); e <= fine; ++e) {
        // The pass always completes: Esc is not looked at.
        if (e % 50 == 0)
            (void)progresso.doPercent(a.iniric, a.finric, e);
        if (!a.getEstrProc(e) || !lettura.contata(e))
            continue;
        estrazioni[0].push_back(e);
        const std::int32_t tutte = std::int32_t(estrazioni[0].size()) - 1;
        for (int g = 0; g < lettura.gruppi(); ++g) {
            if (!lettura.estratto(e, g))
                continue;
            const std::uint8_t *numeri = lettura.gruppo(e, g);
            if (!lotto) {
                for (int p = 0; p < lettura.larghezza(); ++p) {
                    const int x = numeri[p];
                    if (x != 0 && x <= r.nn && sel[std::size_t(x)])
                        liste.aggiungi(std::size_t(x), tutte);
                }
                continue;
            }
            const int w = lettura.ruota(g);
            std::vector<std::int32_t> &contate = estrazioni[std::size_t(w)];
            contate.push_back(e);
            const std::int32_t c = std::int32_t(contate.size()) - 1;
            const std::size_t ruota = std::size_t(w) * righe;
            for (int p = 0; p < 5; ++p) {
                const std::size_t x = numeri[p];
                if (!sel[x])
                    continue;
                liste.aggiungi(ruota + x, c);
                if (liste.uscita(x) != tutte)
                    liste.aggiungi(x, tutte);
            }
        }
    }
    std::vector<int> slot{0};
    slot.insert(slot.end(), r.ruote.begin(), r.ruote.end());
    for (int x : r.numeri)
        for (int w : slot) {
            const std::size_t i = std::size_t(w) * righe + std::size_t(x);
            const std::vector<std::int32_t> &contate = estrazioni[std::size_t(w)];
            // The current delay closes at a hit one past the last counted draw.
            liste.aggiungi(i, std::int32_t(contate.size()));
            liste.leggi(i, contate, r.storie[i]);
        }
    return r;
}

} // namespace RitardiConsecutivi
