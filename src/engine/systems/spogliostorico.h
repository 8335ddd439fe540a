// The historical check of a system ("spoglio storico"): every series played on every active
// draw of a range of one game's archive, as if the system had been played on each of them.
// Lotto: winnings and stakes of the seven play kinds on the chosen wheels, the balance of
// every draw and the cumulative balance; the other games: the hit categories of every series
// (SuperEnalotto also the cost of its columns). Per play kind or category: frequency, current
// and record delay (in evaluated draws), last draw with a win.
#pragma once

#include <core/poste.h>
#include <platform/vbnumerics.h>

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;
class cl_sistema;
class Progress;

namespace SpoglioStorico {

// Longest range of one run.
constexpr std::int32_t kMassimoEstrazioni = 20000;
// Cells of the run tables: Lotto play kinds 1..11 (1..5 ambata..cinquina, 6..10 estratto
// determinato on positions 1..5, 11 ambetto; 0 the totals), or (category, bonus) pairs.
constexpr int kCelle = 12;
constexpr int kAmbetto = 11;

struct Opzioni
{
    int gioco = 0;
    std::int32_t prima = 1;
    std::int32_t ultima = 1;
    // Lotto: wheels 1..11 (index 0 unused), "Giocata su Tutte", estratto determinato on
    // positions 1..5 (index 0 unused), the stakes table.
    std::array<bool, 12> ruote{};
    bool tutte = false;
    std::array<bool, 6> posizioni{};
    Principale::TabellaPoste poste{};
    // SuperEnalotto: the price of one column of six numbers (the window sets the player's; one
    // euro, the program's price when none is set, otherwise).
    Vb::Currency colonnaSE = Vb::kCurrencyScale;
};

enum class Verifica { Valida, TroppeEstrazioni, LunghezzeNonGiocabili };

// Whether a run may start: range of at most kMassimoEstrazioni draws, every series playable
// in the game (num1min >= getNMINDASEL, num1max <= getNMAXDASEL).
[[nodiscard]] Verifica verifica(const cl_sistema &s, const cl_archivio &a, const Opzioni &o);
// The message of a system whose series cannot be played in the game.
[[nodiscard]] QString testoLunghezzeNonGiocabili(const cl_archivio &a, int gioco);
// The message of a range longer than kMassimoEstrazioni.
[[nodiscard]] QString testoTroppeEstrazioni();

// One evaluated draw.
struct Riga
{
    std::int32_t estrazione = 0;
    Vb::Currency vincita = 0; // Lotto
    Vb::Currency spesa = 0;   // Lotto
    std::array<std::int32_t, kCelle> esiti{};
};

// One draw of the range in the chart series; valida false for an inactive draw.
struct Punto
{
    std::int32_t estrazione = 0;
    Vb::Currency utile = 0;
    bool valida = false;
};

struct Risultato
{
    int gioco = 0;
    std::int32_t prima = 0;
    std::int32_t ultima = 0;
    int smin = 1; // lowest category (Lotto: play kind 1)
    int smax = kAmbetto;
    int nb = 0;   // bonus numbers that count
    bool tutte = false;
    int numeroRuote = 0; // wheels reported: 1 with "Giocata su Tutte"
    bool interrotto = false;
    std::array<std::int64_t, kCelle> frequenza{};
    std::array<std::int32_t, kCelle> ritardo{};
    std::array<std::int32_t, kCelle> ritardoStorico{};
    std::array<std::int32_t, kCelle> ultimaUscita{};
    // Lotto: by play kind, element 0 the total; SuperEnalotto: element 0 the cost of the run.
    std::array<Vb::Currency, kCelle> vinciteSorte{};
    std::array<Vb::Currency, kCelle> speseSorte{};
    std::int32_t estrazioniInUtile = 0;
    std::vector<Riga> righe;
    std::vector<Punto> grafico; // ultima - prima + 1 points

    // The cell of category s with j bonus hits (other games).
    [[nodiscard]] int cella(int s, int j) const { return (s - smin) * (nb + 1) + j; }
};

// The draws between two progress reports: (ultima - prima + 1) / 80, halves to even, at least 1.
[[nodiscard]] std::int32_t passoAvanzamento(std::int32_t prima, std::int32_t ultima);

// The run (verifica must have answered Valida). The archive's active draws are read through
// getEstrProc as the loop reaches them; Esc at a progress step gives interrotto.
[[nodiscard]] Risultato esegui(const cl_sistema &s, const cl_archivio &a, const Opzioni &o, Progress &p);

} // namespace SpoglioStorico
