// Quillex builtins: dates and times (serial days since 1899-12-30).
#include "lib.h"

#include <platform/vbnumerics.h>

#include <QDateTime>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace Quillex {

namespace {

double dateArg(const Value &v)
{
    if (v.isNull())
        raiseError(ErrInvalidNull);
    return toDate(v);
}

QDate dateOf(double d) { return Vb::toDate(d); }
QTime timeOf(double d) { return Vb::toDateTime(d).time(); }

double timePart(double d) { return std::fabs(d - std::trunc(d)); }

double makeSerial(double day, double time) { return day < 0 ? day - time : day + time; }

int fixYear(int y)
{
    if (y >= 0 && y < 30)
        return 2000 + y;
    if (y >= 30 && y < 100)
        return 1900 + y;
    return y;
}

// An optional 0..massimo argument where 0 is the system's choice (2 for the Italian locale:
// Monday as the first day, the first week of four days); 1 when not given.
int sceltaData(Value *a, int n, int i, int massimo)
{
    const int f = longArg(a, n, i, 1);
    if (f < 0 || f > massimo)
        raiseError(ErrInvalidCall);
    return f == 0 ? 2 : f;
}

int firstDow(Value *a, int n, int i) { return sceltaData(a, n, i, 7); }

// Weekday of a date, 1..7 counting from firstDay (1 = Sunday).
int weekdayOf(const QDate &d, int firstDay)
{
    const int sundayBased = d.dayOfWeek() % 7 + 1; // Sunday 1 .. Saturday 7
    return (sundayBased - firstDay + 7) % 7 + 1;
}

// The first day of the week holding d, weeks starting on firstDay.
QDate weekStart(const QDate &d, int firstDay) { return d.addDays(-(weekdayOf(d, firstDay) - 1)); }

// Which week is the first of a year: 1 the one with 1 January, 2 the first with at least
// four days of the year, 3 the first whole one; 0 the system's (four days for the Italian locale).
int firstWeek(Value *a, int n, int i) { return sceltaData(a, n, i, 3); }

// The first day of week 1 of a year.
QDate weekOneStart(int year, int firstDay, int firstWeekRule)
{
    const QDate jan1(year, 1, 1);
    const QDate start = weekStart(jan1, firstDay);
    const int before = int(start.daysTo(jan1)); // days of that week still in the old year
    const bool tooShort = (firstWeekRule == 2 && 7 - before < 4) || (firstWeekRule == 3 && before > 0);
    return tooShort ? start.addDays(7) : start;
}

// The week number of a date. Days before week 1 belong to the last week of the year before;
// under the four-day and whole-week rules the last days of December may already be week 1.
int weekOfYear(const QDate &q, int firstDay, int firstWeekRule)
{
    QDate start = weekOneStart(q.year(), firstDay, firstWeekRule);
    if (q < start) {
        start = weekOneStart(q.year() - 1, firstDay, firstWeekRule);
    } else if (firstWeekRule != 1) {
        const QDate next = weekOneStart(q.year() + 1, firstDay, firstWeekRule);
        if (q >= next)
            start = next;
    }
    return int(start.daysTo(q) / 7) + 1;
}

Value fnDate(Runtime &, Value *, int) { return Value::date(Vb::fromDate(QDate::currentDate())); }
Value fnTime(Runtime &, Value *, int)
{
    const QTime t = QTime::currentTime();
    return Value::date((t.hour() * 3600 + t.minute() * 60 + t.second()) / 86400.0);
}
Value fnNow(Runtime &, Value *, int)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QTime t = now.time();
    return Value::date(Vb::fromDate(now.date()) + (t.hour() * 3600 + t.minute() * 60 + t.second()) / 86400.0);
}
Value fnTimer(Runtime &, Value *, int)
{
    return Value::single(float(QTime::currentTime().msecsSinceStartOfDay() / 1000.0));
}

