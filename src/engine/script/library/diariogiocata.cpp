#include "diariogiocata.h"

#include <archives/cl_archivio.h>
#include <core/testi.h>

#include <QStringList>

void DiarioGiocata::nota(const QString &riga, const QString &esito, const QString &colpo)
{
    testo += riga;
    righe.push_back({esito, QString(), colpo, 0});
}

void DiarioGiocata::nonIniziata(int durata)
{
    if (testo.contains(QStringLiteral("i.c.")))
        return;
    nota(QStringLiteral("     i.c. (%1 colpi)").arg(durata), QStringLiteral("i.c."), QStringLiteral("(%1 colpi)").arg(durata));
}

void DiarioGiocata::inCorso(int c, int durata)
{
    nota(QStringLiteral("     in corso (%1° su %2)").arg(c).arg(durata), QStringLiteral("i.c."),
         QStringLiteral("(%1° su %2)").arg(c).arg(durata));
}

void DiarioGiocata::interrotta(int c) { nota(QStringLiteral("     I%1").arg(c), QString(), QStringLiteral(" I%1").arg(c)); }

void DiarioGiocata::negativa() { nota(QStringLiteral("     negativo"), QStringLiteral("negativo"), QString()); }

void DiarioGiocata::successo(const QString &esito, const QString &ruota, int c, int d)
{
    righe.push_back({esito, ruota, QString::number(c) + QStringLiteral("°"), d});
}

std::vector<TabellaPronostici::Esito> DiarioGiocata::esiti(const cl_archivio &arch, bool conRuota) const
{
    std::vector<TabellaPronostici::Esito> x;
    for (const Riga &r : righe) {
        QStringList celle = {r.esito};
        if (conRuota)
            celle << r.ruota;
        celle << r.colpo;
        if (r.estrazione > 0)
            celle << QString::number(r.estrazione) + QStringLiteral(" / ") + arch.StrData(r.estrazione);
        x.push_back({celle});
    }
    return x;
}

namespace DiarioTesti {

QString colpoEData(int c, int d, const QString &data)
{
    return Principale::AllineaTesto(QString::number(c), false, 3) + QStringLiteral("° colpo   [") + QString::number(d) +
           QLatin1Char('/') + data + QStringLiteral("]\r\n");
}

QString intestazione(int p, const QString &sorti, int larghezzaSorti, const QString &numeri, int larghezzaNumeri,
                     const QString &terza, int larghezzaTerza, int colpiGiocati, int durata, int attesa)
{
    const QString a = attesa >= 1 ? Principale::AllineaTesto(QStringLiteral(" (A%1)").arg(attesa), true, 4)
                                  : QStringLiteral("    ");
    return QStringLiteral("  G ") + Principale::AllineaTesto(QString::number(p), false, 2) + QStringLiteral(":  ") +
           Principale::AllineaTesto(sorti, true, larghezzaSorti) + QStringLiteral("  ") +
           Principale::AllineaTesto(numeri, true, larghezzaNumeri) + QStringLiteral("  ") +
           Principale::AllineaTesto(terza, true, larghezzaTerza) + QStringLiteral("   ") + QString::number(colpiGiocati) +
           QLatin1Char('/') + QString::number(durata) + a;
}

} // namespace DiarioTesti
