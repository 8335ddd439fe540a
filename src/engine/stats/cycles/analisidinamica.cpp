#include "analisidinamica.h"

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>

#include <algorithm>
#include <cmath>

namespace AnalisiDinamica {

void Calcola(const cl_archivio &a, Serie &s, Progress &progresso)
{
    s.n = a.NumeroEstrazioni;
    // Every row but row 0 is written whole below: the buffers of an earlier run are reused
    // without clearing them.
    const std::size_t celle = std::size_t(s.n + 1) * 91;
    s.conta.resize(std::size_t(s.n + 1));
    s.ritardo.resize(celle);
    s.ritardoMassimo.resize(celle);
    s.frequenza.resize(celle);
    s.conta[0] = 0;
    std::fill_n(s.ritardo.begin(), 91, 0);
    std::fill_n(s.ritardoMassimo.begin(), 91, 0);
    std::fill_n(s.frequenza.begin(), 91, 0);
    std::vector<int> ruote;
    for (int w = 1; w <= 11; ++w)
        if (a.getRuotaSel(w))
            ruote.push_back(w);
    s.ruote = a.contaRuoteSel(false);
    s.testoRuote = a.StringaRuoteSel();
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    int contate = 0;
    for (int e = 1; e <= s.n; ++e) {
        if (e % 100 == 0)
            progresso.doPercent(1, s.n, e);
        const std::uint8_t *riga = m.riga(e);
        bool contata = false;
        for (int w : ruote)
            contata = contata || riga[(w - 1) * 5] > 0;
        std::int32_t *rit = s.ritardo.data() + s.cella(e, 0);
        std::int32_t *max = s.ritardoMassimo.data() + s.cella(e, 0);
        std::int32_t *fre = s.frequenza.data() + s.cella(e, 0);
        const std::int32_t *ritPrima = rit - 91;
        const std::int32_t *maxPrima = max - 91;
        std::copy(fre - 91, fre, fre);
        if (!contata) {
            std::copy(ritPrima, ritPrima + 91, rit);
            std::copy(maxPrima, maxPrima + 91, max);
        } else {
            ++contate;
            for (int j = 0; j < 91; ++j)
                rit[j] = ritPrima[j] + 1;
            rit[0] = 0;
            for (int w : ruote)
                for (int p = 0; p < 5; ++p) {
                    const int x = riga[(w - 1) * 5 + p];
                    if (x < 1 || x > 90)
                        continue;
                    rit[x] = 0;
                    ++fre[x];
                }
            for (int j = 0; j < 91; ++j)
                max[j] = std::max(maxPrima[j], rit[j]);
        }
        s.conta[std::size_t(e)] = contate;
    }
}

Serie Calcola(const cl_archivio &a, Progress &progresso)
{
    Serie s;
    Calcola(a, s, progresso);
    return s;
}

Capo Massimo(const Serie &s, const std::vector<std::int32_t> &serie, int e)
{
    Capo c;
    for (int j = 1; j <= 90; ++j) {
        const std::int32_t v = serie[s.cella(e, j)];
        if (v > c.valore) {
            c.valore = v;
            c.numero = j;
        }
    }
    return c;
}

int ScalaRitardi(const Serie &s)
{
    return int(std::lround(1.3 * Principale::MTMR(s.n, 1, 1, s.ruote, 5, 90)));
}

int ScalaFrequenze(const Serie &s)
{
    return int(std::lround(1.3 * s.n * Principale::ProbabilitaSorte(1, 1, s.ruote, 1, 5, 90, false)));
}

Rapporti CalcolaRapporti(const Serie &s, int e)
{
    Rapporti r;
    const int k = s.conta[std::size_t(e)];
    if (k < 1)
        return r;
    r.valido = true;
    const double teoria = k * (Principale::ProbabilitaSorte(1, 1, 1, 1, 5, 90, false) * s.ruote);
    r.r.assign(91, 0.0);
    double somma = 0;
    for (int j = 1; j <= 90; ++j) {
        const double v = teoria > 0 ? s.frequenza[s.cella(e, j)] / teoria : 0.0;
        r.r[std::size_t(j)] = v;
        somma += v;
        if (v > r.massimo) {
            r.massimo = v;
            r.h = j;
        }
        if (v < r.minimo) {
            r.minimo = v;
            r.g = j;
        }
    }
    r.media = somma / 90;
    return r;
}

int Intervallo(int indice)
{
    return int(std::lround(200.0 / (indice + 1)));
}

} // namespace AnalisiDinamica
