// The table editor's commands that do more than one store call: the text import of a table,
// the move of a table, its clipboard text, the frequencies of its numbers, its groups as the
// series of a betting system, and the merge of two tables into a new one. Those that change
// the store write its file before they return.
#pragma once

#include <platform/progress.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class cl_tabelle;

namespace OperazioniTabelle {

// The help page of the table editor and of its messages.
[[nodiscard]] QString paginaEditor();
// The title of the table editor's error messages.
[[nodiscard]] QString titoloErrore();

// ---- Text import ----------------------------------------------------------------------
// One formation per line, groups separated by ";", numbers by "." or "-", each 1..set size,
// no number twice in a group, at most set-size numbers per group. An empty group or line
// passes (the store leaves it out).

// The lines of a text file (ANSI; lines end with CR LF, LF or CR; the last terminator makes
// no empty line of its own).
[[nodiscard]] QStringList righeTesto(const QByteArray &file);
// True when every group of the line passes the check of the import file.
[[nodiscard]] bool rigaValida(const QString &riga, int numeriSet);

struct ControlloTesto
{
    bool ok = false;
    QStringList righe;  // every line, as read, when ok
    int numeroRiga = 0; // the first refused line (1-based), 0 when none
    QString rigaErrata;
};
// Checks the lines in order and stops at the first refused one.
[[nodiscard]] ControlloTesto controllaTesto(const QStringList &righe, int numeriSet);

struct EsitoImportazione
{
    enum class Stato { Letta, FileNonLetto, RigaErrata, NomeNonDato };
    Stato stato = Stato::FileNonLetto;
    int tabella = 0;           // the new table (Letta)
    QList<int> rifiutate;      // lines the store refused (its own message shown for each)
    ControlloTesto controllo;
};
// Reads the file; at the first refused line shows the reading error with that line and
// creates nothing. Otherwise asks the new table's name, adds every line in file order and
// writes the file.
EsitoImportazione importaTesto(cl_tabelle &tabelle, const QString &percorso,
                               Progress &progresso = NullProgress::instance());

// ---- Move ------------------------------------------------------------------------------
// The position typed in the move box: the number at the start of the text, rounded halves
// to even (a value far outside the table range stays outside it).
[[nodiscard]] double posizioneDigitata(const QString &testo);
// Moves table t to the typed position when it is 1..table count and not t (file written);
// the new position, or 0 when nothing was done.
int spostaTabella(cl_tabelle &tabelle, int t, const QString &digitato);

// ---- Clipboard text --------------------------------------------------------------------
// The name, then one formation text per line, every line ended by CR LF.
[[nodiscard]] QString testoAppunti(const cl_tabelle &tabelle, int t);

// ---- Frequencies -----------------------------------------------------------------------
struct Frequenze
{
    QList<int> numeri;    // the numbers met, ascending
    QList<int> conteggi;  // how many times each stands in a group of the table
};
[[nodiscard]] Frequenze frequenze(const cl_tabelle &tabelle, int t);

// ---- Export as a betting system --------------------------------------------------------
// True when a formation of table t has more than one group.
[[nodiscard]] bool haGruppiMultipli(const cl_tabelle &tabelle, int t);
// Hands every group of every formation, in order, to `aggiungi` (one series each); the
// number of groups it accepted. The progress advances per formation and does not stop.
int esportaGruppi(const cl_tabelle &tabelle, int t, const std::function<bool(const QString &)> &aggiungi,
                  Progress &progresso = NullProgress::instance());

// ---- Merge -----------------------------------------------------------------------------
// Formation i of the merge: formation i of the first table, then ";" and formation i of the
// second, each when its table has one.
[[nodiscard]] QString formazioneFusa(const cl_tabelle &tabelle, int prima, int seconda, int i);

struct EsitoFusione
{
    bool creata = false;
    int tabella = 0;
    QList<int> rifiutate; // merged rows the store refused (more groups than a formation holds)
};
// Two different tables merged into a new one whose name the store asks; the file written.
EsitoFusione fondiTabelle(cl_tabelle &tabelle, int prima, int seconda,
                          Progress &progresso = NullProgress::instance());

// The line naming the rows a store refused, for the messages of the insertions.
[[nodiscard]] QString testoRifiutate(const QList<int> &righe);

} // namespace OperazioniTabelle
