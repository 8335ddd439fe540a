// Quillex builtins: text functions.
#include "lib.h"

#include <platform/ansicodec.h>

#include <QStringList>

namespace Quillex {

namespace {

Qt::CaseSensitivity compareMode(Value *a, int n, int i)
{
    return compareArg(a, n, i);
}

QString str(const Value &v) { return toString(v); }

Value fnLen(Runtime &, Value *a, int)
{
    if (a[0].isNull())
        return Value::null();
    return Value::lng(std::int32_t(str(a[0]).size()));
}

// The language's texts are sequences of UTF-16 units, two bytes each, low byte first: the
// byte forms of Left, Mid, InStr and Asc (LeftB ...) count in those bytes. A text made of an
// odd number of bytes cannot be held here; its last, lone byte is left out.
QByteArray bytesOf(const QString &s)
{
    QByteArray b(s.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) {
        b[2 * i] = char(s[i].unicode() & 0xFF);
        b[2 * i + 1] = char(s[i].unicode() >> 8);
    }
    return b;
}

QString textOfBytes(const QByteArray &b)
{
    QString s(b.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        s[i] = QChar(char16_t(std::uint8_t(b[2 * i]) | std::uint8_t(b[2 * i + 1]) << 8));
    return s;
}

enum class Cut { Left, Right, Mid };

// The part (first position from 0, count) of a sequence of size units that Left(s, k),
// Right(s, k) or Mid(s, start[, length]) asks for; negative counts and a start below 1 are
// error 5.
std::pair<qsizetype, qsizetype> cutOf(Cut cut, qsizetype size, Value *a, int n)
{
    if (cut == Cut::Mid) {
        const std::int32_t start = toLong(a[1]);
        if (start < 1)
            raiseError(ErrInvalidCall);
        const qsizetype from = std::min<qsizetype>(start - 1, size);
        if (!given(a, n, 2))
            return {from, size - from};
        const std::int32_t len = toLong(a[2]);
        if (len < 0)
            raiseError(ErrInvalidCall);
        return {from, std::min<qsizetype>(len, size - from)};
    }
    const std::int32_t k = toLong(a[1]);
    if (k < 0)
        raiseError(ErrInvalidCall);
    const qsizetype count = std::min<qsizetype>(k, size);
    return {cut == Cut::Left ? 0 : size - count, count};
}

// A Null text gives Null once the counts are checked, a Null count first of all.
bool nullCut(Value *a, int n, Cut cut)
{
    if (cut == Cut::Mid && given(a, n, 2) && a[2].isNull())
        raiseError(ErrInvalidNull);
    if (!a[0].isNull())
        return false;
    cutOf(cut, 0, a, n);
    return true;
}

Value cutText(Value *a, int n, Cut cut)
{
    if (nullCut(a, n, cut))
        return Value::null();
    const QString s = str(a[0]);
    const auto [from, count] = cutOf(cut, s.size(), a, n);
    return Value::string(s.mid(from, count));
}

Value cutBytes(Value *a, int n, Cut cut)
{
    if (nullCut(a, n, cut))
        return Value::null();
    const QByteArray b = bytesOf(str(a[0]));
    const auto [from, count] = cutOf(cut, b.size(), a, n);
    return Value::string(textOfBytes(b.mid(from, count)));
}

Value fnLeft(Runtime &, Value *a, int n) { return cutText(a, n, Cut::Left); }
Value fnRight(Runtime &, Value *a, int n) { return cutText(a, n, Cut::Right); }
Value fnMid(Runtime &, Value *a, int n) { return cutText(a, n, Cut::Mid); }
Value fnLeftB(Runtime &, Value *a, int n) { return cutBytes(a, n, Cut::Left); }
Value fnRightB(Runtime &, Value *a, int n) { return cutBytes(a, n, Cut::Right); }
Value fnMidB(Runtime &, Value *a, int n) { return cutBytes(a, n, Cut::Mid); }

// The arguments of InStr([start, ]string1, string2[, compare]); null when either text is Null.
struct Search {
    bool null = false;
    std::int32_t start = 1;
    QString s1, s2;
    Qt::CaseSensitivity cs = Qt::CaseSensitive;
};

Search searchArgs(Value *a, int n)
{
    Search r;
    int i = 0;
    if (n >= 3) {
        if (a[0].isNull())
            raiseError(ErrInvalidNull);
        r.start = toLong(a[0]);
        i = 1;
    }
    if (r.start < 1)
        raiseError(ErrInvalidCall);
    if (a[i].isNull() || a[i + 1].isNull()) {
        r.null = true;
        return r;
    }
    r.s1 = str(a[i]);
    r.s2 = str(a[i + 1]);
    r.cs = compareMode(a, n, i + 2);
    return r;
}

// The 1-based position of what in where from start on, as InStr gives it: 0 when start is
// past the end, start itself for an empty what.
template <typename Seq, typename Find>
std::int32_t positionOf(const Seq &where, const Seq &what, std::int32_t start, Find find)
{
    if (start > where.size())
        return 0;
    if (what.isEmpty())
        return start;
    return std::int32_t(find(where, what, start - 1) + 1);
}

Value fnInStr(Runtime &, Value *a, int n)
{
    const Search q = searchArgs(a, n);
    if (q.null)
        return Value::null();
    return Value::lng(positionOf(q.s1, q.s2, q.start, [&q](const QString &w, const QString &f, qsizetype from) {
        return w.indexOf(f, from, q.cs);
    }));
}

Value fnInStrRev(Runtime &, Value *a, int n)
{
    if (a[0].isNull() || a[1].isNull())
        raiseError(ErrInvalidNull); // VBScript's answer, where InStr gives Null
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

// InStr over the bytes of the texts; a text comparison looks in both texts put in lower case.
Value fnInStrB(Runtime &, Value *a, int n)
{
    const Search q = searchArgs(a, n);
    if (q.null)
        return Value::null();
    const bool text = q.cs == Qt::CaseInsensitive;
    const QByteArray where = bytesOf(text ? caseMapped(q.s1, false) : q.s1);
    const QByteArray what = bytesOf(text ? caseMapped(q.s2, false) : q.s2);
    return Value::lng(positionOf(where, what, q.start, [](const QByteArray &w, const QByteArray &f, qsizetype from) {
        return w.indexOf(f, from);
    }));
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
    if (a[0].isNull() || a[1].isNull())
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

Value fnReplace(Runtime &rt, Value *a, int n)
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
    const QStringView src = QStringView(s).mid(start - 1);
    if (find.isEmpty() || count == 0)
        return Value::string(src.toString());
    QString out;
    qsizetype pos = 0;
    while (count != 0) {
        const qsizetype k = src.indexOf(find, pos, cs);
        if (k < 0)
            break;
        // The text grows within the limit of texts, and a long replacement is timed as it goes.
        Runtime::checkTextLength(out.size() + (k - pos) + repl.size());
        rt.chargeWork(k - pos + find.size() + repl.size());
        out += src.mid(pos, k - pos);
        out += repl;
        pos = k + find.size();
        if (count > 0)
            --count;
    }
    Runtime::checkTextLength(out.size() + (src.size() - pos));
    out += src.mid(pos);
    return Value::string(out);
}

// The first character of a text, for the Asc functions: error 5 when there is none.
QChar firstChar(const Value &v)
{
    const QString s = str(v);
    if (s.isEmpty())
        raiseError(ErrInvalidCall);
    return s[0];
}

Value fnAsc(Runtime &, Value *a, int)
{
    const int b = Ansi::byteOf(firstChar(a[0]));
    return Value::integer(std::int16_t(b < 0 ? '?' : b));
}

Value fnAscB(Runtime &, Value *a, int) { return Value::integer(std::int16_t(firstChar(a[0]).unicode() & 0xFF)); }

Value fnAscW(Runtime &, Value *a, int) { return Value::integer(std::int16_t(firstChar(a[0]).unicode())); }

std::int32_t byteCode(const Value &v)
{
    const std::int32_t c = toLong(v);
    if (c < 0 || c > 255)
        raiseError(ErrInvalidCall);
    return c;
}

Value fnChr(Runtime &, Value *a, int)
{
    return Value::string(Ansi::decode(QByteArray(1, char(byteCode(a[0])))));
}

// The byte itself, not the character it stands for in the system's code page: the character
// whose first byte it is (texts hold no lone byte), so that AscB(ChrB(n)) is n.
Value fnChrB(Runtime &, Value *a, int) { return Value::string(QString(QChar(char16_t(byteCode(a[0]))))); }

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
    const auto kept = [&safe](QChar c) { return (c.unicode() < 128 && c.isLetterOrNumber()) || safe.contains(c); };
    // The text it becomes (%XX, %uXXXX) within the limit of texts, before it grows.
    qint64 length = 0;
    for (QChar c : s)
        length += kept(c) ? 1 : c.unicode() < 256 ? 3 : 6;
    Runtime::checkTextLength(length);
    out.reserve(qsizetype(length));
    for (QChar c : s) {
        const ushort u = c.unicode();
        if (kept(c))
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
    {"leftb", 2, 2, fnLeftB},
    {"right", 2, 2, fnRight},
    {"rightb", 2, 2, fnRightB},
    {"mid", 2, 3, fnMid},
    {"midb", 2, 3, fnMidB},
    {"instr", 2, 4, fnInStr},
    {"instrb", 2, 4, fnInStrB},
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
    {"ascb", 1, 1, fnAscB},
    {"ascw", 1, 1, fnAscW},
    {"chr", 1, 1, fnChr},
    {"chrb", 1, 1, fnChrB},
    {"chrw", 1, 1, fnChrW},
    {"escape", 1, 1, fnEscape},
    {"unescape", 1, 1, fnUnescape},
    {nullptr, 0, 0, nullptr},
};

} // namespace Quillex
