#include "poste.h"

#include "impostazioni.h"
#include "testi.h"

#include <QLocale>

namespace Principale {
namespace {

int cella(int sorte, int numeri) { return (sorte - 1) + (numeri - 1) * 7; }

QString chiave(int sorte, int numeri)
{
    return QStringLiteral("Poste%1.%2").arg(sorte).arg(numeri);
}

const QLocale &locale()
{
    static const QLocale l(QLocale::Italian, QLocale::Italy);
    return l;
}

} // namespace

TabellaPoste &Poste()
{
    static TabellaPoste p{};
    return p;
}

Vb::Currency Posta(int sorte, int numeri)
{
    return Posta(Poste(), sorte, numeri);
}

Vb::Currency Posta(const TabellaPoste &poste, int sorte, int numeri)
{
    return CellaPosteValida(sorte, numeri) ? poste[std::size_t(cella(sorte, numeri))] : 0;
}

void ImpostaPosta(int sorte, int numeri, Vb::Currency valore)
{
    if (CellaPosteValida(sorte, numeri))
        Poste()[cella(sorte, numeri)] = valore;
}

Vb::Currency PrezzoColonnaSE()
{
    return ValutaDaTesto(LeggiIni(QStringLiteral("Generale"), QStringLiteral("ColonnaSE"), QStringLiteral("1")));
}

void LeggiPoste()
{
    for (int s = 1; s <= 7; ++s) {
        for (int n = 1; n <= 10; ++n) {
            if (!CellaPosteValida(s, n))
                continue;
            const QString t = LeggiIni(QStringLiteral("Stampa"), chiave(s, n), QStringLiteral("0")).trimmed();
            bool ok = false;
            const double v = locale().toDouble(t, &ok);
            if (ok)
                Poste()[cella(s, n)] = Vb::toCurrency(v);
        }
    }
}

void ScriviPoste()
{
    for (int s = 1; s <= 7; ++s) {
        for (int n = 1; n <= 10; ++n) {
            if (!CellaPosteValida(s, n))
                continue;
            QString t = locale().toString(Vb::fromCurrency(Poste()[cella(s, n)]), 'f', 4);
            t.remove(locale().groupSeparator());
            while (t.contains(locale().decimalPoint()) && t.endsWith(QLatin1Char('0')))
                t.chop(1);
            if (t.endsWith(locale().decimalPoint()))
                t.chop(1);
            ScriviIni(QStringLiteral("Stampa"), chiave(s, n), t);
        }
    }
}

} // namespace Principale
