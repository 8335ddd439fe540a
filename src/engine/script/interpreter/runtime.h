// Quillex runtime: the state of an engine (globals, compiled procedures, classes, host
// objects), the value stack and call frames, the Err object and error unwinding.
#pragma once

#include "errors.h"
#include "object.h"
#include "opcodes.h"
#include "parser.h"
#include "regional.h"
#include "scriptapi.h"
#include "scriptstack.h"
#include "textkey.h"
#include "value.h"
#include "valuestack.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>

#include <deque>
#include <memory>
#include <vector>

namespace Quillex {

struct ClassInfo;
class ClassInstance;

enum class ProcKindRt : std::uint8_t { Chunk, Sub, Function, PropertyGet, PropertyLet, PropertySet, Eval };

struct ArrayInit {
    VarKind kind = VarKind::Local;
    int index = 0;
    std::vector<std::int32_t> uppers;
};

// The member a member call found by name, and the kind of object it found it on.
struct MemberHint {
    const void *space = nullptr;
    int member = 0;
};

// A compiled procedure, chunk body or expression.
struct Proto {
    QString name;
    QString raw;
    ProcKindRt kind = ProcKindRt::Chunk;
    int nparams = 0;
    std::vector<bool> byVal;
    int nlocals = 0;
    int resultSlot = -1;
    int maxStack = 0;
    std::vector<Instr> code;
    std::vector<int> lines;
    std::vector<int> statementStarts; // sorted pcs where statements begin
    std::vector<Value> consts;
    std::vector<QString> names; // names of late-bound and member instructions
    std::vector<unsigned> lateCache; // per pc: generation at which a late name was absent
    std::vector<MemberHint> memberHints; // per pc of a member call: the member last found
    TextIndex<int> localIndex;
    // Names a procedure uses without declaring them, with their slots: late-bound, a global of
    // the name found when they run wins (Execute code sees them as the procedure's locals).
    TextIndex<int> implicitIndex;
    // The arrays a procedure's Dim statements declare, with their bounds (each made where its
    // Dim runs).
    std::vector<ArrayInit> arrayInits;
    ClassInfo *cls = nullptr;
    bool isPublic = true;
    bool explicitVars = false;
    int chunk = 0;
};

enum class GlobalKind : std::uint8_t { Variable, Const, Proc, HostMember, HostObject, Class };

struct Global {
    QString name;
    GlobalKind kind = GlobalKind::Variable;
    Value value;
    Proto *proc = nullptr;
    ClassInfo *cls = nullptr;
    int host = -1;
    int member = -1;
    bool declared = true;
    bool fixedArray = false; // declared with bounds (Dim a(5))
};

struct ClassInfo {
    QString name;
    QString raw;
    struct Member {
        QString name;
        bool isPublic = true;
        int field = -1;
        Proto *method = nullptr; // Sub or Function
        Proto *get = nullptr;
        Proto *let = nullptr;
        Proto *set = nullptr;
    };
    std::vector<Member> members;
    TextIndex<int> memberIndex; // by lower-case name
    std::vector<ArrayInit> fieldArrays;
    int fieldCount = 0;
    int defaultMember = -1;
    Proto *initialize = nullptr;
    Proto *terminate = nullptr;
};

class ClassInstance final : public Object
{
public:
    ClassInstance(Runtime *rt, ClassInfo *cls);
    ~ClassInstance() override;
    QString typeName() const override;
    int findMember(const QString &lowerName) override;
    Value invoke(int member, const CallArgs &args) override;
    void assign(int member, const CallArgs &args, const Value &value, bool isSet) override;
    int defaultMember() const override { return m_cls->defaultMember; }
    void dropValues() override;

