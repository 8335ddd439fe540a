// Whether an HTTP reply's body was broken off before the length the reply gave. The network
// layer, when the connection's close and the last bytes arrive together, may report such a
// body whole; the transfers check it themselves.
#pragma once

#include <QtGlobal>

class QNetworkReply;
class QNetworkRequest;

namespace RispostaInterrotta {

// Asks for the body as it is, not compressed, so that it can be measured against its length.
void chiediNonCompresso(QNetworkRequest &richiesta);

// True when the reply gave a length and fewer bytes than that were received. A compressed
// body's length counts the compressed bytes and is not compared.
[[nodiscard]] bool piuCorta(const QNetworkReply &risposta, qint64 ricevuti);

} // namespace RispostaInterrotta
