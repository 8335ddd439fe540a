// The two halves of an HTTP/1.1 exchange as the update server sees them: a request read
// from its head (request line and header fields; the server takes no request body) and a
// reply whose body is read from a device while it is sent, a slice at a time.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QPair>
#include <QUrl>

#include <memory>
#include <optional>

struct RichiestaHttp
{
    QByteArray metodo;                                  // "GET", "HEAD" ...
    QUrl url;                                           // path and query of the target
    int versioneMinore = 1;                             // HTTP/1.x
    QList<QPair<QByteArray, QByteArray>> intestazioni;  // names in lower case

    // The value of a header field (name in lower case); empty when missing.
    [[nodiscard]] QByteArray valore(const QByteArray &nome) const;
    [[nodiscard]] bool testa() const { return metodo == "HEAD"; }
    // Whether the client keeps the connection for another request: HTTP/1.1 unless it
    // says "Connection: close", HTTP/1.0 only when it says "Connection: keep-alive".
    [[nodiscard]] bool restaAperta() const;

    // The request of a head (the bytes before the empty line, without it); nothing when it
    // is not a request line of HTTP/1.0 or 1.1 followed by well-formed header fields, or
    // when it announces a body.
    [[nodiscard]] static std::optional<RichiestaHttp> leggi(const QByteArray &testata);
};

struct RispostaHttp
{
    int stato = 200;
    QByteArray tipo;                                 // Content-Type; none when empty
    QList<QPair<QByteArray, QByteArray>> altre;      // more header fields
    std::unique_ptr<QIODevice> corpo;                // open, at the body's first byte; none: no body
    qint64 lunghezza = 0;                            // bytes of corpo to send
    qint64 taglio = -1;                              // test: only this many are sent, then the close

    // A reply whose body is held in memory (shared, not copied).
    [[nodiscard]] static RispostaHttp dati(int stato, const QByteArray &dati, const QByteArray &tipo);
    [[nodiscard]] static QByteArray motivo(int stato);
};
