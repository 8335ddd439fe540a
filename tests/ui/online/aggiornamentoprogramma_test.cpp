// The program update at start-up against a stand-in server: the replies of the update check,
// the package downloaded and verified but never run, a checksum mismatch refused, Esc
// stopping the package's download, the news window, and the offer to delete leftover packages.
#include "serverprova.h"

#include "support/allamodale.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"

#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/documenti.h>
#include <core/impostazioni.h>
#include <core/principale.h>
#include <online/aggiornamentoprogramma.h>
#include <online/frmmsgchild.h>
#include <online/frmupdate.h>
#include <online/internetfile.h>

#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace aggiornamentoprogramma_test {

using namespace serverprova;

// A package that, were it ever run, would leave a mark beside itself.
QByteArray pacchetto(const QString &segno)
{
    return "#!/bin/sh\ntouch '" + segno.toUtf8() + "'\n" + QByteArray(3000, '#') + '\n';
}

class Programma : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Avvio::PreparaStatoComune(m_dati.path());
        Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("IndirizzoAggiornamenti"), finto.base());
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.titolo + QLatin1Char(':') + m.testo; });
        m_apri = frmUpdate::apriCartella();
        frmUpdate::apriCartella() = [this](const QString &c) { cartelleAperte << c; };
        segno = m_dati.file(QStringLiteral("eseguito"));
        const QByteArray p = pacchetto(segno);
        finto.imposta(QStringLiteral("/pubblica/cerulvaneupdate-9.0.0.sh"), {200, p, 0});
        finto.imposta(QStringLiteral("/pubblica/cerulvaneupdate-9.0.0.sh.sha256"),
                      {200, QCryptographicHash::hash(p, QCryptographicHash::Sha256).toHex() + "  cerulvaneupdate-9.0.0.sh\n", 0});
        finto.imposta(QStringLiteral("/pubblica/note.rtf"),
                      {200, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Novit\\'e0 della 9.0\\par Correzioni}", 0});
        finto.imposta(QStringLiteral("/pubblica/notizie.html"), {200, "<html><body><p>Notizia del giorno</p></body></html>", 0});
    }
    void TearDown() override
    {
        frmUpdate::apriCartella() = m_apri;
        Avvisi::imposta(m_avvisi);
        AggiornamentoProgramma::attesa() = 10000;
    }
    void risposta(const QByteArray &r, int ritardo = 0)
    {
        finto.imposta(QStringLiteral("/cerulvaneupdate.php"), {200, r, ritardo});
    }
    QByteArray offerta(const QByteArray &notizie = QByteArray())
    {
        return "9.0.0#pubblica#cerulvaneupdate-9.0.0.sh#" + finto.base().toLatin1() + "pubblica/note.rtf#" + notizie;
    }
    // On the next frmUpdate: its labels and notes, then the button clicked.
    void allaFinestra(const QString &pulsante)
    {
        Modali::allaProssima<frmUpdate>([this, pulsante](frmUpdate *w) {
            vista = w->lblvernuova->text() + QLatin1Char('|') + w->findChild<QTextBrowser *>(QStringLiteral("txtnovita"))->toPlainText();
            finestra = w->grab();
            w->findChild<QPushButton *>(pulsante)->click();
        });
    }
    QList<QWidget *> notizie() const
    {
        QList<QWidget *> l;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->findChild<frmmsgchild *>() || qobject_cast<frmmsgchild *>(w))
                l << w;
        }
        return l;
    }

    TempDataFolder m_dati;
    ServerFinto finto;
    QStringList messaggi, cartelleAperte;
    QString segno, vista;
    QPixmap finestra;
    Avvisi::Gestore m_avvisi;
    std::function<void(const QString &)> m_apri;
};

TEST_F(Programma, PacchettoScaricatoVerificatoMaiEseguito)
{
    risposta(offerta());
    allaFinestra(QStringLiteral("cmdOk"));
    AggiornamentoProgramma::CercaAggiornamenti(nullptr);
    EXPECT_EQ(vista, QStringLiteral("Versione disponibile: 9.0.0|Novità della 9.0\nCorrezioni"));
    const QString p = m_dati.file(QStringLiteral("cerulvaneupdate-9.0.0.sh"));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), pacchetto(segno));
    EXPECT_FALSE(QFile::exists(p + QStringLiteral(".sha256")));
    EXPECT_FALSE(QFile::exists(segno)) << "the package was run";
    EXPECT_FALSE(QFileInfo(p).isExecutable());
    EXPECT_EQ(cartelleAperte, QStringList{Principale::CartellaDati()});
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].startsWith(QStringLiteral("Download completato:"))) << messaggi[0].toStdString();
    // The release notes went to a temporary file: nothing named after the address is left.
    EXPECT_FALSE(QFile::exists(m_dati.file(QStringLiteral("note.rtf"))));
    Fotografie::aRichiesta(finestra, QStringLiteral("frmUpdate.png"));
}

