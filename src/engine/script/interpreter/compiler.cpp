// Quillex compiler: code generation and name resolution.
#include "compiler.h"

#include "convert.h"

#include <algorithm>

namespace Quillex {

namespace {

[[noreturn]] void compileError(int number, int line)
{
    throw ScriptError{number, errorDescription(number), QString(), line, false};
}

struct Binding {
    enum Kind { Local, Param, Field, Method, Up, Global, Builtin, Constant, Result, Unknown } kind;
    int index = 0;
    Value value; // Constant
};

// A loop being compiled and the jumps of its Exit statements. While...Wend has no Exit of
// its own: an Exit Do inside it leaves the Do around it.
struct LoopInfo {
    enum Kind { For, Do, While } kind = For;
    std::vector<int> exits;
};

// The value of a constant expression: literals, names whose value nameValue(name, out) gives,
// and negation, Not, + - * / and & of such; false when it has none. With readsTexts false a
// text read as a number is left to the running code, as its value follows the locale the
// script sets (SetLocale): "2.5" * 2 is 5 under one and 50 under another.
template <typename NameValue>
bool foldConstant(Expr &e, Value *out, NameValue &nameValue, bool readsTexts = true)
{
    switch (e.kind) {
    case ExprKind::Literal: *out = e.lit; return true;
    case ExprKind::Paren: return foldConstant(*e.a, out, nameValue, readsTexts);
    case ExprKind::Name: return nameValue(e.name, out);
    case ExprKind::Unary: {
        Value a;
        if (!foldConstant(*e.a, &a, nameValue, readsTexts) || (!readsTexts && a.isString()))
            return false;
        *out = e.op == Tok::Minus ? opNeg(a) : opNot(a);
        return true;
    }
    case ExprKind::Binary: {
        Value a, c;
        if (!foldConstant(*e.a, &a, nameValue, readsTexts) || !foldConstant(*e.b, &c, nameValue, readsTexts))
            return false;
        if (!readsTexts && e.op != Tok::Amp && (a.isString() || c.isString()))
            return false;
        switch (e.op) {
        case Tok::Plus: *out = opAdd(a, c); return true;
        case Tok::Minus: *out = opSub(a, c); return true;
        case Tok::Star: *out = opMul(a, c); return true;
        case Tok::Slash: *out = opDiv(a, c); return true;
        case Tok::Amp: *out = opConcat(a, c); return true;
        default: return false;
        }
    }
    default: return false;
    }
}

// The value of a constant declared as d, through fold(expression, out); an error raised in
// folding it is reported at the declaration's line.
template <typename Fold>
Value declaredConstant(VarDecl &d, Fold fold)
{
    Value v;
    bool ok = false;
    try {
        ok = fold(*d.bounds[0], &v);
    } catch (ScriptError &err) {
        err.line = d.line;
        throw;
    }
    if (!ok)
        compileError(1045, d.line);
    return v;
}

class Compiler
{
public:
    Compiler(Runtime &rt, Proto *p, ClassInfo *cls, Frame *scope)
        : m_rt(rt), m_p(p), m_cls(cls), m_scope(scope)
    {
        m_module = p->kind == ProcKindRt::Chunk || p->kind == ProcKindRt::Eval;
        if (scope)
            m_up = scope->localsProto();
        if (scope && !m_cls && scope->me)
            m_cls = scope->me->m_cls;
    }

    void compileBody(const Block &body);
    void compileExprBody(Expr &e);
    void finish();

    std::vector<int> m_procExits;
    TextIndex<Value> m_localConsts;
    bool m_arraysAtTheirDim = false; // arrays made where their Dim runs

private:
    // Emission
    int put(Op op, int a = 0, int b = 0, int delta = 0)
    {
        Instr in;
        in.op = op;
        in.a = a;
        in.b = std::uint16_t(b);
        m_p->code.push_back(in);
        m_p->lines.push_back(m_line);
        m_depth += delta;
        if (m_depth > m_p->maxStack)
            m_p->maxStack = m_depth;
        return int(m_p->code.size()) - 1;
    }
    int here() const { return int(m_p->code.size()); }
    // Marks the start of a statement, where On Error Resume Next goes on after an error in the
    // one before; also the code that ends a block (the jump out of a branch, back to a loop's
    // top), which runs as the next statement would.
    void resumePoint() { m_p->statementStarts.push_back(here()); }
    // Pops the top of the stack into a local; an Add, Sub or Mul that made it stores there
    // itself.
    void storeLocal(int slot)
    {
        Instr &last = m_p->code.back();
        if (canFuse() && (last.op == Op::Add || last.op == Op::Sub || last.op == Op::Mul)) {
            last.op = last.op == Op::Add ? Op::AddToLocal : last.op == Op::Sub ? Op::SubToLocal : Op::MulToLocal;
            last.a = slot;
            m_depth -= 1;
            return;
        }
        put(Op::StoreLocal, slot, 0, -1);
    }
    // The jump out of a condition just compiled from start: a comparison that ends it
    // becomes one compare-and-jump (nothing jumps between the two).
    int putJumpIfFalse(int start)
    {
        Instr &last = m_p->code.back();
        if (canFuse() && here() - 1 > start && last.op >= Op::Eq && last.op <= Op::Ge) {
            last.op = Op(int(Op::JumpUnlessEq) + (int(last.op) - int(Op::Eq)));
            m_depth -= 1;
            return here() - 1;
        }
        return put(Op::JumpIfFalse, 0, 0, -1);
    }
    void patch(int at, int target)
    {
        m_p->code[at].a = target;
        m_label = std::max(m_label, target);
    }
    // True when the last instruction may take the next one into itself: nothing jumps or
    // resumes (a statement start) where the next one goes.
    bool canFuse() const
    {
        return !m_p->code.empty() && m_label < here()
            && (m_p->statementStarts.empty() || m_p->statementStarts.back() < here());
    }
    int constant(const Value &v)
    {
        m_p->consts.push_back(v);
        return int(m_p->consts.size()) - 1;
    }
    // The slot of an expression that is a plain local variable (read with LoadLocal), else -1.
    int localSlotOf(const Expr &e)
    {
        const Expr *x = &e;
        while (x->kind == ExprKind::Paren)
            x = x->a.get();
        if (x->kind != ExprKind::Name)
            return -1;
        const Binding b = resolve(x->name);
        return b.kind == Binding::Local || b.kind == Binding::Result ? b.index : -1;
    }
    int nameConst(const QString &n)
    {
        for (size_t i = 0; i < m_p->names.size(); ++i)
            if (m_p->names[i] == n)
                return int(i);
        m_p->names.push_back(n);
        return int(m_p->names.size()) - 1;
    }
    int hidden() { return m_p->nlocals++; }
    // Empties a hidden local when the statement that used it ends.
    void clearHidden(int slot)
    {
        put(Op::PushEmpty, 0, 0, 1);
        put(Op::StoreLocal, slot, 0, -1);
    }
    void patchHere(const std::vector<int> &jumps)
    {
        for (int j : jumps)
            patch(j, here());
    }
    // The end of the innermost loop: its Exit statements jump here.
    void endLoop()
    {
        patchHere(m_loops.back().exits);
        m_loops.pop_back();
    }
    void popIf(bool discard)
    {
        if (discard)
            put(Op::Pop, 0, 0, -1);
    }
    void pushErr() { put(Op::CallBuiltin, findBuiltin(QStringLiteral("err")), 0, 1); }
    // Err.Clear, as leaving a procedure by Exit does.
    void clearErr()
    {
        pushErr();
        put(Op::CallMember, nameConst(QStringLiteral("clear")), kDiscard, -1);
    }
    // Drops the value a statement was to store and raises error `number` when the statement
    // runs: the script runs up to it, and On Error Resume Next goes on after it.
    void raiseOnRun(int number)
    {
        put(Op::Pop, 0, 0, -1);
        pushErr();
        put(Op::PushInt, number, 0, 1);
        put(Op::CallMember, nameConst(QStringLiteral("raise")), 1 | kDiscard, -2);
    }

