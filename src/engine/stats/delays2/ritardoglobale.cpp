#include "ritardoglobale.h"

#include <archives/cl_archivio.h>

#include <algorithm>
#include <bit>

namespace RitardoGlobale {

namespace {

constexpr int kTesta = 0;
constexpr int kCoda = 91;

// The selected numbers of one slot in order of last appearance, the first N of them marked,
// with the sum of their appearances.
class Ordine
{
public:
    Ordine(const std::vector<int> &selezionati, int n) : m_n(n)
    {
        int prima = kTesta;
        for (int x : selezionati) {
            m_nodi[std::size_t(prima)].succ = std::int16_t(x);
            m_nodi[std::size_t(x)].prec = std::int16_t(prima);
            prima = x;
            if (m_inTesta < m_n) {
                m_nodi[std::size_t(x)].primo = true;
                m_confine = x;
                ++m_inTesta;
            }
        }
        m_nodi[std::size_t(prima)].succ = kCoda;
        m_nodi[kCoda].prec = std::int16_t(prima);
    }

    // A counted draw of the slot with its drawn selected numbers, in ascending order.
    void estrazione(const int *numeri, int quanti)
    {
        ++m_contate;
        for (int i = 0; i < quanti; ++i)
            togli(numeri[i]);
        for (int i = 0; i < quanti; ++i)
            accoda(numeri[i]);
    }
    [[nodiscard]] std::int32_t valore() const { return m_inTesta * m_contate - m_somma; }
    [[nodiscard]] std::int32_t contate() const { return m_contate; }
    template <typename F>
    void primi(F &&f) const
    {
        int x = m_nodi[kTesta].succ;
        for (int i = 0; i < m_inTesta; ++i, x = m_nodi[std::size_t(x)].succ)
            f(x, m_contate - m_nodi[std::size_t(x)].uscita);
    }

private:
    void togli(int x)
    {
        if (m_nodi[std::size_t(x)].primo) {
            m_nodi[std::size_t(x)].primo = false;
            m_somma -= m_nodi[std::size_t(x)].uscita;
            const int entra = m_nodi[std::size_t(m_confine)].succ;
            if (entra != kCoda) {
                m_nodi[std::size_t(entra)].primo = true;
                m_somma += m_nodi[std::size_t(entra)].uscita;
                m_confine = entra;
            } else {
                --m_inTesta;
                if (m_confine == x)
                    m_confine = m_nodi[std::size_t(x)].prec;
            }
        }
        const Nodo &nodo = m_nodi[std::size_t(x)];
        m_nodi[std::size_t(nodo.prec)].succ = nodo.succ;
        m_nodi[std::size_t(nodo.succ)].prec = nodo.prec;
    }
    void accoda(int x)
    {
        m_nodi[std::size_t(x)].uscita = m_contate;
        const int ultimo = m_nodi[kCoda].prec;
        m_nodi[std::size_t(ultimo)].succ = std::int16_t(x);
        m_nodi[std::size_t(x)].prec = std::int16_t(ultimo);
        m_nodi[std::size_t(x)].succ = kCoda;
        m_nodi[kCoda].prec = std::int16_t(x);
        if (m_inTesta < m_n) {
            m_nodi[std::size_t(x)].primo = true;
            m_somma += m_contate;
            m_confine = x;
            ++m_inTesta;
        }
    }

    int m_n;
    int m_inTesta = 0;
    int m_confine = kTesta;
    std::int32_t m_contate = 0;
    std::int32_t m_somma = 0;
    // One node per number, its links and appearance together.
    struct Nodo
    {
        std::int16_t succ = 0, prec = 0;
        bool primo = false;
        std::int32_t uscita = 0;
    };
    std::array<Nodo, 92> m_nodi{};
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
    std::vector<Ordine> ordini(kSlot, Ordine(selezionati, n));
    std::array<bool, kSlot> calcolato{};
    std::array<bool, 91> sel{};
    for (int x : selezionati)
        sel[std::size_t(x)] = true;
    const Archivi::MatriceEstrazioni &m = lotto.matriceEstr();
    const int posizioni = m.ultimaPosizione() - m.primaPosizione() + 1;
    const int fine = std::min(lotto.finric, lotto.NumeroEstrazioni);
    for (std::int32_t e = std::max(1, lotto.iniric); e <= fine; ++e) {
        // Esc is not looked at: the run is short and always completes.
        if (e % 50 == 0)
            (void)progresso.doPercent(lotto.iniric, lotto.finric, e);
        if (!lotto.getEstrProc(e))
            continue;
        const std::uint8_t *riga = m.riga(e) + (1 - m.primaPosizione());
        std::array<std::uint64_t, 2> uscito{}; // the drawn selected numbers, one bit each
        for (int w = 1; w <= 11; ++w) {
            const std::uint8_t *g = riga + (w - 1) * posizioni;
            if (g[0] == 0)
                continue;
            std::array<int, 5> numeri{};
            int quanti = 0;
            for (int p = 0; p < 5; ++p) {
                const int x = g[p];
                if (!sel[std::size_t(x)])
                    continue;
                uscito[std::size_t(x >> 6)] |= std::uint64_t(1) << (x & 63);
                int i = quanti++;
                for (; i > 0 && numeri[std::size_t(i - 1)] > x; --i)
                    numeri[std::size_t(i)] = numeri[std::size_t(i - 1)];
                numeri[std::size_t(i)] = x;
            }
            ordini[std::size_t(w)].estrazione(numeri.data(), quanti);
            aggiorna(r.slot[std::size_t(w)], ordini[std::size_t(w)], e);
            calcolato[std::size_t(w)] = true;
        }
        std::array<int, 55> tutti{};
        int quanti = 0;
        for (int parola = 0; parola < 2; ++parola)
            for (std::uint64_t b = uscito[std::size_t(parola)]; b; b &= b - 1)
                tutti[std::size_t(quanti++)] = parola * 64 + std::countr_zero(b);
        ordini[0].estrazione(tutti.data(), quanti);
        aggiorna(r.slot[0], ordini[0], e);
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