Value fnDateSerial(Runtime &, Value *a, int)
{
    if (anyNull(a, 3))
        raiseError(ErrInvalidNull);
    return Value::date(dateSerial(fixYear(toLong(a[0])), toLong(a[1]), toLong(a[2])));
}

Value fnTimeSerial(Runtime &, Value *a, int)
{
    if (anyNull(a, 3))
        raiseError(ErrInvalidNull);
    const double secs = double(toLong(a[0])) * 3600 + double(toLong(a[1])) * 60 + toLong(a[2]);
    double days = secs / 86400.0;
    if (days < 0) {
        // Negative times count back from midnight: -1 hour is 1899-12-29 23:00.
        const double whole = std::floor(days);
        days = makeSerial(whole, days - whole);
    }
    return Value::date(days);
}

Value fnDateValue(Runtime &, Value *a, int)
{
    if (a[0].isNull())
        return Value::null();
    return Value::date(std::trunc(toDate(a[0])));
}

Value fnTimeValue(Runtime &, Value *a, int)
{
    if (a[0].isNull())
        return Value::null();
    return Value::date(timePart(toDate(a[0])));
}

Value part(Value *a, int which)
{
    if (a[0].isNull())
        return Value::null();
    const double d = dateArg(a[0]);
    switch (which) {
    case 0: return Value::integer(std::int16_t(dateOf(d).year()));
    case 1: return Value::integer(std::int16_t(dateOf(d).month()));
    case 2: return Value::integer(std::int16_t(dateOf(d).day()));
    default: break;
    }
    // Time parts count whole seconds, the fraction of the day rounded to the nearest one.
    const int seconds = int(std::llround(timePart(d) * 86400.0)) % 86400;
    switch (which) {
    case 3: return Value::integer(std::int16_t(seconds / 3600));
    case 4: return Value::integer(std::int16_t(seconds / 60 % 60));
    default: return Value::integer(std::int16_t(seconds % 60));
    }
}

Value fnYear(Runtime &, Value *a, int) { return part(a, 0); }
Value fnMonth(Runtime &, Value *a, int) { return part(a, 1); }
Value fnDay(Runtime &, Value *a, int) { return part(a, 2); }
Value fnHour(Runtime &, Value *a, int) { return part(a, 3); }
Value fnMinute(Runtime &, Value *a, int) { return part(a, 4); }
Value fnSecond(Runtime &, Value *a, int) { return part(a, 5); }

Value fnWeekday(Runtime &, Value *a, int n)
{
    const int first = firstDow(a, n, 1); // checked before a Null date, as VBScript does
    if (a[0].isNull())
        return Value::null();
    return Value::integer(std::int16_t(weekdayOf(dateOf(dateArg(a[0])), first)));
}

Value fnMonthName(Runtime &, Value *a, int n)
{
    const bool abbrev = given(a, n, 1) && toBool(a[1]); // read first: ("a", Null) is 94
    const std::int32_t m = toLong(a[0]);
    if (m < 1 || m > 12)
        raiseError(ErrInvalidCall);
    const QString name = Locale::current().monthNames[m - 1];
    return Value::string(abbrev ? name.left(3) : name);
}

Value fnWeekdayName(Runtime &, Value *a, int n)
{
    const std::int32_t w = toLong(a[0]);
    if (w < 1 || w > 7)
        raiseError(ErrInvalidCall);
    const bool abbrev = given(a, n, 1) && toBool(a[1]);
    const int first = firstDow(a, n, 2);
    const QString name = Locale::current().dayNames[(w - 1 + first - 1) % 7];
    return Value::string(abbrev ? name.left(3) : name);
}

QString intervalOf(const Value &v) { return toString(v).toLower(); }

