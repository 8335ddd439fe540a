// Ranking of delays and presences: every formation of a size made of the game's active
// numbers, ranked by its current delay for a sorte (the smallest delay of its numbers,
// pairs or triples) or by its presences (the sum of theirs), largest or smallest first, on
// each Lotto wheel, on the selected wheels united or on every group of n of them.
//
// The values come from tables filled once before the enumeration (per wheel from the
// archive's counters, for a united set from one walk over the draws); the formations are
// built level by level in lexicographic order, each level adding only the values of its new
// number, and whole branches are cut where no formation under them can enter the ranking.
#pragma once

#include <core/nomi.h>
#include <platform/progress.h>

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;

namespace ClassificaRitardi {

enum class ModoRuote { Singole = 0, Unite = 1, NRuote = 2 };

struct Opzioni
{
    int sorte = 2;          // 1 ambata, 2 ambo, 3 terno
    bool presenze = false;  // rank presences instead of delays
    bool massimi = true;    // largest first
    int lunghezza = 5;      // numbers of a formation, 1..25
    int posizioni = 10;     // rows of the ranking, 1..100
    ModoRuote modo = ModoRuote::Singole; // the Lotto only; the other games are always united
    int nRuote = 2;         // wheels of a group (NRuote)
    bool consecutive = false; // NRuote: only groups of consecutive wheels
    bool tabellaCompleta = false;
    bool jolly = false;       // the bonus positions take part (games with a jolly)
    bool zeroMaiSortite = false; // never-drawn sub-combinations count with delay 0
    bool uniteComplete = false;  // united pairs/triples: skip draws where a wheel is missing
    std::vector<int> vincolati;  // fixed numbers every ranked formation holds
};

// One ranking row.
struct Voce
{
    QString ruote;      // "Ba", "Ba.Ca.Nz", "Tu", "Tu.Nz", or the game code
    QString formazione; // "03.17.45"
    std::int32_t ritardo = 0;
    std::int32_t dataultimo = 0;
    std::int32_t lastRuota = 0;
    QString LastPos;
    double ritMedioComb = 0.0;
    std::int32_t ritMaxComb = 0;
    std::int32_t storico = 0;
    std::int64_t frequenza = 0;
    std::int32_t datastorico = 0;
    std::int32_t ur = 0;
};

struct Risultato
{
    std::vector<Voce> righe; // the filled rows, best first
    bool interrotto = false;
    int numeroRuote = 1;     // wheels of the searched set (Singole: selected wheels 1..10)
    // A failure that ended the search (0: none), with its description; the rows are then empty.
    int errore = 0;
    QString descrizioneErrore;
};

// Why a search is refused before it starts.
enum class Rifiuto {
    Nessuno,
    VincoliOltreLunghezza, // more fixed numbers than a formation holds
    AttiviInsufficienti,   // fewer active numbers than a formation holds
    RuoteInsufficienti,    // "n Ruote" with fewer selected wheels than n
    SorteOltreLunghezza,   // a formation shorter than the sorte
    PresenzeTerno,         // presences of terni beyond 10 numbers
};
[[nodiscard]] Rifiuto Verifica(const Opzioni &o, int attivi, int ruoteSelezionate);

// The archive's counters the search reads for the sorte, counted when not counted yet.
void PreparaArchivio(cl_archivio &a, int sorte, Progress &p = NullProgress::instance());

// The ranking over the archive's range, active draws, active numbers and (Lotto) selected
// wheels; then the complete table when asked and not interrupted. Memory running out ends
// it with error 7.
[[nodiscard]] Risultato Cerca(const cl_archivio &a, const Opzioni &o,
                              Progress &p = NullProgress::instance());

// The wheels text of a set of wheels 1..11: "Ba.Ca.Fi", "Tu", "Tu.Nz", "Mi.Nz".
using Principale::SiglaRuote;
// The positions of a game without wheels that take part: the main ones, the bonus ones
// with the jolly.
[[nodiscard]] int PosizioniGioco(const cl_archivio &a, const Opzioni &o);
// A group of n wheels is consecutive when its wheels follow one another (Ve and Nz too).
[[nodiscard]] bool Consecutivo(const std::array<bool, 12> &ruote, int n);
// The ranked key of a row.
[[nodiscard]] inline std::int64_t Chiave(const Voce &v, bool presenze)
{
    return presenze ? v.frequenza : v.ritardo;
}

} // namespace ClassificaRitardi