TEST_F(Programma, ImprontaDiversaRifiutata)
{
    finto.imposta(QStringLiteral("/pubblica/cerulvaneupdate-9.0.0.sh.sha256"), {200, QByteArray(64, 'a'), 0});
    risposta(offerta());
    allaFinestra(QStringLiteral("cmdOk"));
    AggiornamentoProgramma::CercaAggiornamenti(nullptr);
    EXPECT_FALSE(QFile::exists(m_dati.file(QStringLiteral("cerulvaneupdate-9.0.0.sh"))));
    EXPECT_FALSE(QFile::exists(segno));
    EXPECT_TRUE(cartelleAperte.isEmpty());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains(QStringLiteral("codice di controllo"))) << messaggi[0].toStdString();
}

// A package that drips, is larger than the downloader takes or is broken off is refused with
// its cause named, as an archive's download names it; nothing is kept.
TEST_F(Programma, DownloadNonRiuscitoNeDiceIlMotivo)
{
    const QByteArray p = pacchetto(segno);
    const struct
    {
        const char *caso;
        ServerFinto::Risposta risposta;
        qint64 massimo; // the downloader's MassimoByte
        const char *motivo;
    } casi[] = {
        {"goccia a goccia", {200, p, 0, ServerFinto::Fine::lunghezza, 50}, 1 << 20,
         "troppo lentamente"},
        {"troppo grande", {200, p, 0}, 1000, "troppo grande"},
        {"interrotto", {200, p, 0, ServerFinto::Fine::lunghezzaInterrotta}, 1 << 20, "interrotto"},
    };
    for (const auto &c : casi) {
        finto.imposta(QStringLiteral("/pubblica/cerulvaneupdate-9.0.0.sh"), c.risposta);
        risposta(offerta());
        messaggi.clear();
        Modali::allaProssima<frmUpdate>([&c](frmUpdate *w) {
            auto *f = w->findChild<InternetFile *>(QStringLiteral("if1"));
            f->Attesa = 500;
            f->MassimoByte = c.massimo;
            w->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();
        });
        AggiornamentoProgramma::CercaAggiornamenti(nullptr);
        EXPECT_FALSE(QFile::exists(m_dati.file(QStringLiteral("cerulvaneupdate-9.0.0.sh"))))
            << c.caso;
        ASSERT_EQ(messaggi.size(), 1) << c.caso;
        EXPECT_TRUE(messaggi[0].contains(QStringLiteral("Motivo: ")))
            << c.caso << ": " << messaggi[0].toStdString();
        EXPECT_TRUE(messaggi[0].contains(QString::fromUtf8(c.motivo)))
            << c.caso << ": " << messaggi[0].toStdString();
        EXPECT_FALSE(messaggi[0].contains(QStringLiteral("Could not"))) << c.caso;
    }
}

// Esc during the package's transfer stops it as it stops an archive's: no package, no
// checksum asked for, the window closes with the reason.
TEST_F(Programma, EscFermaIlDownloadSenzaLasciareFile)
{
    risposta(offerta());
    Modali::allaProssima<frmUpdate>([](frmUpdate *w) {
        auto *f = w->findChild<InternetFile *>(QStringLiteral("if1"));
        QObject::connect(f, &InternetFile::DownloadProgress, w, [w](qint64) {
            QWidget *fuoco = w->focusWidget();
            QTest::keyClick(fuoco ? fuoco : w, Qt::Key_Escape);
        });
        w->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();
    });
    AggiornamentoProgramma::CercaAggiornamenti(nullptr);
    const QString p = m_dati.file(QStringLiteral("cerulvaneupdate-9.0.0.sh"));
    EXPECT_FALSE(QFile::exists(p));
    EXPECT_FALSE(QFile::exists(p + QStringLiteral(".sha256")));
    EXPECT_FALSE(finto.richieste.contains(QStringLiteral("GET /pubblica/cerulvaneupdate-9.0.0.sh.sha256")))
        << finto.richieste.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(cartelleAperte.isEmpty());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains(QStringLiteral("annullato"))) << messaggi[0].toStdString();
}

