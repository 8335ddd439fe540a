// Quillex errors: the numbers and Italian descriptions of the language's errors, and the
// exception that carries a run-time or syntax error to the engine's one entry point.
#pragma once

#include <QString>

namespace Quillex {

// Error numbers used by the interpreter itself (VBScript's numbering).
enum ErrorNumber {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrOutOfMemory = 7,
    ErrSubscript = 9,
    ErrArrayLocked = 10,
    ErrDivByZero = 11,
    ErrTypeMismatch = 13,
    ErrInterrupted = 18,
    ErrStackOverflow = 28,
    ErrUndefinedProc = 35,
    ErrFileNotFound = 53,
    ErrObjectNotSet = 91,
    ErrForNotInit = 92,
    ErrInvalidNull = 94,
    ErrObjectRequired = 424,
    ErrCantCreateObject = 429,
    ErrNoSuchMember = 438,
    ErrWrongArgCount = 450,
    ErrNotCollection = 451,
    ErrKeyExists = 457,
    ErrUndefinedVariable = 500,
    ErrIllegalAssign = 501,
    ErrClassUndefined = 506,
    ErrNameRedefined = 1041,
    ErrSyntax = 1002,
    ErrElementNotFound = 32811,
};

// The Italian description of an error number; "Errore sconosciuto" for numbers not listed.
[[nodiscard]] QString errorDescription(int number);

// Thrown inside the interpreter; caught at the engine's entry point or by On Error.
struct ScriptError {
    int number = 0;
    QString description;
    QString source;
    int line = -1;      // 1-based within its code chunk; -1 until the VM stamps it
    bool fatal = false; // stop and time-out: On Error Resume Next does not catch them
    int chunk = 0;      // the code chunk the line counts in, stamped with it; 0 unknown
    QString helpFile{}; // the help Err.Raise gave, none otherwise
    std::int32_t helpContext = 0;
};

[[noreturn]] void raiseError(int number);
[[noreturn]] void raiseError(int number, const QString &description);

} // namespace Quillex
