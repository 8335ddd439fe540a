// The start-up and exit decisions of the main window that need no widget: the checks of
// the data files, the command line, the game to start on, the archive-age list, the window
// placement, and the settings the exit writes.
#pragma once

#include <QDate>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace AvvioShell {

// ---- Data files -------------------------------------------------------------------------
// The archive file of a game in the data folder ("Archivi/archivio_ita.db"); empty for the
// 10eLotto, which has none.
[[nodiscard]] QString fileArchivio(const QString &cartellaDati, int gioco);
// The first game (lowest index, 10eLotto skipped) whose archive file is missing; nullopt
// when all are there.
[[nodiscard]] std::optional<int> archivioMancante(const QString &cartellaDati);
// The message of a missing archive file.
[[nodiscard]] QString testoArchivioMancante(int gioco);
inline constexpr const char *kTitoloAvvioImpossibile = "Impossibile avviare Cerulvane";

// The user-table files, in the order they are checked.
[[nodiscard]] QStringList fileTabelle();
// True when all five user-table files are in the data folder.
[[nodiscard]] bool tabellePresenti(const QString &cartellaDati);
[[nodiscard]] QString testoTabelleMancanti();

// The refusal of a second running copy.
[[nodiscard]] QString testoSecondaCopia();
// The lock file that marks the running copy.
[[nodiscard]] QString fileBlocco(const QString &cartellaDati);

// ---- Command line -----------------------------------------------------------------------
enum class TipoFile { Nessuno, Script, Sistema };
struct FileRigaComando
{
    TipoFile tipo = TipoFile::Nessuno;
    QString percorso;
};
// The command line taken as one path: trimmed and unquoted; a name ending ".qx" or ".qxk"
// opens the script editor, one ending ".sis" the system manager (case ignored); anything
// else, or a path of three characters or fewer, is ignored.
[[nodiscard]] FileRigaComando classificaRigaComando(const QString &riga);

// ---- Current game -----------------------------------------------------------------------
// The game to start on: [Generale] "LastGame" when it is 0..7 and enabled, else the first
// enabled game.
[[nodiscard]] int giocoIniziale(const QString &lastGame, const std::array<bool, 8> &attivi);

// ---- Archive-age prompt -----------------------------------------------------------------
// A game may be out of date when a draw day (weekday digits, Sunday = 1) falls after its
// last draw and before today.
[[nodiscard]] bool forseNonAggiornato(const QDate &ultima, const QString &giorni, const QDate &oggi);
// The prompt's text for the list of game names (empty list: no prompt).
[[nodiscard]] QString testoControlloArchivi(const QStringList &nomi);
inline constexpr const char *kPaginaAggiornamento =
    "guida-in-linea-cerulvane/archivi/aggiornamento-archivi-18";

// ---- Window placement -------------------------------------------------------------------
// How the main window opens: maximised, or in the normal state at a saved place.
struct Collocazione
{
    bool massimizzata = true;
    // Twips: top, left, height, width.
    int top = 0;
    int left = 0;
    int height = 1000;
    int width = 2000;
};
// Reads [Interfaccia] "SalvaPosizione" and [Generale] "WindowStatus", "posTop", "posLeft",
// "posHeight", "posWidth"; a place with no width or height (a damaged file) is maximised.
[[nodiscard]] Collocazione leggiCollocazione();

// ---- Exit -------------------------------------------------------------------------------
// What the exit records.
struct StatoUscita
{
    // Palette buttons "statistiche", "economia", "giochi", "sistemi" pressed.
    std::array<bool, 4> palette{};
    bool orologio = false;
    bool lente = false;
    bool minibrowser = false;
    int giocoMinibrowser = 0;
    // The normal-state geometry in twips and the window state (0 normal, 1 minimised,
    // 2 maximised).
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    int stato = 0;
    // The Lotto archive's iniric (0 when there is no Lotto archive).
    int inizioLotto = 0;
    int giocoCorrente = 0;
};
// The palette and utility-window keys (steps 2 and 4-5 of the exit).
void scriviPaletteEUtilita(const StatoUscita &s);
// Placement (when "SalvaPosizione" is on), Lotto start (when "MemInizio" is on), last game;
// then the first write of the exit that failed, if any, is shown with its cause (the file
// keeps what it had).
void scriviStatoFinale(const StatoUscita &s);

} // namespace AvvioShell
