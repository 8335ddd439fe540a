// The archive requests of the update window, over the network: the revision check, the
// download and install of a whole archive, and the draws update of one game. Every
// downloaded byte is checked before an archive changes (InstallazioneArchivio,
// AggiornamentoEstrazioni); a zip comes only from the server's own host, into a temporary
// file that is always removed.
#pragma once

#include <online/aggiornamentoestrazioni.h>
#include <online/installazionearchivio.h>

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class InternetFile;

namespace AggiornamentoArchivi {

struct Revisioni
{
    bool erroreConnessione = false;  // the server's error page ("Errore A01")
    QString errore;                  // a reply of seven items refused (Italian); nothing offered
    std::vector<int> giochi;         // the games the server holds newer, in order
    std::vector<std::int32_t> remote; // their server revisions
};

// The revision check: nothing offered when the request fails or the reply has the wrong
// shape; nothing either, with errore, when an item is not a revision.
[[nodiscard]] Revisioni verificaRevisioni(const QString &base);

// Downloads the game's whole archive with the downloader and installs it; false with
// *errore (Italian) when anything is refused, the archive in use then unchanged. An archive
// shorter than the one in use is installed only when conferma agrees. annulla, when given, is
// asked while the zip's address is asked for (the download is cancelled through the
// downloader).
bool scaricaArchivioCompleto(const QString &base, int gioco, InternetFile &downloader, QString *errore,
                             const InstallazioneArchivio::Conferma &conferma = {},
                             const std::function<bool()> &annulla = {});

// One game's draws update (requests and replies); the Lotto's follow-up (10eLotto) is the
// caller's. A reply that does not give its length, or does not end with its end line, is
// refused: cut short, it would still read as draws. While the server says more draws follow
// (it stops every reply at its limit), the draws after the last one stored are asked for
// again, at most kMassimoRichieste times. *arresto says why the games after it would ask in
// vain: the request got no reply at all (the server could not be reached or did not answer
// in time) or the server was busy ("503"). annulla, when given, is asked
// while a request waits and between requests: true stops the game's update (the draws
// already stored stay).
inline constexpr int kMassimoRichieste = 100;
enum class Arresto { nessuno, senzaRisposta, occupato };
[[nodiscard]] AggiornamentoEstrazioni::Esito aggiornaGioco(const QString &base, int gioco,
                                                         Arresto *arresto = nullptr,
                                                         const std::function<bool()> &annulla = {});

} // namespace AggiornamentoArchivi
