// Memory for the generator's large arrays (coverage counts, column store): a block of a few
// hundred kilobytes or more is mapped on its own, on 2 MB pages where the system grants them,
// so that its first touch costs a handful of page faults instead of one every 4 KB, and the
// scattered reads of the counts miss the address cache far less often; a block of a few
// kilobytes or more is mapped on small pages, all put in place at once. A few such blocks
// given back stay mapped for the next run that asks the same size.
#pragma once

#include <cstddef>

namespace generatore {

// Throws std::bad_alloc when the memory is not there.
[[nodiscard]] void *RiservaGrande(std::size_t byte);
// Gives back a block of RiservaGrande, with the same size.
void LiberaGrande(void *p, std::size_t byte) noexcept;

// The allocator of the containers that hold such arrays.
template <typename T>
struct AllocatoreGrande
{
    using value_type = T;

    AllocatoreGrande() = default;
    template <typename U>
    AllocatoreGrande(const AllocatoreGrande<U> &) noexcept // NOLINT(google-explicit-constructor)
    {
    }

    [[nodiscard]] T *allocate(std::size_t n) { return static_cast<T *>(RiservaGrande(n * sizeof(T))); }
    void deallocate(T *p, std::size_t n) noexcept { LiberaGrande(p, n * sizeof(T)); }

    template <typename U>
    friend bool operator==(const AllocatoreGrande &, const AllocatoreGrande<U> &) noexcept
    {
        return true;
    }
};

} // namespace generatore
