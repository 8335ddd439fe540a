// The requests the program sends to the update server and what every reply shares: the
// server's base address (a setting), the addresses of the four requests, the game codes,
// the date formats both sides write and read, and the checks of an address or a reply.
#pragma once

#include <QString>
#include <QUrl>

#include <array>

namespace RichiesteAggiornamento {

// The games with an archive of their own, in the order of the revision reply and of the
// archive update: Lotto, SuperEnalotto, SiVinceTutto, VinciCasa, EuroJackpot, WinForLife,
// MillionDay (the 10eLotto is derived from the Lotto).
inline constexpr std::array<int, 7> kGiochi = {0, 1, 3, 4, 5, 6, 7};

// Request paths.
inline constexpr char kControlloProgramma[] = "cerulvaneupdate.php";
inline constexpr char kRevisioni[] = "cerulvane_aggversarc.php";
inline constexpr char kZipArchivio[] = "cerulvane_aggzip.php";
inline constexpr char kEstrazioni[] = "cerulvane_aggdb.php";

// The date sent as "fromdate", and the date and time of a draw line in a draws reply.
inline constexpr char kFormatoDataRichiesta[] = "dd-MM-yyyy";
inline constexpr char kFormatoDataRiga[] = "dd/MM/yyyy";
inline constexpr char kFormatoOraRiga[] = "HH:mm";

// The setting that holds the server's base address: the settings dialog's field "Sito per
// l'aggiornamento da Internet:" (kCampo) on its Archivi tab, [Archivio] "URLAgg". A settings
// file written before the field was read keeps the address in [Generale]
// "IndirizzoAggiornamenti", which counts while "URLAgg" is missing (a field emptied on purpose
// writes the key, empty). indirizzoImpostato: the address as set; indirizzoBase: the same
// ending with "/". Without an address there is no server: the program asks nothing of the
// network.
inline constexpr char kSezione[] = "Archivio";
inline constexpr char kChiave[] = "URLAgg";
inline constexpr char kSezioneVecchia[] = "Generale";
inline constexpr char kChiaveVecchia[] = "IndirizzoAggiornamenti";
inline constexpr char kCampo[] = "Sito per l'aggiornamento da Internet:";
[[nodiscard]] QString indirizzoImpostato();
[[nodiscard]] QString indirizzoBase();
[[nodiscard]] bool serverImpostato();

// The lower-case game code sent to the server ("ita", "sup", ...); empty for the 10eLotto.
[[nodiscard]] QString codiceGioco(int gioco);
// The game of a code; -1 for any other text.
[[nodiscard]] int giocoDaCodice(const QString &codice);

[[nodiscard]] QUrl controlloProgramma(const QString &base, int major, int minor, int revision);
[[nodiscard]] QUrl revisioni(const QString &base, const QString &versione);
[[nodiscard]] QUrl zipArchivio(const QString &base, int gioco, const QString &versione);
// fromdate is the day of the archive's last draw (its time of day is not sent).
[[nodiscard]] QUrl estrazioni(const QString &base, double ultimaData, int gioco, const QString &versione);

// Draws replies: the lines of the games without wheels are separated by kSeparatoreRighe; the
// last line of every draws reply, after one more separator, is its end: kFine or kSegue, ","
// and the number of draws the reply holds (the Lotto's records, the other games' lines, the
// one of the day asked for included). kSegue ends a reply the server stopped at its limit:
// the draws after the last one sent are asked for again.
inline constexpr char kSeparatoreRighe[] = "<br />";
inline constexpr char kFine[] = "FINE";
inline constexpr char kSegue[] = "SEGUE";

// A reply that is the server's error page.
[[nodiscard]] bool paginaErrore(const QString &risposta);
// An http or https address whose host (and port) are the base address's own: the only
// addresses a zip or a program package is fetched from.
[[nodiscard]] bool sulServer(const QUrl &indirizzo, const QString &base);
// A plain file or folder name: not empty, no separator, not "." or "..", no control
// character.
[[nodiscard]] bool nomeSemplice(const QString &nome);

} // namespace RichiesteAggiornamento
