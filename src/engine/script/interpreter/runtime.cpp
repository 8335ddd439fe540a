// Quillex runtime: globals, procedure calls, class instances, host objects, arrays,
// running chunks and the time-out and stop checks.
#include "runtime.h"

#include "compiler.h"
#include "convert.h"
#include "outercall.h"
#include "parser.h"

#include <array>
#include <algorithm>
#include <new>
#include <utility>

namespace Quillex {

namespace {
constexpr size_t kStackSize = 1 << 17;
} // namespace

Runtime::Runtime(Engine *engine) : m_engine(engine), m_stack(kStackSize)
{
    m_sp = m_stack.begin();
    m_clock.start();
}

Runtime::~Runtime()
{
    m_shuttingDown = true;
    m_globals.clear();
    freeListed(true);
}

void Runtime::reset()
{
    m_shuttingDown = true;
    // A host that resets the engine before each short script declares the same few names
    // again: they stay in the table, out of date, and are written over as they come back. A
    // table grown with names of many scripts is emptied.
    if (++m_resets == 0 || m_globalIndex.size() > kMostStaleNames)
        m_globalIndex.clear();
    m_globals.clear();
    if (m_hostCalls > 0) {
        for (HostBinding &h : m_hosts)
            m_retiredHosts.push_back(std::move(h.object));
    } else {
        m_retiredHosts.clear();
    }
    m_hosts.clear();
    m_memberSources.clear();
    freeListed(false);
    m_shuttingDown = false;
    ++m_generation;
    // Procedures and classes stay allocated while objects may still point at them; they
    // are dropped only when no code of this engine runs.
    if (m_runLevel == 0) {
        keepSpareProtos();
        m_protos.clear();
        m_classes.clear();
    }
    m_optionExplicit = false;
    m_err = ErrState();
    m_locale = nullptr; // SetLocale of the last script does not outlive it
}

namespace {
constexpr size_t kMostSpareProtos = 4;
} // namespace

void Runtime::keepSpareProtos()
{
    for (std::unique_ptr<Proto> &p : m_protos) {
        if (m_spareProtos.size() >= kMostSpareProtos)
            return;
        if (!p || p->kind != ProcKindRt::Eval)
            continue;
        // A new procedure, given the storage of the old one's instruction tables.
        Proto fresh;
        const auto reuse = [](auto &from, auto &to) {
            from.clear();
            to = std::move(from);
        };
        reuse(p->code, fresh.code);
        reuse(p->lines, fresh.lines);
        reuse(p->statementStarts, fresh.statementStarts);
        reuse(p->consts, fresh.consts);
        reuse(p->names, fresh.names);
        reuse(p->lateCache, fresh.lateCache);
        reuse(p->memberHints, fresh.memberHints);
        *p = std::move(fresh);
        m_spareProtos.push_back(std::move(p));
    }
}

std::unique_ptr<Proto> Runtime::newProto()
{
    if (m_spareProtos.empty())
        return std::make_unique<Proto>();
    std::unique_ptr<Proto> p = std::move(m_spareProtos.back());
    m_spareProtos.pop_back();
    return p;
}

int Runtime::declareGlobal(const QString &lowerName, GlobalKind kind)
{
    const int found = findGlobal(lowerName);
    if (found >= 0)
        return found;
    Global g;
    g.name = lowerName;
    g.kind = kind;
    m_globals.push_back(std::move(g));
    const int idx = int(m_globals.size()) - 1;
    m_globalIndex.insert(lowerName, GlobalSlot{idx, m_resets});
    ++m_generation;
    return idx;
}

bool Runtime::declareConstant(const QString &lowerName, const Value &value)
{
    Global &gl = m_globals[size_t(declareGlobal(lowerName, GlobalKind::Const))];
    if (gl.kind == GlobalKind::Proc || gl.kind == GlobalKind::Class)
        return false;
    gl.kind = GlobalKind::Const;
    gl.value = value;
    gl.declared = true;
    return true;
}

void Runtime::addGlobalMembers(int host)
{
    const HostObject &object = *m_hosts[size_t(host)].object;
    const int count = int(object.members().size());
    for (Global &g : m_globals) {
        if (g.kind == GlobalKind::Proc)
            continue; // the script's own procedure wins
        const int member = object.findGlobalMember(g.name, count);
        if (member < 0)
            continue;
        g.kind = GlobalKind::HostMember;
        g.host = host;
        g.member = member;
        g.declared = true;
    }
    m_memberSources.push_back(MemberSource{host, count});
    ++m_generation; // names looked up in vain before may be members now
}

int Runtime::declareGlobalMember(const QString &lowerName)
{
    for (auto s = m_memberSources.rbegin(); s != m_memberSources.rend(); ++s) {
        const int member = m_hosts[size_t(s->host)].object->findGlobalMember(lowerName, s->count);
        if (member < 0)
            continue;
        Global g;
        g.name = lowerName;
        g.kind = GlobalKind::HostMember;
        g.host = s->host;
        g.member = member;
        g.declared = true;
        m_globals.push_back(std::move(g));
        const int idx = int(m_globals.size()) - 1;
        m_globalIndex.insert(lowerName, GlobalSlot{idx, m_resets});
        ++m_generation;
        return idx;
    }
    return -1;
}

// --- arrays ------------------------------------------------------------------------------

ArrayObj *newArray(const std::vector<std::int32_t> &uppers)
{
    long long total = uppers.empty() ? 0 : 1; // Dim a(): no element until ReDim
    for (std::int32_t u : uppers) {
        if (u < -1)
            raiseError(ErrSubscript);
        total *= (long long)u + 1;
        if (total > Runtime::s_maxArrayElements)
            raiseError(ErrOutOfMemory);
    }
    auto *a = new ArrayObj;
    for (std::int32_t u : uppers)
        a->m_dims.push_back({0, u + 1});
    try {
        a->m_data.resize(size_t(total));
    } catch (const std::bad_alloc &) {
        delete a;
        raiseError(ErrOutOfMemory);
    }
    return a;
}

bool declaredWithBounds(const std::vector<ArrayInit> &inits, VarKind kind, int index)
{
    return std::any_of(inits.begin(), inits.end(), [&](const ArrayInit &ai) {
        return ai.kind == kind && ai.index == index && !ai.uppers.empty();
    });
}

// Whether var lies among the count values from first (pointers of unrelated storage compared
// by address).
static bool among(const Value *var, const Value *first, std::size_t count)
{
    const auto at = reinterpret_cast<std::uintptr_t>(var);
    const auto from = reinterpret_cast<std::uintptr_t>(first);
    return at >= from && at < from + count * sizeof(Value);
}

bool Runtime::variableKeepsBounds(const Value *var) const
{
    // A reference reaches a variable of a frame still running (the one that made it or one
    // of its callers): its locals, or the fields of the instance it works on.
    for (const Frame *f = m_frame; f; f = f->parent) {
        if (among(var, f->base, size_t(f->proto->nlocals)))
            return declaredWithBounds(f->proto->arrayInits, VarKind::Local, int(var - f->base));
        if (f->me && among(var, f->me->m_fields.data(), f->me->m_fields.size()))
            return declaredWithBounds(f->me->m_cls->fieldArrays, VarKind::Field,
                                       int(var - f->me->m_fields.data()));
    }
    for (const Global &g : m_globals) {
        if (&g.value == var)
            return g.fixedArray;
    }
    return false;
}

void redimArray(Value &target, const std::vector<std::int32_t> &uppers, bool preserve, bool fixed)
{
    if (target.isArray()) {
        ArrayObj *old = target.rawArray();
        if (fixed || old->m_locks > 0)
            raiseError(ErrArrayLocked);
        if (preserve && !old->m_dims.empty()) {
            if (old->m_dims.size() != uppers.size())
                raiseError(ErrSubscript);
            for (size_t i = 0; i + 1 < uppers.size(); ++i)
                if (old->m_dims[i].count != uppers[i] + 1 || old->m_dims[i].lower != 0)
                    raiseError(ErrSubscript);
            ArrayObj *fresh = newArray(uppers);
            // Same leading dimensions: copy row by row of the last dimension.
            const long long oldLast = old->m_dims.back().count;
            const long long newLast = fresh->m_dims.back().count;
            const long long rows = oldLast ? (long long)old->m_data.size() / oldLast : 0;
            const long long keep = std::min(oldLast, newLast);
            for (long long r = 0; r < rows; ++r)
                for (long long c = 0; c < keep; ++c)
                    fresh->m_data[size_t(r * newLast + c)] = old->m_data[size_t(r * oldLast + c)];
            target = Value::array(fresh);
            return;
        }
    }
    target = Value::array(newArray(uppers));
}

// --- class instances ----------------------------------------------------------------------

void Runtime::freeListed(bool unlist)
{
    // Every listed object is held once more while all of them let go of their values, so that
    // none is freed (and the list changes) meanwhile; then each is let go, holding nothing. Once
    // every value was moved into one list first: for ten million objects that list could not
    // be had when a script had filled the memory with them, and the process ended.
    // (An object already let go, waiting to be freed by a release further out, is left to it.)
    for (Object *o = m_listed; o; o = o->nextListed())
        if (o->m_refs > 0)
            ++o->m_refs;
    for (Object *o = m_listed; o; o = o->nextListed())
        o->dropValues();
    for (Object *o = m_listed; o;) {
        Object *next = o->nextListed();
        if (o->m_refs > 0 && --o->m_refs == 0)
            delete o;
        o = next;
    }
    while (unlist && m_listed)
        m_listed->unlist();
}

ClassInstance::ClassInstance(Runtime *rt, ClassInfo *cls) : m_rt(rt), m_cls(cls)
{
    listIn(rt->m_listed);
    m_fields.resize(size_t(cls->fieldCount));
    for (const ArrayInit &ai : cls->fieldArrays)
        m_fields[size_t(ai.index)] = Value::array(newArray(ai.uppers));
}

ClassInstance::~ClassInstance()
{
    if (m_cls->terminate && m_rt && !m_rt->m_shuttingDown && m_rt->m_frame) {
        m_refs = 1000000; // the object must not be freed again from inside Terminate
        ReleaseScope scope; // what Terminate drops goes at once
        // Its errors stay inside it, but for running out of stack or memory: they end the run
        // (a stop stays set until the run ends, see stopRun).
        // The stack it used is given back, so that objects ending one after another do not
        // pile their frames up.
        Value *const outer = m_rt->m_sp;
        try {
            m_rt->callProcedure(m_cls->terminate, this, m_rt->freeTop(), 0);
        } catch (const ScriptError &e) {
            if (e.number == ErrStackOverflow || e.number == ErrOutOfMemory)
                m_rt->deferError(e.number);
        } catch (const std::bad_alloc &) {
            m_rt->deferError(ErrOutOfMemory);
        } catch (...) {
        }
        m_rt->m_sp = outer;
    }
}

QString ClassInstance::typeName() const { return m_cls->raw; }

void ClassInstance::dropValues()
{
    for (Value &v : m_fields)
        v = Value();
}

int ClassInstance::findMember(const QString &lowerName)
{
    const auto it = m_cls->memberIndex.constFind(lowerName);
    if (it == m_cls->memberIndex.constEnd())
        return kNoMember;
    const ClassInfo::Member &m = m_cls->members[*it];
    const bool inside = m_rt->m_frame && m_rt->m_frame->me == this;
    if (!m.isPublic && !inside)
        return kNoMember;
    return *it;
}

Value ClassInstance::invoke(int member, const CallArgs &args)
{
    Value keep = Value::object(this);
    OuterCall call(*m_rt, args.size());
    call.refer(args);
    return m_rt->invokeMember(this, member, call.args(), call.count());
}

void ClassInstance::assign(int member, const CallArgs &args, const Value &value, bool isSet)
{
    const ClassInfo::Member &m = m_cls->members[size_t(member)];
    if (m.field >= 0) {
        Value &field = m_fields[size_t(m.field)];
        if (args.size() == 0) {
            if (isSet && !value.isObject())
                raiseError(ErrObjectRequired);
            field = value.isObject() && !isSet ? dereference(value) : value;
            return;
        }
        if (field.isObject()) {
            const Value keep = field; // the field may change during the call
            assignDefault(keep, args, value, isSet);
            return;
        }
        if (!field.isArray())
            raiseError(ErrTypeMismatch);
        ArrayObj *arr = m_rt->arrayToWrite(field);
        std::vector<std::int32_t> idx;
        for (int i = 0; i < args.size(); ++i)
            idx.push_back(toLong(args[i]));
        const long long flat = arr->flatIndex(idx.data(), int(idx.size()));
        if (flat < 0)
            raiseError(ErrSubscript);
        arr->m_data[size_t(flat)] = value;
        return;
    }
    Proto *p = isSet ? (m.set ? m.set : nullptr) : (m.let ? m.let : nullptr);
    if (!p && !isSet && m.set && value.isObject())
        p = m.set;
    if (!p)
        raiseError(m.get || m.method ? ErrWrongArgCount : ErrNoSuchMember);
    Value keep = Value::object(this);
    OuterCall call(*m_rt, args.size() + 1);
    call.refer(args);
    call.args()[args.size()] = value;
    m_rt->callProcedure(p, this, call.args(), call.count());
}

Value Runtime::invokeMember(ClassInstance *inst, int member, Value *args, int argc)
{
    if (!inst)
        raiseError(ErrObjectRequired);
    const ClassInfo::Member &m = inst->m_cls->members[size_t(member)];
    if (m.method)
        return callProcedure(m.method, inst, args, argc);
    if (m.get)
        return callProcedure(m.get, inst, args, argc);
    if (m.field >= 0)
        return indexValueOf(inst->m_fields[size_t(m.field)], args, argc);
    raiseError(ErrNoSuchMember);
}

// --- host objects -------------------------------------------------------------------------

QString HostObjectRef::typeName() const { return m_rt->m_hosts[size_t(m_host)].object->typeName(); }

int HostObjectRef::findMember(const QString &lowerName)
{
    const int m = m_rt->m_hosts[size_t(m_host)].object->find(lowerName);
    return m < 0 ? kNoMember : m;
}

Value HostObjectRef::invoke(int member, const CallArgs &args)
{
    OuterCall call(*m_rt, args.size());
    call.refer(args);
    return m_rt->callHostMember(m_host, member, call.args(), call.count());
}

Value Runtime::callHostMember(int host, int member, Value *args, int argc)
{
    // The object stays alive during the call without a count of its own (see m_retiredHosts).
    const HostObject *obj = m_hosts[size_t(host)].object.get();
    struct InCorso
    {
        int &chiamate;
        explicit InCorso(int &n) : chiamate(n) { ++chiamate; }
        ~InCorso() { --chiamate; }
    } inCorso(m_hostCalls);
    const HostMember &m = obj->members()[size_t(member)];
    const int n = int(m.params.size());
    if (argc > n)
        raiseError(ErrWrongArgCount);
    // The values the call makes (defaults, converted arguments): on the stack for the usual
    // few parameters, no allocation per call, and each made only when a parameter needs it.
    constexpr int kSlotFissi = 12;
    struct SlotFissi
    {
        alignas(Value) unsigned char memoria[sizeof(Value) * kSlotFissi];
        int costruiti = 0;
        Value *at(int i) { return reinterpret_cast<Value *>(memoria) + i; }
        ~SlotFissi()
        {
            for (int i = 0; i < costruiti; ++i)
                at(i)->~Value();
        }
    } fissi;
    Value *ptrsFissi[kSlotFissi];
    bool omittedFissi[kSlotFissi];
    std::vector<Value> tempsGrandi;
    std::vector<Value *> ptrsGrandi;
    std::unique_ptr<bool[]> omittedGrandi;
    Value **ptrs = ptrsFissi;
    bool *omitted = omittedFissi;
    const bool grande = n > kSlotFissi;
    if (grande) {
        tempsGrandi.reserve(size_t(n)); // the pointers to them stay valid
        ptrsGrandi.resize(size_t(n));
        omittedGrandi.reset(new bool[size_t(n)]);
        ptrs = ptrsGrandi.data();
        omitted = omittedGrandi.get();
    }
    const auto nuovo = [&](Value v) -> Value * {
        if (grande)
            return &tempsGrandi.emplace_back(std::move(v));
        Value *slot = new (fissi.at(fissi.costruiti)) Value(std::move(v));
        ++fissi.costruiti;
        return slot;
    };
    for (int i = 0; i < n; ++i) {
        const HostParam &prm = m.params[size_t(i)];
        const bool given = i < argc && !args[i].deref().isMissing();
        omitted[i] = !given;
        if (!given) {
            if (!prm.optional)
                raiseError(ErrWrongArgCount);
            ptrs[size_t(i)] = nuovo(prm.defaultValue);
            continue;
        }
        Value &v = args[i].deref();
        ptrs[size_t(i)] = prm.fixedType != Type::Empty ? nuovo(convertTo(v, prm.fixedType)) : &v;
    }
    HostCall call(m_engine, ptrs, omitted, n);
    Value r = m.function ? m.function(call) : Value();
    if (call.failed()) {
        const QString d = call.errorDescription().isEmpty() ? errorDescription(call.errorNumber())
                                                            : call.errorDescription();
        raiseError(call.errorNumber(), d);
    }
    return r;
}

// --- calls ---------------------------------------------------------------------------------

Value indexValue(Runtime &rt, const Value &holder, Value *args, int argc); // vm.cpp

Value Runtime::indexValueOf(const Value &holder, Value *args, int argc)
{
    return indexValue(*this, holder, args, argc);
}

Value Runtime::callProcedure(Proto *p, ClassInstance *me, Value *args, int argc)
{
    if (argc != p->nparams)
        raiseError(ErrWrongArgCount);
    Value *end = args + p->nlocals + p->maxStack + kCallSpare;
    if (!m_stack.reserve(end))
        raiseError(ErrStackOverflow);
    CallLevel level(*this);
    for (int i = 0; i < argc; ++i) {
        if (args[i].isRef() && p->byVal[size_t(i)]) {
            Value v = args[i].deref();
            args[i] = std::move(v);
        }
    }
    Frame fr;
    fr.proto = p;
    fr.base = args;
    fr.me = me;
    Value keepMe = me ? Value::object(me) : Value();
    Value r;
    try {
        r = execute(fr);
    } catch (...) {
        for (Value *v = args; v < args + p->nlocals; ++v)
            *v = Value();
        throw;
    }
    for (Value *v = args; v < args + p->nlocals; ++v)
        *v = Value();
    return r;
}

Value Runtime::callGlobal(int g, Value *args, int argc)
{
    Global &gl = m_globals[size_t(g)];
    switch (gl.kind) {
    case GlobalKind::Proc: return callProcedure(gl.proc, nullptr, args, argc);
    case GlobalKind::HostMember: return callHostMember(gl.host, gl.member, args, argc);
    case GlobalKind::Class: raiseError(ErrTypeMismatch);
    default:
        checkDeclared(gl);
        return indexValue(*this, gl.value, args, argc);
    }
}

void Runtime::raiseUndefined(const QString &name)
{
    raiseError(ErrUndefinedVariable,
               errorDescription(ErrUndefinedVariable) + QStringLiteral(": '") + name + QLatin1Char('\''));
}

void Runtime::raiseUndefinedCall(const QString &name)
{
    if (m_optionExplicit)
        raiseUndefined(name);
    raiseError(ErrTypeMismatch,
               errorDescription(ErrTypeMismatch) + QStringLiteral(": '") + name + QLatin1Char('\''));
}

// --- chunks ---------------------------------------------------------------------------------

void Runtime::runChunk(const QString &code, Frame *scope)
{
    CallLevel level(*this); // Execute of Execute... nests like calls
    Program prog = parseProgram(code);
    runCompiled(compileChunk(*this, prog, scope), scope);
}

Value Runtime::evalExpression(const QString &code, Frame *scope)
{
    CallLevel level(*this);
    const std::shared_ptr<Expr> e = m_expressions.tree(code);
    return runCompiled(compileEval(*this, *e, scope), scope);
}

Value Runtime::runCompiled(Proto *body, Frame *scope)
{
    Value *const outer = m_sp;
    Value *base = freeTop();
    if (!m_stack.reserve(base + body->nlocals + body->maxStack + kCallSpare))
        raiseError(ErrStackOverflow);
    Frame fr;
    fr.proto = body;
    fr.base = base;
    if (scope) {
        fr.me = scope->me;
        fr.upBase = scope->localsBase();
        fr.upProto = scope->localsProto();
    }
    auto cleanup = [&] {
        for (Value *v = base; v < base + body->nlocals; ++v)
            *v = Value();
        m_sp = outer;
    };
    Value r;
    try {
        r = execute(fr);
    } catch (...) {
        cleanup();
        throw;
    }
    cleanup();
    return r;
}

// --- time-out and stop ----------------------------------------------------------------------

void Runtime::enterLevel()
{
    if (m_depth >= m_maxDepth || ScriptStack::nearEnd())
        raiseError(ErrStackOverflow);
    if (m_deferredError)
        raiseDeferred();
    ++m_depth;
}

void Runtime::deferError(int number) noexcept
{
    if (!m_deferredError)
        m_deferredError = number;
    m_budget = 0; // the next loop step or call polls
}

void Runtime::raiseDeferred()
{
    if (m_deferredIsStop) {
        m_budget = 0; // the next check throws it again
        throw ScriptError{m_deferredError, m_deferredStopText, QString(), -1, true};
    }
    raiseError(std::exchange(m_deferredError, 0));
}

void Runtime::stopRun(const QString &text)
{
    m_deferredError = ErrInterrupted;
    m_deferredIsStop = true;
    m_deferredStopText = text;
    raiseDeferred();
}

void Runtime::pollInterrupt()
{
    m_budget = 2048;
    if (m_deferredError)
        raiseDeferred();
    if (m_stopFlag && m_stopFlag->load(std::memory_order_relaxed))
        stopRun(errorDescription(ErrInterrupted));
    const qint64 now = m_clock.elapsed();
    if (m_timeoutMs > 0 && now - m_runStart >= m_timeoutMs)
        stopRun(QStringLiteral("Tempo massimo di esecuzione dello script superato"));
    if (m_interrupt && now - m_lastPoll >= 20) {
        m_lastPoll = now;
        if (m_interrupt())
            stopRun(errorDescription(ErrInterrupted));
    }
}

void Runtime::chargeWork(qint64 units)
{
    m_work += units;
    if (m_work < kWorkPerStep)
        return;
    m_budget -= int(std::min<qint64>(m_work / kWorkPerStep, 1 << 20));
    m_work %= kWorkPerStep;
    if (m_budget <= 0)
        pollInterrupt();
}

void Runtime::chargeTexts(const Value *args, int argc, const Value &result)
{
    qint64 units = result.isString() ? result.rawString().size() : 0;
    for (int i = 0; i < argc; ++i)
        units += args[i].isString() ? args[i].rawString().size() : 0;
    chargeWork(units);
}

ArrayObj *Runtime::arrayToWrite(Value &v)
{
    const ArrayObj *shared = v.rawArray();
    ArrayObj *own = v.arrayForWrite();
    if (own != shared)
        chargeElements(qint64(own->m_data.size()));
    return own;
}

void Runtime::checkInterrupt()
{
    if (--m_budget <= 0)
        pollInterrupt();
}

} // namespace Quillex
