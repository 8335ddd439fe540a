#include "scambiotabelle.h"

#include "cl_tabelle.h"

#include <core/principale.h>

#include <array>

namespace ScambioTabelle {

namespace {
constexpr std::array<int, 5> kNumeriVoce = {20, 40, 50, 55, 90};
} // namespace

QStringList vociSet()
{
    QStringList voci;
    for (int n : kNumeriVoce)
        voci << QStringLiteral("Tabelle con %1 numeri").arg(n);
    return voci;
}

int numeriDaVoce(int voce)
{
    if (voce < 0 || voce >= int(kNumeriVoce.size()))
        return 0;
    return kNumeriVoce[std::size_t(voce)];
}

int numeriDaFile(const QString &percorso)
{
    if (percorso.size() <= 3)
        return 0;
    const QString fine = percorso.right(3).toLower();
    for (int n : kNumeriVoce)
        if (fine == QStringLiteral("t%1").arg(n))
            return n;
    return 0;
}

QString filtroImporta()
{
    QStringList parti;
    for (int n : kNumeriVoce)
        parti << QStringLiteral("Tabelle %1 numeri (*.t%1)|*.t%1").arg(n);
    return parti.join(QLatin1Char('|'));
}

cl_tabelle *storePronto(int numeri)
{
    cl_tabelle *store = Principale::TabelleDaNumeri(numeri);
    if (store && store->numTabelle == 0)
        store->LetturaTabelle();
    return store;
}

void esporta(int voce)
{
    if (cl_tabelle *store = storePronto(numeriDaVoce(voce)))
        store->EsportaTabelle();
}

void importa(const QString &percorso)
{
    const int numeri = numeriDaFile(percorso);
    if (numeri == 0)
        return;
    if (cl_tabelle *store = storePronto(numeri))
        store->ImportaTabelle(percorso);
}

} // namespace ScambioTabelle
