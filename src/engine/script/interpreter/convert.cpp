// Quillex conversions between Variant subtypes, numbers and dates read from text.
#include "convert.h"

#include "errors.h"
#include "object.h"

#include <platform/vbnumerics.h>

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <limits>

namespace Quillex {

namespace {

QString withDecimal(QString t)
{
    const QChar dec = Locale::current().decimal;
    if (dec != QLatin1Char('.'))
        t.replace(QLatin1Char('.'), dec);
    return t;
}

int monthFromName(const QString &word, const Locale &loc)
{
    const QString w = word.toLower();
    if (w.size() < 3)
        return 0;
    // The setting's own names, and the Italian and English ones whatever the setting.
    for (const Locale *l : {&loc, &Locale::standard(), Locale::byId(1033)}) {
        for (int i = 0; i < 12; ++i) {
            const QString m = l->monthNames[i].toLower();
            if (m == w || m.startsWith(w))
                return i + 1;
        }
    }
    return 0;
}

bool validDate(int y, int m, int d) { return QDate::isValid(y, m, d) && y >= 100 && y <= 9999; }

} // namespace

bool parseNumber(const QString &text, double *out)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return false;
    int i = 0;
    const int n = s.size();
    if (s[0] == QLatin1Char('&') && n >= 2) {
        const QChar p = s[1].toUpper();
        int radix = p == QLatin1Char('H') ? 16 : p == QLatin1Char('O') ? 8 : 0;
        if (!radix)
            return false;
        quint64 v = 0;
        int j = 2;
        for (; j < n; ++j) {
            const int d = s[j].isDigit() ? s[j].digitValue()
                : (radix == 16 && s[j].toLower() >= QLatin1Char('a') && s[j].toLower() <= QLatin1Char('f'))
                    ? s[j].toLower().unicode() - 'a' + 10 : -1;
            if (d < 0 || d >= radix)
                break;
            v = v * radix + quint64(d);
            if (v > 0xFFFFFFFFull)
                return false;
        }
        if (j == 2 || (j < n && !(j == n - 1 && s[j] == QLatin1Char('&'))))
            return false;
        if (out)
            *out = v <= 0xFFFF ? double(std::int16_t(std::uint16_t(v))) : double(std::int32_t(std::uint32_t(v)));
        return true;
    }
    QString num;
    if (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))
        num.append(s[i++]);
    while (i < n && s[i].isSpace())
        ++i;
    // The locale's signs: under the Italian setting "1.234,5" is 1234.5 and "1.500" is 1500.
    // A grouping sign may follow any digit of the whole part (no check of group sizes).
    const QChar decimal = Locale::current().decimal;
    const QChar grouping = Locale::current().thousands;
    bool digits = false;
    while (i < n && ((s[i].unicode() < 128 && s[i].isDigit()) || (digits && s[i] == grouping))) {
        if (s[i] != grouping) {
            num.append(s[i]);
            digits = true;
        }
        ++i;
    }
    if (i < n && s[i] == decimal) {
        num.append(QLatin1Char('.'));
        ++i;
        while (i < n && s[i].unicode() < 128 && s[i].isDigit()) {
            num.append(s[i++]);
            digits = true;
        }
    }
    if (!digits)
        return false;
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E') || s[i] == QLatin1Char('d')
                  || s[i] == QLatin1Char('D'))) {
        num.append(QLatin1Char('e'));
        ++i;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
            num.append(s[i++]);
        bool ed = false;
        while (i < n && s[i].unicode() < 128 && s[i].isDigit()) {
            num.append(s[i++]);
            ed = true;
        }
        if (!ed)
            return false;
    }
    if (i != n)
        return false;
    bool ok = false;
    const double v = num.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    if (out)
        *out = v;
    return true;
}

bool parseDate(const QString &text, double *out)
{
    return parseDate(text, out, Locale::current());
}

