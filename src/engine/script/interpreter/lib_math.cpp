// Quillex builtins: numeric functions and random numbers.
#include "lib.h"

#include <platform/vbnumerics.h>

#include <QTime>

#include <cmath>

namespace Quillex {

namespace {

Value keepType(const Value &v, double r)
{
    switch (v.type()) {
    case Type::Integer: return Value::integer(std::int16_t(r));
    case Type::Long: return Value::lng(std::int32_t(r));
    case Type::Byte: return Value::byte(std::uint8_t(r));
    case Type::Single: return Value::single(float(r));
    case Type::Currency: return Value::currency(Vb::toCurrency(r));
    case Type::Date: return Value::date(r);
    case Type::Boolean: return Value::integer(std::int16_t(r));
    case Type::Empty: return Value::integer(0);
    default: return Value::dbl(r);
    }
}

Value fnAbs(Runtime &, Value *a, int)
{
    const Value v = numericValue(a[0]);
    if (v.isNull())
        return v;
    if (v.type() == Type::Integer && v.rawInt() == -32768)
        return Value::lng(32768);
    if (v.type() == Type::Long && v.rawLong() == std::numeric_limits<std::int32_t>::min())
        return Value::dbl(2147483648.0);
    if (v.type() == Type::Currency)
        return Value::currency(std::llabs(v.rawCurrency()));
    return keepType(v, std::fabs(toDouble(v)));
}

Value fnInt(Runtime &, Value *a, int)
{
    const Value v = numericValue(a[0]);
    if (v.isNull())
        return v;
    return keepType(v, std::floor(toDouble(v)));
}

Value fnFix(Runtime &, Value *a, int)
{
    const Value v = numericValue(a[0]);
    if (v.isNull())
        return v;
    return keepType(v, std::trunc(toDouble(v)));
}

Value fnSgn(Runtime &, Value *a, int)
{
    const Value v = numericValue(a[0]);
    if (v.isNull())
        raiseError(ErrInvalidNull);
    const double d = toDouble(v);
    return Value::integer(std::int16_t(d > 0 ? 1 : (d < 0 ? -1 : 0)));
}

// A currency's units (ten-thousandths) rounded to whole multiples of 10^places, halves to
// even, in whole numbers so a tie is decided exactly at any size.
std::int64_t roundCurrencyUnits(std::int64_t units, int places)
{
    std::int64_t step = 1;
    for (int i = 0; i < places; ++i)
        step *= 10;
    std::int64_t q = units / step;
    const std::int64_t rest = units % step; // same sign as units
    const std::int64_t twice = 2 * (rest < 0 ? -rest : rest);
    if (twice > step || (twice == step && q % 2 != 0))
        q += units < 0 ? -1 : 1;
    return q * step;
}

Value fnRound(Runtime &, Value *a, int n)
{
    if (a[0].type() == Type::Boolean) {
        longArg(a, n, 1, 0);
        return a[0]; // a Boolean stays one, as in VBScript
    }
    const Value v = numericValue(a[0]);
    if (v.isNull())
        return v;
    const std::int32_t digits = longArg(a, n, 1, 0);
    if (digits < 0)
        raiseError(ErrInvalidCall);
    if (v.type() == Type::Currency) {
        if (digits >= 4)
            return v;
        return Value::currency(roundCurrencyUnits(v.rawCurrency(), 4 - digits));
    }
    const double r = v.type() == Type::Single ? Vb::RoundSingle(v.rawSingle(), digits)
                                              : Vb::Round(toDouble(v), digits);
    switch (v.type()) {
    case Type::Integer:
    case Type::Long:
    case Type::Byte:
    case Type::Boolean:
    case Type::Empty:
    case Type::Single:
    case Type::Date: return keepType(v, r);
    default: return Value::dbl(r);
    }
}

double num(const Value &v)
{
    if (v.isNull())
        raiseError(ErrInvalidNull);
    return toDouble(v);
}

Value fnSqr(Runtime &, Value *a, int)
{
    const double d = num(a[0]);
    if (d < 0)
        raiseError(ErrInvalidCall);
    return Value::dbl(std::sqrt(d));
}

Value fnLog(Runtime &, Value *a, int)
{
    const double d = num(a[0]);
    if (d <= 0)
        raiseError(ErrInvalidCall);
    return Value::dbl(std::log(d));
}

Value fnExp(Runtime &, Value *a, int)
{
    const double r = std::exp(num(a[0]));
    if (!std::isfinite(r))
        raiseError(ErrOverflow);
    return Value::dbl(r);
}

Value fnSin(Runtime &, Value *a, int) { return Value::dbl(std::sin(num(a[0]))); }
Value fnCos(Runtime &, Value *a, int) { return Value::dbl(std::cos(num(a[0]))); }
Value fnTan(Runtime &, Value *a, int) { return Value::dbl(std::tan(num(a[0]))); }
Value fnAtn(Runtime &, Value *a, int) { return Value::dbl(std::atan(num(a[0]))); }

// The classic generator: x1 = (x0 * 1140671485 + 12820163) mod 2^24.
Value fnRnd(Runtime &rt, Value *a, int n)
{
    if (given(a, n, 0)) {
        const double d = num(a[0]);
        if (d == 0) // the generator's current state: the last number, or the seed Randomize set
            return Value::single(float(double(rt.m_rndSeed) / 16777216.0));
        if (d < 0) {
            const float f = float(d);
            std::uint32_t bits;
            std::memcpy(&bits, &f, 4);
            rt.m_rndSeed = (bits + (bits >> 24)) & 0xFFFFFF;
        }
    }
    rt.m_rndSeed = (rt.m_rndSeed * 1140671485u + 12820163u) & 0xFFFFFF;
    return Value::single(float(double(rt.m_rndSeed) / 16777216.0));
}

Value fnRandomize(Runtime &rt, Value *a, int n)
{
    double seed;
    if (given(a, n, 0))
        seed = num(a[0]);
    else
        seed = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    const double d = seed;
    std::uint64_t bits;
    std::memcpy(&bits, &d, 8);
    const std::uint32_t hi = std::uint32_t(bits >> 32);
    std::uint32_t mix = ((hi & 0xFFFF) ^ (hi >> 16)) << 8;
    rt.m_rndSeed = (rt.m_rndSeed & 0xFF) | (mix & 0xFFFF00);
    return Value();
}

Value fnRGB(Runtime &, Value *a, int)
{
    auto part = [](const Value &v) {
        const std::int32_t x = toLong(v);
        if (x < 0)
            raiseError(ErrInvalidCall);
        return std::min(x, 255);
    };
    return Value::lng(std::int32_t(Vb::RGB(part(a[0]), part(a[1]), part(a[2]))));
}

} // namespace

const BuiltinDef kMathLib[] = {
    {"abs", 1, 1, fnAbs},
    {"int", 1, 1, fnInt},
    {"fix", 1, 1, fnFix},
    {"sgn", 1, 1, fnSgn},
    {"round", 1, 2, fnRound},
    {"sqr", 1, 1, fnSqr},
    {"log", 1, 1, fnLog},
    {"exp", 1, 1, fnExp},
    {"sin", 1, 1, fnSin},
    {"cos", 1, 1, fnCos},
    {"tan", 1, 1, fnTan},
    {"atn", 1, 1, fnAtn},
    {"rnd", 0, 1, fnRnd},
    {"randomize", 0, 1, fnRandomize},
    {"rgb", 3, 3, fnRGB},
    {nullptr, 0, 0, nullptr},
};

} // namespace Quillex
