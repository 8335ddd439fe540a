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

QString serverOccupato(const QNetworkReply &risposta)
{
    if (risposta.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 503)
        return {};
    bool ok = false;
    const int secondi = risposta.rawHeader("Retry-After").trimmed().toInt(&ok);
    const QString quando = ok && secondi > 0 && secondi <= 3600
        ? QStringLiteral("tra %1 secondi").arg(secondi)
        : QStringLiteral("tra qualche secondo");
    return QStringLiteral("il server degli aggiornamenti è occupato da altre richieste: riprovare %1")
        .arg(quando);
}

bool piuCorta(qint64 dichiarata, qint64 ricevuti)
{
    return dichiarata >= 0 && ricevuti < dichiarata;
}

bool piuCorta(const QNetworkReply &risposta, qint64 ricevuti)
{
    return piuCorta(lunghezzaDichiarata(risposta), ricevuti);
}

} // namespace RispostaInterrotta
