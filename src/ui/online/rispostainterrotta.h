// The requests of the update transfers and the check of their replies' length. The network
// layer, when the connection's close and the last bytes arrive together, may report a body
// broken off before its length as whole; the transfers check it themselves.
#pragma once

#include <QString>
#include <QtGlobal>

class QNetworkReply;
class QNetworkRequest;
class QUrl;

namespace RispostaInterrotta {

// A request that never answers from a cache, follows no redirect and asks for the body as it
// is, not compressed, so that it can be measured against its length.
[[nodiscard]] QNetworkRequest richiesta(const QUrl &indirizzo);

// The length the reply gave, -1 when it gave none.
[[nodiscard]] qint64 lunghezzaDichiarata(const QNetworkReply &risposta);

// For a reply "503" (the server busy with other clients): the Italian message that asks to
// try again in the seconds its Retry-After gives (in a few seconds when it gives none, or no
// sensible number); empty for any other reply.
[[nodiscard]] QString serverOccupato(const QNetworkReply &risposta);

// True when the reply gave a length and fewer bytes than that were received.
[[nodiscard]] bool piuCorta(const QNetworkReply &risposta, qint64 ricevuti);
// The same, from the length the reply gave (lunghezzaDichiarata).
[[nodiscard]] bool piuCorta(qint64 dichiarata, qint64 ricevuti);

} // namespace RispostaInterrotta
