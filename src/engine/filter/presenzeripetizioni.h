// The presences of the numbers 0..90 in the past draws that a repetitions condition (kind 10)
// looks at, computed once per archive state and shared by every evaluation.
#pragma once

#include "recordfiltro.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

// For every value x in 0..90: in how many of the chosen past draws x stands at one of the
// chosen draw positions (a place where nothing was drawn holds 0).
using TabellaPresenze = std::array<std::int16_t, 91>;

class cl_archivio;

namespace Presenze {
// Counts the presences from the archive as it is now.
void calcola(const CondizioneFiltro &c, TabellaPresenze &out);

// The state of the archive a condition reads: a table counted in one state holds while the
// state stays.
struct StatoArchivio
{
    const cl_archivio *archivio = nullptr;
    std::int32_t estrazioni = 0;
    std::int32_t finric = 0;
    std::int32_t revisione = 0;
    bool operator==(const StatoArchivio &) const = default;
};
[[nodiscard]] StatoArchivio stato(const CondizioneFiltro &c);
} // namespace Presenze

// A cache of presence tables keyed by the condition's archive, wheel, positions and draws
// and by the archive's state (its draw count, active range end and revision). Lookups run
// on several threads at once without locking; a table is added under a lock and never
// changed afterwards, so a change of the archive or of its range gives a new entry.
class CachePresenze
{
public:
    CachePresenze();
    ~CachePresenze();
    CachePresenze(const CachePresenze &) = delete;
    CachePresenze &operator=(const CachePresenze &) = delete;

    // The table of the condition for the archive now; `riserva` is filled and returned
    // when the cache is full.
    const TabellaPresenze &tabella(const CondizioneFiltro &c, TabellaPresenze &riserva) const;
    // Forgets every entry; never while an evaluation runs.
    void svuota();

private:
    struct Voce;
    static constexpr int kCapienza = 64;
    std::unique_ptr<Voce[]> m_voci;
    mutable std::atomic<int> m_usate{0};
    mutable std::mutex m_scrittura;
};