    // Names
    Binding resolve(const QString &name);
    // A slot for a name used without declaration in a procedure; its accesses stay
    // late-bound, since a global of that name may appear before they run.
    int implicitLocal(const QString &name)
    {
        const auto it = m_p->implicitIndex.constFind(name);
        if (it != m_p->implicitIndex.constEnd())
            return *it;
        const int slot = m_p->nlocals++;
        m_p->implicitIndex.insert(name, slot);
        return slot;
    }
    // A module variable of a name used without declaration (an error when it runs under
    // Option Explicit).
    int undeclaredGlobal(const QString &name)
    {
        const int g = m_rt.declareGlobal(name, GlobalKind::Variable);
        m_rt.m_globals[g].declared = false;
        return g;
    }
    bool isVariable(const Binding &b) const
    {
        if (b.kind == Binding::Global)
            return m_rt.m_globals[b.index].kind == GlobalKind::Variable;
        return b.kind == Binding::Local || b.kind == Binding::Param || b.kind == Binding::Field
            || b.kind == Binding::Up || b.kind == Binding::Result;
    }

    // Expressions
    void expr(Expr &e);
    void exprRef(Expr &e);
    void call(Expr &e, bool discard);
    void args(std::vector<ExprPtr> &list, bool refs, const Proto *callee);
    void values(std::vector<ExprPtr> &list)
    {
        for (ExprPtr &a : list)
            expr(*a);
    }
    // Pushes the object of a member: object, or the With object for a member written
    // without one.
    void memberObject(Expr *object, int line)
    {
        if (object)
            expr(*object);
        else if (!m_withSlots.empty())
            put(Op::LoadLocal, m_withSlots.back(), 0, 1);
        else
            compileError(1010, line);
    }
    // An element of the local array at slot, at one or two indices that are locals: one
    // instruction (one and two then an Extra) reads the indices in place, with room on the
    // stack for pushing them when the element is not an array's at whole numbers. delta is the
    // instruction's effect on the stack. False, with nothing written, for other indices.
    bool indexInPlace(Op one, Op two, int slot, std::vector<ExprPtr> &list, int delta)
    {
        if (list.empty() || list.size() > 2)
            return false;
        int at[2] = {-1, 0};
        for (size_t i = 0; i < list.size(); ++i) {
            at[i] = localSlotOf(*list[i]);
            if (at[i] < 0)
                return false;
        }
        if (at[0] > 0xFFFF)
            return false;
        const int n = int(list.size());
        m_depth += n;
        m_p->maxStack = std::max(m_p->maxStack, m_depth);
        m_depth -= n;
        put(n == 1 ? one : two, slot, at[0], delta);
        if (n == 2)
            put(Op::Extra, at[1]);
        return true;
    }
    void loadName(Expr &e, const Binding &b);
    void refVariable(const Binding &b, const QString &name, int line);
    bool hardTyped(const Expr &e);
    bool isPure(const Expr &e); // no call that could change a local
    // The value of a constant expression (see foldConstant).
    bool constantValue(Expr &e, Value *out, bool readsTexts = true);
    void storeTo(Expr &target, bool isSet, int line); // value already on the stack
    void dimArrayInPlace(VarDecl &d);

    // Statements
    void stmt(Stmt &s);
    void block(const Block &b)
    {
        for (const StmtPtr &s : b)
            stmt(*s);
    }
    void varKindOf(const Binding &b, VarKind *kind, int *index, const QString &name);
    FixedBounds fixedBounds(const Binding &b) const;

