// The cycles the super-frequent formations are searched over: the active range cut into
// runs of draws in one of three ways. "Periodica": one cycle a year of a number of draws
// from a calendar date on. "Continua": consecutive cycles of a number of counted draws, one
// starting every step of counted draws, optionally laid so that the last one ends with the
// range and only the last ones kept. "Mensile": one cycle a year made of the draws of a month.
#pragma once

#include <platform/progress.h>

#include <vector>

class cl_archivio;

namespace CicliFormazioni {

enum class Modo { Periodica = 1, Continua = 2, Mensile = 3 };

struct Opzioni
{
    Modo modo = Modo::Continua;
    int durata = 10; // draws of a cycle, 1..156
    // Periodica: the start date of each year's cycle (a day past the month's end runs on
    // into the next month).
    int giorno = 1;
    int mese = 1;
    // Continua: a cycle starts every `passo` counted draws (durata..200).
    int passo = 10;
    // Continua: the cycles laid backwards from the last counted draw, so that the last one
    // is whole ("Cicli completi").
    bool completi = false;
    // Continua: only the last cycles kept, 0 = all ("Specifica numero").
    int numeroCicli = 0;
    // Mensile: the month, 1..12.
    int meseCiclo = 1;
};

struct VoceCiclo
{
    int inizio = 0;        // first draw
    int fine = 0;          // last draw
    int frequenza = 0;     // left to the search
    int numEstrazioni = 0; // draws of the cycle (counted in the Continua mode only)
};

enum class Esito {
    Ok,
    // A draw of a cycle lacks numbers on a selected wheel (Periodica, Mensile): message 1537.
    EstrazioneMancante,
};

struct Cicli
{
    Esito esito = Esito::Ok;
    int iniric = 0;
    int finric = 0;
    std::vector<VoceCiclo> voci;     // cycle c = 1..numCicli at voci[c - 1], in order of start
    std::vector<int> cicloDi;        // draw iniric..finric: its cycle, 0 for none
    int posizioneUltimo = 0;         // draws in the last cycle (durata when no cycle)
    bool ultimoCompleto = false;     // only a whole last cycle counts in a coverage
    // Continua with a number of cycles asked: fewer were found (message 1536); all are kept.
    bool menoCicliRichiesti = false;
    // Continua with whole cycles asked: the range holds fewer counted draws than one cycle,
    // so no cycle is laid (message 1539).
    bool nessunCicloCompleto = false;

    [[nodiscard]] int numCicli() const { return int(voci.size()); }
    [[nodiscard]] int ciclo(int estrazione) const
    {
        return estrazione >= iniric && estrazione <= finric ? cicloDi[std::size_t(estrazione - iniric)] : 0;
    }
};

// Cuts the active range of the archive into cycles. The progress advances but Esc is not
// honoured (the cut is a single pass).
[[nodiscard]] Cicli DividiCicli(const cl_archivio &a, const Opzioni &opzioni,
                                Progress &progresso = NullProgress::instance());

} // namespace CicliFormazioni
