// The numbers and dates a downloaded draw must have before it reaches an archive: main
// numbers (and the SuperEnalotto's Jolly) in 1..getNN and all different; extra numbers in
// 1..getNNX (the SuperStar 0 when not drawn), different when not 0; a Lotto wheel five
// different numbers of 1..90 or five zeros (not drawn), at least one wheel drawn; a date
// after 1900.
#pragma once

#include <QString>

#include <cstdint>

class cl_archivio;

namespace FormatoArchivi {
struct DatiArchivio;
}

namespace ControlloNumeri {

// One draw of a game without wheels: numeri[1..getNE+getNB+getNX]. False with *motivo.
bool estrazioneValida(const cl_archivio &archivio, const int *numeri, QString *motivo);
// A whole downloaded archive of the object's game. False with *motivo.
bool archivioValido(const cl_archivio &archivio, const FormatoArchivi::DatiArchivio &dati, QString *motivo);

} // namespace ControlloNumeri
