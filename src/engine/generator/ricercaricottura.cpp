#include "generator/ricercaricottura.h"

#include "generator/coperturarapida.h"
#include "generator/fontecasuale.h"
#include "generator/rangotarget.h"
#include "generator/riduzione.h"

#include "core/combinatoria.h"
#include "core/ordinapochi.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <memory>
#include <new>
#include <thread>
#include <vector>

namespace generatore {

namespace ricottura {

// The cooling: the temperature starts at TemperaturaIniziale and falls by FattoreRaffreddamento
// every N * k * PassiPerCasella moves (at least PassiMinimi); below TemperaturaMinima it goes
// back to the start, the chain keeping its state.
constexpr double TemperaturaIniziale = 0.4;
constexpr double FattoreRaffreddamento = 0.995;
constexpr double TemperaturaMinima = 0.2;
constexpr double PassiPerCasella = 20.0;
constexpr std::int64_t PassiMinimi = 2000;
// Work of the largest-coverage start: candidates per column so that one column costs about
// this many prize visits, between CandidatiMinimi and CandidatiMassimi.
constexpr std::int64_t VisiteCandidati = 400000;
constexpr std::int64_t CandidatiMinimi = 4;
constexpr std::int64_t CandidatiMassimi = 200;
// Up to this many prize visits per column every k-subset of the positions is a candidate.
constexpr std::int64_t VisiteTutte = 200000;
// Above this many prize visits the column to take away is drawn instead of chosen.
constexpr std::int64_t VisiteScelta = 30000000;
// Memory all the chains may take together.
constexpr double MemoriaCatene = 1.5e9;

struct Maschera
{
    std::uint64_t w[2] = {0, 0};
    void metti(int p) { w[p >> 6] |= std::uint64_t(1) << (p & 63); }
    void togli(int p) { w[p >> 6] &= ~(std::uint64_t(1) << (p & 63)); }
    [[nodiscard]] bool ha(int p) const { return (w[p >> 6] >> (p & 63)) & 1U; }
};

inline int Comuni(const Maschera &a, const Maschera &b)
{
    return std::popcount(a.w[0] & b.w[0]) + std::popcount(a.w[1] & b.w[1]);
}

// Calls f(rank) for every target made of the `nf` positions `fissi`, `scegli` of the `nb`
// positions `base` and `resto` positions of 1..v outside both: a target meeting the base in
// more positions comes once for each way of choosing them.
template <typename F>
void VisitaTarget(int v, const int *fissi, int nf, const int *base, int nb, int scegli, int resto, F &&f)
{
    if (scegli > nb || scegli < 0 || resto < 0)
        return;
    int sel[MaxTarget + 1];
    for (int j = 0; j < scegli; ++j)
        sel[j] = j;
    int fuori[MaxPosizioni + 1];
    int t[MaxTarget + 1];
    if (resto == 0) {
        do {
            int n = 0;
            for (int j = 0; j < nf; ++j)
                t[n++] = fissi[j];
            for (int j = 0; j < scegli; ++j)
                t[n++] = base[sel[j]];
            Principale::OrdinaPochi(t, n);
            f(RangoTarget(t, n));
        } while (scegli > 0 && Principale::SottoinsiemeSuccessivo(sel, scegli, nb) >= 0);
        return;
    }
    do {
        bool preso[MaxPosizioni + 1] = {};
        for (int j = 0; j < nf; ++j)
            preso[fissi[j]] = true;
        for (int j = 0; j < scegli; ++j)
            preso[base[sel[j]]] = true;
        int nfuori = 0;
        for (int p = 1; p <= v; ++p)
            if (!preso[p])
                fuori[nfuori++] = p;
        if (resto > nfuori)
            continue;
        int b[MaxTarget + 1];
        for (int j = 0; j < resto; ++j)
            b[j] = j;
        do {
            int n = 0;
            for (int j = 0; j < nf; ++j)
                t[n++] = fissi[j];
            for (int j = 0; j < scegli; ++j)
                t[n++] = base[sel[j]];
            for (int j = 0; j < resto; ++j)
                t[n++] = fuori[b[j]];
            Principale::OrdinaPochi(t, n);
            f(RangoTarget(t, n));
        } while (resto > 0 && Principale::SottoinsiemeSuccessivo(b, resto, nfuori) >= 0);
    } while (scegli > 0 && Principale::SottoinsiemeSuccessivo(sel, scegli, nb) >= 0);
}

struct Contesto
{
    int v = 0, k = 0, g = 0, i = 0;
    std::uint32_t m = 1;
    std::int64_t numTarget = 0;
    std::int64_t ammessi = 0;
    bool tutti = false;
    const cl_DatiGeneratore *d = nullptr;
    [[nodiscard]] bool richiesto(std::int64_t r) const { return d->richiesto(r); }
    // Prize visits of one column.
    [[nodiscard]] std::int64_t premi() const { return Binomiale(k, g) * Binomiale(v - g, i - g); }
};

// One annealing chain: a system of full columns and the prize counts of every target.
class Catena
{
public:
    Catena(const Contesto &cx, std::uint32_t seme) : m_cx(cx), m_caso(seme)
    {
        m_cnt.assign(static_cast<std::size_t>(cx.numTarget) + 1, 0);
        m_corti.dimensiona(cx.numTarget);
    }

