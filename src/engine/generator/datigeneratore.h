// The working data of one generator window: the parameters of a run, the column store and
// the coverage bookkeeping of the targets (sets of i positions) the system guarantees on.
#pragma once

#include "generator/memoriagrande.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <vector>

class CorsaFiltro;

namespace generatore {

class FonteCasuale;

class cl_DatiGeneratore
{
public:
    // Parameters of the run. Positions are 1..v; numeriScelti turns a position into its number.
    int numNumeri = 0;          // v
    int lunghezzaColonna = 0;   // k
    int sorteGarantita = 0;     // g
    int numeriDaIndovinare = 0; // i
    int vinciteMultiple = 1;
    double percentualeCopertura = 1.0;
    bool condizionamentoAttivo = false;
    bool riduzioneAttiva = false;
    bool sorgenteFile = false;
    bool tuttiINumeri = false;
    bool interrotto = false;
    std::int16_t numeriScelti[91] = {};

    // Called at the progress steps of the long enumerations; true asks to stop (sets interrotto).
    std::function<bool()> controllo;
    // Called by the record searches each time they keep a system smaller than their record.
    std::function<void()> nuovoRecord;
    void annunciaRecord() const
    {
        if (nuovoRecord)
            nuovoRecord();
    }
    // The conditioning filter on the lottery numbers of a target or column (ascending).
    std::function<bool(std::span<const std::int16_t>)> filtro;
    // The same filter compiled, when the run has one: a whole development is then judged a
    // prefix at a time instead of a column at a time (same verdicts, same order).
    const CorsaFiltro *corsaFiltro = nullptr;

    // Starts a run: empties the store and the frequencies, sizes the coverage state for C(v, i)
    // targets (no target required yet). False when C(v, i) does not fit a 32-bit count.
    bool inizia();
    // Dimensions the coverage counts (all 0) and sets targetScoperti to targetDaCoprire.
    void iniziaConteggi();
    // The same for a run that asks one prize per target and never takes prizes away nor reads
    // a count (a greedy construction with no search after it): a bit per target, covered or
    // not, stands for the counts, which stay empty.
    void iniziaCoperturaABit();
    // Releases the counts (or the bits).
    void liberaConteggi();
    // Counts the prizes of the stored columns afresh, with targetScoperti (the counts, not the
    // bits): a record search ends by putting its record back, which leaves the counts of the
    // state it was in.
    void RicontaCopertura();

    // Coverage state.
    std::int64_t numTarget = 0;
    std::vector<std::uint32_t, AllocatoreGrande<std::uint32_t>> conteggioCopertura; // index rank (0 unused)
    std::vector<bool, AllocatoreGrande<bool>> targetRichiesti; // index rank (0 never set)
    std::int64_t targetDaCoprire = 0;
    std::int64_t targetScoperti = 0;
    std::int64_t scopertiAmmessi = 0;
    std::int64_t targetValutati = 0;

    // Column store.
    [[nodiscard]] std::int64_t numColonne() const { return m_numColonne; }
    // Slot s (1..k) of column c (1..N): a position or 0 for an empty slot.
    [[nodiscard]] int cella(std::int64_t c, int s) const
    {
        return m_matrice[static_cast<std::size_t>((c - 1) * lunghezzaColonna + s - 1)];
    }
    // With the reduction on.
    [[nodiscard]] bool contiene(std::int64_t c, int p) const
    {
        assicuraAppartenenza();
        const std::size_t w = static_cast<std::size_t>(c - 1) * paroleColonna() + static_cast<std::size_t>(p / 64);
        return (m_appartenenza[w] >> (p % 64)) & 1U;
    }
    // True when some column holds exactly `quanti` of the n positions; the list of all such
    // columns, ascending.
    [[nodiscard]] bool colonnaConEsattamente(const int *posizioni, int n, int quanti) const;
    void colonneConEsattamente(const int *posizioni, int n, int quanti, std::vector<std::int64_t> &elenco) const;
    [[nodiscard]] std::int64_t frequenza(int p) const { return m_frequenza[p]; }
    // The column being built or tested, slots 1..k (element 0 unused).
    std::vector<int> colonnaCorrente;

