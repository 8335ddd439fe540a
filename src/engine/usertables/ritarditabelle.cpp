#include "ritarditabelle.h"

#include "cl_tabelle.h"

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>

#include <cmath>

namespace {

// The groups of a table as CorrispVettore reads them (entry 0 is the count).
std::vector<std::vector<int>> gruppiTabella(const TabellaUtente &t)
{
    std::vector<std::vector<int>> gruppi;
    for (const FormazioneTabella &f : t.formazioni) {
        for (const SottoFormazione &g : f.gruppi) {
            std::vector<int> v{int(g.numeri.size())};
            v.insert(v.end(), g.numeri.begin(), g.numeri.end());
            gruppi.push_back(std::move(v));
        }
    }
    return gruppi;
}

// The frequency a draw adds: the sum of C(k, sorte) over the groups and wheels that hit.
double contributo(const std::vector<std::vector<int>> &gruppi, const cl_archivio &a, const RitardiTabelle::Opzioni &o,
                  int e, bool &colpito)
{
    const int gioco = a.gioco();
    double somma = 0.0;
    auto conta = [&](int k) {
        const bool esito = gioco == 2 ? k == o.sorte : k >= o.sorte;
        if (esito) {
            somma += Principale::Combinazioni(k, o.sorte);
            colpito = true;
        }
    };
    if (gioco == 0) {
        for (int r = 1; r <= 11; ++r) {
            if (!o.ruote[std::size_t(r)])
                continue;
            for (const auto &g : gruppi)
                conta(a.CorrispVettore(g, e, r));
        }
    } else {
        for (const auto &g : gruppi)
            conta(a.CorrispVettore(g, e));
    }
    return somma;
}

RitardiTabelle::Riga calcolaTabella(const TabellaUtente &t, const cl_archivio &a, const RitardiTabelle::Opzioni &o)
{
    RitardiTabelle::Riga r;
    const auto gruppi = gruppiTabella(t);
    double frequenza = 0.0;
    for (std::int32_t e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        bool colpito = false;
        frequenza += contributo(gruppi, a, o, e, colpito);
        if (!colpito) {
            ++r.ritardo;
            continue;
        }
        if (r.ritardo > r.storico) {
            r.storico = r.ritardo;
            r.estrStorico = e;
        }
        r.ritardo = 0;
        r.ultima = e;
    }
    r.frequenza = std::llround(frequenza);
    return r;
}

} // namespace

namespace RitardiTabelle {

bool Calcola(const QList<TabellaUtente> &tabelle, const cl_archivio &a, const Opzioni &o, std::vector<Riga> &righe,
             Progress &progresso)
{
    righe.clear();
    const int n = int(tabelle.size());
    for (int t = 1; t <= n; ++t) {
        if (progresso.doPercent(1, n, t)) {
            righe.clear();
            return false;
        }
        const TabellaUtente &tab = tabelle[t - 1];
        const int F = int(tab.formazioni.size());
        if (F < o.minFormazioni || F > o.maxFormazioni)
            continue;
        Riga r = calcolaTabella(tab, a, o);
        r.tabella = t;
        r.formazioni = F;
        righe.push_back(r);
    }
    return true;
}

} // namespace RitardiTabelle
