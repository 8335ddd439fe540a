// The text requests to the update server: an HTTP GET that waits for its reply while the
// message loop runs. Only http and https addresses are sent; only status 200 is a reply;
// nothing comes from a cache; redirections are not followed; a busy server's "503" asks (in
// errore) to try again shortly; the body is cut off at a cap; a
// body shorter than the length its reply gave is a failure. The wait is one deadline for the
// whole request, however the bytes trickle in, and a request may be cancelled while it waits.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace RichiestaHttp {

// Longest reply body read (a larger one is a failure).
inline constexpr qint64 kMassimo = 32 * 1024 * 1024;

struct Risposta
{
    bool ok = false;       // status 200 and the whole body read
    // The reply gave its length (or came over HTTP/2, whose frames mark the end): a body cut
    // short on the way is then an error. Without a length the body ends where the
    // connection closed, or where the chunks stopped, and a cut one can look whole.
    bool fineDichiarata = false;
    bool scaduta = false;  // no reply within the wait
    bool annullata = false; // cancelled while it waited
    int stato = 0;         // the HTTP status, 0 without one
    QString testo;         // the body (Windows-1252) when ok
    QString errore;        // why not, in Italian
};

// The wait of a request, milliseconds.
inline constexpr int kAttesaPredefinita = 30000;

// How often a waiting request asks whether to stop, milliseconds.
inline constexpr int kControlloAnnulla = 100;

// annulla, when given, is asked every kControlloAnnulla ms while the request waits; true
// stops it.
[[nodiscard]] Risposta get(const QUrl &url, int attesaMs = kAttesaPredefinita,
                           const std::function<bool()> &annulla = {});
// The body of a reply, empty for any failure (the archive requests).
[[nodiscard]] QString testo(const QUrl &url, int attesaMs = kAttesaPredefinita);

} // namespace RichiestaHttp
