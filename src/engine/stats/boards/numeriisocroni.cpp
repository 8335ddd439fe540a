#include "numeriisocroni.h"

#include "cl_tabellone.h"

#include <archives/cl_archivio.h>
#include <core/nomi.h>

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace NumeriIsocroni {

namespace {

// What one search reads: the parameters, the selected wheels and the board.
struct Isocroni
{
    const Parametri &p;
    std::vector<int> ruote; // selected wheels, ascending
    cl_tabellone t;

    [[nodiscard]] bool rigaValida(int w, std::int32_t d) const
    {
        const int f = t.getFreRit(w, d);
        return f >= p.minNumeri && f <= p.maxNumeri;
    }
    // The largest row of the selected wheels.
    [[nodiscard]] std::int32_t rigaMassima() const
    {
        std::int32_t m = -1;
        for (int w : ruote)
            m = std::max(m, std::int32_t(t.getMaxRit(w)));
        return m;
    }
    // Per row above limite, up to the largest, the selected wheels that pass the count test
    // there (quante[d]): a walk down each wheel's own rows.
    void contaRighe(std::int32_t limite, std::vector<std::int32_t> &quante) const
    {
        quante.assign(std::size_t(std::max(rigaMassima(), limite) + 1), 0);
        for (int w : ruote)
            for (std::int32_t d = limite + 1, ultima = t.getMaxRit(w); d <= ultima; ++d)
                quante[std::size_t(d)] += rigaValida(w, d);
    }
    // Calls f(wheels) for every group at delay d: w1 < w2 (< w3) over the selected wheels.
    template <typename F>
    void visita(std::int32_t d, F &&f) const
    {
        std::array<int, 3> g{};
        const auto passo = [&](auto &&self, std::size_t da, int livello) -> void {
            for (std::size_t i = da; i < ruote.size(); ++i) {
                if (!rigaValida(ruote[i], d))
                    continue;
                g[std::size_t(livello)] = ruote[i];
                if (livello + 1 == p.ruote)
                    f(g);
                else
                    self(self, i + 1, livello + 1);
            }
        };
        passo(passo, 0, 0);
    }
    [[nodiscard]] Gruppo descrivi(const std::array<int, 3> &g, std::int32_t d) const
    {
        QStringList numeri, sigle, posizioni;
        for (int i = 0; i < p.ruote; ++i) {
            const int w = g[std::size_t(i)];
            QStringList n, pos;
            for (int q = 1; q <= 5; ++q) {
                const int x = t.getEstratto(d, w, q);
                if (x <= 0)
                    continue;
                n << QStringLiteral("%1").arg(x, 2, 10, QLatin1Char('0'));
                pos << QString::number(q);
            }
            numeri << n.join(QLatin1Char('.'));
            posizioni << pos.join(QLatin1Char('.'));
            sigle << Principale::SiglaRuota(w);
        }
        const QString sep = QStringLiteral(" , ");
        return Gruppo{numeri.join(sep), sigle.join(sep), d, posizioni.join(sep), 0};
    }
    // One of the group's numbers came out on its wheel in draw n.
    [[nodiscard]] bool sfalda(const std::array<int, 3> &g, std::int32_t d, std::int32_t n) const
    {
        for (int i = 0; i < p.ruote; ++i) {
            const int w = g[std::size_t(i)];
            for (int q = 1; q <= 5; ++q) {
                const int x = t.estrattoCopia(n, w, q);
                for (int r = 1; r <= 5 && x > 0; ++r)
                    if (t.getEstratto(d, w, r) == x)
                        return true;
            }
        }
        return false;
    }
};

void attuale(Isocroni &s, const cl_archivio &a, Risultato &out)
{
    s.t.generaTab(a.finric, false);
    for (std::int32_t d = s.rigaMassima(); d >= 0; --d) {
        if (int(out.gruppi.size()) >= s.p.posizioni)
            return;
        s.visita(d, [&](const std::array<int, 3> &g) {
            if (int(out.gruppi.size()) < s.p.posizioni)
                out.gruppi.push_back(s.descrivi(g, d));
        });
    }
}

// Per draw, the first active draw after it (0 when none up to the archive's last draw).
std::vector<std::int32_t> prossimeAttive(const cl_archivio &a, std::int32_t fino)
{
    std::vector<std::int32_t> v(std::size_t(std::max(fino, 0)) + 2, 0);
    std::int32_t prossima = 0;
    for (std::int32_t e = a.NumeroEstrazioni; e >= 1; --e) {
        if (e <= fino)
            v[std::size_t(e)] = prossima;
        if (a.getEstrProc(e))
            prossima = e;
    }
    return v;
}

// Enters a group that broke up when its delay passes the last record of a full list, after
// the records of equal or larger delay.
void inserisci(std::vector<Gruppo> &lista, int posti, Gruppo g)
{
    const std::int32_t ultimo = int(lista.size()) >= posti ? lista.back().ritardo : 0;
    if (g.ritardo <= ultimo)
        return;
    const auto dove = std::find_if(lista.begin(), lista.end(), [&](const Gruppo &x) { return x.ritardo < g.ritardo; });
    lista.insert(dove, std::move(g));
    if (int(lista.size()) > posti)
        lista.pop_back();
}

bool storico(Isocroni &s, const cl_archivio &a, Progress &progress, Risultato &out)
{
    const std::int32_t ini = a.iniric, fin = std::min(a.finric, a.NumeroEstrazioni);
    const std::int32_t passo = std::max<std::int32_t>(1, std::int32_t(std::lround((fin - ini) / 80.0)));
    const std::vector<std::int32_t> prossima = prossimeAttive(a, fin);
    std::vector<std::int32_t> quante;
    bool costruito = false;
    for (std::int32_t e = std::max(ini, 1); e <= fin; ++e) {
        if (e % passo == 0 && progress.doPercent(ini, fin, e))
            return false;
        if (!a.getEstrProc(e))
            continue;
        if (!costruito)
            s.t.generaTab(e, false);
        else
            s.t.movenext();
        costruito = true;
        const std::int32_t n = prossima[std::size_t(e)];
        if (n == 0)
            continue;
        const std::int32_t limite = int(out.gruppi.size()) >= s.p.posizioni ? out.gruppi.back().ritardo : 0;
        s.contaRighe(limite, quante);
        for (std::int32_t d = std::int32_t(quante.size()) - 1; d > limite; --d) {
            if (quante[std::size_t(d)] < s.p.ruote)
                continue;
            s.visita(d, [&](const std::array<int, 3> &g) {
                if (!s.sfalda(g, d, n))
                    return;
                Gruppo x = s.descrivi(g, d);
                x.estrazione = e;
                inserisci(out.gruppi, s.p.posizioni, std::move(x));
            });
        }
    }
    return true;
}

} // namespace

QString messaggio(Esito e)
{
    switch (e) {
    case Esito::RuoteInsufficienti:
        return QStringLiteral("Il numero di ruote selezionate è insufficiente per i parametri assegnati.");
    case Esito::MinSuperaMax:
        return QStringLiteral("Il numero di numeri minimo indicato supera il numero massimo indicato. "
                              "Modificare i parametri inseriti.");
    default: return QString();
    }
}

Risultato cerca(const cl_archivio &lotto, const Parametri &p, Progress &progress)
{
    Risultato out;
    Isocroni s{p, {}, cl_tabellone(lotto)};
    for (int w = 1; w <= 11; ++w)
        if (lotto.getRuotaSel(w))
            s.ruote.push_back(w);
    if (int(s.ruote.size()) < p.ruote) {
        out.esito = Esito::RuoteInsufficienti;
        return out;
    }
    if (p.maxNumeri < p.minNumeri) {
        out.esito = Esito::MinSuperaMax;
        return out;
    }
    ProgressRun corsa(progress, p.storico && p.ruote == 3 ? QStringLiteral("Ricerca Storici...") : QString());
    if (!p.storico) {
        attuale(s, lotto, out);
    } else if (!storico(s, lotto, progress, out)) {
        out.gruppi.clear();
        out.esito = Esito::Interrotta;
    }
    return out;
}

} // namespace NumeriIsocroni
