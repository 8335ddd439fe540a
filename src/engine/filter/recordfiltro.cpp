#include "recordfiltro.h"

#include <cmath>

int CondizioneFiltro::Divisore() const
{
    const double d = IntervalliMin[1] == std::floor(IntervalliMin[1]) ? IntervalliMin[1]
                                                                      : std::nearbyint(IntervalliMin[1]);
    return !(d >= 1) || d > 32767 ? 0 : int(d);
}

void TabellaRecuperoGruppo::crea(int maxConteggio, bool valore)
{
    m_conteggi = maxConteggio < 0 ? 0 : maxConteggio + 1;
    m_celle.assign(std::size_t(m_conteggi * kSlotRecupero), valore);
}

void TabellaRecuperoGruppo::ridimensiona(int maxConteggio)
{
    const int nuovi = maxConteggio < 0 ? 0 : maxConteggio + 1;
    // Count-major storage: the cells of the counts that stay keep their places.
    m_celle.resize(std::size_t(nuovi * kSlotRecupero), false);
    m_conteggi = nuovi;
}

void TabellaRecuperoGruppo::imposta(int slot, int conteggio, bool valore)
{
    if (slot < 1 || slot > kSlotRecupero || conteggio < 0 || conteggio >= m_conteggi)
        return;
    m_celle[std::size_t(conteggio * kSlotRecupero + slot - 1)] = valore;
}

void GruppoFiltro::limitiLegame(int attivi, int &minimo, int &massimo) const
{
    switch (TipoLegame) {
    case LegameAND: minimo = massimo = attivi; break;
    case LegameOR: minimo = 1; massimo = attivi; break;
    case LegameXOR: minimo = massimo = 1; break;
    case LegameNOT: minimo = massimo = 0; break;
    default: minimo = LegameMin; massimo = LegameMax; break;
    }
}
