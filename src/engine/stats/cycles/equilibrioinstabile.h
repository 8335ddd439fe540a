// The unstable equilibrium: the pairs or triples of the selected numbers ranked by how many
// consecutive cycles, up to the latest complete one, their members have been drawn equally
// often, with the longest such run they had before. The counted draws are cut into cycles of
// L draws once for each starting offset 0..L - 1 (a partition), and each formation keeps the
// best of the partitions examined.
#pragma once

#include <platform/progress.h>

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class cl_archivio;

namespace EquilibrioInstabile {

struct Opzioni
{
    bool terzine = false;           // "Terzine" (pairs otherwise)
    bool unite = false;             // Lotto: the selected wheels summed ("Unite")
    int durata = 18;                // L, counted draws of a cycle, 1..36
    int minimo = 0;                 // m, presences of a balanced cycle, 0..5
    bool jolly = false;             // the bonus number counts (games other than the Lotto)
    bool soloCompleti = false;      // only the partitions whose last cycle is complete
    bool equilibrioAttuale = false; // the current cycle, when incomplete, balanced too
};

// One partition: the counted draws from iniric + offset on, cut into cycles of L.
struct Partizione
{
    int prima = 0;                 // iniric + offset
    std::vector<int> cicloDi;      // draws prima..finric: the cycle, 0 for a draw not counted
    int numeroCicli = 0;           // cycles begun
    int posizioneAttuale = 0;      // counted draws of the current cycle, 1..L (L: complete)
    int inizioUltimoCiclo = 0;     // first and last draw of the last complete cycle, 0 for none
    int fineUltimoCiclo = 0;

    [[nodiscard]] int ciclo(int e) const
    {
        return e >= prima && e < prima + int(cicloDi.size()) ? cicloDi[std::size_t(e - prima)] : 0;
    }
};

// A draw of the range counts when it is active and, on the Lotto, a selected wheel was drawn.
[[nodiscard]] bool Contata(const cl_archivio &a, int estrazione);
[[nodiscard]] Partizione CostruisciCicli(const cl_archivio &a, int durata, int offset);

// A row of the ranking.
struct Riga
{
    std::array<int, 3> numeri{};    // ascending; the third 0 for a pair
    int ruota = 0;                  // 1..11 in separate mode, 0 otherwise
    int cicliEq = 0;                // R: balanced complete cycles ending with the last one
    int storico = 0;                // S: the longest run an unbalanced cycle ended
    int posizioneAttuale = 0;
    int inizio = 0, fine = 0;       // the last complete cycle (0: none in the partition)
    QString dettaglio;              // "2,1,3,(1-1)"
    std::array<int, 3> frequenze{}; // occurrences of each member in the partition
    int offset = 0;                 // the partition the row comes from

    [[nodiscard]] int membri() const { return numeri[2] == 0 ? 2 : 3; }
};

struct Risultato
{
    std::vector<Riga> righe;        // at most 20, longest runs first, equal runs in order
    bool interrotta = false;        // Esc at the start of a partition
    bool senzaEstrazioni = false;   // a partition without any counted draw stopped the work
    int partizioniEsaminate = 0;
};

// The whole computation. Esc (the progress) is read at the start of each partition.
[[nodiscard]] Risultato Elabora(const cl_archivio &a, const Opzioni &opzioni,
                                Progress &progresso = NullProgress::instance());

// The table's header: "Pos.", "Coppia" or "Terzina", .. "F1", "F2" and for triples "F3".
[[nodiscard]] QStringList Intestazione(bool terzine);
// The text of column 1.. of a row (column 0, the rank, is the window's).
[[nodiscard]] QString Cella(const cl_archivio &a, const Opzioni &opzioni, const Riga &riga, int colonna);
// "Durata ciclo: 18 estrazioni"
[[nodiscard]] QString TitoloDurata(int durata);

inline const QString kInterrotta = QStringLiteral("Elaborazione interrotta dall'utente.");
inline const QString kIncompleti = QStringLiteral("I dati riportati sono incompleti.");
inline const QString kSenzaEstrazioni = QStringLiteral(
    "Impossibile procedere con l'elaborazione. Verificare che le estrazioni siano presenti per tutte le ruote "
    "selezionate nell'intervallo impostato e riprovare.");

} // namespace EquilibrioInstabile
