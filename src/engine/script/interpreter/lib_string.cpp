// Quillex builtins: text functions.
#include "lib.h"

#include <platform/ansicodec.h>

#include <QStringList>

namespace Quillex {

namespace {

Qt::CaseSensitivity compareMode(Value *a, int n, int i)
{
    return given(a, n, i) && toLong(a[i]) == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

QString str(const Value &v) { return toString(v); }

Value fnLen(Runtime &, Value *a, int)
{
    if (a[0].isNull())
        return Value::null();
    return Value::lng(std::int32_t(str(a[0]).size()));
}

Value fnLeft(Runtime &, Value *a, int)
{
    if (a[0].isNull())
        return Value::null();
    const std::int32_t k = toLong(a[1]);
    if (k < 0)
        raiseError(ErrInvalidCall);
    return Value::string(str(a[0]).left(k));
}

Value fnRight(Runtime &, Value *a, int)
{
    if (a[0].isNull())
        return Value::null();
    const std::int32_t k = toLong(a[1]);
    if (k < 0)
        raiseError(ErrInvalidCall);
    return Value::string(str(a[0]).right(k));
}

Value fnMid(Runtime &, Value *a, int n)
{
    if (a[0].isNull())
        return Value::null();
    const std::int32_t start = toLong(a[1]);
    if (start < 1)
        raiseError(ErrInvalidCall);
    const QString s = str(a[0]);
    if (given(a, n, 2)) {
        const std::int32_t len = toLong(a[2]);
        if (len < 0)
            raiseError(ErrInvalidCall);
        return Value::string(s.mid(start - 1, len));
    }
    return Value::string(s.mid(start - 1));
}

Value fnInStr(Runtime &, Value *a, int n)
{
    // InStr([start, ]string1, string2[, compare])
    int start = 1;
    int i = 0;
    if (n >= 3) {
        if (a[0].isNull())
            raiseError(ErrInvalidNull);
        start = toLong(a[0]);
        i = 1;
    }
    if (start < 1)
        raiseError(ErrInvalidCall);
    if (a[i].isNull() || a[i + 1].isNull())
        return Value::null();
    const QString s1 = str(a[i]);
    const QString s2 = str(a[i + 1]);
    const Qt::CaseSensitivity cs = compareMode(a, n, i + 2);
    if (start > s1.size())
        return Value::lng(s2.isEmpty() && start == s1.size() + 1 ? 0 : 0);
    if (s2.isEmpty())
        return Value::lng(start);
    return Value::lng(std::int32_t(s1.indexOf(s2, start - 1, cs) + 1));
}

Value fnInStrRev(Runtime &, Value *a, int n)
{
    if (a[0].isNull() || a[1].isNull())
        return Value::null();
    const QString s1 = str(a[0]);
    const QString s2 = str(a[1]);
    std::int32_t start = longArg(a, n, 2, -1);
    if (start == 0 || start < -1)
        raiseError(ErrInvalidCall);
    const Qt::CaseSensitivity cs = compareMode(a, n, 3);
    if (start == -1)
        start = std::int32_t(s1.size());
    if (start > s1.size())
        return Value::lng(0);
    if (s2.isEmpty())
        return Value::lng(start);
    const int from = start - int(s2.size());
    if (from < 0)
        return Value::lng(0);
    return Value::lng(std::int32_t(s1.lastIndexOf(s2, from, cs) + 1));
}

// Case mapping one character to one, as the system's does: "ß" stays "ß" (not "SS") and a
// text never changes length. The full mapping is kept whenever it is one to one already.
QString caseMapped(const QString &s, bool upper)
{
    QString r = upper ? s.toUpper() : s.toLower();
    if (r.size() == s.size())
        return r;
    r = s;
    for (QChar &c : r)
        c = upper ? c.toUpper() : c.toLower();
    return r;
}

Value fnLCase(Runtime &, Value *a, int)
{
    return a[0].isNull() ? Value::null() : Value::string(caseMapped(str(a[0]), false));
}

Value fnUCase(Runtime &, Value *a, int)
{
    return a[0].isNull() ? Value::null() : Value::string(caseMapped(str(a[0]), true));
}

QString trimmed(const QString &s, bool left, bool right)
{
    int b = 0, e = int(s.size());
    if (left)
        while (b < e && s[b] == QLatin1Char(' '))
            ++b;
    if (right)
        while (e > b && s[e - 1] == QLatin1Char(' '))
            --e;
    return s.mid(b, e - b);
}

Value fnTrim(Runtime &, Value *a, int)
{
    return a[0].isNull() ? Value::null() : Value::string(trimmed(str(a[0]), true, true));
}
Value fnLTrim(Runtime &, Value *a, int)
{
    return a[0].isNull() ? Value::null() : Value::string(trimmed(str(a[0]), true, false));
}
Value fnRTrim(Runtime &, Value *a, int)
{
    return a[0].isNull() ? Value::null() : Value::string(trimmed(str(a[0]), false, true));
}

Value fnSpace(Runtime &, Value *a, int)
{
    const std::int32_t k = toLong(a[0]);
    if (k < 0 || k > Runtime::s_maxStringLength)
        raiseError(ErrInvalidCall);
    return Value::string(QString(k, QLatin1Char(' ')));
}

Value fnString(Runtime &, Value *a, int)
{
    if (a[1].isNull())
        return Value::null();
    const std::int32_t k = toLong(a[0]);
    if (k < 0 || k > Runtime::s_maxStringLength)
        raiseError(ErrInvalidCall);
    QChar c;
    if (a[1].isString()) {
        if (a[1].rawString().isEmpty())
            raiseError(ErrInvalidCall);
        c = a[1].rawString()[0];
    } else {
        const std::int32_t code = toLong(a[1]) % 256;
        c = Ansi::decode(QByteArray(1, char(code < 0 ? code + 256 : code)))[0];
    }
    return Value::string(QString(k, c));
}

Value fnStrReverse(Runtime &, Value *a, int)
{
    if (a[0].isNull())
        raiseError(ErrInvalidNull);
    QString s = str(a[0]);
    std::reverse(s.begin(), s.end());
    return Value::string(s);
}

Value fnStrComp(Runtime &, Value *a, int n)
{
    if (a[0].isNull() || a[1].isNull())
        return Value::null();
    const int c = QString::compare(str(a[0]), str(a[1]), compareMode(a, n, 2));
    return Value::integer(std::int16_t(c < 0 ? -1 : (c > 0 ? 1 : 0)));
}

Value fnReplace(Runtime &, Value *a, int n)
{
    if (a[0].isNull() || a[1].isNull() || a[2].isNull())
        raiseError(ErrInvalidNull);
    const QString s = str(a[0]);
    const QString find = str(a[1]);
    const QString repl = str(a[2]);
    const std::int32_t start = longArg(a, n, 3, 1);
    std::int32_t count = longArg(a, n, 4, -1);
    if (start < 1 || count < -1)
        raiseError(ErrInvalidCall);
    const Qt::CaseSensitivity cs = compareMode(a, n, 5);
    if (start > s.size())
        return Value::string(QString());
    QString src = s.mid(start - 1);
    if (find.isEmpty() || count == 0)
        return Value::string(src);
    QString out;
    int pos = 0;
    while (count != 0) {
        const int k = int(src.indexOf(find, pos, cs));
        if (k < 0)
            break;
        out += src.mid(pos, k - pos);
        out += repl;
        pos = k + int(find.size());
        if (count > 0)
            --count;
    }
    out += src.mid(pos);
    return Value::string(out);
}

Value fnAsc(Runtime &, Value *a, int)
{
    const QString s = str(a[0]);
    if (s.isEmpty())
        raiseError(ErrInvalidCall);
    const int b = Ansi::byteOf(s[0]);
    return Value::integer(std::int16_t(b < 0 ? '?' : b));
}

Value fnAscW(Runtime &, Value *a, int)
{
    const QString s = str(a[0]);
    if (s.isEmpty())
        raiseError(ErrInvalidCall);
    return Value::integer(std::int16_t(s[0].unicode()));
}

Value fnChr(Runtime &, Value *a, int)
{
    const std::int32_t c = toLong(a[0]);
    if (c < 0 || c > 255)
        raiseError(ErrInvalidCall);
    return Value::string(Ansi::decode(QByteArray(1, char(c))));
}

Value fnChrW(Runtime &, Value *a, int)
{
    std::int32_t c = toLong(a[0]);
    if (c < -32768 || c > 65535)
        raiseError(ErrInvalidCall);
    if (c < 0)
        c += 65536;
    return Value::string(QString(QChar(char16_t(c))));
}

Value fnEscape(Runtime &, Value *a, int)
{
    const QString s = str(a[0]);
    QString out;
    const QString safe = QStringLiteral("@*_+-./");
    for (QChar c : s) {
        const ushort u = c.unicode();
        if ((u < 128 && (c.isLetterOrNumber())) || safe.contains(c))
            out += c;
        else if (u < 256)
            out += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
        else
            out += QStringLiteral("%u%1").arg(u, 4, 16, QLatin1Char('0')).toUpper().replace(
                QLatin1String("%U"), QLatin1String("%u"));
    }
    return Value::string(out);
}

Value fnUnescape(Runtime &, Value *a, int)
{
    const QString s = str(a[0]);
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('%')) {
            bool ok = false;
            if (i + 5 < s.size() + 0 && s[i + 1] == QLatin1Char('u')) {
                const ushort u = s.mid(i + 2, 4).toUShort(&ok, 16);
                if (ok) {
                    out += QChar(u);
                    i += 5;
                    continue;
                }
            }
            if (i + 2 < s.size()) {
                const ushort u = s.mid(i + 1, 2).toUShort(&ok, 16);
                if (ok) {
                    out += QChar(u);
                    i += 2;
                    continue;
                }
            }
        }
        out += s[i];
    }
    return Value::string(out);
}

Value fnLenB(Runtime &, Value *a, int)
{
    if (a[0].isNull())
        return Value::null();
    return Value::lng(std::int32_t(str(a[0]).size() * 2));
}

} // namespace

