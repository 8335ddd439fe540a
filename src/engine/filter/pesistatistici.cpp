#include "pesistatistici.h"

#include <archives/cl_archivio.h>
#include <archives/statistichearchivio.h>
#include <core/principale.h>
#include <platform/vbnumerics.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace PesiStatistici {

int numeriGioco(int gioco)
{
    static constexpr std::array<int, 8> nn = {90, 90, 90, 90, 40, 50, 20, 55};
    return gioco >= 0 && gioco < 8 ? nn[std::size_t(gioco)] : 90;
}

const QStringList &nomiTipi()
{
    static const QStringList t = {QStringLiteral("Utente"), QStringLiteral("Ritardi"), QStringLiteral("Frequenze"),
                                  QStringLiteral("Storici"), QStringLiteral("ICs")};
    return t;
}

std::int32_t valore(int tipo, std::int32_t ritardo, std::int32_t storico, std::int32_t frequenza, std::int32_t ea)
{
    switch (tipo) {
    case PesoRitardi: return ritardo;
    case PesoFrequenze: return frequenza;
    case PesoStorici: return storico;
    case PesoICs: {
        if (ea == 0)
            return 0;
        // The delay by ten in integers, then divided and multiplied as decimals.
        const double v = std::floor(double(std::int64_t(ritardo) * 10) / double(ea) * double(frequenza));
        return std::int32_t(std::clamp(v, -2147483648.0, 2147483647.0));
    }
    default: return 0;
    }
}

void calcola(int tipo, int gioco, const std::array<bool, 12> &ruote, bool senzaJolly,
             std::array<std::int16_t, 91> &valori, std::int16_t *ea)
{
    valori.fill(0);
    const cl_archivio *a = Principale::ArchivioGioco(gioco);
    const std::int32_t attive = a ? a->estrAttive() : 0;
    if (ea)
        *ea = std::int16_t(std::clamp<std::int32_t>(attive, 0, std::numeric_limits<std::int16_t>::max()));
    if (!a || tipo < PesoRitardi || tipo > PesoICs)
        return;
    QList<int> flag(12, 0);
    for (int w = 1; w <= 11; ++w)
        flag[w] = ruote[std::size_t(w)] ? 1 : 0;
    const auto tabella = Principale::TabellaFrequenze(flag, gioco, senzaJolly);
    const int nn = std::min(a->getNN(), 90);
    for (int n = 1; n <= nn && n < int(tabella.size()); ++n) {
        const auto &r = tabella[std::size_t(n)];
        const std::int32_t v = valore(tipo, r[1], r[2], r[3], attive);
        valori[std::size_t(n)] = std::int16_t(std::clamp<std::int32_t>(v, std::numeric_limits<std::int16_t>::min(),
                                                                         std::numeric_limits<std::int16_t>::max()));
    }
}

bool pesoDigitato(const QString &testo, std::int16_t *peso)
{
    const double v = std::floor(Vb::Val(testo));
    if (!(v >= 0 && v <= 1000))
        return false;
    *peso = std::int16_t(v);
    return true;
}

} // namespace PesiStatistici