    [[nodiscard]] std::int64_t colonne() const { return m_n; }
    [[nodiscard]] bool completa() const
    {
        return static_cast<std::int64_t>(m_corti.size()) <= m_cx.ammessi && m_presenze.mancanti == 0;
    }
    [[nodiscard]] std::int64_t costo() const { return static_cast<std::int64_t>(m_corti.size()) + m_presenze.mancanti; }

    void svuota()
    {
        m_n = 0;
        m_celle.clear();
        m_maschere.clear();
        std::fill(m_cnt.begin(), m_cnt.end(), 0);
        m_corti.svuota();
        for (std::int64_t r = 1; r <= m_cx.numTarget; ++r)
            if (m_cx.richiesto(r))
                m_corti.metti(r);
        m_presenze.azzera(m_cx.v, m_cx.tutti);
    }

    void carica(const std::vector<std::uint8_t> &celle, std::int64_t n) { CaricaColonne(*this, celle, n, m_cx.k); }

    [[nodiscard]] std::vector<std::uint8_t> celle() const { return m_celle; }

    void aggiungiColonna(const int *p)
    {
        Maschera ms;
        for (int s = 0; s < m_cx.k; ++s) {
            m_celle.push_back(static_cast<std::uint8_t>(p[s]));
            ms.metti(p[s]);
        }
        m_maschere.push_back(ms);
        ++m_n;
        premi(p, true);
    }

    // Column c (0-based) goes; the last column takes its place.
    void togliColonna(std::int64_t c)
    {
        int p[MaxPosizioni + 1];
        colonna(c, p);
        premi(p, false);
        const std::int64_t ultima = m_n - 1;
        if (c != ultima) {
            std::copy_n(m_celle.begin() + ultima * m_cx.k, m_cx.k, m_celle.begin() + c * m_cx.k);
            m_maschere[static_cast<std::size_t>(c)] = m_maschere[static_cast<std::size_t>(ultima)];
        }
        m_celle.resize(static_cast<std::size_t>(ultima * m_cx.k));
        m_maschere.pop_back();
        --m_n;
    }

