#include "elencotabelle.h"

#include "cl_tabelle.h"

#include <algorithm>

namespace ElencoTabelle {

QList<int> tabelleFiltrate(const cl_tabelle &tabelle, const QString &filtro)
{
    const QString f = filtro.trimmed().toLower();
    QList<int> numeri;
    for (int t = 1; t <= tabelle.numTabelle; ++t)
        if (f.isEmpty() || tabelle.getNome(t).toLower().contains(f))
            numeri << t;
    return numeri;
}

QString testoBreve(const QString &formazione)
{
    return formazione.size() > 65 ? formazione.left(52) + QStringLiteral("...") : formazione;
}

QString didascalia(const cl_tabelle &tabelle, int t)
{
    const int n = tabelle.getNumForm(t);
    return tabelle.getNome(t) + QStringLiteral("       [ ")
           + (n > 0 ? QString::number(n) + QStringLiteral(" formazioni ]") : QStringLiteral("tabella vuota ]"));
}

QString tabelleDisponibili(const cl_tabelle &tabelle)
{
    return QString::number(tabelle.numTabelle) + QStringLiteral(" tabelle disponibili");
}

Posto prossimaNota(const cl_tabelle &tabelle, int t, int f)
{
    for (int tab = std::max(t, 1); tab <= tabelle.numTabelle; ++tab) {
        const int da = tab == t ? std::max(f, 0) + 1 : 1;
        for (int x = da; x <= tabelle.getNumForm(tab); ++x)
            if (!tabelle.getCommento(tab, x).isEmpty())
                return {tab, x};
    }
    return {};
}

} // namespace ElencoTabelle
