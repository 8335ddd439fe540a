// Names and codes of games, wheels, bet kinds, play kinds and draw positions, and the
// items of the standard wheel, bet-kind and position lists.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace Principale {

// Name of a wheel 0..11 ("Tutte", "Bari" .. "Nazionale"); empty outside.
[[nodiscard]] QString NomeRuota(int ruota);
// Short wheel name: the first two letters, "Nz" for 11 and above.
[[nodiscard]] QString SiglaRuota(int ruota);
// The short names of a set of wheels 1..11 joined by ".": "Ba.Ca.Fi", "Tu" for the ten
// classic wheels together, "Tu.Nz", "Mi.Nz"; index 0 is not read.
[[nodiscard]] QString SiglaRuote(const std::array<bool, 12> &ruote);
// Name of a bet kind 1..7; nullopt outside (the caller must handle the failed lookup).
[[nodiscard]] std::optional<QString> NomeSorte(int sorte);
// Code of a play kind 1..11 ("M", "A", "T", "Q", "C", "D1".."D5", "B"); empty outside.
[[nodiscard]] QString SiglaSorte(int tipoGiocata);
// Game code "ITA".."MID" for 0..7; empty outside.
[[nodiscard]] QString SiglaGioco(int gioco);
// Game name ("Lotto Italiano" ..); empty outside 0..7.
[[nodiscard]] QString NomeGioco(int gioco);
// Stem of a game's archive file name ("ita", "sup", "*" for the 10eLotto ..).
[[nodiscard]] QString CodiceArchivio(int gioco);
// Name of a game's extra numbers ("SuperStar", "Numeri Oro", "Euronumeri", "Numerone").
[[nodiscard]] QString NomeExtra(int gioco);

// Items of the wheel list: Bari .. up to ten wheels, "Tutte" appended when count is 11.
[[nodiscard]] QStringList VociRuote(int quante);

// Items of a bet-kind list and the index to select (-1: none).
struct VociLista
{
    QStringList voci;
    int selezionata = -1;
};
// Lotto: the five bet-kind names; other games: "start".."highest" hit counts
// (start 0 for the 10eLotto, else 1). sorteDefault is [Generale] "SorteDefault".
[[nodiscard]] VociLista VociSorti(int gioco, int massimo, int sorteDefault);
// Reads the default bet kind from the settings and builds the list.
[[nodiscard]] VociLista VociSorti(int gioco, int massimo);

// Items of a draw-positions list; selected[i] tells whether item i starts selected.
struct VociPosizioni
{
    QStringList voci;
    QList<bool> selezionate;
};
[[nodiscard]] VociPosizioni VociPosizioniGioco(int gioco, int principali, int bonus, int extra);

// Short text of a positions selection; flags are indexed 1..total (index 0 unused).
[[nodiscard]] QString TestoPosizioni(int gioco, int principali, int bonus, int extra,
                                     const QList<int> &flags);

// The warning text when the list items selected (0-based) mix extra numbers with the
// main positions; nullopt when they may be used together.
[[nodiscard]] std::optional<QString> ConflittoPosizioniExtra(const QList<bool> &selezionate, int gioco);
// Shows the warning of a conflict and returns false; true when there is none.
bool ControllaPosizioniExtra(const QList<bool> &selezionate, int gioco);

} // namespace Principale
