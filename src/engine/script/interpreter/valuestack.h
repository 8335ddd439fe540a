// Quillex value stack: the locals and temporaries of the running procedures. Its room is
// reserved whole when an engine is made, but its values are made (and the memory touched)
// only as deep as the scripts reach, so that a new engine costs next to nothing.
#pragma once

#include "value.h"

#include <cstddef>

namespace Quillex {

class ValueStack
{
public:
    explicit ValueStack(std::size_t capacity);
    ~ValueStack();
    ValueStack(const ValueStack &) = delete;
    ValueStack &operator=(const ValueStack &) = delete;

    Value *begin() const { return m_begin; }
    // The end of the values made so far: every slot below it is a value.
    Value *ready() const { return m_ready; }
    // Makes the slots below top usable; false when top lies beyond the room.
    bool reserve(const Value *top) { return top <= m_ready || grow(top); }

private:
    bool grow(const Value *top);

    Value *m_begin;
    Value *m_ready;
    Value *m_end;
};

} // namespace Quillex
