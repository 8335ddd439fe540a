// Quillex conversions: the language's rules for turning a Variant into a number, a text,
// a truth value or a date, and for reading numbers and dates from text, under the locale.
#pragma once

#include "regional.h"
#include "value.h"

#include <QString>

#include <cstdint>

namespace Quillex {

// Reads a number from a whole text (blanks around it allowed; the locale's decimal sign, its
// grouping sign after any digit of the whole part, so "1.500" is 1500 under the Italian
// setting; exponent; &H and &O). False when the text is no number. Number literals of the
// source are the lexer's and always take "." as decimal point.
bool parseNumber(const QString &text, double *out);
// Reads a date and/or time (locale order for numeric dates, month names, ISO order).
bool parseDate(const QString &text, double *out);
// The same under the given settings rather than the running script's.
bool parseDate(const QString &text, double *out, const Locale &loc);

// Reads a text (without blanks around it) that stands for a Boolean: "True" and "False", the
// "#TRUE#" and "#FALSE#" VBScript writes for them, and the Italian "Vero" and "Falso" when
// italian is set. False when the text is none of them.
bool parseBoolWord(const QString &text, bool *out, bool italian);

// Conversions; they raise the language's errors (13 type mismatch, 94 Null, 6 overflow).
double toDouble(const Value &v);
QString toString(const Value &v);
bool toBool(const Value &v);
std::int16_t toInteger(const Value &v);
std::int32_t toLong(const Value &v);
std::uint8_t toByte(const Value &v);
std::int64_t toCurrency(const Value &v);
double toDate(const Value &v);
float toSingle(const Value &v);

// The text of a value joined by &: a string as it stands, a whole number written into a
// buffer of its own, anything else through toString; no copy of a string is made.
class TextOf
{
public:
    explicit TextOf(const Value &v);
    TextOf(const TextOf &) = delete;
    TextOf &operator=(const TextOf &) = delete;
    QStringView view() const { return m_view; }

private:
    QString m_owned;
    char16_t m_digits[12];
    QStringView m_view;
};

// A number value of the given subtype, overflow checked (CInt, CLng ...).
Value convertTo(const Value &v, Type t);

// The number a value gives in arithmetic: Empty is 0, a text is read as a number.
Value numericValue(const Value &v);

// The plain text of numbers and dates (CStr).
QString doubleText(double d);
QString singleText(float f);
QString currencyText(std::int64_t c);
QString dateText(double d);
// The day of a date alone, as the short date format writes it (FormatDateTime vbShortDate).
QString shortDateText(double d);
// The time of a date alone, as the long time format writes it (FormatDateTime vbLongTime).
QString longTimeText(double d);

// TypeName.
QString typeNameOf(const Value &v);

// Resolves an object to its default property's value; other values come back unchanged.
Value dereference(const Value &v);

} // namespace Quillex
