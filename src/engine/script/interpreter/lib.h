// Quillex built-in library: what every builtin group shares, and the group tables that
// lib_init.cpp registers.
#pragma once

#include "convert.h"
#include "errors.h"
#include "runtime.h"

namespace Quillex {

// True when argument i was given (not left out).
inline bool given(Value *a, int n, int i) { return i < n && !a[i].isMissing(); }
inline bool anyNull(Value *a, int n)
{
    for (int i = 0; i < n; ++i)
        if (a[i].isNull())
            return true;
    return false;
}
// A whole-number argument (Long) with a default when left out.
inline std::int32_t longArg(Value *a, int n, int i, std::int32_t def)
{
    return given(a, n, i) ? toLong(a[i]) : def;
}
// A compare argument (vbBinaryCompare when left out): vbTextCompare ignores case; a mode
// outside 0..last is error 5 (Split knows no vbDatabaseCompare).
inline Qt::CaseSensitivity compareArg(Value *a, int n, int i, int last = 2)
{
    const std::int32_t mode = longArg(a, n, i, 0);
    if (mode < 0 || mode > last)
        raiseError(ErrInvalidCall);
    return mode == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

// One table per group, ended by a null name.
extern const BuiltinDef kStringLib[];
extern const BuiltinDef kMathLib[];
extern const BuiltinDef kDateLib[];
extern const BuiltinDef kConvLib[];
extern const BuiltinDef kArrayLib[];
extern const BuiltinDef kInfoLib[];
extern const BuiltinDef kObjectLib[];

// Shared helpers of the groups.
QString formatNumberText(double x, int decimals, bool leadingZero, bool parens, bool group);
Value makeStringArray(Runtime &rt, const QStringList &items);
double dateSerial(int y, int m, int d);
QString longDateText(double d);

// The Err object of a runtime (lib_info.cpp).
Value errObject(Runtime &rt);

} // namespace Quillex
