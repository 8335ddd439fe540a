// Quillex builtins: type information, the Err object, Eval and Execute, locale, and the
// message and input boxes that go through the host.
#include "lib.h"
#include "outercall.h"

namespace Quillex {

namespace {

// The number Err.Raise raises for n: VBScript's own errors given as HRESULTs (&H800A0000 + n)
// and the system's HRESULTs VBScript knows stand as its error numbers.
std::int32_t raisedNumber(std::int32_t n)
{
    const std::uint32_t u = std::uint32_t(n);
    if ((u & 0xFFFF0000u) == 0x800A0000u)
        return std::int32_t(u & 0xFFFF);
    static const struct {
        std::uint32_t hresult;
        int number;
    } known[] = {
        {0x8007000Eu, ErrOutOfMemory},  {0x80070057u, ErrInvalidCall},   {0x80004001u, 445},
        {0x80004002u, 430},             {0x80020005u, ErrTypeMismatch}, {0x8002000Au, ErrOverflow},
        {0x80020012u, 11},              {0x8002000Bu, ErrSubscript},    {0x80020006u, ErrNoSuchMember},
        {0x8002000Eu, ErrWrongArgCount}, {0x8002000Fu, 449},
    };
    for (const auto &k : known)
        if (k.hresult == u)
            return k.number;
    return n;
}

// The Err object: Number (default), Description, Source, HelpFile, HelpContext, Raise, Clear.
class ErrObject final : public Object
{
public:
    explicit ErrObject(Runtime &rt) : m_rt(rt) {}
    QString typeName() const override { return QStringLiteral("ErrObject"); }
    int findMember(const QString &n) override
    {
        static const char *names[] = {"number", "description", "source", "helpfile", "helpcontext",
                                      "raise", "clear"};
        for (int i = 0; i < 7; ++i)
            if (n == QLatin1String(names[i]))
                return i;
        return kNoMember;
    }
    int defaultMember() const override { return 0; }
    Value invoke(int member, const CallArgs &args) override
    {
        ErrState &e = m_rt.m_err;
        switch (member) {
        case 0: return Value::lng(e.number);
        case 1: return Value::string(e.description);
        case 2: return Value::string(e.source);
        case 3: return Value::string(e.helpFile);
        case 4: return Value::lng(e.helpContext);
        case 5: {
            if (args.size() < 1 || args.size() > 5 || args.missing(0))
                raiseError(ErrWrongArgCount);
            const std::int32_t num = raisedNumber(toLong(args[0]));
            if (num == 0 || num > 65535 || num < std::numeric_limits<std::int32_t>::min() + 1)
                raiseError(ErrInvalidCall);
            // What is left out keeps what the error before gave (Err.Raise Err.Number in a
            // handler raises it again as it was), but for the description and source the engine
            // gave it, which become those of the new number.
            const bool pending = e.number != 0;
            const QString ownSource = QStringLiteral("Errore di run-time di Quillex");
            const bool ownDescription = e.description.startsWith(errorDescription(e.number));
            ScriptError err;
            err.number = num;
            err.source = !args.missing(1) ? toString(args[1]) : (pending && !e.source.isEmpty() ? e.source : ownSource);
            err.description = !args.missing(2)           ? toString(args[2])
                : pending && !ownDescription ? e.description
                                             : errorDescription(num);
            // The help given, or none: the engine has no help file of its own.
            err.helpFile = !args.missing(3) ? toString(args[3]) : (pending ? e.helpFile : QString());
            err.helpContext = !args.missing(4) ? toLong(args[4]) : (pending ? e.helpContext : 0);
            throw err;
        }
        case 6: e = ErrState(); return Value();
        default: raiseError(ErrNoSuchMember);
        }
    }
    void assign(int member, const CallArgs &, const Value &value, bool) override
    {
        ErrState &e = m_rt.m_err;
        switch (member) {
        case 0: e.number = toLong(value); break;
        case 1: e.description = toString(value); break;
        case 2: e.source = toString(value); break;
        case 3: e.helpFile = toString(value); break;
        case 4: e.helpContext = toLong(value); break;
        default: raiseError(ErrNoSuchMember);
        }
    }

private:
    Runtime &m_rt;
};

// A procedure reference from GetRef: calling the object calls the procedure.
class ProcRef final : public Object
{
public:
    ProcRef(Runtime &rt, int global) : m_rt(rt), m_global(global) {}
    QString typeName() const override { return QStringLiteral("Object"); }
    int findMember(const QString &) override { return kNoMember; }
    int defaultMember() const override { return 0; }
    Value invoke(int, const CallArgs &args) override
    {
        OuterCall call(m_rt, args.size());
        call.refer(args);
        return m_rt.callGlobal(m_global, call.args(), call.count());
    }

private:
    Runtime &m_rt;
    int m_global;
};

Value fnIsArray(Runtime &, Value *a, int) { return Value::boolean(a[0].isArray()); }
Value fnIsEmpty(Runtime &, Value *a, int) { return Value::boolean(a[0].isEmpty()); }
Value fnIsNull(Runtime &, Value *a, int) { return Value::boolean(a[0].isNull()); }
Value fnIsObject(Runtime &, Value *a, int) { return Value::boolean(a[0].isObject()); }

Value fnIsNumeric(Runtime &rt, Value *a, int n)
{
    const Value &v = a[0];
    switch (v.type()) {
    case Type::Object: {
        // An object is numeric when its default member gives a number.
        if (!v.rawObject() || v.rawObject()->defaultMember() == Object::kNoMember)
            return Value::boolean(false);
        Value d = dereference(v);
        return fnIsNumeric(rt, &d, n);
    }
    case Type::Empty:
    case Type::Boolean:
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
    case Type::Single:
    case Type::Double:
    case Type::Currency: return Value::boolean(true);
    case Type::String: return Value::boolean(parseNumber(v.rawString(), nullptr));
    default: return Value::boolean(false);
    }
}

Value fnIsDate(Runtime &, Value *a, int)
{
    const Value &v = a[0];
    if (v.type() == Type::Date)
        return Value::boolean(true);
    if (v.isString())
        return Value::boolean(parseDate(v.rawString(), nullptr));
    return Value::boolean(false);
}

Value fnTypeName(Runtime &, Value *a, int) { return Value::string(typeNameOf(a[0])); }
// An object with a default member that gives a value without arguments has the subtype of
// that value; Nothing, and objects whose default needs arguments (a Dictionary's Item), are
// vbObject.
int varTypeOf(const Value &arg)
{
    const Value &v = arg.deref();
    Object *o = v.isObject() ? v.rawObject() : nullptr;
    if (!o || o->defaultMember() == Object::kNoMember)
        return v.varTypeCode();
    const Value keep = v; // the object stays alive while its member runs
    try {
        return o->invoke(o->defaultMember(), CallArgs{}).varTypeCode();
    } catch (const ScriptError &e) {
        // Refused for want of arguments before it ran (no line yet); an error of its own
        // body, 450 included, reaches the script.
        if (e.number != ErrWrongArgCount || e.line >= 0)
            throw;
        return 9;
    }
}

Value fnVarType(Runtime &, Value *a, int) { return Value::integer(std::int16_t(varTypeOf(a[0]))); }

Value fnScriptEngine(Runtime &, Value *, int) { return Value::string(QStringLiteral("VBScript")); }
Value fnMajor(Runtime &, Value *, int) { return Value::lng(5); }
Value fnMinor(Runtime &, Value *, int) { return Value::lng(8); }
Value fnBuild(Runtime &, Value *, int) { return Value::lng(16384); }

Value fnErr(Runtime &rt, Value *, int) { return errObject(rt); }

Value fnEval(Runtime &rt, Value *a, int)
{
    return rt.evalExpression(toString(a[0]), rt.m_frame);
}

Value fnExecute(Runtime &rt, Value *a, int)
{
    rt.runChunk(toString(a[0]), rt.m_frame);
    return Value();
}

Value fnExecuteGlobal(Runtime &rt, Value *a, int)
{
    rt.runChunk(toString(a[0]), nullptr);
    return Value();
}

Value fnGetRef(Runtime &rt, Value *a, int)
{
    const QString name = toString(a[0]).toLower();
    const int g = rt.findGlobal(name);
    if (g < 0 || rt.m_globals[size_t(g)].kind != GlobalKind::Proc)
        raiseError(ErrInvalidCall);
    return Value::object(new ProcRef(rt, g));
}

Value fnGetLocale(Runtime &, Value *, int) { return Value::lng(Locale::current().lcid); }

// SetLocale(id or name): the settings of the locale from then on in this engine; 0 or an
// empty name the default (Italian). An id or a name not known is error 5. The previous id
// comes back (alone when no argument is given).
Value fnSetLocale(Runtime &rt, Value *a, int n)
{
    const int old = Locale::current().lcid;
    if (given(a, n, 0)) {
        const Value &v = a[0];
        const bool named = v.isString();
        const int id = named ? Locale::idOfName(v.rawString()) : toLong(v);
        const Locale *loc = id != 0 ? Locale::byId(id) : nullptr;
        const bool asDefault = id == 0 && (!named || v.rawString().trimmed().isEmpty());
        if (!loc && !asDefault)
            raiseError(ErrInvalidCall);
        rt.m_locale = loc; // nullptr: the default
    }
    return Value::lng(old);
}

Value fnMsgBox(Runtime &rt, Value *a, int n)
{
    const QString prompt = a[0].isNull() ? QString() : toString(a[0]);
    const std::int32_t buttons = longArg(a, n, 1, 0);
    const QString title = given(a, n, 2) ? toString(a[2]) : QStringLiteral("Quillex");
    if (!rt.m_msgBox)
        return Value::integer(1);
    return Value::integer(std::int16_t(rt.m_msgBox(prompt, buttons, title)));
}

Value fnInputBox(Runtime &rt, Value *a, int n)
{
    const QString prompt = toString(a[0]);
    const QString title = given(a, n, 1) ? toString(a[1]) : QStringLiteral("Quillex");
    const QString def = given(a, n, 2) ? toString(a[2]) : QString();
    if (!rt.m_inputBox)
        return Value::string(def);
    const std::optional<QString> r = rt.m_inputBox(prompt, title, def);
    return r ? Value::string(*r) : Value();
}

Value fnLoadPicture(Runtime &, Value *, int) { raiseError(481); }

} // namespace

Value errObject(Runtime &rt)
{
    if (rt.m_errObject.isEmpty())
        rt.m_errObject = Value::object(new ErrObject(rt));
    return rt.m_errObject;
}

const BuiltinDef kInfoLib[] = {
    {"isarray", 1, 1, fnIsArray},
    {"isempty", 1, 1, fnIsEmpty},
    {"isnull", 1, 1, fnIsNull},
    {"isobject", 1, 1, fnIsObject},
    {"isnumeric", 1, 1, fnIsNumeric},
    {"isdate", 1, 1, fnIsDate},
    {"typename", 1, 1, fnTypeName},
    {"vartype", 1, 1, fnVarType},
    {"scriptengine", 0, 0, fnScriptEngine},
    {"scriptenginemajorversion", 0, 0, fnMajor},
    {"scriptengineminorversion", 0, 0, fnMinor},
    {"scriptenginebuildversion", 0, 0, fnBuild},
    {"err", 0, 0, fnErr},
    {"eval", 1, 1, fnEval},
    {"execute", 1, 1, fnExecute},
    {"executeglobal", 1, 1, fnExecuteGlobal},
    {"getref", 1, 1, fnGetRef},
    {"getlocale", 0, 0, fnGetLocale},
    {"setlocale", 0, 1, fnSetLocale},
    {"msgbox", 1, 5, fnMsgBox},
    {"inputbox", 1, 7, fnInputBox},
    {"loadpicture", 0, 1, fnLoadPicture},
    {nullptr, 0, 0, nullptr},
};

} // namespace Quillex
