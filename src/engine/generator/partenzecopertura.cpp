#include "generator/partenzecopertura.h"

#include "generator/coperturaavida.h"

#include <algorithm>
#include <chrono>

namespace generatore {

void PreparaPartenze(cl_DatiGeneratore &d, cl_RicercaRicottura &ricottura,
                     const ParametriOrbite &po, int thread, double secondi)
{
    const auto inizio = std::chrono::steady_clock::now();
    const auto trascorsi = [&inizio] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    };
    (void)ProponiPrimato(d, CoperturaAvida(po.v, po.k, po.t, d.controllo));
    const double secondiOrbite = secondi > 0 ? secondi * QuotaOrbite : SecondiOrbiteSenzaLimite;
    const double restano = std::max(0.001, secondiOrbite - trascorsi());
    const auto mostra = [&d](const auto &sistema) { (void)ProponiPrimato(d, sistema); };
    ricottura.sistemiIniziali = SistemiDiPartenza(po, thread, restano, d.controllo, mostra);
    const double spesi = trascorsi();
    if (secondi > 0)
        ricottura.secondiMassimi = std::max(0.001, secondi - spesi);
}

} // namespace generatore
