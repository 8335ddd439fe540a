// A development judged a prefix at a time. The combinations of a lexicographic development
// that share their first k-1 numbers differ only in the last one, taken from the numbers of
// the list after the prefix's last. What every condition gathered over the prefix is kept
// per position (a new prefix recomputes from the first position that changed); for the last
// number each condition gives four masks over the candidates (it holds, and the counts it
// adds to its group's recovery counters), from classes of numbers where its answer depends
// on one class (hits of a run), else candidate by candidate from the prefix's state. The
// groups add the masks in bit-sliced counters and keep the candidates whose count lies in
// the link's range or whose recovery counts the table admits. A condition remembers its masks
// where they depend on the prefix through little: per key of a measure (the sum, its remainder,
// the least and greatest value) and per state of a run, so a prefix met again in those terms is
// answered without asking the kind. A group asks its members only about the candidates whose
// verdict is still undecided (a child of an AND for those the others hold, of an OR for those
// they do not).
#include "filtrocompilato.h"

#include "cl_filtro.h"
#include "passicondizione.h"

#include <core/combinatoria.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// One bit per index of the list developed: 64 bits for lists of 64 numbers or fewer, else 128.
__extension__ typedef unsigned __int128 Maschera128;
constexpr int kIndiciMaschera = 128;
// Bit planes of a bit-sliced counter (counts up to 2^16 - 1).
constexpr int kPianiContatore = 16;
// The keys a condition may remember masks for, and the states of a run (hits, longest run,
// current run: 0..20 each) whose answers it may remember.
constexpr int kChiaviMemoria = 1 << 16;
constexpr int kStatiSerie = 21;
// The verdicts recurse once per level of the group tree: deeper trees are judged one
// combination at a time.
constexpr int kLivelliGruppi = 256;

using ClassiCondizione = std::array<std::uint8_t, 12>;

// Calls f with the kind as a compile-time constant.
template <typename F>
decltype(auto) perTipo(int tipo, F &&f)
{
    switch (tipo) {
    case 1: return f(std::integral_constant<int, 1>{});
    case 2: return f(std::integral_constant<int, 2>{});
    case 3: return f(std::integral_constant<int, 3>{});
    case 4: return f(std::integral_constant<int, 4>{});
    case 5: return f(std::integral_constant<int, 5>{});
    case 6: return f(std::integral_constant<int, 6>{});
    case 7: return f(std::integral_constant<int, 7>{});
    case 8: return f(std::integral_constant<int, 8>{});
    case 9: return f(std::integral_constant<int, 9>{});
    case 10: return f(std::integral_constant<int, 10>{});
    case 11: return f(std::integral_constant<int, 11>{});
    default: return f(std::integral_constant<int, 0>{});
    }
}

// A condition's answer with what it adds to its counters: `pres` to its first (both counts
// when its two slots are one), `cons` to its second.
struct EsitoPrefisso
{
    bool tiene = false;
    int pres = 0, cons = 0;
};

template <int T>
[[gnu::always_inline]] inline EsitoPrefisso esitoDa(const FiltroCompilato::Condizione &c,
                                                    const PassiFiltro::StatoCondizione &s, const std::int16_t *u,
                                                    int n, int k, std::span<const std::int16_t> formazione)
{
    std::array<std::int16_t, kSlotRecupero + 1> contatori;
    contatori[std::size_t(c.slotPres)] = 0;
    contatori[std::size_t(c.slotCons)] = 0;
    EsitoPrefisso e;
    e.tiene = PassiFiltro::esitoCondizione<T>(c, s, u, n, k, formazione, contatori.data());
    e.pres = contatori[std::size_t(c.slotPres)];
    e.cons = c.slotCons != c.slotPres ? contatori[std::size_t(c.slotCons)] : 0;
    return e;
}

// The four masks of a condition over the candidates.
template <typename M>
struct Uscite
{
    M tiene = 0, pres1 = 0, pres2 = 0, cons1 = 0;

    void aggiungi(const EsitoPrefisso &e, M m)
    {
        tiene |= e.tiene ? m : 0;
        pres1 |= e.pres >= 1 ? m : 0;
        pres2 |= e.pres >= 2 ? m : 0;
        cons1 |= e.cons >= 1 ? m : 0;
    }
};

// The answers of a run condition remembered for a state (bits 0..3 after a hit, 4..7 after a
// miss) spread over the candidates that hit and those that miss.
template <typename M>
[[gnu::always_inline]] inline void spargiSerie(Uscite<M> &o, unsigned e, M colpi)
{
    const auto parte = [&o](unsigned b, M m) {
        o.tiene |= (b & 1u) != 0 ? m : 0;
        o.pres1 |= (b & 2u) != 0 ? m : 0;
        o.pres2 |= (b & 4u) != 0 ? m : 0;
        o.cons1 |= (b & 8u) != 0 ? m : 0;
    };
    parte(e, colpi);
    parte(e >> 4, ~colpi);
}

// Adds a mask of ones to a bit-sliced counter.
template <typename M>
inline void aggiungiAlContatore(M *piani, int quanti, M m)
{
    for (int p = 0; p < quanti && m != 0; ++p) {
        const M riporto = piani[p] & m;
        piani[p] ^= m;
        m = riporto;
    }
}

// Adds one where `uno` is set and two where `due` is set (`due` within `uno`).
template <typename M>
inline void aggiungiUnoODue(M *piani, int quanti, M uno, M due)
{
    if ((uno | due) == 0)
        return;
    const M basso = uno & ~due;
    const M riporto = piani[0] & basso;
    piani[0] ^= basso;
    // The carry and the twos are apart: one mask for the next plane.
    aggiungiAlContatore(piani + 1, quanti - 1, riporto | due);
}

// The candidates whose count equals `valore`.
template <typename M>
inline M contoUguale(const M *piani, int quanti, int valore)
{
    M r = ~M(0);
    for (int p = 0; p < quanti; ++p)
        r &= (valore >> p & 1) != 0 ? piani[p] : ~piani[p];
    return r;
}

