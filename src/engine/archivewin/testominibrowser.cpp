#include "testominibrowser.h"

#include <archives/cl_archivio.h>
#include <core/nomi.h>
#include <platform/vbnumerics.h>

#include <QDateTime>
#include <QLocale>

namespace {

const QString kFineMini = QStringLiteral("\r\n");

QString dueMini(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The numbers of positions da..a as two-digit text, each followed by a space, a line end
// after every fifth.
QString aCinque(const cl_archivio &a, int n, int da, int fino)
{
    QString t;
    for (int p = da; p <= fino; ++p) {
        t += dueMini(a.getEstratto(n, p)) + QLatin1Char(' ');
        if ((p - da + 1) % 5 == 0)
            t += kFineMini;
    }
    return t;
}

// "k°<TAB>number" lines for positions 1..k, each ended.
QString posizioni(const cl_archivio &a, int n, int k)
{
    QString t;
    for (int p = 1; p <= k; ++p)
        t += QString::number(p) + QStringLiteral("°\t") + QString::number(a.getEstratto(n, p)) + kFineMini;
    return t;
}

QString numeri(const cl_archivio &a, int n)
{
    const int ne = a.getNE();
    switch (a.gioco()) {
    case 0: {
        QString t = QString(17, QLatin1Char('-')) + kFineMini;
        for (int w = 1; w <= 11; ++w)
            t += Principale::SiglaRuota(w) + QLatin1Char(' ') + a.StringaEstr(n, w, " ") + kFineMini;
        return t;
    }
    case 1:
        return kFineMini + posizioni(a, n, ne).chopped(2) + kFineMini + kFineMini + QStringLiteral("Jolly\t")
               + QString::number(a.getEstratto(n, ne + 1)) + kFineMini + QStringLiteral("SStar\t")
               + QString::number(a.getEstratto(n, ne + 2));
    case 2:
        return kFineMini + aCinque(a, n, 1, 20) + kFineMini + QStringLiteral("Numero Oro:  ") + kFineMini + dueMini(a.getEstratto(n, 21))
               + kFineMini + QStringLiteral("Doppio Oro:  ") + kFineMini + dueMini(a.getEstratto(n, 21)) + QLatin1Char(' ')
               + dueMini(a.getEstratto(n, 22));
    case 5:
        return kFineMini + posizioni(a, n, ne) + kFineMini + QStringLiteral("EN1\t") + QString::number(a.getEstratto(n, 6))
               + kFineMini + QStringLiteral("EN2\t") + QString::number(a.getEstratto(n, 7)) + kFineMini;
    case 6:
        return kFineMini + aCinque(a, n, 1, 10) + kFineMini + QStringLiteral("Numerone  ")
               + QString::number(a.getEstratto(n, ne + 1)) + kFineMini;
    default:
        return kFineMini + posizioni(a, n, ne);
    }
}

// The spoken names of the extra positions after the main numbers.
QStringList nomiExtra(int gioco)
{
    switch (gioco) {
    case 1: return {QStringLiteral("Numero jolly "), QStringLiteral("Numero superstar ")};
    case 2: return {QStringLiteral("Numero Oro "), QStringLiteral("Doppio Oro ")};
    case 5: return {QStringLiteral("Euronumero "), QStringLiteral("Euronumero ")};
    case 6: return {QStringLiteral("Numerone ")};
    default: return {};
    }
}

} // namespace

namespace TestoMiniBrowser {

QString testo(const cl_archivio &a, int n)
{
    const QLocale it(QLocale::Italian);
    const QDateTime d = Vb::toDateTime(a.getData(n));
    QString t = it.toString(d.date(), QStringLiteral("ddd dd MMM yyyy")) + kFineMini;
    if (a.gioco() == 6)
        t += d.time().toString(QStringLiteral("hh:mm")) + kFineMini;
    return t + numeri(a, n);
}

QString contatore(const cl_archivio &a, int n)
{
    return QString::number(n) + QLatin1Char('/') + QString::number(a.NumeroEstrazioni) + QStringLiteral(" - ")
           + QString::number(a.getIndiceAnn(n)) + QLatin1Char('/')
           + QString::number(Vb::toDateTime(a.getData(n)).date().year());
}

QString ordinale(int posizione)
{
    static const char *const parole[] = {"primo", "secondo", "terzo", "quarto", "quinto", "sesto", "settimo"};
    return posizione >= 1 && posizione <= 7 ? QString::fromLatin1(parole[posizione - 1]) : QString();
}

QStringList letture(const cl_archivio &a, int n)
{
    const QLocale it(QLocale::Italian);
    QString nome = Principale::NomeGioco(a.gioco());
    nome.replace(QStringLiteral("UK 49's"), QStringLiteral("iu chei 49")).replace(QStringLiteral(" OZ"), QStringLiteral(" ohuzed"));
    QStringList v{nome, QStringLiteral("Estrazione di... ")
                            + it.toString(Vb::toDateTime(a.getData(n)).date(), QStringLiteral("dddd dd MMMM yyyy"))};
    if (a.gioco() == 0) {
        for (int w = 1; w <= 11; ++w) {
            v << (w == 11 ? QStringLiteral("Ruota ") : QString()) + Principale::NomeRuota(w);
            for (int p = 1; p <= 5; ++p)
                v << QString::number(a.getEstratto(n, w, p));
        }
        return v;
    }
    const int ne = a.getNE();
    for (int p = 1; p <= ne; ++p)
        v << ordinale(p) + QStringLiteral(" estratto  ") + QString::number(a.getEstratto(n, p));
    const QStringList extra = nomiExtra(a.gioco());
    for (int i = 0; i < extra.size(); ++i)
        v << extra[i] + QString::number(a.getEstratto(n, ne + 1 + i));
    return v;
}

} // namespace TestoMiniBrowser
