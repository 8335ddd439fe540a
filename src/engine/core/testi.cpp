#include "testi.h"

#include "cspeedstring.h"

#include <QLocale>

namespace Principale {
namespace {

QString dueCifre(qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

const QLocale &italiano()
{
    static const QLocale l(QLocale::Italian, QLocale::Italy);
    return l;
}

} // namespace

QString StringaNumeri(const QList<std::int16_t> &numeri, bool dueCifreFlag)
{
    cSpeedString &b = BufferTesto();
    b.Reset();
    bool primo = true;
    for (qsizetype i = 1; i < numeri.size(); ++i) {
        if (numeri[i] <= 0)
            continue;
        if (!primo)
            b.Append(QStringLiteral("."));
        b.Append(dueCifreFlag ? dueCifre(numeri[i]) : QString::number(numeri[i]));
        primo = false;
    }
    return b.Data();
}

QString StringaVettore(const QList<double> &valori)
{
    QStringList parti;
    for (double v : valori)
        parti << dueCifre(qint64(Vb::roundHalfEven(v)));
    return parti.join(QLatin1Char('.'));
}

QString StringaSelezionati(const QList<int> &flags)
{
    QStringList parti;
    for (qsizetype i = 1; i < flags.size(); ++i) {
        if (flags[i] != 0)
            parti << dueCifre(i);
    }
    return parti.join(QLatin1Char('.'));
}

QString StringaSelezionati(const QList<bool> &flags)
{
    QList<int> v;
    v.reserve(flags.size());
    for (bool f : flags)
        v << (f ? 1 : 0);
    return StringaSelezionati(v);
}

QString TogliUltimo(const QString &testo) { return testo.isEmpty() ? QString() : testo.chopped(1); }

void DividiTesto(const QString &testo, const QString &separatori, QStringList &parti)
{
    const int c = ContaCaratteri(testo, separatori);
    parti = QStringList(c + 2);
    if (testo.isEmpty())
        return;
    int indice = 1;
    QString pezzo;
    for (QChar ch : testo) {
        if (separatori.contains(ch, Qt::CaseInsensitive)) {
            parti[indice++] = pezzo;
            pezzo.clear();
        } else {
            pezzo += ch;
        }
    }
    parti[indice] = pezzo;
}

int ContaCaratteri(const QString &testo, const QString &caratteri)
{
    int n = 0;
    for (QChar c : caratteri)
        n += ContaOccorrenze(testo, QString(c));
    return n;
}

int ContaOccorrenze(const QString &testo, const QString &cercato)
{
    if (testo.isEmpty() || cercato.isEmpty())
        return 0;
    int n = 0;
    qsizetype da = 0;
    while ((da = testo.indexOf(cercato, da, Qt::CaseInsensitive)) >= 0) {
        ++n;
        da += cercato.size();
    }
    return n;
}

QString Virgolette(const QString &testo) { return QLatin1Char('"') + testo + QLatin1Char('"'); }

Vb::Currency ValutaDaTesto(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    double v = italiano().toDouble(t, &ok);
    if (!ok) {
        // Without grouping: "1234,5" or a plain "1234.5".
        QString s = t;
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        v = s.toDouble(&ok);
    }
    return ok ? Vb::toCurrency(v) : 0;
}

QString FormatoValuta(Vb::Currency valore)
{
    // The cents of the exact value, halves away from zero: a double holds no amount on a half
    // cent exactly (6,675 would be 6,67499...).
    const bool negativo = valore < 0;
    const std::uint64_t assoluto = negativo ? 0 - std::uint64_t(valore) : std::uint64_t(valore);
    const std::uint64_t mezzo = std::uint64_t(Vb::kCurrencyScale / 200);
    const std::uint64_t centesimi = (assoluto + mezzo) / std::uint64_t(Vb::kCurrencyScale / 100);
    const QString testo = italiano().toString(qulonglong(centesimi / 100)) + QLatin1Char(',')
                          + dueCifre(qint64(centesimi % 100));
    return negativo && centesimi > 0 ? QLatin1Char('-') + testo : testo;
}

QString AllineaTesto(const QString &testo, bool sinistra, int larghezza)
{
    if (testo.size() >= larghezza)
        return testo;
    return sinistra ? testo.leftJustified(larghezza, QLatin1Char(' '))
                    : testo.rightJustified(larghezza, QLatin1Char(' '));
}

} // namespace Principale
