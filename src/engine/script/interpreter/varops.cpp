// Quillex operators: the language's arithmetic, logic and comparison on Variants, with
// its rules for result subtypes, overflow promotion, Null and text operands.
#include "runtime.h"

#include "convert.h"

#include <platform/vbnumerics.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quillex {

namespace {

// Numeric rank of a subtype for the result of + - *.
enum Rank { RByte, RInteger, RLong, RSingle, RDouble, RCurrency, RDate };

Rank rankOf(Type t)
{
    switch (t) {
    case Type::Byte: return RByte;
    case Type::Empty:
    case Type::Boolean:
    case Type::Integer: return RInteger;
    case Type::Long: return RLong;
    case Type::Single: return RSingle;
    case Type::Currency: return RCurrency;
    case Type::Date: return RDate;
    default: return RDouble;
    }
}

// A Double result: the language has no infinities, a result out of range is an overflow.
Value finiteDouble(double r)
{
    if (!std::isfinite(r)) [[unlikely]]
        raiseError(ErrOverflow);
    return Value::dbl(r);
}

Value fromWide(double r, Rank rank)
{
    // Integer results with promotion on overflow.
    switch (rank) {
    case RByte:
        if (r >= 0 && r <= 255)
            return Value::byte(std::uint8_t(r));
        [[fallthrough]];
    case RInteger:
        if (r >= -32768 && r <= 32767)
            return Value::integer(std::int16_t(r));
        [[fallthrough]];
    case RLong:
        if (r >= -2147483648.0 && r <= 2147483647.0)
            return Value::lng(std::int32_t(r));
        return Value::dbl(r);
    default: return Value::dbl(r);
    }
}

enum class Arith { Add, Sub, Mul };

Value arith(Arith op, const Value &x, const Value &y)
{
    const Value &a = x.type() == Type::Object ? dereference(x) : x;
    const Value &b = y.type() == Type::Object ? dereference(y) : y;
    if (a.isNull() || b.isNull())
        return Value::null();
    if (a.isArray() || b.isArray() || a.isMissing() || b.isMissing())
        raiseError(ErrTypeMismatch);
    if (op == Arith::Add) {
        if (a.isString() && b.isString())
            return Value::string(a.rawString() + b.rawString());
        if (a.isString() && b.isEmpty())
            return a;
        if (b.isString() && a.isEmpty())
            return b;
    }
    if (a.isString() || b.isString()) {
        const double da = toDouble(a);
        const double db = toDouble(b);
        const double r = op == Arith::Add ? da + db : op == Arith::Sub ? da - db : da * db;
        const bool isDate = (a.type() == Type::Date || b.type() == Type::Date) && op != Arith::Mul;
        return isDate ? Value::date(r) : finiteDouble(r);
    }
    const Rank ra = rankOf(a.type());
    const Rank rb = rankOf(b.type());
    if (ra == RDate || rb == RDate) {
        const double da = toDouble(a);
        const double db = toDouble(b);
        if (op == Arith::Mul)
            return finiteDouble(da * db);
        if (op == Arith::Sub)
            return (ra == RDate && rb == RDate) ? Value::dbl(da - db) : Value::date(da - db);
        return Value::date(da + db);
    }
    if (ra == RCurrency || rb == RCurrency) {
        if (ra == RSingle || ra == RDouble || rb == RSingle || rb == RDouble) {
            const double da = toDouble(a), db = toDouble(b);
            return finiteDouble(op == Arith::Add ? da + db : op == Arith::Sub ? da - db : da * db);
        }
        const std::int64_t ca = toCurrency(a), cb = toCurrency(b);
        if (op == Arith::Mul) {
            // Exact product in ten-thousandths, halves to even like every currency rounding.
            const __int128 p = (__int128)ca * cb;
            __int128 q = p / 10000;
            const __int128 rest = p % 10000;
            const __int128 twice = 2 * (rest < 0 ? -rest : rest);
            if (twice > 10000 || (twice == 10000 && q % 2 != 0))
                q += p < 0 ? -1 : 1;
            if (q > std::numeric_limits<std::int64_t>::max() || q < std::numeric_limits<std::int64_t>::min())
                raiseError(ErrOverflow);
            return Value::currency(std::int64_t(q));
        }
        std::int64_t r = 0;
        const bool ovf = op == Arith::Add ? __builtin_add_overflow(ca, cb, &r)
                                          : __builtin_sub_overflow(ca, cb, &r);
        if (ovf)
            raiseError(ErrOverflow);
        return Value::currency(r);
    }
    const Rank r = std::max(ra, rb);
    if (r <= RLong) {
        const double da = toDouble(a), db = toDouble(b);
        const double res = op == Arith::Add ? da + db : op == Arith::Sub ? da - db : da * db;
        return fromWide(res, r);
    }
    const double da = toDouble(a), db = toDouble(b);
    const double res = op == Arith::Add ? da + db : op == Arith::Sub ? da - db : da * db;
    if (r == RSingle && ra != RLong && rb != RLong) {
        if (std::fabs(res) <= double(std::numeric_limits<float>::max()))
            return Value::single(float(res));
        return finiteDouble(res);
    }
    return finiteDouble(res);
}

// Integer operands of \ and Mod (and the logic operators): Long after rounding.
std::int32_t longOperand(const Value &v) { return toLong(v); }

bool smallInts(const Value &a, const Value &b)
{
    auto small = [](Type t) {
        return t == Type::Byte || t == Type::Integer || t == Type::Boolean || t == Type::Empty;
    };
    return small(a.type()) && small(b.type());
}

} // namespace

