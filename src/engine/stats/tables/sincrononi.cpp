#include "sincrononi.h"

#include "regolaestrazioni.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>

#include <algorithm>

namespace Sincrononi {

namespace {

// The current delays of one wheel grouped by the counter value of the last hit: the numbers
// last drawn at counter t share the delay c - t. The groups that hold numbers form a list
// ordered by t (new groups are always the newest), so every scan walks at most 90 groups
// instead of every delay up to the largest.
class DelayGroups
{
public:
    void prepara(int massimo)
    {
        const std::size_t n = std::size_t(massimo) + 2;
        quanti.assign(n, 0);
        succ.assign(n, 0);
        prec.assign(n, 0);
        ultimo.fill(0);
        contatore = 0;
    }

    // One draw of the wheel: its numbers (row of five, 0 = none) at the next counter.
    void estrazione(const std::uint8_t *riga)
    {
        const int c = ++contatore;
        for (int p = 0; p < 5; ++p) {
            const int n = riga[p];
            if (n < 1 || n > 90 || ultimo[std::size_t(n)] == c)
                continue;
            const int t = ultimo[std::size_t(n)];
            if (t > 0 && --quanti[std::size_t(t)] == 0)
                togli(t);
            ultimo[std::size_t(n)] = c;
            if (quanti[std::size_t(c)]++ == 0)
                accoda(c);
        }
    }

    // Groups from the oldest (largest delay) on.
    [[nodiscard]] int primo() const { return succ[0]; }
    [[nodiscard]] int dopo(int t) const { return succ[std::size_t(t)]; }
    [[nodiscard]] int numeri(int t) const { return quanti[std::size_t(t)]; }

    std::array<int, 91> ultimo{}; // counter at the last hit, 0 = not seen
    int contatore = 0;

private:
    void accoda(int t)
    {
        const int coda = prec[0];
        succ[std::size_t(coda)] = t;
        prec[std::size_t(t)] = coda;
        succ[std::size_t(t)] = 0;
        prec[0] = t;
    }
    void togli(int t)
    {
        succ[std::size_t(prec[std::size_t(t)])] = succ[std::size_t(t)];
        prec[std::size_t(succ[std::size_t(t)])] = prec[std::size_t(t)];
    }

    std::vector<int> quanti, succ, prec; // by counter value; 0 is the list's head
};

// After a draw of the wheel: the current sincronone's delay and the historical maximum.
void aggiorna(const DelayGroups &g, int livello, int e, Ruota &r)
{
    const int c = g.contatore;
    bool rcTrovato = false, stoTrovato = false;
    for (int t = g.primo(); t != 0 && !(rcTrovato && (stoTrovato || t > c - r.Sto)); t = g.dopo(t)) {
        const int k = g.numeri(t);
        if (!rcTrovato && k == livello) {
            r.Rc = c - t;
            rcTrovato = true;
        }
        if (!stoTrovato && t <= c - r.Sto && std::min(k, 5) == livello) {
            r.Sto = c - t;
            r.estrazioneSto = e;
            stoTrovato = true;
        }
    }
}

// The columns read from the wheel's last draw (its groups are empty when the wheel was not
// drawn in the last counted draw).
void finale(const DelayGroups &g, int livello, Ruota &r)
{
    const int c = g.contatore;
    int sincronone = 0;
    for (int t = g.primo(); t != 0; t = g.dopo(t)) {
        const int k = g.numeri(t);
        if (k == livello) {
            ++r.sincroni;
            if (sincronone == 0)
                sincronone = t;
        }
        if (c - t >= r.Rc)
            ++r.posizione;
    }
    for (int n = 1; n <= 90 && sincronone > 0; ++n)
        if (g.ultimo[std::size_t(n)] == sincronone)
            r.numeri.push_back(n);
}

} // namespace

bool Calcola(const cl_archivio &a, int livello, Risultato &r, Progress &progresso)
{
    r = Risultato{};
    r.livello = livello;
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    const int ini = std::max(1, a.iniric);
    const int fin = std::min(a.finric, std::min(a.NumeroEstrazioni, m.estrazioni()));
    const int passo = Principale::PassoAvanzamento(a.iniric, a.finric);
    std::array<DelayGroups, 12> ruote;
    for (int w = 1; w <= 11; ++w)
        ruote[std::size_t(w)].prepara(std::max(0, fin - ini + 1));
    std::array<bool, 12> nellUltima{};
    for (int e = ini; e <= fin; ++e) {
        if (e % passo == 0 && progresso.doPercent(a.iniric, a.finric, e))
            return false;
        const std::uint8_t *riga = m.riga(e);
        if (!a.getEstrProc(e) || riga == nullptr)
            continue;
        for (int w = 1; w <= 11; ++w) {
            const std::uint8_t *rw = riga + TabelleEstratti::offset(m, w, 1);
            nellUltima[std::size_t(w)] = rw[0] != 0;
            if (rw[0] == 0)
                continue;
            DelayGroups &g = ruote[std::size_t(w)];
            g.estrazione(rw);
            aggiorna(g, livello, e, r.ruote[std::size_t(w)]);
        }
    }
    for (int w = 1; w <= 11; ++w)
        if (nellUltima[std::size_t(w)])
            finale(ruote[std::size_t(w)], livello, r.ruote[std::size_t(w)]);
    return true;
}

} // namespace Sincrononi
