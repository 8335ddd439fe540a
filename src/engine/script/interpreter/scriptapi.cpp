// Quillex host interface: the engine's entry points, where every error ends up.
#include "scriptapi.h"

#include "convert.h"
#include "outercall.h"
#include "runtime.h"

#include <algorithm>

namespace Quillex {

// --- host objects --------------------------------------------------------------------------

HostObject &HostObject::addMember(const QString &name, std::vector<HostParam> params, HostFunction fn)
{
    m_members.push_back(HostMember{name, std::move(params), std::move(fn)});
    m_lowerNames.push_back(name.toLower());
    m_lastByName.insert(m_lowerNames.back(), int(m_lowerNames.size()) - 1);
    return *this;
}

int HostObject::findGlobalMember(const QString &lowerName, int count) const
{
    const auto it = m_lastByName.constFind(lookupKey(lowerName));
    if (it == m_lastByName.constEnd())
        return -1;
    if (*it < count)
        return *it;
    // Members added after the object was given to the engine are not global names.
    for (int i = std::min(count, int(m_lowerNames.size())) - 1; i >= 0; --i)
        if (m_lowerNames[size_t(i)] == lowerName)
            return i;
    return -1;
}

int HostObject::find(const QString &lowerName) const
{
    for (size_t i = 0; i < m_lowerNames.size(); ++i)
        if (m_lowerNames[i] == lowerName)
            return int(i);
    return -1;
}

void HostCall::raise(int number, const QString &description)
{
    m_errorNumber = number;
    m_errorDescription = description;
}

QString HostCall::text(const Value &v)
{
    try {
        return toString(v.deref());
    } catch (const ScriptError &) {
        return QString();
    }
}

bool HostCall::toInteger(const Value &v, std::int16_t *out)
{
    try {
        *out = Quillex::toInteger(v.deref());
        return true;
    } catch (const ScriptError &) {
        return false;
    }
}

bool HostCall::toLong(const Value &v, std::int32_t *out)
{
    try {
        *out = Quillex::toLong(v.deref());
        return true;
    } catch (const ScriptError &) {
        return false;
    }
}

bool HostCall::toDouble(const Value &v, double *out)
{
    try {
        *out = Quillex::toDouble(v.deref());
        return true;
    } catch (const ScriptError &) {
        return false;
    }
}

bool HostCall::toBool(const Value &v, bool *out)
{
    try {
        *out = Quillex::toBool(v.deref());
        return true;
    } catch (const ScriptError &) {
        return false;
    }
}

namespace ArrayAccess {

int dimensions(const Value &v)
{
    const Value &a = v.deref();
    return a.isArray() ? int(a.rawArray()->m_dims.size()) : 0;
}

int lowerBound(const Value &v, int dim)
{
    const Value &a = v.deref();
    if (!a.isArray() || dim < 0 || dim >= int(a.rawArray()->m_dims.size()))
        return 0;
    return a.rawArray()->m_dims[size_t(dim)].lower;
}

int upperBound(const Value &v, int dim)
{
    const Value &a = v.deref();
    if (!a.isArray() || dim < 0 || dim >= int(a.rawArray()->m_dims.size()))
        return -1;
    return a.rawArray()->upper(dim);
}

const Value *element(const Value &v, std::initializer_list<int> indices)
{
    const Value &a = v.deref();
    if (!a.isArray())
        return nullptr;
    std::vector<std::int32_t> idx(indices.begin(), indices.end());
    const long long flat = a.rawArray()->flatIndex(idx.data(), int(idx.size()));
    return flat < 0 ? nullptr : &a.rawArray()->m_data[size_t(flat)];
}

Value *elementForWrite(Value &v, std::initializer_list<int> indices)
{
    Value &a = v.deref();
    if (!a.isArray())
        return nullptr;
    ArrayObj *arr = a.arrayForWrite();
    std::vector<std::int32_t> idx(indices.begin(), indices.end());
    const long long flat = arr->flatIndex(idx.data(), int(idx.size()));
    return flat < 0 ? nullptr : &arr->m_data[size_t(flat)];
}

Value make(std::initializer_list<int> uppers)
{
    return Value::array(newArray(std::vector<std::int32_t>(uppers.begin(), uppers.end())));
}

} // namespace ArrayAccess

// --- engine ---------------------------------------------------------------------------------

namespace {

// Runs f as one entry into the engine; every error ends here.
template <typename F>
bool guarded(Runtime &rt, F &&f)
{
    const bool outer = rt.m_runLevel == 0;
    if (outer) {
        rt.m_runStart = rt.m_clock.elapsed();
        rt.m_budget = 256;
        rt.m_lastError = ScriptErrorInfo();
        rt.m_err = ErrState();
        // Whatever an earlier failure left behind, a new run starts from a clean machine.
        rt.m_frame = nullptr;
        rt.m_depth = 0;
        rt.m_inlineTop = 0;
        for (Value &pin : rt.m_pins)
            if (pin.isArray())
                --pin.rawArray()->m_locks;
        rt.m_pins.clear();
        rt.m_sp = rt.m_stack.begin();
        rt.forgetDeferred();
    }
    ++rt.m_runLevel;
    const LocaleScope locale(&rt.m_locale); // conversions follow this engine's SetLocale
    bool ok = true;
    try {
        // The outermost entry moves to the engine's own stack; the ones it makes stay there.
        auto body = [&] {
            f();
            if (outer && rt.m_deferredError)
                rt.raiseDeferred();
        };
        if (outer)
            rt.m_scriptStack.run(body);
        else
            body();
    } catch (const ScriptError &e) {
        rt.m_lastError.number = e.number;
        rt.m_lastError.description = e.description;
        rt.m_lastError.source = e.source.isEmpty() ? QStringLiteral("Errore di run-time di Quillex") : e.source;
        rt.m_lastError.line = e.line < 0 ? 0 : e.line;
        rt.m_lastError.chunk = e.chunk;
        if (e.number >= 1001 && e.number <= 1099)
            rt.m_lastError.source = QStringLiteral("Errore di compilazione di Quillex");
        rt.m_err.take(e);
        rt.m_err.source = rt.m_lastError.source;
        ok = false;
    } catch (const std::bad_alloc &) {
        rt.m_lastError.number = ErrOutOfMemory;
        rt.m_lastError.description = errorDescription(ErrOutOfMemory);
        rt.m_lastError.line = 0;
        rt.m_lastError.chunk = 0;
        ok = false;
    }
    if (!ok)
        rt.m_lastError.trappedBefore = rt.m_trappedCount;
    if (outer)
        rt.forgetDeferred(); // a stop ends with its run: code the host calls afterwards runs
    --rt.m_runLevel;
    return ok;
}

} // namespace

Engine::Engine() : m_rt(std::make_unique<Runtime>(this)) {}
Engine::~Engine() = default;

void Engine::reset()
{
    // Code that runs holds on to the globals and procedures: a reset then waits for the run.
    if (m_rt->m_runLevel > 0)
        return;
    m_rt->reset();
}
void Engine::setTimeout(int ms) { m_rt->m_timeoutMs = ms; }
int Engine::timeout() const { return m_rt->m_timeoutMs; }
void Engine::setStopFlag(const std::atomic_bool *flag) { m_rt->m_stopFlag = flag; }
void Engine::setInterruptCallback(std::function<bool()> callback) { m_rt->m_interrupt = std::move(callback); }
void Engine::setMaxCallDepth(int depth) { m_rt->m_maxDepth = std::max(1, depth); }

void Engine::setMsgBoxHandler(std::function<int(const QString &, int, const QString &)> handler)
{
    m_rt->m_msgBox = std::move(handler);
}

void Engine::setInputBoxHandler(
    std::function<std::optional<QString>(const QString &, const QString &, const QString &)> handler)
{
    m_rt->m_inputBox = std::move(handler);
}

bool Engine::addObject(const QString &name, std::shared_ptr<HostObject> object, bool globalMembers)
{
    if (!object)
        return false;
    Runtime &rt = *m_rt;
    const int host = int(rt.m_hosts.size());
    rt.m_hosts.push_back(HostBinding{name, object});
    const int g = rt.declareGlobal(name.toLower(), GlobalKind::HostObject);
    rt.m_globals[size_t(g)].kind = GlobalKind::HostObject;
    rt.m_globals[size_t(g)].value = Value::object(new HostObjectRef(&rt, host));
    if (globalMembers)
        rt.addGlobalMembers(host);
    return true;
}

bool Engine::addCode(const QString &code)
{
    return guarded(*m_rt, [&] { m_rt->runChunk(code, nullptr); });
}

bool Engine::addConstant(const QString &name, const Value &value)
{
    return guarded(*m_rt, [&] {
        if (!m_rt->declareConstant(name.toLower(), value.deref()))
            throw ScriptError{ErrNameRedefined, errorDescription(ErrNameRedefined), QString(), 0, false};
    });
}

bool Engine::executeStatement(const QString &statement)
{
    return guarded(*m_rt, [&] { m_rt->runChunk(statement, nullptr); });
}

bool Engine::eval(const QString &expression, Value *result)
{
    Value r;
    const bool ok = guarded(*m_rt, [&] { r = m_rt->evalExpression(expression, nullptr); });
    if (ok && result)
        *result = r.type() == Type::Object ? r : r;
    return ok;
}

bool Engine::run(const QString &procedure, std::vector<Value> args, Value *result)
{
    Value r;
    const bool ok = guarded(*m_rt, [&] {
        Runtime &rt = *m_rt;
        const int g = rt.findGlobal(procedure.toLower());
        if (g < 0 || (rt.m_globals[size_t(g)].kind != GlobalKind::Proc
                      && rt.m_globals[size_t(g)].kind != GlobalKind::HostMember))
            throw ScriptError{ErrUndefinedProc,
                              errorDescription(ErrUndefinedProc) + QStringLiteral(": '") + procedure
                                  + QLatin1Char('\''),
                              QString(), 0, false};
        OuterCall call(rt, int(args.size()));
        for (size_t i = 0; i < args.size(); ++i)
            call.args()[i] = std::move(args[i]);
        r = rt.callGlobal(g, call.args(), call.count());
    });
    if (ok && result)
        *result = r;
    return ok;
}

bool Engine::hasProcedure(const QString &name) const
{
    const int g = m_rt->findGlobal(name.toLower());
    return g >= 0 && m_rt->m_globals[size_t(g)].kind == GlobalKind::Proc;
}

int Engine::chunks() const { return m_rt->m_chunkCount; }

bool Engine::isRunning() const { return m_rt->m_runLevel > 0; }

const ScriptErrorInfo &Engine::error() const { return m_rt->m_lastError; }

void Engine::clearError()
{
    m_rt->m_lastError = ScriptErrorInfo();
    m_rt->m_err = ErrState();
}

Runtime &Engine::runtime() { return *m_rt; }

} // namespace Quillex
