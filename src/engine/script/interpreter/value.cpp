// Quillex values: construction, release and copy-on-write of arrays.
#include "value.h"

#include "errors.h"
#include "object.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>

namespace Quillex {

// Text cells freed with a short text of their own are kept for the next texts made, with their
// buffer: a text joined by & from short pieces (a word built from syllables) then costs no
// allocation. Kept per thread, as the cells are; the list is trivially destructible so that it
// outlives every static value freed at exit, and a second object, armed when the first cell is
// kept, frees the cells when the thread ends.
namespace {

constexpr int kSpareStrings = 32;
constexpr qsizetype kSpareCapacity = 64; // characters: longer texts give their buffer back

struct SpareStrings {
    StringObj *cells[kSpareStrings];
    int count;
    bool closed; // the thread is ending: cells are freed at once
    bool armed;
};

thread_local SpareStrings t_spareStrings{};

struct SpareStringsOwner {
    bool armed = false;
    ~SpareStringsOwner()
    {
        SpareStrings &s = t_spareStrings;
        s.closed = true;
        while (s.count > 0)
            delete s.cells[--s.count];
    }
};

thread_local SpareStringsOwner t_spareStringsOwner;

void releaseString(StringObj *o) noexcept
{
    SpareStrings &s = t_spareStrings;
    const qsizetype capacity = o->m_text.capacity();
    if (s.count == kSpareStrings || s.closed || capacity == 0 || capacity > kSpareCapacity
        || !o->m_text.isDetached()) {
        delete o;
        return;
    }
    if (!s.armed) {
        t_spareStringsOwner.armed = true; // its destructor runs when the thread ends
        s.armed = true;
    }
    s.cells[s.count++] = o;
}

// A spare cell, or nullptr.
StringObj *spareString() noexcept
{
    SpareStrings &s = t_spareStrings;
    return s.count > 0 ? s.cells[--s.count] : nullptr;
}

Value holding(StringObj *o) noexcept
{
    o->m_refs = 1;
    return Value::fromCell(Type::String, o);
}

} // namespace

Value Value::string(const QString &s)
{
    if (StringObj *o = spareString()) {
        o->m_text = s; // a text shared with s: the cell's buffer is given back
        return holding(o);
    }
    return holding(new StringObj(s));
}

Value Value::string(QString &&s)
{
    if (StringObj *o = spareString()) {
        o->m_text = std::move(s);
        return holding(o);
    }
    return holding(new StringObj(std::move(s)));
}

Value Value::stringOfLength(qsizetype n, char16_t *&data)
{
    StringObj *o = spareString();
    if (o) {
        try {
            o->m_text.resize(n); // within its buffer when n fits
        } catch (...) {
            delete o;
            throw;
        }
    } else {
        o = new StringObj(QString(n, Qt::Uninitialized));
    }
    data = reinterpret_cast<char16_t *>(o->m_text.data());
    return holding(o);
}

Value Value::array(ArrayObj *a)
{
    Value v;
    v.m_type = Type::Array;
    v.m_u.p = a;
    if (a)
        ++a->m_refs;
    return v;
}

Value Value::object(Object *o)
{
    Value v;
    v.m_type = Type::Object;
    v.m_u.p = o;
    if (o)
        ++o->m_refs;
    return v;
}

Value Value::whole(double n)
{
    if (n >= -32768.0 && n <= 32767.0 && n == std::trunc(n))
        return integer(std::int16_t(n));
    if (n >= -2147483648.0 && n <= 2147483647.0 && n == std::trunc(n))
        return lng(std::int32_t(n));
    return dbl(n);
}

Value Value::whole(std::int64_t n)
{
    if (n >= -32768 && n <= 32767)
        return integer(std::int16_t(n));
    if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
        return lng(std::int32_t(n));
    return dbl(double(n));
}

bool Value::isNumeric() const
{
    return m_type >= Type::Boolean && m_type <= Type::Date;
}

// Cells whose count fell to zero while another cell was being freed wait here, so that freeing
// a deep structure (an array nested 200,000 times, a long chain of objects) is a loop, not a
// recursion that would overflow the stack. The cells one cell held are freed in their order,
// each with its own content before the next (as a recursion would), and Class_Terminate code
// frees what it drops at once (ReleaseScope).
namespace {

// Trivially destructible, so that it outlives every static value freed at exit; the list's
// memory is given back whenever the outermost release ends.
struct PendingCells {
    RefCounted **cells;
    size_t size;
    size_t capacity;
    size_t floor; // cells below belong to a release loop further out
    bool releasing;