// The candidates whose count is at least `soglia` (a count holds `quanti` bits).
template <typename M>
inline M contoAlmeno(const M *piani, int quanti, int soglia)
{
    if (soglia <= 0)
        return ~M(0);
    if (soglia >= 1 << quanti)
        return 0;
    M sopra = 0, uguale = ~M(0);
    for (int p = quanti - 1; p >= 0; --p) {
        if ((soglia >> p & 1) != 0) {
            uguale &= piani[p];
        } else {
            sopra |= uguale & piani[p];
            uguale &= ~piani[p];
        }
    }
    return sopra | uguale;
}

// The candidates whose count lies in minimo..massimo.
template <typename M>
inline M contoTra(const M *piani, int quanti, int minimo, int massimo)
{
    if (minimo > massimo)
        return 0;
    return contoAlmeno(piani, quanti, minimo) & ~contoAlmeno(piani, quanti, massimo + 1);
}

int pianiPer(int tetto) { return std::max(1, int(std::bit_width(unsigned(std::max(tetto, 0))))); }

// Calls f with the index of every bit set, from the lowest.
template <typename F>
[[gnu::always_inline]] inline void perOgniBit64(std::uint64_t m, int base, F &f)
{
    while (m != 0) {
        f(base + std::countr_zero(m));
        m &= m - 1;
    }
}

template <typename M, typename F>
[[gnu::always_inline]] inline void perOgniBit(M m, F &&f)
{
    if constexpr (sizeof(M) <= sizeof(std::uint64_t)) {
        perOgniBit64(std::uint64_t(m), 0, f);
    } else {
        perOgniBit64(std::uint64_t(m), 0, f);
        perOgniBit64(std::uint64_t(m >> 64), 64, f);
    }
}

// The least and greatest value of the prefix's first `voci` items (at least one).
inline std::pair<int, int> estremiPrefisso(const std::int16_t *val, const std::int16_t *u, int voci)
{
    int basso = val[u[0]], alto = val[u[0]];
    for (int q = 1; q < voci; ++q) {
        basso = std::min<int>(basso, val[u[q]]);
        alto = std::max<int>(alto, val[u[q]]);
    }
    return {basso, alto};
}

} // namespace

// The state of one development.
template <typename M>
class SviluppoFiltrato
{
public:
    SviluppoFiltrato(const FiltroCompilato &f, std::span<const std::int16_t> numeri, int k,
                     std::vector<const TabellaPresenze *> presenze);

    // False when a group needs more counter planes than there are, or the tree of groups is
    // too deep.
    [[nodiscard]] bool pronto() const { return m_pronto; }
    void esegui(VisitaSviluppo &usa);

private:
    enum class Regola : std::uint8_t { Costante, Classi, PerCandidato };

    // How a group's count of members that hold is judged: the common links as one mask
    // operation (Tutti: every count lies in the range, so every candidate holds; Nessuno: no
    // count does; E: all of them hold; O: at least one; NonO: not one), any other range in a
    // counter.
    enum class Legame : std::uint8_t { Tutti, Nessuno, E, O, NonO, Contatore };

    static Legame legamePer(int minimo, int massimo, int membri)
    {
        if (minimo > massimo || minimo > membri)
            return Legame::Nessuno;
        if (minimo <= 0 && massimo >= membri)
            return Legame::Tutti;
        if (minimo == membri)
            return Legame::E;
        if (minimo == 1 && massimo >= membri)
            return Legame::O;
        if (massimo == 0)
            return Legame::NonO;
        return Legame::Contatore;
    }

    // A measure read in the intervals that depends on the prefix through one key (kind 4: the
    // sum; 5: the remainder of the sum; 7 and 8 with the greatest distance of all pairs: the
    // least and greatest value): the masks of every number of the list per key, taken when a
    // key is first met (the tables of masks when the first key is).
    struct Memoria
    {
        int quante = 0; // keys (0: none remembered)
        int base = 0, lato = 0;
        std::vector<M> tiene, pres;
        std::vector<char> noto;
    };

    struct Preparata
    {
        Regola regola = Regola::PerCandidato;
        bool ultima = false; // the last position is one of its active positions
        int voci = 0;        // its items over the prefix
        int contA = -1, contB = -1; // the group's counters of its slots (-1: none)
        M colpi = 0;   // kinds 1, 2, 3, 10: the candidates that hit
        std::vector<M> relazione; // kinds 6, 9: per previous number, the candidates that hit
        std::vector<std::int32_t> resti; // kind 5: per number, its value's remainder (none: a value below 0)
        // Classi: per state of the run met (h, r, current), its answers after a hit (bits
        // 0..3: holds, one and two in recovery, one in the second counter) and after a miss
        // (bits 4..7); bit 8 marks a state met.
        std::vector<std::uint16_t> serie;
        Memoria memoria;
    };

    struct GruppoPreparato
    {
        int pianiTiene = 1;
        std::array<int, kSlotRecupero> pianiSlot{};
        std::array<int, kSlotRecupero> tettoSlot{};
        std::array<bool, kSlotRecupero> toccato{};
        // The counts a counter can reach that the table admits, when they make one range.
        std::array<std::pair<int, int>, kSlotRecupero> ammessi{};
        std::array<bool, kSlotRecupero> intervallo{};
        bool guardato = false;
        Legame legame = Legame::Contatore;
    };

    void prepara(int i);
    void preparaMemoria(const FiltroCompilato::Condizione &c, Preparata &p);
    // The index of a run's state among those remembered (-1: past them).
    static int statoSerie(const PassiFiltro::StatoCondizione &s)
    {
        const unsigned h = unsigned(s.h), r = unsigned(s.r), corrente = unsigned(s.corrente);
        if (h >= unsigned(kStatiSerie) || r >= unsigned(kStatiSerie) || corrente >= unsigned(kStatiSerie))
            return -1;
        return int((h * kStatiSerie + r) * kStatiSerie + corrente);
    }
    // The candidates that hit after the prefix (kinds 6, 9: after its last item).
    static M colpiDopo(const Preparata &p, const std::int16_t *u)
    {
        return p.relazione.empty() ? p.colpi : p.relazione[std::size_t(u[p.voci - 1])];
    }
    static int chiaveMemoria(const FiltroCompilato::Condizione &c, const Preparata &p,
                             const PassiFiltro::StatoCondizione &s, const std::int16_t *u);
    bool ricordate(int i, Uscite<M> &o);
    template <int T>
    bool dallaMemoria(const FiltroCompilato::Condizione &c, Preparata &p, const PassiFiltro::StatoCondizione &s,
                      const std::int16_t *u, Uscite<M> &o);
    void preparaGruppo(int gi);
    [[nodiscard]] bool alberoBasso() const;
    void prendi(int posizione);
    void aggiorna(int posizione);
    void preparaUltimoPasso();
    void ultimoPasso();
    Uscite<M> uscite(int i, M quali);
    template <int T>
    bool perMisura(const FiltroCompilato::Condizione &c, const PassiFiltro::StatoCondizione &s, const std::int16_t *u,
                   int voci, M quali, int i, Uscite<M> &o) const;
    M valutaGruppo(int numero, M servono);
    M valutaFigli(const FiltroCompilato::Gruppo &g, const GruppoPreparato &gp, M servono);
    M valutaCondizioni(const FiltroCompilato::Gruppo &g, const GruppoPreparato &gp, M servono);
    M ammessiDalRecupero(const FiltroCompilato::Gruppo &g, const GruppoPreparato &gp);
    M valutaPrefisso(int ultimo);