    Runtime *m_rt;
    ClassInfo *m_cls;
    std::vector<Value> m_fields;
    bool m_insideClass = false; // private members visible (calls from the class's own code)
};

struct HostBinding {
    QString name;
    std::shared_ptr<HostObject> object;
};

// The adapter that shows a host object to scripts (obj.member).
class HostObjectRef final : public Object
{
public:
    HostObjectRef(Runtime *rt, int host) : m_rt(rt), m_host(host) {}
    QString typeName() const override;
    int findMember(const QString &lowerName) override;
    Value invoke(int member, const CallArgs &args) override;
    Runtime *m_rt;
    int m_host;
};

// Slots every call reserves beyond its locals and its deepest evaluation stack.
constexpr int kCallSpare = 16;

struct Frame {
    Proto *proto = nullptr;
    Value *base = nullptr;
    ClassInstance *me = nullptr;
    Value *upBase = nullptr; // the frame Execute and Eval run in
    ClassInstance *upMe = nullptr;
    Proto *upProto = nullptr;
    Frame *parent = nullptr;
    Instr *current = nullptr; // the instruction running (for errors)
    bool resumeNext = false;
    // Called by a CallProc of its parent inside the same instruction loop: its Return goes
    // on with the parent there.
    bool inlined = false;
    size_t pinBase = 0;

    // The procedure whose locals code run by Execute or Eval from this frame works on: this
    // frame's own, or for Execute and Eval code (at any nesting) the one they run in; none
    // at module level.
    bool isProcedure() const
    {
        return proto && proto->kind != ProcKindRt::Chunk && proto->kind != ProcKindRt::Eval;
    }
    Proto *localsProto() const { return isProcedure() ? proto : upProto; }
    Value *localsBase() const { return isProcedure() ? base : upBase; }
    // The end of the stack area its call reserved: the locals, the evaluation stack at its
    // deepest and the spare slots every call adds.
    Value *areaEnd() const { return base + proto->nlocals + proto->maxStack + kCallSpare; }
};

struct ErrState {
    int number = 0;
    QString description;
    QString source;
    QString helpFile;
    std::int32_t helpContext = 0;

    // What Err shows of an error: every field, the source written in full when left empty.
    void take(const ScriptError &e)
    {
        number = e.number;
        description = e.description;
        source = e.source.isEmpty() ? QStringLiteral("Errore di run-time di Quillex") : e.source;
        helpFile = e.helpFile;
        helpContext = e.helpContext;
    }
};

using BuiltinFn = Value (*)(Runtime &rt, Value *args, int argc);
struct BuiltinDef {
    const char *name;
    int minArgs;
    int maxArgs;
    BuiltinFn fn;
};
struct ConstantDef {
    const char *name;
    Value (*make)();
};

class Runtime
{
public:
    explicit Runtime(Engine *engine);
    ~Runtime();

    void reset();

    // Globals
    // A member of a host object whose members are global names gets its global at the first
    // look-up of its name (see addGlobalMembers).
    int findGlobal(const QString &lowerName) const
    {
        const auto it = m_globalIndex.constFind(lookupKey(lowerName));
        if (it != m_globalIndex.constEnd() && it->resets == m_resets)
            return it->index;
        return m_memberSources.empty() ? -1 : const_cast<Runtime *>(this)->declareGlobalMember(lowerName);
    }
    int declareGlobal(const QString &lowerName, GlobalKind kind);
    // A module-level constant of that value (Const); false, with nothing changed, when the
    // name is a procedure's or a class's.
    bool declareConstant(const QString &lowerName, const Value &value);
    // Makes the members of host global names, a later object's before an earlier one's and
    // the script's procedures before both. The names already global take the member at once;
    // the others get their global when first looked up, so that an object with hundreds of
    // members costs little to add to an engine reset before each short script.
    void addGlobalMembers(int host);
    // The global that a name unknown when proto was compiled refers to at instruction pc; -1
    // when there is none. The absence is remembered per instruction until a new global appears.
    int findLateGlobal(Proto *proto, std::size_t pc, const QString &lowerName)
    {
        if (proto->lateCache.size() != proto->code.size())
            proto->lateCache.assign(proto->code.size(), 0u);
        unsigned &seen = proto->lateCache[pc];
        const int g = seen == m_generation ? -1 : findGlobal(lowerName);
        if (g < 0)
            seen = m_generation;
        return g;
    }

