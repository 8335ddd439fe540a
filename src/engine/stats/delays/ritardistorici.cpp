#include "ritardistorici.h"

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>
#include <core/nomi.h>
#include <core/ordinapochi.h>
#include <core/principale.h>
#include <stats/tables/regolaestrazioni.h>
#include <stats/tables/vettori.h>

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <utility>

namespace RitardiStorici {
namespace {

// A row by number (of pair hits, of the selection): 0..90, and one more so that it is read
// four at a time.
constexpr std::size_t kRigaCoppie = 92;
using Quattro = TabelleEstratti::VettoreDi<std::int32_t, 16>;

// An entry of the list while the run goes on: its numbers in the order of its text, which
// is written only for the entries left at the end.
struct Posto
{
    std::int32_t ritardo = 0;
    std::int32_t estrazione = 0;
    int ruota = 0;
    std::array<std::uint8_t, 8> numeri{};
    std::uint64_t insieme = 0; // the numbers ascending, one byte each: equal for one combination
};

// The run: its settings, the counters, the last-hit tables and the list.
class Corsa
{
public:
    Corsa(const cl_archivio &a, const Opzioni &o, Risultato &r) : m_a(a), m_o(o), m_r(r)
    {
        m_nn = std::min(a.getNN(), 90);
        m_sel.assign(kRigaCoppie, 0);
        for (int n = 1; n <= m_nn; ++n)
            m_sel[std::size_t(n)] = a.getNumero(n) ? -1 : 0;
        m_dim = o.sorte == 1 ? 91 : o.sorte == 2 ? 4006 : std::size_t(Principale::kTerni) + 1;
        m_lotto = a.gioco() == 0;
        m_ultima.assign(m_dim * (m_lotto && o.separate ? 12 : 1), 0);
        for (int n = 1; n <= m_nn; ++n)
            if (m_sel[std::size_t(n)])
                m_selezionati.push_back(n);
        m_subito = o.numeri == o.sorte && (!m_lotto || o.separate);
        if (o.sorte == 2 && o.numeri > 2)
            m_coppie.assign(std::size_t(righe()) * 91 * kRigaCoppie, 0);
        if (m_lotto)
            m_ruoteTesto = a.StringaRuoteSel();
        else
            m_ruoteTesto = Principale::SiglaGioco(a.gioco());
    }

    // One valid draw's numbers of one wheel (or of the draw) at the active positions, with
    // the table row and the counter they are read against. The units' indices are kept for
    // the write that follows the draw.
    void esamina(const int *x, int n, int riga, std::int32_t c, int e, int ruota)
    {
        m_riga = m_ultima.data() + std::size_t(riga) * m_dim;
        m_rigaIndice = riga;
        m_c = c;
        m_e = e;
        m_ruota = ruota;
        if (m_subito) {
            uniche(x, n);
            return;
        }
        std::vector<std::int32_t> &ids = m_indici[std::size_t(ruota)];
        ids.clear();
        const int h = m_o.sorte;
        for (int i = 0; i < n; ++i) {
            m_u[0] = x[i];
            if (h == 1) {
                unita(1, m_riga[x[i]]);
                ids.push_back(x[i]);
                continue;
            }
            for (int j = i + 1; j < n; ++j) {
                m_u[1] = x[j];
                if (h == 2) {
                    if (x[i] == x[j])
                        continue;
                    if (!m_coppie.empty()) {
                        // The pair's last hit is kept in the rows of pair hits alone.
                        unita(2, coppie(riga, x[i])[x[j]]);
                        continue;
                    }
                    const std::int32_t id = Principale::IndiceAmbo(x[i], x[j]);
                    unita(2, m_riga[id]);
                    ids.push_back(id);
                    continue;
                }
                for (int k = j + 1; k < n; ++k) {
                    m_u[2] = x[k];
                    const std::int32_t id = Principale::IndiceTerni(x[i], x[j], x[k]);
                    if (id == 0)
                        continue;
                    unita(3, m_riga[id]);
                    ids.push_back(id);
                }
            }
        }
    }

