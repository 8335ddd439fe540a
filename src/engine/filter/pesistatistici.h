// The weights of the statistical definitions: current delay, frequency, largest delay and
// the delay-by-frequency index of every number of a game over its active draws.
#pragma once

#include "recordfiltro.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace PesiStatistici {

// The count of numbers of a game 0..7 (90 for any other value).
[[nodiscard]] int numeriGioco(int gioco);

// The kinds' texts "Utente", "Ritardi", "Frequenze", "Storici", "ICs" (index = kind).
[[nodiscard]] const QStringList &nomiTipi();

// The weights of numbers 1..NN (element 0 and those above NN are 0) of a statistical
// kind 1..4 over the archive of `gioco`: the wheels ruote[1..11] for the Lotto, the bonus
// numbers too unless senzaJolly for the other games. Each value is computed in 32 bits and
// clamped to the 16-bit field. *ea gets the archive's active draws. Kind 0 gives zeros.
void calcola(int tipo, int gioco, const std::array<bool, 12> &ruote, bool senzaJolly,
             std::array<std::int16_t, 91> &valori, std::int16_t *ea = nullptr);

// The weight of one number from its delay, largest delay and frequency.
[[nodiscard]] std::int32_t valore(int tipo, std::int32_t ritardo, std::int32_t storico, std::int32_t frequenza,
                                  std::int32_t ea);

// A weight typed in the weights window: the number at the start of the text (a text that is
// no number reads 0); true, with its integer part in *peso, when that lies in 0..1000.
bool pesoDigitato(const QString &testo, std::int16_t *peso);

} // namespace PesiStatistici
