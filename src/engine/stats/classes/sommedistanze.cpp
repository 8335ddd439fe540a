#include "sommedistanze.h"

#include <archives/cl_00_archivioita.h>
#include <archives/cl_archivio.h>
#include <core/principale.h>
#include <stats/tables/vettori.h>

#include <algorithm>

namespace SommeDistanze {

namespace {

using TabelleEstratti::VettoreDi;

// The pass over the drawn pairs. Every value of each kind has a slot in one row (its last outing
// and record), laid as below. A pair stamps with the draw the slot of its difference (kind 2), of
// its sum (kind 3) and of its delay sum (kind 5), and counts itself once: the outings of kinds
// 1..4 are the counts of their pairs, summed at the end. Closing a draw, a straight sweep moves
// the last outing and the record of the values the draw met: of kinds 2, 3 and 5 those stamped,
// of kind 1 those whose difference d or N - d was stamped, of kind 4 those whose sum s or s + N
// was, so that a value met twice in a draw makes one outing for its delays.

// The first slots stay unused: the sweep of kind 1 reads its differences backwards from the
// largest, a whole vector at a time.
constexpr int kAvanti = 16;

// The slot of value 0 of kinds 1..5 among n numbers. Kind 2 has a slot for difference 0 and
// kind 3 for sums 0..2 and 2n, never stamped (two distinct numbers of 1..n differ by 1..n - 1
// and add up to 3..2n - 1), so that kinds 1 and 4 read their stamps with no look.
constexpr std::array<int, 6> basi(int n)
{
    std::array<int, 6> b{};
    b[1] = kAvanti - 1;       // values 1..n / 2
    b[2] = kAvanti + n / 2;   // 0..n - 1
    b[3] = b[2] + n;          // 0..2n
    b[4] = b[3] + 2 * n;      // 1..n
    b[5] = b[4] + n + 1;      // 0..
    return b;
}

// The tables a pair writes, copied by the loop into registers and taken again when the delay
// sums grow. N > 0: the number set known when compiling (the slots' offsets folded into the
// stores).
template <int N>
struct Penna
{
    std::int32_t *vista; // by slot of kinds 2, 3 and 5, the latest draw that stamped it
    std::int32_t *volte; // by a * (n + 1) + b, the outings of the pair drawn as (a, b)
    std::int32_t *somme; // by delay sum, its outings
    int capienza;        // the delay sums with room
    int nVariabile;
    std::array<int, 6> basiVariabili;

    [[gnu::always_inline]] std::size_t n() const
    {
        if constexpr (N > 0)
            return N;
        else
            return std::size_t(nVariabile);
    }
    [[gnu::always_inline]] std::size_t base(int tipo) const
    {
        if constexpr (N > 0)
            return std::size_t(basi(N)[std::size_t(tipo)]);
        else
            return std::size_t(basiVariabili[std::size_t(tipo)]);
    }

    // Two distinct numbers of 1..n (a damaged archive's pair is left out).
    [[nodiscard]] bool valida(int a, int b) const
    {
        return a >= 1 && b >= 1 && std::size_t(a) <= n() && std::size_t(b) <= n() && a != b;
    }

    // The valid pair (a, b), its delay sum r below capienza, in draw e. Unsigned arithmetic
    // throughout, so that the slots' offsets fold into the stores.
    [[gnu::always_inline]] void coppia(std::size_t a, std::size_t b, std::size_t r, std::int32_t e) const
    {
        vista[base(2) + (a > b ? a - b : b - a)] = e;
        vista[base(3) + a + b] = e;
        vista[base(5) + r] = e;
        ++volte[a * (n() + 1) + b];
        ++somme[r];
    }
};

class Passata
{
public:
    Passata(int n, int iniric)
        : m_n(n), m_iniric(iniric), m_larghezza(TabelleEstratti::larghezzaVettori()), m_basi(basi(n))
    {
        m_volte.assign(std::size_t(n + 1) * std::size_t(n + 1), 0);
        cresci(kSommeRitardi - 1);
    }

