// Vectors of the compiler's vector extension for the statistics passes: 16 bytes of T (the
// width every x86-64 processor has), with unaligned loads and stores.
#pragma once

#include <cstdint>

namespace TabelleEstratti {

template <typename T>
struct Vettore;
template <>
struct Vettore<std::int16_t>
{
    typedef std::int16_t V __attribute__((vector_size(16)));
    typedef std::int16_t U __attribute__((vector_size(16), aligned(1), may_alias));
};
template <>
struct Vettore<std::int32_t>
{
    typedef std::int32_t V __attribute__((vector_size(16)));
    typedef std::int32_t U __attribute__((vector_size(16), aligned(1), may_alias));
};
template <typename T>
using VettoreDi = typename Vettore<T>::V;
template <typename T>
constexpr int kCorsie = int(16 / sizeof(T));

template <typename T>
[[gnu::always_inline]] inline VettoreDi<T> carica(const T *p)
{
    return *reinterpret_cast<const typename Vettore<T>::U *>(p);
}

template <typename T>
[[gnu::always_inline]] inline void scrivi(T *p, VettoreDi<T> v)
{
    *reinterpret_cast<typename Vettore<T>::U *>(p) = v;
}

} // namespace TabelleEstratti
