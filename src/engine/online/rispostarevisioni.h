// The reply of the archive revisions request: seven whole numbers separated by ",", the
// server's revisions of the Lotto, SuperEnalotto, SiVinceTutto, VinciCasa, EuroJackpot,
// WinForLife and MillionDay archives; and which archives the server holds newer.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace RispostaRevisioni {

// The seven revisions in the order of RichiesteAggiornamento::kGiochi; nothing for a reply
// of any other shape (not seven items), and nothing with *errore (Italian, naming the item)
// for seven items of which one is not a revision, a whole number of 0..2,147,483,647: such a
// reply is refused, never read as "nothing to update".
[[nodiscard]] std::optional<std::array<std::int32_t, 7>> leggi(const QString &risposta,
                                                             QString *errore = nullptr);

// The games, in that order, whose local revision is lower than the server's.
// locale(gioco) gives the revision of the archive in use.
template <typename Locale>
[[nodiscard]] std::vector<int> daAggiornare(const std::array<std::int32_t, 7> &server, Locale locale);

} // namespace RispostaRevisioni

#include "richiesteaggiornamento.h"

template <typename Locale>
std::vector<int> RispostaRevisioni::daAggiornare(const std::array<std::int32_t, 7> &server, Locale locale)
{
    std::vector<int> giochi;
    for (std::size_t i = 0; i < server.size(); ++i) {
        const int g = RichiesteAggiornamento::kGiochi[i];
        if (std::int32_t(locale(g)) < server[i])
            giochi.push_back(g);
    }
    return giochi;
}