    Runtime &m_rt;
    Proto *m_p;
    ClassInfo *m_cls;
    Frame *m_scope;
    Proto *m_up = nullptr;
    bool m_module = false;
    int m_line = 0;
    int m_depth = 0;
    int m_label = -1; // the furthest jump target patched in
    std::vector<int> m_withSlots;
    std::vector<LoopInfo> m_loops;
};

Binding Compiler::resolve(const QString &name)
{
    Binding b{Binding::Unknown, 0, Value()};
    // Constants of the procedure, or those an Execute run inside one declared.
    const auto c = m_localConsts.constFind(name);
    if (c != m_localConsts.constEnd()) {
        b.kind = Binding::Constant;
        b.value = *c;
        return b;
    }
    if (!m_module) {
        if ((m_p->kind == ProcKindRt::Function || m_p->kind == ProcKindRt::PropertyGet)
            && name == m_p->name) {
            b.kind = Binding::Result;
            b.index = m_p->resultSlot;
            return b;
        }
        const auto it = m_p->localIndex.constFind(name);
        if (it != m_p->localIndex.constEnd()) {
            b.kind = *it < m_p->nparams ? Binding::Param : Binding::Local;
            b.index = *it;
            return b;
        }
    }
    if (m_cls) {
        const auto it = m_cls->memberIndex.constFind(name);
        if (it != m_cls->memberIndex.constEnd()) {
            const ClassInfo::Member &m = m_cls->members[*it];
            b.kind = m.field >= 0 ? Binding::Field : Binding::Method;
            b.index = m.field >= 0 ? m.field : *it;
            return b;
        }
    }
    if (m_up) {
        int slot = m_up->localIndex.value(name, -1);
        if (slot < 0 && m_rt.findGlobal(name) < 0)
            slot = m_up->implicitIndex.value(name, -1); // used undeclared, no global took it
        if (slot >= 0) {
            b.kind = Binding::Up;
            b.index = slot;
            return b;
        }
    }
    const int g = m_rt.findGlobal(name);
    if (g >= 0) {
        const Global &gl = m_rt.m_globals[g];
        if (gl.kind == GlobalKind::Const) {
            b.kind = Binding::Constant;
            b.value = gl.value;
            return b;
        }
        b.kind = Binding::Global;
        b.index = g;
        return b;
    }
    Value cv;
    if (findConstant(name, &cv)) {
        b.kind = Binding::Constant;
        b.value = cv;
        return b;
    }
    const int bi = findBuiltin(name);
    if (bi >= 0 && name != QLatin1String("randomize")) { // Randomize is only a statement
        b.kind = Binding::Builtin;
        b.index = bi;
        return b;
    }
    return b;
}

bool Compiler::isPure(const Expr &e)
{
    switch (e.kind) {
    case ExprKind::Literal: return true;
    case ExprKind::Paren:
    case ExprKind::Unary: return isPure(*e.a);
    case ExprKind::Binary: return isPure(*e.a) && isPure(*e.b);
    case ExprKind::Name: {
        const Binding b = resolve(e.name);
        return b.kind == Binding::Local || b.kind == Binding::Param || b.kind == Binding::Constant;
    }
    case ExprKind::Call: {
        if (e.a->kind != ExprKind::Name)
            return false;
        const Binding b = resolve(e.a->name);
        if (b.kind != Binding::Local && b.kind != Binding::Builtin)
            return false;
        if (b.kind == Binding::Builtin) {
            const QString &n = e.a->name;
            if (n == QLatin1String("eval") || n == QLatin1String("execute")
                || n == QLatin1String("executeglobal"))
                return false;
        }
        for (const ExprPtr &a : e.args)
            if (!isPure(*a))
                return false;
        return true;
    }
    default: return false;
    }
}

bool Compiler::hardTyped(const Expr &e)
{
    if (e.kind == ExprKind::Literal)
        return true;
    if (e.kind == ExprKind::Name) {
        const Binding b = resolve(e.name);
        return b.kind == Binding::Constant;
    }
    if (e.kind == ExprKind::Unary && e.op == Tok::Minus && e.a)
        return hardTyped(*e.a);
    return false;
}

bool Compiler::constantValue(Expr &e, Value *out, bool readsTexts)
{
    auto constantNamed = [this](const QString &name, Value *value) {
        const Binding b = resolve(name);
        if (b.kind != Binding::Constant)
            return false;
        *value = b.value;
        return true;
    };
    return foldConstant(e, out, constantNamed, readsTexts);
}

void Compiler::loadName(Expr &e, const Binding &b)
{
    switch (b.kind) {
    case Binding::Local:
    case Binding::Result: put(Op::LoadLocal, b.index, 0, 1); return;
    case Binding::Param: put(Op::LoadParam, b.index, 0, 1); return;
    case Binding::Field: put(Op::LoadField, b.index, 0, 1); return;
    case Binding::Up: put(Op::LoadUp, b.index, 0, 1); return;
    case Binding::Constant: put(Op::PushConst, constant(b.value), 0, 1); return;
    case Binding::Method: put(Op::CallMethod, b.index, 0, 1); return;
    case Binding::Builtin: put(Op::CallBuiltin, b.index, 0, 1); return;
    case Binding::Global: {
        const Global &g = m_rt.m_globals[b.index];
        switch (g.kind) {
        case GlobalKind::Variable:
        case GlobalKind::HostObject:
            put(g.declared ? Op::LoadGlobal : Op::LoadGlobalChecked, b.index, 0, 1);
            return;
        case GlobalKind::Proc: put(Op::CallProc, b.index, 0, 1); return;
        case GlobalKind::HostMember: put(Op::CallHost, b.index, 0, 1); return;
        case GlobalKind::Class:
        case GlobalKind::Const: compileError(ErrTypeMismatch, e.line);
        }
        return;
    }
    case Binding::Unknown:
        if (m_module) {
            put(Op::LoadGlobalChecked, undeclaredGlobal(e.name), 0, 1);
        } else {
            put(Op::LoadName, nameConst(e.name), implicitLocal(e.name), 1);
        }
        return;
    }
}

// Whether the variable b names was declared with bounds, for ReDim and Erase.
FixedBounds Compiler::fixedBounds(const Binding &b) const
{
    switch (b.kind) {
    case Binding::Local:
        return declaredWithBounds(m_p->arrayInits, VarKind::Local, b.index) ? kBoundsFixed : kBoundsDynamic;
    case Binding::Field:
        return m_cls && declaredWithBounds(m_cls->fieldArrays, VarKind::Field, b.index) ? kBoundsFixed
                                                                                       : kBoundsDynamic;
    case Binding::Global:
        return m_rt.m_globals[size_t(b.index)].fixedArray ? kBoundsFixed : kBoundsDynamic;
    case Binding::Param:
    case Binding::Up: return kBoundsOfItsTarget;
    default: return kBoundsDynamic;
    }
}

void Compiler::refVariable(const Binding &b, const QString &name, int line)
{
    switch (b.kind) {
    case Binding::Local:
    case Binding::Param:
    case Binding::Result: put(Op::RefLocal, b.index, 0, 1); return;
    case Binding::Field: put(Op::RefField, b.index, 0, 1); return;
    case Binding::Up: put(Op::RefUp, b.index, 0, 1); return;
    case Binding::Global:
        if (m_rt.m_globals[b.index].kind != GlobalKind::Variable)
            compileError(ErrIllegalAssign, line);
        put(m_rt.m_globals[b.index].declared ? Op::RefGlobal : Op::RefGlobalChecked, b.index, 0, 1);
        return;
    case Binding::Unknown:
        if (m_module) {
            put(Op::RefGlobalChecked, undeclaredGlobal(name), 0, 1);
        } else {
            put(Op::RefName, nameConst(name), implicitLocal(name), 1);
        }
        return;
    default: compileError(ErrIllegalAssign, line);
    }
}

void Compiler::exprRef(Expr &e)
{
    if (e.kind == ExprKind::Name) {
        const Binding b = resolve(e.name);
        if (isVariable(b) || b.kind == Binding::Unknown) {
            m_line = e.line;
            refVariable(b, e.name, e.line);
            return;
        }
    } else if (e.kind == ExprKind::Call && e.a && e.a->kind == ExprKind::Name && !e.args.empty()) {
        const Binding b = resolve(e.a->name);
        // An undeclared name the procedure already uses as a variable passes its element too.
        const bool implicitVar = b.kind == Binding::Unknown && !m_module && m_p->implicitIndex.contains(e.a->name);
        if ((isVariable(b) && b.kind != Binding::Result) || implicitVar) {
            bool anyMissing = false;
            for (const ExprPtr &a : e.args)
                anyMissing |= a->kind == ExprKind::Missing;
            if (!anyMissing) {
                refVariable(b, e.a->name, e.line);
                values(e.args);
                put(Op::RefElem, 0, int(e.args.size()), -int(e.args.size()));
                return;
            }
        }
    }
    expr(e);
}

void Compiler::args(std::vector<ExprPtr> &list, bool refs, const Proto *callee)
{
    if (list.size() > 4000)
        compileError(ErrWrongArgCount, m_line);
    for (size_t i = 0; i < list.size(); ++i) {
        Expr &a = *list[i];
        const bool byVal = callee && i < callee->byVal.size() && callee->byVal[i];
        if (refs && !byVal)
            exprRef(a);
        else
            expr(a);
    }
}

void Compiler::call(Expr &e, bool discard)
{
    // e is a Call, Name or Member in call position.
    const int disc = discard ? kDiscard : 0;
    const int pushed = discard ? 0 : 1;
    m_line = e.line;
    if (e.kind == ExprKind::Name || e.kind == ExprKind::Member) {
        if (e.kind == ExprKind::Name) {
            const Binding b = resolve(e.name);
            switch (b.kind) {
            case Binding::Method: put(Op::CallMethod, b.index, disc, pushed); return;
            case Binding::Builtin: put(Op::CallBuiltin, b.index, disc, pushed); return;
            case Binding::Global: {
                const Global &g = m_rt.m_globals[b.index];
                if (g.kind == GlobalKind::Proc) {
                    put(Op::CallProc, b.index, disc, pushed);
                    return;
                }
                if (g.kind == GlobalKind::HostMember) {
                    put(Op::CallHost, b.index, disc, pushed);
                    return;
                }
                break;
            }
            case Binding::Unknown:
            case Binding::Result: // a Function calling itself without arguments
                put(Op::CallName, nameConst(e.name), disc, pushed);
                return;
            default: break;
            }
            loadName(e, b);
            if (discard && isVariable(b)) // a statement of its own: called as v() is
                put(Op::Index, kIndexCall, 0, 0);
            popIf(discard);
            return;
        }
        // Member without arguments
        memberObject(e.a.get(), e.line);
        put(Op::CallMember, nameConst(e.name), disc, pushed - 1);
        return;
    }
    if (e.kind != ExprKind::Call) {
        expr(e);
        popIf(discard);
        return;
    }
    const int argc = int(e.args.size());
    Expr &callee = *e.a;
    if (callee.kind == ExprKind::Name) {
        const Binding b = resolve(callee.name);
        // A variable called: with no arguments its object's default member runs; a statement
        // (only an object's member can be called there, not an array indexed) passes its
        // arguments by reference, as to a procedure.
        if (isVariable(b) && b.kind != Binding::Result && (argc == 0 || discard)) {
            loadName(callee, b);
            args(e.args, true, nullptr);
            put(Op::Index, kIndexCall, argc, -argc);
            popIf(discard);
            return;
        }
        switch (b.kind) {
        case Binding::Method: {
            const ClassInfo::Member &m = m_cls->members[b.index];
            args(e.args, true, m.method ? m.method : m.get);
            put(Op::CallMethod, b.index, argc | disc, pushed - argc);
            return;
        }
        case Binding::Builtin:
            args(e.args, false, nullptr);
            put(Op::CallBuiltin, b.index, argc | disc, pushed - argc);
            return;
        case Binding::Global: {
            const Global &g = m_rt.m_globals[b.index];
            if (g.kind == GlobalKind::Proc) {
                args(e.args, true, g.proc);
                put(Op::CallProc, b.index, argc | disc, pushed - argc);
                return;
            }
            if (g.kind == GlobalKind::HostMember) {
                args(e.args, true, nullptr);
                put(Op::CallHost, b.index, argc | disc, pushed - argc);
                return;
            }
            if (g.kind == GlobalKind::Variable || g.kind == GlobalKind::HostObject) {
                args(e.args, false, nullptr);
                put(Op::IndexGlobal, b.index, argc, 1 - argc);
                popIf(discard);
                return;
            }
            compileError(ErrTypeMismatch, e.line);
        }
        case Binding::Result:
            // Recursive call of the function being compiled.
            args(e.args, true, m_p);
            if (m_cls && m_cls->memberIndex.contains(callee.name))
                put(Op::CallMethod, m_cls->memberIndex.value(callee.name), argc | disc, pushed - argc);
            else
                put(Op::CallName, nameConst(callee.name), argc | disc, pushed - argc);
            return;
        case Binding::Local:
        case Binding::Param: // in place: loaded first, an array locked by a reference is copied
            if (!indexInPlace(Op::IndexLocal1, Op::IndexLocal2, b.index, e.args, 1)) {
                args(e.args, false, nullptr);
                put(Op::IndexLocal, b.index, argc, 1 - argc);
            }
            popIf(discard);
            return;
        case Binding::Unknown:
            args(e.args, true, nullptr);
            put(Op::CallName, nameConst(callee.name), argc | disc, pushed - argc);
            return;
        default:
            loadName(callee, b);
            args(e.args, false, nullptr);
            put(Op::Index, 0, argc, -argc);
            popIf(discard);
            return;
        }
    }
    if (callee.kind == ExprKind::Member) {
        memberObject(callee.a.get(), e.line);
        args(e.args, true, nullptr);
        put(Op::CallMember, nameConst(callee.name), argc | disc, pushed - 1 - argc);
        return;
    }
    expr(callee);
    args(e.args, false, nullptr);
    put(Op::Index, kIndexCall, argc, -argc);
    popIf(discard);
}

void Compiler::expr(Expr &e)
{
    m_line = e.line;
    switch (e.kind) {
    case ExprKind::Literal:
        if (e.lit.type() == Type::Integer)
            put(Op::PushInt, e.lit.rawInt(), 0, 1);
        else if (e.lit.type() == Type::Empty)
            put(Op::PushEmpty, 0, 0, 1);
        else
            put(Op::PushConst, constant(e.lit), 0, 1);
        return;
    case ExprKind::Missing: put(Op::PushConst, constant(Value::missing()), 0, 1); return;
    case ExprKind::Me:
        if (!m_cls)
            compileError(1037, e.line);
        put(Op::PushMe, 0, 0, 1);
        return;
    case ExprKind::New: {
        const int g = m_rt.findGlobal(e.name);
        if (g >= 0 && m_rt.m_globals[g].kind == GlobalKind::Class) {
            put(Op::NewObject, g, 0, 1);
        } else {
            put(Op::NewObject, -1 - nameConst(e.name), 0, 1);
        }
        return;
    }
    case ExprKind::Paren: expr(*e.a); return;
    case ExprKind::Name: {
        // A procedure, method, built-in or host member named alone is called.
        const Binding b = resolve(e.name);
        const bool callsIt = b.kind == Binding::Method || b.kind == Binding::Builtin
            || (b.kind == Binding::Global
                && (m_rt.m_globals[b.index].kind == GlobalKind::Proc
                    || m_rt.m_globals[b.index].kind == GlobalKind::HostMember));
        if (callsIt)
            call(e, false);
        else
            loadName(e, b);
        return;
    }
    case ExprKind::Member:
    case ExprKind::Call: call(e, false); return;
    case ExprKind::Unary:
        expr(*e.a);
        m_line = e.line;
        put(e.op == Tok::Not ? Op::Not : Op::Neg);
        return;
    case ExprKind::Binary: {
        Value folded;
        bool canFold = false;
        try {
            canFold = e.op != Tok::Amp && constantValue(e, &folded, false);
        } catch (const ScriptError &) {
            canFold = false; // the error is raised when the code runs
        }
        if (canFold) {
            put(Op::PushConst, constant(folded), 0, 1);
            return;
        }
        if (e.b->kind == ExprKind::Literal && e.b->lit.type() == Type::Integer) {
            Op k = Op::Nop;
            switch (e.op) {
            case Tok::Plus: k = Op::AddK; break;
            case Tok::Minus: k = Op::SubK; break;
            case Tok::Star: k = Op::MulK; break;
            case Tok::Mod: k = Op::ModK; break;
            case Tok::Backslash: k = Op::IntDivK; break;
            case Tok::Slash: k = e.b->lit.rawInt() != 0 ? Op::DivK : Op::Nop; break;
            default: break;
            }
            if (k != Op::Nop) {
                expr(*e.a);
                m_line = e.line;
                put(k, e.b->lit.rawInt(), 0, 0);
                return;
            }
        }
        const int la = localSlotOf(*e.a);
        const int lb = localSlotOf(*e.b);
        if (la >= 0 && lb >= 0 && lb <= 0xFFFF) {
            m_line = e.line;
            const Op fused = e.op == Tok::Plus ? Op::AddLL : e.op == Tok::Minus ? Op::SubLL
                : e.op == Tok::Star ? Op::MulLL : Op::Nop;
            if (fused != Op::Nop) {
                put(fused, la, lb, 1);
                return;
            }
            put(Op::LoadLocal2, la, lb, 2);
        } else if (la >= 0 && (e.op == Tok::Plus || e.op == Tok::Minus || e.op == Tok::Star)
                   && isPure(*e.b)) {
            // The local is read after the right operand, which cannot change it.
            expr(*e.b);
            m_line = e.line;
            put(e.op == Tok::Plus ? Op::LocalAdd : e.op == Tok::Minus ? Op::LocalSub : Op::LocalMul, la, 0, 0);
            return;
        } else {
            expr(*e.a);
            expr(*e.b);
        }
        m_line = e.line;
        Op op = Op::Nop;
        int flags = 0;
        switch (e.op) {
        case Tok::Plus: op = Op::Add; break;
        case Tok::Minus: op = Op::Sub; break;
        case Tok::Star: op = Op::Mul; break;
        case Tok::Slash: op = Op::Div; break;
        case Tok::Backslash: op = Op::IntDiv; break;
        case Tok::Mod: op = Op::Mod; break;
        case Tok::Caret: op = Op::Pow; break;
        case Tok::Amp: op = Op::Concat; break;
        case Tok::And: op = Op::And; break;
        case Tok::Or: op = Op::Or; break;
        case Tok::Xor: op = Op::Xor; break;
        case Tok::Eqv: op = Op::Eqv; break;
        case Tok::Imp: op = Op::Imp; break;
        case Tok::Is: op = Op::Is; break;
        case Tok::Eq: op = Op::Eq; break;
        case Tok::Ne: op = Op::Ne; break;
        case Tok::Lt: op = Op::Lt; break;
        case Tok::Gt: op = Op::Gt; break;
        case Tok::Le: op = Op::Le; break;
        case Tok::Ge: op = Op::Ge; break;
        default: compileError(ErrSyntax, e.line);
        }
        if (op >= Op::Eq && op <= Op::Ge)
            flags = (hardTyped(*e.a) ? 1 : 0) | (hardTyped(*e.b) ? 2 : 0);
        put(op, 0, flags, -1);
        return;
    }
    }
}

// Stores the value on top of the stack into target.
void Compiler::storeTo(Expr &target, bool isSet, int line)
{
    m_line = line;
    if (target.kind == ExprKind::Name) {
        const Binding b = resolve(target.name);
        switch (b.kind) {
        case Binding::Local:
        case Binding::Result: storeLocal(b.index); return;
        case Binding::Param: put(Op::StoreParam, b.index, 0, -1); return;
        case Binding::Field: put(Op::StoreField, b.index, 0, -1); return;
        case Binding::Up: put(Op::StoreUp, b.index, 0, -1); return;
        case Binding::Method: {
            // A property of the class assigned from inside it.
            put(Op::PushMe, 0, 0, 1);
            // [value me] -> [me value]: StoreMember expects the object first.
            put(Op::StoreMember, nameConst(target.name), (isSet ? kSetFlag : 0), -2);
            return;
        }
        case Binding::Global: {
            // A constant, a procedure or a class named as the target.
            const Global &g = m_rt.m_globals[b.index];
            if (g.kind != GlobalKind::Variable)
                raiseOnRun(ErrIllegalAssign);
            else
                put(g.declared ? Op::StoreGlobal : Op::StoreGlobalChecked, b.index, 0, -1);
            return;
        }
        case Binding::Unknown:
            if (m_module) {
                put(Op::StoreGlobalChecked, undeclaredGlobal(target.name), 0, -1);
            } else {
                put(Op::StoreName, nameConst(target.name), implicitLocal(target.name), -1);
            }
            return;
        default: raiseOnRun(ErrIllegalAssign); return;
        }
    }
    if (target.kind == ExprKind::Member) {
        // [value] -> need [obj value]
        memberObject(target.a.get(), line);
        put(Op::StoreMember, nameConst(target.name), (isSet ? kSetFlag : 0), -2);
        return;
    }
    if (target.kind == ExprKind::Call) {
        Expr &callee = *target.a;
        const int argc = int(target.args.size());
        const int setFlag = isSet ? kSetFlag : 0; // Set o(k) = v: the Property Set of o's default
        if (callee.kind == ExprKind::Name) {
            const Binding b = resolve(callee.name);
            if (b.kind == Binding::Local && !isSet) {
                if (!indexInPlace(Op::StoreIndexLocal1, Op::StoreIndexLocal2, b.index, target.args, -1)) {
                    args(target.args, false, nullptr);
                    put(Op::StoreIndexLocal, b.index, argc, -1 - argc);
                }
                return;
            }
            if (isVariable(b) && b.kind != Binding::Result) {
                refVariable(b, callee.name, line);
                values(target.args);
                put(Op::StoreIndex, 0, setFlag | argc, -2 - argc);
                return;
            }
            if (b.kind == Binding::Method) {
                put(Op::PushMe, 0, 0, 1);
                values(target.args);
                put(Op::StoreMember, nameConst(callee.name), (isSet ? kSetFlag : 0) | argc,
                     -2 - argc);
                return;
            }
            if (b.kind == Binding::Unknown) {
                values(target.args);
                put(Op::StoreNameIndex, nameConst(callee.name), setFlag | argc, -1 - argc);
                return;
            }
            compileError(ErrIllegalAssign, line);
        }
        if (callee.kind == ExprKind::Member) {
            memberObject(callee.a.get(), line);
            values(target.args);
            put(Op::StoreMember, nameConst(callee.name), (isSet ? kSetFlag : 0) | argc,
                 -2 - argc);
            return;
        }
        // d("x")("y") = v: the object the expression before the brackets gives.
        expr(callee);
        values(target.args);
        put(Op::StoreDefault, 0, setFlag | argc, -2 - argc);
        return;
    }
    compileError(ErrIllegalAssign, line);
}

void Compiler::varKindOf(const Binding &b, VarKind *kind, int *index, const QString &name)
{
    switch (b.kind) {
    case Binding::Local:
    case Binding::Result: *kind = VarKind::Local; *index = b.index; return;
    case Binding::Param: *kind = VarKind::Param; *index = b.index; return;
    case Binding::Field: *kind = VarKind::Field; *index = b.index; return;
    case Binding::Up: *kind = VarKind::Up; *index = b.index; return;
    case Binding::Global:
        if (m_rt.m_globals[b.index].kind != GlobalKind::Variable)
            compileError(1040, m_line);
        *kind = VarKind::Global;
        *index = b.index;
        return;
    case Binding::Unknown:
        if (m_module) {
            *kind = VarKind::Global;
            *index = m_rt.declareGlobal(name, GlobalKind::Variable);
            m_rt.m_globals[*index].declared = !m_rt.m_optionExplicit;
        } else {
            *kind = VarKind::Local;
            *index = implicitLocal(name);
        }
        return;
    default: compileError(1040, m_line);
    }
}

void Compiler::stmt(Stmt &s)
{
    m_line = s.line;
    resumePoint();
    switch (s.kind) {
    case StmtKind::Nop:
    case StmtKind::OptionExplicit: return;
    case StmtKind::Dim:
        // Declarations are made before the code runs (see declareLocals / module hoisting);
        // the arrays of the module and of procedures come to be where their Dim runs, as in
        // VBScript.
        if (m_arraysAtTheirDim)
            for (VarDecl &d : s.decls)
                if (d.isArray)
                    dimArrayInPlace(d);
        return;
    case StmtKind::Const:
        if (!m_module) {
            for (VarDecl &d : s.decls)
                m_localConsts.insert(d.name, declaredConstant(d, [this](Expr &e, Value *out) {
                                         return constantValue(e, out);
                                     }));
        }
        return;
    case StmtKind::Assign: {
        Expr &target = *s.target;
        Expr &value = *s.value;
        // i = i + k, x = x + e and s = s & a & b on locals: in place.
        if (!s.isSet && target.kind == ExprKind::Name && value.kind == ExprKind::Binary) {
            const Binding b = resolve(target.name);
            if (b.kind == Binding::Local) {
                if (value.op == Tok::Amp) {
                    std::vector<Expr *> parts;
                    Expr *node = &value;
                    while (node->kind == ExprKind::Binary && node->op == Tok::Amp) {
                        parts.push_back(node->b.get());
                        node = node->a.get();
                    }
                    bool ok = node->kind == ExprKind::Name && node->name == target.name;
                    for (Expr *e : parts)
                        ok = ok && isPure(*e);
                    if (ok) {
                        for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
                            expr(**it);
                            m_line = s.line;
                            put(Op::ConcatLocal, b.index, 0, -1);
                        }
                        return;
                    }
                }
                if ((value.op == Tok::Plus || value.op == Tok::Minus) && value.a->kind == ExprKind::Name
                    && value.a->name == target.name) {
                    if (value.op == Tok::Plus && value.b->kind == ExprKind::Literal
                        && value.b->lit.type() == Type::Integer) {
                        put(Op::AddLocalInt, b.index, std::uint16_t(value.b->lit.rawInt()), 0);
                        return;
                    }
                    if (isPure(*value.b)) {
                        expr(*value.b);
                        m_line = s.line;
                        put(value.op == Tok::Plus ? Op::AddLocal : Op::SubLocal, b.index, 0, -1);
                        return;
                    }
                }
            }
        }
        expr(value);
        m_line = s.line;
        if (s.isSet)
            put(Op::CheckObject);
        else if (value.kind == ExprKind::Name || value.kind == ExprKind::Call
                 || value.kind == ExprKind::Member || value.kind == ExprKind::Paren
                 || value.kind == ExprKind::New || value.kind == ExprKind::Me
                 || (value.kind == ExprKind::Literal && value.lit.isObject())) // x = Nothing
            put(Op::Deref);
        storeTo(target, s.isSet, s.line);
        return;
    }
    case StmtKind::Call: call(*s.target, true); return;
    case StmtKind::ReDim:
        for (ExprPtr &t : s.exprs) {
            Expr &callee = *t->a;
            if (callee.kind != ExprKind::Name)
                compileError(ErrSyntax, s.line);
            Binding b = resolve(callee.name);
            if (b.kind == Binding::Unknown && !m_module) {
                b.kind = Binding::Local;
                b.index = implicitLocal(callee.name);
            } else if (b.kind == Binding::Unknown) {
                b.kind = Binding::Global;
                b.index = m_rt.declareGlobal(callee.name, GlobalKind::Variable);
            }
            if (!isVariable(b))
                compileError(ErrIllegalAssign, s.line);
            refVariable(b, callee.name, s.line);
            values(t->args);
            const int n = int(t->args.size());
            if (n > 60)
                compileError(ErrSubscript, s.line);
            put(Op::ReDim, fixedBounds(b), n | (s.preserve ? kPreserve : 0), -1 - n);
        }
        return;
    case StmtKind::Erase:
        for (ExprPtr &t : s.exprs) {
            if (t->kind != ExprKind::Name)
                compileError(ErrTypeMismatch, s.line);
            const Binding b = resolve(t->name);
            if (!isVariable(b) && b.kind != Binding::Unknown) // undeclared: checked when it runs
                compileError(ErrTypeMismatch, s.line);
            refVariable(b, t->name, s.line);
            put(Op::Erase, fixedBounds(b), 0, -1);
        }
        return;
    case StmtKind::If: {
        std::vector<int> ends;
        for (size_t i = 0; i < s.conds.size(); ++i) {
            if (i > 0) {
                m_line = s.conds[i]->line;
                resumePoint();
            }
            const int start = here();
            expr(*s.conds[i]);
            const int jf = putJumpIfFalse(start);
            block(s.blocks[i]);
            if (i + 1 < s.conds.size() || s.hasElse) {
                resumePoint();
                ends.push_back(put(Op::Jump));
            }
            patch(jf, here());
        }
        if (s.hasElse)
            block(s.elseBlock);
        patchHere(ends);
        return;
    }
    case StmtKind::Select: {
        const int sel = hidden();
        expr(*s.value);
        put(Op::StoreLocal, sel, 0, -1);
        // The selected value compared with a case's value.
        auto compare = [&](Expr &value, Op op) {
            const int hard = hardTyped(value) ? 2 : 0;
            put(Op::LoadLocal, sel, 0, 1);
            expr(value);
            put(op, 0, hard, -1);
        };
        std::vector<int> ends;
        for (CaseClause &c : s.cases) {
            m_line = c.line;
            std::vector<int> toBody;
            for (CaseClause::Item &it : c.items) {
                if (it.kind == 0) {
                    compare(*it.a, Op::Eq);
                    toBody.push_back(put(Op::JumpIfTrue, 0, 0, -1));
                } else if (it.kind == 1) {
                    compare(*it.a, Op::Ge);
                    const int skip = put(Op::JumpIfFalse, 0, 0, -1);
                    compare(*it.b, Op::Le);
                    toBody.push_back(put(Op::JumpIfTrue, 0, 0, -1));
                    patch(skip, here());
                } else {
                    Op op = Op::Eq;
                    switch (it.op) {
                    case Tok::Ne: op = Op::Ne; break;
                    case Tok::Lt: op = Op::Lt; break;
                    case Tok::Gt: op = Op::Gt; break;
                    case Tok::Le: op = Op::Le; break;
                    case Tok::Ge: op = Op::Ge; break;
                    default: break;
                    }
                    compare(*it.a, op);
                    toBody.push_back(put(Op::JumpIfTrue, 0, 0, -1));
                }
            }
            const int skipBody = put(Op::Jump);
            patchHere(toBody);
            block(c.body);
            resumePoint();
            ends.push_back(put(Op::Jump));
            patch(skipBody, here());
        }
        if (s.hasElse)
            block(s.elseBlock);
        patchHere(ends);
        clearHidden(sel);
        return;
    }
    case StmtKind::For: {
        VarKind kind;
        int index = 0;
        const Binding counter = resolve(s.name);
        if (counter.kind == Binding::Unknown && !m_module) {
            // A counter undeclared in the procedure is found when the loop starts, as any name
            // unknown when the procedure was compiled: a module variable made since, else an
            // implicit local (under Option Explicit, an error). The loop works on it through a
            // reference.
            index = hidden();
            kind = VarKind::Param;
            refVariable(counter, s.name, s.line);
            put(Op::StoreLocal, index, 0, -1);
        } else {
            if (counter.kind == Binding::Unknown && m_rt.m_optionExplicit) {
                // An undeclared counter is an error when the loop starts, as any undeclared name.
                Expr read;
                read.kind = ExprKind::Name;
                read.name = s.name;
                read.line = s.line;
                expr(read);
                put(Op::Pop, 0, 0, -1);
            }
            varKindOf(counter, &kind, &index, s.name);
        }
        const int h = hidden();
        hidden(); // step slot
        expr(*s.from);
        expr(*s.to);
        if (s.step)
            expr(*s.step);
        else
            put(Op::PushInt, 1, 0, 1);
        m_line = s.line;
        put(Op::ForPrep, index, int(kind), -3);
        put(Op::Extra, h);
        const int exitAt = put(Op::Extra, 0);
        const int bodyStart = here();
        m_loops.push_back(LoopInfo{LoopInfo::For, {}});
        block(s.body);
        m_line = s.line;
        resumePoint();
        put(Op::ForNext, index, int(kind));
        put(Op::Extra, h);
        put(Op::Extra, bodyStart);
        patch(exitAt, here());
        endLoop();
        return;
    }
    case StmtKind::ForEach: {
        const int h = hidden();
        hidden();
        const int fromCollection = hidden(); // ForEachPrep: whether a collection is walked
        expr(*s.value);
        m_line = s.line;
        put(Op::ForEachPrep, h, 0, -1);
        const int exit1 = put(Op::Extra, 0);
        const int loop = here();
        resumePoint();
        put(Op::ForEachNext, h, 0, 1);
        const int exit2 = put(Op::Extra, 0);
        Expr target;
        target.kind = ExprKind::Name;
        target.name = s.name;
        target.line = s.line;
        storeTo(target, true, s.line);
        m_loops.push_back(LoopInfo{LoopInfo::For, {}});
        block(s.body);
        m_line = s.line;
        resumePoint();
        put(Op::Jump, loop);
        patch(exit1, here());
        patch(exit2, here());
        // A collection walked to its end leaves the variable Empty, as VBScript's enumeration
        // does; an array leaves its last element.
        put(Op::LoadLocal, fromCollection, 0, 1);
        const int keep = put(Op::JumpIfFalse, 0, 0, -1);
        put(Op::PushEmpty, 0, 0, 1);
        storeTo(target, true, s.line);
        patch(keep, here());
        endLoop();
        clearHidden(h);
        return;
    }
    case StmtKind::Do:
    case StmtKind::While: {
        const int form = s.kind == StmtKind::While ? 1 : s.doForm;
        const int top = here();
        m_loops.push_back(LoopInfo{s.kind == StmtKind::While ? LoopInfo::While : LoopInfo::Do, {}});
        int exitJump = -1;
        if (form == 1) {
            expr(*s.value);
            exitJump = s.until ? put(Op::JumpIfTrue, 0, 0, -1) : putJumpIfFalse(top);
        }
        block(s.body);
        m_line = s.line;
        if (form == 2) {
            resumePoint();
            expr(*s.value);
            put(s.until ? Op::JumpIfFalse : Op::JumpIfTrue, top, 0, -1);
        } else {
            resumePoint();
            put(Op::Jump, top);
        }
        if (exitJump >= 0)
            patch(exitJump, here());
        endLoop();
        return;
    }
    case StmtKind::Exit: {
        if (s.exitKind == Tok::Do || s.exitKind == Tok::For) {
            const LoopInfo::Kind want = s.exitKind == Tok::For ? LoopInfo::For : LoopInfo::Do;
            for (auto it = m_loops.rbegin(); it != m_loops.rend(); ++it) {
                if (it->kind == want) {
                    it->exits.push_back(put(Op::Jump));
                    return;
                }
            }
            compileError(1039, s.line);
        }
        const bool ok = (s.exitKind == Tok::Sub && m_p->kind == ProcKindRt::Sub)
            || (s.exitKind == Tok::Function && m_p->kind == ProcKindRt::Function)
            || (s.exitKind == Tok::Get
                && (m_p->kind == ProcKindRt::PropertyGet || m_p->kind == ProcKindRt::PropertyLet
                    || m_p->kind == ProcKindRt::PropertySet));
        if (!ok)
            compileError(1039, s.line);
        clearErr();
        m_procExits.push_back(put(Op::Jump));
        return;
    }
    case StmtKind::With: {
        const int slot = hidden();
        expr(*s.value);
        put(Op::StoreLocal, slot, 0, -1);
        m_withSlots.push_back(slot);
        block(s.body);
        m_withSlots.pop_back();
        resumePoint();
        clearHidden(slot);
        return;
    }
    case StmtKind::OnErrorResumeNext: put(Op::OnErrorResumeNext); return;
    case StmtKind::OnErrorGoto0: put(Op::OnErrorGoto0); return;
    case StmtKind::Randomize: {
        const int id = findBuiltin(QStringLiteral("randomize"));
        if (s.value) {
            expr(*s.value);
            put(Op::CallBuiltin, id, 1 | kDiscard, -1);
        } else {
            put(Op::CallBuiltin, id, kDiscard, 0);
        }
        return;
    }
    }
}

void Compiler::compileBody(const Block &body)
{
    block(body);
}

void Compiler::compileExprBody(Expr &e)
{
    resumePoint();
    expr(e);
}

void Compiler::finish()
{
    patchHere(m_procExits);
    resumePoint();
    put(Op::Return);
}

// --- declarations ----------------------------------------------------------------------

std::int32_t boundValue(Runtime &rt, Expr &e, const TextIndex<Value> &consts)
{
    Value v;
    bool ok = false;
    if (e.kind == ExprKind::Literal) {
        v = e.lit;
        ok = true;
    } else if (e.kind == ExprKind::Name) {
        const auto it = consts.constFind(e.name);
        if (it != consts.constEnd()) {
            v = *it;
            ok = true;
        } else {
            const int g = rt.findGlobal(e.name);
            if (g >= 0 && rt.m_globals[g].kind == GlobalKind::Const) {
                v = rt.m_globals[g].value;
                ok = true;
            }
        }
    } else if (e.kind == ExprKind::Unary && e.op == Tok::Minus && e.a->kind == ExprKind::Literal) {
        v = opNeg(e.a->lit);
        ok = true;
    }
    if (!ok || !v.isNumeric())
        compileError(1026, e.line);
    const double d = toDouble(v);
    if (d < -1 || d > 100000000)
        compileError(ErrOutOfMemory, e.line);
    return std::int32_t(d);
}

ArrayInit arrayInit(Runtime &rt, VarDecl &d, VarKind kind, int index,
                    const TextIndex<Value> &consts)
{
    ArrayInit ai;
    ai.kind = kind;
    ai.index = index;
    if (d.bounds.size() > 60)
        compileError(ErrSubscript, d.line);
    for (ExprPtr &b : d.bounds)
        ai.uppers.push_back(boundValue(rt, *b, consts));
    return ai;
}

// The array of a Dim, made when the Dim first runs (a variable already holding an array keeps
// it, as when the Dim runs again in a loop). A procedure's array takes the bounds its
// declaration checked before the body was compiled.
void Compiler::dimArrayInPlace(VarDecl &d)
{
    m_line = d.line;
    std::vector<std::int32_t> uppers;
    Binding b{Binding::Local, 0, Value()};
    if (m_module) {
        // A module variable; in code Execute runs inside a procedure, the variable the name
        // reaches there.
        b = resolve(d.name);
        uppers = arrayInit(m_rt, d, VarKind::Global, b.index, {}).uppers;
    } else {
        b.index = m_p->localIndex.value(d.name);
        for (const ArrayInit &ai : m_p->arrayInits)
            if (ai.index == b.index)
                uppers = ai.uppers;
    }
    refVariable(b, d.name, d.line); // IsArray takes the value the reference reaches
    put(Op::CallBuiltin, findBuiltin(QStringLiteral("isarray")), 1, 0);
    const int made = put(Op::JumpIfTrue, 0, 0, -1);
    refVariable(b, d.name, d.line);
    for (std::int32_t u : uppers)
        put(Op::PushConst, constant(Value::lng(u)), 0, 1);
    const int n = int(uppers.size());
    put(Op::ReDim, kBoundsDynamic, n, -1 - n);
    patch(made, here());
}

// Walks a block for the statements of one kind (any depth: Dim and Const declarations are
// procedure-wide).
template <typename F>
void forEachOfKind(Block &b, StmtKind kind, F &&f)
{
    for (StmtPtr &s : b) {
        if (s->kind == kind)
            f(*s);
        for (Block &inner : s->blocks)
            forEachOfKind(inner, kind, f);
        forEachOfKind(s->body, kind, f);
        forEachOfKind(s->elseBlock, kind, f);
        for (CaseClause &c : s->cases)
            forEachOfKind(c.body, kind, f);
    }
}

// Where a class member keeps its procedure of kind k.
Proto *&memberProc(ClassInfo::Member &m, ProcKind k)
{
    switch (k) {
    case ProcKind::PropertyGet: return m.get;
    case ProcKind::PropertyLet: return m.let;
    case ProcKind::PropertySet: return m.set;
    default: return m.method;
    }
}

ProcKindRt rtKind(ProcKind k)
{
    switch (k) {
    case ProcKind::Sub: return ProcKindRt::Sub;
    case ProcKind::Function: return ProcKindRt::Function;
    case ProcKind::PropertyGet: return ProcKindRt::PropertyGet;
    case ProcKind::PropertyLet: return ProcKindRt::PropertyLet;
    case ProcKind::PropertySet: return ProcKindRt::PropertySet;
    }
    return ProcKindRt::Sub;
}

Proto *newProto(Runtime &rt, const ProcDecl &d, int chunk)
{
    auto p = std::make_unique<Proto>();
    p->name = d.name;
    p->raw = d.raw;
    p->kind = rtKind(d.kind);
    p->nparams = int(d.params.size());
    p->isPublic = d.isPublic;
    p->chunk = chunk;
    for (int i = 0; i < p->nparams; ++i) {
        p->localIndex.insert(d.params[i].name, i);
        p->byVal.push_back(d.params[i].byVal);
    }
    p->nlocals = p->nparams;
    if (p->kind == ProcKindRt::Function || p->kind == ProcKindRt::PropertyGet)
        p->resultSlot = p->nlocals++;
    Proto *raw = p.get();
    rt.m_protos.push_back(std::move(p));
    return raw;
}

void compileProcBody(Runtime &rt, Proto *p, ProcDecl &d, ClassInfo *cls)
{
    p->cls = cls;
    Compiler c(rt, p, cls, nullptr);
    // Local constants first (usable in Dim bounds), then local variables.
    forEachOfKind(d.body, StmtKind::Const, [&](Stmt &s) {
        for (VarDecl &v : s.decls) {
            Value val;
            Expr &e = *v.bounds[0];
            if (e.kind == ExprKind::Literal)
                val = e.lit;
            else if (e.kind == ExprKind::Unary && e.op == Tok::Minus && e.a->kind == ExprKind::Literal)
                val = opNeg(e.a->lit);
            else
                continue; // compiled in place (may refer to other constants)
            c.m_localConsts.insert(v.name, val);
        }
    });
    forEachOfKind(d.body, StmtKind::Dim, [&](Stmt &s) {
        for (VarDecl &v : s.decls) {
            if (p->localIndex.contains(v.name) && p->localIndex.value(v.name) < p->nparams)
                compileError(ErrNameRedefined, v.line);
            if (p->localIndex.contains(v.name))
                compileError(ErrNameRedefined, v.line);
            const int slot = p->nlocals++;
            p->localIndex.insert(v.name, slot);
            if (v.isArray)
                p->arrayInits.push_back(arrayInit(rt, v, VarKind::Local, slot, c.m_localConsts));
        }
    });
    // ReDim of a name that is no local, field, module variable nor the function's own result
    // declares a local array, as Dim would.
    forEachOfKind(d.body, StmtKind::ReDim, [&](Stmt &s) {
        for (ExprPtr &t : s.exprs) {
            if (t->kind != ExprKind::Call || t->a->kind != ExprKind::Name)
                continue;
            const QString &name = t->a->name;
            const bool known = p->localIndex.contains(name) || c.m_localConsts.contains(name)
                || (cls && cls->memberIndex.contains(name)) || rt.findGlobal(name) >= 0
                || (p->resultSlot >= 0 && name == p->name);
            if (!known)
                p->localIndex.insert(name, p->nlocals++);
        }
    });
    c.m_arraysAtTheirDim = true;
    c.compileBody(d.body);
    c.finish();
}

// A script declares each module-level name once: two Dim of one name, a Dim and a Sub, a
// Const and a Class ... are refused at the later one (a Property Get and its Let may share
// a name, and a Sub or Function defined again replaces the earlier one, as in VBScript). Code
// added later (ExecuteGlobal, more code) may declare the same names again.
void checkNamesDeclaredOnce(Program &prog)
{
    struct Decl {
        int line;
        QString name;
        int property; // the ProcKind of a property procedure, -1 otherwise
    };
    std::vector<Decl> decls;
    for (auto &cd : prog.classes)
        decls.push_back({cd->line, cd->name, -1});
    constexpr int kProcedure = -2;
    for (auto &pd : prog.procs) {
        const bool property = pd->kind != ProcKind::Sub && pd->kind != ProcKind::Function;
        decls.push_back({pd->line, pd->name, property ? int(pd->kind) : kProcedure});
    }
    for (StmtKind kind : {StmtKind::Const, StmtKind::Dim})
        forEachOfKind(prog.statements, kind, [&](Stmt &s) {
            for (VarDecl &v : s.decls)
                decls.push_back({v.line, v.name, -1});
        });
    std::stable_sort(decls.begin(), decls.end(), [](const Decl &a, const Decl &b) { return a.line < b.line; });
    TextIndex<std::vector<int>> seen; // name -> property kinds so far (-1 for others)
    for (const Decl &d : decls) {
        std::vector<int> &kinds = seen[d.name];
        for (int k : kinds)
            if (k == d.property ? k != kProcedure : (k < 0 || d.property < 0))
                compileError(ErrNameRedefined, d.line);
        kinds.push_back(d.property);
    }
}

} // namespace