Value opAdd(const Value &a, const Value &b)
{
    if (a.type() == Type::Integer && b.type() == Type::Integer) {
        const int r = int(a.rawInt()) + int(b.rawInt());
        if (r >= -32768 && r <= 32767)
            return Value::integer(std::int16_t(r));
        return Value::lng(r);
    }
    if (a.type() == Type::Double && b.type() == Type::Double)
        return finiteDouble(a.rawDouble() + b.rawDouble());
    return arith(Arith::Add, a, b);
}

Value opSub(const Value &a, const Value &b) { return arith(Arith::Sub, a, b); }
Value opMul(const Value &a, const Value &b) { return arith(Arith::Mul, a, b); }

Value opDiv(const Value &x, const Value &y)
{
    const Value a = numericValue(x);
    if (x.isNull() || y.isNull())
        return Value::null();
    const Value b = numericValue(y);
    const double db = toDouble(b);
    const double da = toDouble(a);
    if (db == 0.0) {
        if (da == 0.0)
            raiseError(ErrOverflow);
        raiseError(ErrDivByZero);
    }
    const double r = da / db;
    const bool single = (a.type() == Type::Single || b.type() == Type::Single)
        && rankOf(a.type()) <= RSingle && rankOf(b.type()) <= RSingle && a.type() != Type::Long
        && b.type() != Type::Long;
    if (single)
        return Value::single(float(r));
    return finiteDouble(r);
}

Value opIntDiv(const Value &a, const Value &b)
{
    if (a.isNull() || b.isNull())
        return Value::null();
    const Value na = numericValue(a), nb = numericValue(b);
    const std::int32_t x = longOperand(na), y = longOperand(nb);
    if (y == 0)
        raiseError(ErrDivByZero);
    if (x == std::numeric_limits<std::int32_t>::min() && y == -1)
        raiseError(ErrOverflow);
    const std::int32_t r = x / y;
    if (na.type() == Type::Byte && nb.type() == Type::Byte)
        return Value::byte(std::uint8_t(r));
    return smallInts(na, nb) ? fromWide(r, RInteger) : Value::lng(r);
}

Value opMod(const Value &a, const Value &b)
{
    if (a.isNull() || b.isNull())
        return Value::null();
    const Value na = numericValue(a), nb = numericValue(b);
    const std::int32_t x = longOperand(na), y = longOperand(nb);
    if (y == 0)
        raiseError(ErrDivByZero);
    const std::int32_t r = y == -1 ? 0 : x % y;
    if (na.type() == Type::Byte && nb.type() == Type::Byte)
        return Value::byte(std::uint8_t(r));
    return smallInts(na, nb) ? Value::integer(std::int16_t(r)) : Value::lng(r);
}