    template <int N>
    [[nodiscard]] Penna<N> penna()
    {
        return {m_vista.data(), m_volte.data(), m_somme.data(), m_capienza, m_n, m_basi};
    }

    // Room for the delay sums 0..somma.
    void cresci(int somma)
    {
        m_capienza = std::max(somma + 1, 2 * m_capienza);
        // The sweep runs past the last slot to a whole vector.
        const std::size_t posti = std::size_t(m_basi[5] + m_capienza + kCorsieMassime);
        m_vista.resize(posti, 0);
        m_ultima.resize(posti, m_iniric);
        m_record.resize(posti, 0);
        m_somme.resize(std::size_t(m_capienza), 0);
    }

    // Closes draw e, whose largest delay sum was massima (-1: no pair).
    void chiudi(std::int32_t e, int massima)
    {
        if (massima < 0)
            return;
        m_massimaSomma = std::max(m_massimaSomma, massima);
        if (m_larghezza == 32)
            spazza32(e, massima);
        else
            spazza16(e, massima);
    }

    void risultato(Risultato &r) const;

private:
    static constexpr int kCorsieMassime = 8;

    // The slots' tables, held by the sweep in registers (no store of theirs can move them).
    struct Righe
    {
        const std::int32_t *__restrict vista;
        std::int32_t *__restrict ultima;
        std::int32_t *__restrict record;
    };

    // The outing in draw e of the lanes of uscito (-1) among the slots from primo: their gap
    // since the last outing, 0 in the other lanes (no record is below it). Vectors by reference
    // only, as in the passes of the tables.
    template <typename V>
    [[gnu::always_inline]] static inline void esce(const Righe &r, int primo, const V &uscito, const V &ve)
    {
        V u, rec;
        TABELLE_CARICA(u, r.ultima + primo);
        TABELLE_CARICA(rec, r.record + primo);
        const V gap = (ve - u - 1) & uscito;
        rec = gap > rec ? gap : rec;
        u += (ve - u) & uscito;
        TABELLE_SCRIVI(r.ultima + primo, u);
        TABELLE_SCRIVI(r.record + primo, rec);
    }

    // -1 in the lanes whose slot from primo (backwards: primo, primo - 1, ...) draw e stamped.
    template <typename V>
    [[gnu::always_inline]] static inline void stampati(const Righe &r, int primo, const V &ve, V &fuori)
    {
        TABELLE_CARICA(fuori, r.vista + primo);
        fuori = fuori == ve;
    }
    template <typename V, int L>
    [[gnu::always_inline]] static inline void stampatiIndietro(const Righe &r, int primo, const V &ve, V &fuori)
    {
        V avanti, rovescio;
        stampati(r, primo - (L - 1), ve, avanti);
        for (int k = 0; k < L; ++k)
            rovescio[k] = L - 1 - k;
        fuori = __builtin_shuffle(avanti, rovescio);
    }

    template <int B>
    [[gnu::always_inline]] inline void spazza(std::int32_t e, int massima)
    {
        using V = VettoreDi<std::int32_t, B>;
        constexpr int L = TabelleEstratti::kCorsie<std::int32_t, B>;
        const Righe r{m_vista.data(), m_ultima.data(), m_record.data()};
        const int n = m_n;
        const std::array<int, 6> b = m_basi;
        const V ve = V{} + e;
        V corsia, uno, due;
        for (int k = 0; k < L; ++k)
            corsia[k] = k;
        // Kinds 2 and 3 side by side, then the delay sums: each slot its own stamp.
        for (int s = b[2]; s <= b[3] + 2 * n; s += L) {
            stampati(r, s, ve, uno);
            esce(r, s, uno, ve);
        }
        for (int s = b[5]; s <= b[5] + massima; s += L) {
            stampati(r, s, ve, uno);
            esce(r, s, uno, ve);
        }
        // Kind 1: the differences v and n - v; kind 4: the sums v and v + n. The lanes past the
        // kind's last value stay as they are.
        for (int v = 1; v <= n / 2; v += L) {
            stampati(r, b[2] + v, ve, uno);
            stampatiIndietro<V, L>(r, b[2] + n - v, ve, due);
            uno = (uno | due) & (corsia + v <= n / 2);
            esce(r, b[1] + v, uno, ve);
        }
        for (int v = 1; v <= n; v += L) {
            stampati(r, b[3] + v, ve, uno);
            stampati(r, b[3] + v + n, ve, due);
            uno = (uno | due) & (corsia + v <= n);
            esce(r, b[4] + v, uno, ve);
        }
    }
    void spazza16(std::int32_t e, int massima) { spazza<16>(e, massima); }
    TABELLE_VETTORI_32 void spazza32(std::int32_t e, int massima) { spazza<32>(e, massima); }