    // Slot b (0-based) of column c takes position x, not in the column; the counts follow.
    void scambia(std::int64_t c, int b, int x)
    {
        const std::size_t base = static_cast<std::size_t>(c * m_cx.k);
        const int h = m_celle[base + static_cast<std::size_t>(b)];
        int altri[MaxPosizioni + 1];
        int n = 0;
        for (int s = 0; s < m_cx.k; ++s)
            if (s != b)
                altri[n++] = m_celle[base + static_cast<std::size_t>(s)];
        const int resto = m_cx.i - m_cx.g;
        VisitaTarget(m_cx.v, &h, 1, altri, n, m_cx.g - 1, resto, [this](std::int64_t r) { togliPremio(r); });
        VisitaTarget(m_cx.v, &x, 1, altri, n, m_cx.g - 1, resto, [this](std::int64_t r) { aggiungiPremio(r); });
        m_celle[base + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(x);
        m_maschere[static_cast<std::size_t>(c)].togli(h);
        m_maschere[static_cast<std::size_t>(c)].metti(x);
        frequenza(h, -1);
        frequenza(x, +1);
    }

    struct Mossa
    {
        std::int64_t c = -1;
        int b = 0, h = 0, x = 0;
    };

    // A swap that gives a short target (or a missing position) a prize more, in a column other
    // than `escludi`: a column meeting the target in g - 1 or more positions, not all of it,
    // takes one of the target's other positions in place of one of its own outside it.
    bool scegliMossa(std::int64_t escludi, Mossa &mo)
    {
        if (m_n < 1 || (m_n == 1 && escludi == 0))
            return false;
        const int k = m_cx.k;
        if (!m_corti.empty()) {
            const std::int64_t r = m_corti.aCaso(m_caso);
            int t[MaxTarget + 1];
            PosizioniDaRango(r, m_cx.i, t);
            Maschera mt;
            for (int j = 0; j < m_cx.i; ++j)
                mt.metti(t[j]);
            const int sopra = std::min(m_cx.i, k);
            m_adatte.clear();
            for (std::int64_t c = 0; c < m_n; ++c) {
                const int f = Comuni(mt, m_maschere[static_cast<std::size_t>(c)]);
                if (f >= m_cx.g - 1 && f < sopra && c != escludi)
                    m_adatte.push_back(c);
            }
            std::int64_t scelta = -1;
            if (!m_adatte.empty())
                scelta = m_adatte[static_cast<std::size_t>(m_caso.indice(static_cast<int>(m_adatte.size())))];
            else
                do
                    scelta = m_caso.indice(static_cast<int>(m_n));
                while (scelta == escludi);
            const Maschera &mc = m_maschere[static_cast<std::size_t>(scelta)];
            int dentro[MaxTarget + 1];
            int nd = 0;
            for (int j = 0; j < m_cx.i; ++j)
                if (!mc.ha(t[j]))
                    dentro[nd++] = t[j];
            int slot[MaxPosizioni + 1];
            int ns = 0;
            for (int s = 0; s < k; ++s)
                if (!mt.ha(cella(scelta, s)))
                    slot[ns++] = s;
            if (nd == 0 || ns == 0)
                return false;
            mo.c = scelta;
            mo.b = slot[m_caso.indice(ns)];
            mo.x = dentro[m_caso.indice(nd)];
        } else if (m_presenze.mancanti > 0) {
            MossaVersoMancante(m_presenze.freq, m_cx.v, k, m_n, escludi, m_caso, mo);
        } else {
            return false;
        }
        mo.h = cella(mo.c, mo.b);
        return true;
    }

    // One move at temperature `temperatura`, kept when it does not raise the cost or by the
    // annealing's chance; with `doppia`, two swaps in two columns kept or undone together.
    void mossa(double temperatura, bool doppia)
    {
        const std::int64_t prima = costo();
        Mossa a;
        if (!scegliMossa(-1, a))
            return;
        scambia(a.c, a.b, a.x);
        Mossa b;
        const bool seconda = doppia && m_n > 1 && scegliMossa(a.c, b);
        if (seconda)
            scambia(b.c, b.b, b.x);
        const std::int64_t aumento = costo() - prima;
        if (aumento <= 0 || (temperatura > 0 && m_caso.uniforme() < std::exp(-double(aumento) / temperatura)))
            return;
        if (seconda)
            scambia(b.c, b.b, b.h);
        scambia(a.c, a.b, a.h);
    }

    // The column whose absence leaves the fewest targets short (drawn among equals); drawn
    // outright when judging them all would cost too much.
    std::int64_t colonnaDaTogliere()
    {
        if (m_n * m_cx.premi() > VisiteScelta)
            return m_caso.indice(static_cast<int>(m_n));
        int p[MaxPosizioni + 1];
        return MenoDannosa(m_n, m_caso, [&](std::int64_t c) {
            colonna(c, p);
            std::int64_t danno = 0;
            VisitaTarget(m_cx.v, nullptr, 0, p, m_cx.k, m_cx.g, m_cx.i - m_cx.g, [&](std::int64_t r) {
                if (m_cnt[static_cast<std::size_t>(r)] <= m_cx.m && m_cx.richiesto(r))
                    ++danno;
            });
            if (m_cx.tutti)
                for (int s = 0; s < m_cx.k; ++s)
                    danno += m_presenze.freq[p[s]] == 1 ? 1 : 0;
            return danno;
        });
    }

    // Largest coverage: column after column, the candidate that lowers the cost most (drawn
    // among equals), until complete. The candidates are every k-subset of the positions when
    // they are few enough, else many made around a short target or a missing position and
    // filled at random.
    template <typename Stop>
    void costruisciAvido(Stop &&fermo)
    {
        svuota();
        const std::int64_t visite = std::max<std::int64_t>(1, m_cx.premi());
        const int candidati = static_cast<int>(std::clamp(VisiteCandidati / visite, CandidatiMinimi, CandidatiMassimi));
        std::vector<int> migliore(static_cast<std::size_t>(m_cx.k));
        std::vector<int> prova(static_cast<std::size_t>(m_cx.k));
        // Every k-subset of 1..v is a candidate when they are few enough.
        const bool tutte = Binomiale(m_cx.v, m_cx.k) * visite <= VisiteTutte;
        int scelte[MaxPosizioni + 1];
        while (!completa() && !fermo()) {
            std::int64_t guadagnoMassimo = -1;
            int pari = 0;
            if (tutte)
                for (int s = 0; s < m_cx.k; ++s)
                    scelte[s] = s + 1;
            for (int n = 0; tutte || n < candidati; ++n) {
                if (tutte) {
                    if (n > 0 && Principale::SottoinsiemeSuccessivo(scelte, m_cx.k, m_cx.v + 1) < 0)
                        break;
                    std::copy_n(scelte, m_cx.k, prova.begin());
                } else {
                    candidata(prova.data());
                }
                const std::int64_t prima = costo();
                premi(prova.data(), true);
                const std::int64_t guadagno = prima - costo();
                premi(prova.data(), false);
                if (guadagno > guadagnoMassimo) {
                    guadagnoMassimo = guadagno;
                    migliore = prova;
                    pari = 1;
                } else if (guadagno == guadagnoMassimo && m_caso.indice(++pari) == 0) {
                    migliore = prova;
                }
            }
            aggiungiColonna(migliore.data());
        }
    }

private:
    void colonna(std::int64_t c, int *p) const
    {
        for (int s = 0; s < m_cx.k; ++s)
            p[s] = cella(c, s);
    }
    [[nodiscard]] int cella(std::int64_t c, int s) const
    {
        return m_celle[static_cast<std::size_t>(c * m_cx.k + s)];
    }

    void candidata(int *p)
    {
        bool preso[MaxPosizioni + 1] = {};
        int n = 0;
        if (!m_corti.empty()) {
            int t[MaxTarget + 1];
            PosizioniDaRango(m_corti.aCaso(m_caso),
                             m_cx.i, t);
            for (int j = m_cx.i - 1; j > 0; --j)
                std::swap(t[j], t[m_caso.indice(j + 1)]);
            for (int j = 0; j < m_cx.i && n < m_cx.k; ++j) {
                p[n++] = t[j];
                preso[t[j]] = true;
            }
        } else {
            for (int q = 1; q <= m_cx.v && n < m_cx.k; ++q)
                if (m_presenze.freq[q] == 0) {
                    p[n++] = q;
                    preso[q] = true;
                }
        }
        while (n < m_cx.k) {
            const int q = m_caso.posizione(m_cx.v);
            if (!preso[q]) {
                preso[q] = true;
                p[n++] = q;
            }
        }
    }

    // The prizes of the k positions p added (or taken away), with the frequencies.
    void premi(const int *p, bool aggiungi)
    {
        if (aggiungi)
            VisitaTarget(m_cx.v, nullptr, 0, p, m_cx.k, m_cx.g, m_cx.i - m_cx.g, [this](std::int64_t r) { aggiungiPremio(r); });
        else
            VisitaTarget(m_cx.v, nullptr, 0, p, m_cx.k, m_cx.g, m_cx.i - m_cx.g, [this](std::int64_t r) { togliPremio(r); });
        for (int s = 0; s < m_cx.k; ++s)
            frequenza(p[s], aggiungi ? 1 : -1);
    }

    void frequenza(int p, int d) { m_presenze.cambia(p, d, m_cx.tutti); }

    void aggiungiPremio(std::int64_t r)
    {
        std::uint32_t &n = m_cnt[static_cast<std::size_t>(r)];
        ++n;
        if (n == m_cx.m && m_corti.contiene(r))
            m_corti.togli(r);
    }
    void togliPremio(std::int64_t r)
    {
        std::uint32_t &n = m_cnt[static_cast<std::size_t>(r)];
        if (n == m_cx.m && m_cx.richiesto(r))
            m_corti.metti(r);
        --n;
    }

    const Contesto &m_cx;
    FonteCasuale m_caso;
    std::int64_t m_n = 0;
    std::vector<std::uint8_t> m_celle;
    std::vector<Maschera> m_maschere;
    std::vector<std::uint32_t> m_cnt;
    ElencoCorti<std::int64_t> m_corti;
    std::vector<std::int64_t> m_adatte; // the columns a move may change
    PresenzePosizioni m_presenze;
};

// One chain with its cooling, and the size it must start again from.
template <typename C>
struct Lavoro
{
    template <typename Cx>
    Lavoro(const Cx &cx, std::uint32_t seme) : catena(cx, seme) {}
    C catena;
    double temperatura = TemperaturaIniziale;
    std::int64_t passi = 0, passo = PassiMinimi;
    bool avviato = false;  // the largest-coverage start is built
    bool ricarica = false; // start again from the record, a column less
};

// The cooling of chain j of a search: the general chain keeps its own; of the chains for g = i,
// every other one takes the wider band.
void Raffreddamento(Catena &, int) {}
void Raffreddamento(CatenaCopertura &catena, int j)
{
    if (j % 2 == 1)
        catena.raffredda(RaffreddamentoAmpio);
}

// The moves of an epoch of the general chain, with its cooling.
template <typename Stop>
void Ricuoci(Lavoro<Catena> &w, int k, std::int64_t mosse, bool doppia, bool ricominciata, Stop &&ferma)
{
    Catena &ch = w.catena;
    if (ricominciata) {
        w.passo = std::max<std::int64_t>(PassiMinimi,
                                         static_cast<std::int64_t>(double(ch.colonne() * k) * PassiPerCasella));
        w.passi = 0;
    }
    for (std::int64_t j = 0; j < mosse && !ch.completa(); ++j) {
        if ((j & 255) == 0 && ferma())
            return;
        ch.mossa(w.temperatura, doppia);
        if (++w.passi >= w.passo) {
            w.passi = 0;
            w.temperatura *= FattoreRaffreddamento;
            if (w.temperatura < TemperaturaMinima)
                w.temperatura = TemperaturaIniziale;
        }
    }
}

// The moves of an epoch of the chain for g = i, which keeps its own cooling.
template <typename Stop>
void Ricuoci(Lavoro<CatenaCopertura> &w, int, std::int64_t mosse, bool doppia, bool, Stop &&ferma)
{
    w.catena.ricuoci(mosse, doppia, ferma);
}

// Runs f(j) for j = 0..n-1 on n threads; meanwhile `controlla` is called every few hundredths
// of a second and true from it sets `fermo`, which f reads.
template <typename F, typename Controlla>
void InParallelo(int n, F &&f, Controlla &&controlla, std::atomic<bool> &fermo)
{
    std::atomic<int> finiti{0};
    std::mutex mx;
    std::condition_variable cv;
    std::vector<std::thread> fili;
    fili.reserve(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j)
        fili.emplace_back([&, j] {
            f(j);
            {
                std::lock_guard<std::mutex> l(mx);
                ++finiti;
            }
            cv.notify_all();
        });
    {
        std::unique_lock<std::mutex> l(mx);
        while (finiti.load() < n) {
            cv.wait_for(l, std::chrono::milliseconds(20), [&] { return finiti.load() >= n; });
            if (finiti.load() >= n)
                break;
            l.unlock();
            if (!fermo.load() && controlla())
                fermo = true;
            l.lock();
        }
    }
    for (std::thread &t : fili)
        t.join();
}

// One epoch of a chain: the largest-coverage start the first time; then, when asked, a new start
// from the record less one column; then `mosse` annealing moves or until complete.
template <typename C>
void Epoca(Lavoro<C> &w, int k, const std::vector<std::uint8_t> &record, std::int64_t colonneRecord, std::int64_t mosse,
           bool doppia, const std::atomic<bool> &fermo)
{
    const auto ferma = [&fermo] { return fermo.load(std::memory_order_relaxed); };
    C &ch = w.catena;
    if (!w.avviato) {
        w.avviato = true;
        ch.costruisciAvido(ferma);
        if (ch.completa() && ch.colonne() < colonneRecord)
            return;
        w.ricarica = true;
    }
    const bool ricominciata = w.ricarica;
    if (w.ricarica) {
        w.ricarica = false;
        ch.carica(record, colonneRecord);
        ch.togliColonna(ch.colonnaDaTogliere());
    }
    Ricuoci(w, k, mosse, doppia, ricominciata, ferma);
}

// The smallest complete system of the chains of `lavori` that follow line l (the first among
// equals) with fewer columns than `colonne`; -1 when none.
template <typename C>
int MiglioreDellaLinea(const std::vector<std::unique_ptr<Lavoro<C>>> &lavori, const std::vector<int> &linea, int l,
                       std::int64_t colonne)
{
    int scelta = -1;
    for (std::size_t j = 0; j < lavori.size(); ++j) {
        const C &ch = lavori[j]->catena;
        if (linea[j] == l && ch.completa() && ch.colonne() > 0 && ch.colonne() < colonne
            && (scelta < 0 || ch.colonne() < lavori[std::size_t(scelta)]->catena.colonne()))
            scelta = int(j);
    }
    return scelta;
}

// The epochs on n chains (fewer when memory is short; false when not even one fits), which follow
// the lines of descent `linee` two by two (chains 2l and 2l + 1 line l, one of each cooling; one
// line from the record when none, at most one for two chains): every chain works the same number
// of moves, then each line takes the smallest complete system of its chains (the first chain
// among equals) when it is smaller than its own, checked by the plain count; the smallest line
// (the first among equals) that is smaller than the record becomes the record and is announced; a
// line that lags behind the record by more than MargineLinee starts again from the record; the
// chains no smaller than their line start again from it. The same seed gives the same systems.
// Ends at the target count or when `controlla` answers true.
template <typename C, typename Cx, typename Controlla, typename Doppia>
bool Insegui(cl_DatiGeneratore &d, const Cx &cx, int n, std::uint32_t seme, std::int64_t mosse, std::int64_t obiettivo,
             cl_DatiGeneratore::Istantanea &record, std::vector<cl_DatiGeneratore::Istantanea> linee,
             Controlla &&controlla, Doppia &&doppiaChiesta, int &usati)
{
    if (n < 1)
        return false;
    std::vector<std::unique_ptr<Lavoro<C>>> lavori;
    try {
        for (int j = 0; j < n; ++j)
            lavori.push_back(std::make_unique<Lavoro<C>>(cx, seme + 7919U * std::uint32_t(j)));
    } catch (const std::bad_alloc &) {
        if (lavori.empty())
            return false;
    }
    n = static_cast<int>(lavori.size());
    usati = n;
    for (int j = 0; j < n; ++j)
        Raffreddamento(lavori[static_cast<std::size_t>(j)]->catena, j);
    if (linee.empty())
        linee.push_back(record);
    // Two chains a line, so that each line has both coolings.
    linee.resize(std::min(linee.size(), static_cast<std::size_t>(std::max(1, n / 2))));
    std::vector<int> linea(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j)
        linea[static_cast<std::size_t>(j)] = (j / 2) % static_cast<int>(linee.size());
    std::atomic<bool> fermo{false};
    while (!fermo.load() && record.numColonne > std::max<std::int64_t>(1, obiettivo)) {
        const bool doppia = doppiaChiesta();
        InParallelo(
            n,
            [&](int j) {
                const cl_DatiGeneratore::Istantanea &l = linee[std::size_t(linea[std::size_t(j)])];
                Epoca(*lavori[static_cast<std::size_t>(j)], cx.k, l.celle, l.numColonne, mosse, doppia, fermo);
            },
            controlla, fermo);
        std::size_t prima = 0;
        for (std::size_t l = 0; l < linee.size(); ++l) {
            const int scelta = MiglioreDellaLinea(lavori, linea, int(l), linee[l].numColonne);
            if (scelta >= 0) {
                const C &ch = lavori[static_cast<std::size_t>(scelta)]->catena;
                cl_DatiGeneratore::Istantanea nuovo{ch.celle(), ch.colonne()};
                // A system short of its guarantee is a fault of the chain, never a record.
                if (GaranziaRispettata(d, nuovo, cx.ammessi))
                    linee[l] = std::move(nuovo);
            }
            if (linee[l].numColonne < linee[prima].numColonne)
                prima = l;
        }
        if (linee[prima].numColonne < record.numColonne) {
            record = linee[prima];
            d.ripristina(record);
            d.annunciaRecord();
        }
        for (auto &l : linee)
            if (l.numColonne > record.numColonne + MargineLinee(record.numColonne))
                l = record;
        for (std::size_t j = 0; j < lavori.size(); ++j) {
            Lavoro<C> &w = *lavori[j];
            if (w.avviato && (w.catena.colonne() >= linee[std::size_t(linea[j])].numColonne || w.catena.completa()))
                w.ricarica = true;
        }
        if (!fermo.load() && controlla())
            fermo = true;
    }
    return true;
}

} // namespace ricottura

bool GaranziaRispettata(const cl_DatiGeneratore &d, const cl_DatiGeneratore::Istantanea &sistema,
                        std::int64_t ammessi)
{
    using ricottura::Maschera;
    const int v = d.numNumeri, k = d.lunghezzaColonna, g = d.sorteGarantita, i = d.numeriDaIndovinare;
    if (i < 1 || i > MaxTarget || v < i || v > MaxPosizioni)
        return false;
    const auto m = static_cast<std::int64_t>(d.vinciteMultiple);
    std::vector<Maschera> colonne(static_cast<std::size_t>(sistema.numColonne));
    bool presente[MaxPosizioni + 1] = {};
    for (std::int64_t c = 0; c < sistema.numColonne; ++c) {
        Maschera &mc = colonne[static_cast<std::size_t>(c)];
        for (int s = 0; s < k; ++s) {
            const int p = sistema.celle[static_cast<std::size_t>(c * k + s)];
            if (p < 1 || p > v || mc.ha(p))
                return false;
            mc.metti(p);
            presente[p] = true;
        }
    }
    if (d.tuttiINumeri)
        for (int p = 1; p <= v; ++p)
            if (!presente[p])
                return false;
    std::int64_t corti = 0;
    if (g == i && i <= k) {
        // A target's prizes are the columns holding it whole: every i-subset of every column is
        // counted once, then the targets are read in order of rank.
        std::vector<std::uint32_t> volte(static_cast<std::size_t>(Binomiale(v, i)) + 1, 0);
        int col[MaxPosizioni + 1], sel[MaxTarget + 1], t[MaxTarget + 1];
        for (std::int64_t c = 0; c < sistema.numColonne; ++c) {
            for (int s = 0; s < k; ++s)
                col[s] = sistema.celle[static_cast<std::size_t>(c * k + s)];
            std::sort(col, col + k);
            for (int j = 0; j < i; ++j)
                sel[j] = j;
            do {
                for (int j = 0; j < i; ++j)
                    t[j] = col[sel[j]];
                ++volte[static_cast<std::size_t>(RangoTarget(t, i))];
            } while (Principale::SottoinsiemeSuccessivo(sel, i, k) >= 0);
        }
        for (std::size_t r = 1; r < volte.size(); ++r)
            if (volte[r] < m && d.richiesto(static_cast<std::int64_t>(r)) && ++corti > ammessi)
                return false;
        return true;
    }
    int t[MaxTarget];
    for (int j = 0; j < i; ++j)
        t[j] = j + 1;
    do {
        Maschera mt;
        for (int j = 0; j < i; ++j)
            mt.metti(t[j]);
        std::int64_t premi = 0;
        for (const Maschera &mc : colonne) {
            const int f = ricottura::Comuni(mt, mc);
            if (f >= g)
                premi += Binomiale(f, g);
            if (premi >= m)
                break;
        }
        if (premi < m && d.richiesto(RangoTarget(t, i)) && ++corti > ammessi)
            return false;
    } while (Principale::SottoinsiemeSuccessivo(t, i, v + 1) >= 0);
    return true;
}

std::int64_t cl_RicercaRicottura::calcolaObiettivo() const
{
    if (m_d.condizionamentoAttivo)
        return 0;
    const int v = m_d.numNumeri;
    const int k = m_d.lunghezzaColonna;
    double limite = LimiteTeoricoOrtogonale(v, k, m_d.sorteGarantita, m_d.numeriDaIndovinare);
    const int perTutti = v / k + (v % k > 0 ? 1 : 0);
    if (m_d.tuttiINumeri && perTutti > limite)
        limite = perTutti;
    return ObiettivoColonne(limite);
}

bool cl_RicercaRicottura::adatta() const
{
    const int k = m_d.lunghezzaColonna;
    if (m_d.numeriDaIndovinare < 1 || m_d.numeriDaIndovinare > MaxTarget || m_d.sorteGarantita < 1
        || m_d.numNumeri > MaxPosizioni || k < 1 || k >= m_d.numNumeri || m_d.numTarget < 1
        || m_d.numTarget > std::int64_t(2000000000))
        return false;
    for (const std::uint8_t p : m_d.celle())
        if (p == 0)
            return false;
    return true;
}

cl_DatiGeneratore::Istantanea IstantaneaDaColonne(const cl_DatiGeneratore &d,
                                                  const std::vector<std::vector<int>> &sistema)
{
    const int k = d.lunghezzaColonna;
    cl_DatiGeneratore::Istantanea s;
    s.numColonne = static_cast<std::int64_t>(sistema.size());
    s.celle.reserve(sistema.size() * static_cast<std::size_t>(k));
    for (const std::vector<int> &c : sistema) {
        if (static_cast<int>(c.size()) != k)
            return {};
        for (const int p : c) {
            if (p < 1 || p > d.numNumeri)
                return {};
            s.celle.push_back(static_cast<std::uint8_t>(p));
        }
    }
    return s;
}

bool ProponiPrimato(cl_DatiGeneratore &d, const std::vector<std::vector<int>> &sistema)
{
    if (sistema.empty() || static_cast<std::int64_t>(sistema.size()) >= d.numColonne())
        return false;
    const cl_DatiGeneratore::Istantanea s = IstantaneaDaColonne(d, sistema);
    if (s.numColonne == 0 || !GaranziaRispettata(d, s, d.scopertiAmmessi))
        return false;
    d.ripristina(s);
    d.annunciaRecord();
    return true;
}

std::vector<cl_DatiGeneratore::Istantanea>
cl_RicercaRicottura::prendiSistemiIniziali(cl_DatiGeneratore::Istantanea &record, int linee)
{
    std::vector<cl_DatiGeneratore::Istantanea> inizi;
    for (const std::vector<std::vector<int>> &sistema : sistemiIniziali) {
        if (static_cast<int>(inizi.size()) >= linee)
            break;
        const std::int64_t limite = inizi.empty()
            ? record.numColonne + 1
            : inizi.front().numColonne + MargineLinee(inizi.front().numColonne) + 1;
        if (sistema.empty() || static_cast<std::int64_t>(sistema.size()) >= limite)
            continue;
        cl_DatiGeneratore::Istantanea s = IstantaneaDaColonne(m_d, sistema);
        if (s.numColonne > 0 && GaranziaRispettata(m_d, s, m_d.scopertiAmmessi))
            inizi.push_back(std::move(s));
    }
    if (inizi.empty())
        return inizi;
    // A start of the stored size (the store may hold it already, shown) is not announced again.
    const bool minore = inizi.front().numColonne < record.numColonne;
    record = inizi.front();
    m_d.ripristina(record);
    if (minore)
        m_d.annunciaRecord();
    return inizi;
}

bool cl_RicercaRicottura::RicercaPrimato()
{
    using namespace ricottura;
    if (!adatta())
        return false;
    cl_DatiGeneratore::Istantanea record = m_d.istantanea();
    const int v = m_d.numNumeri, k = m_d.lunghezzaColonna, g = m_d.sorteGarantita, i = m_d.numeriDaIndovinare;
    const int m = std::max(1, m_d.vinciteMultiple);
    int n = thread > 0 ? thread : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    std::vector<cl_DatiGeneratore::Istantanea> linee = prendiSistemiIniziali(record, std::max(1, n / 2));
    m_obiettivo = calcolaObiettivo();
    const auto inizio = std::chrono::steady_clock::now();
    const auto controlla = [&] {
        const double trascorsi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        return m_d.interrotto || (m_d.controllo && m_d.controllo())
               || (secondiMassimi > 0 && trascorsi >= secondiMassimi);
    };
    const auto doppia = [this] { return dueSostituzioni && dueSostituzioni(); };

    bool fatta = false;
    if (g == i && m < 60000 && record.numColonne < 60000 && CatenaCopertura::adatta(v, k, i)) {
        CasoCopertura cx;
        cx.v = v;
        cx.k = k;
        cx.t = i;
        cx.m = static_cast<std::uint16_t>(m);
        cx.numTarget = m_d.numTarget;
        cx.ammessi = m_d.scopertiAmmessi;
        cx.tutti = m_d.tuttiINumeri;
        std::vector<std::uint8_t> richiesti;
        if (m_d.condizionamentoAttivo || m_d.sorgenteFile) {
            richiesti.resize(static_cast<std::size_t>(cx.numTarget) + 1);
            for (std::int64_t r = 1; r <= cx.numTarget; ++r)
                richiesti[static_cast<std::size_t>(r)] = m_d.richiesto(r) ? 1 : 0;
            cx.richiesti = &richiesti;
        }
        const double perCatena = double(cx.numTarget + 1) * 6.0 + 1e6;
        // About a few hundredths of a second of moves per epoch.
        fatta = Insegui<CatenaCopertura>(m_d, cx, std::min<int>(n, static_cast<int>(MemoriaCatene / perCatena)), m_seme,
                                         60000, m_obiettivo, record, std::move(linee), controlla, doppia,
                                         m_threadUsati);
    } else {
        Contesto cx;
        cx.v = v;
        cx.k = k;
        cx.g = g;
        cx.i = i;
        cx.m = static_cast<std::uint32_t>(m);
        cx.numTarget = m_d.numTarget;
        cx.ammessi = m_d.scopertiAmmessi;
        cx.tutti = m_d.tuttiINumeri;
        cx.d = &m_d;
        const double perCatena = double(m_d.numTarget + 1) * 8.0 + 1e6;
        // Moves of one epoch: about as much work whatever the case, so that the epochs stay short.
        const double visiteMossa
            = 2.0 * double(Binomiale(k - 1, g - 1) * Binomiale(v - g, i - g)) + double(record.numColonne);
        const auto mosse = static_cast<std::int64_t>(std::clamp(4.0e6 / std::max(1.0, visiteMossa), 64.0, 50000.0));
        fatta = Insegui<Catena>(m_d, cx, std::min<int>(n, static_cast<int>(MemoriaCatene / perCatena)), m_seme, mosse,
                                m_obiettivo, record, std::move(linee), controlla, doppia, m_threadUsati);
    }
    if (!fatta)
        return false;
    m_d.ripristina(record);
    const std::int64_t finale = m_d.numColonne();
    if (g < i)
        m_simmetrico = m_obiettivo > 0 && finale == m_obiettivo;
    else
        m_simmetrico = !m_d.condizionamentoAttivo && double(finale) == LimiteTeoricoOrtogonale(v, k, g, i);
    m_d.interrotto = false;
    return true;
}

} // namespace generatore
