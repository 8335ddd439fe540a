// Spy numbers. "Formazione Spia": every active draw in which a spy formation comes out with
// at least a sorte at the detection positions (Lotto: on a detection wheel) is a spy event;
// each event whose delay lies in a window opens a cycle of draws watched at the
// verification positions (Lotto: on the verification wheels tied to the detection wheel),
// and every selected number, pair or triple (the candidates) is counted in the cycles.
// "Estrazioni Spia": a forecast for the draw after the range, from where the numbers of the
// last draws stood before.
#pragma once

#include <stats/search/grigliarisultato.h>
#include <stats/search/ricercaformazioni.h>

#include <platform/progress.h>

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;

namespace RicercaArchivio {

// Most draw positions of a game (10eLotto 20).
constexpr int kPosizioniSpia = 20;

struct ParametriSpia
{
    QString formazione;                  // the spy formation
    int sorte = 1;                       // the spy event's sorte (10eLotto: 0 = none of the numbers)
    int durata = 1;                      // cycle length 1..72
    int offset = 1;                      // -36..36
    QString ritardoMinimo = QStringLiteral("0"), ritardoMassimo; // the delay boxes as typed
    int tipo = 1;                        // candidates: 1 numbers, 2 pairs, 3 triples
    bool saltaRilevamento = false;       // "Salta estrazione di rilevamento"
    bool tutteVerifica = true;           // "Usa tutte le estrazioni disponibili per la verifica"
    bool interrompi = false;             // "Interrompi ciclo su rip. evento generatore"
    std::array<bool, kPosizioniSpia + 1> rilevamento{}; // positions 1..20
    std::array<bool, kPosizioniSpia + 1> verifica{};
    // Lotto: (i, 0) wheel i detects; (i, j) an event on wheel i is verified on wheel j.
    std::array<std::array<bool, 12>, 12> ruote{};
};

struct CandidatoSpia
{
    std::int32_t presenze = 0;       // cycles in which it came out
    std::int32_t frequenze = 0;      // all its outs in the cycles
    std::int32_t ultimoEvento = 0;   // draws with counted events when it last came out
    std::int32_t ritardoStorico = 0;
    std::int32_t ultimaUscita = 0;   // draw of its last out, 0 none
    std::int32_t ciclo = 0;          // the cycle of its last out (marks presence in a cycle)
};

// One row of the cycles grid: 0 where a cell stays empty (durata -1).
struct CicloSpia
{
    std::int32_t ruota = 0;          // detection wheel (Lotto), 0 for the other games
    std::int32_t rilevamento = 0;
    std::int32_t inizio = 0;
    std::int32_t fine = 0;
    std::int32_t durata = -1;
};

struct RisultatoSpia
{
    ParametriSpia parametri;
    int gioco = 0;
    int nn = 90;
    int quantiFormazione = 0;
    int ritardoMinimo = 0, ritardoMassimo = 0;
    std::vector<bool> numeriSel;            // 1..nn
    std::vector<CandidatoSpia> candidati;   // by candidate index 1..C
    std::vector<CicloSpia> cicli;
    std::int64_t eventiTotali = 0, freqTotale = 0, eventiValidi = 0, freqValida = 0;
    std::int32_t estrazioniConEvento = 0;
    std::int32_t ritardoEvento = 0;
    bool interrotta = false;                // stopped by the user: the counts so far
    int ultimaEsaminata = 0;
};

// The checks in their order, then the scan. A refusal carries its message (an empty one
// when the archive's own selection check has shown it).
Verifica CercaSpia(const cl_archivio &a, const ParametriSpia &p, RisultatoSpia &r,
                   Progress &progresso = NullProgress::instance());

// The candidate index of a number, pair or triple (numbers in any order).
[[nodiscard]] int IndiceCandidatoSpia(int tipo, int a, int b = 0, int c = 0);

// The results grid: the numbers, every selected pair, or the 50 triples with most presences;
// sorted on "Pres." descending.
[[nodiscard]] GrigliaRisultato GrigliaSpia(const cl_archivio &a, const RisultatoSpia &r);
// The cycles grid.
[[nodiscard]] GrigliaRisultato GrigliaCicliSpia(const cl_archivio &a, const RisultatoSpia &r);
// The five lines of the summary (CR LF between them); a stopped scan adds a line.
[[nodiscard]] QString SommarioSpia(const cl_archivio &a, const RisultatoSpia &r);

// "Estrazioni Spia": counts by (position 1..NE + NB, number 1..NN).
struct RisultatoEstrazioniSpia
{
    int gioco = 0;
    int precedenti = 1; // h
    int ruota = 1;      // Lotto
    int posizioni = 5;  // NE + NB (Lotto 5)
    int ne = 5;
    int nb = 0;
    int nn = 90;
    int finric = 0;
    std::vector<std::vector<std::int32_t>> conteggi; // [position][number]
};
void CercaEstrazioniSpia(const cl_archivio &a, int precedenti, int ruota, RisultatoEstrazioniSpia &r,
                         Progress &progresso = NullProgress::instance());
// The forecast table of the selected numbers, sorted on "Tot" descending.
[[nodiscard]] GrigliaRisultato GrigliaEstrazioniSpia(const cl_archivio &a, const RisultatoEstrazioniSpia &r);
[[nodiscard]] QString RapportoEstrazioniSpia(const cl_archivio &a, const RisultatoEstrazioniSpia &r);

} // namespace RicercaArchivio
