// The special-pairs search on two Lotto wheels: in every active draw, an ambo on one
// selected wheel and an ambo on a later selected wheel that stand in a chosen relation
// (same sum, cyclometric distance or difference along a direction; two ambi of twins; two
// ambi each made of a number and its partner). Every match is a hit; the delay counts the
// active draws since the last draw holding a match.
#pragma once

#include <stats/search/grigliarisultato.h>
#include <stats/search/ricercaformazioni.h>

#include <platform/progress.h>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;

namespace RicercaArchivio {

// The relations, in the order of the window's options.
enum class RelazioneAmbi {
    StessaSomma = 0,
    StessaDistanza = 1,
    StessaDifferenza = 2,
    Vertibili = 3,
    Gemelli = 4,
    Simmetrici = 5,
    Diametrali = 6,
    Complementari = 7,
};

struct ParametriAmbi
{
    int relazione = 0;                 // RelazioneAmbi
    std::array<bool, 3> direzioni{};   // Orizzontale, Verticale, Diagonale (relations 0..2)
    bool prefissato = false;           // "Valore prefissato:"
    int valore = 0;                    // the prefixed value
    bool fuori90 = false;              // relation 0
    bool isotopi = false;              // same positions on both wheels
    bool vertibiliEstesi = false;      // relation 3: twins, tens and units have partners too
    std::array<bool, 12> ruote{};      // wheels 1..11
};

struct RisultatoAmbi
{
    ParametriAmbi parametri;
    int ritardo = 0;              // active draws since the last draw with a match
    int storico = 0;              // the largest delay closed by a draw with a match
    std::int64_t frequenza = 0;   // matches
    bool interrotta = false;      // stopped by the user: the matches found so far
    int ultimaEsaminata = 0;      // the last draw examined
    // One hit per match: ruota = first wheel, ruota2 = second wheel, dati = p1, p2, q1, q2.
    std::vector<Uscita> uscite;
    // Relations 0..2, per hit: the direction (0 O, 1 V, 2 D) and the common value.
    std::vector<std::array<std::uint8_t, 2>> valori;
};

// True for the relations read along a direction (sum, distance, difference).
[[nodiscard]] bool RelazioneConDirezione(int relazione);
// The partner of x under relation 3, 5, 6 or 7; 0 when x has none.
[[nodiscard]] int Corrispondente(int relazione, int x, bool vertibiliEstesi);
// "Ambi Stessa Somma Orizzontale o Verticale", "Ambi Gemelli", ...
[[nodiscard]] QString DescrizioneAmbi(const ParametriAmbi &p);

// The search over the Lotto archive's range. Refused (with its message) when a relation
// read along a direction has no direction ticked, or fewer than two wheels are selected.
// Esc ends the scan and keeps the matches found so far (interrotta set).
Verifica CercaAmbi(const cl_archivio &lotto, const ParametriAmbi &p, RisultatoAmbi &r,
                   Progress &progresso = NullProgress::instance());

// The hit list: "Id", "Estr", date, "R 1", "Ambo 1", "Pos 1", "R 2", "Ambo 2", "Pos 2",
// the value column (relations 0..2: "Somma", "Dist", "Diff") and "Rit".
[[nodiscard]] GrigliaRisultato ListaAmbi(const cl_archivio &lotto, const RisultatoAmbi &r);
// The report: the search, the wheels, Isotopi, the interval and the three counters.
[[nodiscard]] GrigliaRisultato RapportoAmbi(const cl_archivio &lotto, const RisultatoAmbi &r);

} // namespace RicercaArchivio
