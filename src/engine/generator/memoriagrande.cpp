#include "generator/memoriagrande.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace generatore {

#if defined(__linux__) && defined(MADV_HUGEPAGE)

namespace {

// Size of a large page, and the block size from which a block gets pages of its own.
constexpr std::size_t PaginaGrande = std::size_t{2} << 20;
constexpr std::size_t SogliaBloccoProprio = std::size_t{256} << 10;

std::size_t arrotondaPagine(std::size_t byte)
{
    return (byte + PaginaGrande - 1) / PaginaGrande * PaginaGrande;
}

} // namespace

void *RiservaGrande(std::size_t byte)
{
    if (byte < SogliaBloccoProprio)
        return ::operator new(byte);
    const std::size_t dimensione = arrotondaPagine(byte);
    if (dimensione < byte)
        throw std::bad_alloc();
    // One large page more, so that a start on a large-page boundary can be cut out of it.
    const std::size_t mappati = dimensione + PaginaGrande;
    void *p = mmap(nullptr, mappati, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    const auto inizio = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t allineato = (inizio + PaginaGrande - 1) / PaginaGrande * PaginaGrande;
    if (allineato > inizio)
        munmap(p, allineato - inizio);
    const std::uintptr_t fine = allineato + dimensione;
    if (inizio + mappati > fine)
        munmap(reinterpret_cast<void *>(fine), inizio + mappati - fine);
    // Only advice: without large pages the block works on small ones.
    madvise(reinterpret_cast<void *>(allineato), dimensione, MADV_HUGEPAGE);
    return reinterpret_cast<void *>(allineato);
}

void LiberaGrande(void *p, std::size_t byte) noexcept
{
    if (p == nullptr)
        return;
    if (byte < SogliaBloccoProprio)
        ::operator delete(p, byte);
    else
        munmap(p, arrotondaPagine(byte));
}

#else

void *RiservaGrande(std::size_t byte)
{
    return ::operator new(byte);
}

void LiberaGrande(void *p, std::size_t byte) noexcept
{
    ::operator delete(p, byte);
}

#endif

} // namespace generatore
