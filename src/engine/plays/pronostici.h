// The forecasts container's list ("Contenitore Pronostici"): each forecast a formation with
// its Lotto wheels or other game, its sorte and a note, and four statistics of the formation
// kept current (delay, record delay, frequency, ICs); the numbers several forecasts share
// (convergences), the predictions file and the verification script of a forecast.
#pragma once

#include <platform/gridsnapshot.h>
#include <platform/progress.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class clFormazione;

namespace Pronostici {

struct Statistica
{
    enum Stato { Calcolata, NonApplicabile, NonCalcolata }; // "-", "n.c."
    Stato stato = NonCalcolata;
    int ritardo = 0, storico = 0;
    long long frequenza = 0;
    double ics = 0;
};

struct Pronostico
{
    QString numeri; // "05.23.47"
    QString ruote;  // "Ba.Nz", "Tu", or a game's code ("SUP")
    QString sorte;  // "Ambo", "3ED", "Ambetto", or a prize level ("5")
    QString nota;
    Statistica stat;
};

// The grid's columns.
enum Colonna { ColNumeri = 0, ColRuote, ColSorte, Rit, Sto, Fre, ICs, Nota, kColonne };
[[nodiscard]] QStringList Intestazioni();

// The forecast text: numbers, TAB, wheels or game, TAB, sorte; and back (fields beyond the
// text's own left empty).
[[nodiscard]] QString Testo(const Pronostico &p);
[[nodiscard]] Pronostico DaTesto(const QString &testo);

// The game of a wheels field: 1..7 when it is exactly a game's code, else 0 (the Lotto).
[[nodiscard]] int Gioco(const QString &ruote);
// The wheels 1..11 named in a wheels field, its two-letter names split on "."; "Tu" names 1..10.
[[nodiscard]] std::vector<int> Ruote(const QString &ruote);
// The sorte list of the new forecast dialog for the Lotto.
[[nodiscard]] QStringList SortiLotto();

// One forecast's statistics over its game's active range, through f (reset here).
[[nodiscard]] Statistica Calcola(clFormazione &f, const Pronostico &p, bool jolly);
// Every forecast's statistics; the stop request of progress (one step a forecast) leaves the
// rest "n.c.". False when stopped.
bool aggiornaRits(std::vector<Pronostico> &lista, bool jolly, Progress &progress = NullProgress::instance());
// The texts of columns Rit..ICs.
[[nodiscard]] QStringList Celle(const Statistica &s);
// The whole grid, header row included.
[[nodiscard]] GridSnapshot Griglia(const std::vector<Pronostico> &lista);

// Convergences: each number that two or more forecasts share on one place (the Lotto wheels
// 1..11, "Tu", or a game), in order of number, then "Tu", the wheels, the games.
struct Convergenza
{
    int numero = 0;
    QString posto;   // "Tu", "Ba".., or a game's code
    int volte = 0;
    int ritardo = 0, storico = 0;
    long long frequenza = 0;
    double dataUltimo = 0; // 0 when never drawn
};
[[nodiscard]] std::vector<Convergenza> Convergenze(const std::vector<Pronostico> &lista);
[[nodiscard]] GridSnapshot GrigliaConvergenze(const std::vector<Convergenza> &righe);

// The predictions file: one line a forecast, "numbers","wheels","note","sorte" (CR LF), a
// double quote in a field written as a single quote; then the end line "FINE","<count>","",""
// that tells a whole file from one cut at a line end (files written before it have none).
[[nodiscard]] QByteArray ScriviFile(const std::vector<Pronostico> &lista);
// The largest predictions file read: a forecast's line takes some 100 bytes (at most 20
// numbers, eleven wheels, a sorte) and its note; 16 MiB hold over 100,000 forecasts, more than
// the container can keep current, and the whole list stays within a few hundred MiB in memory.
inline constexpr qint64 kMassimoByteFile = 16 * 1024 * 1024;
// Every record of the file; nullopt when a line is not four quoted fields, or when the end
// line is not the last or counts another number of forecasts. A file without an end line is
// read whole as it stands.
[[nodiscard]] std::optional<std::vector<Pronostico>> LeggiFile(QByteArrayView contenuto);

// The verification script of a Lotto forecast, one line an element; nullopt and *errore (the
// parser's message) for numbers that are no formation of at most 10 numbers.
[[nodiscard]] std::optional<QStringList> Script(const Pronostico &p, QString *errore);

[[nodiscard]] QString PaginaAiuto();

} // namespace Pronostici
