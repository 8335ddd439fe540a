#include "reports/modulosuperenalotto.h"

#include <archives/cl_archivio.h>
#include <archivewin/quotesuperenalotto.h>
#include <core/testi.h>

#include <QLocale>

namespace ModuloSuperEnalotto {

namespace {

QString euro(Vb::Currency v) { return Principale::FormatoValuta(v) + QStringLiteral(" €"); }

Riga riga(QString categoria, std::int32_t n, Vb::Currency premio)
{
    Riga r;
    r.vincitori = vincitori(n);
    r.categoria = std::move(categoria);
    if (n != 0)
        r.premio = euro(premio);
    return r;
}

} // namespace

QString categoria(int i)
{
    const QString c = i == 0 ? QStringLiteral("6") : i == 1 ? QStringLiteral("5+1") : QString::number(7 - i);
    return QLatin1Char('\'') + c + QLatin1Char('\'');
}

QString categoriaSuperstar(int i)
{
    return QStringLiteral("'%1 stella'").arg(5 - i);
}

QString vincitori(std::int32_t n)
{
    if (n == 0)
        return QStringLiteral("Nessun");
    return (n > 1 ? QStringLiteral("ai ") : QStringLiteral("al ")) + QString::number(n);
}

QString montepremi(Vb::Currency totale)
{
    // Whole euros, halves away from zero.
    const std::int64_t mezzo = Vb::kCurrencyScale / 2;
    const std::int64_t interi = totale >= 0 ? (totale + mezzo) / Vb::kCurrencyScale : -((-totale + mezzo) / Vb::kCurrencyScale);
    return QStringLiteral("MONTEPREMI TOT: ") + QLocale(QLocale::Italian, QLocale::Italy).toString(qlonglong(interi)) +
           QStringLiteral(" €");
}

Contenuto contenuto(const cl_archivio &se, int e)
{
    Contenuto c;
    c.intestazione = QStringLiteral("Concorso %1 del %2").arg(se.getIndiceAnn(e)).arg(se.StrData(e).replace(QLatin1Char('.'), QLatin1Char('/')));
    for (int p = 1; p <= 6; ++p)
        c.numeri += QString::number(se.getEstratto(e, p)) + QLatin1Char(' ');
    c.jolly = QString::number(se.getEstratto(e, 7));
    c.superstar = QString::number(se.getEstratto(e, 8));
    const QuoteSuperEnalotto::Valori v = QuoteSuperEnalotto::valori(se, e);
    for (int i = 0; i < 6; ++i) {
        const auto k = std::size_t(i);
        c.quote[k] = riga(categoria(i), v.vincitori[k], v.premi[k]);
        c.quoteSuperstar[k] = riga(categoriaSuperstar(i), v.vincitoriSuperstar[k], v.premiSuperstar[k]);
    }
    c.montepremi = montepremi(v.montepremi + v.jackpot + v.ulteriore);
    return c;
}

} // namespace ModuloSuperEnalotto
