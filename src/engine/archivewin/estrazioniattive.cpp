#include "estrazioniattive.h"

#include <archives/cl_archivio.h>

namespace EstrazioniAttive {

std::vector<Serie> Elenca(const cl_archivio &a, bool soloAttive, Progress &progresso)
{
    std::vector<Serie> serie;
    const std::int32_t n = a.NumeroEstrazioni;
    bool precedente = true;
    std::int32_t inizio = 1;
    for (std::int32_t i = 1; i <= n + 1; ++i) {
        (void)progresso.doPercent(1, n, i);
        const bool flag = i <= n && a.getEstrProc(i);
        if (i > 1 && (i == n + 1 || flag != precedente)) {
            if (!soloAttive || precedente)
                serie.push_back({inizio, i - 1, precedente});
            inizio = i;
        }
        precedente = flag;
    }
    return serie;
}

QStringList Riga(const cl_archivio &a, const Serie &s)
{
    return {QString::number(s.inizio) + QStringLiteral(" - ") + a.StrData(s.inizio),
            QString::number(s.fine) + QStringLiteral(" - ") + a.StrData(s.fine),
            s.attiva ? QStringLiteral("X") : QString(), QString::number(s.estrazioni())};
}

} // namespace EstrazioniAttive
