// The numeric conversions of the original program's language, in one place: Val, CInt,
// CLng, Round, Int, Fix, the plain number text, currency and dates as day numbers.
// Whole numbers always come from halves-to-even rounding here; never use qRound for them.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <string>

namespace Vb {

// Nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
[[nodiscard]] double roundHalfEven(double x);

// Round(x, digits): halves to even at the given number of decimals. A tie is a value whose
// shortest decimal text ends in 5 just after them (2.345 to 2 decimals gives 2.34), never a
// value merely near one; the Single form reads the Single's own shortest text.
[[nodiscard]] double Round(double x, int digits = 0);
[[nodiscard]] double RoundSingle(float x, int digits);
// The rounding of the number formats (FormatNumber and its kin): the value's 15-digit text
// to the given decimals, halves away from zero (2.5 -> 3, 0.125 -> 0.13, -0.5 -> -1), as the
// digits of a whole number of units of 10^-decimals ("" for zero, "13" for 0.125 to two
// decimals); *negative tells a negative value that did not round to zero.
[[nodiscard]] std::string displayUnits(double x, int decimals, bool *negative);

// Int: the largest whole number not above x. Fix: x without its fractional part.
[[nodiscard]] double Int(double x);
[[nodiscard]] double Fix(double x);

// CInt / CLng: halves to even; *ok is false (and the result 0) when the value does not fit.
[[nodiscard]] std::int16_t CInt(double x, bool *ok = nullptr);
[[nodiscard]] std::int32_t CLng(double x, bool *ok = nullptr);

// Val: the number at the start of a text. Blanks, tabs and line feeds are skipped anywhere;
// reading stops at the first character that cannot belong to the number; "." is the only
// decimal separator; "&H" and "&O" prefixes give hexadecimal and octal whole numbers
// (a value that fits 16 bits is read as a signed 16-bit one, likewise 32 bits).
[[nodiscard]] double Val(QStringView text);

// True when the whole text (blanks around it allowed) reads as a number: IsNumeric.
// Accepts "." or "," as decimal separator, like the Italian setting does.
[[nodiscard]] bool IsNumeric(QStringView text);
// The number of a text that IsNumeric accepts; 0 otherwise.
[[nodiscard]] double toNumber(QStringView text);

// The plain text of a number: up to `digits` significant digits (15 for a Double, 7 for a
// Single), "." as decimal separator, exponent form "1E+15" or "1E-05" for large or small
// values (CStr under a neutral locale).
[[nodiscard]] QString numberText(double x, int digits = 15);
// A decimal text without the zeros that end its fraction, nor a bare point; "-0" becomes "0".
[[nodiscard]] QString trimFractionZeros(QString t);
// Str(): the same with a leading blank for values that are not negative.
[[nodiscard]] QString Str(double x);

// Currency: an integer scaled by 10,000.
using Currency = std::int64_t;
constexpr Currency kCurrencyScale = 10000;
// The currency of a real: rounded to four decimals like Round does.
[[nodiscard]] Currency toCurrency(double x);
// a + b held at the largest or smallest amount instead of wrapping past it: for sums of
// amounts that a file, not the program, makes large.
[[nodiscard]] Currency sommaLimitata(Currency a, Currency b);
[[nodiscard]] double fromCurrency(Currency c);

// Dates as reals: days since 1899-12-30, the time as the fraction of the day. Days before
// the epoch are negative with the fraction still counting forward (-1.25 = 1899-12-29 06:00).
// The range is VB's, 1 January 100 .. 31 December 9999: a serial outside it (or not finite)
// converts to an invalid date.
[[nodiscard]] double fromDateTime(const QDateTime &dt);
[[nodiscard]] double fromDate(const QDate &d);
[[nodiscard]] QDateTime toDateTime(double serial);
[[nodiscard]] QDate toDate(double serial);
// True for a finite serial within 1 January 100 .. 31 December 9999 23:59:59.
[[nodiscard]] bool isDateSerial(double serial);

// Colours stored as 0x00BBGGRR (red in the low byte).
[[nodiscard]] constexpr std::uint32_t RGB(int r, int g, int b)
{
    return std::uint32_t(r & 0xFF) | (std::uint32_t(g & 0xFF) << 8) | (std::uint32_t(b & 0xFF) << 16);
}
[[nodiscard]] constexpr int redOf(std::uint32_t c) { return int(c & 0xFF); }
[[nodiscard]] constexpr int greenOf(std::uint32_t c) { return int((c >> 8) & 0xFF); }
[[nodiscard]] constexpr int blueOf(std::uint32_t c) { return int((c >> 16) & 0xFF); }

} // namespace Vb
