// Delay and frequency statistics of the drawn numbers: one pass over the counted draws of
// an archive's active range (per wheel and for the selected wheels together on the Lotto),
// the latest completed delays with their mean and deviation, the texts of the fifteen
// measures, the heads of the delay ranking per wheel and the per-position table.
//
// A draw is counted when it lies in iniric..finric, is active and, on the Lotto, at least
// one selected wheel was drawn in it (on another game, when it was drawn: the 10eLotto has
// no draw where the Lotto of the day lacks a wheel); one Lotto wheel counts only the counted
// draws in which it was drawn. Delays count counted draws only.
#pragma once

#include <platform/progress.h>

#include <QList>
#include <QString>

#include <array>
#include <vector>

class cl_archivio;

namespace TabelleEstratti {

// The fifteen measures (MisuraStatistica), 1-based as in the column settings.
enum Misura {
    Rc = 1, RP, StoRP, RPsuRc, Sto, Fre, RcsuFre, RcsuSto, UR, Rm, ICs, IR, mUR, DataUlt, DataSto
};
constexpr int kMisure = 15;

// Abbreviation (column header and settings key) and long name of a measure 1..15.
[[nodiscard]] QString SiglaMisura(int misura);
[[nodiscard]] QString NomeMisura(int misura);
[[nodiscard]] bool MisuraData(int misura);

// The kinds of table of the window (ModoTabella), in the order of its list.
enum ModoTabella { Classica = 0, DettaglioRuote = 1, Top10 = 2, Top11 = 3, EstrattiDeterminati = 4 };

// One number on one wheel.
struct Cella
{
    int Rc = 0;    // current delay
    int Sto = 0;   // longest completed delay
    int Fre = 0;   // hits
    int UR = 0;    // the delay ended by the last hit
    int RP = 0;    // current position delay
    int StoRP = 0; // longest completed position delay
    int estrazioneUltima = 0;  // draw of the last hit, 0 = none
    int estrazioneStorico = 0; // draw of the hit that ended the longest delay, 0 = none
    double ICs = 0; // Rc x Fre / the row's counted draws (Rc over the mean delay Rm)
    double IR = 0;  // deviation of the latest delays
    double mUR = 0; // mean of the latest delays
};

struct Opzioni
{
    // Active draw positions, indexed 1..NE+NB+NX (index 0 unused); empty = positions 1..NE.
    QList<bool> posizioniAttive;
    // Latest delays for IR and mUR (5..34).
    int k = 5;
};

struct Statistiche
{
    int gioco = 0;
    int nn = 0;     // numbers 1..nn covered
    int ruote = 1;  // 12 on the Lotto (0 = the selected wheels together), else 1
    int attive = 0; // A: active draws of the range
    // Counted draws per row: wheel 1..11, the selected wheels together or the game (0). The
    // mean delay Rm of a row is its counted draws over the frequency: a wheel not drawn for a
    // stretch (the Nazionale before 2005) has no delay there.
    std::array<int, 12> contatore{};
    std::vector<Cella> celle;        // (ruota * (nn + 1) + numero)

    [[nodiscard]] const Cella &at(int numero, int ruota = 0) const
    {
        return celle[std::size_t(ruota * (nn + 1) + numero)];
    }
    Cella &at(int numero, int ruota = 0) { return celle[std::size_t(ruota * (nn + 1) + numero)]; }
};

// The numbers a game's table covers: getNN, but 12 for the EuroJackpot when one of its two
// Euro positions (6, 7) is active.
[[nodiscard]] int NumeriTabella(const cl_archivio &a, const QList<bool> &posizioniAttive);
// Positions 1..NE on, the bonus and extra positions off.
[[nodiscard]] QList<bool> PosizioniPredefinite(const cl_archivio &a);

// The statistics pass followed by the latest delays. False when the user stopped it (the
// result is then incomplete) or when the range holds no active draw (attive = 0).
bool Calcola(const cl_archivio &a, const Opzioni &opzioni, Statistiche &s,
             Progress &progresso = NullProgress::instance());
// The latest delays alone (IR and mUR of every selected number and wheel), from finric
// backwards, even before iniric; draw 1 is never examined.
void UltimiRitardi(const cl_archivio &a, const Opzioni &opzioni, Statistiche &s);

// How a table writes its measures.
enum class Stile {
    Classica, // the classic table
    Top,      // the top tables: Rc/Sto tested with the shown record
    Dettaglio // the wheel detail: as Top, ICs with 2 decimals, IR and mUR of 0 as "-"
};
// A number with d decimals in the platform's regional format, without group separators; a
// value that rounds to zero has no minus sign.
[[nodiscard]] QString Decimali(double v, int d);
// The cell text of a measure of number n on wheel w.
[[nodiscard]] QString TestoMisura(const cl_archivio &a, const Statistiche &s, int numero, int ruota,
                                  int misura, int ritStorico, Stile stile = Stile::Classica);

// The selected number with the longest current delay on wheel w (ties to the smaller);
// 0 when no number is selected.
[[nodiscard]] int CapolistaRuota(const cl_archivio &a, const Statistiche &s, int ruota);

// ---- Per-position table (Lotto) -----------------------------------------------------------
struct Posizione
{
    int last = 0;       // counter at the last hit, 0 = none
    int lastDraw = 0;   // draw of the last hit
    int record = 0;     // longest completed delay
    int recordDraw = 0; // draw that ended it
    int freq = 0;       // hits
};
struct Determinati
{
    int contatore = 0; // counted draws (active, a selected wheel drawn)
    std::array<std::array<Posizione, 91>, 6> p{}; // position 1..5, number 1..90

    [[nodiscard]] int ritardo(int pos, int numero) const { return contatore - p[std::size_t(pos)][std::size_t(numero)].last; }
    // The positions with the longest current delay: "3 [87]", "1 4 [87]".
    [[nodiscard]] QString testoMaxPosizione(int numero) const;
    // The position pairs with the longest current delay: "1.3 2.5 [40]".
    [[nodiscard]] QString testoMaxCoppia(int numero) const;
};
// False when stopped by the user.
bool CalcolaDeterminati(const cl_archivio &a, Determinati &d, Progress &progresso = NullProgress::instance());

} // namespace TabelleEstratti
