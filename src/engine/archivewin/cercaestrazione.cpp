#include "cercaestrazione.h"

#include <archives/cl_archivio.h>
#include <platform/vbnumerics.h>

namespace CercaEstrazione {

int perData(const cl_archivio &a, const QDate &data)
{
    if (!data.isValid())
        return 0;
    int vicina = 0;
    for (int e = 1; e <= a.NumeroEstrazioni; ++e) {
        const qint64 scarto = Vb::toDate(a.getData(e)).daysTo(data);
        if (scarto == 0)
            return e;
        if (vicina == 0 && (scarto == 1 || scarto == -1))
            vicina = e;
    }
    return vicina;
}

int perNumero(const cl_archivio &a, const QString &risposta)
{
    if (risposta.trimmed().isEmpty())
        return 0;
    const double v = Vb::Val(risposta);
    const double intero = Vb::roundHalfEven(v);
    if (v <= 0 || v > a.NumeroEstrazioni || intero < 1)
        return 0;
    return int(intero);
}

} // namespace CercaEstrazione