bool parseDate(const QString &text, double *out, const Locale &loc)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return false;
    // Split off a time: the first token holding ':'.
    int hh = 0, mm = 0, ss = 0;
    bool hasTime = false;
    QStringList tokens = s.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QStringList dateTokens;
    int ampm = 0;
    for (const QString &t : tokens) {
        const QString up = t.toUpper();
        if (up == QLatin1String("AM") || up == QLatin1String("PM")) {
            ampm = up == QLatin1String("AM") ? 1 : 2;
            continue;
        }
        if (t.contains(QLatin1Char(':'))) {
            if (hasTime)
                return false;
            QString tt = t;
            if (tt.endsWith(QLatin1String("AM"), Qt::CaseInsensitive)) {
                ampm = 1;
                tt.chop(2);
            } else if (tt.endsWith(QLatin1String("PM"), Qt::CaseInsensitive)) {
                ampm = 2;
                tt.chop(2);
            }
            const QStringList parts = tt.split(QLatin1Char(':'));
            if (parts.size() < 2 || parts.size() > 3)
                return false;
            bool ok1 = false, ok2 = false, ok3 = true;
            hh = parts[0].toInt(&ok1);
            mm = parts[1].toInt(&ok2);
            if (parts.size() == 3)
                ss = parts[2].toInt(&ok3);
            if (!ok1 || !ok2 || !ok3 || hh < 0 || hh > 23 || mm < 0 || mm > 59 || ss < 0 || ss > 59)
                return false;
            hasTime = true;
            continue;
        }
        dateTokens.append(t);
    }
    if (ampm) {
        if (!hasTime || hh > 12)
            return false;
        if (ampm == 1 && hh == 12)
            hh = 0;
        else if (ampm == 2 && hh < 12)
            hh += 12;
    }
    double day = 0;
    if (!dateTokens.isEmpty()) {
        // Numbers and month names separated by / - . , or blanks.
        const QString joined = dateTokens.join(QLatin1Char(' '));
        const QStringList parts = joined.split(QRegularExpression(QStringLiteral("[/\\-\\., ]+")),
                                               Qt::SkipEmptyParts);
        QList<int> nums;
        QList<int> digitsOf;
        int monthByName = 0;
        int namePos = -1;
        for (const QString &p : parts) {
            bool ok = false;
            const int v = p.toInt(&ok);
            if (ok) {
                nums.append(v);
                digitsOf.append(int(p.size()));
            } else {
                const int m = monthFromName(p, loc);
                if (!m || monthByName)
                    return false;
                monthByName = m;
                namePos = int(nums.size());
            }
        }
        int y = 0, m = 0, d = 0;
        auto fixYear = [](int yy, int digits) {
            if (digits <= 2)
                return yy < 30 ? 2000 + yy : 1900 + yy;
            return yy;
        };
        if (monthByName) {
            m = monthByName;
            if (nums.size() == 2) {
                if (namePos == 0) { // December 13, 2026
                    d = nums[0];
                    y = fixYear(nums[1], digitsOf[1]);
                } else {
                    d = nums[0];
                    y = fixYear(nums[1], digitsOf[1]);
                }
            } else if (nums.size() == 1 && (nums[0] > 31 || digitsOf[0] > 2)) { // dicembre 2026
                d = 1;
                y = fixYear(nums[0], digitsOf[0]);
            } else if (nums.size() == 1) { // 13 dicembre
                d = nums[0];
                y = QDate::currentDate().year();
            } else {
                return false;
            }
        } else if (nums.size() == 3) {
            if (digitsOf[0] >= 3) {
                y = nums[0];
                m = nums[1];
                d = nums[2];
            } else if (loc.dayFirst) {
                d = nums[0];
                m = nums[1];
                y = fixYear(nums[2], digitsOf[2]);
            } else {
                m = nums[0];
                d = nums[1];
                y = fixYear(nums[2], digitsOf[2]);
            }
            if (!validDate(y, m, d) && validDate(y, d, m))
                std::swap(m, d);
        } else if (nums.size() == 2) {
            y = QDate::currentDate().year();
            if (loc.dayFirst) {
                d = nums[0];
                m = nums[1];
            } else {
                m = nums[0];
                d = nums[1];
            }
        } else {
            return false;
        }
        if (!validDate(y, m, d))
            return false;
        day = Vb::fromDate(QDate(y, m, d));
    } else if (!hasTime) {
        return false;
    }
    const double frac = (hh * 3600.0 + mm * 60.0 + ss) / 86400.0;
    if (out)
        *out = day < 0 ? day - frac : day + frac;
    return true;
}

double toDouble(const Value &v)
{
    switch (v.type()) {
    case Type::Empty: return 0.0;
    case Type::Null: raiseError(ErrInvalidNull);
    case Type::Boolean: return v.rawBool() ? -1.0 : 0.0;
    case Type::Byte: return v.rawByte();
    case Type::Integer: return v.rawInt();
    case Type::Long: return v.rawLong();
    case Type::Single: return v.rawSingle();
    case Type::Double:
    case Type::Date: return v.rawDouble();
    case Type::Currency: return Vb::fromCurrency(v.rawCurrency());
    case Type::String: {
        double d = 0;
        if (parseNumber(v.rawString(), &d))
            return d;
        raiseError(ErrTypeMismatch);
    }
    case Type::Object: return toDouble(dereference(v));
    case Type::Ref: return toDouble(*v.rawRef());
    case Type::Array:
    case Type::Error: break;
    }
    raiseError(ErrTypeMismatch);
}

