// Program-wide state of the core module: data folder, archives and user tables by game,
// enabled games, highlight colours, delay offset, moon flag, and small shared helpers.
// There is one of each item for the whole run; the start-up fills them in order.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

class cl_archivio;
class cl_tabelle;

namespace Principale {

// Number of games (TipoGioco 0..7).
constexpr int kGiochi = 8;

// The data folder, always ending with "/". Empty until the start-up sets it.
[[nodiscard]] QString CartellaDati();
void ImpostaCartellaDati(const QString &folder);

// The games the user enabled (settings section "GiochiAttivi"); the Lotto when none is.
[[nodiscard]] const std::array<bool, kGiochi> &GiochiAttivi();
void ImpostaGiocoAttivo(int gioco, bool attivo);
// Reads the enabled games from the settings.
void LeggiGiochiAttivi();

// The archive object of a game 0..7; nullptr for any other value or before start-up.
[[nodiscard]] cl_archivio *ArchivioGioco(int gioco);
// Registers the archive object of a game (owned by the start-up object).
void ImpostaArchivio(int gioco, cl_archivio *archivio);

// The user-tables object of a number-set size 90, 40, 50, 20 or 55; nullptr otherwise.
[[nodiscard]] cl_tabelle *TabelleDaNumeri(int numeri);
void ImpostaTabelle(int numeri, cl_tabelle *tabelle);

// The three pastel cell colours (0x00BBGGRR).
constexpr std::uint32_t ColoreEvidenza1 = 0x00E6E6FF; // RGB(255, 230, 230)
constexpr std::uint32_t ColoreEvidenza2 = 0x00E6FFE6; // RGB(230, 255, 230)
constexpr std::uint32_t ColoreEvidenza3 = 0x00FFE6E6; // RGB(230, 230, 255)

// Offset added to every delay a window shows (0 or 1), read at start-up.
[[nodiscard]] int RitStorico();
void ImpostaRitStorico(int valore);
// Moon-phase picture shown.
[[nodiscard]] int FasiLuna();
void ImpostaFasiLuna(int valore);

// The program's version "major.minor.revision".
[[nodiscard]] QString VersioneProgramma();
// "Cerulvane 2.0 rev.1": the main window's caption.
[[nodiscard]] QString TitoloProgramma();

// True when the path names an existing file, or with cartella set also a folder.
[[nodiscard]] bool EsisteFile(const QString &percorso, bool cartella = false);

// The same day at midnight.
[[nodiscard]] QDateTime SoloData(const QDateTime &momento);

// The step at which loops over a game's active range report progress:
// (finric - iniric) / 80 rounded halves to even, at least 1.
[[nodiscard]] int PassoAvanzamento(int gioco);
// The same from the range bounds, for callers holding them.
[[nodiscard]] int PassoAvanzamento(int iniric, int finric);

// The pending error left by a step run with errors ignored; reading clears it.
[[nodiscard]] bool ErrorePendente();
void SegnalaErrore();

} // namespace Principale
