#include "cl_posizioniritardi.h"

#include <archives/cl_archivio.h>

#include <algorithm>

namespace {

// A wheel's list while it is being filled.
struct ListaRitardi
{
    int conta = 0;
    std::array<bool, 91> presente{};
    // Appends n when new; true when the list became complete.
    bool aggiungi(std::array<std::uint8_t, 91> &slot, int n, int massimo)
    {
        if (n < 1 || n > 90 || presente[std::size_t(n)] || conta >= massimo)
            return false;
        presente[std::size_t(n)] = true;
        slot[std::size_t(++conta)] = std::uint8_t(n);
        return conta == massimo;
    }
};

} // namespace

bool cl_PosizioniRitardi::calcola(const cl_archivio &a, int es, int gioco)
{
    m_numeriGioco = a.getNN();
    m_ordine = {};
    if (es < 1 || es > a.NumeroEstrazioni)
        return false;
    if (gioco != 0)
        return true;
    const int massimo = std::min(m_numeriGioco, 90);
    std::array<ListaRitardi, kRuote> liste{};
    int complete = 0;
    for (int e = es; complete < kRuote && e >= 1; --e) {
        if (!a.getEstrProc(e))
            continue;
        for (int w = 1; w <= 11; ++w) {
            if (liste[std::size_t(w)].conta >= massimo)
                continue;
            for (int p = 5; p >= 1; --p)
                if (liste[std::size_t(w)].aggiungi(m_ordine[std::size_t(w)], a.getEstratto(e, w, p), massimo))
                    ++complete;
        }
        if (liste[0].conta < massimo) {
            bool completa = false;
            for (int w = 1; w <= 10 && !completa; ++w)
                for (int p = 5; p >= 1 && !completa; --p)
                    completa = liste[0].aggiungi(m_ordine[0], a.getEstratto(e, w, p), massimo);
            if (completa)
                ++complete;
        }
    }
    return true;
}

int cl_PosizioniRitardi::getEstrattoInPos(int ruota, int pos) const
{
    const int slot = m_numeriGioco - pos + 1;
    if (ruota < 0 || ruota >= kRuote || pos < 1 || pos > 90 || slot < 1 || slot > 90)
        return 0;
    return m_ordine[std::size_t(ruota)][std::size_t(slot)];
}

int cl_PosizioniRitardi::getPosEstratto(int ruota, int e) const
{
    if (ruota < 0 || ruota >= kRuote || e <= 0)
        return 0;
    for (int s = 1; s <= 90; ++s)
        if (m_ordine[std::size_t(ruota)][std::size_t(s)] == e)
            return m_numeriGioco - s + 1;
    return 0;
}