Value numericValue(const Value &v)
{
    switch (v.type()) {
    case Type::Empty: return Value::integer(0);
    case Type::String: return Value::dbl(toDouble(v));
    case Type::Object: return numericValue(dereference(v));
    case Type::Array:
    case Type::Error: raiseError(ErrTypeMismatch);
    default: return v;
    }
}

QString doubleText(double d) { return withDecimal(Vb::numberText(d)); }

QString singleText(float f) { return withDecimal(Vb::numberText(double(f), 7)); }

QString currencyText(std::int64_t c)
{
    const bool neg = c < 0;
    const quint64 a = neg ? quint64(-(c + 1)) + 1 : quint64(c);
    QString t = QString::number(a / 10000);
    const quint64 frac = a % 10000;
    if (frac) {
        QString f = QString::number(frac).rightJustified(4, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0')))
            f.chop(1);
        t += Locale::current().decimal + f;
    }
    return neg ? QLatin1Char('-') + t : t;
}

namespace {
QString dayText(const QDate &date)
{
    const Locale &loc = Locale::current();
    return loc.qt.toString(date, loc.shortDate);
}

QString clockText(const QTime &t)
{
    const Locale &loc = Locale::current();
    return loc.qt.toString(t, loc.longTime);
}
} // namespace

QString shortDateText(double d)
{
    return dayText(Vb::toDate(d));
}

QString longTimeText(double d)
{
    return clockText(Vb::toDateTime(d).time());
}

QString dateText(double d)
{
    // The day is left out when it is the day numbered 0, the time when it is midnight; the
    // serial 0 itself is midnight of that day and reads as a time. Day and time come from one
    // reading of the serial, so a time rounded up to midnight moves the day with it.
    const double whole = std::trunc(d);
    const QDateTime momento = Vb::toDateTime(d);
    if (whole == 0)
        return clockText(momento.time());
    if (d == whole)
        return dayText(momento.date());
    return dayText(momento.date()) + QLatin1Char(' ') + clockText(momento.time());
}

QString toString(const Value &v)
{
    switch (v.type()) {
    case Type::Empty: return QString();
    case Type::Null: raiseError(ErrInvalidNull);
    case Type::Boolean: return v.rawBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Byte: return QString::number(v.rawByte());
    case Type::Integer: return QString::number(v.rawInt());
    case Type::Long: return QString::number(v.rawLong());
    case Type::Single: return singleText(v.rawSingle());
    case Type::Double: return doubleText(v.rawDouble());
    case Type::Currency: return currencyText(v.rawCurrency());
    case Type::Date: return dateText(v.rawDouble());
    case Type::String: return v.rawString();
    case Type::Object: return toString(dereference(v));
    case Type::Ref: return toString(*v.rawRef());
    case Type::Array:
    case Type::Error: break;
    }
    raiseError(ErrTypeMismatch);
}

TextOf::TextOf(const Value &v)
{
    if (v.isString()) {
        m_view = v.rawString();
    } else if (v.type() == Type::Integer || v.type() == Type::Long) {
        const std::int32_t n = v.type() == Type::Integer ? v.rawInt() : v.rawLong();
        std::uint32_t a = n < 0 ? 0u - std::uint32_t(n) : std::uint32_t(n);
        char16_t *const end = m_digits + 12;
        char16_t *p = end;
        do {
            *--p = char16_t(u'0' + a % 10);
            a /= 10;
        } while (a);
        if (n < 0)
            *--p = u'-';
        m_view = QStringView(p, end);
    } else {
        m_owned = toString(v);
        m_view = m_owned;
    }
}

bool parseBoolWord(const QString &text, bool *out, bool italian)
{
    const auto is = [&text](const char *word) { return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; };
    if (is("true") || is("#true#") || (italian && is("vero"))) {
        *out = true;
        return true;
    }
    if (is("false") || is("#false#") || (italian && is("falso"))) {
        *out = false;
        return true;
    }
    return false;
}

bool toBool(const Value &v)
{
    switch (v.type()) {
    case Type::Boolean: return v.rawBool();
    case Type::String: {
        const QString s = v.rawString().trimmed();
        bool b = false;
        if (parseBoolWord(s, &b, true))
            return b;
        double d = 0;
        if (parseNumber(s, &d))
            return d != 0.0;
        raiseError(ErrTypeMismatch);
    }
    case Type::Object: return toBool(dereference(v));
    default: return toDouble(v) != 0.0;
    }
}

std::int16_t toInteger(const Value &v)
{
    if (v.type() == Type::Integer)
        return v.rawInt();
    bool ok = false;
    const std::int16_t r = Vb::CInt(toDouble(v), &ok);
    if (!ok)
        raiseError(ErrOverflow);
    return r;
}

std::int32_t toLong(const Value &v)
{
    if (v.type() == Type::Long)
        return v.rawLong();
    if (v.type() == Type::Integer)
        return v.rawInt();
    bool ok = false;
    const std::int32_t r = Vb::CLng(toDouble(v), &ok);
    if (!ok)
        raiseError(ErrOverflow);
    return r;
}

std::uint8_t toByte(const Value &v)
{
    if (v.type() == Type::Boolean)
        return v.rawBool() ? 255 : 0; // True's bits, as VBScript gives CByte(True)
    const double r = Vb::roundHalfEven(toDouble(v));
    if (!(r >= 0 && r <= 255))
        raiseError(ErrOverflow);
    return std::uint8_t(r);
}

std::int64_t toCurrency(const Value &v)
{
    if (v.type() == Type::Currency)
        return v.rawCurrency();
    const double d = toDouble(v);
    // The range ends at +-922337203685477.5807; the nearest double past .5 is already beyond it.
    if (!(std::fabs(d) <= 922337203685477.5))
        raiseError(ErrOverflow);
    return Vb::toCurrency(d);
}

float toSingle(const Value &v)
{
    const double d = toDouble(v);
    if (std::isfinite(d) && std::fabs(d) > double(std::numeric_limits<float>::max()))
        raiseError(ErrOverflow);
    return float(d);
}

double toDate(const Value &v)
{
    switch (v.type()) {
    case Type::Date: return v.rawDouble();
    case Type::String: {
        double d = 0;
        if (parseDate(v.rawString(), &d))
            return d;
        if (parseNumber(v.rawString(), &d))
            return d;
        raiseError(ErrTypeMismatch);
    }
    default: {
        const double d = toDouble(v);
        if (!(d >= -657434.0 && d < 2958466.0))
            raiseError(ErrOverflow);
        return d;
    }
    }
}

Value convertTo(const Value &v, Type t)
{
    switch (t) {
    case Type::Boolean: return Value::boolean(toBool(v));
    case Type::Byte: return Value::byte(toByte(v));
    case Type::Integer: return Value::integer(toInteger(v));
    case Type::Long: return Value::lng(toLong(v));
    case Type::Single: return Value::single(toSingle(v));
    case Type::Double: return Value::dbl(toDouble(v));
    case Type::Currency: return Value::currency(toCurrency(v));
    case Type::Date: return Value::date(toDate(v));
    case Type::String: return Value::string(toString(v));
    default: return v;
    }
}

QString typeNameOf(const Value &v)
{
    switch (v.type()) {
    case Type::Empty: return QStringLiteral("Empty");
    case Type::Null: return QStringLiteral("Null");
    case Type::Boolean: return QStringLiteral("Boolean");
    case Type::Byte: return QStringLiteral("Byte");
    case Type::Integer: return QStringLiteral("Integer");
    case Type::Long: return QStringLiteral("Long");
    case Type::Single: return QStringLiteral("Single");
    case Type::Double: return QStringLiteral("Double");
    case Type::Currency: return QStringLiteral("Currency");
    case Type::Date: return QStringLiteral("Date");
    case Type::String: return QStringLiteral("String");
    case Type::Object: return v.rawObject() ? v.rawObject()->typeName() : QStringLiteral("Nothing");
    case Type::Array: return QStringLiteral("Variant()");
    case Type::Error: return QStringLiteral("Error");
    case Type::Ref: return typeNameOf(*v.rawRef());
    }
    return QString();
}

Value dereference(const Value &v)
{
    Value cur = v;
    // Default properties may return objects with their own defaults: a bounded chain.
    for (int depth = 0; cur.type() == Type::Object; ++depth) {
        Object *o = cur.rawObject();
        if (!o)
            raiseError(ErrObjectNotSet);
        const int m = o->defaultMember();
        if (m == Object::kNoMember || depth > 32)
            raiseError(ErrNoSuchMember);
        cur = o->invoke(m, CallArgs{});
    }
    return cur;
}

} // namespace Quillex
