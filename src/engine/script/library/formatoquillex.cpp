#include "formatoquillex.h"

#include <platform/vbnumerics.h>
#include <script/interpreter/convert.h>
#include <script/interpreter/errors.h>

#include <cmath>

namespace FormatoQuillex {

namespace {

bool codiciData(const QString &f)
{
    for (QChar ch : f) {
        const QChar x = ch.toLower();
        if (x == QLatin1Char('d') || x == QLatin1Char('m') || x == QLatin1Char('y') || x == QLatin1Char('h')
            || x == QLatin1Char('n') || x == QLatin1Char('s'))
            return true;
    }
    return false;
}

QString formattaData(double seriale, const QString &f)
{
    const QDateTime t = Vb::toDateTime(seriale);
    const Quillex::Locale &loc = Quillex::Locale::current();
    QString out;
    for (int i = 0; i < f.size();) {
        const QChar x = f[i].toLower();
        int k = 1;
        while (i + k < f.size() && f[i + k].toLower() == x)
            ++k;
        const auto due = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
        if (x == QLatin1Char('d'))
            out += k == 1 ? QString::number(t.date().day()) : k == 2 ? due(t.date().day())
                 : k == 3 ? loc.dayNames[t.date().dayOfWeek() % 7].left(3) : loc.dayNames[t.date().dayOfWeek() % 7];
        else if (x == QLatin1Char('m'))
            out += k == 1 ? QString::number(t.date().month()) : k == 2 ? due(t.date().month())
                 : k == 3 ? loc.monthNames[t.date().month() - 1].left(3) : loc.monthNames[t.date().month() - 1];
        else if (x == QLatin1Char('y'))
            out += k <= 2 ? due(t.date().year() % 100) : QString::number(t.date().year());
        else if (x == QLatin1Char('h'))
            out += k == 1 ? QString::number(t.time().hour()) : due(t.time().hour());
        else if (x == QLatin1Char('n'))
            out += k == 1 ? QString::number(t.time().minute()) : due(t.time().minute());
        else if (x == QLatin1Char('s'))
            out += k == 1 ? QString::number(t.time().second()) : due(t.time().second());
        else
            out += QString(k, f[i]);
        i += k;
    }
    return out;
}

QString formattaNumero(double x, const QString &f)
{
    const Quillex::Locale &loc = Quillex::Locale::current();
    const int punto = int(f.indexOf(QLatin1Char('.')));
    const QString intera = punto < 0 ? f : f.left(punto);
    const QString decimali = punto < 0 ? QString() : f.mid(punto + 1);
    int nd = 0;
    for (QChar ch : decimali)
        nd += ch == QLatin1Char('0') || ch == QLatin1Char('#') ? 1 : 0;
    const int zeri = int(intera.count(QLatin1Char('0')));
    const bool gruppi = intera.contains(QLatin1Char(','));
    const double r = Vb::Round(std::fabs(x), nd);
    QString cifre = QString::number(r, 'f', nd);
    QString parteIntera = cifre.section(QLatin1Char('.'), 0, 0);
    QString parteDec = nd > 0 ? cifre.section(QLatin1Char('.'), 1, 1) : QString();
    while (parteIntera.size() < zeri)
        parteIntera.prepend(QLatin1Char('0'));
    if (zeri == 0 && parteIntera == QLatin1String("0"))
        parteIntera.clear();
    if (gruppi)
        for (int i = int(parteIntera.size()) - 3; i > 0; i -= 3)
            parteIntera.insert(i, loc.thousands);
    // trailing "#" decimals are dropped when zero
    int facoltative = 0;
    for (int i = int(decimali.size()) - 1; i >= 0 && decimali[i] == QLatin1Char('#'); --i)
        ++facoltative;
    while (facoltative-- > 0 && parteDec.endsWith(QLatin1Char('0')))
        parteDec.chop(1);
    QString s = (x < 0 && r != 0 ? QStringLiteral("-") : QString()) + parteIntera;
    if (!parteDec.isEmpty())
        s += loc.decimal + parteDec;
    else if (punto >= 0 && decimali.isEmpty())
        s += loc.decimal;
    return s;
}

QString formattaTesto(const QString &t, const QString &f)
{
    int posti = 0;
    for (QChar ch : f)
        posti += ch == QLatin1Char('@') || ch == QLatin1Char('&') ? 1 : 0;
    return posti > t.size() ? QString(posti - t.size(), QLatin1Char(' ')) + t : t;
}

} // namespace

std::optional<QString> formatta(const Quillex::Value &valore, const QString &formato)
{
    const Quillex::Value &v = valore.deref();
    try {
        if (formato.isEmpty())
            return Quillex::toString(v);
        if (formato.contains(QLatin1Char('@')) || formato.contains(QLatin1Char('&')))
            return formattaTesto(Quillex::toString(v), formato);
        if (codiciData(formato))
            return formattaData(Quillex::toDate(v), formato);
        return formattaNumero(Quillex::toDouble(v), formato);
    } catch (const Quillex::ScriptError &) {
        return std::nullopt;
    }
}

} // namespace FormatoQuillex
