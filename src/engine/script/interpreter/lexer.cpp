// Quillex lexical analyser.
#include "lexer.h"

#include "convert.h"
#include "errors.h"
#include "textkey.h"

#include <cmath>

namespace Quillex {

namespace {

// ORDER RESERVED
const char *const kKeywords[kKeywordCount] = {
    "And", "ByRef", "ByVal", "Call", "Case", "Class", "Const", "Dim", "Do", "Each", "Else",
    "ElseIf", "Empty", "End", "Eqv", "Erase", "Exit", "False", "For", "Function", "Get", "GoTo",
    "If", "Imp", "In", "Is", "Let", "Loop", "Me", "Mod", "New", "Next", "Not", "Nothing", "Null",
    "On", "Option", "Or", "Preserve", "Private", "Public", "Randomize", "ReDim", "Resume",
    "Select", "Set", "Stop", "Sub", "Then", "To", "True", "Until", "Wend", "While", "With", "Xor",
};

const TextIndex<Tok> &keywordTable()
{
    static const TextIndex<Tok> table = [] {
        TextIndex<Tok> t;
        for (int i = 0; i < kKeywordCount; ++i)
            t.insert(QString::fromLatin1(kKeywords[i]).toLower(), Tok(i));
        return t;
    }();
    return table;
}

[[noreturn]] void lexError(int number, int line)
{
    throw ScriptError{number, errorDescription(number), QString(), line, false};
}

bool isIdentStart(QChar c) { return c.isLetter(); }
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

bool isHexDigit(QChar c)
{
    const char16_t u = QChar::toLower(c.unicode());
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f');
}

// Whether a word is an operator that may follow a literal with no space between them.
bool isOperatorWord(const QString &word)
{
    const auto it = keywordTable().constFind(word.toLower());
    if (it == keywordTable().constEnd())
        return false;
    switch (*it) {
    case Tok::And: case Tok::Or: case Tok::Xor: case Tok::Eqv: case Tok::Imp: case Tok::Mod:
    case Tok::Is:
        return true;
    default:
        return false;
    }
}

// Whether "&" at from - 1 opens a hexadecimal or octal literal: "&h" or "&o" before a name
// that is not all digits of that base ("x" &hi, "x" &hello) is a join with that name, unless
// the letters after the digits are an operator ("&h01or&h02", "&o7mod 2").
bool radixLiteralAt(const QString &src, int from)
{
    const QChar c = src[from];
    if (c.isDigit() && c.unicode() < 128)
        return true;
    const QChar k = c.toUpper();
    if (k != QLatin1Char('H') && k != QLatin1Char('O'))
        return false;
    int j = from + 1;
    const auto isDigitOfBase = [k](QChar d) {
        if (k == QLatin1Char('H'))
            return isHexDigit(d);
        return d >= QLatin1Char('0') && d <= QLatin1Char('7');
    };
    while (j < src.size() && isDigitOfBase(src[j]))
        ++j;
    if (j == from + 1)
        return false;
    int end = j;
    while (end < src.size() && isIdentChar(src[end]))
        ++end;
    return end == j || isOperatorWord(src.mid(j, end - j));
}

// Whether a number written with an exponent, which did not read as a Double, is too small for
// one (a large negative exponent) rather than too large.
bool underflows(const QString &text)
{
    const int e = text.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    return e >= 0 && e + 1 < text.size() && text[e + 1] == QLatin1Char('-');
}

} // namespace

QString keywordText(Tok t)
{
    return int(t) < kKeywordCount ? QString::fromLatin1(kKeywords[int(t)]) : QString();
}

std::vector<Token> tokenize(const QString &src)
{
    std::vector<Token> out;
    const int n = src.size();
    int i = 0;
    int line = 1;
    bool space = false;
    auto push = [&](Tok t) -> Token & {
        Token tok;
        tok.type = t;
        tok.line = line;
        tok.spaceBefore = space;
        out.push_back(std::move(tok));
        space = false;
        return out.back();
    };
    auto prevAllowsMember = [&]() {
        if (out.empty() || space)
            return false;
        const Tok t = out.back().type;
        return t == Tok::Identifier || t == Tok::RParen || t == Tok::Me || int(t) < kKeywordCount;
    };
    while (i < n) {
        const QChar c = src[i];
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0xA0)) {
            space = true;
            ++i;
            continue;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            push(Tok::Newline);
            if (c == QLatin1Char('\r') && i + 1 < n && src[i + 1] == QLatin1Char('\n'))
                ++i;
            ++i;
            ++line;
            continue;
        }
        if (c == QLatin1Char('\'')) {
            while (i < n && src[i] != QLatin1Char('\r') && src[i] != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('_')) {
            // Line continuation: "_" then blanks up to the line end.
            int j = i + 1;
            while (j < n && (src[j] == QLatin1Char(' ') || src[j] == QLatin1Char('\t')))
                ++j;
            if (j >= n || src[j] == QLatin1Char('\r') || src[j] == QLatin1Char('\n')) {
                if (j < n && src[j] == QLatin1Char('\r') && j + 1 < n && src[j + 1] == QLatin1Char('\n'))
                    ++j;
                i = j + 1;
                ++line;
                space = true;
                continue;
            }
            lexError(1032, line);
        }
        if (isIdentStart(c)) {
            int j = i;
            while (j < n && isIdentChar(src[j]))
                ++j;
            const QString word = src.mid(i, j - i);
            if (word.size() > 255)
                lexError(1030, line);
            const QString lower = word.toLower();
            const bool memberName = !out.empty() && out.back().type == Tok::Dot && !space;
            if (lower == QLatin1String("rem") && (j >= n || !isIdentChar(src[j])) && !memberName) {
                while (j < n && src[j] != QLatin1Char('\r') && src[j] != QLatin1Char('\n'))
                    ++j;
                i = j;
                continue;
            }
            const auto it = keywordTable().constFind(lower);
            if (it != keywordTable().constEnd() && !memberName) {
                Token &t = push(*it);
                t.raw = word;
                t.text = lower;
            } else {
                Token &t = push(Tok::Identifier);
                t.text = lower;
                t.raw = word;
            }
            i = j;
            continue;
        }
        if (c == QLatin1Char('[')) {
            int j = i + 1;
            while (j < n && src[j] != QLatin1Char(']') && src[j] != QLatin1Char('\n'))
                ++j;
            if (j >= n || src[j] != QLatin1Char(']'))
                lexError(1007, line);
            Token &t = push(Tok::Identifier);
            t.raw = src.mid(i + 1, j - i - 1);
            t.text = t.raw.toLower();
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('"')) {
            QString s;
            int j = i + 1;
            for (;;) {
                if (j >= n || src[j] == QLatin1Char('\r') || src[j] == QLatin1Char('\n'))
                    lexError(1033, line);
                if (src[j] == QLatin1Char('"')) {
                    if (j + 1 < n && src[j + 1] == QLatin1Char('"')) {
                        s.append(QLatin1Char('"'));
                        j += 2;
                        continue;
                    }
                    break;
                }
                s.append(src[j++]);
            }
            Token &t = push(Tok::String);
            t.text = s;
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('#')) {
            int j = i + 1;
            while (j < n && src[j] != QLatin1Char('#') && src[j] != QLatin1Char('\n'))
                ++j;
            if (j >= n || src[j] != QLatin1Char('#'))
                lexError(1032, line);
            const QString body = src.mid(i + 1, j - i - 1);
            // Date literals are read month first, whatever the locale.
            double d = 0;
            const bool ok = parseDate(body, &d, *Locale::byId(1033));
            if (!ok)
                lexError(1002, line);
            Token &t = push(Tok::Date);
            t.literal = Value::date(d);
            i = j + 1;
            continue;
        }
        const bool dotNumber = c == QLatin1Char('.') && i + 1 < n && src[i + 1].isDigit()
            && !prevAllowsMember();
        if ((c.isDigit() && c.unicode() < 128) || dotNumber) {
            int j = i;
            while (j < n && src[j].isDigit() && src[j].unicode() < 128)
                ++j;
            bool isReal = false;
            if (j < n && src[j] == QLatin1Char('.')) {
                isReal = true;
                ++j;
                while (j < n && src[j].isDigit() && src[j].unicode() < 128)
                    ++j;
            }
            if (j < n && (src[j] == QLatin1Char('e') || src[j] == QLatin1Char('E'))) {
                int k = j + 1;
                if (k < n && (src[k] == QLatin1Char('+') || src[k] == QLatin1Char('-')))
                    ++k;
                if (k < n && src[k].isDigit()) {
                    while (k < n && src[k].isDigit() && src[k].unicode() < 128)
                        ++k;
                    j = k;
                    isReal = true;
                }
            }
            const QString text = src.mid(i, j - i);
            bool ok = false;
            double v = text.toDouble(&ok);
            if (!ok && isReal && v == 0.0 && underflows(text))
                ok = true; // too small for a Double: 0, as VBScript reads it
            if (!ok || !std::isfinite(v))
                lexError(1031, line);
            Token &t = push(Tok::Number);
            t.raw = text;
            t.literal = isReal ? Value::dbl(v) : Value::whole(v);
            if (j < n && isIdentStart(src[j]))
                lexError(1025, line);
            i = j;
            continue;
        }
        if (c == QLatin1Char('&') && i + 1 < n && radixLiteralAt(src, i + 1)) {
            int radix = 8;
            int j = i + 1;
            if (src[j].toUpper() == QLatin1Char('H')) {
                radix = 16;
                ++j;
            } else if (src[j].toUpper() == QLatin1Char('O')) {
                ++j;
            }
            quint64 v = 0;
            const int start = j;
            for (; j < n; ++j) {
                const QChar d = src[j].toLower();
                int dv = -1;
                if (d.isDigit() && d.unicode() < 128)
                    dv = d.digitValue();
                else if (radix == 16 && d >= QLatin1Char('a') && d <= QLatin1Char('f'))
                    dv = d.unicode() - 'a' + 10;
                if (dv < 0 || dv >= radix)
                    break;
                v = v * radix + quint64(dv);
                if (v > 0xFFFFFFFFull)
                    lexError(1031, line);
            }
            if (j == start)
                lexError(1031, line);
            bool forceLong = false;
            if (j < n && src[j] == QLatin1Char('&')) {
                forceLong = true;
                ++j;
            }
            Token &t = push(Tok::Number);
            const std::int32_t asLong = std::int32_t(std::uint32_t(v));
            if (v <= 0xFFFF && !forceLong)
                t.literal = Value::integer(std::int16_t(std::uint16_t(v)));
            else if (forceLong && asLong >= -32768 && asLong <= 32767)
                t.literal = Value::integer(std::int16_t(asLong)); // "&h10&", "&hFFFFFFFF&": -1
            else
                t.literal = Value::lng(asLong);
            i = j;
            continue;
        }
        Tok op = Tok::EndOfText;
        int len = 1;
        const QChar d = i + 1 < n ? src[i + 1] : QChar();
        switch (c.unicode()) {
        case '+': op = Tok::Plus; break;
        case '-': op = Tok::Minus; break;
        case '*': op = Tok::Star; break;
        case '/': op = Tok::Slash; break;
        case '\\': op = Tok::Backslash; break;
        case '^': op = Tok::Caret; break;
        case '&': op = Tok::Amp; break;
        case '=': op = Tok::Eq; break;
        case '(': op = Tok::LParen; break;
        case ')': op = Tok::RParen; break;
        case ',': op = Tok::Comma; break;
        case '.': op = Tok::Dot; break;
        case ':': op = Tok::Colon; break;
        case '<':
            if (d == QLatin1Char('=')) {
                op = Tok::Le;
                len = 2;
            } else if (d == QLatin1Char('>')) {
                op = Tok::Ne;
                len = 2;
            } else {
                op = Tok::Lt;
            }
            break;
        case '>':
            if (d == QLatin1Char('=')) {
                op = Tok::Ge;
                len = 2;
            } else if (d == QLatin1Char('<')) {
                op = Tok::Ne;
                len = 2;
            } else {
                op = Tok::Gt;
            }
            break;
        case '=' + 0x100: break;
        default: lexError(1032, line);
        }
        if (op == Tok::Eq && d == QLatin1Char('<')) {
            op = Tok::Le;
            len = 2;
        } else if (op == Tok::Eq && d == QLatin1Char('>')) {
            op = Tok::Ge;
            len = 2;
        }
        push(op);
        i += len;
    }
    push(Tok::Newline);
    push(Tok::EndOfText);
    return out;
}

} // namespace Quillex
