#include "ritardoglobale.h"

#include <archives/cl_archivio.h>

#include <algorithm>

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
            m_succ[std::size_t(prima)] = x;
            m_prec[std::size_t(x)] = prima;
            prima = x;
            if (m_inTesta < m_n) {
                m_primi[std::size_t(x)] = true;
                m_confine = x;
                ++m_inTesta;
            }
        }
        m_succ[std::size_t(prima)] = kCoda;
        m_prec[kCoda] = prima;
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
        int x = m_succ[kTesta];
        for (int i = 0; i < m_inTesta; ++i, x = m_succ[std::size_t(x)])
            f(x, m_contate - m_uscita[std::size_t(x)]);
    }

private:
    void togli(int x)
    {
        if (m_primi[std::size_t(x)]) {
            m_primi[std::size_t(x)] = false;
            m_somma -= m_uscita[std::size_t(x)];
            const int entra = m_succ[std::size_t(m_confine)];
            if (entra != kCoda) {
                m_primi[std::size_t(entra)] = true;
                m_somma += m_uscita[std::size_t(entra)];
                m_confine = entra;
            } else {
                --m_inTesta;
                if (m_confine == x)
                    m_confine = m_prec[std::size_t(x)];
            }
        }
        m_succ[std::size_t(m_prec[std::size_t(x)])] = m_succ[std::size_t(x)];
        m_prec[std::size_t(m_succ[std::size_t(x)])] = m_prec[std::size_t(x)];
    }
    void accoda(int x)
    {
        m_uscita[std::size_t(x)] = m_contate;
        const int ultimo = m_prec[kCoda];
        m_succ[std::size_t(ultimo)] = x;
        m_prec[std::size_t(x)] = ultimo;
        m_succ[std::size_t(x)] = kCoda;
        m_prec[kCoda] = x;
        if (m_inTesta < m_n) {
            m_primi[std::size_t(x)] = true;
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
    std::array<int, 92> m_succ{}, m_prec{};
    std::array<std::int32_t, 92> m_uscita{};
    std::array<bool, 92> m_primi{};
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
        std::array<bool, 91> uscito{};
        for (int w = 1; w <= 11; ++w) {
            const std::uint8_t *g = riga + (w - 1) * posizioni;
            if (g[0] == 0)
                continue;
            std::array<int, 5> numeri{};
            int quanti = 0;
            for (int p = 0; p < 5; ++p)
                if (sel[g[p]]) {
                    numeri[std::size_t(quanti++)] = g[p];
                    uscito[g[p]] = true;
                }
            std::sort(numeri.begin(), numeri.begin() + quanti);
            ordini[std::size_t(w)].estrazione(numeri.data(), quanti);
            aggiorna(r.slot[std::size_t(w)], ordini[std::size_t(w)], e);
            calcolato[std::size_t(w)] = true;
        }
        std::array<int, 55> tutti{};
        int quanti = 0;
        for (int x : selezionati)
            if (uscito[std::size_t(x)])
                tutti[std::size_t(quanti++)] = x;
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
