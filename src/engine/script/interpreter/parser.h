// Quillex parser: tokens to the syntax tree of one chunk of code, or of one expression.
#pragma once

#include "ast.h"

#include <QString>

namespace Quillex {

// Parses a chunk of code (statements, procedures, classes). Raises ScriptError with the
// error's line (1-based within the chunk).
Program parseProgram(const QString &source);

// Parses a single expression (Eval).
ExprPtr parseExpression(const QString &source);

} // namespace Quillex