    // Compiling and running chunks (raise ScriptError).
    void runChunk(const QString &code, Frame *scope);
    Value evalExpression(const QString &code, Frame *scope);
    // Runs what compileChunk or compileEval made, in scope (Execute and Eval inside a
    // procedure) or at module level; the value it leaves (Eval's).
    Value runCompiled(Proto *body, Frame *scope);
    // Calls p with its arguments already on the stack at args (they become its locals).
    Value callProcedure(Proto *p, ClassInstance *me, Value *args, int argc);
    Value callHostMember(int host, int member, Value *args, int argc);
    Value indexValueOf(const Value &holder, Value *args, int argc);

    // The machine
    Value execute(Frame &f);
    Value run(Frame &f, Instr *start);
    void unpinFrom(Frame &f, Value *from);
    // Whether the variable at var (a local or a field a running frame reaches, or a module
    // variable) was declared with bounds; false for anything else (an element, a value).
    bool variableKeepsBounds(const Value *var) const;
    bool recover(Frame &f, ScriptError &e, Instr *&resume);
    // After an error in m_frame: the innermost frame from there down to f that recovers
    // (frames called inline that do not are dropped as a failed call is); nullptr if none.
    Frame *unwind(Frame &f, ScriptError &e, Instr *&resume);
    // Frames of procedures called inside the instruction loop, kept for reuse (LIFO).
    // The next free one (not yet taken: ++m_inlineTop takes it).
    Frame *nextInlineFrame()
    {
        if (m_inlineTop == m_inlineFrames.size())
            m_inlineFrames.push_back(std::make_unique<Frame>());
        return m_inlineFrames[m_inlineTop].get();
    }
    void popInlineFrame() noexcept { --m_inlineTop; }
    Value callGlobal(int g, Value *args, int argc);
    Value invokeMember(ClassInstance *inst, int member, Value *args, int argc);
    [[noreturn]] void raiseUndefinedCall(const QString &name);
    // The slot of a name the procedure uses without declaring it; -1 when there is none or
    // undeclared names are errors.
    int implicitSlot(const Proto *proto, const QString &name) const
    {
        return m_optionExplicit ? -1 : proto->implicitIndex.value(name, -1);
    }