    void ritardi(Valore &x, int posto, int ultimaAttiva) const
    {
        x.ultima = m_ultima[std::size_t(posto)];
        x.record = m_record[std::size_t(posto)];
        x.ritardo = ultimaAttiva - x.ultima;
    }

    int m_n;
    std::int32_t m_iniric;
    int m_larghezza;
    std::array<int, 6> m_basi;
    int m_capienza = 0;
    int m_massimaSomma = 0;
    std::vector<std::int32_t> m_volte, m_somme;
    std::vector<std::int32_t> m_vista, m_ultima, m_record;
};

void Passata::risultato(Risultato &r) const
{
    for (int t = 1; t <= 4; ++t) {
        Tabella &tab = r.tabelle[std::size_t(t)];
        tab.primo = PrimoValore(t);
        tab.valori.assign(std::size_t(UltimoValore(t, m_n) - tab.primo + 1), Valore{});
        for (int v = tab.primo; v <= UltimoValore(t, m_n); ++v)
            ritardi(tab.valori[std::size_t(v - tab.primo)], m_basi[std::size_t(t)] + v, r.ultimaAttiva);
    }
    const std::size_t riga = std::size_t(m_n) + 1;
    for (int a = 1; a <= m_n; ++a)
        for (int b = a + 1; b <= m_n; ++b) {
            const std::int32_t volte = m_volte[std::size_t(a) * riga + std::size_t(b)]
                                       + m_volte[std::size_t(b) * riga + std::size_t(a)];
            for (int t = 1; t <= 4; ++t) {
                Tabella &tab = r.tabelle[std::size_t(t)];
                Valore &x = tab.valori[std::size_t(Misura(t, a, b, m_n) - tab.primo)];
                ++x.coppie;
                x.presenze += volte;
            }
        }
    Tabella &cinque = r.tabelle[5];
    cinque.primo = 0;
    cinque.valori.assign(std::size_t(std::max(kSommeRitardi, m_massimaSomma + 1)), Valore{});
    for (std::size_t s = 0; s < cinque.valori.size(); ++s) {
        cinque.valori[s].presenze = m_somme[s];
        ritardi(cinque.valori[s], m_basi[5] + int(s), r.ultimaAttiva);
    }
}

// Five numbers of 1..n, all different: their ten pairs are taken without a look.
inline bool cinqueValidi(const std::array<std::size_t, 5> &x, std::size_t n)
{
    bool ok = true;
    for (std::size_t q = 0; q < 5; ++q)
        ok &= x[q] - 1 < n;
    for (std::size_t q1 = 0; q1 < 4; ++q1)
        for (std::size_t q2 = q1 + 1; q2 < 5; ++q2)
            ok &= x[q1] != x[q2];
    return ok;
}

// The Lotto's delays at outing of draw e: the archive's own row, read at once when the archive
// gives it.
class RitardiLotto
{
public:
    explicit RitardiLotto(const cl_archivio &a) : m_a(a), m_ita(dynamic_cast<const cl_00_archivioita *>(&a)) {}

    void estrazione(int e)
    {
        m_e = e;
        m_riga = m_ita ? m_ita->ritardiEstrRiga(e) : nullptr;
    }

