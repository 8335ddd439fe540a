#include "quotesuperenalotto.h"

#include <archives/cl_archivio.h>
#include <core/testi.h>

namespace QuoteSuperEnalotto {

Quote quote(const cl_archivio &superenalotto, int e)
{
    std::array<std::int32_t, 6> nv{}, nvss{};
    std::array<Vb::Currency, 6> vi{}, viss{};
    Vb::Currency monte = 0, jackpot = 0, ulteriore = 0;
    if (!superenalotto.getQuote(e, nv, vi, nvss, viss, monte, jackpot, ulteriore)) {
        nv = nvss = {};
        vi = viss = {};
        monte = jackpot = ulteriore = 0;
    }
    Quote q;
    for (std::size_t i = 0; i < 6; ++i) {
        q.vincitori[i] = QString::number(nv[i]);
        q.vincitori[i + 6] = QString::number(nvss[i]);
        q.importi[i] = Principale::FormatoValuta(vi[i]);
        q.importi[i + 6] = Principale::FormatoValuta(viss[i]);
    }
    q.importi[12] = Principale::FormatoValuta(monte);
    q.importi[13] = Principale::FormatoValuta(jackpot);
    q.importi[14] = Principale::FormatoValuta(ulteriore);
    q.totale = Principale::FormatoValuta(monte + jackpot + ulteriore) + QStringLiteral(" €");
    return q;
}

} // namespace QuoteSuperEnalotto