    const FiltroCompilato &m_f;
    std::span<const std::int16_t> m_numeri;
    int m_k;
    int m_v;
    bool m_pronto = true;
    std::vector<const TabellaPresenze *> m_presenze;
    std::vector<Preparata> m_preparate;
    std::vector<GruppoPreparato> m_gruppi;
    std::vector<int> m_posizioneGruppo; // group number -> index in m_f.m_gruppi
    std::vector<PassiFiltro::StatoCondizione> m_stati; // condition * k + position
    std::vector<std::size_t> m_conStato; // the conditions whose answers read what they gathered
    std::vector<ClassiCondizione> m_classi;           // kind 11, as m_stati
    // What the conditions gather after the prefix's last position, per index of the list it
    // may take (condition * list's size + index), while the numbers before it stay; the
    // prefix's own is at m_ultimo.
    std::vector<PassiFiltro::StatoCondizione> m_statiUltimi;
    std::vector<ClassiCondizione> m_classiUltime;
    std::size_t m_ultimo = 0;
    [[nodiscard]] const PassiFiltro::StatoCondizione &statoUltimo(int i) const
    {
        return m_statiUltimi[std::size_t(i) * std::size_t(m_v) + m_ultimo];
    }
    [[nodiscard]] const ClassiCondizione &classiUltime(int i) const
    {
        return m_classiUltime[std::size_t(i) * std::size_t(m_v) + m_ultimo];
    }
    std::vector<std::array<std::int16_t, kPosizioniFiltro>> m_voci; // per set of positions
    std::array<std::array<M, kPianiContatore>, kSlotRecupero> m_contatori; // a group's recovery counters
    std::array<std::int16_t, kPosizioniFiltro> m_formazione{};
    std::array<int, kPosizioniFiltro> m_indici{};
};

template <typename M>
SviluppoFiltrato<M>::SviluppoFiltrato(const FiltroCompilato &f, std::span<const std::int16_t> numeri, int k,
                                   std::vector<const TabellaPresenze *> presenze)
    : m_f(f), m_numeri(numeri), m_k(k), m_v(int(numeri.size())), m_presenze(std::move(presenze))
{
    const std::size_t quante = f.m_condizioni.size();
    m_preparate.resize(quante);
    m_stati.resize(quante * std::size_t(k));
    m_classi.assign(quante * std::size_t(k), {});
    m_voci.assign(f.m_schemi.size(), {});
    for (std::size_t i = 0; i < quante; ++i) {
        m_stati[i * std::size_t(k)] = PassiFiltro::statoIniziale(f.m_condizioni[i]);
        prepara(int(i));
        // The greatest distance of all pairs is the span of the values, which the masks
        // remembered read from the numbers themselves.
        const FiltroCompilato::Condizione &c = f.m_condizioni[i];
        if (!(c.tipo == 8 && m_preparate[i].memoria.quante > 0))
            m_conStato.push_back(i);
    }
    m_statiUltimi.resize(quante * std::size_t(m_v));
    m_classiUltime.resize(quante * std::size_t(m_v));
    m_gruppi.resize(f.m_gruppi.size());
    m_posizioneGruppo.assign(std::size_t(f.m_numeroGruppi) + 1, -1);
    for (std::size_t gi = 0; gi < f.m_gruppi.size(); ++gi) {
        m_posizioneGruppo[std::size_t(f.m_gruppi[gi].indice)] = int(gi);
        preparaGruppo(int(gi));
    }
    m_pronto = m_pronto && alberoBasso();
}

// Whether the groups reached from group 1 lie within kLivelliGruppi levels, taken a level at
// a time.
template <typename M>
bool SviluppoFiltrato<M>::alberoBasso() const
{
    std::vector<int> livello{1}, prossimo;
    for (int l = 0; l < kLivelliGruppi; ++l) {
        prossimo.clear();
        for (const int numero : livello) {
            const int gi = m_posizioneGruppo[std::size_t(numero)];
            if (gi < 0)
                continue;
            const FiltroCompilato::Gruppo &g = m_f.m_gruppi[std::size_t(gi)];
            if (!g.condizioni)
                prossimo.insert(prossimo.end(), m_f.m_figli.begin() + g.primoFiglio,
                                m_f.m_figli.begin() + g.primoFiglio + g.quantiFigli);
        }
        if (prossimo.empty())
            return true;
        std::swap(livello, prossimo);
    }
    return false;
}

