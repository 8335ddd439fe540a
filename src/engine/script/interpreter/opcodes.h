// Quillex opcodes: the instructions of the stack machine and their operands.
#pragma once

#include <cstdint>

namespace Quillex {

// ORDER OP: kOpNames in opcodes.cpp follows this order.
enum class Op : std::uint16_t {
    Nop,
    Extra,        // operand word of the instruction before
    PushConst,    // a: constant index
    PushInt,      // a: Integer value
    PushEmpty,
    PushMe,
    Pop,
    LoadLocal,    // a: slot
    LoadLocal2,   // a, b: slots; pushes both (the operands of a binary operator)
    AddLL,        // a, b: slots; pushes local a + local b (LoadLocal2 and Add in one)
    SubLL,
    MulLL,
    LocalAdd,     // a: slot; top = local a + top (the left operand a local, the right one
    LocalSub,     //   an expression that cannot change it)
    LocalMul,
    AddToLocal,   // a: slot; local a = [x y] x + y (an Add and the StoreLocal after it)
    SubToLocal,
    MulToLocal,
    StoreLocal,   // a: slot (pops)
    LoadParam,    // a: slot; follows a reference
    StoreParam,   // a: slot
    LoadGlobal,   // a: global
    LoadGlobalChecked, // a: global declared implicitly (Option Explicit check)
    StoreGlobal,  // a: global
    StoreGlobalChecked,
    LoadField,    // a: field of Me
    StoreField,
    LoadUp,       // a: slot of the frame that ran Execute
    StoreUp,
    LoadName,     // a: name constant, b: implicit local slot (late-bound)
    StoreName,
    RefLocal,     // push a reference to a variable
    RefGlobal,
    RefGlobalChecked, // a: global declared implicitly (Option Explicit check)
    RefField,
    RefUp,
    RefName,
    RefElem,      // b: index count; [ref idx..] -> reference to the array element
    Deref,        // object read as a value: its default property
    CheckObject,  // Set needs an object
    // arithmetic and logic
    Add, Sub, Mul, Div, IntDiv, Mod, Pow, Concat, Neg, Not, And, Or, Xor, Eqv, Imp,
    Eq, Ne, Lt, Gt, Le, Ge, // b: bit 0 left hard-typed, bit 1 right hard-typed
    Is,
    ConcatLocal,  // a: slot; slot = slot & pop, appending in place when possible
    AddLocalInt,  // a: slot, b: Integer increment as int16 bits (i = i + k)
    AddLocal,     // a: slot; slot = slot + pop
    SubLocal,     // a: slot; slot = slot - pop
    AddK,         // a: Integer constant; top = top + a
    SubK,
    MulK,
    ModK,
    IntDivK,
    DivK,         // a: Integer constant, not 0; top = top / a
    // control
    Jump,         // a: target
    JumpIfFalse,  // a: target (pops)
    JumpIfTrue,
    // A comparison and the JumpIfFalse after it (ORDER as Eq..Ge): a: target, b: as Eq's b;
    // pops both operands, jumps unless the comparison holds (Null included).
    JumpUnlessEq, JumpUnlessNe, JumpUnlessLt, JumpUnlessGt, JumpUnlessLe, JumpUnlessGe,
    ForPrep,      // a: var, b: var kind; Extra a: hidden slots; Extra a: exit
    ForNext,      // a: var, b: var kind; Extra a: hidden slots; Extra a: body start
    ForEachPrep,  // a: hidden slots, Extra a: exit
    ForEachNext,  // a: hidden slots, Extra a: exit
    SelectCase,   // b: 0 equal, 1 range, 2 Is (Extra a: comparison op): [sel value(s)] -> bool
    // calls: b = argument count | kDiscard
    CallProc,     // a: global holding a procedure
    CallHost,     // a: global holding a host member
    CallBuiltin,  // a: builtin id
    CallName,     // a: name constant (late-bound)
    CallMethod,   // a: method index in Me's class (name constant in Extra a)
    CallMember,   // a: name constant; [obj args..]
    Index,        // [value args..]: array element, default member, or a call; a: kIndexCall
    IndexLocal,   // a: slot of a local or a parameter (follows a reference)
    IndexLocal1,  // a: as IndexLocal, b: slot of the local that holds the index; pushes the element
    IndexLocal2,  // a: as IndexLocal, b and Extra a: slots of the locals that hold the two indices
    IndexGlobal,  // a: global
    StoreIndex,   // b: index count | kSetFlag; [value ref idx..]
    StoreIndexLocal, // a: slot of a local, b: index count; [value idx..] (Set goes by StoreIndex)
    StoreIndexLocal1, // a: as StoreIndexLocal, b: slot of the index local; [value]
    StoreIndexLocal2, // a: as StoreIndexLocal, b and Extra a: slots of the index locals; [value]
    StoreMember,  // a: name constant, b: args | kSetFlag; [obj args.. value]
    StoreNameIndex, // a: name constant, b: args | kSetFlag; [idx.. value] late-bound array/default
    StoreDefault, // b: args | kSetFlag; [value obj args..]: the object's default member takes it
    NewObject,    // a: global holding a class
    NewArray,     // b: bound count; [bounds..] -> fixed array
    ReDim,        // a: FixedBounds, b: bound count | kPreserve; [ref bounds..]
    Erase,        // a: FixedBounds; [ref]
    OnErrorResumeNext,
    OnErrorGoto0,
    Return,
    Count
};

constexpr std::uint16_t kDiscard = 0x8000;  // call result not wanted
constexpr std::uint16_t kSetFlag = 0x8000;  // StoreMember, StoreIndex.. through Set
constexpr std::uint16_t kPreserve = 0x8000; // ReDim Preserve
constexpr std::uint16_t kCountMask = 0x7FFF;
// Index on a value written as a call (v(), or v alone as a statement): with no arguments an
// object runs its default member instead of being read as it is.
constexpr std::int32_t kIndexCall = 1;

// Whether the variable a ReDim or Erase works on was declared with bounds (Dim a(5)): such an
// array keeps its bounds. The bounds belong to the declared variable, not to copies of its
// array (b = a, a function's result); a parameter may reach the caller's declared variable.
enum FixedBounds : std::int32_t {
    kBoundsDynamic = 0,    // declared without bounds, or not declared
    kBoundsFixed = 1,      // declared with bounds
    kBoundsOfItsTarget = 2 // a parameter or an outer local: as the variable it reaches was declared
};

// Variable kinds of ForPrep / ForNext.
enum class VarKind : std::uint16_t { Local, Param, Global, Field, Up };

struct Instr {
    Op op = Op::Nop;
    std::uint16_t b = 0;
    std::int32_t a = 0;
};

const char *opName(Op op);

} // namespace Quillex