    void checkInterrupt();
    void pollInterrupt();
    // Work done in proportion to its data (characters copied or searched by a built-in or
    // an operator): every kWorkPerStep units count as one loop step towards the next reading
    // of the clock, so that a loop of a few long operations is timed as often as one of many
    // short steps.
    // (Out of line, as the instruction loop's other slow paths: code added to the loop itself
    // slows every instruction.)
    static constexpr qint64 kWorkPerStep = 4096;
    [[gnu::noinline]] void chargeWork(qint64 units);
    // The texts a built-in was given and gave back, as work (see chargeWork).
    [[gnu::noinline]] void chargeTexts(const Value *args, int argc, const Value &result);
    // Elements of arrays made, copied or walked (by a built-in, ReDim, a copy before a write,
    // a dictionary's lists), as work: each counts as kWorkPerElement units. A built-in walking
    // a long array charges its elements as it goes, so that a stop may fall inside the walk.
    static constexpr qint64 kWorkPerElement = 64;
    void chargeElements(qint64 n)
    {
        m_work += n * kWorkPerElement;
        if (m_work >= kWorkPerStep)
            chargeWork(0);
    }
    // The array v holds, for writing: a copy of its own when v shares it (Value::arrayForWrite),
    // its elements charged as work.
    [[gnu::noinline]] ArrayObj *arrayToWrite(Value &v);
    // A text about to grow to n characters: error 14 beyond the limit of texts, wherever it
    // grows (the & operator, Replace, Join, Escape).
    static void checkTextLength(qint64 n)
    {
        if (n > s_maxStringLength)
            raiseError(14);
    }
    // One more level of calls (a procedure, Execute or Eval): error 28 beyond the deepest
    // nesting allowed or when the script stack is nearly used up. See CallLevel.
    void enterLevel();
    // An error that arose where it could not be thrown (inside Class_Terminate): thrown at
    // the next call, loop step or at the end of the run.
    void deferError(int number) noexcept;
    [[noreturn]] void raiseDeferred();
    // Ends the run with error 18 and this text (Esc, the time-out, the host's interrupt). The
    // stop stays set until the run ends: where errors are kept from the script (inside
    // Class_Terminate, in a member of the host converting an argument) it is thrown again at
    // the next call or loop step.
    [[noreturn]] void stopRun(const QString &text);
    // No error or stop waiting (the start and the end of an outermost run).
    void forgetDeferred() noexcept
    {
        m_deferredError = 0;
        m_deferredIsStop = false;
    }
    // Frees objects that only hold each other, asking for no memory (a script that filled it
    // with such objects ends in error 7, and they are freed then); with unlist, objects the
    // host still holds are no longer linked to this engine.
    void freeListed(bool unlist);
    [[noreturn]] void raiseUndefined(const QString &name);
    // Under Option Explicit a module variable made by a use, not by Dim, is an error.
    void checkDeclared(const Global &g)
    {
        if (!g.declared && m_optionExplicit)
            raiseUndefined(g.name);
    }

    // The global of the host member lowerName stands for; -1 when no member has that name.
    int declareGlobalMember(const QString &lowerName);

    Engine *m_engine;
    std::deque<Global> m_globals;
    // The globals by name; a name declared before the last reset is not one any more.
    struct GlobalSlot {
        int index;
        unsigned resets;
    };
    TextIndex<GlobalSlot> m_globalIndex;
    unsigned m_resets = 0;
    static constexpr qsizetype kMostStaleNames = 64;
    unsigned m_generation = 1; // grows whenever a global name appears
    std::vector<std::unique_ptr<Proto>> m_protos;
    // Expressions' procedures a reset emptied, their tables' storage kept for the next ones
    // compiled: a host that resets the engine before each Eval compiles one each time.
    std::vector<std::unique_ptr<Proto>> m_spareProtos;
    // A procedure to compile into, empty as a new one (a spare one when there is).
    std::unique_ptr<Proto> newProto();
    void keepSpareProtos(); // at a reset, before the procedures are dropped
    std::vector<std::unique_ptr<ClassInfo>> m_classes;
    std::vector<HostBinding> m_hosts;
    // The hosts whose members are global names, in the order they were added, each with the
    // number of members it had then.
    struct MemberSource {
        int host;
        int count;
    };
    std::vector<MemberSource> m_memberSources;
    // Host members running now, and the objects a reset took away while one ran: they stay
    // alive until no member runs (a member may reset the engine that holds its object).
    int m_hostCalls = 0;
    std::vector<std::shared_ptr<HostObject>> m_retiredHosts;
    bool m_optionExplicit = false;
    int m_chunkCount = 0;
    ExpressionCache m_expressions; // kept across resets: a tree depends on its text alone
    int m_trappedCount = 0; // errors caught by On Error Resume Next, never reset

    ValueStack m_stack;
    // The stack top of calls made from outside the instruction loop (objects' members, host
    // calls into the script, Execute and Eval); the loop does not keep it as it runs.
    Value *m_sp = nullptr;
    // Where such a call puts its arguments and frame: above the running frame's whole area
    // and above what the calls around it hold.
    Value *freeTop() const
    {
        return m_frame && m_frame->areaEnd() > m_sp ? m_frame->areaEnd() : m_sp;
    }
    std::vector<Value> m_pins; // arrays and objects kept alive while references into them live
    Frame *m_frame = nullptr;
    std::vector<std::unique_ptr<Frame>> m_inlineFrames;
    size_t m_inlineTop = 0;
    int m_depth = 0;
    int m_maxDepth = 1000;
    int m_runLevel = 0;
    bool m_shuttingDown = false;
    int m_deferredError = 0;
    bool m_deferredIsStop = false;
    QString m_deferredStopText;
    Object *m_listed = nullptr; // class instances and dictionaries alive (Object::listIn)
    ScriptStack m_scriptStack;