template <typename M>
void SviluppoFiltrato<M>::prepara(int i)
{
    const FiltroCompilato::Condizione &c = m_f.m_condizioni[std::size_t(i)];
    Preparata &p = m_preparate[std::size_t(i)];
    const std::uint32_t schema = m_f.m_schemi[std::size_t(c.schema)];
    p.ultima = (schema >> (m_k - 1) & 1u) != 0;
    p.voci = m_f.m_prefissi[std::size_t(c.schema)][std::size_t(m_k - 1)];
    p.contA = c.slotPres < kSlotRecupero ? c.slotPres : -1;
    p.contB = c.slotCons < kSlotRecupero && c.slotCons != c.slotPres ? c.slotCons : -1;
    const auto numero = [&](int j) { return std::size_t(m_numeri[std::size_t(j)]); };
    const bool serie = c.tipo == 1 || c.tipo == 2 || c.tipo == 3
                       || (c.tipo == 10 && c.modo == 1 && c.criterio >= 1 && c.criterio <= 4);
    if (!p.ultima && !(c.tipo == 8 && c.modo == 5)) {
        p.regola = Regola::Costante;
    } else if (p.ultima && serie) {
        p.regola = Regola::Classi;
        for (int j = 0; j < m_v; ++j) {
            bool colpo = c.misura[numero(j)] != 0;
            if (c.tipo == 10)
                colpo = PassiFiltro::colpoPresenza(
                    c, PassiFiltro::presenzaDi(*m_presenze[std::size_t(i)], c.valore[numero(j)]));
            p.colpi |= colpo ? M(1) << j : 0;
        }
    } else if (p.ultima && c.tipo == 5 && c.divisore != 0) {
        if (std::all_of(c.valore.begin(), c.valore.end(), [](std::int16_t x) { return x >= 0; }))
            for (const std::int16_t x : c.valore)
                p.resti.push_back(x % c.divisore);
    } else if (p.ultima && (c.tipo == 6 || c.tipo == 9) && p.voci > 0) {
        p.regola = Regola::Classi;
        p.relazione.assign(91, 0);
        for (int x = 0; x <= 90; ++x)
            for (int j = 0; j < m_v; ++j) {
                const bool colpo = c.tipo == 6 ? std::abs(c.valore[std::size_t(x)] - c.valore[numero(j)]) == 1
                                               : c.misura[numero(j)] == c.classe1[std::size_t(x)];
                p.relazione[std::size_t(x)] |= colpo ? M(1) << j : 0;
            }
    }
    if (p.regola == Regola::Classi)
        p.serie.assign(std::size_t(kStatiSerie * kStatiSerie * kStatiSerie), 0);
    if (p.regola == Regola::PerCandidato && p.ultima)
        preparaMemoria(c, p);
}

// The key of the prefix in what condition c remembers (-1: none).
template <typename M>
int SviluppoFiltrato<M>::chiaveMemoria(const FiltroCompilato::Condizione &c, const Preparata &p,
                                       const PassiFiltro::StatoCondizione &s, const std::int16_t *u)
{
    const Memoria &mem = p.memoria;
    if (mem.quante == 0)
        return -1;
    const std::int16_t *val = c.valore.data();
    int chiave = -1, a = 0, b = 0;
    switch (c.tipo) {
    case 4: chiave = s.somma - mem.base; break;
    case 5: chiave = s.somma < 0 ? -1 : s.somma % c.divisore; break;
    case 7:
    case 8:
        if (c.tipo == 7) {
            a = s.minimo;
            b = s.massimo;
        } else {
            std::tie(a, b) = estremiPrefisso(val, u, p.voci);
        }
        if (a < mem.base || b < a || b - mem.base >= mem.lato)
            return -1;
        chiave = (a - mem.base) * mem.lato + (b - mem.base);
        break;
    default: return -1;
    }
    return unsigned(chiave) < unsigned(mem.quante) ? chiave : -1;
}

// The masks of condition i from what it remembers for the prefix, without asking its kind;
// false when it remembers nothing for it yet.
template <typename M>
[[gnu::always_inline]] inline bool SviluppoFiltrato<M>::ricordate(int i, Uscite<M> &o)
{
    const FiltroCompilato::Condizione &c = m_f.m_condizioni[std::size_t(i)];
    const Preparata &p = m_preparate[std::size_t(i)];
    const PassiFiltro::StatoCondizione &s = statoUltimo(i);
    const std::int16_t *u = m_voci[std::size_t(c.schema)].data();
    if (p.regola == Regola::Classi) {
        const int stato = statoSerie(s);
        if (stato < 0)
            return false;
        const unsigned e = p.serie[std::size_t(stato)];
        if (e == 0)
            return false;
        spargiSerie(o, e, colpiDopo(p, u));
        return true;
    }
    if (p.regola != Regola::PerCandidato || !p.ultima)
        return false;
    const int chiave = chiaveMemoria(c, p, s, u);
    if (chiave < 0 || p.memoria.noto[std::size_t(chiave)] == 0)
        return false;
    o.tiene = p.memoria.tiene[std::size_t(chiave)];
    o.pres1 = p.memoria.pres[std::size_t(chiave)];
    return true;
}

template <typename M>
void SviluppoFiltrato<M>::preparaMemoria(const FiltroCompilato::Condizione &c, Preparata &p)
{
    const bool campo = c.tipo == 7 || (c.tipo == 8 && c.modo == 3 && c.p1 == 1);
    if (c.tipo != 4 && !campo && !(c.tipo == 5 && c.divisore != 0 && !p.resti.empty()))
        return;
    if (p.voci < 1)
        return;
    // The measures the list's numbers give.
    int basso = 1 << 20, alto = -(1 << 20);
    for (const std::int16_t x : m_numeri) {
        const int m = c.tipo == 4 ? c.misura[std::size_t(x)] : c.valore[std::size_t(x)];
        basso = std::min(basso, m);
        alto = std::max(alto, m);
    }
    Memoria &mem = p.memoria;
    long long quante = 0;
    if (c.tipo == 4) {
        mem.base = p.voci * basso;
        quante = (long long)p.voci * (alto - basso) + 1;
    } else if (c.tipo == 5) {
        quante = c.divisore;
    } else {
        mem.base = basso;
        mem.lato = alto - basso + 1;
        quante = (long long)mem.lato * mem.lato;
    }
    if (quante > kChiaviMemoria)
        return;
    // The masks are taken when the first key is met.
    mem.quante = int(quante);
    mem.noto.assign(std::size_t(quante), 0);
}

