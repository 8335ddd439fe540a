#include "vbnumerics.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <cmath>
#include <limits>

namespace Vb {

double roundHalfEven(double x)
{
    if (!std::isfinite(x))
        return x;
    const double fl = std::floor(x);
    const double diff = x - fl;
    if (diff > 0.5)
        return fl + 1.0;
    if (diff < 0.5)
        return fl;
    return std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1.0;
}

namespace {
// Decimal rounding done on the number's text, not on its binary value. The exact form reads
// the shortest text that reads back as x (the number as it was written: 2.345, not the binary
// 2.34500000000000019...) and takes halves to even, so a half is a half exactly and nothing
// else is. The display form reads the 15-digit text, as the number formats do, and takes
// halves away from zero.
enum class TextRounding { Exact, Display };

// A decimal text: mantissa d1 d2 ... dn stands for 0.d1...dn * 10^(exponent + 1).
struct DecimalText {
    bool negative = false;
    std::string mantissa;
    int exponent = 0;
};

template <typename Real>
DecimalText decimalText(Real x, TextRounding mode)
{
    char buf[64];
    const auto res = mode == TextRounding::Display
        ? std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14)
        : std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    const std::string_view text(buf, std::size_t(res.ptr - buf));
    const std::size_t ePos = text.find('e');
    DecimalText t;
    t.negative = text.front() == '-';
    for (char c : text.substr(t.negative ? 1 : 0, ePos - (t.negative ? 1 : 0)))
        if (c != '.')
            t.mantissa += c;
    std::from_chars(text.data() + ePos + 1 + (text[ePos + 1] == '+'), text.data() + text.size(), t.exponent);
    return t;
}

// The text rounded to the given decimals, as the digits of a whole number of units of
// 10^-digits (one more leading digit after a carry); empty when that number is zero.
std::string roundedUnits(DecimalText t, int digits, TextRounding mode)
{
    const long keep = long(t.exponent) + 1 + digits;
    if (keep < 0)
        return {};
    // Digits past the text are zeros.
    t.mantissa.resize(std::max(t.mantissa.size(), std::size_t(keep) + 1), '0');
    std::string kept = t.mantissa.substr(0, std::size_t(keep));
    const char next = t.mantissa[std::size_t(keep)];
    const bool more = t.mantissa.find_first_not_of('0', std::size_t(keep) + 1) != std::string::npos;
    const bool lastOdd = !kept.empty() && (kept.back() - '0') % 2 == 1;
    const bool up = next > '5' || (next == '5' && (more || lastOdd || mode == TextRounding::Display));
    if (up) {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    const std::size_t first = kept.find_first_not_of('0');
    return first == std::string::npos ? std::string() : kept.substr(first);
}

// x rounded on its shortest text to the given decimals, halves to even.
template <typename Real>
double roundDecimalText(Real x, int digits)
{
    if (!std::isfinite(x) || x == 0)
        return double(x);
    const DecimalText t = decimalText(x, TextRounding::Exact);
    if (long(t.exponent) + 1 + digits >= long(t.mantissa.size()))
        return double(x); // nothing beyond the decimals asked for
    const std::string units = roundedUnits(t, digits, TextRounding::Exact);
    if (units.empty())
        return 0.0;
    const std::string out = std::string(t.negative ? "-" : "") + units + 'e' + std::to_string(-digits);
    double r = 0;
    std::from_chars(out.data(), out.data() + out.size(), r);
    return r;
}
} // namespace

double Round(double x, int digits)
{
    if (digits <= 0)
        return roundHalfEven(x);
    return roundDecimalText(x, digits);
}

std::string displayUnits(double x, int decimals, bool *negative)
{
    *negative = false;
    if (!std::isfinite(x) || x == 0)
        return {};
    const DecimalText t = decimalText(x, TextRounding::Display);
    std::string units = roundedUnits(t, decimals, TextRounding::Display);
    *negative = t.negative && !units.empty();
    return units;
}

double RoundSingle(float x, int digits)
{
    if (digits <= 0)
        return roundHalfEven(x);
    return roundDecimalText(x, digits);
}

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

namespace {
template <typename T>
T roundedInto(double x, bool *ok)
{
    const double r = roundHalfEven(x);
    const bool fits = std::isfinite(r) && r >= double(std::numeric_limits<T>::min())
        && r <= double(std::numeric_limits<T>::max());
    if (ok)
        *ok = fits;
    return fits ? T(r) : T(0);
}
} // namespace

std::int16_t CInt(double x, bool *ok) { return roundedInto<std::int16_t>(x, ok); }
std::int32_t CLng(double x, bool *ok) { return roundedInto<std::int32_t>(x, ok); }

namespace {

bool isSkippable(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
        || c == QLatin1Char('\r');
}

// The characters of the text without the blanks Val skips.
QString compact(QStringView text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (!isSkippable(c))
            s.append(c);
    }
    return s;
}

double radixValue(const QString &s, int start, int radix)
{
    quint64 v = 0;
    int i = start;
    for (; i < s.size(); ++i) {
        const int d = QChar(s[i]).isDigit() ? s[i].digitValue()
            : (radix == 16 && s[i].toLower() >= QLatin1Char('a') && s[i].toLower() <= QLatin1Char('f'))
                ? s[i].toLower().unicode() - 'a' + 10 : -1;
        if (d < 0 || d >= radix)
            break;
        v = v * radix + quint64(d);
        if (v > 0xFFFFFFFFull)
            break;
    }
    if (v <= 0xFFFF)
        return double(std::int16_t(std::uint16_t(v)));
    if (v <= 0xFFFFFFFFull)
        return double(std::int32_t(std::uint32_t(v)));
    return double(v);
}

} // namespace

