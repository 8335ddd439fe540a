// The super-frequent formation of the selected numbers over the cycles of a game: each
// number's presences cycle by cycle, the numbers ranked by the share of cycles in which they
// appear, then removed one at a time, the weakest first, while the rest still reaches the
// minimum frequency in the guaranteed share of the whole cycles. Also the per-number cycle
// statistics and the formation's hits draw by draw. Everything reads one copy of the draws.
#pragma once

#include "cicliformazioni.h"

#include <archives/cl_archivio.h>
#include <platform/progress.h>

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace SuperFrequenti {

struct Opzioni
{
    int sorte = 1;           // s: formation numbers that must come out together (0..10)
    int presenzeMin = 1;     // minimum frequency of a covered cycle, 1..10
    int garanzia = 100;      // share of the whole cycles to cover, in percent (50..100)
    int durata = 10;         // the cycles' length: the test reads at most this many draws of a cycle
    // Draw positions taken into account, 1..getNE (Lotto 1..5); index 0 unused.
    std::array<bool, 21> posizioni{};
};

// Numbers 1..90 of a formation; index 0 unused.
using Formazione = std::array<bool, 91>;

// What the formation test reads, laid out once: the selected wheels (Lotto) or the game's
// columns, the active positions, the binomial coefficients C(h, s).
struct Dati
{
    const cl_archivio *archivio = nullptr;
    Archivi::MatriceEstrazioni matrice; // the copy of the draws
    const CicliFormazioni::Cicli *cicli = nullptr;
    Opzioni opzioni;
    int nn = 90;
    bool lotto = true;
    std::vector<int> ruote;     // selected wheels 1..11 (Lotto), {0} otherwise
    std::vector<int> posizioni; // active positions
    // Per selected wheel (element of ruote), the cells of its active positions in a draw's row.
    std::vector<std::vector<int>> celle;
    Formazione selezionati{};                 // getNumero 1..NN
    std::array<std::int64_t, 21> binomiale{}; // C(h, s), 0 when h < s
};

[[nodiscard]] Dati Prepara(const cl_archivio &a, const CicliFormazioni::Cicli &cicli, const Opzioni &opzioni);

// Presences of each selected number in each cycle: (numero * (numCicli + 1) + ciclo), cycle
// 0 the total. A number drawn on two selected wheels of one draw counts twice.
struct Presenze
{
    int numCicli = 0;
    std::vector<int> valori;
    [[nodiscard]] int at(int numero, int ciclo) const
    {
        return valori[std::size_t(numero * (numCicli + 1) + ciclo)];
    }
};

[[nodiscard]] Presenze RilevaPresenze(const Dati &d, Progress &progresso = NullProgress::instance());

// Share of the cycles in which each number 1..NN is present (0 for a number not selected).
[[nodiscard]] std::vector<double> QuoteCicli(const Dati &d, const Presenze &p);

// The selected numbers in rank order (element r - 1 for rank r): the most cycles first, ties
// going by the total presences, an exact tie to the higher number; the rounded best key is
// what a later number is compared with.
[[nodiscard]] std::vector<int> Graduatoria(const Dati &d, const Presenze &p);

// The formation test: each cycle's frequency (sum of C(h, s) over its first `durata` draws
// and each wheel, h the formation numbers drawn there) into frequenze (cycle 1..numCicli at
// element c - 1) and their sum into totale; true when the share of whole cycles reaching
// the minimum is at least the guarantee. No whole cycle: false. With tutti unset and a 100 %
// guarantee the test stops at the first whole cycle under the minimum.
bool VerificaFormazione(const Dati &d, const Formazione &f, std::vector<int> &frequenze, std::int64_t &totale,
                        bool tutti = false);

struct Risultato
{
    Presenze presenze;
    std::vector<double> quote;     // per number 0..NN
    std::vector<int> graduatoria;  // the ranking before the reduction
    Formazione formazione{};       // the resulting formation
    int selezionati = 0;           // nsel
    int numeriFormazione = 0;
    std::int64_t frequenzaTotale = 0;
    std::vector<int> frequenze;    // of each cycle, from the final evaluation over every cycle
    bool ridotta = false;          // at least one number removed ("Riduzione fallita" otherwise)
    bool interrotta = false;       // Esc stopped the reduction
};

// Presences, ranking, reduction and the final evaluation over every cycle. The reduction
// keeps each cycle's frequency and each wheel-draw's count of formation numbers and tries a
// removal from the removed number's appearances only. Esc (the progress) is read at the start
// of each pass of the reduction.
[[nodiscard]] Risultato Cerca(const Dati &d, Progress &progresso = NullProgress::instance());

// A number's row of the frequencies table.
struct StatisticaNumero
{
    int numero = 0;
    int fre = 0;   // presences in all cycles
    int cpos = 0;  // cycles with a presence
    int cneg = 0;  // cycles without
    int cnsMx = 0; // longest run of cycles with a presence
    int cnsAt = 0; // the run ending with the last cycle
};

[[nodiscard]] StatisticaNumero Statistica(const Presenze &p, int numero);

// One row of the successes list: a draw of a cycle and the formation numbers drawn in it.
struct Successo
{
    int estrazione = 0;
    int posto = 0;  // place of the draw in its cycle (1 when the cycle changes)
    int ciclo = 0;
    QString data;   // StrData of the draw
    QString testo;  // "     12.45 Ba" per wheel, or "     3.17 - SuperEnalotto"
    [[nodiscard]] QString estrCiclo() const { return QStringLiteral("%1, ciclo %2").arg(posto).arg(ciclo); }
};

[[nodiscard]] std::vector<Successo> ElencaSuccessi(const Dati &d, const Formazione &f,
                                                  Progress &progresso = NullProgress::instance());

// The formation's numbers ascending, two digits each, joined by ".".
[[nodiscard]] QString TestoFormazione(const Formazione &f);

} // namespace SuperFrequenti