Value opPow(const Value &a, const Value &b)
{
    if (a.isNull() || b.isNull())
        return Value::null();
    const double x = toDouble(a), y = toDouble(b);
    if (x == 0.0 && y < 0)
        raiseError(ErrInvalidCall);
    if (x < 0 && y != std::trunc(y))
        raiseError(ErrInvalidCall);
    return finiteDouble(std::pow(x, y));
}

Value opConcat(const Value &x, const Value &y)
{
    const Value &a = x.type() == Type::Object ? dereference(x) : x;
    const Value &b = y.type() == Type::Object ? dereference(y) : y;
    if (a.isNull() && b.isNull())
        return Value::null();
    if (a.isNull())
        return Value::string(toString(b));
    if (b.isNull())
        return Value::string(toString(a));
    const TextOf l(a);
    const TextOf r(b);
    if (l.view().size() + r.view().size() > Runtime::s_maxStringLength)
        raiseError(14);
    // Made at its final size and filled by copying: at most one allocation, none when a
    // spare text cell holds a buffer large enough; no growth checks.
    char16_t *out = nullptr;
    Value joined = Value::stringOfLength(l.view().size() + r.view().size(), out);
    out = std::copy(l.view().utf16(), l.view().utf16() + l.view().size(), out);
    std::copy(r.view().utf16(), r.view().utf16() + r.view().size(), out);
    return joined;
}

Value opNeg(const Value &x)
{
    const Value &a = x.type() == Type::Object ? dereference(x) : x;
    switch (a.type()) {
    case Type::Null: return a;
    case Type::Empty: return Value::integer(0);
    case Type::Boolean: return Value::integer(a.rawBool() ? 1 : 0);
    case Type::Byte: return Value::integer(-std::int16_t(a.rawByte()));
    case Type::Integer:
        return a.rawInt() == -32768 ? Value::lng(32768) : Value::integer(std::int16_t(-a.rawInt()));
    case Type::Long:
        return a.rawLong() == std::numeric_limits<std::int32_t>::min()
            ? Value::dbl(2147483648.0) : Value::lng(-a.rawLong());
    case Type::Single: return Value::single(-a.rawSingle());
    case Type::Double: return Value::dbl(-a.rawDouble());
    case Type::Date: return Value::date(-a.rawDouble());
    case Type::Currency: return Value::currency(-a.rawCurrency());
    case Type::String: return Value::dbl(-toDouble(a));
    default: raiseError(ErrTypeMismatch);
    }
}

Value opNot(const Value &x)
{
    const Value &a = x.type() == Type::Object ? dereference(x) : x;
    switch (a.type()) {
    case Type::Null: return a;
    case Type::Boolean: return Value::boolean(!a.rawBool());
    case Type::Empty: return Value::integer(-1);
    case Type::Byte: return Value::byte(std::uint8_t(~a.rawByte()));
    case Type::Integer: return Value::integer(std::int16_t(~a.rawInt()));
    case Type::String: {
        bool b = false;
        if (parseBoolWord(a.rawString().trimmed(), &b, false))
            return Value::boolean(!b);
        return Value::lng(~toLong(a));
    }
    default: return Value::lng(~toLong(a));
    }
}

Value opLogic(Op op, const Value &x, const Value &y)
{
    const Value &a = x.type() == Type::Object ? dereference(x) : x;
    const Value &b = y.type() == Type::Object ? dereference(y) : y;
    const bool an = a.isNull(), bn = b.isNull();
    if (an || bn) {
        const Value &other = an ? b : a;
        if (an && bn)
            return Value::null();
        const std::int32_t o = other.type() == Type::Boolean ? (other.rawBool() ? -1 : 0) : toLong(other);
        switch (op) {
        case Op::And:
            if (o == 0)
                return other.type() == Type::Boolean ? Value::boolean(false) : Value::whole(std::int64_t(0));
            return Value::null();
        case Op::Or:
            if (o == -1)
                return other.type() == Type::Boolean ? Value::boolean(true) : other;
            return Value::null();
        case Op::Imp:
            if (an && o == -1)
                return other.type() == Type::Boolean ? Value::boolean(true) : other;
            if (bn && o == 0)
                return a.type() == Type::Boolean ? Value::boolean(true) : Value::integer(-1);
            return Value::null();
        default: return Value::null();
        }
    }
    const bool bothBool = a.type() == Type::Boolean && b.type() == Type::Boolean;
    auto intOf = [](const Value &v) -> std::int32_t {
        if (v.type() == Type::Boolean)
            return v.rawBool() ? -1 : 0;
        bool b = false;
        if (v.type() == Type::String && parseBoolWord(v.rawString().trimmed(), &b, false))
            return b ? -1 : 0;
        return toLong(v);
    };
    const std::int32_t i = intOf(a), j = intOf(b);
    std::int32_t r = 0;
    switch (op) {
    case Op::And: r = i & j; break;
    case Op::Or: r = i | j; break;
    case Op::Xor: r = i ^ j; break;
    case Op::Eqv: r = ~(i ^ j); break;
    case Op::Imp: r = (~i) | j; break;
    default: break;
    }
    if (bothBool)
        return Value::boolean(r != 0);
    if (a.type() == Type::Byte && b.type() == Type::Byte)
        return Value::byte(std::uint8_t(r));
    if (smallInts(a, b))
        return Value::integer(std::int16_t(r));
    return Value::lng(r);
}