// Closing the window while the package arrives stops the download, and the window closes.
TEST_F(Programma, ChiusuraFermaIlDownload)
{
    risposta(offerta());
    QPointer<frmUpdate> finestra;
    Modali::allaProssima<frmUpdate>([&finestra](frmUpdate *w) {
        finestra = w;
        auto *f = w->findChild<InternetFile *>(QStringLiteral("if1"));
        QObject::connect(f, &InternetFile::DownloadProgress, w, [w](qint64) { w->close(); });
        w->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();
    });
    AggiornamentoProgramma::CercaAggiornamenti(nullptr);
    const QString p = m_dati.file(QStringLiteral("cerulvaneupdate-9.0.0.sh"));
    EXPECT_FALSE(QFile::exists(p));
    EXPECT_FALSE(finto.richieste.contains(QStringLiteral("GET /pubblica/cerulvaneupdate-9.0.0.sh.sha256")))
        << finto.richieste.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains(QStringLiteral("annullato"))) << messaggi[0].toStdString();
    EXPECT_TRUE(!finestra || !finestra->isVisible());
}

TEST_F(Programma, RisposteSenzaFinestra)
{
    const struct
    {
        const char *caso;
        QByteArray r;
        int ritardo;
    } casi[] = {
        {"sei campi", offerta() + "#in piu", 0},
        {"vuota", "", 0},
        {"pagina 404", "<h1>404 Not Found</h1>", 0},
        {"T: nessuna risposta in tempo", offerta(), 3000},
    };
    AggiornamentoProgramma::attesa() = 300;
    for (const auto &c : casi) {
        risposta(c.r, c.ritardo);
        GuardiaModali guardia;
        AggiornamentoProgramma::CercaAggiornamenti(nullptr);
        EXPECT_TRUE(guardia.viste.isEmpty()) << c.caso;
        EXPECT_TRUE(messaggi.isEmpty()) << c.caso;
        EXPECT_TRUE(notizie().isEmpty()) << c.caso;
    }
    // Offline (nothing listens at the address): no error box either.
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("IndirizzoAggiornamenti"),
                          QStringLiteral("http://127.0.0.1:1/"));
    {
        GuardiaModali guardia;
        AggiornamentoProgramma::CercaAggiornamenti(nullptr);
        EXPECT_TRUE(guardia.viste.isEmpty());
        EXPECT_TRUE(messaggi.isEmpty());
    }
    risposta(offerta(), 3000);
    EXPECT_EQ(AggiornamentoProgramma::RichiestaHttp(QUrl(finto.base() + QStringLiteral("cerulvaneupdate.php"))),
              QStringLiteral("T"));
}

TEST_F(Programma, SoloNotizie)
{
    risposta("####" + finto.base().toLatin1() + "pubblica/notizie.html");
    GuardiaModali guardia;
    AggiornamentoProgramma::CercaAggiornamenti(nullptr);
    EXPECT_TRUE(guardia.viste.isEmpty());
    const QList<QWidget *> n = notizie();
    if (!Principale::InternetConnesso()) {
        EXPECT_TRUE(n.isEmpty());
        return;
    }
    ASSERT_EQ(n.size(), 1);
    auto *wb1 = n[0]->findChild<QTextBrowser *>(QStringLiteral("wb1"));
    ASSERT_TRUE(wb1);
    EXPECT_TRUE(wb1->toPlainText().contains(QStringLiteral("Notizia del giorno")));
    EXPECT_EQ(wb1->contextMenuPolicy(), Qt::NoContextMenu);
    delete n[0];
}