// The masks of a measure from what is remembered for the prefix's key, taken first when the key
// is new; false when the kind or the prefix has no key.
template <typename M>
template <int T>
bool SviluppoFiltrato<M>::dallaMemoria(const FiltroCompilato::Condizione &c, Preparata &p,
                                       const PassiFiltro::StatoCondizione &s, const std::int16_t *u, Uscite<M> &o)
{
    Memoria &mem = p.memoria;
    if constexpr (T != 4 && T != 5 && T != 7 && T != 8)
        return false;
    const int chiave = chiaveMemoria(c, p, s, u);
    if (chiave < 0)
        return false;
    const std::int16_t *val = c.valore.data();
    const int a = mem.lato > 0 ? mem.base + chiave / mem.lato : 0;
    const int b = mem.lato > 0 ? mem.base + chiave % mem.lato : 0;
    const std::size_t ch = std::size_t(chiave);
    if (mem.noto[ch] == 0) {
        if (mem.tiene.empty()) {
            mem.tiene.assign(std::size_t(mem.quante), 0);
            mem.pres.assign(std::size_t(mem.quante), 0);
        }
        M tiene = 0, pres = 0;
        for (int j = 0; j < m_v; ++j) {
            const int x = m_numeri[std::size_t(j)];
            unsigned e = 0;
            if constexpr (T == 5) {
                int r = chiave + p.resti[std::size_t(x)];
                r = r >= c.divisore ? r - c.divisore : r;
                const std::int16_t t = PassiFiltro::voceCompilata(c.pres, r);
                e = unsigned(t == Tristato::Ammesso) | unsigned(t == Tristato::InRecupero) << 1;
            } else {
                e = PassiFiltro::voceIntero(c, T == 4 ? s.somma + c.misura[std::size_t(x)]
                                                      : std::max<int>(b, val[x]) - std::min<int>(a, val[x]));
            }
            tiene |= (e & 1u) != 0 ? M(1) << j : 0;
            pres |= (e & 2u) != 0 ? M(1) << j : 0;
        }
        mem.tiene[ch] = tiene;
        mem.pres[ch] = pres;
        mem.noto[ch] = 1;
    }
    o.tiene = mem.tiene[ch];
    o.pres1 = mem.pres[ch];
    return true;
}

template <typename M>
void SviluppoFiltrato<M>::preparaGruppo(int gi)
{
    const FiltroCompilato::Gruppo &g = m_f.m_gruppi[std::size_t(gi)];
    GruppoPreparato &gp = m_gruppi[std::size_t(gi)];
    const int membri = g.condizioni ? g.quanteCondizioni : g.quantiFigli;
    gp.pianiTiene = pianiPer(membri);
    gp.legame = legamePer(g.minimo, g.massimo, membri);
    if (!g.condizioni)
        return;
    // The counters a condition touches do not depend on what it gathered: one answer from
    // the initial state shows them.
    const std::array<std::int16_t, kPosizioniFiltro> zeri{};
    for (int i = g.primaCondizione; i < g.primaCondizione + g.quanteCondizioni; ++i) {
        const FiltroCompilato::Condizione &c = m_f.m_condizioni[std::size_t(i)];
        std::array<std::int16_t, kSlotRecupero + 1> contatori;
        contatori.fill(-1);
        perTipo(c.tipo, [&](auto t) {
            (void)PassiFiltro::esitoCondizione<decltype(t)::value>(
                c, PassiFiltro::statoIniziale(c), zeri.data(), 0, m_k,
                std::span<const std::int16_t>(zeri.data(), std::size_t(m_k)), contatori.data());
        });
        for (int s = 0; s < g.slotUsati; ++s) {
            if (contatori[std::size_t(s)] < 0)
                continue;
            gp.toccato[std::size_t(s)] = true;
            gp.guardato = true;
            gp.tettoSlot[std::size_t(s)] += (c.slotPres == s) + (c.slotCons == s);
        }
    }
    for (int s = 0; s < g.slotUsati; ++s) {
        int primo = -1, ultimo = -2, quanti = 0;
        for (int n = 0; n < g.conteggi && n <= gp.tettoSlot[std::size_t(s)]; ++n) {
            if (!m_f.m_ammessi[std::size_t(g.primoAmmesso + s * g.conteggi + n)])
                continue;
            primo = primo < 0 ? n : primo;
            ultimo = n;
            ++quanti;
        }
        gp.intervallo[std::size_t(s)] = quanti == ultimo - primo + 1 || quanti == 0;
        gp.ammessi[std::size_t(s)] = quanti == 0 ? std::pair(1, 0) : std::pair(primo, ultimo);
        gp.pianiSlot[std::size_t(s)] = pianiPer(gp.tettoSlot[std::size_t(s)]);
        m_pronto = m_pronto && gp.pianiSlot[std::size_t(s)] <= kPianiContatore;
    }
    m_pronto = m_pronto && gp.pianiTiene <= kPianiContatore;
}

// Takes the number at a position of the prefix into the combination and the items of every
// set of positions.
template <typename M>
void SviluppoFiltrato<M>::prendi(int posizione)
{
    const std::int16_t x = m_numeri[std::size_t(m_indici[std::size_t(posizione)])];
    m_formazione[std::size_t(posizione)] = x;
    for (std::size_t s = 0; s < m_f.m_schemi.size(); ++s)
        if ((m_f.m_schemi[s] >> posizione & 1u) != 0)
            m_voci[s][m_f.m_prefissi[s][std::size_t(posizione)]] = x;
}

// Takes the number at a position of the prefix: the items of every set of positions and what
// every condition gathered up to the next position.
template <typename M>
void SviluppoFiltrato<M>::aggiorna(int posizione)
{
    prendi(posizione);
    const std::size_t k = std::size_t(m_k);
    // Read once: the stores below cannot move them.
    const FiltroCompilato::Condizione *condizioni = m_f.m_condizioni.data();
    const std::uint32_t *schemi = m_f.m_schemi.data();
    const auto *prefissi = m_f.m_prefissi.data();
    PassiFiltro::StatoCondizione *stati = m_stati.data();
    ClassiCondizione *classi = m_classi.data();
    for (const std::size_t i : m_conStato) {
        const FiltroCompilato::Condizione &c = condizioni[i];
        const std::size_t da = i * k + std::size_t(posizione);
        PassiFiltro::StatoCondizione stato = stati[da];
        if (c.tipo == 11)
            classi[da + 1] = classi[da];
        if ((schemi[std::size_t(c.schema)] >> posizione & 1u) != 0) {
            const int voce = prefissi[std::size_t(c.schema)][std::size_t(posizione)];
            perTipo(c.tipo, [&](auto t) {
                PassiFiltro::passoCondizione<decltype(t)::value>(c, stato, m_voci[std::size_t(c.schema)].data(), voce,
                                                               m_presenze[i], classi[da + 1].data());
            });
        }
        stati[da + 1] = stato;
    }
}

