#include "reports/moduloaltrigiochi.h"

#include <archives/cl_archivio.h>
#include <core/modlanguage.h>
#include <platform/vbnumerics.h>

#include <cmath>

namespace ModuloAltriGiochi {

namespace {

// Positions da..a, five to a row, one cell each.
std::vector<QStringList> cinquePerRiga(const cl_archivio &a, int e, int da, int fino)
{
    std::vector<QStringList> righe;
    for (int p = da; p <= fino; ++p) {
        if ((p - da) % 5 == 0)
            righe.emplace_back();
        righe.back() << QString::number(a.getEstratto(e, p));
    }
    return righe;
}

} // namespace

int ora(double data)
{
    const double frazione = std::fabs(data - std::trunc(data));
    const auto ms = qint64(Vb::roundHalfEven(frazione * 86400000.0)) % 86400000;
    return int(ms / 3600000);
}

Contenuto contenuto(int gioco, const cl_archivio &a, int e)
{
    Contenuto c;
    const int ne = a.getNE();
    c.intestazione = QStringLiteral("Concorso %1 del %2").arg(a.getIndiceAnn(e)).arg(a.StrData(e));
    auto n = [&a, e](int p) { return QString::number(a.getEstratto(e, p)); };
    switch (gioco) {
    case 2:
        c.righe = cinquePerRiga(a, e, 1, 20);
        c.altre << QStringLiteral("Numero Oro: ") + n(21) << QStringLiteral("Doppio Oro: ") + n(21) + QLatin1Char(' ') + n(22);
        break;
    case 6:
        c.ora = QStringLiteral("delle ore %1").arg(ora(a.getData(e)), 2, 10, QLatin1Char('0'));
        c.righe = cinquePerRiga(a, e, 1, 10);
        c.altre << modLanguage::TestoLingua("numeroneU1", "singlewords", "Numerone") << n(ne + 1);
        break;
    default: {
        QString numeri;
        for (int p = 1; p <= ne; ++p)
            numeri += n(p) + QLatin1Char(' ');
        c.righe = {QStringList{numeri}};
        if (gioco == 5)
            c.altre << QStringLiteral("Euronumeri: ") << n(ne + 1) + QStringLiteral("  ") + n(ne + 2);
        break;
    }
    }
    return c;
}

} // namespace ModuloAltriGiochi
