#include "impostazioniquillex.h"

#include <platform/vbnumerics.h>

namespace ImpostazioniQuillex {

double numero(QStringView testo)
{
    const QStringView t = testo.trimmed();
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        qsizetype fine = 2;
        while (fine < t.size() && fine < 10
               && QStringLiteral("0123456789abcdefABCDEF").contains(t.at(fine)))
            ++fine;
        const bool lungo = fine < t.size() && t.at(fine) == u'&';
        if (lungo) {
            bool ok = false;
            const qint64 v = t.sliced(2, fine - 2).toLongLong(&ok, 16);
            // A long value: 32 bits, signed.
            return ok ? static_cast<double>(static_cast<qint32>(static_cast<quint32>(v))) : 0.0;
        }
    }
    return Vb::Val(t);
}

TempoLimite tempoLimite(int k)
{
    if (k <= 0)
        return {-1, QStringLiteral("No Timeout")};
    if (k == 1)
        return {0, QStringLiteral("Timeout: controllo continuo")};
    const int ms = k * 10000 - 10000;
    QString secondi = QString::number(ms / 1000.0, 'f', 1);
    secondi.replace(u'.', u',');
    return {ms, QStringLiteral("Timeout: ") + secondi + QStringLiteral(" sec")};
}

} // namespace ImpostazioniQuillex