// What every condition gathers after the prefix's last position for each number that
// position may take, the numbers before it given: a condition at a time, its kind asked once.
template <typename M>
void SviluppoFiltrato<M>::preparaUltimoPasso()
{
    const int posizione = m_k - 2;
    const std::size_t k = std::size_t(m_k), v = std::size_t(m_v);
    const int primo = posizione > 0 ? m_indici[std::size_t(posizione - 1)] + 1 : 0;
    for (const std::size_t i : m_conStato) {
        const FiltroCompilato::Condizione &c = m_f.m_condizioni[i];
        const std::size_t da = i * k + std::size_t(posizione);
        const PassiFiltro::StatoCondizione prima = m_stati[da];
        const ClassiCondizione classiPrima = m_classi[da];
        PassiFiltro::StatoCondizione *dopo = m_statiUltimi.data() + i * v;
        ClassiCondizione *classiDopo = m_classiUltime.data() + i * v;
        if ((m_f.m_schemi[std::size_t(c.schema)] >> posizione & 1u) == 0) {
            std::fill(dopo + primo, dopo + v - 1, prima);
            std::fill(classiDopo + primo, classiDopo + v - 1, classiPrima);
            continue;
        }
        const int voce = m_f.m_prefissi[std::size_t(c.schema)][std::size_t(posizione)];
        std::int16_t *u = m_voci[std::size_t(c.schema)].data();
        const TabellaPresenze *presenze = m_presenze[i];
        perTipo(c.tipo, [&](auto t) {
            constexpr int T = decltype(t)::value;
            for (std::size_t j = std::size_t(primo); j + 1 < v; ++j) {
                PassiFiltro::StatoCondizione stato = prima;
                ClassiCondizione classi = classiPrima;
                u[voce] = m_numeri[j];
                PassiFiltro::passoCondizione<T>(c, stato, u, voce, presenze, classi.data());
                dopo[j] = stato;
                if constexpr (T == 11)
                    classiDopo[j] = classi;
            }
        });
    }
}

// Takes the prefix's last number, what the conditions gather after it found where
// preparaUltimoPasso left it.
template <typename M>
void SviluppoFiltrato<M>::ultimoPasso()
{
    const int posizione = m_k - 2;
    prendi(posizione);
    m_ultimo = std::size_t(m_indici[std::size_t(posizione)]);
}

// The candidates one by one on a measure the kind computes straight from the prefix's state
// and the candidate (what passoCondizione and esitoCondizione give, without the state's
// copy): false for the kinds and modes that are not written out here.
template <typename M>
template <int T>
bool SviluppoFiltrato<M>::perMisura(const FiltroCompilato::Condizione &c, const PassiFiltro::StatoCondizione &s,
                                 const std::int16_t *u, int voci, M quali, int i, Uscite<M> &o) const
{
    const std::int16_t *numeri = m_numeri.data();
    // An integer measure read in the table of intervals (esitoIntero).
    const auto intero = [&](auto misura) {
        perOgniBit(quali, [&](int j) {
            const M b = M(1) << j;
            const unsigned e = PassiFiltro::voceIntero(c, misura(int(numeri[j])));
            o.tiene |= (e & 1u) != 0 ? b : 0;
            o.pres1 |= (e & 2u) != 0 ? b : 0;
        });
        return true;
    };
    // A measure read in the tri-state table (esitoTabella).
    const auto tabella = [&](auto misura) {
        perOgniBit(quali, [&](int j) {
            const M b = M(1) << j;
            const std::int16_t e = PassiFiltro::voceCompilata(c.pres, misura(int(numeri[j])));
            o.tiene |= e == Tristato::Ammesso ? b : 0;
            o.pres1 |= e == Tristato::InRecupero ? b : 0;
        });
        return true;
    };
    const std::int16_t *val = c.valore.data();
    if constexpr (T == 4) {
        return intero([&](int x) { return s.somma + c.misura[std::size_t(x)]; });
    } else if constexpr (T == 5) {
        if (c.divisore == 0)
            return false;
        const Preparata &p = m_preparate[std::size_t(i)];
        if (p.resti.empty() || s.somma < 0)
            return tabella([&](int x) { return (s.somma + val[x]) % c.divisore; });
        // Values that are not negative: the remainder of the sum from the remainders.
        const int resto = s.somma % c.divisore;
        return tabella([&](int x) {
            const int r = resto + p.resti[std::size_t(x)];
            return r >= c.divisore ? r - c.divisore : r;
        });
    } else if constexpr (T == 7) {
        return intero([&](int x) {
            return std::max<std::int32_t>(s.massimo, val[x]) - std::min<std::int32_t>(s.minimo, val[x]);
        });
    } else if constexpr (T == 8) {
        if ((c.modo != 1 && c.modo != 3) || voci == 0)
            return false;
        if (c.p1 != 1) {
            const int a = val[u[voci - 1]];
            if (c.modo == 1)
                return intero([&](int x) { return std::min(s.minimo, std::abs(a - val[x])); });
            return intero([&](int x) { return std::max(s.massimo, std::abs(a - val[x])); });
        }
        if (c.modo == 1)
            return intero([&](int x) {
                int d = s.minimo;
                for (int q = 0; q < voci; ++q)
                    d = std::min(d, std::abs(val[u[q]] - val[x]));
                return d;
            });
        // The farthest item of the prefix from a value is its least or its greatest.
        const auto [basso, alto] = estremiPrefisso(val, u, voci);
        return intero([&](int x) { return std::max({s.massimo, std::abs(basso - val[x]), std::abs(alto - val[x])}); });
    } else if constexpr (T == 11) {
        const ClassiCondizione &classi = classiUltime(i);
        return tabella([&](int x) {
            int h = s.h, r = s.r;
            const int c1 = c.classe1[std::size_t(x)], c2 = c.classe2[std::size_t(x)];
            if (c1 >= 0) {
                const int n = classi[std::size_t(c1)] + 1;
                h = std::max(h, n);
                r += n == 1;
            }
            if (c2 >= 0) {
                const int n = classi[std::size_t(c2)] + 1 + (c2 == c1);
                h = std::max(h, n);
                r += n == 1;
            }
            return c.modo == 0 ? h : c.modo == 1 ? r : 0;
        });
    } else {
        (void)s, (void)u, (void)voci, (void)i, (void)val, (void)intero, (void)tabella;
        return false;
    }
}

