// The agenda file (".age"): the marker -3, the number of plays N and the records of elements
// 0..N, little-endian, each 8957 bytes followed by its note. Files of the older export format
// carry the marker -2 and are taken by the import only.
#pragma once

#include "agenda/giocataagenda.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace FileAgenda {

inline constexpr std::int16_t kMarcatore = -3;
inline constexpr std::int16_t kMarcatoreEsportazione = -2;
inline constexpr int kDimensioneRecord = 8957; // a record without its note

enum class Esito {
    Ok,
    Incompatibile, // the marker is not one the operation takes
    Danneggiato,   // short, a record out of its ranges, or a play lasting no draw
    Illeggibile,   // the file could not be read
};

// The bytes of an agenda; empty when a note is longer than the 32,767 bytes a record holds.
[[nodiscard]] QByteArray codifica(const Agenda &agenda);
// Reads an agenda; `importazione` takes the markers -2 and -3, otherwise -3 only. Every play
// 1..N is checked (game 0..7, duration 1..100, stop 0..11, numbers 0..90) and every record,
// element 0 too, must lie whole in the bytes; out is written only when the result is Ok.
[[nodiscard]] Esito decodifica(const QByteArray &dati, bool importazione, Agenda &out);

// Writes the file whole or leaves the old one as it was; false with the cause in errore.
[[nodiscard]] bool salva(const QString &percorso, const Agenda &agenda, QString *errore = nullptr);
// Reads the file into out (unchanged unless Ok).
[[nodiscard]] Esito apri(const QString &percorso, bool importazione, Agenda &out);

} // namespace FileAgenda
