// Greedy reduction at a guaranteed prize: every target still short of prizes, walked in
// lexicographic order, gets a column made of its positions and random further positions.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace generatore {

class cl_DatiGeneratore;
class FonteCasuale;

// Items of the optimisation list.
enum class Ottimizzazione { Nessuna = 0, Primato1 = 1, Primato2 = 2, MistoOrtogonale = 3 };
// Sources of the columns.
enum class Sorgente { Integrali = 0, File = 1, Matrici = 2 };

enum class EsitoRiduzione {
    Completata,       // ran to its end, complete or interrupted
    Ortogonale1,      // "opzioneortog1": the mixed orthogonal system needs i = g
    Ortogonale2,      // "opzioneortog2": the mixed orthogonal system needs the integral source
    MemoriaRifiutata, // the memory question was answered No
    MemoriaEsaurita,  // the coverage counts could not be allocated
};

struct ParametriRiduzione
{
    Ottimizzazione ottimizzazione = Ottimizzazione::Nessuna;
    Sorgente sorgente = Sorgente::Integrali;
    int livelloOttimizzazione = 1; // slider 1..100, mixed orthogonal system only
    // Asked when the targets exceed SogliaDomandaMemoria; gets the megabytes; true goes on.
    std::function<bool(double)> domandaMemoria;
    // The start columns of a file or matrix source, in positions (0 = empty slot); stored and
    // counted before the greedy construction.
    std::vector<std::vector<int>> colonneIniziali;
    // Runs the record search chosen (after the greedy construction, when k < v).
    std::function<void(Ottimizzazione)> ricercaPrimato;
};

class cl_Riduzione
{
public:
    cl_Riduzione(cl_DatiGeneratore &dati, FonteCasuale &caso) : m_d(dati), m_caso(caso) {}

    // Empties the store first. `ottimizzazione` may be corrected to Primato1 ("algoritmo2").
    EsitoRiduzione Riduci(ParametriRiduzione &parametri);
    // True when Riduci moved algorithm 2 to algorithm 1.
    [[nodiscard]] bool algoritmoCorretto() const { return m_corretto; }

    // Adds columns holding every position no column holds.
    void CompletaNumeri();

private:
    int ProssimoTarget(int d);
    // The step on the target m_target[1..i], of rank r.
    bool PassoRiduzione(std::int64_t r);
    void costruisciCandidata(int lunghezza);
    bool prefissoCoperto(int d) const;
    void memorizzaIniziali(const std::vector<std::vector<int>> &colonne);

    cl_DatiGeneratore &m_d;
    FonteCasuale &m_caso;
    int m_target[11] = {};
    bool m_ortogonale = false;
    int m_livello = 1;
    bool m_corretto = false;
};

// The theoretical lower bound of an orthogonal development:
// C(v, g) / C(i - 1, g - 1) / C(k, g) * (v - i + 1) / (v - g + 1); 0 on a division by zero.
[[nodiscard]] double LimiteTeoricoOrtogonale(int v, int k, int g, int i);
// The column count a record search aims at: the bound rounded up (0 when there is none).
[[nodiscard]] std::int64_t ObiettivoColonne(double limite);

// CLng((1 - percentuale) * daCoprire), halves to even.
[[nodiscard]] std::int64_t ScopertiAmmessi(double percentuale, std::int64_t daCoprire);

} // namespace generatore
