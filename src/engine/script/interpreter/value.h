// Quillex values: the Variant of the script language, with its subtypes, strings, arrays
// and the object interface every script-visible object implements.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace Quillex {

class Value;

// Reference-counted heap cell (strings, arrays, objects). One thread only.
class RefCounted
{
public:
    virtual ~RefCounted() = default;
    int m_refs = 0;
};

class StringObj final : public RefCounted
{
public:
    explicit StringObj(QString s) : m_text(std::move(s)) {}
    QString m_text;
};

// Subtypes, ORDER as the VarType codes they map to through varTypeCode().
enum class Type : std::uint8_t {
    Empty,
    Null,
    Boolean,
    Byte,
    Integer,
    Long,
    Single,
    Double,
    Currency,
    Date,
    String,
    Object,
    Array,
    Error, // a missing optional argument (vbError with DISP_E_PARAMNOTFOUND)
    Ref,   // inside the interpreter only: a reference to a variable passed ByRef
};

class ArrayObj;
class Object;

// While one lives, cells that script code drops are freed at once, not queued behind the
// release that runs around it (Class_Terminate runs inside the release of its object).
class ReleaseScope
{
public:
    ReleaseScope() noexcept;
    ~ReleaseScope();
    ReleaseScope(const ReleaseScope &) = delete;
    ReleaseScope &operator=(const ReleaseScope &) = delete;

private:
    size_t m_floor;
    bool m_releasing;
};

class Value
{
public:
    Value() noexcept : m_type(Type::Empty) { m_u.p = nullptr; }
    Value(const Value &o) noexcept : m_type(o.m_type), m_u(o.m_u) { retain(); }
    Value(Value &&o) noexcept : m_type(o.m_type), m_u(o.m_u) { o.m_type = Type::Empty; }
    ~Value() { release(); }
    Value &operator=(const Value &o) noexcept
    {
        if (this != &o) {
            Value tmp(o);
            swap(tmp);
        }
        return *this;
    }
    Value &operator=(Value &&o) noexcept
    {
        if (this != &o) {
            release();
            m_type = o.m_type;
            m_u = o.m_u;
            o.m_type = Type::Empty;
        }
        return *this;
    }
    void swap(Value &o) noexcept
    {
        std::swap(m_type, o.m_type);
        std::swap(m_u, o.m_u);
    }

    // Constructors of each subtype.
    static Value null() { Value v; v.m_type = Type::Null; return v; }
    static Value missing() { Value v; v.m_type = Type::Error; return v; }
    // Each constructor writes the whole 8-byte payload, so that copying it never reads a
    // wider word than the last store wrote (a costly store-forwarding stall otherwise).
    static Value boolean(bool b) { Value v; v.m_type = Type::Boolean; v.m_u.cy = b ? 1 : 0; return v; }
    static Value byte(std::uint8_t b) { Value v; v.m_type = Type::Byte; v.m_u.cy = b; return v; }
    static Value integer(std::int16_t i) { Value v; v.m_type = Type::Integer; v.m_u.cy = i; return v; }
    static Value lng(std::int32_t l) { Value v; v.m_type = Type::Long; v.m_u.cy = l; return v; }
    static Value single(float f)
    {
        Value v;
        v.m_type = Type::Single;
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        v.m_u.cy = std::int64_t(bits);
        return v;
    }
    static Value dbl(double d) { Value v; v.m_type = Type::Double; v.m_u.d = d; return v; }
    static Value currency(std::int64_t c) { Value v; v.m_type = Type::Currency; v.m_u.cy = c; return v; }
    static Value date(double d) { Value v; v.m_type = Type::Date; v.m_u.d = d; return v; }
    static Value string(const QString &s);
    static Value string(QString &&s);
    // A text of n characters for the caller to write at data (a spare cell's buffer when one
    // is kept and n fits it).
    static Value stringOfLength(qsizetype n, char16_t *&data);
    // A value of a heap subtype holding cell, whose count the caller has set.
    static Value fromCell(Type t, RefCounted *cell) noexcept
    {
        Value v;
        v.m_type = t;
        v.m_u.p = cell;
        return v;
    }
    static Value ref(Value *target) { Value v; v.m_type = Type::Ref; v.m_u.r = target; return v; }
    static Value array(ArrayObj *a);
    static Value object(Object *o); // null pointer gives Nothing
    // The smallest of Integer and Long that holds n, else Double.
    static Value whole(double n);
    static Value whole(std::int64_t n);