    // Empties the column store and the frequencies.
    void svuotaColonne();
    // Makes room for n columns in advance (a hint: ignored when the memory is not there).
    void riservaColonne(std::int64_t n);
    // Fills colonnaCorrente with k distinct random positions, in the order drawn.
    void EstraiColonnaCasuale(FonteCasuale &caso);
    // Appends colonnaCorrente; with the reduction on, counts the prizes it gives.
    void MemorizzaColonna();
    // Columns written in place, with the reduction off: room for at least `almeno` more
    // columns after the stored ones (all the room already there or reserved, or as many as
    // are stored: the store still grows by doubling), `posti` of them; the first free cell
    // is returned. AccodaScritte(m) then keeps the next m columns written there (k positions
    // each); ChiudiScritte() gives the room left back. Until then only numColonne() and
    // frequenza() may be read.
    [[nodiscard]] std::uint8_t *SpazioColonne(std::int64_t almeno, std::int64_t &posti);
    void AccodaScritte(std::int64_t m);
    void ChiudiScritte();
    // Takes the prizes of column c away from the counts (targetScoperti grows accordingly).
    void TogliCopertura(std::int64_t c);
    // Deletes column c; later columns move down. The counts are not touched.
    void EliminaColonna(std::int64_t c);
    // TogliCopertura then EliminaColonna.
    void RimuoviColonna(std::int64_t c);
    // Replaces column c with colonnaCorrente, moving its prizes.
    void SostituisciColonna(std::int64_t c);

    // Sets slot s of column c to position p, keeping membership and frequencies (not the counts).
    void ImpostaCella(std::int64_t c, int s, int p);
    // A copy of the store, and its restore (membership and frequencies rebuilt).
    struct Istantanea
    {
        std::vector<std::uint8_t> celle;
        std::int64_t numColonne = 0;
    };
    [[nodiscard]] Istantanea istantanea() const { return {{m_matrice.begin(), m_matrice.end()}, m_numColonne}; }
    // The cells of the store, k a column (until the store changes).
    [[nodiscard]] std::span<const std::uint8_t> celle() const { return {m_matrice.data(), m_matrice.size()}; }
    void ripristina(const Istantanea &copia);

    // C(n, g) * C(v - g, i - g).
    [[nodiscard]] std::int64_t PremiPerColonna(int n) const;
    // True when colonnaCorrente serves a target whose count equals vinciteMultiple.
    [[nodiscard]] bool ColonnaSovrapposta();
    // True when the target of rank r has its vinciteMultiple prizes.
    [[nodiscard]] bool coperto(std::int64_t r) const
    {
        const auto t = static_cast<std::size_t>(r);
        if (m_aBit)
            return (m_coperti[t / 64] >> (t % 64)) & 1U;
        return conteggioCopertura[t] >= static_cast<std::uint32_t>(vinciteMultiple);
    }
    // Starts fetching what coperto(r) reads: the counts, which lie far apart (the bits, a
    // bit per target, stay in the nearer caches).
    void anticipaCopertura(std::int64_t r) const
    {
        if (!m_aBit)
            __builtin_prefetch(conteggioCopertura.data() + static_cast<std::size_t>(r));
    }
    // True when the target of this rank must be covered.
    [[nodiscard]] bool richiesto(std::int64_t r) const
    {
        return !(condizionamentoAttivo || sorgenteFile) || targetRichiesti[static_cast<std::size_t>(r)];
    }

    // Target marking: every target (accepted by the filter when conditioning is on); the
    // targets a column of positions serves. Each returns how many targets it newly marked.
    std::int64_t ValutaTarget();
    std::int64_t SegnaTargetColonna(std::span<const int> colonna);

    // Visits every (g-subset of the column, completion) pair; the callback gets the rank of
    // the target and returns true to stop. Returns true when stopped by the callback.
    bool PerOgniPremio(std::span<const int> colonna, const std::function<bool(std::int64_t)> &f) const;

    // Asks the controller at most every few thousand calls; true when the run must stop.
    bool verificaStop()
    {
        if (interrotto)
            return true;
        return (++m_passiControllo & 4095U) == 0 && chiediControllo();
    }

