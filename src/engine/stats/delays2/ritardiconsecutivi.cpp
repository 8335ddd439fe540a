#include "ritardiconsecutivi.h"

#include "letturaestrazioni.h"

#include <archives/cl_archivio.h>

#include <algorithm>

namespace RitardiConsecutivi {

namespace {

// The lists while the draws are read: the counts of every list side by side, small enough to
// stay at hand, apart from the rings of their last entries and of the entries' draws.
class Liste
{
public:
    explicit Liste(std::size_t quante) : m_conti(quante), m_ritardi(quante), m_estrazioni(quante) {}

    [[nodiscard]] std::int32_t uscita(std::size_t i) const { return m_conti[i].uscita; }
    // A new entry at the end of list i: the running sum of the last n and the record.
    void aggiungi(std::size_t i, int n, std::int32_t ritardo, std::int32_t e, std::int32_t uscita)
    {
        Conti &c = m_conti[i];
        std::array<std::int32_t, 16> &r = m_ritardi[i].v;
        const std::int32_t k = c.voci++;
        r[std::size_t(k & 15)] = ritardo;
        m_estrazioni[i].v[std::size_t(k & 15)] = e;
        c.somma += ritardo;
        if (k >= n)
            c.somma -= r[std::size_t((k - n) & 15)];
        if (k + 1 >= n && c.somma > c.record)
            c.record = c.somma;
        c.uscita = uscita;
    }
    // List i as the result holds it.
    void leggi(std::size_t i, int n, Storia &s) const
    {
        const Conti &c = m_conti[i];
        s.voci = c.voci;
        s.record = c.record;
        s.attuale = c.voci >= n ? c.somma : 0;
        for (std::size_t j = 0; j < 16; ++j)
            s.anello[j] = {m_ritardi[i].v[j], m_estrazioni[i].v[j]};
    }

private:
    struct Conti
    {
        std::int32_t uscita = 0, somma = 0, record = 0, voci = 0;
    };
    struct alignas(64) Anello
    {
        std::array<std::int32_t, 16> v{};
    };
    std::vector<Conti> m_conti;
    std::vector<Anello> m_ritardi;
    std::vector<Anello> m_estrazioni;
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
    Liste liste(std::size_t(kSlot) * righe);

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
                    liste.aggiungi(std::size_t(x), k, tutte - liste.uscita(std::size_t(x)) - 1, e, tutte);
                }
                continue;
            }
            const int w = lettura.ruota(g);
            const std::int32_t c = ++contate[std::size_t(w)];
            const std::size_t ruota = std::size_t(w) * righe;
            for (int p = 0; p < 5; ++p) {
                const std::size_t x = numeri[p];
                if (!sel[x])
                    continue;
                liste.aggiungi(ruota + x, k, c - liste.uscita(ruota + x) - 1, e, c);
                if (liste.uscita(x) != tutte)
                    liste.aggiungi(x, k, tutte - liste.uscita(x) - 1, e, tutte);
            }
        }
    }
    std::vector<int> slot{0};
    slot.insert(slot.end(), r.ruote.begin(), r.ruote.end());
    for (int x : r.numeri)
        for (int w : slot) {
            const std::size_t i = std::size_t(w) * righe + std::size_t(x);
            liste.aggiungi(i, k, contate[std::size_t(w)] - liste.uscita(i), 0, liste.uscita(i));
            liste.leggi(i, k, r.storie[i]);
        }
    return r;
}

} // namespace RitardiConsecutivi
