#include "generator/memoriagrande.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace generatore {

#if defined(__linux__) && defined(MADV_HUGEPAGE)

namespace {

// Size of a large page, and the block size from which a block gets large pages of its own.
// Blocks from SogliaBloccoMappato up are mapped on their own too, on small pages: the first
// touch of a fresh page costs far more than a small run spends on it, so they are kept for
// the next run as well, and a fresh large page, which may wait on the kernel gathering
// memory for it, is left to blocks that fill most of one.
constexpr std::size_t PaginaGrande = std::size_t{2} << 20;
constexpr std::size_t PaginaPiccola = std::size_t{4} << 10;
constexpr std::size_t SogliaBloccoProprio = std::size_t{256} << 10;
constexpr std::size_t SogliaBloccoMappato = std::size_t{8} << 10;

std::size_t arrotondaPagine(std::size_t byte)
{
    const std::size_t pagina = byte < SogliaBloccoProprio ? PaginaPiccola : PaginaGrande;
    return (byte + pagina - 1) / pagina * pagina;
}

// A few blocks given back are kept, mapped, for the next run of the same size: a block is
// faulted in once per process, not once per run. Only blocks up to this size are kept, and
// no more than MassimoTotale together, so that a closed generator holds little memory.
constexpr std::size_t MassimoConservato = std::size_t{64} << 20;
constexpr std::size_t MassimoTotale = std::size_t{128} << 20;

class BlocchiConservati
{
public:
    void *prendi(std::size_t dimensione)
    {
        const std::lock_guard<std::mutex> blocco(m_mutex);
        for (Blocco &b : m_blocchi)
            if (b.p != nullptr && b.dimensione == dimensione) {
                m_totale -= dimensione;
                return std::exchange(b.p, nullptr);
            }
        return nullptr;
    }
    // A free place, or else the place of the smallest block kept when this one is larger: the
    // large arrays, which gain most from being kept, are never crowded out by small ones.
    bool conserva(void *p, std::size_t dimensione)
    {
        if (dimensione > MassimoConservato)
            return false;
        const std::lock_guard<std::mutex> blocco(m_mutex);
        Blocco *posto = &m_blocchi[0];
        for (Blocco &b : m_blocchi) {
            if (b.p == nullptr) {
                posto = &b;
                break;
            }
            if (b.dimensione < posto->dimensione)
                posto = &b;
        }
        if (posto->p != nullptr && posto->dimensione >= dimensione)
            return false;
        const std::size_t liberato = posto->p != nullptr ? posto->dimensione : 0;
        if (m_totale - liberato + dimensione > MassimoTotale)
            return false;
        if (posto->p != nullptr)
            munmap(posto->p, posto->dimensione);
        m_totale = m_totale - liberato + dimensione;
        *posto = {p, dimensione};
        return true;
    }
    // Unmaps every block kept.
    void libera()
    {
        const std::lock_guard<std::mutex> blocco(m_mutex);
        for (Blocco &b : m_blocchi)
            if (b.p != nullptr)
                munmap(std::exchange(b.p, nullptr), b.dimensione);
        m_totale = 0;
    }

private:
    struct Blocco
    {
        void *p = nullptr;
        std::size_t dimensione = 0;
    };
    std::mutex m_mutex;
    std::array<Blocco, 8> m_blocchi{};
    std::size_t m_totale = 0; // bytes kept
};

BlocchiConservati &blocchiConservati()
{
    static BlocchiConservati b;
    return b;
}

void *mappaBlocco(std::size_t dimensione)
{
    if (dimensione < SogliaBloccoProprio) {
        // Its pages are put in place together, at about half the cost of a fault each.
        void *p = mmap(nullptr, dimensione, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE,
                       -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        return p;
    }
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

} // namespace

void *RiservaGrande(std::size_t byte)
{
    if (byte < SogliaBloccoMappato)
        return ::operator new(byte);
    const std::size_t dimensione = arrotondaPagine(byte);
    if (dimensione < byte)
        throw std::bad_alloc();
    if (void *p = blocchiConservati().prendi(dimensione))
        return p;
    try {
        return mappaBlocco(dimensione);
    } catch (const std::bad_alloc &) {
        // The blocks kept may be what is missing.
        blocchiConservati().libera();
        return mappaBlocco(dimensione);
    }
}

void LiberaGrande(void *p, std::size_t byte) noexcept
{
    if (p == nullptr)
        return;
    if (byte < SogliaBloccoMappato) {
        ::operator delete(p, byte);
        return;
    }
    const std::size_t dimensione = arrotondaPagine(byte);
    if (!blocchiConservati().conserva(p, dimensione))
        munmap(p, dimensione);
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
