#include "rispostainterrotta.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace RispostaInterrotta {

void chiediNonCompresso(QNetworkRequest &richiesta)
{
    richiesta.setRawHeader("Accept-Encoding", "identity");
}

bool piuCorta(const QNetworkReply &risposta, qint64 ricevuti)
{
    if (risposta.hasRawHeader("Content-Encoding"))
        return false;
    bool ok = false;
    const qint64 dichiarata = risposta.rawHeader("Content-Length").trimmed().toLongLong(&ok);
    return ok && ricevuti < dichiarata;
}

} // namespace RispostaInterrotta
