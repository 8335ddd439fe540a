// The play simulation of the scripts for the games other than the Lotto (10eLotto,
// SiVinceTutto, VinciCasa, EuroJackpot, WinForLife): the plays a script defines, their
// summaries over a run, the outcome of the last GiocaX call and the interruption rules.
// GiocaX plays every defined play colpo by colpo over the draws of its game that follow a
// start draw; it counts wins by sorte and colpo and the stakes spent (no prizes in money).
#pragma once

#include "simulazionelotto.h"
#include "registrogiocate.h"
#include "tabellapronostici.h"

#include <platform/vbnumerics.h>

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class cl_archivio;
namespace Archivi {
class MatriceEstrazioni;
}

namespace SimulazioneAltri {

using RegistroGiocate::kMassimoColpi;
using RegistroGiocate::kMassimoGiocate;
constexpr int kPrimoGioco = 2; // 10eLotto
constexpr int kUltimoGioco = 6; // WinForLife

// One play of another game; sorti 1..5 ambata..cinquina.
struct GiocataX : RegistroGiocate::Giocata<5>
{
    int gioco = 0;
    int gestore = 0; // kept, read by nothing
    bool jolly = false;
};

// The summary of one play number over every GiocaX of a run.
struct ResocontoGiocataX
{
    int casiEsaminati = 0;
    int casiChiusi = 0;
    int casiNegativi = 0;
    std::int32_t estrazioniGiocate = 0;
    std::int32_t estrazioniVincenti = 0;
    std::array<Vb::Currency, 6> spesa{};
    std::array<Vb::Currency, 6> vincita{}; // stays 0: no prizes for these games
    std::array<std::int32_t, 6> combinazioniVincenti{};
    std::array<std::int32_t, 257> vinciteAlColpo{};
};

// The archive and the draw matrix of a game (nullptr: the game has no archive).
struct Sorgente
{
    std::function<const cl_archivio *(int gioco)> archivio;
    std::function<const Archivi::MatriceEstrazioni &(int gioco)> matrice;
};

// Sorti 1..5.
class Stato : public RegistroGiocate::Registro<GiocataX, ResocontoGiocataX, 5>
{
public:
    // False (nothing played or counted) when e lies beyond the archive of a defined play.
    [[nodiscard]] bool estrazioneValida(const Sorgente &sorgente, int e) const;
    // Plays every defined play from start draw e (checked with estrazioneValida first).
    void gioca(const Sorgente &sorgente, int e, const QString &etichettaE, bool solopos,
               const SimulazioneLotto::Scrittura &scrivi, TabellaPronostici::Tabella &tabella);

private:
    friend class PartitaX;
};

} // namespace SimulazioneAltri
