// Euro amounts: Italian text, five-cent rounding.
#include "importoeuro.h"

#include <core/testi.h>

#include <cmath>

namespace ImportoEuro {

Vb::Currency valore(const QString &testo)
{
    return Principale::ValutaDaTesto(testo);
}

QString testo(Vb::Currency valore)
{
    return Principale::FormatoValuta(valore);
}

Vb::Currency arrotonda(Vb::Currency valore)
{
    // Whole cents, halves of a cent to even.
    const Vb::Currency scala = Vb::kCurrencyScale / 100;
    Vb::Currency c = valore / scala;
    const Vb::Currency resto = valore % scala;
    if (2 * std::llabs(resto) > scala || (2 * std::llabs(resto) == scala && (c % 2) != 0))
        c += valore < 0 ? -1 : 1;
    Vb::Currency r = c % 5;
    c -= r;
    if (r > 2)
        c += 5;
    else if (r < -2)
        c -= 5;
    return c * scala;
}

QString testoArrotondato(const QString &t)
{
    return testo(arrotonda(valore(t)));
}

bool carattereAmmesso(QChar c)
{
    return c.isDigit() || c == QLatin1Char(',');
}

} // namespace ImportoEuro
