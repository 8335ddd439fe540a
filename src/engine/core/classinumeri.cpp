#include "classinumeri.h"

#include "stringtable.h"

#include <algorithm>
#include <cstdlib>

namespace Principale {

std::int32_t Fuori90(std::int32_t v, int m)
{
    if (v <= 0 || m <= 0)
        return v;
    while (v > m)
        v -= m;
    return v;
}

int Decina(int n) { return n >= 0 ? n / 10 : -((-n + 9) / 10); }

int Radicale(int n)
{
    const int b = Fuori90(n, 90);
    if (b <= 9)
        return b == 9 ? 0 : b;
    if (b % 11 == 0 && b <= 88)
        return b / 11;
    if (b % 10 == 0 && b < 90)
        return b / 10;
    if (b % 10 == 9)
        return (b - 9) / 10;
    return 0;
}

int Vertibile(int n, bool stretto)
{
    const int d = Decina(n);
    const int u = n % 10;
    if (stretto && (n < 10 || u == 0 || u == 9))
        return 0;
    if (u == d)
        return 10 * d + 9;
    if (u == 9 && d != 0)
        return 11 * d;
    return d + 10 * u;
}

bool NumeroPrimo(int n)
{
    if (n <= 0)
        return false;
    for (int k = 2; k * k <= n; ++k) {
        if (n % k == 0)
            return false;
    }
    return true;
}

int DistanzaCiclometrica(int a, int b, int m)
{
    const int d = std::abs(a - b);
    return double(d) <= double(m) / 2.0 ? d : m - d;
}

int RuotaPosizioneSuperEnalotto(int p)
{
    static constexpr int kRuote[] = {0, 1, 3, 5, 6, 7, 8, 10, 11};
    return (p >= 1 && p <= 8) ? kRuote[p] : 0;
}

int GruppiClasse(int classe)
{
    static constexpr int kGruppi[kClassiNumero] = {10, 9, 9, 9, 10, 8, 9};
    return classe >= 0 && classe < kClassiNumero ? kGruppi[classe] : 0;
}

int GruppiNumero(int classe, int n, std::array<int, 2> &gruppi)
{
    int g = 0;
    switch (classe) {
    case Cadenza: g = n % 10 + 1; break;
    case DecinaNaturale: g = (n - 1) / 10 + 1; break;
    case DecinaCabalistica: g = n == 90 ? 1 : n / 10 + 1; break;
    case Figura: g = n % 9 == 0 ? 9 : n % 9; break;
    case Controfigura: g = n % 11 == 0 ? n / 11 + 2 : n % 11; break;
    case ClasseRadicale: g = Radicale(n); break;
    case Cifra: {
        // The units digit (0 counting as 9), then the tens digit when it is another group.
        const int unita = n % 10 == 0 ? 9 : n % 10;
        const int decina = Decina(n);
        gruppi[0] = unita;
        if (decina >= 1 && decina <= 9 && decina != unita) {
            gruppi[1] = decina;
            return 2;
        }
        return 1;
    }
    default: break;
    }
    if (g < 1 || n < 1 || n > 90)
        return 0;
    gruppi[0] = g;
    return 1;
}

QString NomeClasse(int classe)
{
    static const char *const kNomi[kClassiNumero] = {"Cadenze", "Decine Naturali", "Decine Cabalistiche", "Figure",
                                                     "Controfigure", "Radicali", "Cifre"};
    return classe >= 0 && classe < kClassiNumero ? QString::fromLatin1(kNomi[classe]) : QString();
}

QString EtichettaGruppo(int classe, int g)
{
    if (g < 1 || g > GruppiClasse(classe))
        return {};
    return StringTable::testo(6200 + 10 * classe + g).value_or(QString());
}

QString SiglaGruppo(int classe, int g)
{
    switch (classe) {
    case Cadenza: return QStringLiteral("C %1").arg(g - 1);
    case DecinaNaturale: return QStringLiteral("DN %1").arg(g - 1);
    case DecinaCabalistica: return QStringLiteral("DC %1").arg(g - 1);
    case Figura: return QStringLiteral("FIG %1").arg(g);
    case Controfigura: return QStringLiteral("CTFIG %1").arg(g);
    case ClasseRadicale: return QStringLiteral("RAD %1").arg(g);
    case Cifra: return g == 9 ? QStringLiteral("CIF 9/0") : QStringLiteral("CIF %1").arg(g);
    default: return {};
    }
}

void OrdinaNumeri(QList<std::int16_t> &numeri)
{
    if (numeri.size() > 2)
        std::stable_sort(numeri.begin() + 1, numeri.end());
}

} // namespace Principale