    // k = h: each unit is its own combination, its last hit read and written at once (one
    // table row per wheel), and only a delay above the bar looked at further. The counter and
    // the bar are held apart from the table they could alias.
    void uniche(const int *x, int n)
    {
        std::int32_t *t = m_ultima.data() + std::size_t(m_rigaIndice) * m_dim;
        const std::int32_t c = m_c;
        std::int32_t bar = c - m_soglia - 1; // a last hit at or above it is within the bar
        // The unit's numbers in draw order (h of them, the rest 0), gathered only for a delay
        // above the bar.
        const auto leggi = [&](std::int32_t id, int a, int b = 0, int d = 0) {
            const std::int32_t l = t[id];
            t[id] = c;
            if (l >= bar) [[likely]]
                return;
            const std::array<int, 3> u{a, b, d};
            if (selezionati(u.data(), m_o.sorte))
                registra(c - l - 1, numeriDi(u.data(), m_o.sorte));
            bar = c - m_soglia - 1;
        };
        const int h = m_o.sorte;
        for (int i = 0; i < n; ++i) {
            if (h == 1) {
                leggi(x[i], x[i]);
                continue;
            }
            for (int j = i + 1; j < n; ++j) {
                if (h == 2) {
                    if (x[i] != x[j])
                        leggi(Principale::IndiceAmbo(x[i], x[j]), x[i], x[j]);
                    continue;
                }
                for (int k = j + 1; k < n; ++k)
                    if (const std::int32_t id = Principale::IndiceTerni(x[i], x[j], x[k]); id != 0)
                        leggi(id, x[i], x[j], x[k]);
            }
        }
    }

    // Every one of the h numbers of u is selected.
    [[nodiscard]] bool selezionati(const int *u, int h) const
    {
        for (int i = 0; i < h; ++i)
            if (!m_sel[std::size_t(u[i])])
                return false;
        return true;
    }

    // The k numbers ascending, one byte each: k = h keeps the draw's order, which may differ
    // from wheel to wheel.
    [[nodiscard]] std::uint64_t insiemeDi(std::array<std::uint8_t, 8> numeri) const
    {
        Principale::OrdinaPochi(numeri.data(), m_o.numeri);
        std::uint64_t v = 0;
        for (std::uint8_t n : numeri)
            v = v << 8 | n;
        return v;
    }

    // The first h numbers of u, the rest 0.
    [[nodiscard]] static std::array<std::uint8_t, 8> numeriDi(const int *u, int h)
    {
        std::array<std::uint8_t, 8> numeri{};
        for (int i = 0; i < h; ++i)
            numeri[std::size_t(i)] = std::uint8_t(u[i]);
        return numeri;
    }

    // Whether the draw's units take their counters after the draw (scrivi), or each at once.
    [[nodiscard]] bool scriveDopo() const { return !m_subito; }

    // After the draw's units: every unit of the active positions (x, n of them) takes the
    // counter.
    void scrivi(int riga, std::int32_t c, int ruota, const int *x, int n)
    {
        std::int32_t *t = m_ultima.data() + std::size_t(riga) * m_dim;
        for (std::int32_t id : m_indici[std::size_t(ruota)])
            t[id] = c;
        if (m_coppie.empty())
            return;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (x[i] != x[j]) {
                    coppie(riga, x[i])[x[j]] = c;
                    coppie(riga, x[j])[x[i]] = c;
                }
    }

private:
    [[nodiscard]] int righe() const { return int(m_ultima.size() / m_dim); }
    // The last hits of the pairs of number a in table row riga, by partner (k > h = 2).
    [[nodiscard]] std::int32_t *coppie(int riga, int a)
    {
        return m_coppie.data() + (std::size_t(riga) * 91 + std::size_t(a)) * kRigaCoppie;
    }

    // A unit of h numbers (m_u) with its last hit l.
    void unita(int h, std::int32_t l)
    {
        if (m_c - l - 1 <= m_soglia || !selezionati(m_u.data(), h))
            return;
        if (m_o.numeri == h) {
            registra(m_c - l - 1, numeriDi(m_u.data(), h));
            return;
        }
        for (int i = 0; i < h; ++i)
            m_comb[std::size_t(i)] = m_u[i];
        candidati(h);
        aggiungi(1, -1, l);
    }

