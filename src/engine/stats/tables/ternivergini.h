// Never-drawn triples of the Lotto (terni vergini).
//
// Per pair: the triples none of whose three pairs came out on the selected wheels in the
// active draws of the range, each with its statistics as an ambata play of its three numbers
// on those wheels (delay, hits, record delay plus RitStorico, as clFormazione::calcolaStat
// gives them), taken from the counted draws in which each number came out.
//
// On all wheels: the triples of the selected numbers followed on the ten regional wheels
// together; a triple falls at its first appearance in the range (on the lowest wheel of that
// draw); the virgin triples are those never fallen, listed with the delays of their numbers.
// The draw counter advances on the active draws in which a selected wheel was drawn; a
// selected number's delay counts from its last appearance on wheels 1..10.
//
// Both lists come out in lexicographic order and may be limited to a head number. Triples
// are numbered as Principale::IndiceTerni numbers them.
#pragma once

#include <platform/progress.h>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;

namespace TerniVergini {

constexpr int kTerni = 117480;
constexpr int kTerniCapogioco = 3916; // C(89, 2)
// Most triples the list on all wheels shows.
constexpr int kMassimoElenco = 20000;

// The index 1..117480 of a triple a < b < c (the numbering of Principale::IndiceTerni).
[[nodiscard]] int Indice(int a, int b, int c);

struct TernoAmbo
{
    int a = 0, b = 0, c = 0;
    int ritardo = 0;
    long long frequenza = 0;
    int storico = 0; // with RitStorico
};

struct RisultatoAmbo
{
    std::vector<TernoAmbo> terni;
    bool interrotto = false; // Esc during the listing
};

// capogioco 0 = every triple; wheels: the archive's selection. The listing stops on Esc
// (polled once per first number).
void PerAmbo(const cl_archivio &a, int capogioco, RisultatoAmbo &r, Progress &progresso = NullProgress::instance());

struct TernoTutte
{
    int a = 0, b = 0, c = 0;
    std::array<int, 3> ritardi{};
};

struct EstrazioneTutte
{
    int estrazione = 0;
    int sfaldati = 0;  // triples fallen in this draw
    int cumulata = 0;  // fallen so far
};

struct RisultatoTutte
{
    int totale = kTerni;          // triples followed
    int contatore = 0;            // counted draws
    std::vector<EstrazioneTutte> estrazioni; // one per active draw of the range
    std::array<int, 11> cadute{};     // per wheel 1..10, index 0 the total
    std::array<int, 11> ritardo{};    // counted draws since the wheel's (0: any) latest fall
    std::array<int, 11> storico{};    // longest gap between falls (without RitStorico)
    std::array<int, 91> ritardoNumero{};
    std::vector<TernoTutte> terni;
    bool troppi = false;     // more than kMassimoElenco virgin triples: the listing stopped
    bool interrotto = false; // Esc during the listing

    // "Attesi" of a draw: the triples not fallen before it, in hundredths of the followed.
    [[nodiscard]] double attesi(int cumulataPrecedente) const
    {
        return double(totale - cumulataPrecedente) * 100.0 / double(totale);
    }
};

void ATutte(const cl_archivio &a, int capogioco, RisultatoTutte &r, Progress &progresso = NullProgress::instance());

} // namespace TerniVergini
