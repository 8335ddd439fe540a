#include "vociscritte.h"

#include "ansicodec.h"
#include "vbnumerics.h"

#include <QRegularExpression>

namespace VociScritte {

namespace {

bool fineRiga(char c) { return c == '\r' || c == '\n'; }

// Past the blanks, the comma or the line end that closes an item at i.
qsizetype dopoSeparatore(QByteArrayView t, qsizetype i)
{
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    if (i < t.size() && t[i] == ',')
        return i + 1;
    if (i < t.size() && t[i] == '\r')
        ++i;
    if (i < t.size() && t[i] == '\n')
        ++i;
    return i;
}

} // namespace

std::optional<std::vector<Voce>> leggi(QByteArrayView t)
{
    std::vector<Voce> voci;
    qsizetype i = 0;
    while (i < t.size()) {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
            ++i;
        if (i >= t.size())
            break;
        if (t[i] == '"') {
            const qsizetype fine = t.indexOf('"', i + 1);
            if (fine < 0)
                return std::nullopt;
            voci.push_back({Ansi::decode(t.sliced(i + 1, fine - i - 1)), true});
            i = dopoSeparatore(t, fine + 1);
            continue;
        }
        qsizetype j = i;
        while (j < t.size() && t[j] != ',' && !fineRiga(t[j]))
            ++j;
        voci.push_back({Ansi::decode(t.sliced(i, j - i)).trimmed(), false});
        i = dopoSeparatore(t, j);
    }
    return voci;
}

std::optional<long long> intero(const Voce &v)
{
    const QString &s = v.testo;
    if (s.isEmpty() || s.size() > 18)
        return std::nullopt;
    for (qsizetype i = 0; i < s.size(); ++i)
        if (!(s[i].isDigit() && s[i].unicode() < 128) && !(i == 0 && s[i] == QLatin1Char('-') && s.size() > 1))
            return std::nullopt;
    return s.toLongLong();
}

std::optional<double> numero(const Voce &v)
{
    static const QRegularExpression forma(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)([Ee][+-]?\\d+)?$"));
    if (v.virgolette || !forma.match(v.testo).hasMatch())
        return std::nullopt;
    return Vb::Val(v.testo);
}

QByteArray rigaNumero(double x) { return Vb::numberText(x).toLatin1() + "\r\n"; }

QByteArray rigaTesto(const QString &s)
{
    QString t = s;
    t.replace(QLatin1Char('"'), QLatin1Char('\''));
    return '"' + Ansi::encode(t) + "\"\r\n";
}

} // namespace VociScritte
