// For the online update tests: the project's update server started as a process on
// 127.0.0.1 (a free port) over the real draw texts, a small HTTP responder of fixed replies
// for the cases a real server does not give, and a guard that answers unexpected dialogs.
#pragma once

#include "support/allamodale.h"
#include "support/testpaths.h"

#include <archiviserver.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace serverprova {

// The update server as the README starts it.
class ServerProva
{
public:
    // False (with the server's output in *errore) when it did not start.
    bool avvia(const QStringList &altri, QString *errore)
    {
        m_p.setProcessChannelMode(QProcess::MergedChannels);
        m_p.start(QStringLiteral(CERULVANE_UPDATESERVER),
                  QStringList{QStringLiteral("--draws"), TestPaths::sharedData(), QStringLiteral("--port"),
                              QStringLiteral("0")}
                      + altri);
        QByteArray uscita;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 120000 && m_p.state() != QProcess::NotRunning) {
            m_p.waitForReadyRead(200);
            uscita += m_p.readAll();
            const qsizetype i = uscita.indexOf("In ascolto su ");
            const qsizetype fine = uscita.indexOf('\n', i);
            if (i >= 0 && fine > i) {
                m_base = QString::fromLatin1(uscita.mid(i + 14, fine - i - 14)).trimmed();
                return true;
            }
        }
        *errore = QString::fromLocal8Bit(uscita);
        return false;
    }
    ~ServerProva()
    {
        if (m_p.state() != QProcess::NotRunning) {
            m_p.kill();
            m_p.waitForFinished(5000);
        }
    }
    [[nodiscard]] const QString &base() const { return m_base; }

private:
    QProcess m_p;
    QString m_base;
};

// Fixed replies by path (query ignored): status, body, a delay before the reply, how the
// body's end is told: its length, the connection's close alone (a body cut short on the way
// then looks whole), chunks broken off before the last empty one, or a length longer than the
// body sent before the close; and a body sent one byte at a time, as a hostile server drips
// it (for as long as the client stays connected, at most the body's length).
class ServerFinto : public QTcpServer
{
public:
    enum class Fine { lunghezza, chiusura, pezziInterrotti, lunghezzaInterrotta };
    struct Risposta
    {
        int stato = 200;
        QByteArray corpo;
        int ritardoMs = 0;
        Fine fine = Fine::lunghezza;
        int gocciaMs = 0; // > 0: one byte of the body every gocciaMs ms
        QByteArray intestazioni = {}; // more header lines, each ending with CR LF
    };
    ServerFinto()
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, s, [this, s] { leggi(s); });
        });
    }
    [[nodiscard]] QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()); }
    void imposta(const QString &percorso, Risposta r) { m_risposte.insert(percorso, std::move(r)); }
    QStringList richieste;   // "GET /path" in order
    QList<QByteArray> range; // the Range header of each request ("" without)

private:
    void leggi(QTcpSocket *s)
    {
        QByteArray &buf = m_buffer[s];
        buf += s->readAll();
        if (!buf.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> righe = buf.left(buf.indexOf("\r\n\r\n")).split('\n');
        buf.clear();
        const QList<QByteArray> primo = righe.value(0).trimmed().split(' ');
        const QByteArray metodo = primo.value(0);
        const QString percorso = QString::fromLatin1(primo.value(1).split('?').value(0));
        richieste << QString::fromLatin1(metodo) + QLatin1Char(' ') + percorso;
        QByteArray intervallo;
        for (const QByteArray &r : righe) {
            if (r.toLower().startsWith("range:"))
                intervallo = r.mid(6).trimmed();
        }
        range << intervallo;
        const Risposta r = m_risposte.value(percorso, Risposta{404, "<h1>404 Not Found</h1>", 0});
        auto rispondi = [s, r, metodo, intervallo] {
            QByteArray corpo = r.corpo;
            int stato = r.stato;
            if (stato == 200 && intervallo.startsWith("bytes=")) {
                corpo = corpo.mid(intervallo.mid(6, intervallo.size() - 7).toLongLong());
                stato = 206;
            }
            QByteArray h = "HTTP/1.1 " + QByteArray::number(stato) + " X\r\n";
            if (r.fine == Fine::lunghezza)
                h += "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n";
            if (r.fine == Fine::lunghezzaInterrotta)
                h += "Content-Length: " + QByteArray::number(corpo.size() + 5) + "\r\n";
            const bool pezzi = r.fine == Fine::pezziInterrotti;
            if (pezzi)
                h += "Transfer-Encoding: chunked\r\n";
            h += r.intestazioni + "Connection: close\r\n\r\n";
            s->write(h);
            if (metodo != "HEAD" && pezzi) {
                // Two whole chunks, and the close instead of the last, empty one.
                const qsizetype meta = corpo.size() / 2;
                for (const QByteArray &p : {corpo.left(meta), corpo.mid(meta)})
                    s->write(QByteArray::number(p.size(), 16) + "\r\n" + p + "\r\n");
            } else if (metodo != "HEAD" && r.gocciaMs > 0) {
                goccia(s, corpo, 0, r.gocciaMs);
                return;
            } else if (metodo != "HEAD") {
                s->write(corpo);
            }
            // A broken-off reply closes a moment after its last bytes, as a connection that fails
            // on the way does.
            if (r.fine == Fine::lunghezzaInterrotta)
                QTimer::singleShot(30, s, [s] { s->disconnectFromHost(); });
            else
                s->disconnectFromHost();
        };
        if (r.ritardoMs > 0)
            QTimer::singleShot(r.ritardoMs, s, rispondi);
        else
            rispondi();
    }
    static void goccia(QTcpSocket *s, const QByteArray &corpo, qsizetype i, int ms)
    {
        if (s->state() != QAbstractSocket::ConnectedState)
            return;
        if (i >= corpo.size()) {
            s->disconnectFromHost();
            return;
        }
        s->write(corpo.mid(i, 1));
        s->flush();
        QTimer::singleShot(ms, s, [s, corpo, i, ms] { goccia(s, corpo, i + 1, ms); });
    }
    QHash<QString, Risposta> m_risposte;
    QHash<QTcpSocket *, QByteArray> m_buffer;
};

// Answers every modal window that shows while it lives (a message box with the button of
// the given text, any other dialog by rejecting it) and records their names and texts.
class GuardiaModali
{
public:
    explicit GuardiaModali(QString pulsante = QStringLiteral("No")) : m_pulsante(std::move(pulsante)) {}
    QStringList viste;
    // Called with each modal window before it is answered.
    std::function<void(QWidget *)> osserva;

private:
    void rispondi(QWidget *m)
    {
        if (osserva)
            osserva(m);
        if (auto *box = qobject_cast<QMessageBox *>(m)) {
            viste << box->text();
            for (QAbstractButton *b : box->buttons()) {
                if (b->text().remove(QLatin1Char('&')) == m_pulsante) {
                    b->click();
                    return;
                }
            }
            box->reject();
            return;
        }
        viste << m->objectName();
        if (auto *d = qobject_cast<QDialog *>(m))
            d->reject();
        else
            m->close();
    }
    QString m_pulsante;
    Modali::Guardia<> m_guardia{[this](QWidget *m) { rispondi(m); }};
};

} // namespace serverprova
