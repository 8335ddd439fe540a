#include "richiestahttp.h"

#include "rispostainterrotta.h"

#include <platform/ansicodec.h>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace RichiestaHttp {

Risposta get(const QUrl &url, int attesaMs, const std::function<bool()> &annulla)
{
    Risposta r;
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https"))) {
        r.errore = QStringLiteral("Indirizzo non valido: %1").arg(url.toString().left(200));
        return r;
    }
    QNetworkAccessManager rete;
    QNetworkReply *risposta = rete.get(RispostaInterrotta::richiesta(url));
    QEventLoop attesa;
    QTimer timer;
    timer.setSingleShot(true);
    bool troppo = false;
    QObject::connect(&timer, &QTimer::timeout, &attesa, [&] {
        r.scaduta = true;
        risposta->abort();
    });
    QObject::connect(risposta, &QNetworkReply::downloadProgress, &attesa, [&](qint64 ricevuti, qint64) {
        if (ricevuti > kMassimo && !troppo) {
            troppo = true;
            risposta->abort();
        }
    });
    QObject::connect(risposta, &QNetworkReply::finished, &attesa, &QEventLoop::quit);
    QTimer controllo;
    if (annulla) {
        QObject::connect(&controllo, &QTimer::timeout, &attesa, [&] {
            if (!r.annullata && annulla()) {
                r.annullata = true;
                risposta->abort();
            }
        });
        controllo.start(kControlloAnnulla);
    }
    timer.start(attesaMs);
    if (!risposta->isFinished())
        attesa.exec();
    timer.stop();
    controllo.stop();
    r.stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const qint64 dichiarata = RispostaInterrotta::lunghezzaDichiarata(*risposta);
    r.fineDichiarata = dichiarata >= 0 || risposta->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
    if (r.annullata) {
        r.errore = QStringLiteral("Richiesta annullata.");
    } else if (r.scaduta) {
        r.errore = QStringLiteral("Il server non ha risposto in tempo.");
    } else if (troppo) {
        r.errore = QStringLiteral("La risposta del server è troppo lunga.");
    } else if (const QString occ = RispostaInterrotta::serverOccupato(*risposta); !occ.isEmpty()) {
        r.errore = occ.left(1).toUpper() + occ.mid(1) + QLatin1Char('.');
    } else if (risposta->error() != QNetworkReply::NoError && r.stato != 200) {
        r.errore = r.stato ? QStringLiteral("Il server ha risposto con lo stato %1.").arg(r.stato)
                           : QStringLiteral("Connessione non riuscita: %1").arg(risposta->errorString());
    } else if (risposta->error() != QNetworkReply::NoError) {
        r.errore = QStringLiteral("Risposta interrotta: %1").arg(risposta->errorString());
    } else if (r.stato != 200) {
        r.errore = QStringLiteral("Il server ha risposto con lo stato %1.").arg(r.stato);
    } else {
        const QByteArray corpo = risposta->readAll();
        if (RispostaInterrotta::piuCorta(dichiarata, corpo.size())) {
            r.errore = QStringLiteral("Risposta interrotta: ricevuti %1 byte dei %2 annunciati.")
                           .arg(corpo.size())
                           .arg(dichiarata);
        } else {
            r.ok = true;
            r.testo = Ansi::decode(corpo);
        }
    }
    delete risposta;
    return r;
}

QString testo(const QUrl &url, int attesaMs)
{
    const Risposta r = get(url, attesaMs);
    return r.ok ? r.testo : QString();
}

} // namespace RichiestaHttp
