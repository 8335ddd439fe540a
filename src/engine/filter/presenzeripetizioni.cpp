#include "presenzeripetizioni.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>

#include <cstring>

namespace {

// The archive and the draw positions a condition reads; nullptr when it names none.
const cl_archivio *archivio(const CondizioneFiltro &c, int &posizioni)
{
    if (c.RuotaRip >= 1 && c.RuotaRip <= 11) {
        posizioni = 5;
        return Principale::ArchivioGioco(0);
    }
    if (c.RuotaRip <= -1 && c.RuotaRip >= -7) {
        const cl_archivio *a = Principale::ArchivioGioco(-c.RuotaRip);
        posizioni = a ? a->getNE() : 0;
        return a;
    }
    posizioni = 0;
    return nullptr;
}

} // namespace

namespace Presenze {

StatoArchivio stato(const CondizioneFiltro &c)
{
    int posizioni = 0;
    const cl_archivio *a = archivio(c, posizioni);
    if (!a)
        return {};
    return {a, a->NumeroEstrazioni, a->finric, a->indiceRevArchivio};
}

void calcola(const CondizioneFiltro &c, TabellaPresenze &out)
{
    out.fill(0);
    int posizioni = 0;
    const cl_archivio *a = archivio(c, posizioni);
    const bool lotto = c.RuotaRip > 0;
    const int fine = a ? a->finric : 0;
    std::array<bool, 91> visto{};
    for (int scelta = 1; scelta <= 180; ++scelta) {
        if (!c.EstrazioniScelte[std::size_t(scelta)])
            continue;
        const int e = fine - scelta + 1;
        visto.fill(false);
        for (int p = 1; p <= 90; ++p) {
            if (!c.NumeriScelti[std::size_t(p)])
                continue;
            int n = 0; // a place that holds no number (no archive, a draw before the first)
            if (a && p <= posizioni && e >= 1)
                n = lotto ? a->getEstratto(e, c.RuotaRip, p) : a->getEstratto(e, p);
            else if (a && p > posizioni)
                continue; // not a position of the archive: nothing is there to match
            if (n >= 0 && n <= 90 && !visto[std::size_t(n)]) {
                visto[std::size_t(n)] = true; // a draw counts once per value
                ++out[std::size_t(n)];
            }
        }
    }
}

} // namespace Presenze

struct CachePresenze::Voce
{
    std::int16_t ruota = 0;
    std::array<bool, 91> posizioni{};
    std::array<bool, 181> estrazioni{};
    Presenze::StatoArchivio archivio;
    TabellaPresenze tabella{};
};

CachePresenze::CachePresenze() : m_voci(new Voce[kCapienza]) {}
CachePresenze::~CachePresenze() = default;

const TabellaPresenze &CachePresenze::tabella(const CondizioneFiltro &c, TabellaPresenze &riserva) const
{
    const Presenze::StatoArchivio ora = Presenze::stato(c);
    const auto uguale = [&](const Voce &v) {
        return v.ruota == c.RuotaRip && v.archivio == ora && v.posizioni == c.NumeriScelti
               && v.estrazioni == c.EstrazioniScelte;
    };
    int usate = m_usate.load(std::memory_order_acquire);
    for (int i = 0; i < usate; ++i) {
        if (uguale(m_voci[std::size_t(i)]))
            return m_voci[std::size_t(i)].tabella;
    }
    std::lock_guard<std::mutex> blocco(m_scrittura);
    usate = m_usate.load(std::memory_order_relaxed);
    for (int i = 0; i < usate; ++i) {
        if (uguale(m_voci[std::size_t(i)]))
            return m_voci[std::size_t(i)].tabella;
    }
    if (usate == kCapienza) {
        Presenze::calcola(c, riserva);
        return riserva;
    }
    Voce &v = m_voci[std::size_t(usate)];
    v.ruota = c.RuotaRip;
    v.posizioni = c.NumeriScelti;
    v.estrazioni = c.EstrazioniScelte;
    v.archivio = ora;
    Presenze::calcola(c, v.tabella);
    m_usate.store(usate + 1, std::memory_order_release);
    return v.tabella;
}

void CachePresenze::svuota()
{
    std::lock_guard<std::mutex> blocco(m_scrittura);
    m_usate.store(0, std::memory_order_release);
}