// The masks of condition i over the candidates `quali` (the others may be left clear).
template <typename M>
Uscite<M> SviluppoFiltrato<M>::uscite(int i, M quali)
{
    const FiltroCompilato::Condizione &c = m_f.m_condizioni[std::size_t(i)];
    Preparata &p = m_preparate[std::size_t(i)];
    const PassiFiltro::StatoCondizione &s = statoUltimo(i);
    std::int16_t *u = m_voci[std::size_t(c.schema)].data();
    const std::span<const std::int16_t> formazione(m_formazione.data(), std::size_t(m_k));
    Uscite<M> o;
    perTipo(c.tipo, [&](auto t) {
        constexpr int T = decltype(t)::value;
        switch (p.regola) {
        case Regola::Costante: o.aggiungi(esitoDa<T>(c, s, u, p.voci, m_k, formazione), ~M(0)); break;
        case Regola::Classi: {
            const int stato = statoSerie(s);
            unsigned e = stato >= 0 ? p.serie[std::size_t(stato)] : 0u;
            if (e == 0) {
                const auto bit = [](const EsitoPrefisso &x) {
                    return unsigned(x.tiene) | unsigned(x.pres >= 1) << 1 | unsigned(x.pres >= 2) << 2
                           | unsigned(x.cons >= 1) << 3;
                };
                PassiFiltro::StatoCondizione colpo = s, mancato = s;
                PassiFiltro::colpoSerie(colpo, true);
                PassiFiltro::colpoSerie(mancato, false);
                e = bit(esitoDa<T>(c, colpo, u, p.voci + 1, m_k, formazione))
                    | bit(esitoDa<T>(c, mancato, u, p.voci + 1, m_k, formazione)) << 4 | 1u << 8;
                if (stato >= 0)
                    p.serie[std::size_t(stato)] = std::uint16_t(e);
            }
            spargiSerie(o, e, colpiDopo(p, u));
            break;
        }
        case Regola::PerCandidato:
            if (p.ultima && (dallaMemoria<T>(c, p, s, u, o) || perMisura<T>(c, s, u, p.voci, quali, i, o)))
                break;
            perOgniBit(quali, [&](int j) {
                const std::int16_t x = m_numeri[std::size_t(j)];
                m_formazione[std::size_t(m_k - 1)] = x;
                PassiFiltro::StatoCondizione dopo = s;
                int n = p.voci;
                if (p.ultima) {
                    ClassiCondizione classi = classiUltime(i);
                    u[n] = x;
                    PassiFiltro::passoCondizione<T>(c, dopo, u, n, m_presenze[std::size_t(i)], classi.data());
                    ++n;
                }
                o.aggiungi(esitoDa<T>(c, dopo, u, n, m_k, formazione), M(1) << j);
            });
            break;
        }
    });
    return o;
}

// The verdicts of group `numero` over the candidates `servono` (the others clear). A
// candidate whose verdict is settled is not asked of the members left: a child of an AND is
// asked only for the candidates the others hold, a child of an OR for those they do not.
template <typename M>
M SviluppoFiltrato<M>::valutaGruppo(int numero, M servono)
{
    const int gi = m_posizioneGruppo[std::size_t(numero)];
    if (servono == 0 || gi < 0 || !m_f.m_gruppi[std::size_t(gi)].attivo)
        return 0;
    const FiltroCompilato::Gruppo &g = m_f.m_gruppi[std::size_t(gi)];
    const GruppoPreparato &gp = m_gruppi[std::size_t(gi)];
    return (g.condizioni ? valutaCondizioni(g, gp, servono) : valutaFigli(g, gp, servono)) & servono;
}

template <typename M>
M SviluppoFiltrato<M>::valutaFigli(const FiltroCompilato::Gruppo &g, const GruppoPreparato &gp, M servono)
{
    const int *figli = m_f.m_figli.data() + g.primoFiglio;
    switch (gp.legame) {
    case Legame::Tutti: return servono;
    case Legame::Nessuno: return 0;
    case Legame::E: {
        M tengono = servono;
        for (int i = 0; i < g.quantiFigli && tengono != 0; ++i)
            tengono &= valutaGruppo(figli[i], tengono);
        return tengono;
    }
    case Legame::O:
    case Legame::NonO: {
        M qualcuno = 0;
        for (int i = 0; i < g.quantiFigli && (servono & ~qualcuno) != 0; ++i)
            qualcuno |= valutaGruppo(figli[i], servono & ~qualcuno);
        return gp.legame == Legame::O ? qualcuno : ~qualcuno;
    }
    case Legame::Contatore: break;
    }
    std::array<M, kPianiContatore> tiene;
    std::fill_n(tiene.begin(), gp.pianiTiene, 0);
    for (int i = 0; i < g.quantiFigli; ++i)
        aggiungiAlContatore(tiene.data(), gp.pianiTiene, valutaGruppo(figli[i], servono));
    return contoTra(tiene.data(), gp.pianiTiene, g.minimo, g.massimo);
}

template <typename M>
M SviluppoFiltrato<M>::valutaCondizioni(const FiltroCompilato::Gruppo &g, const GruppoPreparato &gp, M servono)
{
    const Legame legame = gp.legame;
    if (legame == Legame::Tutti)
        return servono;
    std::array<M, kPianiContatore> tiene;
    if (legame == Legame::Contatore)
        std::fill_n(tiene.begin(), gp.pianiTiene, 0);
    auto &slot = m_contatori;
    for (int s = 0; s < g.slotUsati; ++s)
        std::fill_n(slot[std::size_t(s)].begin(), gp.pianiSlot[std::size_t(s)], 0);
    // E: the candidates every condition so far holds; O, NonO: those one of them holds.
    M visti = legame == Legame::E ? servono : 0;
    for (int i = g.primaCondizione; i < g.primaCondizione + g.quanteCondizioni; ++i) {
        const Preparata &p = m_preparate[std::size_t(i)];
        // A condition that adds to a recovery counter is asked of every candidate whose
        // verdict the recovery may still change.
        const bool conta = gp.guardato && (p.contA >= 0 || p.contB >= 0);
        M quali = servono;
        switch (legame) {
        case Legame::E: quali = conta ? servono : visti; break;
        case Legame::O: quali = servono & ~visti; break;
        case Legame::NonO: quali = conta ? servono : servono & ~visti; break;
        case Legame::Nessuno: quali = conta ? servono : 0; break;
        default: break;
        }
        if (quali == 0) {
            if (legame == Legame::O)
                break;
            continue;
        }
        Uscite<M> o;
        if (!ricordate(i, o))
            o = uscite(i, quali);
        switch (legame) {
        case Legame::E: visti &= o.tiene; break;
        case Legame::O:
        case Legame::NonO: visti |= o.tiene & quali; break;
        case Legame::Contatore: aggiungiAlContatore(tiene.data(), gp.pianiTiene, o.tiene); break;
        default: break;
        }
        if (!conta)
            continue;
        if (p.contA >= 0) {
            const std::size_t a = std::size_t(p.contA);
            aggiungiUnoODue(slot[a].data(), gp.pianiSlot[a], o.pres1, o.pres2);
        }
        if (p.contB >= 0) {
            const std::size_t b = std::size_t(p.contB);
            aggiungiAlContatore(slot[b].data(), gp.pianiSlot[b], o.cons1);
        }
    }
    M esito = 0;
    switch (legame) {
    case Legame::E:
    case Legame::O: esito = visti; break;
    case Legame::NonO: esito = ~visti; break;
    case Legame::Contatore: esito = contoTra(tiene.data(), gp.pianiTiene, g.minimo, g.massimo); break;
    default: break;
    }
    if (!gp.guardato || (esito & servono) == servono)
        return esito;
    return esito | ammessiDalRecupero(g, gp);
}

