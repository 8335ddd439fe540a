// Quillex opcodes: names for dumps and diagnostics.
#include "opcodes.h"

#include <cstddef>

namespace Quillex {

namespace {
// ORDER OP
const char *const kOpNames[] = {
    "Nop", "Extra", "PushConst", "PushInt", "PushEmpty", "PushMe", "Pop", "LoadLocal", "LoadLocal2",
    "AddLL", "SubLL", "MulLL", "LocalAdd", "LocalSub", "LocalMul",
    "AddToLocal", "SubToLocal", "MulToLocal",
    "StoreLocal", "LoadParam", "StoreParam", "LoadGlobal", "LoadGlobalChecked", "StoreGlobal",
    "StoreGlobalChecked", "LoadField", "StoreField", "LoadUp", "StoreUp", "LoadName", "StoreName",
    "RefLocal", "RefGlobal", "RefGlobalChecked", "RefField", "RefUp", "RefName", "RefElem", "Deref", "CheckObject",
    "Add", "Sub", "Mul", "Div", "IntDiv", "Mod", "Pow", "Concat", "Neg", "Not", "And", "Or", "Xor",
    "Eqv", "Imp", "Eq", "Ne", "Lt", "Gt", "Le", "Ge", "Is", "ConcatLocal", "AddLocalInt", "AddLocal", "SubLocal", "AddK", "SubK", "MulK", "ModK", "IntDivK", "DivK",
    "Jump",
    "JumpIfFalse", "JumpIfTrue", "JumpUnlessEq", "JumpUnlessNe", "JumpUnlessLt", "JumpUnlessGt",
    "JumpUnlessLe", "JumpUnlessGe", "ForPrep", "ForNext", "ForEachPrep", "ForEachNext", "SelectCase",
    "CallProc", "CallHost", "CallBuiltin", "CallName", "CallMethod", "CallMember", "Index",
    "IndexLocal", "IndexLocal1", "IndexLocal2", "IndexGlobal", "StoreIndex", "StoreIndexLocal",
    "StoreIndexLocal1", "StoreIndexLocal2", "StoreMember", "StoreNameIndex", "StoreDefault",
    "NewObject",
    "NewArray", "ReDim", "Erase", "OnErrorResumeNext", "OnErrorGoto0", "Return",
};
static_assert(sizeof(kOpNames) / sizeof(kOpNames[0]) == std::size_t(Op::Count), "ORDER OP");
} // namespace

const char *opName(Op op)
{
    return op < Op::Count ? kOpNames[std::size_t(op)] : "?";
}

} // namespace Quillex
