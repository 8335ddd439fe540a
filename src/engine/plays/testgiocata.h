// The quick test of a play ("Test Rapido Giocata"): a set of numbers (for the Lotto on one
// wheel or on all ten, for the other games on the chosen drawn positions and with up to two
// extra numbers) played over the archive's active draws from a start date for a number of
// draws; the listing of the positive draws (and, when asked, the negative ones) and the
// summary line. The draws are read in place.
#pragma once

#include <platform/gridsnapshot.h>

#include <QList>
#include <QString>

#include <cstdint>

class cl_archivio;

namespace TestGiocata {

[[nodiscard]] QString Didascalia();
[[nodiscard]] QString PaginaAiuto();
// The items of the wheel list: Bari..Venezia, "Tutte", "Nazionale".
[[nodiscard]] QStringList VociRuote();
// The wheel of a wheel-list index: 1..10, 0 for "Tutte", 11 for the Nazionale.
[[nodiscard]] int RuotaDaIndice(int indice);
// The items of the positions list of a game, and of an extra-number list.
[[nodiscard]] QStringList VociPosizioni(const cl_archivio &a);
[[nodiscard]] QStringList VociExtra(const cl_archivio &a);
// The draw a date snaps to (getNearest), 0 for an empty archive.
[[nodiscard]] int EstrazioneVicina(const cl_archivio &a, double data);
// Whether the start picker shows the time (WinForLife).
[[nodiscard]] bool ConOra(int gioco);

struct Giocata
{
    QList<bool> numeri;    // 1..getNN (index 0 unused)
    int extra1 = 0;        // index of the first extra list: 0 none, k the value k
    int extra2 = 0;
    int ruota = 1;         // Lotto: 1..11, 0 all ten wheels
    QList<bool> posizioni; // 1..getNB + getNE (index 0 unused); missing entries count as chosen
    double inizio = 0;     // the start date (with its time for the WinForLife and the 10eLotto)
    int durata = 1;        // 1..100 draws
    bool negativi = false; // "Mostra casi negativi"
};

struct Esito
{
    // Rows of the listing below the header; the header is there even when the test stopped
    // at a check.
    GridSnapshot griglia;
    QList<int> larghezze; // per column, -1 = unchanged
    QString avviso;       // the message or the summary line
    bool errore = false;  // the message is a refusal (shown in red)
    int colpi = 0;        // draws tested
    int positive = 0;     // positive draws
    bool inCorso = false; // the archive ended before the duration
};

// First draw of the test: the first dated on or after the start (compared by day but for the
// WinForLife and the 10eLotto), NumeroEstrazioni + 1 when none.
[[nodiscard]] int PrimaEstrazione(const cl_archivio &a, double inizio);

// The header row alone.
[[nodiscard]] GridSnapshot Intestazione(int gioco);

[[nodiscard]] Esito Esegui(const cl_archivio &a, const Giocata &g);

} // namespace TestGiocata
