// Changes of draws by hand: insert, correct, delete, exchange and move one draw of an
// archive with a file (the Lotto and the six file games). Every change is checked first,
// then written whole (backup copy of the old file, temporary file and rename); only when
// the file is written does the archive in memory take the new draws. Afterwards the
// calendar ordinals are rebuilt, the active flags follow (recomputed from the filters, or
// carried with their draws when the configurator or a script set them), the pair and
// triple tables are dropped and the open windows refreshed; every change of the Lotto draws
// also derives the 10eLotto again.
#pragma once

#include "archiviobase.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace Archivi {

// One draw as the user gives it: the row of the game's matrix (Lotto: 55 cells, wheel w
// position p at 5(w-1)+p-1; the other games: positions primaPosizione..ultimaPosizione of
// the game's matrix, WinForLife column 0 included and ignored) and its date.
struct EstrazioneNuova
{
    std::vector<std::uint8_t> numeri;
    double data = 0.0;
};

// Validation of a draw of a game, without an archive: empty text when valid, otherwise the
// reason (Italian, for the user). Lotto: every wheel either not drawn (five zeros; wheels
// not drawn are allowed only when permettiZeri) or five distinct numbers 1..90. The other
// games: main and bonus numbers distinct in 1..getNN, extra numbers in their range (the
// EuroJackpot's two distinct). The date must be a real date.
[[nodiscard]] QString controllaEstrazione(const cl_archivio &archivio, const EstrazioneNuova &e,
                                          bool permettiZeri = true);

class ModificheEstrazioni
{
public:
    // The new draw goes to place dopo + 1 (0 first, N last); finric becomes the new N.
    static bool inserisci(ArchivioBase &a, int dopo, const EstrazioneNuova &e, QString *errore = nullptr);
    // Draw estr gets new numbers and date and keeps its place (and its prize record).
    static bool sostituisci(ArchivioBase &a, int estr, const EstrazioneNuova &e, QString *errore = nullptr);
    // Deletes draw estr; the last remaining draw is never deleted. File games lower finric
    // to the new N when above it; the Lotto sets finric to the new N.
    static bool elimina(ArchivioBase &a, int estr, QString *errore = nullptr);
    // Exchanges draws x and y (numbers, date, prize record); the range does not move.
    static bool scambia(ArchivioBase &a, int x, int y, QString *errore = nullptr);
    // Moves draw da to place a, shifting the draws in between by one place.
    static bool sposta(ArchivioBase &a, int da, int a2, QString *errore = nullptr);

private:
    // Writes the data and takes it over; perm[i] = the old draw now at place i (0 = new).
    static bool applica(ArchivioBase &a, FormatoArchivi::DatiArchivio &&nuovi, const std::vector<int> &perm,
                        QString *errore);
    [[nodiscard]] static FormatoArchivi::DatiArchivio riordina(const ArchivioBase &a, const std::vector<int> &perm,
                                                               int posNuova, const EstrazioneNuova *e);
};

} // namespace Archivi
