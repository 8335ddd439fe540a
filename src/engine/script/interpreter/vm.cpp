// Quillex virtual machine: the instruction loop, with fast paths for whole numbers and
// doubles, and the On Error Resume Next recovery of each frame.
#include "runtime.h"

#include "convert.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

// With GCC and Clang the instruction loop jumps straight from one handler to the next through
// a table of label addresses (one indirect jump per handler, no range check); elsewhere it
// goes through the switch.
#if defined(__GNUC__)
#define QX_THREADED 1
#define QX_CASE(name) case Op::name: L_##name:
// The end of a frequent handler: the next instruction's dispatch, repeated in each such
// handler (each jump then learns its own successors).
#define QX_NEXT                                                                                  \
    do {                                                                                         \
        in = ip++;                                                                               \
        goto *kLabels[size_t(in->op)];                                                           \
    } while (0)
#else
#define QX_THREADED 0
#define QX_CASE(name) case Op::name:
#define QX_NEXT break
#endif

namespace Quillex {

namespace {

inline bool isIntLike(Type t) { return t == Type::Integer || t == Type::Long; }

inline long long intOf(const Value &v)
{
    return v.rawWhole();
}

// Integer, Long and Double: the subtypes whose arithmetic the loop does inline (a Double
// result when one of them is a Double, as the general operators give).
constexpr unsigned kInlineNumbers = (1u << unsigned(Type::Integer)) | (1u << unsigned(Type::Long))
    | (1u << unsigned(Type::Double));

inline bool inlineNumbers(Type a, Type b)
{
    return (((1u << unsigned(a)) | (1u << unsigned(b))) & ~kInlineNumbers) == 0;
}

inline double dblOf(const Value &v)
{
    return v.type() == Type::Double ? v.rawDouble() : double(intOf(v));
}

// A Double result computed inline stands when it is in range; out of range the general
// operator computes it again and raises the overflow.
inline bool inRange(double r)
{
    // Not every exponent bit set: neither an infinity nor a NaN. Tested on the bits, with no
    // constant to load from memory, as it runs after every inline Double operation.
    return (std::bit_cast<std::uint64_t>(r) << 1) < (std::uint64_t{0x7ff} << 53);
}

// Quotient and remainder of two whole numbers of the Long range, divisor neither 0 nor -1:
// a 32-bit division costs a fraction of a 64-bit one.
inline long long quot32(long long x, long long y) { return std::int32_t(x) / std::int32_t(y); }
inline long long rem32(long long x, long long y) { return std::int32_t(x) % std::int32_t(y); }

// Stores a whole-number result of two Integer/Long operands into x, which holds a number.
inline void setWhole(Value &x, long long r, Type a, Type b)
{
    if (a == Type::Integer && b == Type::Integer && r >= -32768 && r <= 32767)
        x.overwriteInteger(std::int16_t(r));
    else if (r >= -2147483648LL && r <= 2147483647LL)
        x.overwriteLong(std::int32_t(r));
    else
        x = Value::dbl(double(r));
}

// The forms of Add, Sub and Mul: on whole numbers, on doubles and the general VBScript
// operator.
struct AddOp {
    static long long whole(long long x, long long y) { return x + y; }
    static double real(double x, double y) { return x + y; }
    static Value general(const Value &x, const Value &y) { return opAdd(x, y); }
};
struct SubOp {
    static long long whole(long long x, long long y) { return x - y; }
    static double real(double x, double y) { return x - y; }
    static Value general(const Value &x, const Value &y) { return opSub(x, y); }
};
struct MulOp {
    static long long whole(long long x, long long y) { return x * y; }
    static double real(double x, double y) { return x * y; }
    static Value general(const Value &x, const Value &y) { return opMul(x, y); }
};

// dst = a op b (dst may be a or b): whole and Double operands computed in place (true, dst
// then holds a number), anything else through the general operator (false).
template <typename Arith>
[[gnu::always_inline]] inline bool arithTo(Value &dst, const Value &a, const Value &b)
{
    if (isIntLike(a.type()) && isIntLike(b.type())) {
        setWhole(dst, Arith::whole(intOf(a), intOf(b)), a.type(), b.type());
        return true;
    }
    if (inlineNumbers(a.type(), b.type())) {
        const double r = Arith::real(dblOf(a), dblOf(b));
        if (inRange(r)) [[likely]] {
            dst.overwriteDouble(r);
            return true;
        }
    }
    dst = Arith::general(a, b);
    return false;
}

// dst = a op (the top of the stack), which it pops.
template <typename Arith>
[[gnu::always_inline]] inline void arithPop(Value &dst, const Value &a, Value *&sp)
{
    if (arithTo<Arith>(dst, a, sp[-1]))
        (--sp)->overwriteEmpty();
    else
        *--sp = Value();
}

// Add, Sub and Mul on the top two stack values, the result in place of the left one.
template <typename Arith>
[[gnu::always_inline]] inline void binaryArith(Value *&sp)
{
    arithPop<Arith>(sp[-2], sp[-2], sp);
}

// The array of v for writing (see Runtime::arrayToWrite), without a call when it is not shared.
[[gnu::always_inline]] inline ArrayObj *writableArray(Runtime &rt, Value &v)
{
    ArrayObj *a = v.rawArray();
    return a->m_refs > 1 ? rt.arrayToWrite(v) : a;
}

// The element at whole-number indices (Integer or Long) of an array of as many dimensions,
// error 9 when one is out of range; nullptr when an index is of another subtype or the count
// differs, for the general path to decide. index(i) is the i-th index.
template <typename Index>
[[gnu::always_inline]] inline Value *wholeElementOf(ArrayObj *arr, int n, Index index)
{
    if (n == 0 || n != int(arr->m_dims.size()))
        return nullptr;
    const ArrayObj::Dim *dim = arr->m_dims.data();
    long long flat = 0;
    bool inside = true;
    for (int i = 0; i < n; ++i) {
        const Value &x = index(i);
        if (!isIntLike(x.type()))
            return nullptr;
        const long long off = intOf(x) - dim[i].lower;
        inside &= std::uint64_t(off) < std::uint64_t(dim[i].count); // 0 <= off < count
        flat = flat * dim[i].count + off;
    }
    if (!inside)
        raiseError(ErrSubscript);
    return &arr->m_data[size_t(flat)];
}

// The same with the indices side by side on the stack.
[[gnu::always_inline]] inline Value *wholeElement(ArrayObj *arr, const Value *idx, int n)
{
    return wholeElementOf(arr, n, [idx](int i) -> const Value & { return idx[i]; });
}

// The indices of IndexLocal1/2 and StoreIndexLocal1/2: the locals at slots i and j.
struct IndexLocals {
    const Value *base;
    int i, j;
    const Value &operator()(int k) const { return base[k == 0 ? i : j]; }
};

// The comparison of the top two stack values for a compare-and-jump (rel applied to the
// order -1, 0, 1 of the operands; false when a Null takes part); pops both.
template <typename Rel>
[[gnu::always_inline]] inline bool compareAndPop(Value *&sp, Rel rel, int hard)
{
    Value &a = sp[-2];
    Value &b = sp[-1];
    if (isIntLike(a.type()) && isIntLike(b.type())) {
        const bool r = rel(intOf(a), intOf(b));
        a.overwriteEmpty();
        b.overwriteEmpty();
        sp -= 2;
        return r;
    }
    int c;
    if (inlineNumbers(a.type(), b.type())) {
        const double x = dblOf(a), y = dblOf(b);
        c = x < y ? -1 : (x > y ? 1 : 0);
        a.overwriteEmpty();
        b.overwriteEmpty();
    } else {
        c = compareValues(a, b, hard);
        a = Value();
        b = Value();
    }
    sp -= 2;
    return c != 2 && rel(c, 0);
}

inline bool truth(const Value &v)
{
    if (v.type() == Type::Boolean)
        return v.rawBool();
    if (v.isNull())
        return false;
    return toBool(v);
}

// Empties the stack from to up to sp, which then points at to.
[[gnu::always_inline]] inline void clearDownTo(Value *&sp, Value *to)
{
    for (Value *v = to; v < sp; ++v)
        v->clear();
    sp = to;
}

// Puts e, the element that the indices at args up to sp designate, in their place.
[[gnu::always_inline]] inline void replaceIndices(Value *&sp, Value *args, const Value &e)
{
    for (Value *v = args + 1; v < sp; ++v)
        v->overwriteEmpty();
    args->initFrom(e);
    sp = args + 1;
}

// The object that objv holds and its member called name: error 424, 91 or 438 without them.
Object *memberOf(const Value &objv, const QString &name, int *member)
{
    if (!objv.isObject())
        raiseError(ErrObjectRequired);
    Object *o = objv.rawObject();
    if (!o)
        raiseError(ErrObjectNotSet);
    *member = o->findMember(name);
    if (*member == Object::kNoMember)
        raiseError(ErrNoSuchMember, errorDescription(ErrNoSuchMember) + QStringLiteral(": '") + name
                       + QLatin1Char('\''));
    return o;
}

// As memberOf, for the member call at pc of p: the member found there is kept with the kind of
// object it was found on (Object::memberSpace), so that the next call on an object of that
// kind skips the lookup by name.
[[gnu::noinline]] Object *memberAt(Proto *p, std::size_t pc, const Value &objv, int *member)
{
    Object *o = objv.isObject() ? objv.rawObject() : nullptr;
    const void *space = o ? o->memberSpace() : nullptr;
    if (space && pc < p->memberHints.size() && p->memberHints[pc].space == space) {
        *member = p->memberHints[pc].member;
        return o;
    }
    memberOf(objv, p->names[size_t(p->code[pc].a)], member);
    if (space) {
        if (p->memberHints.size() != p->code.size())
            p->memberHints.assign(p->code.size(), MemberHint{});
        p->memberHints[pc] = MemberHint{space, *member};
    }
    return o;
}

// The value of a global read as a name: what its procedure or host member gives, called with
// no arguments (placed from args), or its value.
Value globalValue(Runtime &rt, int g, Value *args)
{
    const Global &gl = rt.m_globals[size_t(g)];
    if (gl.kind == GlobalKind::Proc || gl.kind == GlobalKind::HostMember)
        return rt.callGlobal(g, args, 0);
    return gl.value;
}

// Drops the last pin (an array and the slot of a reference into it), unlocking the array.
void dropPin(std::vector<Value> &pins)
{
    pins.pop_back();
    Value &arr = pins.back();
    if (arr.isArray())
        --arr.rawArray()->m_locks;
    pins.pop_back();
}

// The truth of the top of the stack, which it pops.
[[gnu::always_inline]] inline bool popTruth(Value *&sp)
{
    if (sp[-1].type() == Type::Boolean) {
        const bool t = sp[-1].rawBool();
        (--sp)->overwriteEmpty();
        return t;
    }
    const bool t = truth(sp[-1]);
    *--sp = Value();
    return t;
}

// Element of an array for the given index values, or nullptr (error 9 raised by caller).
Value *elementOf(ArrayObj *arr, Value *idx, int n)
{
    if (n == 1 && arr->m_dims.size() == 1) {
        const Value &i = idx[0].deref();
        long long k;
        if (i.type() == Type::Integer)
            k = i.rawInt();
        else if (i.type() == Type::Long)
            k = i.rawLong();
        else
            k = toLong(i);
        k -= arr->m_dims[0].lower;
        if (k < 0 || k >= arr->m_dims[0].count)
            return nullptr;
        return &arr->m_data[size_t(k)];
    }
    if (n != int(arr->m_dims.size()) || n > 60)
        return nullptr;
    std::int32_t ix[60];
    for (int i = 0; i < n; ++i)
        ix[i] = toLong(idx[i].deref());
    const long long flat = arr->flatIndex(ix, n);
    return flat < 0 ? nullptr : &arr->m_data[size_t(flat)];
}

struct ArgPtrs {
    Value *small[16];
    std::vector<Value *> big;
    Value **ptrs;
    ArgPtrs(Value *args, int n)
    {
        if (n <= 16) {
            ptrs = small;
        } else {
            big.resize(size_t(n));
            ptrs = big.data();
        }
        for (int i = 0; i < n; ++i)
            ptrs[i] = &args[i].deref();
    }
};

} // namespace

// The object holder holds and its default member: error 91 for Nothing, 438 without one.
static int defaultMemberOf(const Value &holder, Object *&o)
{
    o = holder.rawObject();
    if (!o)
        raiseError(ErrObjectNotSet);
    const int m = o->defaultMember();
    if (m == Object::kNoMember)
        raiseError(ErrNoSuchMember);
    return m;
}

Value indexValue(Runtime &rt, const Value &holderIn, Value *args, int argc)
{
    const Value &holder = holderIn.deref();
    if (holder.isArray()) {
        if (argc == 0)
            return holder;
        Value *e = elementOf(holder.rawArray(), args, argc);
        if (!e)
            raiseError(ErrSubscript);
        return *e;
    }
    if (holder.isObject()) {
        if (argc == 0)
            return holder; // Nothing too: a field holding it is read as it is
        Object *o = nullptr;
        const int m = defaultMemberOf(holder, o);
        ArgPtrs ap(args, argc);
        return o->invoke(m, CallArgs{ap.ptrs, argc});
    }
    (void)rt;
    if (argc == 0)
        return holder;
    raiseError(ErrTypeMismatch);
}

// A variable called (v(), or v alone as a statement): as indexValue, but with no arguments an
// object with a default member runs it (a GetRef reference calls its procedure). Nothing, or
// an object without a default member, is left as it is.
[[gnu::noinline]] static Value callValue(Runtime &rt, const Value &holderIn, Value *args, int argc)
{
    const Value &holder = holderIn.deref();
    Object *o = holder.isObject() ? holder.rawObject() : nullptr;
    const int m = o ? o->defaultMember() : Object::kNoMember;
    if (argc != 0 || m == Object::kNoMember)
        return indexValue(rt, holder, args, argc);
    const Value keep = holder; // the call may give the variable another value
    return o->invoke(m, CallArgs{});
}

void assignDefault(const Value &holder, const CallArgs &args, const Value &value, bool isSet)
{
    Object *o = nullptr;
    const int m = defaultMemberOf(holder, o);
    o->assign(m, args, value, isSet);
}

// Whether the variable of a ReDim or Erase keeps its bounds (how, in the instruction's a).
static bool keepsBounds(const Runtime &rt, std::int32_t how, const Value &target)
{
    if (how == kBoundsOfItsTarget)
        return target.isArray() && rt.variableKeepsBounds(&target);
    return how == kBoundsFixed;
}

static void storeIndexed(Runtime &rt, Value &holderIn, Value *args, int argc, const Value &value,
                         bool isSet)
{
    Value &holder = holderIn.deref();
    if (holder.isArray()) {
        ArrayObj *arr = rt.arrayToWrite(holder);
        Value *e = elementOf(arr, args, argc);
        if (!e)
            raiseError(ErrSubscript);
        *e = value;
        return;
    }
    if (holder.isObject()) {
        ArgPtrs ap(args, argc);
        assignDefault(holder, CallArgs{ap.ptrs, argc}, value, isSet);
        return;
    }
    raiseError(ErrTypeMismatch);
}

// The general read of the IndexLocal instructions: the n indices on top of the stack (up to
// sp) replaced by what h gives for them; the new top.
[[gnu::noinline]] static Value *indexOnStack(Runtime &rt, const Value &h, Value *sp, int n)
{
    Value *args = sp - n;
    Value r = indexValue(rt, h, args, n);
    clearDownTo(sp, args);
    *sp++ = std::move(r);
    return sp;
}

// The general store of the StoreIndexLocal instructions: the value and the n indices on top of
// the stack (up to sp), all popped; the new top.
[[gnu::noinline]] static Value *storeOnStack(Runtime &rt, Value &holder, Value *sp, int n)
{
    Value *idx = sp - n;
    storeIndexed(rt, holder, idx, n, idx[-1], false);
    clearDownTo(sp, idx - 1);
    return sp;
}

void Runtime::unpinFrom(Frame &f, Value *from)
{
    while (m_pins.size() > f.pinBase && m_pins.back().rawRef() >= from)
        dropPin(m_pins);
}

static Value *varOf(Frame &f, std::deque<Global> &globals, VarKind kind, int index)
{
    switch (kind) {
    case VarKind::Local: return &f.base[index];
    case VarKind::Param: return &f.base[index].deref();
    case VarKind::Global: return &globals[size_t(index)].value;
    case VarKind::Field: return &f.me->m_fields[size_t(index)];
    case VarKind::Up: return &f.upBase[index].deref();
    }
    return nullptr;
}

Value Runtime::execute(Frame &f)
{
    f.parent = m_frame;
    m_frame = &f;
    f.pinBase = m_pins.size();
    Frame *cur = &f;
    Instr *resume = f.proto->code.data();
    for (;;) {
        try {
            return run(*cur, resume);
        } catch (ScriptError &e) {
            cur = unwind(f, e, resume);
            if (cur)
                continue;
            throw;
        } catch (const std::bad_alloc &) {
            ScriptError e{ErrOutOfMemory, errorDescription(ErrOutOfMemory), QString(), -1, false};
            cur = unwind(f, e, resume);
            if (cur)
                continue;
            throw e;
        }
    }
}

Frame *Runtime::unwind(Frame &f, ScriptError &e, Instr *&resume)
{
    for (Frame *fr = m_frame;;) {
        if (recover(*fr, e, resume))
            return fr;
        if (fr == &f || !fr->inlined)
            return nullptr;
        // What a failed call does: the callee's locals go, its call level ends.
        Frame *caller = fr->parent;
        for (Value *v = fr->base; v < fr->base + fr->proto->nlocals; ++v)
            v->clear();
        --m_depth;
        popInlineFrame();
        fr = caller;
    }
}

// The instruction loop, from start with an empty evaluation stack. Its state stays in its
// own variables, in registers: a frame's current instruction is written when the frame
// calls another inline (its Return goes on from there) and when an error leaves the loop,
// and calls made from outside the loop place themselves above the running frame's area
// (Runtime::freeTop), so that no instruction has to record the stack top.
#if defined(__GNUC__)
// Aligned on a cache line, so that the handlers' layout, and with it the speed, does not
// depend on where the linker happens to place the function.
__attribute__((aligned(64)))
#endif
Value Runtime::run(Frame &entry, Instr *start)
{
    Frame *fp = &entry; // the frame running: entry, or a procedure it called inline
    Proto *p = fp->proto;
    Instr *code = p->code.data();
    Value *base = fp->base;
    Value *stackBase = base + p->nlocals;
    Value *sp = stackBase;
    Instr *ip = start; // the next instruction
    Instr *in = start;
#if QX_THREADED
    static void *const kLabels[] = {
        &&L_Nop, &&L_Extra, &&L_PushConst, &&L_PushInt, &&L_PushEmpty, &&L_PushMe, &&L_Pop,
        &&L_LoadLocal, &&L_LoadLocal2, &&L_AddLL, &&L_SubLL, &&L_MulLL,
        &&L_LocalAdd, &&L_LocalSub, &&L_LocalMul, &&L_AddToLocal, &&L_SubToLocal, &&L_MulToLocal, &&L_StoreLocal, &&L_LoadParam, &&L_StoreParam,
        &&L_LoadGlobal, &&L_LoadGlobalChecked, &&L_StoreGlobal, &&L_StoreGlobalChecked, &&L_LoadField,
        &&L_StoreField, &&L_LoadUp, &&L_StoreUp, &&L_LoadName, &&L_StoreName, &&L_RefLocal,
        &&L_RefGlobal, &&L_RefGlobalChecked, &&L_RefField, &&L_RefUp, &&L_RefName, &&L_RefElem, &&L_Deref,
        &&L_CheckObject, &&L_Add, &&L_Sub, &&L_Mul, &&L_Div, &&L_IntDiv, &&L_Mod, &&L_Pow,
        &&L_Concat, &&L_Neg, &&L_Not, &&L_And, &&L_Or, &&L_Xor, &&L_Eqv, &&L_Imp, &&L_Eq, &&L_Ne,
        &&L_Lt, &&L_Gt, &&L_Le, &&L_Ge, &&L_Is, &&L_ConcatLocal, &&L_AddLocalInt, &&L_AddLocal,
        &&L_SubLocal, &&L_AddK, &&L_SubK, &&L_MulK, &&L_ModK, &&L_IntDivK, &&L_DivK, &&L_Jump,
        &&L_JumpIfFalse, &&L_JumpIfTrue, &&L_JumpUnlessEq, &&L_JumpUnlessNe, &&L_JumpUnlessLt,
        &&L_JumpUnlessGt, &&L_JumpUnlessLe, &&L_JumpUnlessGe, &&L_ForPrep, &&L_ForNext, &&L_ForEachPrep, &&L_ForEachNext,
        &&L_SelectCase, &&L_CallProc, &&L_CallHost, &&L_CallBuiltin, &&L_CallName, &&L_CallMethod,
        &&L_CallMember, &&L_Index, &&L_IndexLocal, &&L_IndexLocal1, &&L_IndexLocal2, &&L_IndexGlobal,
        &&L_StoreIndex, &&L_StoreIndexLocal, &&L_StoreIndexLocal1, &&L_StoreIndexLocal2, &&L_StoreMember,
        &&L_StoreNameIndex, &&L_StoreDefault, &&L_NewObject, &&L_NewArray,
        &&L_ReDim, &&L_Erase,
        &&L_OnErrorResumeNext, &&L_OnErrorGoto0, &&L_Return, &&L_Count,
    };
    static_assert(sizeof kLabels / sizeof kLabels[0] == size_t(Op::Count) + 1);
#endif

    try {
    for (;;) {
        in = ip++;
#if QX_THREADED
        goto *kLabels[size_t(in->op)];
#endif
        switch (in->op) {
        QX_CASE(Nop)
        QX_CASE(Extra) break;
        QX_CASE(PushConst) sp->initFrom(p->consts[size_t(in->a)]); ++sp; QX_NEXT;
        QX_CASE(PushInt) sp->overwriteInteger(std::int16_t(in->a)); ++sp; QX_NEXT;
        QX_CASE(PushEmpty) *sp++ = Value(); break;
        QX_CASE(PushMe) *sp++ = Value::object(fp->me); break;
        QX_CASE(Pop) *--sp = Value(); break;
        QX_CASE(LoadLocal) sp->initFrom(base[in->a]); ++sp; QX_NEXT;
        QX_CASE(LoadLocal2)
            sp[0].initFrom(base[in->a]);
            sp[1].initFrom(base[in->b]);
            sp += 2;
            QX_NEXT;
        QX_CASE(AddLL)
            arithTo<AddOp>(*sp, base[in->a], base[in->b]);
            ++sp;
            QX_NEXT;
        QX_CASE(SubLL)
            arithTo<SubOp>(*sp, base[in->a], base[in->b]);
            ++sp;
            QX_NEXT;
        QX_CASE(MulLL)
            arithTo<MulOp>(*sp, base[in->a], base[in->b]);
            ++sp;
            QX_NEXT;
        QX_CASE(LocalAdd)
            arithTo<AddOp>(sp[-1], base[in->a], sp[-1]);
            QX_NEXT;
        QX_CASE(LocalSub)
            arithTo<SubOp>(sp[-1], base[in->a], sp[-1]);
            QX_NEXT;
        QX_CASE(LocalMul)
            arithTo<MulOp>(sp[-1], base[in->a], sp[-1]);
            QX_NEXT;
        QX_CASE(AddToLocal)
            binaryArith<AddOp>(sp);
            base[in->a] = std::move(*--sp);
            QX_NEXT;
        QX_CASE(SubToLocal)
            binaryArith<SubOp>(sp);
            base[in->a] = std::move(*--sp);
            QX_NEXT;
        QX_CASE(MulToLocal)
            binaryArith<MulOp>(sp);
            base[in->a] = std::move(*--sp);
            QX_NEXT;
        QX_CASE(StoreLocal) base[in->a] = std::move(*--sp); QX_NEXT;
        QX_CASE(LoadParam) sp->initFrom(base[in->a].deref()); ++sp; QX_NEXT;
        QX_CASE(StoreParam) base[in->a].deref() = std::move(*--sp); QX_NEXT;
        QX_CASE(LoadGlobal) sp->initFrom(m_globals[size_t(in->a)].value); ++sp; QX_NEXT;
        QX_CASE(LoadGlobalChecked) {
            const Global &g = m_globals[size_t(in->a)];
            checkDeclared(g);
            Value r = globalValue(*this, in->a, sp);
            *sp++ = std::move(r);
            break;
        }
        QX_CASE(StoreGlobal) m_globals[size_t(in->a)].value = std::move(*--sp); break;
        QX_CASE(StoreGlobalChecked) {
            Global &g = m_globals[size_t(in->a)];
            checkDeclared(g);
            if (g.kind != GlobalKind::Variable)
                raiseError(ErrIllegalAssign);
            g.value = std::move(*--sp);
            break;
        }
        QX_CASE(LoadField) *sp++ = fp->me->m_fields[size_t(in->a)]; break;
        QX_CASE(StoreField) fp->me->m_fields[size_t(in->a)] = std::move(*--sp); break;
        QX_CASE(LoadUp) *sp++ = fp->upBase[in->a].deref(); break;
        QX_CASE(StoreUp) fp->upBase[in->a].deref() = std::move(*--sp); break;
        QX_CASE(LoadName)
        QX_CASE(StoreName)
        QX_CASE(RefName) {
            // A name unknown when the procedure was compiled: a global defined since
            // (the instruction is then rewritten to use its slot), else an implicit
            // local. The absence of a global is remembered until a new one appears.
            const QString &name = p->names[size_t(in->a)];
            const int g = findLateGlobal(p, size_t(in - code), name);
            if (g >= 0 && m_globals[size_t(g)].kind != GlobalKind::Const) {
                Global &gl = m_globals[size_t(g)];
                checkDeclared(gl);
                if (gl.kind == GlobalKind::Variable && !m_optionExplicit) {
                    in->op = in->op == Op::LoadName ? Op::LoadGlobal
                        : in->op == Op::StoreName ? Op::StoreGlobal : Op::RefGlobal;
                    in->a = g;
                    ip = in;
                    break;
                }
                if (in->op == Op::LoadName) {
                    Value r = globalValue(*this, g, sp);
                    *sp++ = std::move(r);
                } else if (in->op == Op::StoreName) {
                    if (gl.kind != GlobalKind::Variable)
                        raiseError(ErrIllegalAssign);
                    gl.value = std::move(*--sp);
                } else {
                    if (gl.kind == GlobalKind::Variable)
                        *sp++ = Value::ref(&gl.value);
                    else {
                        Value r = callGlobal(g, sp, 0);
                        *sp++ = std::move(r);
                    }
                }
                break;
            }
            if (g >= 0) { // a constant
                if (in->op == Op::StoreName)
                    raiseError(ErrIllegalAssign);
                *sp++ = m_globals[size_t(g)].value;
                break;
            }
            if (m_optionExplicit)
                raiseUndefined(name);
            Value &slot = base[in->b];
            if (in->op == Op::LoadName)
                *sp++ = slot;
            else if (in->op == Op::StoreName)
                slot = std::move(*--sp);
            else
                *sp++ = Value::ref(&slot);
            break;
        }
        QX_CASE(RefLocal) {
            Value &v = base[in->a];
            *sp++ = v.isRef() ? v : Value::ref(&v);
            break;
        }
        QX_CASE(RefGlobal) *sp++ = Value::ref(&m_globals[size_t(in->a)].value); break;
        QX_CASE(RefGlobalChecked) {
            Global &g = m_globals[size_t(in->a)];
            checkDeclared(g);
            *sp++ = Value::ref(&g.value);
            break;
        }
        QX_CASE(RefField) *sp++ = Value::ref(&fp->me->m_fields[size_t(in->a)]); break;
        QX_CASE(RefUp) *sp++ = Value::ref(&fp->upBase[in->a].deref()); break;
        QX_CASE(RefElem) {
            const int n = in->b;
            Value *args = sp - n;
            Value &holder = args[-1].deref();
            if (holder.isArray()) {
                ArrayObj *arr = arrayToWrite(holder);
                Value *e = elementOf(arr, args, n);
                if (!e)
                    raiseError(ErrSubscript);
                // Keep the array alive and its size fixed while the reference lives.
                ++arr->m_locks;
                m_pins.push_back(Value::array(arr));
                m_pins.push_back(Value::ref(args - 1)); // the slot the reference takes
                clearDownTo(sp, args);
                args[-1] = Value::ref(e);
            } else {
                Value r = indexValue(*this, holder, args, n);
                clearDownTo(sp, args);
                args[-1] = std::move(r);
            }
            break;
        }
        QX_CASE(Deref) {
            Value &v = sp[-1];
            if (v.type() == Type::Object)
                v = dereference(v);
            break;
        }
        QX_CASE(CheckObject)
            if (!sp[-1].deref().isObject())
                raiseError(ErrObjectRequired);
            break;
        QX_CASE(Add) {
            binaryArith<AddOp>(sp);
            QX_NEXT;
        }
        QX_CASE(Sub) {
            binaryArith<SubOp>(sp);
            QX_NEXT;
        }
        QX_CASE(Mul) {
            binaryArith<MulOp>(sp);
            QX_NEXT;
        }
        QX_CASE(Div) {
            Value &a = sp[-2];
            const Value &b = sp[-1];
            if (inlineNumbers(a.type(), b.type()) && dblOf(b) != 0.0) {
                const double r = dblOf(a) / dblOf(b);
                if (inRange(r)) [[likely]] {
                    a.overwriteDouble(r);
                    (--sp)->overwriteEmpty();
                    QX_NEXT;
                }
            }
            a = opDiv(a, b);
            *--sp = Value();
            QX_NEXT;
        }
        QX_CASE(IntDiv) {
            Value &a = sp[-2];
            const Value &b = sp[-1];
            if (isIntLike(a.type()) && isIntLike(b.type()) && intOf(b) != 0
                && !(intOf(b) == -1)) {
                setWhole(a, quot32(intOf(a), intOf(b)), a.type(), b.type());
            } else {
                a = opIntDiv(a, b);
            }
            *--sp = Value();
            break;
        }
        QX_CASE(Mod) {
            Value &a = sp[-2];
            const Value &b = sp[-1];
            if (isIntLike(a.type()) && isIntLike(b.type()) && intOf(b) > 0) {
                setWhole(a, rem32(intOf(a), intOf(b)), a.type(), b.type());
                (--sp)->overwriteEmpty();
                QX_NEXT;
            }
            a = opMod(a, b);
            *--sp = Value();
            QX_NEXT;
        }
        QX_CASE(Pow) sp[-2] = opPow(sp[-2], sp[-1]); *--sp = Value(); break;
        QX_CASE(Concat) {
            sp[-2] = opConcat(sp[-2], sp[-1]);
            *--sp = Value();
            if (sp[-1].isString())
                chargeWork(sp[-1].rawString().size());
            break;
        }
        QX_CASE(Neg) sp[-1] = opNeg(sp[-1]); break;
        QX_CASE(Not)
            if (sp[-1].type() == Type::Boolean)
                sp[-1] = Value::boolean(!sp[-1].rawBool());
            else
                sp[-1] = opNot(sp[-1]);
            break;
        QX_CASE(And)
        QX_CASE(Or)
            if (sp[-2].type() == Type::Boolean && sp[-1].type() == Type::Boolean) {
                const bool r = in->op == Op::And ? (sp[-2].rawBool() && sp[-1].rawBool())
                                                : (sp[-2].rawBool() || sp[-1].rawBool());
                sp[-2] = Value::boolean(r);
            } else {
                sp[-2] = opLogic(in->op, sp[-2], sp[-1]);
            }
            *--sp = Value();
            break;
        QX_CASE(Xor)
        QX_CASE(Eqv)
        QX_CASE(Imp) sp[-2] = opLogic(in->op, sp[-2], sp[-1]); *--sp = Value(); break;
        QX_CASE(Eq)
        QX_CASE(Ne)
        QX_CASE(Lt)
        QX_CASE(Gt)
        QX_CASE(Le)
        QX_CASE(Ge) {
            Value &a = sp[-2];
            Value &b = sp[-1];
            int c;
            if (isIntLike(a.type()) && isIntLike(b.type())) {
                const long long x = intOf(a), y = intOf(b);
                bool r;
                switch (in->op) {
                case Op::Eq: r = x == y; break;
                case Op::Ne: r = x != y; break;
                case Op::Lt: r = x < y; break;
                case Op::Gt: r = x > y; break;
                case Op::Le: r = x <= y; break;
                default: r = x >= y; break;
                }
                a.overwriteBoolean(r);
                (--sp)->overwriteEmpty();
                QX_NEXT;
            } else if (inlineNumbers(a.type(), b.type())) {
                const double x = dblOf(a), y = dblOf(b);
                c = x < y ? -1 : (x > y ? 1 : 0);
            } else {
                c = compareValues(a, b, in->b);
            }
            if (c == 2) {
                a = Value::null();
            } else {
                bool r = false;
                switch (in->op) {
                case Op::Eq: r = c == 0; break;
                case Op::Ne: r = c != 0; break;
                case Op::Lt: r = c < 0; break;
                case Op::Gt: r = c > 0; break;
                case Op::Le: r = c <= 0; break;
                default: r = c >= 0; break;
                }
                a = Value::boolean(r);
            }
            *--sp = Value();
            QX_NEXT;
        }
        QX_CASE(Is) {
            const Value &a = sp[-2].deref();
            const Value &b = sp[-1].deref();
            if (!a.isObject() || !b.isObject())
                raiseError(ErrObjectRequired);
            sp[-2] = Value::boolean(a.rawObject() == b.rawObject());
            *--sp = Value();
            break;
        }
        QX_CASE(ConcatLocal) {
            Value &s = base[in->a];
            Value x = std::move(*--sp);
            if (s.isString() && s.stringObj()->m_refs == 1 && !x.isNull()) {
                const TextOf t(x);
                if (s.rawString().size() + t.view().size() > s_maxStringLength)
                    raiseError(14);
                s.stringObj()->m_text.append(t.view());
            } else {
                s = opConcat(s, x);
                if (s.isString())
                    chargeWork(s.rawString().size());
            }
            break;
        }
        QX_CASE(AddLocalInt) {
            Value &v = base[in->a];
            const int k = std::int16_t(in->b);
            if (v.type() == Type::Integer) {
                const int r = v.rawInt() + k;
                if (r >= -32768 && r <= 32767)
                    v.overwriteInteger(std::int16_t(r));
                else
                    v.overwriteLong(r);
            } else if (v.type() == Type::Long) {
                setWhole(v, (long long)v.rawLong() + k, Type::Long, Type::Integer);
            } else if (v.type() == Type::Double) {
                v = Value::dbl(v.rawDouble() + k);
            } else {
                v = opAdd(v, Value::integer(std::int16_t(k)));
            }
            QX_NEXT;
        }
        QX_CASE(AddLocal)
            arithPop<AddOp>(base[in->a], base[in->a], sp);
            QX_NEXT;
        QX_CASE(SubLocal)
            arithPop<SubOp>(base[in->a], base[in->a], sp);
            QX_NEXT;
        // The two most frequent on whole numbers without the group's choice of operator.
        QX_CASE(AddK)
            if (isIntLike(sp[-1].type())) {
                setWhole(sp[-1], intOf(sp[-1]) + in->a, sp[-1].type(), Type::Integer);
                QX_NEXT;
            }
            goto wholeConstant;
        QX_CASE(SubK)
            if (isIntLike(sp[-1].type())) {
                setWhole(sp[-1], intOf(sp[-1]) - in->a, sp[-1].type(), Type::Integer);
                QX_NEXT;
            }
            goto wholeConstant;
        QX_CASE(MulK)
        QX_CASE(ModK)
        QX_CASE(IntDivK)
        wholeConstant: {
            Value &v = sp[-1];
            const long long k = in->a;
            if (isIntLike(v.type()) && (k != 0 || in->op < Op::ModK)) {
                const long long x = intOf(v);
                long long r;
                switch (in->op) {
                case Op::AddK: r = x + k; break;
                case Op::SubK: r = x - k; break;
                case Op::MulK: r = x * k; break;
                case Op::ModK: r = k == -1 ? 0 : rem32(x, k); break;
                default: r = (k == -1) ? -x : quot32(x, k); break;
                }
                setWhole(v, r, v.type(), Type::Integer);
                QX_NEXT;
            }
            if (v.type() == Type::Double && in->op <= Op::MulK) {
                const double x = v.rawDouble();
                const double r = in->op == Op::AddK ? x + double(k) : in->op == Op::SubK ? x - double(k) : x * double(k);
                if (inRange(r)) [[likely]] {
                    v.overwriteDouble(r);
                    QX_NEXT;
                }
            }
            {
                const Value kv = Value::integer(std::int16_t(k));
                switch (in->op) {
                case Op::AddK: v = opAdd(v, kv); break;
                case Op::SubK: v = opSub(v, kv); break;
                case Op::MulK: v = opMul(v, kv); break;
                case Op::ModK: v = opMod(v, kv); break;
                default: v = opIntDiv(v, kv); break;
                }
            }
            QX_NEXT;
        }
        QX_CASE(DivK) {
            Value &x = sp[-1];
            if (inlineNumbers(x.type(), x.type())) {
                x.overwriteDouble(dblOf(x) / double(in->a));
                QX_NEXT;
            }
            x = opDiv(x, Value::integer(std::int16_t(in->a)));
            QX_NEXT;
        }
// The jump to in->a; one backwards (a loop's) counts towards the next poll of a stop.
#define QX_JUMP                                                                                  \
    do {                                                                                         \
        if (in->a <= in - code && --m_budget <= 0)                                               \
            pollInterrupt();                                                                     \
        ip = code + in->a;                                                                       \
    } while (0)
#define QX_JUMP_UNLESS(name, rel)                                                                \
    QX_CASE(name)                                                                                \
        if (!compareAndPop(sp, rel, in->b))                                                      \
            QX_JUMP;                                                                             \
        QX_NEXT;
        QX_JUMP_UNLESS(JumpUnlessEq, std::equal_to<>())
        QX_JUMP_UNLESS(JumpUnlessNe, std::not_equal_to<>())
        QX_JUMP_UNLESS(JumpUnlessLt, std::less<>())
        QX_JUMP_UNLESS(JumpUnlessGt, std::greater<>())
        QX_JUMP_UNLESS(JumpUnlessLe, std::less_equal<>())
        QX_JUMP_UNLESS(JumpUnlessGe, std::greater_equal<>())
#undef QX_JUMP_UNLESS
        QX_CASE(Jump)
            QX_JUMP;
            QX_NEXT;
        QX_CASE(JumpIfFalse)
            if (!popTruth(sp))
                QX_JUMP;
            QX_NEXT;
        QX_CASE(JumpIfTrue)
            if (popTruth(sp))
                QX_JUMP;
            QX_NEXT;
#undef QX_JUMP
        QX_CASE(ForPrep) {
            const int h = ip[0].a;
            const int exitPc = ip[1].a;
            ip += 2;
            Value step = numericValue(sp[-1].deref());
            Value limit = numericValue(sp[-2].deref());
            Value start = numericValue(sp[-3].deref());
            if (step.isNull() || limit.isNull() || start.isNull())
                raiseError(ErrInvalidNull);
            sp[-1] = Value();
            sp[-2] = Value();
            sp[-3] = Value();
            sp -= 3;
            const double s = toDouble(step);
            const bool done = s >= 0 ? toDouble(start) > toDouble(limit)
                                     : toDouble(start) < toDouble(limit);
            *varOf(*fp, m_globals, VarKind(in->b), in->a) = start;
            base[h] = std::move(limit);
            base[h + 1] = std::move(step);
            if (done)
                ip = code + exitPc;
            break;
        }
        QX_CASE(ForNext) {
            const int h = ip[0].a;
            const int bodyPc = ip[1].a;
            ip += 2;
            Value *var = VarKind(in->b) == VarKind::Local ? &base[in->a]
                                                          : varOf(*fp, m_globals, VarKind(in->b), in->a);
            const Value &limit = base[h];
            const Value &step = base[h + 1];
            bool more;
            if (var->type() == Type::Integer && step.type() == Type::Integer
                && limit.type() == Type::Integer) {
                // The common loop: whole numbers of the Integer range.
                const int st = step.rawInt();
                const int r = var->rawInt() + st;
                if (r >= -32768 && r <= 32767)
                    var->overwriteInteger(std::int16_t(r));
                else
                    var->overwriteLong(r);
                more = st >= 0 ? r <= limit.rawInt() : r >= limit.rawInt();
            } else if (step.isEmpty() && limit.isEmpty()) {
                raiseError(ErrForNotInit);
            } else if (isIntLike(var->type()) && isIntLike(step.type()) && isIntLike(limit.type())) {
                const long long st = intOf(step);
                const long long r = intOf(*var) + st;
                setWhole(*var, r, var->type(), step.type());
                more = st >= 0 ? r <= intOf(limit) : r >= intOf(limit);
            } else {
                *var = opAdd(*var, step);
                const double st = toDouble(step);
                more = st >= 0 ? toDouble(*var) <= toDouble(limit)
                               : toDouble(*var) >= toDouble(limit);
            }
            if (more) {
                if (--m_budget <= 0)
                    pollInterrupt();
                ip = code + bodyPc;
            }
            QX_NEXT;
        }
        QX_CASE(ForEachPrep) {
            const int exitPc = ip[0].a;
            ++ip;
            Value coll = std::move(*--sp);
            Value &src = coll.deref();
            base[in->a + 2] = Value::boolean(!src.isArray());
            if (src.isArray() && src.rawArray()->m_dims.size() > 1) {
                auto *arr = new ArrayObj; // visited in storage order, first index fastest
                arr->m_dims.push_back({0, std::int32_t(src.rawArray()->m_data.size())});
                arr->m_data = src.rawArray()->inStorageOrder();
                base[in->a] = Value::array(arr);
                chargeElements(qint64(arr->m_data.size()));
            } else if (src.isArray()) {
                base[in->a] = src;
            } else if (src.isObject() && src.rawObject()) {
                std::vector<Value> items;
                if (!src.rawObject()->items(items))
                    raiseError(ErrNotCollection);
                auto *arr = new ArrayObj;
                arr->m_dims.push_back({0, std::int32_t(items.size())});
                arr->m_data = std::move(items);
                base[in->a] = Value::array(arr);
            } else if (src.isObject()) {
                raiseError(ErrObjectNotSet);
            } else {
                raiseError(ErrNotCollection);
            }
            base[in->a + 1] = Value::lng(0);
            if (base[in->a].rawArray()->m_data.empty()) {
                base[in->a] = Value();
                ip = code + exitPc;
            }
            break;
        }
        QX_CASE(ForEachNext) {
            const int exitPc = ip[0].a;
            ++ip;
            const Value &h = base[in->a];
            const std::int32_t k = base[in->a + 1].rawLong();
            if (!h.isArray() || k >= std::int32_t(h.rawArray()->m_data.size())) {
                ip = code + exitPc;
                break;
            }
            *sp++ = h.rawArray()->m_data[size_t(k)];
            base[in->a + 1] = Value::lng(k + 1);
            if (--m_budget <= 0)
                pollInterrupt();
            break;
        }
        QX_CASE(SelectCase)
        QX_CASE(NewArray) break;
        QX_CASE(CallProc) {
            // A script procedure runs in this loop: its frame takes the arguments as its
            // first locals, and its Return goes on here with the caller.
            const Global &g = m_globals[size_t(in->a)];
            Proto *q = g.proc;
            const int argc = in->b & kCountMask;
            if (g.kind == GlobalKind::Proc && argc == q->nparams) {
                if (--m_budget <= 0)
                    pollInterrupt();
                Value *args = sp - argc;
                if (!m_stack.reserve(args + q->nlocals + q->maxStack + kCallSpare))
                    raiseError(ErrStackOverflow);
                Frame *callee = nextInlineFrame();
                fp->current = in; // where the callee's Return goes on
                if (m_depth >= m_maxDepth || m_deferredError)
                    enterLevel(); // raises the error (the script stack does not deepen here)
                else
                    ++m_depth;
                for (int i = 0; i < argc; ++i) {
                    if (args[i].isRef() && q->byVal[size_t(i)]) {
                        Value val = args[i].deref();
                        args[i] = std::move(val);
                    }
                }
                ++m_inlineTop;
                *callee = Frame();
                callee->proto = q;
                callee->base = args;
                callee->parent = fp;
                callee->inlined = true;
                callee->pinBase = m_pins.size();
                m_frame = callee;
                fp = callee;
                p = q;
                code = p->code.data();
                base = args;
                stackBase = base + p->nlocals;
                sp = stackBase;
                ip = code;
                QX_NEXT;
            }
            [[fallthrough]];
        }
        QX_CASE(CallHost)
        QX_CASE(CallBuiltin)
        QX_CASE(CallName)
        QX_CASE(CallMethod)
        QX_CASE(CallMember) {
            const int argc = in->b & kCountMask;
            Value *args = sp - argc;
            Value result;
            if (--m_budget <= 0)
                pollInterrupt();
            switch (in->op) {
            case Op::CallProc: {
                Global &g = m_globals[size_t(in->a)];
                result = g.kind == GlobalKind::Proc ? callProcedure(g.proc, nullptr, args, argc)
                                                    : callGlobal(in->a, args, argc);
                break;
            }
            case Op::CallHost: {
                Global &g = m_globals[size_t(in->a)];
                result = g.kind == GlobalKind::HostMember
                    ? callHostMember(g.host, g.member, args, argc)
                    : callGlobal(in->a, args, argc);
                break;
            }
            case Op::CallBuiltin: {
                const BuiltinDef &d = builtin(in->a);
                if (argc < d.minArgs || argc > d.maxArgs)
                    raiseError(ErrWrongArgCount);
                for (int i = 0; i < argc; ++i) {
                    if (args[i].isRef()) {
                        Value v = args[i].deref();
                        args[i] = std::move(v);
                    }
                }
                result = d.fn(*this, args, argc);
                chargeTexts(args, argc, result);
                break;
            }
            case Op::CallName: {
                const QString &name = p->names[size_t(in->a)];
                const int g = findLateGlobal(p, size_t(in - code), name);
                if (g < 0) {
                    // No procedure of that name: an undeclared variable of this procedure,
                    // indexed as an array or through its object's default member.
                    const int slot = implicitSlot(p, name);
                    if (slot < 0)
                        raiseUndefinedCall(name);
                    result = callValue(*this, base[slot], args, argc);
                    break;
                }
                // A name keeps its global slot: a procedure found is called through its slot
                // from now on (CallProc still looks at what the slot holds).
                if (m_globals[size_t(g)].kind == GlobalKind::Proc) {
                    in->op = Op::CallProc;
                    in->a = g;
                }
                result = callGlobal(g, args, argc);
                break;
            }
            case Op::CallMethod:
                result = invokeMember(fp->me, in->a, args, argc);
                break;
            default: { // CallMember
                const Value objv = args[-1].deref(); // keeps the object alive through the call
                int m;
                Object *o = memberAt(p, size_t(in - code), objv, &m);
                ArgPtrs ap(args, argc);
                result = o->invoke(m, CallArgs{ap.ptrs, argc});
                --args;
                break;
            }
            }
            clearDownTo(sp, args);
            if (m_pins.size() > fp->pinBase)
                unpinFrom(*fp, args);
            if (!(in->b & kDiscard))
                *sp++ = std::move(result);
            break;
        }
        QX_CASE(Index) {
            const int n = in->b;
            Value *args = sp - n;
            Value r = in->a == kIndexCall ? callValue(*this, args[-1], args, n)
                                          : indexValue(*this, args[-1], args, n);
            clearDownTo(sp, args);
            if (m_pins.size() > fp->pinBase) // elements passed by reference
                unpinFrom(*fp, args);
            args[-1] = std::move(r);
            break;
        }
        QX_CASE(IndexLocal) {
            // a(i, ...) on a local array with whole-number indices: the element replaces them.
            Value &h = base[in->a].deref();
            const int n = in->b;
            Value *args = sp - n;
            if (h.isArray()) {
                if (const Value *e = wholeElement(h.rawArray(), args, n)) {
                    replaceIndices(sp, args, *e);
                    QX_NEXT;
                }
            }
            sp = indexOnStack(*this, h, sp, n);
            QX_NEXT;
        }
        QX_CASE(IndexLocal1) {
            // a(i) with i a local, read in place; any other case with the index pushed.
            Value &h = base[in->a].deref();
            const IndexLocals at{base, in->b, 0};
            if (h.isArray()) {
                if (const Value *e = wholeElementOf(h.rawArray(), 1, at)) {
                    sp->initFrom(*e);
                    ++sp;
                    QX_NEXT;
                }
            }
            (sp++)->initFrom(at(0));
            sp = indexOnStack(*this, h, sp, 1);
            QX_NEXT;
        }
        QX_CASE(IndexLocal2) {
            // a(i, j) with i and j locals, as IndexLocal1.
            Value &h = base[in->a].deref();
            const IndexLocals at{base, in->b, ip->a};
            ++ip;
            if (h.isArray()) {
                if (const Value *e = wholeElementOf(h.rawArray(), 2, at)) {
                    sp->initFrom(*e);
                    ++sp;
                    QX_NEXT;
                }
            }
            sp[0].initFrom(at(0));
            sp[1].initFrom(at(1));
            sp += 2;
            sp = indexOnStack(*this, h, sp, 2);
            QX_NEXT;
        }
        QX_CASE(IndexGlobal) {
            const int n = in->b;
            Value *args = sp - n;
            Global &g = m_globals[size_t(in->a)];
            if (g.kind == GlobalKind::Variable && g.value.isArray()) {
                if (const Value *e = wholeElement(g.value.rawArray(), args, n)) {
                    replaceIndices(sp, args, *e);
                    QX_NEXT;
                }
            }
            {
                Value r = g.kind == GlobalKind::Variable || g.kind == GlobalKind::HostObject
                    ? indexValue(*this, g.value, args, n)
                    : callGlobal(in->a, args, n);
                clearDownTo(sp, args);
                *sp++ = std::move(r);
            }
            QX_NEXT;
        }
        QX_CASE(StoreIndex) {
            const int n = in->b & kCountMask;
            Value *idx = sp - n;
            Value &holder = idx[-1].deref();
            Value *e = holder.isArray() ? wholeElement(writableArray(*this, holder), idx, n)
                                        : nullptr;
            if (e) {
                *e = std::move(idx[-2]);
            } else {
                storeIndexed(*this, holder, idx, n, idx[-2], in->b & kSetFlag);
            }
            clearDownTo(sp, idx - 2);
            QX_NEXT;
        }
        QX_CASE(StoreIndexLocal) {
            // a(i) = value on a local: [value idx..], no reference pushed.
            const int n = in->b;
            Value *idx = sp - n;
            Value &holder = base[in->a].deref();
            Value *e = holder.isArray() ? wholeElement(writableArray(*this, holder), idx, n)
                                        : nullptr;
            if (e) {
                *e = std::move(idx[-1]);
                for (Value *v = idx; v < sp; ++v)
                    v->overwriteEmpty();
                sp = idx - 1;
                QX_NEXT;
            }
            storeIndexed(*this, holder, idx, n, idx[-1], false);
            clearDownTo(sp, idx - 1);
            QX_NEXT;
        }
        QX_CASE(StoreIndexLocal1) {
            // a(i) = value with i a local, read in place; any other case with the index pushed.
            Value &holder = base[in->a].deref();
            const IndexLocals at{base, in->b, 0};
            Value *e = holder.isArray() ? wholeElementOf(writableArray(*this, holder), 1, at)
                                        : nullptr;
            if (e) {
                *e = std::move(*--sp);
                QX_NEXT;
            }
            (sp++)->initFrom(at(0));
            sp = storeOnStack(*this, holder, sp, 1);
            QX_NEXT;
        }
        QX_CASE(StoreIndexLocal2) {
            // a(i, j) = value with i and j locals, as StoreIndexLocal1.
            Value &holder = base[in->a].deref();
            const IndexLocals at{base, in->b, ip->a};
            ++ip;
            Value *e = holder.isArray() ? wholeElementOf(writableArray(*this, holder), 2, at)
                                        : nullptr;
            if (e) {
                *e = std::move(*--sp);
                QX_NEXT;
            }
            sp[0].initFrom(at(0));
            sp[1].initFrom(at(1));
            sp += 2;
            sp = storeOnStack(*this, holder, sp, 2);
            QX_NEXT;
        }
        QX_CASE(StoreMember) {
            const int n = in->b & kCountMask;
            const bool isSet = in->b & kSetFlag;
            Value *args = sp - n;
            const Value objv = args[-1].deref();
            int m;
            Object *o = memberAt(p, size_t(in - code), objv, &m);
            ArgPtrs ap(args, n);
            o->assign(m, CallArgs{ap.ptrs, n}, args[-2].deref(), isSet);
            clearDownTo(sp, args - 2);
            break;
        }
        QX_CASE(StoreNameIndex) {
            const int n = in->b & kCountMask;
            Value *idx = sp - n;
            const QString &name = p->names[size_t(in->a)];
            const int g = findLateGlobal(p, size_t(in - code), name);
            const int slot = g < 0 ? implicitSlot(p, name) : -1;
            if (slot >= 0) {
                storeIndexed(*this, base[slot], idx, n, idx[-1], in->b & kSetFlag);
            } else {
                if (g < 0 || m_globals[size_t(g)].kind != GlobalKind::Variable) {
                    if (m_optionExplicit && g < 0)
                        raiseUndefined(name);
                    raiseError(ErrTypeMismatch);
                }
                checkDeclared(m_globals[size_t(g)]);
                storeIndexed(*this, m_globals[size_t(g)].value, idx, n, idx[-1], in->b & kSetFlag);
            }
            clearDownTo(sp, idx - 1);
            break;
        }
        QX_CASE(StoreDefault) {
            // Only an object takes the value: an array here is a copy, and what it took
            // would be lost.
            const int n = in->b & kCountMask;
            Value *args = sp - n;
            const Value &holder = args[-1].deref();
            if (!holder.isObject())
                raiseError(ErrIllegalAssign);
            ArgPtrs ap(args, n);
            assignDefault(holder, CallArgs{ap.ptrs, n}, args[-2], in->b & kSetFlag);
            clearDownTo(sp, args - 2);
            break;
        }
        QX_CASE(NewObject) {
            ClassInfo *cls = nullptr;
            if (in->a >= 0 && m_globals[size_t(in->a)].kind == GlobalKind::Class) {
                cls = m_globals[size_t(in->a)].cls;
            } else {
                const QString name = in->a >= 0 ? m_globals[size_t(in->a)].name
                                               : p->names[size_t(-1 - in->a)];
                const int g = findGlobal(name);
                if (g < 0 || m_globals[size_t(g)].kind != GlobalKind::Class)
                    raiseError(ErrClassUndefined);
                cls = m_globals[size_t(g)].cls;
            }
            auto *inst = new ClassInstance(this, cls);
            Value v = Value::object(inst);
            for (const ArrayInit &ai : cls->fieldArrays) // the arrays its Dim made
                chargeElements(qint64(inst->m_fields[size_t(ai.index)].rawArray()->m_data.size()));
            if (cls->initialize)
                callProcedure(cls->initialize, inst, sp, 0);
            *sp++ = std::move(v);
            break;
        }
        QX_CASE(ReDim) {
            const int n = in->b & kCountMask;
            const bool preserve = in->b & kPreserve;
            Value *bounds = sp - n;
            Value &target = bounds[-1].deref();
            const bool fixed = keepsBounds(*this, in->a, target);
            if (fixed && target.isArray())
                raiseError(ErrArrayLocked); // before the bounds are read, as VBScript does
            std::vector<std::int32_t> uppers;
            for (int i = 0; i < n; ++i)
                uppers.push_back(toLong(bounds[i].deref()));
            redimArray(target, uppers, preserve, fixed);
            chargeElements(qint64(target.rawArray()->m_data.size()));
            clearDownTo(sp, bounds - 1);
            break;
        }
        QX_CASE(Erase) {
            Value &target = sp[-1].deref();
            if (!target.isArray())
                raiseError(ErrTypeMismatch);
            const bool fixed = keepsBounds(*this, in->a, target);
            ArrayObj *arr = arrayToWrite(target);
            if (arr->m_locks > 0)
                raiseError(ErrArrayLocked);
            chargeElements(qint64(arr->m_data.size()));
            if (fixed) {
                for (Value &e : arr->m_data)
                    e = Value();
            } else {
                arr->m_dims.clear();
                arr->m_data.clear();
                arr->m_data.shrink_to_fit();
            }
            *--sp = Value();
            break;
        }
        QX_CASE(OnErrorResumeNext)
            fp->resumeNext = true;
            m_err = ErrState();
            break;
        QX_CASE(OnErrorGoto0)
            fp->resumeNext = false;
            m_err = ErrState();
            break;
        QX_CASE(Return) {
            {
                Value r;
                if (p->kind == ProcKindRt::Eval && sp > stackBase)
                    r = std::move(*--sp);
                else if (p->resultSlot >= 0)
                    r = std::move(base[p->resultSlot]);
                for (Value *v = stackBase; v < sp; ++v)
                    v->clear();
                // The locals go while the procedure is still running: a Class_Terminate they
                // set off runs as part of the script, also for the outermost call.
                for (Value *v = base; v < stackBase; ++v)
                    v->clear();
                if (!fp->inlined) {
                    m_frame = fp->parent;
                    m_sp = stackBase;
                    return r;
                }
                // Back to the caller's CallProc, as after a call through callProcedure.
                Value *args = base;
                --m_depth;
                popInlineFrame();
                fp = fp->parent;
                m_frame = fp;
                p = fp->proto;
                code = p->code.data();
                base = fp->base;
                stackBase = base + p->nlocals;
                in = fp->current;
                ip = in + 1;
                sp = args;
                if (m_pins.size() > fp->pinBase)
                    unpinFrom(*fp, args);
                if (!(in->b & kDiscard))
                    *sp++ = std::move(r);
            }
            QX_NEXT;
        }
        QX_CASE(Count) break;
        }
    }
    } catch (...) {
        // The instruction that failed, for the recovery and the error's line.
        fp->current = in;
        throw;
    }
}

// Cleans the frame after an error; true when On Error Resume Next goes on at the next
// statement (resume updated), false when the error leaves the frame.
bool Runtime::recover(Frame &f, ScriptError &e, Instr *&resume)
{
    Proto *p = f.proto;
    const int errPc = f.current ? int(f.current - p->code.data()) : -1;
    // The evaluation stack of the frame: whatever the failing instruction left there, up to
    // the most the procedure uses (the area its call reserved), or what a callee left.
    Value *stackBase = f.base + p->nlocals;
    Value *top = std::min(std::max(m_sp, f.areaEnd()), m_stack.ready());
    for (Value *v = stackBase; v < top; ++v)
        v->clear();
    Value *sp = stackBase;
    while (m_pins.size() > f.pinBase)
        dropPin(m_pins);
    if (e.line < 0 && errPc >= 0 && size_t(errPc) < p->lines.size()) {
        e.line = p->lines[size_t(errPc)];
        e.chunk = p->chunk;
    }
    if (f.resumeNext && !e.fatal) {
        ++m_trappedCount;
        m_err.take(e);
        const auto it = std::upper_bound(p->statementStarts.begin(), p->statementStarts.end(), errPc);
        resume = p->code.data() + (it == p->statementStarts.end() ? int(p->code.size()) - 1 : *it);
        m_sp = sp;
        return true;
    }
    m_frame = f.parent;
    m_sp = stackBase;
    return false;
}

} // namespace Quillex
