// Recent delays ("Ritardi Recenti"): for every selected number of a game, or every pair of
// selected numbers, its current delay and the delays that closed its latest hits, walking
// from the range's last draw back to draw 1 (before the range's start too), with their sum
// and spread.
//
// A draw counts when it is active and, on the Lotto, a selected wheel was drawn in it; a
// hit is a counted draw in which one selected wheel (another game: the draw's main numbers,
// the Jolly with `jolly`) holds the number, one of the pair ("per ambata") or both of it
// ("per ambo"). One backward pass serves every item: each keeps the count of counted draws
// at its latest hit.
#pragma once

#include <platform/progress.h>

#include <QStringList>

#include <cstdint>
#include <vector>

class cl_archivio;

namespace RitardiRecenti {

enum class Modo { Numeri = 0, CoppieAmbata = 1, CoppieAmbo = 2 };

struct Opzioni
{
    Modo modo = Modo::Numeri;
    int capogioco = 0;     // pairs only: the head number every pair holds (0 = none)
    int valori = 10;       // values summed (1..30)
    bool sommaAttuale = false; // the current delay is one of the summed values
    bool jolly = false;    // the bonus numbers (SuperEnalotto's Jolly) count as hits
};

// Delay columns of a run: the summed values less the current delay when it is summed.
[[nodiscard]] inline int Colonne(const Opzioni &o) { return o.valori - (o.sommaAttuale ? 1 : 0); }

struct Riga
{
    int a = 0, b = 0; // b = 0 for a single number
    // Element 0 the current delay, element i the delay closed by the i-th latest hit; -1
    // where the archive does not reach (k + 1 elements).
    std::vector<std::int32_t> lista;
    std::int32_t somma = 0;
    std::int32_t maxMin = -1; // -1: no value summed
};

struct Risultato
{
    int k = 0; // delay columns
    std::vector<Riga> righe;
    bool interrotto = false; // stopped with Esc: no row
};

[[nodiscard]] Risultato Calcola(const cl_archivio &a, const Opzioni &o,
                                Progress &progresso = NullProgress::instance());

// The cells of a row: label ("7" or "07.12"), delay columns oldest first ("-" out of reach),
// "Att.", "So.", "Max-min" ("-" without a summed value).
[[nodiscard]] QStringList Testi(const Riga &r, int k);
// The headers: "Num." or "Ambo", "1".."k", "Att.", "So.", "Max-min".
[[nodiscard]] QStringList Intestazioni(Modo modo, int k);

} // namespace RitardiRecenti
