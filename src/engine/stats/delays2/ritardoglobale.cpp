#include "ritardoglobale.h"

#include <archives/cl_archivio.h>

#include <algorithm>

namespace RitardoGlobale {

namespace {

// The sum of the N oldest last appearances among the selected numbers of one slot, moved at
// each of the slot's counted draws by its drawn numbers alone.
//
// The delays summed depend only on how many numbers last appeared at each counted draw: the
// counts are kept per draw, and the boundary of the first N (the draw of the newest appearance
// among them and how many of that draw are taken) only moves forward, as a drawn number always
// goes to the newest draw. Which numbers make up the sum (oldest first, lower numbers first
// within a draw) is settled once at the end.
class Ordine
{
public:
    Ordine(const std::vector<int> &selezionati, int n, int estrazioni)
        : m_n(n), m_quanti(std::size_t(estrazioni) + 1, 0), m_selezionati(&selezionati)
    {
        m_quanti[0] = std::int16_t(selezionati.size());
        m_presi = n;
    }

    // The slot's next counted draw, before its numbers.
    void conta() { ++m_contate; }
    // A selected number drawn in the slot's current draw. The appearances it takes out of the
    // first N are made up by fine(), after the draw's numbers; meanwhile the boundary stays
    // behind the draw, so a number met twice in the draw moves nothing the second time.
    void uscita(int x)
    {
        std::int32_t &ultima = m_uscita[std::size_t(x)];
        const std::int32_t u = ultima;
        ultima = m_contate;
        std::int16_t *quanti = m_quanti.data();
        ++quanti[m_contate];
        const int resta = --quanti[u];
        const bool soglia = u == m_soglia;
        const bool dentro = (u < m_soglia) | (soglia & (m_presi > resta));
        m_somma -= dentro ? u : 0;
        m_presi -= int(dentro & soglia);
        m_mancano += int(dentro);
    }
    // The end of the slot's draw: the appearances past the boundary that make the first N again.
    void fine()
    {
        const std::int16_t *quanti = m_quanti.data();
        for (; m_mancano > 0; --m_mancano) {
            if (m_presi < quanti[m_soglia]) {
                ++m_presi;
            } else {
                do
                    ++m_soglia;
                while (quanti[m_soglia] == 0);
                m_presi = 1;
            }
            m_somma += m_soglia;
        }
    }
    [[nodiscard]] std::int32_t valore() const { return m_n * m_contate - m_somma; }
    // The first N numbers with their delays, oldest appearance first, lower numbers first.
    template <typename F>
    void primi(F &&f) const
    {
        std::vector<int> ordine = *m_selezionati;
        std::stable_sort(ordine.begin(), ordine.end(),
                         [this](int a, int b) { return m_uscita[std::size_t(a)] < m_uscita[std::size_t(b)]; });
        for (int i = 0; i < m_n; ++i)
            f(ordine[std::size_t(i)], m_contate - m_uscita[std::size_t(ordine[std::size_t(i)])]);
    }

private:
    std::int32_t m_n;
    std::int32_t m_contate = 0;
    std::int32_t m_somma = 0;  // sum of the first N appearances
    std::int32_t m_soglia = 0; // draw of the newest appearance among them
    int m_presi = 0;           // how many of that draw are among them
    int m_mancano = 0;         // appearances taken out in the current draw, to make up
    std::array<std::int32_t, 91> m_uscita{};
    std::vector<std::int16_t> m_quanti; // numbers whose last appearance is each counted draw
    const std::vector<int> *m_selezionati;
};

void aggiorna(Slot &s, const Ordine &o, std::int32_t e)
{
    s.valore = o.valore();
    if (s.valore > s.record) {
        s.record = s.valore;
        s.estrazioneRecord = e;
    }
}

} // namespace

Risultato Calcola(const cl_archivio &lotto, int n, Progress &progresso)
{
    Risultato r;
    std::vector<int> selezionati;
    for (int x = 1; x <= 90; ++x)
        if (lotto.getNumero(x))
            selezionati.push_back(x);
    r.selezionati = int(selezionati.size());
    if (r.selezionati < n) {
        r.pochiNumeri = true;
        return r;
    }
    const Archivi::MatriceEstrazioni &m = lotto.matriceEstr();
    const int posizioni = m.ultimaPosizione() - m.primaPosizione() + 1;
    const std::int32_t inizio = std::max(1, lotto.iniric);
    const std::int32_t fine = std::min(lotto.finric, lotto.NumeroEstrazioni);
    std::vector<Ordine> ordini(kSlot, Ordine(selezionati, n, std::max(0, fine - inizio + 1)));
    std::array<bool, kSlot> calcolato{};
    std::array<bool, 256> sel{};
    for (int x : selezionati)
        sel[std::size_t(x)] = true;
    for (std::int32_t e = inizio; e <= fine; ++e) {
        // Esc is not looked at: the run is short and always completes.
        if (e % 50 == 0)
            (void)progresso.doPercent(lotto.iniric, lotto.finric, e);
        if (!lotto.getEstrProc(e))
            continue;
        const std::uint8_t *riga = m.riga(e) + (1 - m.primaPosizione());
        Ordine &tutte = ordini[0];
        tutte.conta();
        for (int w = 1; w <= 11; ++w) {
            const std::uint8_t *g = riga + (w - 1) * posizioni;
            if (g[0] == 0)
                continue;
            Ordine &o = ordini[std::size_t(w)];
            o.conta();
            for (int p = 0; p < 5; ++p)
                if (sel[g[p]]) {
                    o.uscita(g[p]);
                    tutte.uscita(g[p]);
                }
            o.fine();
            aggiorna(r.slot[std::size_t(w)], o, e);
            calcolato[std::size_t(w)] = true;
        }
        tutte.fine();
        aggiorna(r.slot[0], tutte, e);
        calcolato[0] = true;
    }
    for (int s = 0; s < kSlot; ++s) {
        Slot &slot = r.slot[std::size_t(s)];
        slot.numeri.assign(std::size_t(n), 0);
        slot.ritardi.assign(std::size_t(n), 0);
        if (!calcolato[std::size_t(s)])
            continue;
        std::size_t i = 0;
        ordini[std::size_t(s)].primi([&](int x, std::int32_t d) {
            slot.numeri[i] = x;
            slot.ritardi[i++] = d;
        });
    }
    return r;
}

} // namespace RitardoGlobale
