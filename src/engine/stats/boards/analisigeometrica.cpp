#include "analisigeometrica.h"

#include "cl_tabellone.h"

#include <archives/cl_archivio.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace AnalisiGeometrica {

namespace {

// Rows 0..319 of a board column, bit r for row r (row 0 unused).
struct Righe
{
    std::array<std::uint64_t, 5> p{};

    void spostaGiu()
    {
        for (std::size_t i = p.size() - 1; i > 0; --i)
            p[i] = (p[i] << 1) | (p[i - 1] >> 63);
        p[0] <<= 1;
    }
    void metti(int r) { p[std::size_t(r >> 6)] |= std::uint64_t(1) << (r & 63); }
    void togli(int r) { p[std::size_t(r >> 6)] &= ~(std::uint64_t(1) << (r & 63)); }
    // Keeps rows 0..n.
    void limita(int n)
    {
        for (std::size_t i = 0; i < p.size(); ++i) {
            const int base = int(i) * 64;
            if (base > n)
                p[i] = 0;
            else if (base + 63 > n)
                p[i] &= (std::uint64_t(1) << (n - base + 1)) - 1;
        }
    }
    // Bit j becomes bit j + s of this (0 < s < 64).
    [[nodiscard]] Righe su(int s) const
    {
        Righe r;
        for (std::size_t i = 0; i < p.size(); ++i)
            r.p[i] = (p[i] >> s) | (i + 1 < p.size() ? p[i + 1] << (64 - s) : 0);
        return r;
    }
    void eE(const Righe &o)
    {
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i] &= o.p[i];
    }
    [[nodiscard]] Righe negato() const
    {
        Righe r;
        for (std::size_t i = 0; i < p.size(); ++i)
            r.p[i] = ~p[i];
        return r;
    }
};

// One wheel's board as bit sets of occupied and selected cells per position, moved one
// qualifying draw at a time; rows past kRigheTabellone count as empty.
struct Tabellone
{
    std::array<Righe, 5> occupate;
    std::array<Righe, 5> selezionate;
    // Per number: the draw counter at which it was placed (0 none) and its position 0..4.
    std::array<std::int32_t, 91> quando{};
    std::array<std::int8_t, 91> dove{};
    std::int32_t contatore = 0;

    [[nodiscard]] int riga(int n) const { return contatore - quando[std::size_t(n)] + 1; }
    void piazza(int n, int pos, const std::array<bool, 91> &sel)
    {
        quando[std::size_t(n)] = contatore;
        dove[std::size_t(n)] = std::int8_t(pos);
        occupate[std::size_t(pos)].metti(1);
        if (sel[std::size_t(n)])
            selezionate[std::size_t(pos)].metti(1);
    }
    // A new row 1 with the draw's numbers; their earlier cells are emptied.
    void estrazione(const std::array<int, 5> &numeri, const std::array<bool, 91> &sel)
    {
        for (std::size_t l = 0; l < 5; ++l) {
            occupate[l].spostaGiu();
            selezionate[l].spostaGiu();
        }
        ++contatore;
        for (int l = 0; l < 5; ++l) {
            const int n = numeri[std::size_t(l)];
            if (n < 1 || n > 90)
                continue;
            if (quando[std::size_t(n)] > 0) {
                const int r = riga(n);
                if (r <= kRigheTabellone) {
                    occupate[std::size_t(dove[std::size_t(n)])].togli(r);
                    selezionate[std::size_t(dove[std::size_t(n)])].togli(r);
                }
            }
            piazza(n, l, sel);
        }
        for (std::size_t l = 0; l < 5; ++l) {
            occupate[l].limita(kRigheTabellone);
            selezionate[l].limita(kRigheTabellone);
        }
    }
};

// The offsets 0..250 at which the pattern fits, bit i for offset i.
Righe adattamenti(const Tabellone &t, const Schema &s)
{
    Righe f;
    f.p.fill(~std::uint64_t(0));
    for (int k = 0; k < 6; ++k) {
        Righe riga;
        riga.p.fill(~std::uint64_t(0));
        bool usata = false;
        for (std::size_t l = 0; l < 5; ++l) {
            const int c = s[std::size_t(k)][l];
            if (c == Assente)
                riga.eE(t.occupate[l].negato());
            else if (c == Presente)
                riga.eE(t.selezionate[l]);
            usata = usata || c != Qualsiasi;
        }
        if (usata)
            f.eE(riga.su(k + 1));
    }
    f.limita(kRigheTabellone);
    return f;
}

struct StatoRicerca
{
    Risultato &out;
    const cl_archivio &a;
    std::array<bool, 12> continua{};
};