// Release notes and news named on another host (another loopback address, or the same
// port under another name) are not fetched: the window opens without notes, no news window.
TEST_F(Programma, NoteENotizieSoloDalServerDegliAggiornamenti)
{
    QTcpServer altro;
    ASSERT_TRUE(altro.listen(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    const QByteArray fuori = "http://127.0.0.2:" + QByteArray::number(altro.serverPort()) + '/';
    const QByteArray nome = "http://localhost:" + QByteArray::number(finto.serverPort()) + '/';
    const struct
    {
        const char *caso;
        QByteArray note, notizie;
    } casi[] = {
        {"un altro indirizzo", fuori + "pubblica/note.rtf", fuori + "pubblica/notizie.html"},
        {"lo stesso server con un altro nome", nome + "pubblica/note.rtf",
         nome + "pubblica/notizie.html"},
        {"un indirizzo che non e' web", "file:///etc/hostname", "ftp://127.0.0.1/notizie.html"},
    };
    for (const auto &c : casi) {
        finto.richieste.clear();
        vista.clear();
        risposta("9.0.0#pubblica#cerulvaneupdate-9.0.0.sh#" + c.note + '#' + c.notizie);
        allaFinestra(QStringLiteral("CmdAnnulla"));
        AggiornamentoProgramma::CercaAggiornamenti(nullptr);
        EXPECT_EQ(vista, QStringLiteral("Versione disponibile: 9.0.0|")) << c.caso;
        EXPECT_TRUE(notizie().isEmpty()) << c.caso;
        EXPECT_FALSE(finto.richieste.contains(QStringLiteral("GET /pubblica/note.rtf"))) << c.caso;
        EXPECT_FALSE(finto.richieste.contains(QStringLiteral("GET /pubblica/notizie.html")))
            << c.caso;
        EXPECT_FALSE(altro.hasPendingConnections() || altro.waitForNewConnection(100)) << c.caso;
    }
}

// What the desktop was asked to open.
QStringList &aperti()
{
    static QStringList l;
    return l;
}

TEST_F(Programma, LeNotizieApronoSoloIndirizziWeb)
{
    if (!Principale::InternetConnesso())
        GTEST_SKIP() << "computer off line: the news window opens nothing";
    // A program beside the data folder, as a downloaded package would be.
    const QString programma = m_dati.file(QStringLiteral("cerulvaneupdate-9.0.0.sh"));
    {
        QFile f(programma);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pacchetto(segno));
    }
    const QString web = QStringLiteral("https://www.example.com/novita.html");
    const QString link[] = {web, QUrl::fromLocalFile(programma).toString(), programma,
                            QUrl::fromLocalFile(m_dati.path()).toString()};
    QByteArray pagina = "<html><body>";
    for (const QString &l : link)
        pagina += "<p><a href=\"" + l.toUtf8() + "\">voce</a></p>";
    finto.imposta(QStringLiteral("/pubblica/notizie.html"), {200, pagina + "</body></html>", 0});
    frmmsgchild *w = frmmsgchild::mostra(QUrl(finto.base() + QStringLiteral("pubblica/notizie.html")));
    ASSERT_TRUE(w);
    auto *wb1 = w->findChild<QTextBrowser *>(QStringLiteral("wb1"));
    ASSERT_TRUE(wb1);
    aperti().clear();
    Principale::ImpostaApertura([](const QString &u) {
        aperti() << u;
        return true;
    });
    for (const QString &l : link)
        emit wb1->anchorClicked(QUrl(l));
    Principale::ImpostaApertura(nullptr);
    EXPECT_EQ(aperti().join(QLatin1Char('|')).toStdString(), web.toStdString());
    delete w->cornice();
}

TEST_F(Programma, AnnullaProsegue)
{
    risposta(offerta());
    allaFinestra(QStringLiteral("CmdAnnulla"));
    AggiornamentoProgramma::CercaAggiornamenti(nullptr);
    EXPECT_FALSE(QFile::exists(m_dati.file(QStringLiteral("cerulvaneupdate-9.0.0.sh"))));
    EXPECT_TRUE(messaggi.isEmpty());
    EXPECT_FALSE(finto.richieste.contains(QStringLiteral("GET /pubblica/cerulvaneupdate-9.0.0.sh")));
}

TEST_F(Programma, PacchettiRimastiUnaDomandaCiascuno)
{
    for (const char *n : {"cerulvaneupdate-1.sh", "cerulvaneupdate-2.sh"}) {
        QFile f(m_dati.file(QString::fromLatin1(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // No to the first, Yes to the second.
    QStringList risposte = {QStringLiteral("No"), QStringLiteral("Sì")};
    QStringList domande;
    Modali::Guardia<QMessageBox> guardia([&](QMessageBox *box) {
        if (risposte.isEmpty())
            return;
        domande << box->text();
        const QString r = risposte.takeFirst();
        for (QAbstractButton *b : box->buttons()) {
            if (b->text().remove(QLatin1Char('&')) == r)
                b->click();
        }
    });
    AggiornamentoProgramma::RimuoviFileAggiornamento(nullptr);
    ASSERT_EQ(domande.size(), 2);
    EXPECT_TRUE(domande[0].contains(QStringLiteral("cerulvaneupdate-1.sh")));
    EXPECT_TRUE(QFile::exists(m_dati.file(QStringLiteral("cerulvaneupdate-1.sh"))));
    EXPECT_FALSE(QFile::exists(m_dati.file(QStringLiteral("cerulvaneupdate-2.sh"))));
}

} // namespace aggiornamentoprogramma_test
