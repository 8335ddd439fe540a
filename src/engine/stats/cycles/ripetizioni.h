// Repetitions of the Lotto: how often the selected numbers drawn on a wheel at the detection
// positions come out again at the repetition positions. The general table looks at the next
// active draw on the same wheel, for one, two and three repeated numbers per wheel and over
// all the wheels; the per-number table looks, for each selected number, at the next 1..18
// draws of the archive on the same selected wheel or on any selected one.
//
// Detection draws are the active draws of iniric..finric-1. Every count is 32-bit.
#pragma once

#include <platform/progress.h>

#include <QString>

#include <array>

class cl_archivio;

namespace Ripetizioni {

// Positions 1..5 ticked (index 0 unused): detection and repetition.
struct Posizioni
{
    std::array<bool, 6> rilevamento{false, true, true, true, true, true};
    std::array<bool, 6> ripetizione{false, true, true, true, true, true};
    [[nodiscard]] int contaRilevamento() const;
    [[nodiscard]] int contaRipetizione() const;
};

// ---- General table -----------------------------------------------------------------------
// Row 0 is the total over the wheels, 1..11 the wheels; order g = 1..3 (index 0 unused).
struct Generale
{
    int selezionati = 0;                           // S
    std::array<int, 12> contati{};                 // detection draws counted
    std::array<std::array<int, 4>, 12> ritardo{};  // current delay
    std::array<std::array<int, 4>, 12> storico{};  // record delay (without the offset)
    std::array<std::array<int, 4>, 12> frequenza{};// sum of C(k, g)
    std::array<double, 4> atteso{};                // E(g) per wheel and detection draw
    // The expected frequency of a row: the wheel's counted draws, ten wheels for the total.
    [[nodiscard]] double frequenzaAttesa(int ruota, int g) const
    {
        return (ruota == 0 ? 10.0 : 1.0) * contati[std::size_t(ruota)] * atteso[std::size_t(g)];
    }
};

// E(g): the expected rate of repetitions of order g per wheel and detection draw with s
// selected numbers, nril detection and nrip repetition positions.
[[nodiscard]] double Atteso(int g, int s, int nril, int nrip);

// The general table over the Lotto archive's range, selected numbers and all eleven wheels.
// The progress strip advances; Esc does not stop it.
[[nodiscard]] Generale CalcolaGenerale(const cl_archivio &lotto, const Posizioni &p,
                                       Progress &progresso = NullProgress::instance());

// ---- Per-number table --------------------------------------------------------------------
inline constexpr int kSuccessiveMassime = 18;

struct OpzioniPerNumero
{
    Posizioni posizioni;
    bool incrociate = false; // repetitions on any selected wheel
    int successive = 1;      // following draws, 1..18
};

struct Numero
{
    int frequenza = 0;             // detections
    int ripetuti = 0;              // detections with at least one repetition (E.R.)
    int ritardo = 0;               // active draws since the last repetition
    int storico = 0;               // record of that delay (without the offset)
    std::array<int, 7> volte{};    // detections by count of repetitions, 6 = six or more
    double media = 0;              // detection draws with a wheel over E.R.
};

struct PerNumero
{
    std::array<Numero, 91> numeri{};
    int attive = 0; // detection draws with a selected wheel drawn
};

// The per-number table over the Lotto archive's range, selected numbers and selected wheels
// (the caller has checked that one is selected). Esc does not stop it.
[[nodiscard]] PerNumero CalcolaPerNumero(const cl_archivio &lotto, const OpzioniPerNumero &o,
                                         Progress &progresso = NullProgress::instance());

// ---- Texts ---------------------------------------------------------------------------------
// "Ambata (Ripetizione 1 numeri)".
[[nodiscard]] QString TitoloOrdine(int g);
// The header of the general table (three lines joined by CR LF).
[[nodiscard]] QString IntestazioneGenerale(const cl_archivio &lotto, const Posizioni &p, int selezionati);
// The header of the per-number table.
[[nodiscard]] QString IntestazionePerNumero(const cl_archivio &lotto, int successive);

} // namespace Ripetizioni