// Outside the link's range a candidate is held when every counter touched has an admitted count.
template <typename M>
M SviluppoFiltrato<M>::ammessiDalRecupero(const FiltroCompilato::Gruppo &g, const GruppoPreparato &gp)
{
    auto &slot = m_contatori;
    M ammesso = ~M(0);
    for (int s = 0; s < g.slotUsati; ++s) {
        if (!gp.toccato[std::size_t(s)])
            continue;
        const std::size_t is = std::size_t(s);
        if (gp.intervallo[is]) {
            ammesso &= contoTra(slot[is].data(), gp.pianiSlot[is], gp.ammessi[is].first, gp.ammessi[is].second);
            continue;
        }
        M conto = 0;
        for (int n = 0; n < g.conteggi && n <= gp.tettoSlot[is]; ++n)
            if (m_f.m_ammessi[std::size_t(g.primoAmmesso + s * g.conteggi + n)])
                conto |= contoUguale(slot[is].data(), gp.pianiSlot[is], n);
        ammesso &= conto;
    }
    return ammesso;
}

// The verdicts of the candidates after index `ultimo` (bit j: index j of the list).
template <typename M>
M SviluppoFiltrato<M>::valutaPrefisso(int ultimo)
{
    const M tutti = m_v >= int(sizeof(M) * 8) ? ~M(0) : (M(1) << m_v) - 1;
    return valutaGruppo(1, tutti & ~((M(2) << ultimo) - 1));
}

template <typename M>
void SviluppoFiltrato<M>::esegui(VisitaSviluppo &usa)
{
    const int k = m_k, v = m_v;
    for (int p = 0; p < k - 1; ++p)
        m_indici[std::size_t(p)] = p;
    int da = 0;
    const std::span<const std::int16_t> formazione(m_formazione.data(), std::size_t(k));
    const std::span<const int> indici(m_indici.data(), std::size_t(k));
    bool primo = true;
    while (true) {
        for (int p = da; p < k - 2; ++p)
            aggiorna(p);
        if (primo || da < k - 2)
            preparaUltimoPasso();
        primo = false;
        ultimoPasso();
        const int ultimo = m_indici[std::size_t(k - 2)];
        const M verdetti = valutaPrefisso(ultimo);
        for (int j = ultimo + 1; j < v; ++j) {
            m_formazione[std::size_t(k - 1)] = m_numeri[std::size_t(j)];
            m_indici[std::size_t(k - 1)] = j;
            if (!usa(formazione, indici, (verdetti >> j & 1u) != 0))
                return;
        }
        // The next prefix of k - 1 indices, the last number still to come after it.
        da = Principale::SottoinsiemeSuccessivo(m_indici.data(), k - 1, v - 1);
        if (da < 0)
            return;
    }
}

namespace {

// The development one combination at a time.
void sviluppoSemplice(const FiltroCompilato &f, std::span<const std::int16_t> numeri, int k, VisitaSviluppo &usa)
{
    const int v = int(numeri.size());
    std::vector<int> indici(static_cast<std::size_t>(k));
    std::vector<std::int16_t> c(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        indici[std::size_t(i)] = i;
    while (true) {
        for (int i = 0; i < k; ++i)
            c[std::size_t(i)] = numeri[std::size_t(indici[std::size_t(i)])];
        if (!usa(c, indici, f.filtra(c)) || Principale::SottoinsiemeSuccessivo(indici.data(), k, v) < 0)
            return;
    }
}

} // namespace

void FiltroCompilato::sviluppa(std::span<const std::int16_t> numeri, int k, VisitaSviluppo usa) const
{
    const int v = int(numeri.size());
    if (k < 1 || k > v)
        return;
    const bool inGamma = std::all_of(numeri.begin(), numeri.end(), [](std::int16_t x) { return unsigned(x) <= 90u; });
    if (k < 2 || k > kPosizioniFiltro || v > kIndiciMaschera || !inGamma || m_numeroGruppi < 1) {
        sviluppoSemplice(*this, numeri, k, usa);
        return;
    }
    // The presences of the conditions of kind 10, taken once for the whole development.
    std::vector<TabellaPresenze> riserve(m_condizioni.size());
    std::vector<const TabellaPresenze *> presenze(m_condizioni.size(), nullptr);
    for (std::size_t i = 0; i < m_condizioni.size(); ++i) {
        const Condizione &c = m_condizioni[i];
        if (c.tipo == 10)
            presenze[i] = &presenzeDi(c, riserve[i]);
    }
    const auto prova = [&](auto s) {
        if (!s.pronto())
            return false;
        s.esegui(usa);
        return true;
    };
    const bool fatto = v <= 64 ? prova(SviluppoFiltrato<std::uint64_t>(*this, numeri, k, std::move(presenze)))
                               : prova(SviluppoFiltrato<Maschera128>(*this, numeri, k, std::move(presenze)));
    if (!fatto)
        sviluppoSemplice(*this, numeri, k, usa);
}
