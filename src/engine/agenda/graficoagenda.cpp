#include "agenda/graficoagenda.h"

#include "core/testi.h"

namespace GraficoAgenda {

Serie serie(const GridSnapshot &griglia)
{
    Serie s;
    const int n = griglia.rows() - 2;
    for (int i = 1; i <= n; ++i) {
        const double valore = Vb::fromCurrency(Principale::ValutaDaTesto(griglia.text(i, 11)));
        s.giocata.push_back(valore);
        s.cumulato.push_back(valore + (s.cumulato.empty() ? 0.0 : s.cumulato.back()));
    }
    return s;
}

} // namespace GraficoAgenda
