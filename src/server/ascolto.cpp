#include "ascolto.h"

#include <QHostInfo>
#include <QTcpServer>

#include <algorithm>

namespace Ascolto {

std::optional<quint16> porta(const QString &testo)
{
    bool ok = false;
    const uint n = testo.trimmed().toUInt(&ok, 10);
    if (!ok || n > 65535)
        return std::nullopt;
    return quint16(n);
}

QList<QHostAddress> indirizzi(const QString &host, QString *errore)
{
    const QString h = host.trimmed();
    if (h.isEmpty()) {
        *errore = QStringLiteral("Indirizzo di ascolto mancante: indicarlo con --host.");
        return {};
    }
    const QHostAddress a(h);
    if (!a.isNull())
        return {a};
    const QHostInfo info = QHostInfo::fromName(h);
    QList<QHostAddress> trovati = info.addresses();
    if (info.error() != QHostInfo::NoError || trovati.isEmpty()) {
        *errore = QStringLiteral("Impossibile risolvere l'indirizzo di ascolto \"%1\"%2.")
                      .arg(h, info.errorString().isEmpty() ? QString() : QStringLiteral(": ") + info.errorString());
        return {};
    }
    std::stable_partition(trovati.begin(), trovati.end(),
                          [](const QHostAddress &x) { return x.protocol() == QAbstractSocket::IPv4Protocol; });
    return trovati;
}

bool ascolta(QTcpServer &server, const QString &host, const QString &testoPorta, QString *errore)
{
    const auto p = porta(testoPorta);
    if (!p) {
        *errore = QStringLiteral("Porta non valida: \"%1\" (da 0 a 65535).").arg(testoPorta);
        return false;
    }
    const QList<QHostAddress> lista = indirizzi(host, errore);
    if (lista.isEmpty())
        return false;
    for (const QHostAddress &a : lista) {
        if (server.listen(a, *p))
            return true;
    }
    *errore = QStringLiteral("Impossibile ascoltare su %1, porta %2: %3.")
                  .arg(host.trimmed(), QString::number(*p), server.errorString());
    return false;
}

QString indirizzo(const QTcpServer &server)
{
    const QHostAddress a = server.serverAddress();
    QString host = a.toString();
    if (a.protocol() == QAbstractSocket::IPv6Protocol)
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return QStringLiteral("http://%1:%2/").arg(host).arg(server.serverPort());
}

} // namespace Ascolto
