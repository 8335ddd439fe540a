#include "lettore.h"

#include <platform/vbnumerics.h>

#include <algorithm>

namespace Lettore {

double scalaMotore(int valore)
{
    double r = valore >= kVelocitaNormale
        ? double(valore - kVelocitaNormale) / (kVelocitaMassima - kVelocitaNormale)
        : double(valore - kVelocitaNormale) / (kVelocitaNormale - kVelocitaMinima);
    return std::clamp(r, -1.0, 1.0);
}

int daScalaMotore(double valore)
{
    valore = std::clamp(valore, -1.0, 1.0);
    const double v = valore >= 0 ? kVelocitaNormale + valore * (kVelocitaMassima - kVelocitaNormale)
                                 : kVelocitaNormale + valore * (kVelocitaNormale - kVelocitaMinima);
    return int(Vb::roundHalfEven(v));
}

QString testoProva(const QString &ruota, const std::array<int, 5> &numeri)
{
    QString t = ruota + QLatin1Char(' ');
    for (int n : numeri)
        t += Vb::Str(n) + QLatin1Char(' ');
    return t;
}

} // namespace Lettore
