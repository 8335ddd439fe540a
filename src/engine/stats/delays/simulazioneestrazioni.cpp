#include "simulazioneestrazioni.h"

#include <core/combinatoria.h>
#include <core/modmersenne.h>

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

namespace SimulazioneEstrazioni {
namespace {

// P(exactly g of n numbers among NE drawn out of NN), by the hypergeometric law.
double probabilitaEsatta(int n, int g, int ne, int nn)
{
    return Principale::Combinazioni(n, g) * Principale::Combinazioni(nn - n, ne - g)
           / Principale::Combinazioni(nn, ne);
}

double arrotondaPari(double x) { return std::nearbyint(x); }

} // namespace

Teoria CalcolaTeoria(const Parametri &p)
{
    Teoria t;
    t.mtmr = Principale::MTMR(p.estrazioni, p.numeri, p.sorte, p.ruote, p.estratti, p.numeriGioco);
    t.mtrs = Principale::MTRS(p.estrazioni, p.numeri, p.sorte, p.ruote, p.estratti, p.numeriGioco);
    t.p = p.sorte <= 0 ? 1.0
                       : Principale::ProbabilitaSorte(p.numeri, p.sorte, p.ruote, 1, p.estratti, p.numeriGioco, false);
    t.presenzeAttese = arrotondaPari(t.p * p.estrazioni);
    // The mean number of sorte combinations per draw and wheel: every hit count g adds
    // C(g, s) of them.
    double perRuota = 0;
    for (int g = std::max(p.sorte, 0); g <= std::min(p.numeri, p.estratti); ++g)
        perRuota += probabilitaEsatta(p.numeri, g, p.estratti, p.numeriGioco) * Principale::Combinazioni(g, p.sorte);
    t.frequenzaAttesa = arrotondaPari(double(p.ruote) * p.estrazioni * perRuota);
    return t;
}

Esito Simula(const Parametri &p, Generatore &g, std::int64_t massimo,
             const std::function<void(std::int64_t)> &nuovoMassimo, Progress &progress)
{
    Esito e;
    const int nn = std::clamp(p.numeriGioco, 1, 90);
    const int ne = std::clamp(p.estratti, 0, nn);
    const int n = std::clamp(p.numeri, 0, nn);
    std::array<std::int16_t, 91> formazione{};
    Principale::EstraiDistinti(g, n, nn, formazione.data());
    e.formazione = QList<std::int16_t>(formazione.begin(), formazione.begin() + n);
    std::array<bool, 91> giocato{};
    for (int i = 0; i < n; ++i)
        giocato[std::size_t(formazione[std::size_t(i)])] = true;
    std::array<std::int64_t, 91> combinazioni{}; // C(hits, s)
    for (int h = 0; h <= 90; ++h)
        combinazioni[std::size_t(h)] = std::int64_t(Principale::Combinazioni(h, p.sorte));

    const std::int64_t passo = std::max<std::int64_t>(1, std::llround(p.estrazioni / 100.0));
    const int ruote = std::max(1, p.ruote);
    std::array<std::int16_t, 91> estratti{};
    ProgressRun corsa(progress, QStringLiteral("Simulazione in corso..."));
    for (std::int64_t i = 1; i <= p.estrazioni; ++i) {
        if (i % passo == 0 && progress.doPercent(1, p.estrazioni / 1000.0, i / 1000.0))
            break;
        bool presenza = false;
        for (int w = 0; w < ruote; ++w) {
            Principale::EstraiDistinti(g, ne, nn, estratti.data());
            int colpiti = 0;
            for (int j = 0; j < ne; ++j)
                colpiti += giocato[std::size_t(estratti[std::size_t(j)])];
            if (colpiti >= p.sorte) {
                presenza = true;
                e.frequenza += combinazioni[std::size_t(colpiti)];
            }
        }
        e.simulate = i;
        if (!presenza) {
            ++e.ritardoCorrente;
            continue;
        }
        ++e.presenze;
        if (e.ritardoCorrente > e.record) {
            e.ritardiSimulati.resize(std::size_t(e.ritardoCorrente) + 1, 0);
            e.record = e.ritardoCorrente;
            if (e.record > massimo) {
                massimo = e.record;
                if (nuovoMassimo)
                    nuovoMassimo(massimo);
            }
        }
        ++e.ritardiSimulati[std::size_t(e.ritardoCorrente)];
        e.ritardoCorrente = 0;
    }
    return e;
}

void Accumulo::aggiungi(const Esito &e)
{
    if (e.record < 0)
        return;
    ++numeroSimulazioni;
    sommaMaxStorici += e.record;
    maxStoricoRilevato = std::max(maxStoricoRilevato, e.record);
}

} // namespace SimulazioneEstrazioni