const BuiltinDef kStringLib[] = {
    {"len", 1, 1, fnLen},
    {"lenb", 1, 1, fnLenB},
    {"left", 2, 2, fnLeft},
    {"leftb", 2, 2, fnLeft},
    {"right", 2, 2, fnRight},
    {"rightb", 2, 2, fnRight},
    {"mid", 2, 3, fnMid},
    {"midb", 2, 3, fnMid},
    {"instr", 2, 4, fnInStr},
    {"instrb", 2, 4, fnInStr},
    {"instrrev", 2, 4, fnInStrRev},
    {"lcase", 1, 1, fnLCase},
    {"ucase", 1, 1, fnUCase},
    {"trim", 1, 1, fnTrim},
    {"ltrim", 1, 1, fnLTrim},
    {"rtrim", 1, 1, fnRTrim},
    {"space", 1, 1, fnSpace},
    {"string", 2, 2, fnString},
    {"strreverse", 1, 1, fnStrReverse},
    {"strcomp", 2, 3, fnStrComp},
    {"replace", 3, 6, fnReplace},
    {"asc", 1, 1, fnAsc},
    {"ascb", 1, 1, fnAsc},
    {"ascw", 1, 1, fnAscW},
    {"chr", 1, 1, fnChr},
    {"chrb", 1, 1, fnChr},
    {"chrw", 1, 1, fnChrW},
    {"escape", 1, 1, fnEscape},
    {"unescape", 1, 1, fnUnescape},
    {nullptr, 0, 0, nullptr},
};

} // namespace Quillex
