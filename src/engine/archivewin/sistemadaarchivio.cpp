#include "sistemadaarchivio.h"

#include <archives/cl_archivio.h>

namespace SistemaDaArchivio {

QStringList formazioni(const cl_archivio &a, const std::array<bool, 12> &ruote, Progress &progresso)
{
    QStringList v;
    const bool lotto = a.gioco() == 0;
    const int posizioni = a.getNE() + a.getNB();
    for (std::int32_t e = a.iniric; e <= a.finric; ++e) {
        if (e % 50 == 0)
            (void)progresso.doPercent(a.iniric, a.finric, e);
        if (lotto) {
            for (int w = 1; w <= 11; ++w)
                if (ruote[std::size_t(w)] && a.getEstratto(e, w, 1) > 0)
                    v << a.StringaEstr(e, w, ".");
            continue;
        }
        QStringList numeri;
        for (int p = 1; p <= posizioni; ++p)
            if (const int n = a.getEstratto(e, p); n > 0)
                numeri << QString::number(n);
        if (!numeri.isEmpty())
            v << numeri.join(QLatin1Char('.'));
    }
    return v;
}

} // namespace SistemaDaArchivio
