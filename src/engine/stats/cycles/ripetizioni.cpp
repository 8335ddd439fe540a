#include "ripetizioni.h"

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>
#include <core/nomi.h>
#include <core/principale.h>

#include <algorithm>
#include <cstdint>

namespace Ripetizioni {

namespace {

std::array<bool, 256> numeriScelti(const cl_archivio &a)
{
    std::array<bool, 256> s{};
    for (int n = 1; n <= 90; ++n)
        s[std::size_t(n)] = a.getNumero(n);
    return s;
}

int conta(const std::array<bool, 6> &p)
{
    return int(std::count(p.begin() + 1, p.end(), true));
}

QString elencoPosizioni(const std::array<bool, 6> &p)
{
    QString t;
    for (int i = 1; i <= 5; ++i)
        if (p[std::size_t(i)])
            t += QString::number(i) + QLatin1Char(' ');
    return t;
}

} // namespace

int Posizioni::contaRilevamento() const
{
    return conta(rilevamento);
}

int Posizioni::contaRipetizione() const
{
    return conta(ripetizione);
}

double Atteso(int g, int s, int nril, int nrip)
{
    double e = 0;
    for (int j = g; j <= 5; ++j)
        e += double(s) / 90.0 * Principale::ProbabilitaSorte(nril, j, 1, 1, nrip, 90, false);
    return e;
}

Generale CalcolaGenerale(const cl_archivio &a, const Posizioni &p, Progress &progresso)
{
    Generale r;
    const std::array<bool, 256> scelti = numeriScelti(a);
    r.selezionati = a.ContaNumeriSel();
    for (int g = 1; g <= 3; ++g)
        r.atteso[std::size_t(g)] = Atteso(g, r.selezionati, p.contaRilevamento(), p.contaRipetizione());
    const int ini = a.iniric;
    const int fin = a.finric;
    const int passo = Principale::PassoAvanzamento(0);
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    int seguente = 0; // the following draw of the last detection draw looked at
    for (int e = ini; e < fin; ++e) {
        if (e % passo == 0)
            progresso.doPercent(ini, fin, e);
        if (!a.getEstrProc(e))
            continue;
        ++r.contati[0];
        seguente = std::max(seguente, e + 1);
        while (seguente <= fin && !a.getEstrProc(seguente))
            ++seguente;
        if (seguente > fin)
            break;
        std::array<bool, 4> colpito{};
        const std::uint8_t *qui = m.riga(e);
        const std::uint8_t *poi = m.riga(seguente);
        for (int w = 1; w <= 11; ++w) {
            const std::uint8_t *x = qui + (w - 1) * 5;
            const std::uint8_t *y = poi + (w - 1) * 5;
            if (x[0] < 1)
                continue;
            ++r.contati[std::size_t(w)];
            int k = 0;
            for (int q = 1; q <= 5; ++q) {
                if (!p.rilevamento[std::size_t(q)])
                    continue;
                const int n = x[q - 1];
                if (!scelti[std::size_t(n)])
                    continue;
                for (int h = 1; h <= 5; ++h)
                    if (p.ripetizione[std::size_t(h)] && y[h - 1] == n)
                        ++k;
            }
            auto &rit = r.ritardo[std::size_t(w)];
            for (int g = 1; g <= 3; ++g) {
                const auto gi = std::size_t(g);
                if (k < g) {
                    ++rit[gi];
                    continue;
                }
                const int c = int(Principale::Combinazioni(k, g));
                r.frequenza[std::size_t(w)][gi] += c;
                r.frequenza[0][gi] += c;
                r.storico[std::size_t(w)][gi] = std::max(r.storico[std::size_t(w)][gi], rit[gi]);
                r.storico[0][gi] = std::max(r.storico[0][gi], r.ritardo[0][gi]);
                colpito[gi] = true;
                rit[gi] = 0;
            }
        }
        for (int g = 1; g <= 3; ++g) {
            const auto gi = std::size_t(g);
            r.ritardo[0][gi] = colpito[gi] ? 0 : r.ritardo[0][gi] + 1;
        }
    }
    return r;
}

PerNumero CalcolaPerNumero(const cl_archivio &a, const OpzioniPerNumero &o, Progress &progresso)
{
    PerNumero r;
    const std::array<bool, 256> scelti = numeriScelti(a);
    std::array<bool, 12> ruote{};
    for (int w = 1; w <= 11; ++w)
        ruote[std::size_t(w)] = a.getRuotaSel(w);
    const auto &ril = o.posizioni.rilevamento;
    const auto &rip = o.posizioni.ripetizione;
    const int ns = std::clamp(o.successive, 1, kSuccessiveMassime);
    const int ini = a.iniric;
    const int fin = a.finric;
    const int passo = Principale::PassoAvanzamento(0);

    // The occurrences at the repetition positions of the draws e+1..e+ns (not past finric),
    // per selected wheel and in all the selected wheels, slid along with e.
    std::array<std::array<int, 91>, 12> finestra{};
    std::array<int, 91> tutte{};
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    auto aggiungi = [&](int d, int segno) {
        if (d < ini || d > fin)
            return;
        const std::uint8_t *riga = m.riga(d);
        for (int w = 1; w <= 11; ++w) {
            if (!ruote[std::size_t(w)])
                continue;
            for (int h = 1; h <= 5; ++h) {
                const int n = riga[(w - 1) * 5 + h - 1];
                if (!rip[std::size_t(h)] || n < 1 || n > 90)
                    continue;
                finestra[std::size_t(w)][std::size_t(n)] += segno;
                tutte[std::size_t(n)] += segno;
            }
        }
    };
    for (int d = ini + 1; d <= std::min(ini + ns, fin); ++d)
        aggiungi(d, 1);

    int contate = 0;               // active detection draws so far
    std::array<int, 91> base{};    // contate at the last repetition of each number
    for (int e = ini; e < fin; ++e) {
        if (e % passo == 0)
            progresso.doPercent(ini, fin, e);
        if (a.getEstrProc(e)) {
            ++contate;
            bool ruotaEstratta = false;
            const std::uint8_t *riga = m.riga(e);
            for (int w = 1; w <= 11; ++w) {
                const std::uint8_t *x = riga + (w - 1) * 5;
                if (!ruote[std::size_t(w)] || x[0] < 1)
                    continue;
                ruotaEstratta = true;
                for (int q = 1; q <= 5; ++q) {
                    if (!ril[std::size_t(q)])
                        continue;
                    const int n = x[q - 1];
                    if (!scelti[std::size_t(n)])
                        continue;
                    Numero &y = r.numeri[std::size_t(n)];
                    ++y.frequenza;
                    const int v = o.incrociate ? tutte[std::size_t(n)] : finestra[std::size_t(w)][std::size_t(n)];
                    if (v > 0) {
                        y.storico = std::max(y.storico, contate - base[std::size_t(n)]);
                        base[std::size_t(n)] = contate;
                        ++y.ripetuti;
                    }
                    ++y.volte[std::size_t(std::min(v, 6))];
                }
            }
            if (ruotaEstratta)
                ++r.attive;
        }
        aggiungi(e + 1, -1);
        aggiungi(e + 1 + ns, 1);
    }
    for (int n = 1; n <= 90; ++n) {
        Numero &x = r.numeri[std::size_t(n)];
        x.ritardo = contate - base[std::size_t(n)];
        if (x.ripetuti > 0)
            x.media = double(r.attive) / x.ripetuti;
    }
    return r;
}

QString TitoloOrdine(int g)
{
    return Principale::NomeSorte(g).value_or(QString()) + QStringLiteral(" (Ripetizione ") + QString::number(g)
        + QStringLiteral(" numeri)");
}

QString IntestazioneGenerale(const cl_archivio &a, const Posizioni &p, int selezionati)
{
    return QStringLiteral("Tabella Generale delle Ripetizioni\r\n") + a.stringaEstremi(0, 0) + QStringLiteral("\r\n")
        + QString::number(selezionati) + QStringLiteral(" numeri attivi") + QStringLiteral("  Pos.ril.: ")
        + elencoPosizioni(p.rilevamento) + QStringLiteral("  Pos.rip.: ") + elencoPosizioni(p.ripetizione);
}

QString IntestazionePerNumero(const cl_archivio &a, int successive)
{
    return QStringLiteral("Ruote: ") + a.StringaRuoteSel() + QStringLiteral("\r\n") + a.stringaEstremi(0, 0)
        + QStringLiteral("\r\nEstrazioni successive: ") + QString::number(successive);
}

} // namespace Ripetizioni
