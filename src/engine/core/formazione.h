// Formations: numbers written with "." between them ("-" accepted on input), parsed into
// a vector whose element 0 holds the count.
#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace Principale {

// Why a formation text was refused (the language key of its message, section "dialog").
enum class ErroreFormazione {
    Nessuno,
    CarattereNonValido, // "caratterenonvalido"
    FormazioneNonIndicata, // "formazionenonind"
    MassimoNumeri, // "massimonumeri", %1 = maximum count
    ErroreNumeri, // "errorenumeri"
    NumeriRipetuti, // "numeriripetuti"
    NumeriMaggioriDi, // "numerimaggioridi", %1 = highest number
};

// The refusal of a text, without showing anything: numeri gets 0..massimo elements, all 0
// on failure; testo has "-" replaced by ".".
[[nodiscard]] ErroreFormazione AnalizzaFormazione(QString &testo, int massimo,
                                                  QList<std::int16_t> &numeri, int piuAlto,
                                                  bool richiesta);

// The message text of a refusal, from the language file with %1 filled in.
[[nodiscard]] QString MessaggioFormazione(ErroreFormazione errore, int massimo, int piuAlto);

// Parses one formation; unless silent, a refusal is shown with its message.
bool LeggiFormazione(QString &testo, int massimo, QList<std::int16_t> &numeri, int piuAlto,
                     bool richiesta = false, bool silenzioso = false);

} // namespace Principale
