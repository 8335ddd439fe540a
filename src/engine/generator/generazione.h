// One generation run of the generator window, without widgets: the checks of the parameters
// in their order, the sources (integral development, system file, matrix database), the
// conditioning, the reduction with its record search, and the result as columns of numbers.
// The window runs it on a worker thread; what it asks and shows goes through Interfaccia.
#pragma once

#include "generator/riduzione.h"
#include "generator/sviluppo.h"

#include <systems/matricesviluppo.h>

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

class cl_filtro;
class cl_sistema;

namespace generatore {

struct ParametriGenerazione
{
    Sorgente sorgente = Sorgente::Integrali;
    std::vector<int> numeri;  // the numbers chosen in the grid, ascending
    int lunghezza = 5;        // "Sviluppa in"
    int sorte = 2;            // "Sorte Garantita:"
    int indovinati = 2;       // "Numeri da indovinare:"
    int vinciteMultiple = 1;  // 1 when the list is disabled
    double percentuale = 1.0; // "Percentuale di copertura del sistema:" / 100
    bool condizionamento = false;
    bool riduzione = false;
    bool tuttiINumeri = false;
    bool verificaCopertura = false;
    Ottimizzazione ottimizzazione = Ottimizzazione::Primato1;
    int livello = 1;
    const cl_sistema *origine = nullptr; // the opened system file (source 1)
    QString matrice;                     // the chosen matrix file (source 2), empty for none
    QString cartellaSistemi;             // the matrix database
    std::uint32_t seme = 1;
    // The record search: its threads (0: the processor's) and the seconds after which it keeps
    // its best system and ends (0: until stopped or at the target count).
    int threadRicerca = 0;
    double secondiRicerca = 0;
};

// The window's side of a run. Keys are language keys of section "sistemi" unless said.
struct Interfaccia
{
    // An error that ends the run: the key, its section and an argument for "%1" (or the text
    // itself when the section is empty).
    std::function<void(const QString &chiave, const QString &sezione, const QString &argomento)> errore;
    // A Yes/No question; true for Yes. "7120" is the count question, "sistemi1", "sistemi18".
    std::function<bool(const QString &chiave, const QString &argomento)> domanda;
    // A status label by its name ("lblstatus", "lblnserie", ...).
    std::function<void(const char *etichetta, const QString &testo)> etichetta;
    // Called when the record search starts (the window shows its frame).
    std::function<void()> inizioRicerca;
    // Called when the record search finds a system with fewer columns than its best so far
    // (the column count of the new best).
    std::function<void(std::int64_t colonne)> miglioramento;
    // "2 sost" of the status tab, read before every repair swap.
    std::function<bool()> dueSostituzioni;
    // A stop request (second click on "Genera", Esc). The record search consumes it.
    std::atomic<bool> *stop = nullptr;
};

struct EsitoGenerazione
{
    bool interrotto = false;
    bool fermata = false;      // ended by a message or a question before producing columns
    int v = 0, k = 0, g = 0, i = 0;
    MatriceSviluppo colonne;   // the result's series, numbers ascending (empty slots first)
    std::int64_t colonneIntegrali = 0;
    ContatoriSviluppo contatori;
    bool algoritmoCorretto = false; // algorithm 2 moved to algorithm 1
};

EsitoGenerazione Genera(const ParametriGenerazione &p, const cl_filtro *filtro, Interfaccia &ui);

// C(n, k) for any n, k as a real number (the counts beyond the 64-bit range included).
[[nodiscard]] double CombinazioniReali(int n, int k);

// The description of a result, one item a line.
[[nodiscard]] QStringList DescrizioneRisultato(const ParametriGenerazione &p, const EsitoGenerazione &e);

// The lines of the result list: "s] " and the series text, s right-aligned.
[[nodiscard]] QStringList RigheSviluppo(const QStringList &testi);
// The frequency lines "N.ro: nn  Freq: f", highest first (ties: the smaller number).
[[nodiscard]] QStringList RigheFrequenze(const MatriceSviluppo &colonne);

// "hh:mm:ss" of a count of seconds.
[[nodiscard]] QString TempoTrascorso(std::int64_t secondi);

} // namespace generatore

namespace generatore {
// Numbers as the generator shows them, in the program's Italian number format: exactly two
// decimals ("1.234,50"), and whole numbers with digit grouping ("593.775").
[[nodiscard]] QString DueDecimali(double x);
[[nodiscard]] QString Raggruppato(double x);
} // namespace generatore
