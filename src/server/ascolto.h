// Where the update server listens: the "--host" text read as an address or resolved as a
// name (the server listens on the address found, never on every interface in its place),
// the "--port" text checked against the range of ports, and the address really bound as the
// banner shows it.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

#include <optional>

class QTcpServer;

namespace Ascolto {

// A port from 0 (any free one) to 65535; nothing for any other text.
[[nodiscard]] std::optional<quint16> porta(const QString &testo);
// The addresses of a host: the address it is, or those a name resolves to, IPv4 first.
// Empty, with *errore, for an empty text or a name that does not resolve.
[[nodiscard]] QList<QHostAddress> indirizzi(const QString &host, QString *errore);
// Listens on the first address of the host that can be bound; false with *errore.
bool ascolta(QTcpServer &server, const QString &host, const QString &porta, QString *errore);
// The base address of a listening server: "http://127.0.0.1:8080/", "http://[::1]:8080/".
[[nodiscard]] QString indirizzo(const QTcpServer &server);

} // namespace Ascolto
