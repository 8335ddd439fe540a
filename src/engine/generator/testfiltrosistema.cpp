#include "generator/testfiltrosistema.h"

#include "generator/generazione.h"

#include <filter/cl_filtro.h>
#include <filter/filtrocompilato.h>
#include <platform/progress.h>
#include <systems/cl_sistema.h>

#include <cmath>

namespace generatore {

std::int64_t PassoTestFiltro(std::int64_t n)
{
    const auto passo = static_cast<std::int64_t>(std::nearbyint(double(n) / 100.0));
    return passo < 1 ? 1 : passo;
}

TabellaTestFiltro TestaFiltro(cl_filtro &f, const cl_sistema &s, Progress &p)
{
    TabellaTestFiltro t;
    const int pesi = f.numeroPesi();
    t.intestazioni << QStringLiteral("N.ro form.") << QStringLiteral("Formazione");
    for (int q = 1; q <= pesi; ++q)
        t.intestazioni << QStringLiteral("Picchetto: ") + f.getNomePeso(q);
    t.intestazioni << QStringLiteral("Risultato test");
    f.valutaPesi();
    const CorsaFiltro corsa(f);
    const std::int32_t n = s.numeroserie;
    const std::int64_t passo = PassoTestFiltro(n);
    std::vector<std::int16_t> numeri(static_cast<std::size_t>(s.num1max));
    for (std::int32_t r = 1; r <= n; ++r) {
        if (r % passo == 0 && p.doPercent(1, n, r)) {
            t.interrotto = true;
            return t;
        }
        QStringList riga{QString::number(r), s.getStringa(r)};
        for (int q = 1; q <= pesi; ++q) {
            QStringList valori;
            for (int j = 1; j <= s.num1max; ++j)
                if (const int x = s.getNumero(r, j); x > 0)
                    valori << QString::number(f.getValorePeso(x, q));
            riga << valori.join(QLatin1Char('.'));
        }
        for (int j = 1; j <= s.num1max; ++j)
            numeri[std::size_t(j - 1)] = std::int16_t(s.getNumero(r, j));
        const bool ok = corsa.Filtra(numeri);
        t.accettate += ok ? 1 : 0;
        riga << (ok ? QStringLiteral("ok") : QStringLiteral("Eliminata"));
        t.righe.push_back(riga);
    }
    const std::int32_t a = t.accettate;
    const auto percento = [n](std::int32_t x) { return DueDecimali(n > 0 ? 100.0 * x / n : 0); };
    t.totali << QStringLiteral("Numero serie totali: \t\t") + QString::number(n)
             << QStringLiteral("Numero serie accettate: \t\t%1 (%2 %)").arg(a).arg(percento(a))
             << QStringLiteral("Numero serie eliminate: \t\t%1 (%2 %)").arg(n - a).arg(percento(n - a));
    return t;
}

} // namespace generatore
