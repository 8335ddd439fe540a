#include "fasceritardo.h"

#include <archives/cl_archivio.h>
#include <stats/boards/cl_tabellone.h>

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace FasceRitardo {

int Limiti::basso(int fascia) const
{
    return fascia <= 1 ? 0 : valori[std::size_t(fascia - 2)] + 1;
}

int Limiti::alto(int fascia, int altoUltima) const
{
    return fascia >= fasce() ? altoUltima : valori[std::size_t(fascia - 1)];
}

int AttiviDaCaselle(std::array<bool, kLimiti> &caselle)
{
    int k = 1;
    for (int n = 1; n <= kLimiti; ++n)
        if (caselle[std::size_t(n - 1)])
            k = n;
    for (int n = 1; n <= kLimiti; ++n)
        caselle[std::size_t(n - 1)] = n <= k;
    return k;
}

void AggiornaLimite(Limiti &l, int n)
{
    if (n < 1 || n > kLimiti)
        return;
    auto &v = l.valori;
    const auto L = [&v](int i) -> int & { return v[std::size_t(i - 1)]; };
    const int k = l.attivi;
    if (n >= 2) {
        L(n) = std::max(L(n), n - 1);
        if (L(n - 1) > L(n)) {
            L(n - 1) = L(n) - 1;
            AggiornaLimite(l, n - 1);
        }
    }
    if (n <= 4 && n < k) {
        L(n) = std::min(L(n), kLimiteMassimo - (k - n));
        if (L(n + 1) < L(n)) {
            L(n + 1) = L(n) + 1;
            AggiornaLimite(l, n + 1);
        }
    }
}

double Teoria(int a, int b)
{
    const double q = 17.0 / 18.0;
    return 90.0 * (std::pow(q, a) - std::pow(q, b + 1));
}

double TeoriaFascia(const Limiti &l, int fascia)
{
    return Teoria(l.basso(fascia), l.alto(fascia, 32000));
}

QString TestoFascia(const Limiti &l, int fascia)
{
    if (fascia >= l.fasce())
        return QStringLiteral("Oltre %1").arg(l.valori[std::size_t(l.attivi - 1)]);
    return QStringLiteral("da %1 a %2").arg(l.basso(fascia)).arg(l.alto(fascia, 0));
}

QString TestoTeoria(const Limiti &l, int fascia)
{
    return QStringLiteral("Pre.Teo. ") + QLocale().toString(TeoriaFascia(l, fascia), 'f', 2);
}

QString TitoloFascia(const Limiti &l, int fascia)
{
    QString t = TestoFascia(l, fascia);
    if (fascia >= l.fasce())
        return t.replace(QStringLiteral("Oltre"), QStringLiteral(">"));
    return t.mid(3).replace(QLatin1Char('a'), QLatin1Char('/'));
}

Risultato Calcola(const cl_archivio &lotto, int e, const Limiti &l, int ruotaDettaglio)
{
    Risultato r;
    r.estrazione = e;
    r.ruotaDettaglio = std::clamp(ruotaDettaglio, 1, 11);
    cl_tabellone t(lotto);
    t.generaTab(e, false);
    r.profondita = t.getMaxRit(0);
    const int fasce = l.fasce();
    for (int j = 1; j <= fasce; ++j)
        r.teoria[std::size_t(j)] = TeoriaFascia(l, j);
    const bool seguente = e < lotto.NumeroEstrazioni;
    const auto usciraDopo = [&](int m) {
        for (int p = 1; p <= 5 && seguente; ++p)
            if (lotto.getEstratto(e + 1, r.ruotaDettaglio, p) == m)
                return true;
        return false;
    };
    for (int w = 1; w <= 11; ++w)
        for (int j = 1; j <= fasce; ++j) {
            const int alto = std::min(l.alto(j, 300), r.profondita);
            for (int d = l.basso(j); d <= alto; ++d)
                for (int p = 1; p <= 5; ++p) {
                    const int m = t.getEstratto(d, w, p);
                    if (m <= 0)
                        continue;
                    ++r.presenze[std::size_t(w)][std::size_t(j)];
                    if (w == r.ruotaDettaglio)
                        r.dettaglio[std::size_t(j)][std::size_t(p - 1)].push_back({m, usciraDopo(m)});
                }
        }
    return r;
}

} // namespace FasceRitardo