int compareValues(const Value &x, const Value &y, int hard, bool textCompare)
{
    const Value &a = x.type() == Type::Object ? dereference(x) : x;
    const Value &b = y.type() == Type::Object ? dereference(y) : y;
    if (a.isNull() || b.isNull())
        return 2;
    if (a.isArray() || b.isArray() || a.isMissing() || b.isMissing())
        raiseError(ErrTypeMismatch);
    auto cmpNum = [](double p, double q) { return p < q ? -1 : (p > q ? 1 : 0); };
    auto cmpStr = [textCompare](const QString &p, const QString &q) {
        const int c = QString::compare(p, q, textCompare ? Qt::CaseInsensitive : Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    };
    const bool as = a.isString(), bs = b.isString();
    if (as && bs)
        return cmpStr(a.rawString(), b.rawString());
    if (a.isEmpty() && b.isEmpty())
        return 0;
    if (as && b.isEmpty())
        return cmpStr(a.rawString(), QString());
    if (bs && a.isEmpty())
        return cmpStr(QString(), b.rawString());
    if (!as && !bs) {
        if (a.type() == Type::Currency && b.type() == Type::Currency)
            return a.rawCurrency() < b.rawCurrency() ? -1 : (a.rawCurrency() > b.rawCurrency() ? 1 : 0);
        if (a.type() == Type::Long && b.type() == Type::Long)
            return a.rawLong() < b.rawLong() ? -1 : (a.rawLong() > b.rawLong() ? 1 : 0);
        if ((a.type() == Type::Single && b.type() == Type::Double)
            || (a.type() == Type::Double && b.type() == Type::Single)) // the Double rounded to Single
            return cmpNum(double(float(toDouble(a))), double(float(toDouble(b))));
        return cmpNum(toDouble(a), toDouble(b));
    }
    // A number against a text: a literal on one side decides the conversion.
    const Value &num = as ? b : a;
    const Value &str = as ? a : b;
    const bool numHard = as ? (hard & 2) : (hard & 1);
    const bool strHard = as ? (hard & 1) : (hard & 2);
    int r = 0;
    if (strHard && !numHard) {
        r = cmpStr(toString(num), str.rawString());
        return as ? -r : r;
    }
    if (numHard) {
        double d = 0;
        if (parseNumber(str.rawString(), &d)) {
            r = cmpNum(toDouble(num), d);
            return as ? -r : r;
        }
        if (!strHard)
            raiseError(ErrTypeMismatch);
    }
    // Two variables: a number is less than a text.
    return as ? 1 : -1;
}

Value opCompare(Op op, const Value &a, const Value &b, int hard)
{
    const int c = compareValues(a, b, hard);
    if (c == 2)
        return Value::null();
    bool r = false;
    switch (op) {
    case Op::Eq: r = c == 0; break;
    case Op::Ne: r = c != 0; break;
    case Op::Lt: r = c < 0; break;
    case Op::Gt: r = c > 0; break;
    case Op::Le: r = c <= 0; break;
    case Op::Ge: r = c >= 0; break;
    default: break;
    }
    return Value::boolean(r);
}

} // namespace Quillex
