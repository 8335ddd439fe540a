// Quillex lexical analyser: source text to tokens (keywords, names, literals, operators).
#pragma once

#include "value.h"

#include <QString>

#include <vector>

namespace Quillex {

// ORDER RESERVED: the keyword tokens run from And to Xor in the order of kKeywords in
// lexer.cpp; keep both lists in step.
enum class Tok : std::uint8_t {
    // keywords
    And, ByRef, ByVal, Call, Case, Class, Const, Dim, Do, Each, Else, ElseIf, Empty, End, Eqv,
    Erase, Exit, False, For, Function, Get, GoTo, If, Imp, In, Is, Let, Loop, Me, Mod, New, Next,
    Not, Nothing, Null, On, Option, Or, Preserve, Private, Public, Randomize, ReDim, Resume,
    Select, Set, Stop, Sub, Then, To, True, Until, Wend, While, With, Xor,
    // other tokens
    Identifier, Number, String, Date,
    Plus, Minus, Star, Slash, Backslash, Caret, Amp, Eq, Ne, Lt, Gt, Le, Ge,
    LParen, RParen, Comma, Dot, Colon, Newline, EndOfText,
};

constexpr int kKeywordCount = int(Tok::Xor) + 1;

struct Token {
    Tok type = Tok::EndOfText;
    int line = 1;
    bool spaceBefore = false; // blank between this token and the previous one
    QString text;             // identifier (lower case), string literal
    QString raw;              // identifier as written
    Value literal;            // Number and Date literals
};

// Splits the source into tokens; raises ScriptError (1032, 1033 ...) with the line.
std::vector<Token> tokenize(const QString &source);

// The keyword spelling of a keyword token ("ElseIf").
QString keywordText(Tok t);

} // namespace Quillex
