// A clean vector state before the computations in doubles that call libm. On processors with
// VAES and AVX-512 (this machine's), Qt 6.4.2's hash of a QString (qHash, behind every
// QHash<QString, ...> lookup) takes a 256-bit path that, for some key lengths, returns with the
// upper halves of the vector registers still marked in use; every SSE instruction after it then
// pays for that state, and libm's pow runs about twelve times slower until the next vzeroupper.
// The probability tables, the progressions and the maximum delays call this at their entry, so
// that their speed does not depend on what ran before them on the thread.
#pragma once

namespace Principale {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
namespace Detail {
__attribute__((target("avx"))) inline void VZeroUpper()
{
    __builtin_ia32_vzeroupper();
}
} // namespace Detail

inline void PulisciStatoVettoriale()
{
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        Detail::VZeroUpper();
}
#else
inline void PulisciStatoVettoriale() {}
#endif

} // namespace Principale
