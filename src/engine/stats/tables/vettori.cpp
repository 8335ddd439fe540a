#include "vettori.h"

#include <atomic>

namespace TabelleEstratti {

namespace {

std::atomic<int> &larghezzaImpostata()
{
    static std::atomic<int> l{0};
    return l;
}

int larghezzaProcessore()
{
#if defined(__x86_64__) && defined(__GNUC__)
    static const int l = __builtin_cpu_supports("avx2") ? 32 : 16;
    return l;
#else
    return 16;
#endif
}

} // namespace

bool larghezzaDisponibile(int byte)
{
    return (byte == 16 || byte == 32) && byte <= larghezzaProcessore();
}

int larghezzaVettori()
{
    const int l = larghezzaImpostata().load(std::memory_order_relaxed);
    return l != 0 ? l : larghezzaProcessore();
}

void impostaLarghezzaVettori(int byte)
{
    larghezzaImpostata().store(larghezzaDisponibile(byte) ? byte : 0, std::memory_order_relaxed);
}

} // namespace TabelleEstratti
