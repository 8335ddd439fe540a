// Statistics over a game's archive shared by several windows and by the script functions:
// the per-number table of delays and frequencies, the delay with which a drawn number came
// out, and the statistic of a series of formations over a range of draws.
#pragma once

#include <QList>

#include <array>
#include <cstdint>
#include <vector>

namespace Principale {

// Measures of TabellaFrequenze: 1 current delay, 2 largest delay, 3 frequency.
using RigaFrequenze = std::array<std::int32_t, 4>;

// For every number 1..getNN of the game (element 0 unused): its current delay, largest
// delay and frequency over the active draws of iniric..finric. Lotto: the wheels whose flag
// (indices 1..11) is non-zero; other games: the main numbers, plus the bonus numbers unless
// soloPrincipali. An unknown game gives an empty table.
[[nodiscard]] std::vector<RigaFrequenze> TabellaFrequenze(const QList<int> &ruote, int gioco, bool soloPrincipali);

// Games other than the Lotto: the draws between draw N and the latest earlier draw holding
// the number at position p of draw N at a position PosizioneEst searches (all draws count);
// 0 when none holds it or N is outside the archive.
[[nodiscard]] int RitardoSortita(int gioco, int N, int p);

// Statistic kinds of CalcolaSerie.
enum class TipoSerie { Ritardo = 1, Storico = 2, Frequenza = 3, EstrazioneStorico = 4, Prima = 5, Ultima = 6 };

// The statistic of a series of formations over draws inizio..fine (active draws only).
// formazioni: each formation's numbers at indices 1..size-1 (index 0 is not read); values
// outside the game's numbers are ignored. ruote: wheel codes of the scripts (1..10 a wheel,
// 11 the ten wheels, 12 the Nazionale), Lotto only. sorte: 1..5 ambata..cinquina, 6..10
// estratto determinato, 11 ambetto (Lotto); other games win with exactly sorte hits among
// the main numbers (and the bonus numbers with bonus). Result -2 for invalid parameters,
// -1 for an unknown game.
[[nodiscard]] std::int32_t CalcolaSerie(int tipo, int inizio, int fine, const QList<QList<int>> &formazioni,
                                        const QList<int> &ruote, int sorte, int gioco = 0, bool bonus = false);

} // namespace Principale
