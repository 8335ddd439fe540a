#include "sommedistanze.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>

#include <algorithm>
#include <cstdlib>

namespace SommeDistanze {

int Misura(int tipo, int a, int b, int n)
{
    const int d = std::abs(a - b);
    switch (tipo) {
    case 1: return 2 * d <= n ? d : n - d;
    case 2: return d;
    case 3: return a + b;
    case 4: return a + b > n ? a + b - n : a + b;
    default: return 0;
    }
}

int PrimoValore(int tipo) { return tipo == 3 ? 3 : tipo == 5 ? 0 : 1; }

int UltimoValore(int tipo, int n)
{
    switch (tipo) {
    case 1: return n / 2;
    case 2: return n - 1;
    case 3: return 2 * n - 1;
    case 4: return n;
    default: return kSommeRitardi - 1;
    }
}

namespace {

// One outing of a value in draw e.
inline void uscita(Valore &x, std::int32_t e)
{
    ++x.presenze;
    const std::int32_t gap = e - x.ultima - 1;
    if (gap > x.record)
        x.record = gap;
    x.ultima = e;
}

class Passata
{
public:
    Passata(Risultato &r, int n, int iniric) : m_r(r), m_n(n)
    {
        for (int t = 1; t <= kTipi; ++t) {
            Tabella &tab = r.tabelle[std::size_t(t)];
            tab.primo = PrimoValore(t);
            tab.valori.assign(std::size_t(UltimoValore(t, n) - tab.primo + 1), Valore{});
            for (Valore &v : tab.valori)
                v.ultima = iniric;
        }
        m_iniric = iniric;
        // Pointers shifted so that a value indexes its row at once.
        for (int t = 1; t <= 4; ++t)
            m_base[std::size_t(t)] = r.tabelle[std::size_t(t)].valori.data() - r.tabelle[std::size_t(t)].primo;
    }

    inline void coppia(int a, int b, int sommaRitardi, std::int32_t e)
    {
        const int d = a > b ? a - b : b - a;
        const int s = a + b;
        uscita(m_base[1][2 * d <= m_n ? d : m_n - d], e);
        uscita(m_base[2][d], e);
        uscita(m_base[3][s], e);
        uscita(m_base[4][s > m_n ? s - m_n : s], e);
        std::vector<Valore> &cinque = m_r.tabelle[5].valori;
        if (sommaRitardi >= int(cinque.size())) {
            Valore nuovo;
            nuovo.ultima = m_iniric;
            cinque.resize(std::size_t(sommaRitardi) + 1, nuovo);
        }
        uscita(cinque[std::size_t(sommaRitardi)], e);
    }

private:
    Risultato &m_r;
    int m_n;
    int m_iniric = 0;
    std::array<Valore *, 5> m_base{};
};

void contaCoppie(Risultato &r, int n)
{
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            for (int t = 1; t <= 4; ++t) {
                Tabella &tab = r.tabelle[std::size_t(t)];
                ++tab.valori[std::size_t(Misura(t, i, j, n) - tab.primo)].coppie;
            }
}

bool passataLotto(cl_archivio &a, Passata &p, Risultato &r, Progress &progresso)
{
    a.AggiornaRitEstr();
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    const int passo = Principale::PassoAvanzamento(a.iniric, a.finric);
    std::array<int, 11> ruote{};
    int quante = 0;
    for (int w = 1; w <= 11; ++w)
        if (a.getRuotaSel(w))
            ruote[std::size_t(quante++)] = w;
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (e % passo == 0 && progresso.doPercent(a.iniric, a.finric, e))
            return false;
        if (!a.getEstrProc(e))
            continue;
        r.ultimaAttiva = e;
        for (int i = 0; i < quante; ++i) {
            const int w = ruote[std::size_t(i)];
            const std::uint8_t *x = m.riga(e) + (w - 1) * 5;
            if (x[0] == 0)
                continue;
            std::array<int, 5> rit{};
            for (int q = 0; q < 5; ++q)
                rit[std::size_t(q)] = a.getRitardiEstr(e, w, q + 1);
            for (int q1 = 0; q1 < 4; ++q1)
                for (int q2 = q1 + 1; q2 < 5; ++q2)
                    p.coppia(x[q1], x[q2], rit[std::size_t(q1)] + rit[std::size_t(q2)], e);
        }
    }
    return true;
}

bool passataGioco(const cl_archivio &a, Passata &p, Risultato &r, Progress &progresso)
{
    const int ne = a.getNE();
    const int tutte = ne + a.getNB() + a.getNX();
    const int passo = Principale::PassoAvanzamento(a.iniric, a.finric);
    // The latest draw before the current one that held each number at any position.
    std::vector<std::int32_t> ultima(256, 0);
    std::vector<int> numeri(std::size_t(tutte) + 1), ritardi(std::size_t(tutte) + 1);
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
                for (int q1 = 1; q1 < ne; ++q1) {
                    if (numeri[std::size_t(q1)] <= 0)
                        continue;
                    for (int q2 = q1 + 1; q2 <= ne; ++q2)
                        if (numeri[std::size_t(q2)] > 0)
                            p.coppia(numeri[std::size_t(q1)], numeri[std::size_t(q2)],
                                     ritardi[std::size_t(q1)] + ritardi[std::size_t(q2)], e);
                }
            }
        }
        for (int q = 1; q <= tutte; ++q)
            if (numeri[std::size_t(q)] > 0)
                ultima[std::size_t(numeri[std::size_t(q)])] = e;
    }
    return true;
}

} // namespace

Risultato Calcola(cl_archivio &a, Progress &progresso)
{
    Risultato r;
    const int n = a.getNN();
    r.ultimaAttiva = a.iniric;
    Passata p(r, n, a.iniric);
    contaCoppie(r, n);
    const bool fatto = a.gioco() == 0 ? passataLotto(a, p, r, progresso) : passataGioco(a, p, r, progresso);
    if (!fatto) {
        r.interrotto = true;
        return r;
    }
    for (int t = 1; t <= kTipi; ++t)
        for (Valore &v : r.tabelle[std::size_t(t)].valori)
            v.ritardo = r.ultimaAttiva - v.ultima;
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
