// Quillex value stack: reserved whole, made in steps as it deepens.
#include "valuestack.h"

#include <algorithm>
#include <memory>

namespace Quillex {

namespace {
// Values made at the first step (one page); each further step doubles what is made, so that
// the steps stay rare and a short script touches a single page.
constexpr std::ptrdiff_t kFirstStep = 256;
} // namespace

ValueStack::ValueStack(std::size_t capacity)
{
    // Allocated, not written: the pages are mapped only when the values are made.
    m_begin = std::allocator<Value>().allocate(capacity);
    m_ready = m_begin;
    m_end = m_begin + capacity;
}

ValueStack::~ValueStack()
{
    std::destroy(m_begin, m_ready);
    std::allocator<Value>().deallocate(m_begin, std::size_t(m_end - m_begin));
}

bool ValueStack::grow(const Value *top)
{
    if (top > m_end)
        return false;
    const std::ptrdiff_t step = std::max(kFirstStep, m_ready - m_begin);
    Value *const target = std::min(m_end, std::max(m_begin + (top - m_begin), m_ready + step));
    std::uninitialized_default_construct(m_ready, target);
    m_ready = target;
    return true;
}

} // namespace Quillex