double addInterval(const QString &iv, double number, double d)
{
    const double t = timePart(d);
    const double day = std::trunc(d);
    const QDate date = dateOf(d);
    auto withMonths = [&](long long months) {
        if (std::llabs(months) > 12 * 10000) // past every year a date may have
            raiseError(ErrInvalidCall);
        QDate first(date.year(), date.month(), 1);
        first = first.addMonths(int(months));
        const int dd = std::min(date.day(), first.daysInMonth());
        return makeSerial(Vb::fromDate(QDate(first.year(), first.month(), dd)), t);
    };
    // A number of intervals that is not whole is rounded to the nearest one, halves to even.
    const double rounded = Vb::roundHalfEven(number);
    if (!(std::fabs(rounded) <= 1e12)) // more seconds than the whole range of dates holds
        raiseError(ErrInvalidCall);
    const long long k = (long long)rounded;
    if (iv == QLatin1String("yyyy"))
        return withMonths(k * 12);
    if (iv == QLatin1String("q"))
        return withMonths(k * 3);
    if (iv == QLatin1String("m"))
        return withMonths(k);
    if (iv == QLatin1String("y") || iv == QLatin1String("d") || iv == QLatin1String("w"))
        return makeSerial(day + double(k), t);
    if (iv == QLatin1String("ww"))
        return makeSerial(day + double(k) * 7, t);
    double secs = 0;
    if (iv == QLatin1String("h"))
        secs = double(k) * 3600;
    else if (iv == QLatin1String("n"))
        secs = double(k) * 60;
    else if (iv == QLatin1String("s"))
        secs = double(k);
    else
        raiseError(ErrInvalidCall);
    // Work on the absolute time line (serials before 1899 store the time forward).
    const double abs = (d < 0 ? day - t : day + t) + secs / 86400.0;
    const double whole = std::floor(abs + 1e-9);
    const double frac = std::round((abs - whole) * 86400.0) / 86400.0;
    return makeSerial(whole, frac >= 1 ? 0 : frac);
}

Value fnDateAdd(Runtime &, Value *a, int)
{
    if (a[1].isNull())
        raiseError(ErrInvalidNull);
    if (a[2].isNull())
        return Value::null();
    const double r = addInterval(intervalOf(a[0]), toDouble(a[1]), dateArg(a[2]));
    if (r < -657434 || r >= 2958466)
        raiseError(ErrInvalidCall);
    return Value::date(r);
}

double lineTime(double d)
{
    // The serial on a continuous time line (days before 1899 keep the time forward).
    const double day = std::trunc(d);
    return d < 0 ? day - timePart(d) + 0 : d;
}

Value fnDateDiff(Runtime &, Value *a, int n)
{
    if (a[1].isNull() || a[2].isNull())
        return Value::null();
    const QString iv = intervalOf(a[0]);
    const double d1 = dateArg(a[1]);
    const double d2 = dateArg(a[2]);
    const QDate q1 = dateOf(d1), q2 = dateOf(d2);
    long long r = 0;
    if (iv == QLatin1String("yyyy"))
        r = q2.year() - q1.year();
    else if (iv == QLatin1String("q"))
        r = (q2.year() * 4 + (q2.month() - 1) / 3) - (q1.year() * 4 + (q1.month() - 1) / 3);
    else if (iv == QLatin1String("m"))
        r = (q2.year() * 12 + q2.month()) - (q1.year() * 12 + q1.month());
    else if (iv == QLatin1String("d") || iv == QLatin1String("y"))
        r = q1.daysTo(q2);
    else if (iv == QLatin1String("w"))
        r = q1.daysTo(q2) / 7;
    else if (iv == QLatin1String("ww")) {
        const int first = firstDow(a, n, 3);
        r = weekStart(q1, first).daysTo(weekStart(q2, first)) / 7;
    } else {
        double unit;
        if (iv == QLatin1String("h"))
            unit = 24;
        else if (iv == QLatin1String("n"))
            unit = 1440;
        else if (iv == QLatin1String("s"))
            unit = 86400;
        else
            raiseError(ErrInvalidCall);
        const double t1 = lineTime(d1) * unit, t2 = lineTime(d2) * unit;
        r = (long long)(std::floor(t2 + 1e-7) - std::floor(t1 + 1e-7));
    }
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        raiseError(ErrOverflow);
    return Value::lng(std::int32_t(r));
}

