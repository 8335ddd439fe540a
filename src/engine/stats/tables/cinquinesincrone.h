// The synchronous quintuples filter of the Lotto: the five numbers of one wheel in one draw
// qualify by a filter (two or three numbers with equal delay at extraction, four even or odd
// numbers, two or three numbers of one cadenza, a chosen sum, or always). Per wheel: the
// qualifying quintuples, the current and longest run of quintuples without one, the pattern
// count, and the longest wait before a qualifying quintuple fell (one of its played numbers
// came out again on the wheel in a later draw, any position, active or not); and the
// qualifying quintuples not fallen by the end of the range.
//
// The quintuples are those of the active draws of the range in which the wheel was drawn, on
// all eleven wheels whatever the selection. The run recomputes the archive's delays at
// extraction (AggiornaRitEstr).
#pragma once

#include <platform/progress.h>

#include <array>
#include <vector>

class cl_archivio;

namespace CinquineSincrone {

enum Filtro {
    NessunFiltro = 0,
    DueSincroni = 1,
    TreSincroni = 2,
    QuattroPari = 3,
    QuattroDispari = 4,
    DueInCadenza = 5,
    TreInCadenza = 6,
    SommaPredefinita = 7,
};

struct Opzioni
{
    int filtro = NessunFiltro;
    int somma = 227;        // the chosen sum of SommaPredefinita
    bool ristretto = false; // only the marked numbers are played (not with SommaPredefinita)
};

struct Ruota
{
    int contate = 0;         // quintuples counted
    int qualificate = 0;
    int gapCorrente = 0;     // quintuples since the last qualifying one
    int gapMassimo = 0;      // longest gap closed by a qualifying quintuple
    int estrazioneGap = 0;   // draw of the quintuple that closed it, 0 = none
    int schemi = 0;          // pattern count (pairs, triples, even or odd numbers)
    int attesaMassima = 0;   // longest wait (k - 1) before a fall, or of one not fallen
    std::vector<int> somme;  // SommaPredefinita: the most frequent sums 15..440, ascending
    int frequenzaSomma = 0;  // and their count
};

// A qualifying quintuple not fallen by the end of the range.
struct DaSfaldare
{
    int estrazione = 0;
    int ruota = 0;
    std::array<int, 5> numeri{};
    std::array<bool, 5> segnati{};
    int ritardo = 0;               // finric - estrazione
    std::array<int, 5> ritardiEstrazione{};
};

struct Risultato
{
    std::array<Ruota, 12> ruote{}; // 1..11
    std::vector<DaSfaldare> daSfaldare; // draw order, then wheel order
};

// Progress is reported; Esc does not stop the run.
void Calcola(cl_archivio &a, const Opzioni &o, Risultato &r, Progress &progresso = NullProgress::instance());

} // namespace CinquineSincrone