void registra(StatoRicerca &st, int w, std::int32_t i, std::int32_t e)
{
    RisultatoRuota &x = st.out.ruote[std::size_t(w)];
    RisultatoRuota &t = st.out.ruote[0];
    ++x.fre;
    if (w < 11) {
        ++t.fre;
        if (i > t.maxRit) {
            t.maxRit = i;
            t.estrMaxRit = e;
        }
        t.ultRit = i;
    }
    if (i > x.maxRit) {
        x.maxRit = i;
        x.estrMaxRit = e;
    }
    st.continua[std::size_t(w)] = x.ultRit == i - 1;
    x.ultRit = i;
    if (e == st.a.finric) {
        x.attuale = i;
        if (w < 11)
            t.attuale = i;
    }
}

void chiudi(StatoRicerca &st, int w, bool trovata, std::int32_t e)
{
    RisultatoRuota &x = st.out.ruote[std::size_t(w)];
    if (!trovata) {
        if (x.presConsec > x.maxPresConsec) {
            x.maxPresConsec = x.presConsec;
            x.estrMaxPresConsec = e - 1;
            x.ritMaxPresConsec = x.ultRit;
        }
        x.presConsec = 0;
        return;
    }
    x.ritStorico = std::max(x.ritStorico, x.contatore - x.contatoreUltimo - 1);
    if (w < 11) {
        RisultatoRuota &t = st.out.ruote[0];
        t.ritStorico = std::max(t.ritStorico, t.contatore - t.contatoreUltimo - 1);
        t.contatoreUltimo = t.contatore;
        t.estrUltima = e;
    }
    x.contatoreUltimo = x.contatore;
    x.estrUltima = e;
    if (st.continua[std::size_t(w)])
        ++x.presConsec;
}

} // namespace

bool haPresenze(const Schema &s)
{
    for (const auto &riga : s)
        for (int c : riga)
            if (c == Presente)
                return true;
    return false;
}

bool ricerca(const cl_archivio &lotto, const Schema &schema, const std::array<bool, 91> &selezionati,
             Risultato &out, Progress &progress)
{
    out = Risultato{};
    StatoRicerca st{out, lotto, {}};
    const std::int32_t ini = std::max(lotto.iniric, 1);
    const std::int32_t fin = std::min(lotto.finric, lotto.NumeroEstrazioni);
    // The boards at the draw before the range, built by the board engine, then moved here.
    cl_tabellone base(lotto);
    base.generaTab(ini - 1, false);
    std::array<Tabellone, 12> tab{};
    for (int w = 1; w <= 11; ++w) {
        Tabellone &t = tab[std::size_t(w)];
        const int righe = base.getMaxRit(w) + 1;
        for (int d = righe - 1; d >= 0; --d) {
            t.contatore = righe - d;
            for (std::size_t l = 0; l < 5; ++l) {
                t.occupate[l].spostaGiu();
                t.selezionate[l].spostaGiu();
            }
            for (int l = 0; l < 5; ++l) {
                const int n = base.getEstratto(d, w, l + 1);
                if (n > 0)
                    t.piazza(n, l, selezionati);
            }
        }
        for (std::size_t l = 0; l < 5; ++l) {
            t.occupate[l].limita(kRigheTabellone);
            t.selezionate[l].limita(kRigheTabellone);
        }
    }
    const std::int32_t passo = std::max<std::int32_t>(1, std::int32_t(std::lround((lotto.finric - lotto.iniric) / 80.0)));
    std::array<int, 5> numeri{};
    for (std::int32_t e = ini; e <= fin; ++e) {
        if (e > ini && e % passo == 0 && progress.doPercent(lotto.iniric, lotto.finric, e))
            return false;
        if (!lotto.getEstrProc(e))
            continue;
        ++out.ruote[0].contatore;
        for (int w = 1; w <= 11; ++w) {
            if (base.estrattoCopia(e, w, 1) <= 0)
                continue;
            ++out.ruote[std::size_t(w)].contatore;
            for (int l = 0; l < 5; ++l)
                numeri[std::size_t(l)] = base.estrattoCopia(e, w, l + 1);
            Tabellone &t = tab[std::size_t(w)];
            t.estrazione(numeri, selezionati);
            const Righe f = adattamenti(t, schema);
            bool trovata = false;
            for (std::size_t i = 0; i < f.p.size(); ++i)
                for (std::uint64_t b = f.p[i]; b != 0; b &= b - 1) {
                    registra(st, w, std::int32_t(i * 64) + std::countr_zero(b), e);
                    trovata = true;
                }
            chiudi(st, w, trovata, e);
        }
    }
    return true;
}

} // namespace AnalisiGeometrica
