// Quillex builtins: conversions (CInt, CStr ...), Hex and Oct, number formatting.
#include "lib.h"

#include <platform/vbnumerics.h>

#include <cmath>

namespace Quillex {

namespace {

Value conv(Value *a, Type t)
{
    if (a[0].isNull())
        raiseError(ErrInvalidNull);
    if (a[0].isMissing())
        raiseError(ErrTypeMismatch);
    return convertTo(a[0], t);
}

Value fnCBool(Runtime &, Value *a, int) { return conv(a, Type::Boolean); }
Value fnCByte(Runtime &, Value *a, int) { return conv(a, Type::Byte); }
Value fnCCur(Runtime &, Value *a, int) { return conv(a, Type::Currency); }
Value fnCDate(Runtime &, Value *a, int) { return conv(a, Type::Date); }
Value fnCDbl(Runtime &, Value *a, int) { return conv(a, Type::Double); }
Value fnCInt(Runtime &, Value *a, int) { return conv(a, Type::Integer); }
Value fnCLng(Runtime &, Value *a, int) { return conv(a, Type::Long); }
Value fnCSng(Runtime &, Value *a, int) { return conv(a, Type::Single); }
Value fnCStr(Runtime &, Value *a, int) { return conv(a, Type::String); }

Value radixText(Value *a, int radix)
{
    if (a[0].isNull())
        return Value::null();
    const Value v = numericValue(a[0]);
    if (v.type() == Type::Empty)
        return Value::string(QStringLiteral("0"));
    std::int32_t x = toLong(v);
    quint32 u = quint32(x);
    if (x < 0 && (v.type() == Type::Integer || v.type() == Type::Byte || v.type() == Type::Boolean))
        u &= 0xFFFF;
    return Value::string(QString::number(u, radix).toUpper());
}

Value fnHex(Runtime &, Value *a, int) { return radixText(a, 16); }
Value fnOct(Runtime &, Value *a, int) { return radixText(a, 8); }

bool tri(Value *a, int n, int i, bool def)
{
    if (!given(a, n, i))
        return def;
    const std::int32_t t = toLong(a[i]);
    if (t == -2)
        return def;
    return t != 0;
}

// The value and the decimals (default 2) that FormatNumber, FormatCurrency and FormatPercent share.
struct FormatArgs
{
    double x;
    int dec;
};

FormatArgs formatArgs(Value *a, int n)
{
    if (a[0].isNull())
        raiseError(ErrTypeMismatch); // VBScript's answer for the Format functions
    const double x = toDouble(a[0]);
    std::int32_t dec = longArg(a, n, 1, -1);
    if (dec == -1)
        dec = 2;
    if (dec < 0 || dec > 99)
        raiseError(ErrInvalidCall);
    return {x, dec};
}

Value fnFormatNumber(Runtime &, Value *a, int n)
{
    const auto [x, dec] = formatArgs(a, n);
    return Value::string(formatNumberText(x, dec, tri(a, n, 2, true), tri(a, n, 3, false), tri(a, n, 4, true)));
}

Value fnFormatCurrency(Runtime &, Value *a, int n)
{
    const auto [x, dec] = formatArgs(a, n);
    const bool parens = tri(a, n, 3, false);
    const QString body = formatNumberText(std::fabs(x), dec, tri(a, n, 2, true), false, tri(a, n, 4, true));
    const Locale &loc = Locale::current();
    QString s = loc.currencyFirst ? loc.currencySymbol + loc.currencyGap + body : body + loc.currencyGap + loc.currencySymbol;
    bool neg = false;
    (void)Vb::displayUnits(x, dec, &neg);
    if (neg)
        s = parens ? QLatin1Char('(') + s + QLatin1Char(')') : QLatin1Char('-') + s;
    return Value::string(s);
}

Value fnFormatPercent(Runtime &, Value *a, int n)
{
    const auto [fraction, dec] = formatArgs(a, n);
    const double x = fraction * 100.0;
    QString s = formatNumberText(x, dec, tri(a, n, 2, true), tri(a, n, 3, false), tri(a, n, 4, true));
    // A negative value in parentheses keeps the sign inside them: "(50%)".
    s.insert(s.endsWith(QLatin1Char(')')) ? s.size() - 1 : s.size(), QLatin1Char('%'));
    return Value::string(s);
}

} // namespace

QString formatNumberText(double x, int decimals, bool leadingZero, bool parens, bool group)
{
    bool neg = false;
    std::string units = Vb::displayUnits(x, decimals, &neg);
    if (units.size() < std::size_t(decimals) + 1)
        units.insert(0, std::size_t(decimals) + 1 - units.size(), '0');
    const std::size_t split = units.size() - std::size_t(decimals);
    QString intPart = QString::fromLatin1(units.data(), qsizetype(split));
    const QString frac = QString::fromLatin1(units.data() + split, qsizetype(decimals));
    const Locale &loc = Locale::current();
    if (group && intPart.size() > 3) {
        QString g;
        int count = 0;
        for (int i = int(intPart.size()) - 1; i >= 0; --i) {
            g.prepend(intPart[i]);
            if (++count % 3 == 0 && i > 0)
                g.prepend(loc.thousands);
        }
        intPart = g;
    }
    if (!leadingZero && intPart == QLatin1String("0") && !frac.isEmpty())
        intPart.clear();
    QString s = frac.isEmpty() ? intPart : intPart + loc.decimal + frac;
    if (neg)
        s = parens ? QLatin1Char('(') + s + QLatin1Char(')') : QLatin1Char('-') + s;
    return s;
}

const BuiltinDef kConvLib[] = {
    {"cbool", 1, 1, fnCBool},
    {"cbyte", 1, 1, fnCByte},
    {"ccur", 1, 1, fnCCur},
    {"cdate", 1, 1, fnCDate},
    {"cdbl", 1, 1, fnCDbl},
    {"cint", 1, 1, fnCInt},
    {"clng", 1, 1, fnCLng},
    {"csng", 1, 1, fnCSng},
    {"cstr", 1, 1, fnCStr},
    {"hex", 1, 1, fnHex},
    {"oct", 1, 1, fnOct},
    {"formatnumber", 1, 5, fnFormatNumber},
    {"formatcurrency", 1, 5, fnFormatCurrency},
    {"formatpercent", 1, 5, fnFormatPercent},
    {nullptr, 0, 0, nullptr},
};

} // namespace Quillex
