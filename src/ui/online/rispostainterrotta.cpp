#include "rispostainterrotta.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace RispostaInterrotta {

QNetworkRequest richiesta(const QUrl &indirizzo)
{
    QNetworkRequest r(indirizzo);
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    r.setRawHeader("Accept-Encoding", "identity");
    return r;
}

qint64 lunghezzaDichiarata(const QNetworkReply &risposta)
{
    bool ok = false;
    const qint64 n = risposta.rawHeader("Content-Length").trimmed().toLongLong(&ok);
    return ok && n >= 0 ? n : -1;
}

bool piuCorta(const QNetworkReply &risposta, qint64 ricevuti)
{
    const qint64 dichiarata = lunghezzaDichiarata(risposta);
    return dichiarata >= 0 && ricevuti < dichiarata;
}

} // namespace RispostaInterrotta
