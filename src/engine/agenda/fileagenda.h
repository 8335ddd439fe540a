// The agenda file (".age"): the marker -3, the number of plays N and the records of elements
// 0..N, little-endian, each 8957 bytes followed by its note. Files of the older export format
// carry the marker -2 and are taken by the import only.
#pragma once

#include "agenda/giocataagenda.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace FileAgenda {

inline constexpr std::int16_t kMarcatore = -3;
inline constexpr std::int16_t kMarcatoreEsportazione = -2;
inline constexpr int kDimensioneRecord = 8957; // a record without its note
inline constexpr int kMassimaNota = 32767;      // the 16-bit length of a note

// The largest file of an agenda whose header is `intestazione` (the marker and N): its N + 1
// records with notes of the greatest length; a header without plays may carry one record.
[[nodiscard]] qint64 massimaLunghezza(QByteArrayView intestazione);

enum class Esito {
    Ok,
    Incompatibile, // the marker is not one the operation takes
    Danneggiato,   // short, a record out of its ranges, or a play lasting no draw
    Illeggibile,   // the file could not be read
};

// The bytes of an agenda; empty when a note is longer than the 32,767 bytes a record holds.
[[nodiscard]] QByteArray codifica(const Agenda &agenda);
// Reads an agenda; `importazione` takes the markers -2 and -3, otherwise -3 only. Every play
// 1..N is checked against what the editor can make (game 0..7, duration 1..100, stop 0..11,
// numbers within the game's, wheels -1 or 0 and none beside "all wheels", stakes 0..200 euro,
// progression counts 0..100, multiplier 1..20, a date of the years 100..9999); every record,
// element 0 too, must lie whole in the bytes, and nothing may follow the last one (an agenda
// without plays may carry one record). out is written only when the result is Ok.
[[nodiscard]] Esito decodifica(const QByteArray &dati, bool importazione, Agenda &out);

// Writes the file whole or leaves the old one as it was; false with the cause in errore.
[[nodiscard]] bool salva(const QString &percorso, const Agenda &agenda, QString *errore = nullptr);
// Reads the file into out (unchanged unless Ok). A file longer than massimaLunghezza() is
// refused unread as Illeggibile; *errore then names the file and the limit, as it names the
// cause of any other failure to read.
[[nodiscard]] Esito apri(const QString &percorso, bool importazione, Agenda &out,
                         QString *errore = nullptr);

} // namespace FileAgenda