Proto *compileChunk(Runtime &rt, Program &prog, Frame *scope)
{
    const int chunk = ++rt.m_chunkCount;
    checkNamesDeclaredOnce(prog);
    if (prog.optionExplicit)
        rt.m_optionExplicit = true;
    auto bodyOwner = std::make_unique<Proto>();
    Proto *body = bodyOwner.get();
    body->kind = ProcKindRt::Chunk;
    body->chunk = chunk;
    rt.m_protos.push_back(std::move(bodyOwner));

    Proto *const proc = scope ? scope->localsProto() : nullptr; // Execute inside a procedure
    const bool inProc = proc != nullptr;

    // Classes
    std::vector<std::pair<ClassInfo *, ClassDecl *>> classes;
    for (auto &cd : prog.classes) {
        auto ci = std::make_unique<ClassInfo>();
        ci->name = cd->name;
        ci->raw = cd->raw;
        for (size_t i = 0; i < cd->fields.size(); ++i) {
            VarDecl &f = cd->fields[i];
            if (ci->memberIndex.contains(f.name))
                compileError(ErrNameRedefined, f.line);
            ClassInfo::Member m;
            m.name = f.name;
            m.isPublic = cd->fieldPublic[i];
            m.field = ci->fieldCount++;
            ci->memberIndex.insert(f.name, int(ci->members.size()));
            ci->members.push_back(m);
            if (f.isArray)
                ci->fieldArrays.push_back(arrayInit(rt, f, VarKind::Field, m.field, {}));
        }
        for (auto &md : cd->methods) {
            Proto *p = newProto(rt, *md, chunk);
            int idx = -1;
            const auto it = ci->memberIndex.constFind(md->name);
            if (it != ci->memberIndex.constEnd()) {
                idx = *it;
                ClassInfo::Member &m = ci->members[idx];
                const bool clash = m.field >= 0 || m.method
                    || (md->kind == ProcKind::Sub || md->kind == ProcKind::Function)
                    || memberProc(m, md->kind);
                if (clash)
                    compileError(ErrNameRedefined, md->line);
            } else {
                ClassInfo::Member m;
                m.name = md->name;
                m.isPublic = md->isPublic;
                idx = int(ci->members.size());
                ci->memberIndex.insert(md->name, idx);
                ci->members.push_back(m);
            }
            ClassInfo::Member &m = ci->members[idx];
            if (md->isPublic)
                m.isPublic = true;
            memberProc(m, md->kind) = p;
            if (md->isDefault) {
                if (ci->defaultMember >= 0 && ci->defaultMember != idx)
                    compileError(1052, md->line);
                ci->defaultMember = idx;
            }
            const bool initialize = md->name == QLatin1String("class_initialize");
            if ((initialize || md->name == QLatin1String("class_terminate")) && md->kind == ProcKind::Sub) {
                if (!md->params.empty())
                    compileError(1053, md->line);
                (initialize ? ci->initialize : ci->terminate) = p;
            }
        }
        const int g = rt.declareGlobal(cd->name, GlobalKind::Class);
        Global &gl = rt.m_globals[g];
        if (gl.kind != GlobalKind::Class && gl.kind != GlobalKind::Variable)
            compileError(ErrNameRedefined, cd->line);
        gl.kind = GlobalKind::Class;
        gl.cls = ci.get();
        classes.emplace_back(ci.get(), cd.get());
        rt.m_classes.push_back(std::move(ci));
    }

    // Procedures
    std::vector<std::pair<Proto *, ProcDecl *>> procs;
    for (auto &pd : prog.procs) {
        Proto *p = newProto(rt, *pd, chunk);
        const int g = rt.declareGlobal(pd->name, GlobalKind::Proc);
        Global &gl = rt.m_globals[g];
        if (gl.kind == GlobalKind::Const || gl.kind == GlobalKind::Class
            || (gl.kind == GlobalKind::Variable && gl.declared && gl.proc == nullptr
                && !gl.value.isEmpty()))
            compileError(ErrNameRedefined, pd->line);
        gl.kind = GlobalKind::Proc;
        gl.proc = p;
        gl.declared = true;
        procs.emplace_back(p, pd.get());
    }

    Compiler top(rt, body, nullptr, scope);
    top.m_arraysAtTheirDim = true;
    // Module-level constants and variables (or locals of the frame Execute runs in).
    auto moduleConstant = [&rt, &top](const QString &name, Value *out) {
        const auto c = top.m_localConsts.constFind(name);
        if (c != top.m_localConsts.constEnd()) {
            *out = *c;
            return true;
        }
        const int g = rt.findGlobal(name);
        if (g >= 0 && rt.m_globals[g].kind == GlobalKind::Const) {
            *out = rt.m_globals[g].value;
            return true;
        }
        return findConstant(name, out);
    };
    forEachOfKind(prog.statements, StmtKind::Const, [&](Stmt &s) {
        for (VarDecl &v : s.decls) {
            const Value val = declaredConstant(v, [&](Expr &e, Value *out) {
                return foldConstant(e, out, moduleConstant);
            });
            if (inProc) {
                top.m_localConsts.insert(v.name, val);
                continue;
            }
            if (!rt.declareConstant(v.name, val))
                compileError(ErrNameRedefined, v.line);
        }
    });
    if (!inProc) {
        forEachOfKind(prog.statements, StmtKind::Dim, [&](Stmt &s) {
            for (VarDecl &v : s.decls) {
                const int g = rt.declareGlobal(v.name, GlobalKind::Variable);
                Global &gl = rt.m_globals[g];
                if (gl.kind != GlobalKind::Variable && gl.kind != GlobalKind::HostMember
                    && gl.kind != GlobalKind::HostObject)
                    compileError(ErrNameRedefined, v.line);
                gl.kind = GlobalKind::Variable;
                gl.declared = true;
                if (v.isArray) {
                    arrayInit(rt, v, VarKind::Global, g, {}); // checks the bounds
                    gl.fixedArray = !v.bounds.empty();
                }
            }
        });
    } else {
        // Execute inside a procedure: new variables are locals of the executed code.
        forEachOfKind(prog.statements, StmtKind::Dim, [&](Stmt &s) {
            for (VarDecl &v : s.decls) {
                if (proc->localIndex.contains(v.name) || proc->implicitIndex.contains(v.name)
                    || body->localIndex.contains(v.name))
                    continue;
                body->localIndex.insert(v.name, body->nlocals++);
            }
        });
    }

    for (auto &[p, d] : procs)
        compileProcBody(rt, p, *d, nullptr);
    for (auto &[ci, cd] : classes)
        for (size_t i = 0; i < cd->methods.size(); ++i) {
            // Methods were created in order; find each by name and kind.
            ProcDecl &md = *cd->methods[i];
            ClassInfo::Member &m = ci->members[ci->memberIndex.value(md.name)];
            compileProcBody(rt, memberProc(m, md.kind), md, ci);
        }

    top.compileBody(prog.statements);
    top.finish();
    return body;
}

Proto *compileEval(Runtime &rt, Expr &e, Frame *scope)
{
    std::unique_ptr<Proto> owner = rt.newProto();
    Proto *p = owner.get();
    p->kind = ProcKindRt::Eval;
    p->chunk = ++rt.m_chunkCount;
    rt.m_protos.push_back(std::move(owner));
    Compiler c(rt, p, nullptr, scope);
    c.compileExprBody(e);
    c.finish();
    return p;
}

} // namespace Quillex
