// Quillex host interface: the engine that runs scripts of the Quillex (VBScript) language
// and the host objects whose members become the scripts' global names.
#pragma once

#include "textkey.h"
#include "value.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Quillex {

class Engine;
class Runtime;

// One declared parameter of a host member.
struct HostParam {
    QString name;
    bool optional = false;
    Value defaultValue;             // substituted when the script leaves the argument out
    Type fixedType = Type::Empty;   // Empty: a Variant; otherwise converted before the call
};

class HostCall;
using HostFunction = std::function<Value(HostCall &)>;

struct HostMember {
    QString name;
    std::vector<HostParam> params;
    HostFunction function;
};

// An object given to the engine with addObject. Its members are called with the script's
// arguments by reference: a member may write into the script's variables and arrays.
class HostObject
{
public:
    explicit HostObject(QString typeName = QStringLiteral("Object")) : m_typeName(std::move(typeName)) {}
    virtual ~HostObject() = default;

    // Adds a member; names are case-insensitive. Returns the object for chaining.
    HostObject &addMember(const QString &name, std::vector<HostParam> params, HostFunction fn);
    const std::vector<HostMember> &members() const { return m_members; }
    int find(const QString &lowerName) const;
    // The member a global name stands for when the object's members are global names and the
    // object had count members: the last of that name among them (-1: none).
    int findGlobalMember(const QString &lowerName, int count) const;
    const QString &typeName() const { return m_typeName; }

private:
    QString m_typeName;
    std::vector<HostMember> m_members;
    std::vector<QString> m_lowerNames;
    TextIndex<int> m_lastByName; // lower-case name to the last member of that name
};

// The arguments of one member call, after defaults and fixed types were applied.
class HostCall
{
public:
    int count() const { return m_count; }
    // The argument; a reference to the script's variable when the script passed one.
    Value &arg(int i) const { return *m_args[i]; }
    // True when the script left the optional argument out (the default was substituted).
    bool omitted(int i) const { return m_omitted[i]; }
    Engine &engine() const { return *m_engine; }
    // Fails the call: after the member returns the script gets this run-time error.
    void raise(int number, const QString &description = QString());
    bool failed() const { return m_errorNumber != 0; }
    int errorNumber() const { return m_errorNumber; }
    const QString &errorDescription() const { return m_errorDescription; }

    // Helpers for members.
    static QString text(const Value &v);  // CStr; empty on failure
    static bool toInteger(const Value &v, std::int16_t *out); // CInt rules
    static bool toLong(const Value &v, std::int32_t *out);
    static bool toDouble(const Value &v, double *out);
    static bool toBool(const Value &v, bool *out);

    // For the engine.
    HostCall(Engine *e, Value **args, const bool *omitted, int n)
        : m_engine(e), m_args(args), m_omitted(omitted), m_count(n) {}

private:
    Engine *m_engine;
    Value **m_args;
    const bool *m_omitted;
    int m_count;
    int m_errorNumber = 0;
    QString m_errorDescription;
};

// Reading and building arrays from members.
namespace ArrayAccess {
// Number of dimensions (0 when v is no array), bounds of a dimension (0-based dim).
int dimensions(const Value &v);
int lowerBound(const Value &v, int dim);
int upperBound(const Value &v, int dim);
// Element at the given indices; nullptr when out of range or not an array. To change an
// element, take it through elementForWrite(), which unshares the array first.
const Value *element(const Value &v, std::initializer_list<int> indices);
Value *elementForWrite(Value &v, std::initializer_list<int> indices);
// A new 1-dimensional (or 2-dimensional) array with bounds 0..upper.
Value make(std::initializer_list<int> uppers);
} // namespace ArrayAccess

struct ScriptErrorInfo {
    int number = 0;
    QString description;
    QString source;
    int line = 0; // 1-based in the code the error came from; 0 outside the script text
    // The code the line counts in: chunks are numbered from 1 as the engine compiles them
    // (see Engine::chunks); 0 when not known (an error found as the code is read).
    int chunk = 0;
    // How many errors On Error Resume Next had caught in this engine when this one reached
    // the entry point: between two errors with the same count none was caught.
    int trappedBefore = 0;
};

enum MsgBoxResult { MsgOk = 1, MsgCancel = 2, MsgAbort = 3, MsgRetry = 4, MsgIgnore = 5,
                    MsgYes = 6, MsgNo = 7 };

// The engine: one per script window or evaluation run. Single thread.
class Engine
{
public:
    Engine();
    ~Engine();
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    // Drops code, variables and objects (settings and callbacks stay). Ignored while code
    // of this engine runs (from inside a member).
    void reset();

    // Time-out: -1 none, 0 continuous checking through the interrupt callback only,
    // above 0 the milliseconds after which a run stops with an error.
    void setTimeout(int ms);
    int timeout() const;
    // Checked at loop back-edges and calls; a set flag stops the run with error 18.
    void setStopFlag(const std::atomic_bool *flag);
    // Polled every few milliseconds of running; returning true stops the run.
    void setInterruptCallback(std::function<bool()> callback);
    // Deepest nesting of procedure calls before error 28.
    void setMaxCallDepth(int depth);

    // MsgBox(prompt, buttons, title) -> button code; InputBox -> text or nullopt (cancel).
    void setMsgBoxHandler(std::function<int(const QString &, int, const QString &)> handler);
    void setInputBoxHandler(
        std::function<std::optional<QString>(const QString &, const QString &, const QString &)> handler);

    // Adds an object under a name; with globalMembers its members are global names.
    bool addObject(const QString &name, std::shared_ptr<HostObject> object, bool globalMembers);
    // Adds code: Sub, Function, Class, Const, Dim and statements, which run at once.
    // Also allowed while a script runs (from inside a member). False on error (see error()).
    bool addCode(const QString &code);
    // Declares a module-level constant of that value, as addCode("Const name = value") would
    // with the value written as a literal (a whole number as Value::whole types it), without
    // reading any code. False, with error 1041, when the name is a procedure's or a class's.
    bool addConstant(const QString &name, const Value &value);
    // Runs one statement (or several separated by ":" or lines) in the global scope.
    bool executeStatement(const QString &statement);
    // Evaluates an expression.
    bool eval(const QString &expression, Value *result);
    // Runs a procedure by name with the given arguments.
    bool run(const QString &procedure, std::vector<Value> args = {}, Value *result = nullptr);
    bool hasProcedure(const QString &name) const;
    // The code chunks compiled so far (every addCode, statement and expression is one): the
    // code of the next addCode is chunk chunks() + 1, its procedures' errors carry that number.
    int chunks() const;
    // True while code of this engine runs.
    bool isRunning() const;

    const ScriptErrorInfo &error() const;
    void clearError();

    Runtime &runtime();

private:
    std::unique_ptr<Runtime> m_rt;
};

} // namespace Quillex
