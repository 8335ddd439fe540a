// Quillex compiler: syntax tree to code for the stack machine, with every name resolved
// to a slot (local, global, field) before the code runs.
#pragma once

#include "ast.h"
#include "runtime.h"

namespace Quillex {

// Compiles a parsed chunk into the runtime: declares its classes, procedures, constants
// and variables, and returns the body of its module-level statements. With a scope, the
// statements run inside that frame (Execute from a procedure).
Proto *compileChunk(Runtime &rt, Program &prog, Frame *scope);

// Compiles an expression into a procedure that returns its value (Eval).
Proto *compileEval(Runtime &rt, Expr &e, Frame *scope);

} // namespace Quillex