    bool push(RefCounted *cell) noexcept
    {
        if (size == capacity) {
            const size_t grown = capacity ? capacity * 2 : 64;
            void *p = std::realloc(cells, grown * sizeof *cells);
            if (!p)
                return false;
            cells = static_cast<RefCounted **>(p);
            capacity = grown;
        }
        cells[size++] = cell;
        return true;
    }
};

thread_local PendingCells t_pending{};

void freeCell(RefCounted *cell) noexcept
{
    PendingCells &pending = t_pending;
    if (pending.releasing) {
        if (!pending.push(cell))
            delete cell; // no memory for the list: a recursion, only then
        return;
    }
    pending.releasing = true;
    for (;;) {
        const size_t mark = pending.size;
        delete cell;
        // The cells it held, the first of them on top.
        std::reverse(pending.cells + mark, pending.cells + pending.size);
        if (pending.size <= pending.floor)
            break;
        cell = pending.cells[--pending.size];
    }
    pending.releasing = false;
    if (pending.floor == 0 && pending.cells) {
        std::free(pending.cells);
        pending.cells = nullptr;
        pending.capacity = 0;
    }
}

} // namespace

ReleaseScope::ReleaseScope() noexcept
    : m_floor(t_pending.floor), m_releasing(t_pending.releasing)
{
    t_pending.floor = t_pending.size;
    t_pending.releasing = false;
}

ReleaseScope::~ReleaseScope()
{
    t_pending.floor = m_floor;
    t_pending.releasing = m_releasing;
}

void Value::destroy() noexcept
{
    RefCounted *cell = m_u.p;
    m_u.p = nullptr;
    if (m_type == Type::String)
        releaseString(static_cast<StringObj *>(cell)); // holds no values
    else
        freeCell(cell);
}

// An unshared copy of a, which this value holds instead (dropping its share of a).
static ArrayObj *ownCopy(ArrayObj *a, RefCounted *&held)
{
    auto copy = std::make_unique<ArrayObj>();
    copy->m_dims = a->m_dims;
    copy->m_data = a->m_data;
    copy->m_refs = 1;
    --a->m_refs;
    held = copy.get();
    return copy.release();
}

ArrayObj *Value::arrayForWrite()
{
    ArrayObj *a = rawArray();
    // The pins of references into its elements (one lock each) are no copies of it: the
    // array stays where those references reach, so that two elements passed by reference
    // to one call are both elements of the caller's array.
    if (a->m_refs - a->m_locks > 1)
        return ownCopy(a, m_u.p);
    return a;
}

void Value::takeOwnArray() noexcept
{
    try {
        ownCopy(rawArray(), m_u.p);
    } catch (const std::bad_alloc &) {
        // Out of memory: the copy shares the array, as one of an array without pins does.
    }
}

int Value::varTypeCode() const
{
    switch (m_type) {
    case Type::Empty: return 0;
    case Type::Null: return 1;
    case Type::Integer: return 2;
    case Type::Long: return 3;
    case Type::Single: return 4;
    case Type::Double: return 5;
    case Type::Currency: return 6;
    case Type::Date: return 7;
    case Type::String: return 8;
    case Type::Object: return 9;
    case Type::Error: return 10;
    case Type::Boolean: return 11;
    case Type::Byte: return 17;
    case Type::Array: return 8204;
    case Type::Ref: return m_u.r->varTypeCode();
    }
    return 0;
}

long long ArrayObj::flatIndex(const std::int32_t *idx, int n) const
{
    if (n != int(m_dims.size()))
        return -1;
    long long flat = 0;
    for (int i = 0; i < n; ++i) {
        const long long off = (long long)idx[i] - m_dims[i].lower;
        if (off < 0 || off >= m_dims[i].count)
            return -1;
        flat = flat * m_dims[i].count + off;
    }
    return flat;
}

void Object::assign(int, const CallArgs &, const Value &, bool)
{
    raiseError(ErrNoSuchMember);
}

std::vector<Value> ArrayObj::inStorageOrder() const
{
    const int n = int(m_dims.size());
    std::vector<Value> out;
    out.reserve(m_data.size());
    // Walk the offsets as a counter whose first digit turns fastest; stride of each dimension
    // in m_data is the product of the counts after it.
    std::vector<long long> stride(size_t(n), 1);
    for (int i = n - 2; i >= 0; --i)
        stride[size_t(i)] = stride[size_t(i) + 1] * m_dims[size_t(i) + 1].count;
    std::vector<std::int32_t> off(size_t(n), 0);
    for (size_t k = 0; k < m_data.size(); ++k) {
        long long flat = 0;
        for (int i = 0; i < n; ++i)
            flat += off[size_t(i)] * stride[size_t(i)];
        out.push_back(m_data[size_t(flat)]);
        for (int i = 0; i < n && ++off[size_t(i)] == m_dims[size_t(i)].count; ++i)
            off[size_t(i)] = 0;
    }
    return out;
}

} // namespace Quillex