double Val(QStringView text)
{
    const QString s = compact(text);
    if (s.size() >= 2 && s[0] == QLatin1Char('&')) {
        const QChar p = s[1].toUpper();
        if (p == QLatin1Char('H'))
            return radixValue(s, 2, 16);
        if (p == QLatin1Char('O'))
            return radixValue(s, 2, 8);
        return 0.0;
    }
    // Longest prefix of the form [sign] digits [. digits] [(E|D) [sign] digits].
    int i = 0;
    QString num;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        num.append(s[i++]);
    bool digits = false;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        num.append(s[i++]);
        digits = true;
    }
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        num.append(s[i++]);
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
            num.append(s[i++]);
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    if (i < s.size() && (s[i].toUpper() == QLatin1Char('E') || s[i].toUpper() == QLatin1Char('D'))) {
        QString exp = QStringLiteral("e");
        int j = i + 1;
        if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
            exp.append(s[j++]);
        bool expDigits = false;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) {
            exp.append(s[j++]);
            expDigits = true;
        }
        if (expDigits)
            num.append(exp);
    }
    bool ok = false;
    const double v = num.toDouble(&ok);
    return ok ? v : 0.0;
}

namespace {
bool parseNumber(QStringView text, double *out)
{
    QString s = text.trimmed().toString();
    if (s.isEmpty())
        return false;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    if (s.count(QLatin1Char('.')) > 1)
        return false;
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (ok && out)
        *out = v;
    return ok;
}
} // namespace

bool IsNumeric(QStringView text) { return parseNumber(text, nullptr); }

double toNumber(QStringView text)
{
    double v = 0.0;
    return parseNumber(text, &v) ? v : 0.0;
}

QString numberText(double x, int digits)
{
    if (x == 0.0)
        return QStringLiteral("0");
    if (!std::isfinite(x))
        return std::isnan(x) ? QStringLiteral("NaN") : (x > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf"));
    // The rule of C's %G: the exponent form when the exponent of the rounded value is below
    // -4 or has as many digits as the precision (0,0001 stays plain, 0,00001 is 1E-05).
    const QString e = QString::number(x, 'e', digits - 1);
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    const int exponent = e.mid(ePos + 1).toInt();
    if (exponent < -4 || exponent >= digits) {
        const QString power = QString::number(std::abs(exponent)).rightJustified(2, QLatin1Char('0'));
        return trimFractionZeros(e.left(ePos)) + (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) + power;
    }
    return trimFractionZeros(QString::number(x, 'f', digits - 1 - exponent));
}

QString trimFractionZeros(QString t)
{
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    return t;
}

QString Str(double x)
{
    const QString t = numberText(x);
    return x < 0 ? t : QLatin1Char(' ') + t;
}

Currency toCurrency(double x)
{
    // Read from the digits: past 2^53 ten-thousandths a double no longer holds every unit.
    if (!std::isfinite(x) || x == 0)
        return 0;
    // Below 10^9 ten-thousandths the product is within 10^-7 of the exact value: away from a
    // half it rounds as the digits do, without writing them.
    if (const double y = x * double(kCurrencyScale); std::abs(y) < 1e9) {
        const double resto = y - std::floor(y);
        if (std::abs(resto - 0.5) > 1e-6)
            return Currency(std::llround(y));
    }
    const DecimalText t = decimalText(x, TextRounding::Exact);
    const std::string units = roundedUnits(t, 4, TextRounding::Exact);
    Currency c = 0;
    std::from_chars(units.data(), units.data() + units.size(), c);
    return t.negative ? -c : c;
}

Currency sommaLimitata(Currency a, Currency b)
{
    Currency s = 0;
    if (!__builtin_add_overflow(a, b, &s))
        return s;
    return b > 0 ? std::numeric_limits<Currency>::max() : std::numeric_limits<Currency>::min();
}

double fromCurrency(Currency c) { return double(c) / double(kCurrencyScale); }

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;
// 1 January 100 and the day after 31 December 9999.
constexpr double kPrimoGiorno = -657434.0;
constexpr double kDopoUltimoGiorno = 2958466.0;
} // namespace

bool isDateSerial(double serial)
{
    // Negative serials count their fraction forward: -657434.5 is still 1 January 100.
    return std::isfinite(serial) && serial > kPrimoGiorno - 1.0 && serial < kDopoUltimoGiorno;
}

double fromDate(const QDate &d) { return double(kEpoch.daysTo(d)); }

double fromDateTime(const QDateTime &dt)
{
    const double days = fromDate(dt.date());
    const double frac = double(dt.time().msecsSinceStartOfDay()) / kMsPerDay;
    return days < 0 ? days - frac : days + frac;
}

QDateTime toDateTime(double serial)
{
    if (!isDateSerial(serial))
        return {};
    const double day = std::trunc(serial);
    double frac = std::fabs(serial - day);
    qint64 ms = qint64(roundHalfEven(frac * kMsPerDay));
    QDate d = kEpoch.addDays(qint64(day));
    if (ms >= qint64(kMsPerDay)) {
        ms -= qint64(kMsPerDay);
        d = d.addDays(serial < 0 ? -1 : 1);
    }
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

QDate toDate(double serial)
{
    if (!isDateSerial(serial))
        return {};
    return kEpoch.addDays(qint64(std::trunc(serial)));
}

} // namespace Vb
