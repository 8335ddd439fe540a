// The interval print: the draws of one game between two dates as lines of fixed-width text
// for the print engine, either one line per draw with the wheels side by side or, for the
// Lotto, one block of lines per draw with up to three blocks side by side. Each cell shows the
// drawn number or one of its classes (delay at the draw, decade, cadence, figure).
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class cl_archivio;
class cl_stampa;

namespace StampaIntervallo {

// What the cells show (the items of the "Cosa stampare" list, in order).
enum class Contenuto { Numeri = 0, Ritardi, DecineMatematiche, DecineNaturali, DecineCabalistiche, Cadenze, Figure };
inline constexpr int kContenuti = 7;

// The item texts of the "Cosa stampare" list.
[[nodiscard]] QStringList vociContenuto();

// The first and the last draw to print.
struct Limiti
{
    int prima = 0;
    int ultima = 0;
    [[nodiscard]] int quante() const { return ultima - prima + 1; }
};
// The dates the window opens with: the last ten draws of the active range (draws
// max(iniric, finric - 9) and finric).
struct Date
{
    QDate da, a;
};
[[nodiscard]] Date dateIniziali(const cl_archivio &archivio);

// The first draw dated on or after da and the last draw dated on or before a (by calendar day);
// NumeroEstrazioni + 1 and 0 when there is none.
[[nodiscard]] Limiti calcolaLimiti(const cl_archivio &archivio, const QDate &da, const QDate &a);
// Whether the interval holds at least one draw of the archive.
[[nodiscard]] bool limitiCorretti(const cl_archivio &archivio, const Limiti &l);

// The choices of the window.
struct Opzioni
{
    int gioco = 0;
    Contenuto contenuto = Contenuto::Numeri;
    bool ruoteSulleRighe = true; // Lotto only: one block per draw
    int spazi = 1;               // 1..4, blanks between the columns (wheels on the columns)
    int perRiga = 3;             // 1..3 draws side by side (wheels on the rows)
    int salta = 10;              // 0..19 extra blank lines ..
    int ogni = 3;                // .. before every this many rows of draws (1..8)
    bool nazionale = true;       // 11 wheels, else 10
};

// The most lines one print of the wheels-on-rows layout may hold.
inline constexpr int kMassimoRighe = 32000;

// The value a cell shows for the drawn number c (0 when the wheel was not drawn) and the delay
// with which it came out.
[[nodiscard]] int valoreCella(Contenuto contenuto, int c, int ritardo);

// The lines to print for draws l.prima..l.ultima (limits already checked); nullopt when the
// wheels-on-rows layout would write more than kMassimoRighe lines. The Lotto's delays at the
// draw are recomputed first when the cells show delays.
[[nodiscard]] std::optional<QStringList> righe(cl_archivio &archivio, const Opzioni &o, const Limiti &l);

// The proposed text-file name of the print: "Estrazioni " and the interval.
[[nodiscard]] QString nomeFile(const cl_archivio &archivio, const Limiti &l);

// Hands the lines to a print job: plain, black, not centred.
void aggiungiRighe(cl_stampa &stampa, const QStringList &righe);

// The messages of the window.
[[nodiscard]] QString messaggioLimiti();
[[nodiscard]] QString messaggioTroppoAmpio();

} // namespace StampaIntervallo