Value fnDatePart(Runtime &, Value *a, int n)
{
    if (a[1].isNull())
        return Value::null();
    const QString iv = intervalOf(a[0]);
    const double d = dateArg(a[1]);
    const QDate q = dateOf(d);
    const QTime t = timeOf(d);
    int r = 0;
    if (iv == QLatin1String("yyyy"))
        r = q.year();
    else if (iv == QLatin1String("q"))
        r = (q.month() - 1) / 3 + 1;
    else if (iv == QLatin1String("m"))
        r = q.month();
    else if (iv == QLatin1String("y"))
        r = q.dayOfYear();
    else if (iv == QLatin1String("d"))
        r = q.day();
    else if (iv == QLatin1String("w"))
        r = weekdayOf(q, firstDow(a, n, 2));
    else if (iv == QLatin1String("ww"))
        r = weekOfYear(q, firstDow(a, n, 2), firstWeek(a, n, 3));
    else if (iv == QLatin1String("h"))
        r = t.hour();
    else if (iv == QLatin1String("n"))
        r = t.minute();
    else if (iv == QLatin1String("s"))
        r = t.second();
    else
        raiseError(ErrInvalidCall);
    return Value::integer(std::int16_t(r));
}

Value fnFormatDateTime(Runtime &, Value *a, int n)
{
    if (a[0].isNull())
        raiseError(ErrTypeMismatch); // as FormatNumber
    const double d = dateArg(a[0]);
    const std::int32_t fmt = longArg(a, n, 1, 0);
    const QTime t = timeOf(d);
    switch (fmt) {
    case 0: return Value::string(dateText(d));
    case 1: return Value::string(longDateText(d));
    case 2: return Value::string(shortDateText(d));
    case 3: return Value::string(longTimeText(d));
    case 4:
        return Value::string(QStringLiteral("%1:%2").arg(t.hour(), 2, 10, QLatin1Char('0'))
                                 .arg(t.minute(), 2, 10, QLatin1Char('0')));
    default: raiseError(ErrInvalidCall);
    }
}

} // namespace

double dateSerial(int y, int m, int d)
{
    // Months and days out of range carry into the year and month (DateSerial(2024, 13, 0)).
    long long months = (long long)y * 12 + (m - 1);
    const int yy = int(std::floor(double(months) / 12.0));
    const int mm = int(months - (long long)yy * 12) + 1;
    if (yy < 100 || yy > 9999)
        raiseError(ErrInvalidCall);
    const QDate first(yy, mm, 1);
    const double r = Vb::fromDate(first) + (d - 1);
    if (r < -657434 || r >= 2958466)
        raiseError(ErrInvalidCall);
    return r;
}

QString longDateText(double d)
{
    return Locale::current().qt.toString(Vb::toDate(d), QLocale::LongFormat);
}

const BuiltinDef kDateLib[] = {
    {"date", 0, 0, fnDate},
    {"time", 0, 0, fnTime},
    {"now", 0, 0, fnNow},
    {"timer", 0, 0, fnTimer},
    {"dateserial", 3, 3, fnDateSerial},
    {"timeserial", 3, 3, fnTimeSerial},
    {"datevalue", 1, 1, fnDateValue},
    {"timevalue", 1, 1, fnTimeValue},
    {"year", 1, 1, fnYear},
    {"month", 1, 1, fnMonth},
    {"day", 1, 1, fnDay},
    {"hour", 1, 1, fnHour},
    {"minute", 1, 1, fnMinute},
    {"second", 1, 1, fnSecond},
    {"weekday", 1, 2, fnWeekday},
    {"monthname", 1, 2, fnMonthName},
    {"weekdayname", 1, 3, fnWeekdayName},
    {"dateadd", 3, 3, fnDateAdd},
    {"datediff", 3, 5, fnDateDiff},
    {"datepart", 2, 4, fnDatePart},
    {"formatdatetime", 1, 2, fnFormatDateTime},
    {nullptr, 0, 0, nullptr},
};

} // namespace Quillex