    void ruota(int w, std::array<std::size_t, 5> &rit) const
    {
        for (std::size_t q = 0; q < 5; ++q)
            rit[q] = std::size_t(m_riga ? m_riga[std::size_t(w - 1) * 5 + q] : m_a.getRitardiEstr(m_e, w, int(q) + 1));
    }

private:
    const cl_archivio &m_a;
    const cl_00_archivioita *m_ita;
    const std::int32_t *m_riga = nullptr;
    int m_e = 0;
};

template <int N>
bool passataLotto(cl_archivio &a, Passata &p, Risultato &r, Progress &progresso)
{
    a.AggiornaRitEstr();
    RitardiLotto ritardi(a);
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    const int passo = Principale::PassoAvanzamento(a.iniric, a.finric);
    std::array<int, 11> ruote{};
    int quante = 0;
    for (int w = 1; w <= 11; ++w)
        if (a.getRuotaSel(w))
            ruote[std::size_t(quante++)] = w;
    Penna<N> penna = p.penna<N>();
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (e % passo == 0 && progresso.doPercent(a.iniric, a.finric, e))
            return false;
        if (!a.getEstrProc(e))
            continue;
        r.ultimaAttiva = e;
        ritardi.estrazione(e);
        const std::uint8_t *estratti = m.riga(e);
        std::size_t massima = 0;
        bool alcuna = false;
        for (int i = 0; i < quante; ++i) {
            const int w = ruote[std::size_t(i)];
            const std::uint8_t *riga = estratti + (w - 1) * 5;
            if (riga[0] == 0)
                continue;
            std::array<std::size_t, 5> x{}, rit{};
            for (std::size_t q = 0; q < 5; ++q)
                x[q] = riga[q];
            ritardi.ruota(w, rit);
            // Room for the largest delay sum the wheel's pairs may have.
            const std::size_t tutti = rit[0] + rit[1] + rit[2] + rit[3] + rit[4];
            if (tutti >= std::size_t(penna.capienza)) [[unlikely]] {
                p.cresci(int(tutti));
                penna = p.penna<N>();
            }
            alcuna = true;
            if (cinqueValidi(x, penna.n())) [[likely]] {
                for (std::size_t q1 = 0; q1 < 4; ++q1)
                    for (std::size_t q2 = q1 + 1; q2 < 5; ++q2) {
                        const std::size_t somma = rit[q1] + rit[q2];
                        massima = std::max(massima, somma);
                        penna.coppia(x[q1], x[q2], somma, e);
                    }
                continue;
            }
            for (std::size_t q1 = 0; q1 < 4; ++q1)
                for (std::size_t q2 = q1 + 1; q2 < 5; ++q2)
                    if (penna.valida(int(x[q1]), int(x[q2]))) {
                        massima = std::max(massima, rit[q1] + rit[q2]);
                        penna.coppia(x[q1], x[q2], rit[q1] + rit[q2], e);
                    }
        }
        if (alcuna)
            p.chiudi(e, int(massima));
    }
    return true;
}

bool passataGioco(const cl_archivio &a, Passata &p, Risultato &r, Progress &progresso)
{
    const int ne = a.getNE();
    const int tutte = ne + a.getNB() + a.getNX();
    const int passo = Principale::PassoAvanzamento(a.iniric, a.finric);
    // The latest draw before the current one that held each number, at the positions
    // PosizioneEst searches (the extra drawings of a game do not count).
    std::vector<std::int32_t> ultima(256, 0);
    std::vector<int> numeri(std::size_t(tutte) + 1), ritardi(std::size_t(tutte) + 1);
    Penna<0> penna = p.penna<0>();
    for (int e = 1; e <= a.finric; ++e) {
        for (int q = 1; q <= tutte; ++q)
            numeri[std::size_t(q)] = a.getEstratto(e, q);
        if (e >= a.iniric) {
            if (e % passo == 0 && progresso.doPercent(a.iniric, a.finric, e))
                return false;
            if (a.getEstrProc(e)) {
                r.ultimaAttiva = e;
                for (int q = 1; q <= ne; ++q) {
                    const int x = numeri[std::size_t(q)];
                    const std::int32_t k = x > 0 ? ultima[std::size_t(x)] : 0;
                    ritardi[std::size_t(q)] = k > 0 ? e - k - 1 : 0;
                }
                int massima = -1;
                for (int q1 = 1; q1 < ne; ++q1)
                    for (int q2 = q1 + 1; q2 <= ne; ++q2) {
                        const int x1 = numeri[std::size_t(q1)], x2 = numeri[std::size_t(q2)];
                        if (!penna.valida(x1, x2))
                            continue;
                        const int somma = ritardi[std::size_t(q1)] + ritardi[std::size_t(q2)];
                        if (somma >= penna.capienza) {
                            p.cresci(somma);
                            penna = p.penna<0>();
                        }
                        massima = std::max(massima, somma);
                        penna.coppia(std::size_t(x1), std::size_t(x2), std::size_t(somma), e);
                    }
                p.chiudi(e, massima);
            }
        }
        for (int q = 1; q <= tutte; ++q)
            if (numeri[std::size_t(q)] > 0 && a.PosizioneEst(e, numeri[std::size_t(q)]) > 0)
                ultima[std::size_t(numeri[std::size_t(q)])] = e;
    }
    return true;
}

} // namespace

