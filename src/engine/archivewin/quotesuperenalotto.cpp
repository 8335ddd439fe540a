#include "quotesuperenalotto.h"

#include <archives/cl_archivio.h>
#include <core/testi.h>

namespace QuoteSuperEnalotto {

Valori valori(const cl_archivio &superenalotto, int e)
{
    Valori v;
    if (!superenalotto.getQuote(e, v.vincitori, v.premi, v.vincitoriSuperstar, v.premiSuperstar, v.montepremi, v.jackpot,
                                v.ulteriore))
        v = {};
    return v;
}

Quote quote(const cl_archivio &superenalotto, int e)
{
    const Valori v = valori(superenalotto, e);
    Quote q;
    for (std::size_t i = 0; i < 6; ++i) {
        q.vincitori[i] = QString::number(v.vincitori[i]);
        q.vincitori[i + 6] = QString::number(v.vincitoriSuperstar[i]);
        q.importi[i] = Principale::FormatoValuta(v.premi[i]);
        q.importi[i + 6] = Principale::FormatoValuta(v.premiSuperstar[i]);
    }
    q.importi[12] = Principale::FormatoValuta(v.montepremi);
    q.importi[13] = Principale::FormatoValuta(v.jackpot);
    q.importi[14] = Principale::FormatoValuta(v.ulteriore);
    q.totale = Principale::FormatoValuta(v.montepremi + v.jackpot + v.ulteriore) + QStringLiteral(" €");
    return q;
}

} // namespace QuoteSuperEnalotto