    // The numbers that can join the unit, ascending. Each must have been out of the draws
    // with every number of the unit since before the bar's draw: for ambata its own last hit,
    // for ambo its last hits with the unit's two numbers are read side by side from their
    // rows of pair hits; for terno every selected number is tried.
    void candidati(int h)
    {
        m_dominio.clear();
        m_ultimaUnita.clear();
        if (h == 3) {
            for (int x : m_selezionati)
                if (std::find(m_u.begin(), m_u.begin() + 3, x) == m_u.begin() + 3)
                    m_dominio.push_back(x);
            return;
        }
        const std::int32_t limite = m_c - m_soglia - 1; // a last hit must stay below it
        if (h == 1) {
            for (int x : m_selezionati)
                if (m_riga[x] < limite && x != m_u[0])
                    m_dominio.push_back(x);
            return;
        }
        // Four numbers at a time, the unit's own two left out: few pass, and a group where
        // none does is passed over whole.
        const std::int32_t *primo = coppie(m_rigaIndice, m_u[0]);
        const std::int32_t *secondo = coppie(m_rigaIndice, m_u[1]);
        std::int32_t *ammessi = m_sel.data();
        const std::int32_t ammesso0 = std::exchange(ammessi[m_u[0]], 0);
        const std::int32_t ammesso1 = std::exchange(ammessi[m_u[1]], 0);
        const Quattro sotto = limite - Quattro{};
        for (int x0 = 0; x0 <= m_nn; x0 += 4) {
            Quattro a, b, ammesso;
            TABELLE_CARICA(a, primo + x0);
            TABELLE_CARICA(b, secondo + x0);
            TABELLE_CARICA(ammesso, ammessi + x0);
            const Quattro l = a > b ? a : b;
            const Quattro passa = (l < sotto) & ammesso;
            std::uint64_t meta[2];
            TABELLE_SCRIVI(meta, passa);
            if ((meta[0] | meta[1]) == 0) [[likely]]
                continue;
            for (int k = 0; k < 4; ++k)
                if (passa[k]) {
                    m_dominio.push_back(x0 + k);
                    m_ultimaUnita.push_back(l[k]);
                }
        }
        ammessi[m_u[0]] = ammesso0;
        ammessi[m_u[1]] = ammesso1;
    }

    // Added number j (1..k-h) from the candidates after index dopo, with the last hit
    // M(j-1) = m.
    void aggiungi(int j, int dopo, std::int32_t m)
    {
        const int h = m_o.sorte, k = m_o.numeri;
        const int dentro = h + j - 1; // numbers already in the combination
        for (int i0 = dopo + 1; i0 < int(m_dominio.size()); ++i0) {
            const int x = m_dominio[std::size_t(i0)];
            std::int32_t mj = m;
            if (h == 1) {
                mj = std::max(mj, m_riga[x]);
            } else if (h == 2) {
                // With the unit's two numbers, as candidati read it; with the numbers added.
                mj = std::max(mj, m_ultimaUnita[std::size_t(i0)]);
                for (int i = 2; i < dentro && m_c - mj - 1 > m_soglia; ++i)
                    mj = std::max(mj, coppie(m_rigaIndice, m_comb[std::size_t(i)])[x]);
            } else {
                for (int i = 0; i < dentro && m_c - mj - 1 > m_soglia; ++i)
                    for (int l = i + 1; l < dentro; ++l)
                        mj = std::max(mj, m_riga[Principale::IndiceTerni(x, m_comb[std::size_t(i)], m_comb[std::size_t(l)])]);
            }
            const std::int32_t rit = m_c - mj - 1;
            if (rit <= m_soglia)
                continue;
            m_comb[std::size_t(dentro)] = x;
            if (dentro + 1 == k)
                registra(rit, combinazione());
            else
                aggiungi(j + 1, i0, mj);
        }
    }

    // The combination's numbers ascending.
    [[nodiscard]] std::array<std::uint8_t, 8> combinazione() const
    {
        std::array<std::uint8_t, 8> v{};
        const int k = m_o.numeri;
        for (int i = 0; i < k; ++i) {
            const auto x = std::uint8_t(m_comb[std::size_t(i)]);
            int j = i;
            for (; j > 0 && v[std::size_t(j - 1)] > x; --j)
                v[std::size_t(j)] = v[std::size_t(j - 1)];
            v[std::size_t(j)] = x;
        }
        return v;
    }