Risultato Calcola(cl_archivio &a, Progress &progresso)
{
    Risultato r;
    r.ultimaAttiva = a.iniric;
    const int n = a.getNN();
    Passata p(n, a.iniric);
    bool fatto = false;
    if (a.gioco() != 0)
        fatto = passataGioco(a, p, r, progresso);
    else if (n == 90)
        fatto = passataLotto<90>(a, p, r, progresso);
    else
        fatto = passataLotto<0>(a, p, r, progresso);
    if (!fatto) {
        r.interrotto = true;
        return r;
    }
    p.risultato(r);
    const std::vector<Valore> &cinque = r.tabelle[5].valori;
    for (int s = int(cinque.size()) - 1; s > 0 && r.massimaSommaRitardi == 0; --s)
        if (cinque[std::size_t(s)].presenze > 0)
            r.massimaSommaRitardi = s;
    return r;
}

Dettaglio CalcolaDettaglio(const cl_archivio &lotto, int tipo, int v, int n, Progress &progresso)
{
    Dettaglio d;
    const Archivi::MatriceEstrazioni &m = lotto.matriceEstr();
    const int passo = Principale::PassoAvanzamento(lotto.iniric, lotto.finric);
    for (int e = lotto.iniric; e <= lotto.finric; ++e) {
        if (e % passo == 0 && progresso.doPercent(lotto.iniric, lotto.finric, e)) {
            d.interrotto = true;
            return d;
        }
        if (!lotto.getEstrProc(e))
            continue;
        bool alcuna = false;
        for (int w = 1; w <= 11; ++w) {
            const std::uint8_t *x = m.riga(e) + (w - 1) * 5;
            if (x[0] == 0)
                continue;
            bool colpita = false;
            for (int q1 = 0; q1 < 4; ++q1)
                for (int q2 = q1 + 1; q2 < 5; ++q2) {
                    const int valore = tipo == 5 ? lotto.getRitardiEstr(e, w, q1 + 1) + lotto.getRitardiEstr(e, w, q2 + 1)
                                                 : Misura(tipo, x[q1], x[q2], n);
                    if (valore == v) {
                        ++d.coppie[std::size_t(w)];
                        ++d.coppie[0];
                        colpita = true;
                    }
                }
            if (colpita) {
                d.record[std::size_t(w)] = std::max(d.record[std::size_t(w)], d.ritardo[std::size_t(w)]);
                d.ritardo[std::size_t(w)] = 0;
                alcuna = true;
            } else {
                ++d.ritardo[std::size_t(w)];
            }
        }
        if (alcuna) {
            d.record[0] = std::max(d.record[0], d.ritardo[0]);
            d.ritardo[0] = 0;
        } else {
            ++d.ritardo[0];
        }
    }
    return d;
}

} // namespace SommeDistanze
