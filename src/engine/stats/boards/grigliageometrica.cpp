#include "grigliageometrica.h"

#include "filegeometria.h"

#include <archives/cl_archivio.h>
#include <core/nomi.h>

#include <QStringList>

namespace GrigliaGeometrica {

namespace {

QString dataIndice(const cl_archivio &a, std::int32_t d)
{
    return a.StrData(d) + QStringLiteral("  (%1)").arg(d);
}

} // namespace

int indiceRiga(int riga)
{
    return riga == 11 ? 0 : riga == 12 ? 11 : riga;
}

GrigliaRisultato griglia(const AnalisiGeometrica::Risultato &r, const cl_archivio &a, int ritStorico)
{
    GrigliaRisultato g;
    g.intestazione({QStringLiteral("Ruota"), QStringLiteral("Fre"), QStringLiteral("Rit Geo"), QStringLiteral("Sto"),
                    QStringLiteral("Max Rit"), QStringLiteral("Data Max"), QStringLiteral("Ult Rit"),
                    QStringLiteral("Data Ult"), QStringLiteral("Att"), QStringLiteral("P.C."),
                    QStringLiteral("Max P.C."), QStringLiteral("Data Max P.C.")},
                   700);
    // The date columns wide enough for a date with its draw index.
    g.larghezze = {700, 700, 700, 700, 660, 2000, 600, 2000, 800, 600, 700, 2600};
    g.celle.setRows(13);
    for (int riga = 1; riga <= 12; ++riga) {
        const int w = indiceRiga(riga);
        const AnalisiGeometrica::RisultatoRuota &x = r.ruote[std::size_t(w)];
        QStringList c = {Principale::SiglaRuota(w),
                         QString::number(x.fre),
                         QString::number(x.ritGeo()),
                         x.fre == 0 ? QStringLiteral("-") : QString::number(x.ritStorico + ritStorico),
                         QString::number(x.maxRit),
                         dataIndice(a, x.estrMaxRit),
                         QString::number(x.ultRit),
                         dataIndice(a, x.estrUltima),
                         x.attuale < 0 ? QStringLiteral("non pres.") : QString::number(x.attuale)};
        if (w != 0)
            c << QString::number(x.presConsec) << QString::number(x.maxPresConsec)
              << (x.maxPresConsec > 0 ? dataIndice(a, x.estrMaxPresConsec) + QStringLiteral(" R: %1").arg(x.ritMaxPresConsec)
                                      : QStringLiteral("-"));
        for (int k = 0; k < c.size(); ++k)
            g.celle.setText(riga, k, c[k]);
    }
    g.coloraRiga(11, Rgb(233, 233, 233));
    return g;
}

QString titolo(const QString &caption, const AnalisiGeometrica::Schema &s, const QString &intervallo)
{
    QString t = caption + QStringLiteral("\r\nGeometria: \r\n");
    for (const auto &riga : s) {
        for (int c : riga)
            t += FileGeometria::lettera(c) + QStringLiteral("  ");
        t += QStringLiteral("\r\n");
    }
    return t + QStringLiteral("\r\n\r\n") + intervallo;
}

} // namespace GrigliaGeometrica
