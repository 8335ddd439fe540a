// Quillex parser: tokens to the syntax tree of one chunk of code, or of one expression (kept
// by its text for the next evaluation).
#pragma once

#include "ast.h"

#include <QHash>
#include <QString>

#include <memory>

namespace Quillex {

// Parses a chunk of code (statements, procedures, classes). Raises ScriptError with the
// error's line (1-based within the chunk).
Program parseProgram(const QString &source);

// Parses a single expression (Eval).
ExprPtr parseExpression(const QString &source);

// The syntax trees of the expressions an engine evaluated lately, by their exact text. A tree
// depends on the text alone (names are resolved when it is compiled, against the globals of
// that moment), so a host that evaluates the same formula on every draw, resetting the engine
// in between, reads it once. Compiling does not change a tree.
class ExpressionCache
{
public:
    // The tree of text, parsed now when it is not kept (a syntax error is thrown as by
    // parseExpression, and nothing is kept).
    std::shared_ptr<Expr> tree(const QString &text);

private:
    // Kept: texts up to this length, this many at most (all dropped when one more comes).
    static constexpr qsizetype kLongestText = 4096;
    static constexpr qsizetype kMostTexts = 64;
    QHash<QString, std::shared_ptr<Expr>> m_trees;
};

} // namespace Quillex