    // Limits of arrays (elements) and texts (characters): beyond them error 7 and 14.
    static inline long long s_maxArrayElements = 50'000'000;
    static inline qsizetype s_maxStringLength = qsizetype(1) << 28;
    // Items of one Dictionary (each about 150 bytes with its key): beyond, error 7 before
    // the memory runs out.
    static inline long long s_maxDictionaryItems = 10'000'000;

    ErrState m_err;
    Value m_errObject; // the Err object, made on first use
    ScriptErrorInfo m_lastError;

    // Time-out and stop
    int m_timeoutMs = -1;
    const std::atomic_bool *m_stopFlag = nullptr;
    std::function<bool()> m_interrupt;
    QElapsedTimer m_clock;
    qint64 m_lastPoll = 0;
    qint64 m_runStart = 0;
    int m_budget = 4096;
    qint64 m_work = 0; // units of work below one step (chargeWork)

    std::function<int(const QString &, int, const QString &)> m_msgBox;
    std::function<std::optional<QString>(const QString &, const QString &, const QString &)> m_inputBox;

    // The regional settings of the engine's runs (SetLocale), nullptr for the default (made
    // only when a conversion needs them); Locale::current() while it runs.
    const Locale *m_locale = nullptr;

    // Random numbers (Rnd, Randomize)
    std::uint32_t m_rndSeed = 0x50000;
};

// A call level for the length of a scope.
class CallLevel
{
public:
    explicit CallLevel(Runtime &rt) : m_rt(rt) { rt.enterLevel(); }
    ~CallLevel() { --m_rt.m_depth; }
    CallLevel(const CallLevel &) = delete;
    CallLevel &operator=(const CallLevel &) = delete;

private:
    Runtime &m_rt;
};

// Builtins (lib_init.cpp)
int findBuiltin(const QString &lowerName);
const BuiltinDef &builtin(int id);
bool findConstant(const QString &lowerName, Value *out);

// Arithmetic (varops.cpp)
Value opAdd(const Value &a, const Value &b);
Value opSub(const Value &a, const Value &b);
Value opMul(const Value &a, const Value &b);
Value opDiv(const Value &a, const Value &b);
Value opIntDiv(const Value &a, const Value &b);
Value opMod(const Value &a, const Value &b);
Value opPow(const Value &a, const Value &b);
Value opConcat(const Value &a, const Value &b);
Value opNeg(const Value &a);
Value opNot(const Value &a);
Value opLogic(Op op, const Value &a, const Value &b);
// Comparison: -1, 0, 1, or 2 when a Null takes part. hard: bit 0 left, bit 1 right literal.
int compareValues(const Value &a, const Value &b, int hard, bool textCompare = false);
Value opCompare(Op op, const Value &a, const Value &b, int hard);

// Arrays (runtime.cpp)
ArrayObj *newArray(const std::vector<std::int32_t> &uppers);
// Whether inits declare the variable kind, index with bounds (Dim a(5)): it keeps them.
bool declaredWithBounds(const std::vector<ArrayInit> &inits, VarKind kind, int index);
// fixed: the variable keeps its bounds (error 10 on an array).
void redimArray(Value &target, const std::vector<std::int32_t> &uppers, bool preserve, bool fixed);

// o(args) = value (Set o(args) = value when isSet) on the object holder holds: its default
// member takes the value (vm.cpp).
void assignDefault(const Value &holder, const CallArgs &args, const Value &value, bool isSet);

} // namespace Quillex