    // One prize more or less for the target of rank r, keeping targetScoperti.
    void aggiungiPremio(std::int64_t r)
    {
        std::uint32_t &n = conteggioCopertura[static_cast<std::size_t>(r)];
        if (n < std::numeric_limits<std::uint32_t>::max())
            ++n;
        if (n == static_cast<std::uint32_t>(vinciteMultiple) && richiesto(r))
            --targetScoperti;
    }
    void togliPremio(std::int64_t r)
    {
        std::uint32_t &n = conteggioCopertura[static_cast<std::size_t>(r)];
        if (n == static_cast<std::uint32_t>(vinciteMultiple) && richiesto(r))
            ++targetScoperti;
        --n;
    }

private:
    // Membership bits: a fixed run of 64-bit words per column, bit p for position p, kept only
    // with the reduction on (a plain development never reads them).
    [[nodiscard]] std::size_t paroleColonna() const
    {
        return riduzioneAttiva ? static_cast<std::size_t>(numNumeri / 64 + 1) : 0;
    }
    void aggiornaAppartenenza(std::int64_t c) const;
    // The membership rows are written when first read: a greedy construction at g = i never
    // reads them, and its store then touches no memory for them.
    void assicuraAppartenenza() const
    {
        if (m_righeAppartenenza < m_numColonne)
            completaAppartenenza();
    }
    void completaAppartenenza() const;
    // Calls f(c) for each column holding exactly `quanti` of the positions until f is true.
    template <typename F>
    void perColonneConEsattamente(const int *posizioni, int n, int quanti, F &&f) const;
    // The k slots of column c into `posizioni`.
    void colonna(std::int64_t c, int *posizioni) const;
    bool chiediControllo();
    void aggiungiPremi(const std::int64_t *ranghi, int n);
    // The prizes of colonnaCorrente on the bits of iniziaCoperturaABit.
    void segnaPremiABit();
    // `premi`: how many prizes the visit gives, -1 when not known beforehand.
    template <typename Visita>
    void segnaPremiABitCon(Visita &&visita, std::int64_t premi);
    void preparaSottoinsiemi();
    // PerOgniPremio over k slots, without a call through std::function per prize.
    template <typename Foglia>
    bool premiColonna(const int *colonna, Foglia &&foglia);
    bool accettaTarget(const int *posizioni);

    // The covered bits, index rank, with m_aBit.
    std::vector<std::uint64_t, AllocatoreGrande<std::uint64_t>> m_coperti;
    bool m_aBit = false;
    // With the bits and g < i: a bit per g-subset of the positions (index rank) some stored
    // column holds, so that the walk asks whether a prefix of g positions is held without a
    // scan of the store. Kept while m_gruppiValidi; an edit of the store drops it.
    std::vector<std::uint64_t> m_gruppi;
    bool m_gruppiValidi = false;
    template <typename Cella>
    void segnaGruppi(const Cella *slot);
    [[nodiscard]] bool gruppoTenuto(const int *posizioni, bool &tenuto) const;
    // With the bits and g = i: the i-subsets of the slot indices 0..k-1, i a subset.
    std::vector<int> m_sottoinsiemi;
    std::vector<std::uint8_t, AllocatoreGrande<std::uint8_t>> m_matrice;
    mutable std::vector<std::uint64_t, AllocatoreGrande<std::uint64_t>> m_appartenenza;
    // Columns whose membership rows are written; with the rows put off, MemorizzaColonna
    // leaves them to the first reader.
    mutable std::int64_t m_righeAppartenenza = 0;
    bool m_appartenenzaDifferita = false;
    std::int64_t m_frequenza[91] = {};
    std::int64_t m_numColonne = 0;
    std::uint32_t m_passiControllo = 0;
};

// Megabytes the coverage counts of numTarget targets take, as the memory question shows them.
[[nodiscard]] double MegabyteConteggi(std::int64_t numTarget);
// Above this many targets the reduction asks before allocating.
inline constexpr std::int64_t SogliaDomandaMemoria = 50000000;

} // namespace generatore
