// The Lotto play simulation of the scripts: the plays a script defines, their summaries over
// a run, the outcome of the last Gioca call, the interruption rules and the running balance.
// Gioca plays every defined play colpo by colpo over the draws that follow a forecast draw.
#pragma once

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

namespace SimulazioneLotto {

using RegistroGiocate::kMassimoColpi;
using RegistroGiocate::kMassimoGiocate;

// One Lotto play. Kinds 1..5 ambata..cinquina, 6..10 estratto determinato on position 1..5.
struct GiocataLotto : RegistroGiocate::Giocata<10>
{
    std::array<bool, 13> ruote{}; // per script wheel code 1..12
    int quanteRuote = 0;
};

// The summary of one play number over every Gioca of a run.
struct ResocontoGiocata
{
    int casiEsaminati = 0;
    int casiChiusi = 0;
    int casiNegativi = 0;
    std::array<std::int32_t, 13> scontriniGiocati{};
    std::array<std::int32_t, 13> scontriniVincenti{};
    std::int32_t pronosticiVincenti = 0;
    std::int32_t pronosticiGenerati = 0;
    std::int32_t estrazioniGiocate = 0;
    std::array<Vb::Currency, 11> spesa{};
    std::array<Vb::Currency, 11> vincita{};
    std::array<std::int32_t, 11> combinazioniVincenti{};
    std::array<std::int32_t, 257> vinciteAlColpo{};
};

// One point of the running balance: the forecast draw and the net balance so far.
struct PuntoRendimento
{
    int estrazione = 0;
    double saldo = 0;
};

// Where Gioca writes: a text with the colour code of ColoreTesto (0 black, 1 blue).
using Scrittura = std::function<void(int colore, const QString &testo, bool grassetto)>;

// Kinds 1..10.
class Stato : public RegistroGiocate::Registro<GiocataLotto, ResocontoGiocata, 10>
{
public:
    Stato();

    // A new run: plays, summaries, outcomes, interruptions and balance emptied.
    void inizializza();

    [[nodiscard]] const std::vector<PuntoRendimento> &rendimento() const { return m_rendimento; }

    // Plays every defined play from forecast draw e (1..N of the archive) over the draws
    // that follow; writes the outcome through scrivi and, while it is on, into the plays
    // table; etichettaE is e as the script gave it.
    void gioca(const cl_archivio &archivio, const Archivi::MatriceEstrazioni &matrice, int e,
               const QString &etichettaE, bool solopos, const Scrittura &scrivi,
               TabellaPronostici::Tabella &tabella);

private:
    int m_ultimaGiocata = 0; // the plays 1..m_ultimaGiocata of the last call hold figures
    std::vector<PuntoRendimento> m_rendimento;

    friend class Partita;
};

} // namespace SimulazioneLotto
