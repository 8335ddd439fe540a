// The binary archive files of the seven games that keep one, byte for byte: encoding and
// decoding of a whole file. Little-endian, fields back to back; N is the draw count.
//
//   Lotto "archivio_ita.db", 8 + 63 N bytes: version 0 (int16), N (int16), the 55 number
//     columns (position-major, wheels 1..11 fastest; N bytes each, draw 1 first), the N dates
//     (8-byte reals), the revision (int32).
//   SuperEnalotto "archivio_sup.db", 8 + 160 N bytes: version 1, N, the N dates, the 8 number
//     columns (six numbers, Jolly, SuperStar), N prize records of 144 bytes, the revision.
//   Simple games, 8 + (8 + K) N bytes: version = game index, N, the N dates, the K number
//     columns (WinForLife: column 0 the ordinal in the day, 1..10, 11 the Numerone), revision.
#pragma once

#include "cl_archivio.h"

#include <QByteArray>

#include <vector>

namespace FormatoArchivi {

// The content of one archive file.
struct DatiArchivio
{
    Archivi::MatriceEstrazioni estratti;
    // Dates of draws 1..N (element 0 unused).
    std::vector<double> date;
    // SuperEnalotto prize records of draws 1..N (element 0 unused); empty for the others.
    std::vector<Archivi::QuoteConcorso> quote;
    std::int32_t revisione = 0;

    [[nodiscard]] int estrazioni() const { return estratti.estrazioni(); }
};

enum class Esito {
    Ok,
    VersioneErrata,     // the version word is not the game's
    ConteggioNonValido, // the draw count is 0 or negative
    FileTroncato,       // shorter than its count requires
    FileTroppoLungo,    // longer than its layout (accepted for the Lotto only)
    GiocoSenzaFile,     // the 10eLotto or an unknown game
};

// True for the games with an archive file (all but the 10eLotto).
[[nodiscard]] bool haFile(int gioco);
// The version word of a game's file.
[[nodiscard]] int versione(int gioco);
// The exact size of a file of n draws; -1 for the games without a file.
[[nodiscard]] qint64 dimensione(int gioco, int n);
// An empty matrix of n draws with the game's shape (Lotto: 11 wheels x 5; the others:
// their positions, WinForLife from 0).
[[nodiscard]] Archivi::MatriceEstrazioni matriceVuota(int gioco, int n);

// The whole file of the data. Empty for a game without a file.
[[nodiscard]] QByteArray codifica(int gioco, const DatiArchivio &dati);
// Reads a whole file. The file must be as long as its count requires; a longer Lotto
// file is accepted (an older writer left bytes of a longer archive behind it).
[[nodiscard]] Esito decodifica(int gioco, const QByteArray &file, DatiArchivio *dati);

} // namespace FormatoArchivi