    // A delay above the bar enters the list after the last entry of equal or longer delay,
    // unless an entry of equal delay is the same combination closed in the same draw (not only
    // on the same date: some games draw several times a day), on the same wheel when the wheels
    // are apart (a combination reached from several of the draw's units, or on several united
    // wheels, is met more than once).
    void registra(std::int32_t rit, const std::array<std::uint8_t, 8> &numeri)
    {
        if (rit > m_record) {
            m_r.progressione.push_back({rit, m_e});
            m_record = rit;
        }
        const auto posto = std::find_if(m_lista.begin(), m_lista.end(), [&](const Posto &v) { return v.ritardo < rit; });
        const bool separate = m_lotto && m_o.separate;
        const std::uint64_t insieme = insiemeDi(numeri);
        for (auto sopra = posto; sopra != m_lista.begin() && (sopra - 1)->ritardo == rit; --sopra) {
            const Posto &v = *(sopra - 1);
            if (v.estrazione == m_e && (!separate || v.ruota == m_ruota) && v.insieme == insieme)
                return;
        }
        m_lista.insert(posto, Posto{rit, m_e, m_ruota, numeri, insieme});
        if (int(m_lista.size()) > kVoci)
            m_lista.pop_back();
        m_soglia = m_lista.back().ritardo;
    }

public:
    // The list with its texts, also after a stopped run.
    void chiudi()
    {
        for (const Posto &p : m_lista) {
            // A lone number stands as it is; a combination's numbers take two digits each.
            QString testo;
            for (int i = 0; i < m_o.numeri; ++i) {
                const QString n = QString::number(p.numeri[std::size_t(i)]);
                testo += (i ? QStringLiteral(".") : QString()) + (m_o.numeri == 1 ? n : n.rightJustified(2, QLatin1Char('0')));
            }
            const QString ruote = m_lotto && m_o.separate ? Principale::SiglaRuota(p.ruota) : m_ruoteTesto;
            m_r.classifica.push_back(Voce{testo, p.ritardo, m_a.getData(p.estrazione), ruote, p.estrazione});
        }
    }

private:
    const cl_archivio &m_a;
    const Opzioni &m_o;
    Risultato &m_r;
    int m_nn = 90;
    bool m_lotto = false;
    std::vector<std::int32_t> m_sel; // by number 0..91: all bits set when selected
    std::size_t m_dim = 0;
    std::vector<std::int32_t> m_ultima;
    QString m_ruoteTesto;
    std::int32_t m_soglia = 0, m_record = 0;
    std::vector<Posto> m_lista;
    // The unit and combination being examined.
    const std::int32_t *m_riga = nullptr;
    std::int32_t m_c = 0;
    int m_e = 0, m_ruota = 0;
    std::array<int, 3> m_u{};
    std::array<int, 8> m_comb{};
    std::array<std::vector<std::int32_t>, 12> m_indici;
    // k > h = 2: the last hit of every pair per table row and number, by partner (both orders).
    std::vector<std::int32_t> m_coppie;
    int m_rigaIndice = 0;
    std::vector<int> m_selezionati;
    std::vector<int> m_dominio;
    std::vector<std::int32_t> m_ultimaUnita; // ambo: a candidate's last hit with the unit's numbers
    bool m_subito = false;
};

} // namespace

std::array<bool, 21> TuttePosizioni()
{
    std::array<bool, 21> p{};
    std::fill(p.begin() + 1, p.end(), true);
    return p;
}

int Posizioni(const cl_archivio &a)
{
    return a.getNE() + a.getNB();
}

int ContaPosizioni(const cl_archivio &a, const std::array<bool, 21> &posizioni)
{
    const int p = std::min(Posizioni(a), 20);
    return p <= 0 ? 0 : int(std::count(posizioni.begin() + 1, posizioni.begin() + 1 + p, true));
}

Risultato Calcola(const cl_archivio &a, const Opzioni &o, Progress &p)
{
    Risultato r;
    if (o.sorte < 1 || o.sorte > 3 || o.numeri < o.sorte || o.numeri > 8)
        return r;
    Corsa corsa(a, o, r);
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    const bool lotto = m.ruote() > 0;
    const int nn = a.getNN();
    // The wheels taking part (the selected ones; the draw, as wheel 0, for other games) with
    // where each one's first number sits in a draw row, and the active positions.
    std::array<int, 12> partecipanti{}, primo{};
    int quantePartecipano = 0;
    for (int w = lotto ? 1 : 0; w <= (lotto ? 11 : 0); ++w)
        if (!lotto || a.getRuotaSel(w)) {
            partecipanti[std::size_t(quantePartecipano++)] = w;
            primo[std::size_t(w)] = TabelleEstratti::offset(m, w, 1);
        }
    const int posizioni = lotto ? 5 : std::min({Posizioni(a), 20, m.ultimaPosizione()});
    std::array<int, 20> attive{};
    int quanteAttive = 0;
    for (int q = 0; q < posizioni; ++q)
        if (o.posizioni[std::size_t(q + 1)])
            attive[std::size_t(quanteAttive++)] = q;
    std::array<std::int32_t, 12> contatori{};
    std::array<std::array<int, 20>, 12> numeri{};
    std::array<int, 12> quanti{};
    std::array<int, 12> estratte{};
    const int fine = std::min(a.finric, m.estrazioni());
    for (int e = std::max(1, a.iniric); e <= fine; ++e) {
        if (e % 50 == 0 && p.doPercent(a.iniric, a.finric, e)) {
            corsa.chiudi();
            return r;
        }
        if (!a.getEstrProc(e))
            continue;
        const std::uint8_t *riga = m.riga(e);
        // The numbers at the active positions of each wheel drawn (or of the draw).
        int quanteEstratte = 0;
        for (int i = 0; i < quantePartecipano; ++i) {
            const int w = partecipanti[std::size_t(i)];
            const std::uint8_t *celle = riga + primo[std::size_t(w)];
            if (celle[0] == 0)
                continue;
            int *x = numeri[std::size_t(w)].data();
            int n = 0;
            for (int j = 0; j < quanteAttive; ++j) {
                const int v = celle[attive[std::size_t(j)]];
                x[n] = v;
                n += int(unsigned(v - 1) < unsigned(nn));
            }
            quanti[std::size_t(w)] = n;
            estratte[std::size_t(quanteEstratte++)] = w;
            if (lotto)
                ++contatori[std::size_t(w)];
        }
        if (quanteEstratte == 0)
            continue;
        ++contatori[0];
        const auto ogni = [&](auto &&f) {
            for (int i = 0; i < quanteEstratte; ++i) {
                const int w = estratte[std::size_t(i)];
                const int t = lotto && o.separate ? w : 0;
                f(numeri[std::size_t(w)].data(), quanti[std::size_t(w)], t, contatori[std::size_t(t)], w);
            }
        };
        ogni([&](const int *x, int n, int t, std::int32_t c, int w) { corsa.esamina(x, n, t, c, e, w); });
        if (corsa.scriveDopo())
            ogni([&](const int *x, int n, int t, std::int32_t c, int w) { corsa.scrivi(t, c, w, x, n); });
    }
    corsa.chiudi();
    r.completato = true;
    return r;
}

double Mtmr(const cl_archivio &a, const Opzioni &o)
{
    const int ruote = a.gioco() == 0 && !o.separate ? a.contaRuoteSel(false) : 1;
    const double v = Principale::MTMR(a.estrAttive(), o.numeri, o.sorte, ruote, ContaPosizioni(a, o.posizioni), a.getNN());
    return std::isfinite(v) && v > 0 ? v : 0.0;
}

std::array<QString, 3> Confronto(std::int32_t ritardo, double mtmr)
{
    const std::int32_t sto = ritardo + Principale::RitStorico();
    return {QString::number(sto), mtmr > 0 ? QLocale().toString(sto / mtmr, 'f', 3) : QStringLiteral("-"),
            QString::number(std::int64_t(std::nearbyint(sto - mtmr)))};
}

} // namespace RitardiStorici
