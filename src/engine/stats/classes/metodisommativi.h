// Summative methods ("Metodi Sommativi"). A formula of the script language, evaluated on every
// draw n of the range, picks the forecast draws. On each of them the number drawn at a chosen
// position (on the Lotto: of a chosen wheel) is the base X; an addendo a of 1..N forecasts
// X + a brought into 1..N, so a number y drawn in one of the next D draws (on the Lotto: on the
// selected wheels) hits the addendo y - X brought into 1..N. For every addendo: the numbers
// hit, the cycles with a hit, the current and the record run of cycles without one.
//
// The formula: one engine per run; for each draw the engine is reset, the constant n given the
// draw's index (as "Const n = " and the index would, without reading it as code each time), the
// function library added as "cvpmcode" with its members global, and the formula evaluated, its
// value taken as a Boolean by the language's rules (the engine reads its text once). The
// first error ends the evaluation: the draws chosen before it stay, and the error is reported
// with its draw. A time limit per draw and Esc (through the progress) stop a formula that never
// ends, as an error.
#pragma once

#include <platform/progress.h>

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class cl_archivio;
namespace Quillex {
class HostObject;
}

namespace MetodiSommativi {

struct Valutazione
{
    std::vector<bool> scelte;  // draws iniric..finric, index e - iniric
    std::int32_t conteggio = 0;
    bool errore = false;       // the evaluation ended before the last draw
    std::int32_t estrazioneErrore = 0;
    QString descrizioneErrore; // the engine's text, or the stop's
};

// The object added as "cvpmcode" for the run (the function library when null).
using Oggetto = std::shared_ptr<Quillex::HostObject>;

[[nodiscard]] Valutazione ValutaFormula(const cl_archivio &a, const QString &formula, int tempoMassimoMs,
                                        Progress &progresso = NullProgress::instance(), Oggetto oggetto = nullptr);

struct Addendo
{
    std::int32_t fre = 0; // numbers hit
    std::int32_t pre = 0; // cycles with a hit
    std::int32_t rit = 0; // current run of cycles without one
    std::int32_t sto = 0; // longest closed run
};

struct Opzioni
{
    int ruota = 1;     // Lotto: the wheel of the base number
    int posizione = 1; // of the base number
    int durata = 1;    // D, draws of play
};

struct Analisi
{
    std::int32_t cicli = 0;
    double probabilita = 0; // of a hit in one cycle by chance
    std::vector<Addendo> addendi; // 1..N (index 0 unused)
};

// The analysis of the forecast draws chosen (the draws' active flags play no part).
[[nodiscard]] Analisi Analizza(const cl_archivio &a, const std::vector<bool> &scelte, const Opzioni &o,
                               Progress &progresso = NullProgress::instance());

} // namespace MetodiSommativi
