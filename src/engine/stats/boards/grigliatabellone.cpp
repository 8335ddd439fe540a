#include "grigliatabellone.h"

#include "cl_tabellone.h"

#include <archives/cl_archivio.h>
#include <archivewin/cl_evidenziatore.h>
#include <core/classinumeri.h>

#include <cmath>

namespace GrigliaTabellone {

double SommaTeorica(int primo, int ampiezza, int k)
{
    double s = 0;
    for (int e = primo; e < primo + ampiezza; ++e)
        s += k * std::pow(17.0 / 18.0, e);
    return s;
}

namespace {

// The relations of cell p of a row (distance, then sum with the later positions).
bool relazioni(const cl_tabellone &t, const Opzioni &o, std::int32_t d, int w, int p, int n,
               const std::array<int, 6> &linea, Cella *celle)
{
    bool evidenziata = false;
    if (o.distanza)
        for (int q = 1; q <= 5; ++q) {
            if (q == p || (linea[std::size_t(q)] == 0 && !o.mostraEstratti))
                continue;
            if (Principale::DistanzaCiclometrica(t.estrattoCopia(d, w, q), n, 90) == o.valoreDistanza) {
                celle[p - 1].sfondo = o.coloreDistanza;
                evidenziata = true;
            }
        }
    if (o.somma)
        for (int q = p + 1; q <= 5; ++q) {
            if (linea[std::size_t(q)] == 0 && !o.mostraEstratti)
                continue;
            const int m = t.estrattoCopia(d, w, q);
            const int s = o.fuori90 ? Principale::Fuori90(n + m, 90) : n + m;
            if (s != o.valoreSomma)
                continue;
            celle[p - 1].sfondo = o.coloreSomma;
            celle[q - 1].sfondo = o.coloreSomma;
            celle[p - 1].testo = QString::number(n);
            celle[q - 1].testo = QString::number(m);
        }
    return evidenziata;
}

bool estrattoSuccessivo(const cl_tabellone &t, const Opzioni &o, std::int32_t e, int w, int p, int n)
{
    if (o.estrattoDet)
        return t.estrattoCopia(e + 1, w, p) == n;
    for (int q = 1; q <= 5; ++q)
        if (t.estrattoCopia(e + 1, w, q) == n)
            return true;
    return false;
}

// The five cells of wheel w at delay h; the board numbers they hold.
int riempiRuota(const cl_tabellone &t, const cl_evidenziatore &ev, const Opzioni &o, std::int32_t e,
                int h, int w, Cella *celle)
{
    const std::int32_t d = t.getEstrazioneRiga(w, h);
    const int livello = t.getFreRit(w, h);
    const bool relazioniRuota = o.ruoteRelazioni[std::size_t(w)];
    const bool livellata = relazioniRuota && livello > 0 && o.livelli[std::size_t(livello)];
    if (livellata)
        for (int p = 0; p < 5; ++p)
            celle[p].sfondo = o.coloriLivelli[std::size_t(livello)];
    std::array<int, 6> linea{};
    for (int p = 1; p <= 5; ++p)
        linea[std::size_t(p)] = t.getEstratto(h, w, p);
    const bool successiva = o.successiva && e < t.numeroEstrazioni();
    int numeri = 0;
    for (int p = 1; p <= 5; ++p) {
        Cella &c = celle[p - 1];
        int n = linea[std::size_t(p)];
        if (n > 0) {
            ++numeri;
        } else if (!o.mostraEstratti) {
            c.testo.clear();
            continue;
        } else {
            n = t.estrattoCopia(d, w, p);
            c.colore = kGrigio;
            c.testo = QString::number(n);
        }
        std::int32_t colore = 0;
        bool evidenziata = ev.coloreCella(n, linea.data() + 1, 5, w, colore);
        if (evidenziata)
            c.sfondo = std::uint32_t(colore);
        if (relazioniRuota && relazioni(t, o, d, w, p, n, linea, celle))
            evidenziata = true;
        if (livellata || evidenziata || !o.nascondi)
            c.testo = QString::number(n);
        if (successiva && estrattoSuccessivo(t, o, e, w, p, n))
            c.sfondo = kGiallo;
    }
    return numeri;
}

} // namespace

bool Calcola(cl_tabellone &t, std::int32_t estrazioneTab, const cl_evidenziatore &ev, const Opzioni &o,
             Griglia &g, Progress &progresso)
{
    const cl_archivio &a = t.archivio();
    g = Griglia{};
    for (int w = 1; w <= 11; ++w)
        if (a.getRuotaSel(w))
            g.ruote.push_back(w);
    t.generaTab(estrazioneTab, o.estrattoDet);
    g.maxRitardo = t.getMaxRitRuoteSel();
    for (int h = 0; h <= g.maxRitardo; ++h) {
        if (h % 8 == 0 && progresso.doPercent(0, g.maxRitardo, h))
            return false;
        if (o.compatta && t.getFreRitRuoteSel(h) == 0)
            continue;
        Riga r;
        r.ritardo = h;
        r.celle.assign(g.ruote.size() * 5, Cella{});
        for (std::size_t k = 0; k < g.ruote.size(); ++k) {
            const int w = g.ruote[k];
            if (t.getMaxRit(w) >= h)
                r.num += riempiRuota(t, ev, o, estrazioneTab, h, w, r.celle.data() + k * 5);
        }
        r.data = t.getDataRiga(h);
        g.righe.push_back(std::move(r));
    }
    return true;
}

namespace {

// Rows i.. of the window of `ampiezza` delays that starts at row i.
int fineFinestra(const Griglia &g, int i, int ampiezza)
{
    const int r0 = g.righe[std::size_t(i)].ritardo;
    int j = i;
    while (j + 1 < int(g.righe.size()) && j + 1 < i + ampiezza && g.righe[std::size_t(j + 1)].ritardo < r0 + ampiezza)
        ++j;
    return j;
}

void colora(Griglia &g, int da, int a, int k, int prima, int ultima, std::uint32_t colore)
{
    for (int j = da; j <= a; ++j)
        for (int p = prima; p <= ultima; ++p) {
            Cella &c = g.cella(j, k, p);
            if (c.sfondo != kGiallo)
                c.sfondo = colore;
        }
}

void colonneRuota(Griglia &g, int k, int i, const EccessiCarenze &c)
{
    const int fine = fineFinestra(g, i, c.ampiezza);
    const double atteso = SommaTeorica(g.righe[std::size_t(i)].ritardo, c.ampiezza, 1);
    for (int p = 1; p <= 5; ++p) {
        int conta = 0;
        for (int j = i; j <= fine; ++j)
            conta += g.cella(j, k, p).testo.toInt() > 0;
        if (c.eccesso && conta >= atteso + c.scarto)
            colora(g, i, fine, k, p, p, c.coloreEccesso);
        if (c.carenza && conta <= atteso - c.scarto)
            colora(g, i, fine, k, p, p, c.coloreCarenza);
    }
}

} // namespace

void ColoraEccessiCarenze(Griglia &g, const cl_tabellone &t, const Opzioni &o)
{
    for (auto &r : g.righe)
        for (auto &c : r.celle)
            if (c.sfondo != kGiallo)
                c.sfondo = kBianco;
    const EccessiCarenze &f = o.fasce;
    for (int k = 0; k < int(g.ruote.size()); ++k) {
        const int w = g.ruote[std::size_t(k)];
        for (int i = 0; i < int(g.righe.size()); ++i) {
            if (f.eccesso || f.carenza) {
                const int fine = fineFinestra(g, i, f.ampiezza);
                int somma = 0;
                for (int j = i; j <= fine; ++j)
                    somma += t.getFreRit(w, g.righe[std::size_t(j)].ritardo);
                const double atteso = SommaTeorica(g.righe[std::size_t(i)].ritardo, f.ampiezza, 5);
                if (f.eccesso && somma >= atteso + f.scarto)
                    colora(g, i, fine, k, 1, 5, f.coloreEccesso);
                if (f.carenza && somma <= atteso - f.scarto)
                    colora(g, i, fine, k, 1, 5, f.coloreCarenza);
            }
            if (o.colonne.eccesso || o.colonne.carenza)
                colonneRuota(g, k, i, o.colonne);
        }
    }
}

} // namespace GrigliaTabellone
