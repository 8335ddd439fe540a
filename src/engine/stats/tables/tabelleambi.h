// Delay and frequency tables of the pairs of selected numbers: the combined table (one
// stream of counted draws: a game, or the selected Lotto wheels together) with current
// delay, position delay, record delay, frequency and the draws of the latest and record
// hits; and the Lotto table by wheel of one measure, with an all-wheels column.
//
// A pair is always (a, b) with a < b; pairs live in flat arrays by rank (Rango). Hits of one
// draw (of one wheel) over the active positions: Ambo, both numbers drawn and selected;
// Ambata, a selected number drawn hits its pairs with every other selected number (a draw
// holding both numbers hits the pair twice). Every hit adds to the frequency; the later
// hits of the same draw leave the delays alone.
#pragma once

#include <platform/progress.h>

#include <QList>
#include <QString>

#include <array>
#include <vector>

class cl_archivio;

namespace TabelleAmbi {

enum Sorte { Ambata = 1, Ambo = 2 };
// Measures of the table by wheel.
enum Misura { Ritardo = 0, Storico = 1, Frequenza = 2 };

// Rank 1..nn(nn-1)/2 of pair a < b among the pairs of nn numbers, ascending by a then b.
[[nodiscard]] inline int Rango(int a, int b, int nn)
{
    return (a - 1) * (2 * nn - a) / 2 + (b - a);
}
[[nodiscard]] inline int QuantiAmbi(int nn) { return nn * (nn - 1) / 2; }

// The filter of the list: 0 none, 1..nn head number, nn+1 sum nn, nn+2 twins, nn+3 pure
// reversibles (10x+y with 10y+x).
[[nodiscard]] bool InFiltro(int a, int b, int filtro, int nn);
// The status text of a filter with n pairs listed: "Capogioco 7 [89 ambi elencati]".
[[nodiscard]] QString TestoFiltro(int filtro, int nn, int n);
// The numbers a pair table covers: getNN, but the Euro numbers' range (getNNX) on the
// EuroJackpot when one of its Euro positions is active.
[[nodiscard]] int NumeriAmbi(const cl_archivio &a, const QList<bool> &posizioniAttive);

struct Opzioni
{
    QList<bool> posizioniAttive; // 1..NE+NB+NX (index 0 unused); empty = positions 1..NE
    int filtro = 0;
    int sorte = Ambo;
};

enum class Esito { Ok, CapogiocoNonSelezionato, Interrotto };

// One listed pair of the combined table.
struct DatiAmbo
{
    int a = 0, b = 0;
    int Rc = 0;  // current delay
    int RP = 0;  // position delay
    int Sto = 0; // longest delay ended by a hit
    int Fre = 0; // hits
    int estrazioneUltima = 0;  // draw of the latest hit, 0 = none
    int estrazioneStorico = 0; // draw whose hit ended the record (the earlier of equals), 0 = none
};

struct TabellaCombinata
{
    int nn = 0;
    int contatore = 0;       // counted draws
    std::vector<DatiAmbo> ambi;  // the pairs of selected numbers passing the filter, a then b
};

// The combined table: the game's counted draws (Lotto: those in which a selected wheel was
// drawn, its selected wheels together; another game: those drawn). It reports progress but
// is not stopped by it.
Esito CalcolaCombinata(const cl_archivio &a, const Opzioni &o, TabellaCombinata &t,
                       Progress &progresso = NullProgress::instance());

// One listed pair of the table by wheel: per column w = 0 all ten regional wheels (counted
// in active draws), 1..10 the regional wheels, 11 the Nazionale (each counted in the
// active draws in which it was drawn).
struct AmboRuote
{
    int a = 0, b = 0;
    std::array<int, 12> Rc{};
    std::array<int, 12> Sto{};
    std::array<int, 12> Fre{};
    [[nodiscard]] int valore(int misura, int w) const
    {
        return misura == Ritardo ? Rc[std::size_t(w)] : misura == Storico ? Sto[std::size_t(w)] : Fre[std::size_t(w)];
    }
};

struct TabellaRuote
{
    std::array<int, 12> contatore{};
    std::vector<AmboRuote> ambi;
};

// The Lotto table by wheel, whatever the wheels selected; Esc (progress) stops it.
Esito CalcolaPerRuota(const cl_archivio &a, const Opzioni &o, TabellaRuote &t,
                      Progress &progresso = NullProgress::instance());

} // namespace TabelleAmbi