    Type type() const { return m_type; }
    bool isEmpty() const { return m_type == Type::Empty; }
    bool isNull() const { return m_type == Type::Null; }
    bool isString() const { return m_type == Type::String; }
    bool isArray() const { return m_type == Type::Array; }
    bool isObject() const { return m_type == Type::Object; }
    bool isMissing() const { return m_type == Type::Error; }
    bool isNumeric() const; // Boolean..Date (numbers in arithmetic)
    bool isNothing() const { return m_type == Type::Object && !m_u.p; }

    bool rawBool() const { return m_u.b; }
    std::uint8_t rawByte() const { return m_u.by; }
    std::int16_t rawInt() const { return m_u.i; }
    std::int32_t rawLong() const { return m_u.l; }
    float rawSingle() const { return m_u.f; }
    double rawDouble() const { return m_u.d; }
    std::int64_t rawCurrency() const { return m_u.cy; }
    // An Integer or a Long: its number, read whole (their stores sign-extend it to 64 bits).
    std::int64_t rawWhole() const { return m_u.cy; }
    const QString &rawString() const { return static_cast<StringObj *>(m_u.p)->m_text; }
    StringObj *stringObj() const { return static_cast<StringObj *>(m_u.p); }
    ArrayObj *rawArray() const { return reinterpret_cast<ArrayObj *>(m_u.p); }
    Object *rawObject() const { return reinterpret_cast<Object *>(m_u.p); }
    Value *rawRef() const { return m_u.r; }
    bool isRef() const { return m_type == Type::Ref; }
    // The value itself, or the variable a reference points to.
    Value &deref() { return m_type == Type::Ref ? *m_u.r : *this; }
    const Value &deref() const { return m_type == Type::Ref ? *m_u.r : *this; }
    // The array for writing: a shared array is copied first (arrays are values).
    ArrayObj *arrayForWrite();

    // Fast stores of the instruction loop. The first three overwrite a value that holds no
    // heap cell (Empty or a number) without releasing it; initFrom copies into a slot known
    // to be Empty (the evaluation stack above its top).
    void overwriteInteger(std::int16_t i) noexcept { m_type = Type::Integer; m_u.cy = i; }
    void overwriteLong(std::int32_t l) noexcept { m_type = Type::Long; m_u.cy = l; }
    void overwriteBoolean(bool b) noexcept { m_type = Type::Boolean; m_u.cy = b ? 1 : 0; }
    void overwriteDouble(double d) noexcept { m_type = Type::Double; m_u.d = d; }
    void overwriteEmpty() noexcept { m_type = Type::Empty; m_u.p = nullptr; }
    // Back to Empty, releasing what it holds (as v = Value(), without a temporary in memory).
    void clear() noexcept
    {
        release();
        overwriteEmpty();
    }
    void initFrom(const Value &o) noexcept
    {
        m_type = o.m_type;
        m_u = o.m_u;
        retain();
    }

    // VarType code (vbInteger = 2 ...; arrays 8204).
    int varTypeCode() const;

private:
    inline void retain() noexcept; // below ArrayObj
    void takeOwnArray() noexcept;
    void release() noexcept
    {
        if (m_type >= Type::String && m_type <= Type::Array && m_u.p) {
            if (--m_u.p->m_refs == 0)
                destroy();
        }
    }
    void destroy() noexcept;

    Type m_type;
    union U {
        bool b;
        std::uint8_t by;
        std::int16_t i;
        std::int32_t l;
        float f;
        double d;
        std::int64_t cy;
        RefCounted *p;
        Value *r;
    } m_u;
};

// Arrays: up to 60 dimensions of any bounds; the first index varies slowest in storage
// (the layout does not show: scripts see only indices).
class ArrayObj final : public RefCounted
{
public:
    struct Dim {
        std::int32_t lower = 0;
        std::int32_t count = 0;
    };
    std::vector<Dim> m_dims;
    std::vector<Value> m_data;
    int m_locks = 0;    // references to its elements alive (an element passed by reference)

    std::int32_t upper(int dim) const { return m_dims[dim].lower + m_dims[dim].count - 1; }
    // Flat index of the given indices, or -1 when one is out of range.
    long long flatIndex(const std::int32_t *idx, int n) const;
    // The elements in the language's storage order, first index fastest (a(0,0), a(1,0),
    // a(0,1) ...), the order For Each visits them; m_data keeps the last index fastest.
    std::vector<Value> inStorageOrder() const;
};

// A copy shares the cell it holds; a copy of an array with elements passed by reference takes
// its own elements at once, since writes through those references bypass copy-on-write and
// belong to the variable the array was pinned in, not to a later copy of it.
inline void Value::retain() noexcept
{
    if (m_type >= Type::String && m_type <= Type::Array && m_u.p) {
        ++m_u.p->m_refs;
        if (m_type == Type::Array && rawArray()->m_locks > 0) [[unlikely]]
            takeOwnArray();
    }
}

} // namespace Quillex
