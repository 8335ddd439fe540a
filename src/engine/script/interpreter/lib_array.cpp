// Quillex builtins: arrays (Array, LBound, UBound, Split, Join, Filter).
#include "lib.h"

#include <QStringList>

#include <memory>

namespace Quillex {

namespace {

Value fnArray(Runtime &rt, Value *a, int n)
{
    rt.chargeElements(n);
    auto *arr = new ArrayObj;
    arr->m_dims.push_back({0, n});
    arr->m_data.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        arr->m_data.push_back(a[i].isMissing() ? Value() : a[i]);
    return Value::array(arr);
}

const ArrayObj *arrayArg(const Value &v)
{
    if (!v.isArray())
        raiseError(ErrTypeMismatch);
    return v.rawArray();
}

int dimArg(const ArrayObj *arr, Value *a, int n)
{
    const std::int32_t d = longArg(a, n, 1, 1);
    if (d < 1 || d > int(arr->m_dims.size()))
        raiseError(ErrSubscript);
    return d - 1;
}

Value fnLBound(Runtime &, Value *a, int n)
{
    const ArrayObj *arr = arrayArg(a[0]);
    return Value::lng(arr->m_dims[size_t(dimArg(arr, a, n))].lower);
}

Value fnUBound(Runtime &, Value *a, int n)
{
    const ArrayObj *arr = arrayArg(a[0]);
    return Value::lng(arr->upper(dimArg(arr, a, n)));
}

Value fnSplit(Runtime &rt, Value *a, int n)
{
    if (a[0].isNull())
        raiseError(ErrInvalidNull);
    const QString s = toString(a[0]);
    const QString delim = given(a, n, 1) ? toString(a[1]) : QStringLiteral(" ");
    const std::int32_t count = longArg(a, n, 2, -1);
    if (count < -1)
        raiseError(ErrInvalidCall);
    const Qt::CaseSensitivity cs = compareArg(a, n, 3, 1);
    QStringList parts;
    if (!s.isEmpty() && count != 0) {
        if (delim.isEmpty()) {
            parts << s;
        } else {
            int pos = 0;
            for (;;) {
                if (count > 0 && parts.size() == count - 1) {
                    parts << s.mid(pos);
                    break;
                }
                const int k = int(s.indexOf(delim, pos, cs));
                if (k < 0) {
                    parts << s.mid(pos);
                    break;
                }
                parts << s.mid(pos, k - pos);
                pos = k + int(delim.size());
                rt.chargeElements(1);
            }
        }
    }
    return makeStringArray(rt, parts);
}

Value fnJoin(Runtime &rt, Value *a, int n)
{
    if (a[0].isNull())
        raiseError(ErrInvalidNull);
    const ArrayObj *arr = arrayArg(a[0].isObject() ? dereference(a[0]) : a[0]);
    if (arr->m_dims.size() > 1)
        raiseError(ErrTypeMismatch);
    if (given(a, n, 1) && a[1].isNull())
        raiseError(ErrInvalidNull);
    const QString delim = given(a, n, 1) ? toString(a[1]) : QStringLiteral(" ");
    QString out;
    for (size_t i = 0; i < arr->m_data.size(); ++i) {
        const Value &v = arr->m_data[i];
        if (v.isNull())
            raiseError(ErrTypeMismatch);
        const QString t = toString(v);
        // The text grows within the limit of texts.
        Runtime::checkTextLength(out.size() + (i ? delim.size() : 0) + t.size());
        if (i)
            out += delim;
        out += t;
        rt.chargeElements(1);
    }
    return Value::string(out);
}

Value fnFilter(Runtime &rt, Value *a, int n)
{
    const ArrayObj *arr = arrayArg(a[0]);
    if (arr->m_dims.size() > 1)
        raiseError(ErrSubscript);
    if (a[1].isNull())
        raiseError(ErrInvalidNull);
    const QString match = toString(a[1]);
    const bool include = given(a, n, 2) ? toBool(a[2]) : true;
    const Qt::CaseSensitivity cs = compareArg(a, n, 3);
    QStringList out;
    for (const Value &v : arr->m_data) {
        const QString s = v.isNull() ? QString() : toString(v);
        if (s.contains(match, cs) == include)
            out << s;
        rt.chargeElements(1);
    }
    return makeStringArray(rt, out);
}

} // namespace

Value makeStringArray(Runtime &rt, const QStringList &items)
{
    auto arr = std::make_unique<ArrayObj>();
    arr->m_dims.push_back({0, std::int32_t(items.size())});
    arr->m_data.reserve(size_t(items.size()));
    for (const QString &s : items) {
        arr->m_data.push_back(Value::string(s));
        rt.chargeElements(1);
    }
    return Value::array(arr.release());
}

const BuiltinDef kArrayLib[] = {
    {"array", 0, 4000, fnArray},
    {"lbound", 1, 2, fnLBound},
    {"ubound", 1, 2, fnUBound},
    {"split", 1, 4, fnSplit},
    {"join", 1, 2, fnJoin},
    {"filter", 2, 4, fnFilter},
    {nullptr, 0, 0, nullptr},
};

} // namespace Quillex
