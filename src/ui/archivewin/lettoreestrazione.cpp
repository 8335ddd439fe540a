#include "lettoreestrazione.h"

#include <archives/cl_archivio.h>
#include <core/modlanguage.h>
#include <core/nomi.h>

namespace LettoreEstrazione {

QStringList testi(const cl_archivio &lotto, int d, const QString &titolo)
{
    const QString di = modLanguage::TestoLingua(QStringLiteral("estrazionedi"), QStringLiteral("archivio"));
    QStringList t{di + QStringLiteral("... ") + titolo};
    const QString ruota = modLanguage::TestoLingua(QStringLiteral("ruota"), QStringLiteral("selezione"));
    for (int w = 1; w <= 11; ++w) {
        t << (w == 11 ? ruota + QLatin1Char(' ') + Principale::NomeRuota(w) : Principale::NomeRuota(w));
        for (int p = 1; p <= 5; ++p)
            t << QString::number(lotto.getEstratto(d, w, p));
    }
    return t;
}

} // namespace LettoreEstrazione
