// The archive update window against the project's update server on 127.0.0.1, over the real
// draw texts: revision check, whole-archive install and the draws update of every game; and
// the downloads the server (or a stand-in) spoils, each refused with the archive unchanged,
// also a draws reply cut short without its length and a text reply short of its length.
#include "serverprova.h"

#include "support/allamodale.h"
#include "support/discopieno.h"
#include "support/escalpasso.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <archives/avvioarchivi.h>
#include <archives/cl_archivio.h>
#include <archives/formatoarchivi.h>
#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <online/agg.h>
#include <online/aggiornamentoarchivi.h>
#include <online/frmaggtutto.h>
#include <online/internetfile.h>
#include <online/richiestahttp.h>
#include <online/richiesteaggiornamento.h>
#include <platform/inifile.h>
#include <platform/safefile.h>
#include <platform/vbnumerics.h>
#include <rispostedelserver.h>

#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>

namespace agg_test {

using namespace serverprova;

constexpr int kGiochi[] = {0, 1, 3, 4, 5, 6, 7};

QString nomeFile(int g) { return QString::fromLatin1(ArchiviServer::nomeArchivio(g)); }

// The first n - taglio draws of an archive.
FormatoArchivi::DatiArchivio taglia(int g, const FormatoArchivi::DatiArchivio &d, int taglio)
{
    const int n = d.estrazioni() - taglio;
    FormatoArchivi::DatiArchivio t;
    t.estratti = FormatoArchivi::matriceVuota(g, n);
    t.date.assign(d.date.begin(), d.date.begin() + n + 1);
    if (!d.quote.empty())
        t.quote.assign(d.quote.begin(), d.quote.begin() + n + 1);
    for (int e = 1; e <= n; ++e)
        std::copy_n(d.estratti.riga(e), t.estratti.larghezza(), t.estratti.riga(e));
    t.revisione = d.revisione;
    return t;
}

// The server's archives built in the test process, with the revisions of a settings file.
const ArchiviServer &riferimento(const QString &impostazioni)
{
    static std::map<QString, std::unique_ptr<ArchiviServer>> cache;
    auto &a = cache[impostazioni];
    if (!a) {
        a = std::make_unique<ArchiviServer>();
        QString errore;
        EXPECT_TRUE(a->carica(TestPaths::sharedData(), impostazioni, &errore)) << errore.toStdString();
    }
    return *a;
}

// On the next frmaggtutto: the names it lists, then the buttons clicked in order.
void alDialogo(QStringList &elencati, const QStringList &pulsanti)
{
    Modali::allaProssima<frmaggtutto>([&elencati, pulsanti](frmaggtutto *d) {
        const auto *l = d->findChild<QTreeWidget *>(QStringLiteral("ListView1"));
        for (int i = 0; l && i < l->topLevelItemCount(); ++i)
            elencati << l->topLevelItem(i)->text(0);
        for (const QString &p : pulsanti) {
            auto *b = d->findChild<QPushButton *>(p);
            EXPECT_TRUE(b) << p.toStdString();
            if (b)
                b->click();
        }
    });
}

class Aggiornamenti : public ::testing::Test
{
protected:
    // Settings of the revised server: the Lotto and the SuperEnalotto at revision 2.
    static QString revisionato()
    {
        static QTemporaryDir d;
        const QString f = d.filePath(QStringLiteral("rev.ini"));
        if (!QFile::exists(f)) {
            IniFile::write(f, u"Revisioni", u"ita", u"2");
            IniFile::write(f, u"Revisioni", u"sup", u"2");
        }
        return f;
    }
    static ServerProva *server(int quale)
    {
        static std::unique_ptr<ServerProva> s[3];
        if (!s[quale]) {
            s[quale] = std::make_unique<ServerProva>();
            QStringList altri;
            if (quale == 1)
                altri << QStringLiteral("--settings") << revisionato();
            if (quale == 2)
                altri << QStringLiteral("--truncate-downloads");
            QString errore;
            if (!s[quale]->avvia(altri, &errore)) {
                ADD_FAILURE() << "the update server did not start: " << errore.toStdString();
                s[quale].reset();
            }
        }
        return s[quale].get();
    }

    void SetUp() override
    {
        if (TestPaths::sharedData().isEmpty())
            FAIL() << "real archives missing (the build unpacks data/estrazioni)";
        Avvio::PreparaStatoComune(m_dati.path());
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    }
    void TearDown() override
    {
        AvvioArchivi::RilasciaArchivi();
        Avvisi::imposta(m_avvisi);
    }
    // The local archives: the server's, each cut short by taglio[g] draws; then the objects.
    void prepara(const std::map<int, int> &taglio, const QString &base)
    {
        const ArchiviServer &r = riferimento(QString());
        for (int g : kGiochi) {
            const auto t = taglio.count(g) ? taglio.at(g) : 0;
            ASSERT_TRUE(SafeFile::save(file(g), FormatoArchivi::codifica(g, taglia(g, r.dati(g), t))));
        }
        AvvioArchivi::CreaArchivi();
        // The settings dialog's field "Sito per l'aggiornamento da Internet:".
        Principale::ScriviIni(QStringLiteral("Archivio"), QStringLiteral("URLAgg"), base);
    }
    QString file(int g) const { return m_dati.file(QStringLiteral("Archivi/") + nomeFile(g)); }
    // The bytes of every game's archive file.
    std::map<int, QByteArray> archivi() const
    {
        std::map<int, QByteArray> m;
        for (int g : kGiochi)
            m[g] = byte(g);
        return m;
    }
    QByteArray byte(int g) const
    {
        QByteArray b;
        SafeFile::load(file(g), &b);
        return b;
    }
    QStringList restiTemporanei() const
    {
        return QDir(m_dati.file(QStringLiteral("Archivi"))).entryList({QStringLiteral("scaricamento-*")}, QDir::AllEntries);
    }

    TempDataFolder m_dati;
    QStringList messaggi;
    Avvisi::Gestore m_avvisi;
};

TEST_F(Aggiornamenti, RevisioniUgualiNonOffronoNulla)
{
    ServerProva *s = server(0);
    ASSERT_TRUE(s);
    prepara({}, s->base());
    GuardiaModali guardia;
    agg *w = agg::Apri();
    EXPECT_TRUE(guardia.viste.isEmpty()) << guardia.viste.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('|')).toStdString();
    for (int g : kGiochi)
        EXPECT_TRUE(w->stato(g).isEmpty());
    w->Unload();
}

// Revisions that are no revision are refused with a message, never read as "nothing to
// update"; a reply of another shape stays silent.
TEST_F(Aggiornamenti, RevisioniNonValideRifiutateConUnMessaggio)
{
    ServerFinto finto;
    prepara({}, finto.base());
    const struct
    {
        const char *risposta;
        bool messaggio;
    } casi[] = {
        {"0,0,-1,0,0,0,0", true},
        {"0,0,0,0,0,0,4294967297", true},
        {"0,0,0,0,0,0", false},
    };
    for (const auto &c : casi) {
        finto.imposta(QStringLiteral("/cerulvane_aggversarc.php"), {200, c.risposta, 0});
        messaggi.clear();
        GuardiaModali guardia;
        agg *w = agg::Apri();
        EXPECT_TRUE(guardia.viste.isEmpty()) << c.risposta;
        ASSERT_EQ(messaggi.size(), c.messaggio ? 1 : 0)
            << c.risposta << ": " << messaggi.join(QLatin1Char('|')).toStdString();
        if (c.messaggio) {
            EXPECT_TRUE(messaggi[0].contains(QStringLiteral("revisioni")))
                << messaggi[0].toStdString();
        }
        w->Unload();
    }
}

TEST_F(Aggiornamenti, RevisioneSuperioreSelezNessunoNonInstalla)
{
    ServerProva *s = server(1);
    ASSERT_TRUE(s);
    prepara({}, s->base());
    const std::map<int, QByteArray> prima = archivi();
    QStringList elencati;
    alDialogo(elencati, {QStringLiteral("cmdseltuttoness(1)"), QStringLiteral("CmdOk")});
    agg *w = agg::Apri();
    EXPECT_EQ(elencati, (QStringList{Principale::NomeGioco(0), Principale::NomeGioco(1)}));
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('|')).toStdString();
    for (int g : kGiochi) {
        EXPECT_EQ(byte(g), prima.at(g)) << g;
        EXPECT_TRUE(w->stato(g).isEmpty()) << g;
    }
    w->Unload();
}

TEST_F(Aggiornamenti, ArchiviCorrettiInstallatiUgualiAQuelliDelServer)
{
    ServerProva *s = server(1);
    ASSERT_TRUE(s);
    prepara({{0, 300}, {1, 10}}, s->base());
    const QByteArray lottoPrima = byte(0);
    QStringList elencati;
    alDialogo(elencati, {QStringLiteral("CmdOk")});
    agg *w = agg::Apri();
    const ArchiviServer &r = riferimento(revisionato());
    for (int g : {0, 1}) {
        EXPECT_EQ(byte(g), r.archivio(g)) << g;
        EXPECT_EQ(w->stato(g), QStringLiteral("Archivio installato")) << g;
        EXPECT_EQ(Principale::ArchivioGioco(g)->indiceRevArchivio, 2);
        EXPECT_EQ(Principale::ArchivioGioco(g)->NumeroEstrazioni, r.dati(g).estrazioni());
        // The analysis range reaches the installed archive's last draw.
        EXPECT_EQ(Principale::ArchivioGioco(g)->finric, r.dati(g).estrazioni()) << g;
    }
    QByteArray backup;
    ASSERT_TRUE(SafeFile::load(m_dati.file(QStringLiteral("Archivi/Backup_archivio_ita.db")), &backup));
    EXPECT_EQ(backup, lottoPrima);
    // The 10eLotto follows the reinstalled Lotto.
    EXPECT_EQ(Principale::ArchivioGioco(2)->NumeroEstrazioni, r.dati(0).estrazioni());
    EXPECT_EQ(Principale::ArchivioGioco(2)->finric, r.dati(0).estrazioni());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains(QStringLiteral("installati")));
    EXPECT_TRUE(restiTemporanei().isEmpty());
    w->Unload();
}

TEST_F(Aggiornamenti, OgniGiocoRaggiungeLeEstrazioniDelServer)
{
    ServerProva *s = server(0);
    ASSERT_TRUE(s);
    // The Lotto 1,200 draws behind (replies of 500), WinForLife 4,500 (replies of 2,000 lines):
    // one update asks again until it has them all. MillionDay cut between the two draws of a day.
    const std::map<int, int> taglio = {{0, 1200}, {1, 20}, {3, 10}, {4, 15}, {5, 12}, {6, 4500}, {7, 7}};
    prepara(taglio, s->base());
    GuardiaModali guardia;
    agg *w = agg::Apri();
    w->AggiornaEstrazioni();
    for (int g : kGiochi)
        EXPECT_EQ(w->stato(g), QStringLiteral("%1 estrazioni inserite").arg(taglio.at(g))) << g;
    w->AggiornaEstrazioni();
    const ArchiviServer &r = riferimento(QString());
    for (int g : kGiochi) {
        EXPECT_EQ(w->stato(g), QStringLiteral("Nessun dato")) << g;
        if (g == 6)
            continue;
        EXPECT_EQ(Principale::ArchivioGioco(g)->NumeroEstrazioni, r.dati(g).estrazioni()) << g;
        EXPECT_EQ(byte(g), r.archivio(g)) << "game " << g << " differs from the server's archive";
    }
    // WinForLife keeps its own most recent draws: they are the server's last ones.
    const cl_archivio &wfl = *Principale::ArchivioGioco(6);
    const FormatoArchivi::DatiArchivio &server = r.dati(6);
    const int via = server.estrazioni() - wfl.NumeroEstrazioni;
    ASSERT_GE(via, 0);
    for (int e = 1; e <= wfl.NumeroEstrazioni; ++e) {
        ASSERT_EQ(wfl.getData(e), server.date[std::size_t(e + via)]) << e;
        for (int p = 1; p <= 11; ++p)
            ASSERT_EQ(wfl.getEstratto(e, p), server.estratti.at(e + via, p)) << e << " " << p;
    }
    EXPECT_EQ(Principale::ArchivioGioco(2)->NumeroEstrazioni, r.dati(0).estrazioni());
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(guardia.viste.isEmpty());
    EXPECT_FALSE(w->aggiornamentoInCorso());
    w->Unload();
}

TEST_F(Aggiornamenti, EscFermaIGiochiSeguenti)
{
    ServerProva *s = server(0);
    ASSERT_TRUE(s);
    const std::map<int, int> taglio = {{0, 3}, {1, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 8}, {7, 9}};
    prepara(taglio, s->base());
    const std::map<int, QByteArray> prima = archivi();
    GuardiaModali guardia;
    agg *w = agg::Apri();
    {
        // Esc during the SuperEnalotto's request: the games after it are not asked for.
        EscAlPasso esc(2);
        w->AggiornaEstrazioni();
        EXPECT_EQ(esc.corse(), 1) << "a run inside the update ends its Esc and progress";
    }
    EXPECT_EQ(w->stato(0), QStringLiteral("3 estrazioni inserite"));
    EXPECT_EQ(w->stato(1), QStringLiteral("4 estrazioni inserite"));
    for (int g : {3, 4, 5, 6, 7}) {
        EXPECT_TRUE(w->stato(g).isEmpty()) << g;
        EXPECT_TRUE(byte(g) == prima.at(g)) << "game " << g << " changed after Esc";
    }
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(w->aggiornamentoInCorso());
    // The next run goes on with the others.
    w->AggiornaEstrazioni();
    for (int g : {3, 4, 5, 6, 7})
        EXPECT_EQ(w->stato(g), QStringLiteral("%1 estrazioni inserite").arg(taglio.at(g))) << g;
    w->Unload();
}

// A draws reply cut inside its last number still reads as draws: unless the reply gave its
// length and ends with its end line it is refused (also when it came in chunks, whose
// broken-off end the transfer does not always notice, or when the length given is the cut
// body's own) and the archive stays as it was; the same reply whole, with its length, is taken.
TEST_F(Aggiornamenti, EstrazioniSenzaLunghezzaRifiutate)
{
    using Fine = ServerFinto::Fine;
    ServerFinto finto;
    prepara({{3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}, finto.base());
    const std::map<int, QByteArray> prima = archivi();
    int provati = 0;
    for (int g : {3, 4, 5, 6, 7}) {
        const cl_archivio &a = *Principale::ArchivioGioco(g);
        const QByteArray intera =
            RisposteDelServer::estrazioni(riferimento(QString()), g, Vb::toDate(a.getData(a.NumeroEstrazioni))).toLatin1();
        // Cut inside its last number, before the end line.
        const QByteArray tagliata = intera.left(intera.lastIndexOf("<br />FINE,")).chopped(1);
        if (tagliata.endsWith(',')) // a one-digit last number: the cut leaves an empty field
            continue;
        ++provati;
        const struct
        {
            const char *caso;
            ServerFinto::Risposta risposta;
            int risultato;
        } casi[] = {
            {"finita alla chiusura", {200, tagliata, 0, Fine::chiusura}, -1},
            {"a pezzi interrotti", {200, tagliata, 0, Fine::pezziInterrotti}, -1},
            {"più corta della sua lunghezza", {200, tagliata, 0, Fine::lunghezzaInterrotta}, -1},
            // The length given is the cut body's own: only the missing end line shows the cut.
            {"tagliata, con la sua lunghezza", {200, tagliata, 0, Fine::lunghezza}, -1},
            {"l'ultima riga di chiusura tagliata", {200, intera.chopped(1), 0, Fine::lunghezza}, -1},
            {"intera, con la sua lunghezza", {200, intera, 0, Fine::lunghezza}, 2},
        };
        for (const auto &c : casi) {
            finto.imposta(QStringLiteral("/cerulvane_aggdb.php"), c.risposta);
            const AggiornamentoEstrazioni::Esito e = AggiornamentoArchivi::aggiornaGioco(finto.base(), g);
            EXPECT_EQ(e.risultato, c.risultato) << g << " " << c.caso << ": " << e.motivo.toStdString();
            if (c.risultato < 0) {
                EXPECT_FALSE(e.motivo.isEmpty()) << g << " " << c.caso;
                EXPECT_TRUE(byte(g) == prima.at(g)) << "game " << g << " changed: " << c.caso;
            }
        }
    }
    EXPECT_GE(provati, 2);
}

// A reply broken off before the length it gave is never taken for whole, whatever the body's
// size: the network layer alone lets some through.
// The server's address: the settings dialog's field ([Archivio] "URLAgg") when its key is
// there, emptied too; else the key of the settings files written before ([Generale]
// "IndirizzoAggiornamenti"). Without one the update window names the field to fill in.
TEST(IndirizzoServer, IlCampoDelleImpostazioniPrimaDellaChiaveDiPrima)
{
    TempDataFolder dati;
    Avvio::PreparaStatoComune(dati.path());
    Avvisi::Gestore vecchio;
    QStringList messaggi;
    vecchio = Avvisi::imposta([&](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    const struct
    {
        const char *campo; // nullptr: key missing
        const char *prima;
        const char *base;
    } casi[] = {
        {nullptr, nullptr, ""},
        {nullptr, "http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
        {"https://esempio.it/archivi/", "http://127.0.0.1:8080", "https://esempio.it/archivi/"},
        {"  http://127.0.0.1:9000  ", nullptr, "http://127.0.0.1:9000/"},
        {"", "http://127.0.0.1:8080", ""},
    };
    const QString ini = Principale::FileIni();
    for (const auto &c : casi) {
        ASSERT_TRUE(IniFile::remove(ini, u"Archivio", u"URLAgg"));
        ASSERT_TRUE(IniFile::remove(ini, u"Generale", u"IndirizzoAggiornamenti"));
        if (c.campo) {
            ASSERT_TRUE(IniFile::write(ini, u"Archivio", u"URLAgg", QString::fromLatin1(c.campo)));
        }
        if (c.prima) {
            ASSERT_TRUE(IniFile::write(ini, u"Generale", u"IndirizzoAggiornamenti", QString::fromLatin1(c.prima)));
        }
        EXPECT_EQ(RichiesteAggiornamento::indirizzoBase(), QLatin1String(c.base)) << c.campo << " " << c.prima;
        EXPECT_EQ(RichiesteAggiornamento::serverImpostato(), *c.base != 0) << c.campo << " " << c.prima;
    }
    agg *w = agg::Apri();
    w->AggiornaEstrazioni();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains(QStringLiteral("\"Sito per l'aggiornamento da Internet:\""))) << messaggi[0].toStdString();
    EXPECT_FALSE(w->aggiornamentoInCorso());
    w->Unload();
    Avvisi::imposta(vecchio);
}

// A busy server's "503" reads as "try again shortly", in the seconds of its Retry-After when
// they are a sensible number: for a text request, a download, and in the draws update's
// one message, which stops the update of the games after it.
TEST_F(Aggiornamenti, ServerOccupatoRiprovareTraPoco)
{
    ServerFinto finto;
    prepara({}, finto.base());
    const struct
    {
        QByteArray intestazioni;
        const char *quando;
    } casi[] = {
        {"Retry-After: 5\r\n", "riprovare tra 5 secondi"},
        {"Retry-After: 120\r\n", "riprovare tra 120 secondi"},
        {QByteArray(), "riprovare tra qualche secondo"},
        {"Retry-After: Wed, 21 Oct 2015 07:28:00 GMT\r\n", "riprovare tra qualche secondo"},
        {"Retry-After: 0\r\n", "riprovare tra qualche secondo"},
        {"Retry-After: 999999999\r\n", "riprovare tra qualche secondo"},
    };
    InternetFile downloader;
    for (const auto &c : casi) {
        const ServerFinto::Risposta occupato{
            503, "503 Service Unavailable", 0, ServerFinto::Fine::lunghezza, 0, c.intestazioni};
        for (const char *percorso : {"/x", "/cerulvane_aggdb.php", "/cerulvane_aggzip.php"})
            finto.imposta(QString::fromLatin1(percorso), occupato);
        const QString quando = QString::fromLatin1(c.quando);
        const RichiestaHttp::Risposta r =
            RichiestaHttp::get(QUrl(finto.base() + QStringLiteral("x")));
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.errore.contains(QStringLiteral("occupato")) && r.errore.contains(quando))
            << r.errore.toStdString();
        QString errore;
        QObject::connect(&downloader, &InternetFile::DownloadError, &downloader,
                         [&](const QString &e) { errore = e; });
        downloader.Url = finto.base() + QStringLiteral("x");
        downloader.LocalFile = m_dati.file(QStringLiteral("x.bin"));
        downloader.StartDownload();
        QObject::disconnect(&downloader, nullptr, &downloader, nullptr);
        EXPECT_TRUE(errore.contains(QStringLiteral("occupato")) && errore.contains(quando))
            << errore.toStdString();
        EXPECT_FALSE(QFile::exists(downloader.LocalFile));
        messaggi.clear();
        GuardiaModali guardia;
        agg *w = agg::Apri();
        w->AggiornaEstrazioni();
        ASSERT_FALSE(messaggi.isEmpty());
        EXPECT_TRUE(messaggi[0].contains(QStringLiteral("occupato"))
                    && messaggi[0].contains(quando))
            << messaggi[0].toStdString();
        // One message, not one for every game: the games after it would be refused too.
        EXPECT_EQ(messaggi.size(), 1) << messaggi.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(messaggi[0].contains(QStringLiteral("altri giochi"))) << messaggi[0].toStdString();
        w->Unload();
    }
}

TEST(RichiestaHttp, UnaRispostaPiuCortaDellaSuaLunghezzaNonEMaiPresa)
{
    ServerFinto finto;
    for (int i = 0; i < 60; ++i) {
        finto.imposta(QStringLiteral("/x"), {200, QByteArray(50 + i * 53, 'a'), 0, ServerFinto::Fine::lunghezzaInterrotta});
        const RichiestaHttp::Risposta r = RichiestaHttp::get(QUrl(finto.base() + QStringLiteral("x")));
        EXPECT_FALSE(r.ok) << i;
        EXPECT_TRUE(r.errore.startsWith(QStringLiteral("Risposta interrotta"))) << i << ": " << r.errore.toStdString();
    }
    finto.imposta(QStringLiteral("/x"), {200, QByteArray(500, 'a'), 0});
    EXPECT_EQ(RichiestaHttp::get(QUrl(finto.base() + QStringLiteral("x"))).testo, QString(500, QLatin1Char('a')));
}

TEST_F(Aggiornamenti, ServerIrraggiungibileUnSoloMessaggio)
{
    // Nothing listens at the address: the first game's request fails without a reply.
    prepara({{0, 3}, {4, 5}}, QStringLiteral("http://127.0.0.1:1/"));
    const std::map<int, QByteArray> prima = archivi();
    GuardiaModali guardia;
    agg *w = agg::Apri();
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('|')).toStdString();
    w->AggiornaEstrazioni();
    ASSERT_EQ(messaggi.size(), 1) << messaggi.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(messaggi[0].contains(Principale::NomeGioco(0)));
    EXPECT_TRUE(messaggi[0].contains(QStringLiteral("non risponde"))) << messaggi[0].toStdString();
    for (int g : kGiochi) {
        EXPECT_TRUE(w->stato(g).isEmpty()) << g;
        EXPECT_TRUE(byte(g) == prima.at(g)) << "game " << g << " changed";
    }
    EXPECT_FALSE(w->aggiornamentoInCorso());
    w->Unload();
}

TEST_F(Aggiornamenti, EscDuranteIlDownloadLasciaGliArchivi)
{
    ServerProva *s = server(1);
    ASSERT_TRUE(s);
    prepara({}, s->base());
    const QByteArray lotto = byte(0), sup = byte(1);
    QStringList elencati;
    alDialogo(elencati, {QStringLiteral("CmdOk")});
    agg *w = nullptr;
    {
        // Esc after the Lotto's third block of 2,048 bytes.
        EscAlPasso esc(3);
        w = agg::Apri();
    }
    ASSERT_EQ(elencati.size(), 2);
    EXPECT_TRUE(byte(0) == lotto) << "the Lotto archive changed";
    EXPECT_TRUE(byte(1) == sup) << "the SuperEnalotto archive changed";
    EXPECT_EQ(Principale::ArchivioGioco(1)->indiceRevArchivio, riferimento(QString()).revisione(1));
    EXPECT_EQ(w->stato(0), QStringLiteral("Installazione non riuscita"));
    EXPECT_TRUE(w->stato(1).isEmpty());
    ASSERT_EQ(messaggi.size(), 1) << messaggi.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(messaggi[0].contains(QStringLiteral("annullato"))) << messaggi[0].toStdString();
    EXPECT_FALSE(QFile::exists(m_dati.file(QStringLiteral("Archivi/Backup_archivio_ita.db"))));
    EXPECT_TRUE(restiTemporanei().isEmpty());
    EXPECT_FALSE(w->aggiornamentoInCorso());
    w->Unload();
}

TEST_F(Aggiornamenti, DownloadGuastiRifiutatiSenzaToccareLArchivio)
{
    ServerProva *tronca = server(2);
    ASSERT_TRUE(tronca);
    ServerFinto finto;
    prepara({}, finto.base());
    const QByteArray lotto = riferimento(QString()).archivio(0);
    const QByteArray zip = ArchiviServer::comprimi(QStringLiteral("archivio_ita.db"), lotto);
    QByteArray corrotto = zip;
    for (qsizetype i = 100; i < corrotto.size(); i += 997)
        corrotto[i] = char(corrotto[i] ^ 0x55);
    const QByteArray sup = riferimento(QString()).archivio(1);
    const struct
    {
        const char *caso;
        ServerFinto::Risposta zip;
        QString indirizzo; // the zip's address the server names (empty: the stand-in's own)
    } casi[] = {
        {"HTTP 404", {404, zip, 0}, {}},
        {"HTTP 500", {500, zip, 0}, {}},
        {"29 byte", {200, zip.left(29), 0}, {}},
        {"zip tagliato senza lunghezza", {200, zip.left(zip.size() * 2 / 3), 0, ServerFinto::Fine::chiusura}, {}},
        {"zip corrotto", {200, corrotto, 0}, {}},
        {"un'altra voce", {200, ArchiviServer::comprimi(QStringLiteral("leggimi.txt"), lotto), 0}, {}},
        {"percorso ../", {200, ArchiviServer::comprimi(QStringLiteral("../archivio_ita.db"), lotto), 0}, {}},
        {"nome assoluto", {200, ArchiviServer::comprimi(QDir::rootPath() + QStringLiteral("archivio_ita.db"), lotto), 0}, {}},
        {"nome assoluto con \\", {200, ArchiviServer::comprimi(QStringLiteral("\\archivio_ita.db"), lotto), 0}, {}},
        {"l'archivio di un altro gioco", {200, ArchiviServer::comprimi(QStringLiteral("archivio_sup.db"), sup), 0}, {}},
        {"decodificabile ma di un altro gioco", {200, ArchiviServer::comprimi(QStringLiteral("archivio_ita.db"), sup), 0}, {}},
        {"indirizzo su un altro host", {200, zip, 0}, QStringLiteral("http://localhost:%1/archivi/archivio_ita.zip").arg(finto.serverPort())},
    };
    const QByteArray prima = byte(0);
    InternetFile downloader;
    for (const auto &c : casi) {
        finto.imposta(QStringLiteral("/cerulvane_aggzip.php"),
                      {200, (c.indirizzo.isEmpty() ? finto.base() + QStringLiteral("archivi/archivio_ita.zip") : c.indirizzo).toLatin1(), 0});
        finto.imposta(QStringLiteral("/archivi/archivio_ita.zip"), c.zip);
        QString errore;
        EXPECT_FALSE(AggiornamentoArchivi::scaricaArchivioCompleto(finto.base(), 0, downloader, &errore)) << c.caso;
        EXPECT_FALSE(errore.isEmpty()) << c.caso;
        EXPECT_FALSE(errore.contains(QStringLiteral("Could not"))) << c.caso << ": " << errore.toStdString();
        EXPECT_EQ(byte(0), prima) << c.caso;
        EXPECT_FALSE(QFile::exists(m_dati.file(QStringLiteral("Archivi/Backup_archivio_ita.db")))) << c.caso;
        EXPECT_TRUE(restiTemporanei().isEmpty()) << c.caso;
        EXPECT_FALSE(QFile::exists(QDir::rootPath() + QStringLiteral("archivio_ita.db"))) << c.caso;
        EXPECT_FALSE(QFile::exists(m_dati.file(QStringLiteral("archivio_ita.db")))) << c.caso;
    }
    // A transfer the server cuts short.
    QString errore;
    const QByteArray supPrima = byte(1);
    EXPECT_FALSE(AggiornamentoArchivi::scaricaArchivioCompleto(tronca->base(), 1, downloader, &errore));
    EXPECT_EQ(byte(1), supPrima);
    EXPECT_TRUE(restiTemporanei().isEmpty());
    EXPECT_TRUE(errore.contains(QStringLiteral("interrotto"))) << errore.toStdString();
    // A data disk too full for the zip: the disk is named as the cause, not the server.
    finto.imposta(QStringLiteral("/cerulvane_aggzip.php"), {200, (finto.base() + QStringLiteral("archivi/archivio_ita.zip")).toLatin1(), 0});
    finto.imposta(QStringLiteral("/archivi/archivio_ita.zip"), {200, zip, 0});
    {
        LimiteDimensioneFile pieno(zip.size() / 2);
        EXPECT_FALSE(AggiornamentoArchivi::scaricaArchivioCompleto(finto.base(), 0, downloader, &errore));
    }
    EXPECT_TRUE(errore.contains(QStringLiteral("impossibile scrivere il file"))) << errore.toStdString();
    EXPECT_TRUE(byte(0) == prima);
    EXPECT_TRUE(restiTemporanei().isEmpty());
    // The same download from a sound server installs.
    finto.imposta(QStringLiteral("/cerulvane_aggzip.php"), {200, (finto.base() + QStringLiteral("archivi/archivio_ita.zip")).toLatin1(), 0});
    finto.imposta(QStringLiteral("/archivi/archivio_ita.zip"), {200, zip, 0});
    EXPECT_TRUE(AggiornamentoArchivi::scaricaArchivioCompleto(finto.base(), 0, downloader, &errore)) << errore.toStdString();
    EXPECT_EQ(byte(0), lotto);
}

} // namespace agg_test

namespace agg_test {

// Closing the window while it works stops the work as Esc does (the games after the one under
// way are not asked for) and the window closes once it has stopped.
TEST_F(Aggiornamenti, ChiusuraDuranteLAggiornamentoLoFerma)
{
    ServerFinto finto; // every draws request fails: a message per game
    prepara({}, finto.base());
    GuardiaModali guardia;
    QPointer<agg> w = agg::Apri();
    bool occupata = false;
    bool chiusa = true;
    Avvisi::imposta([&](const Avvisi::Messaggio &m) {
        messaggi << m.testo;
        if (messaggi.size() == 1) {
            occupata = w->aggiornamentoInCorso();
            chiusa = w->cornice()->close();
        }
    });
    const qsizetype prima = finto.richieste.size();
    w->AggiornaEstrazioni();
    EXPECT_TRUE(occupata);
    EXPECT_FALSE(chiusa) << "the window closed under the running update";
    EXPECT_EQ(messaggi.size(), 1) << messaggi.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(finto.richieste.size() - prima, 1) << finto.richieste.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->aggiornamentoInCorso());
    for (int i = 0; i < 20 && w; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(w) << "the window did not close after the update stopped";
    if (w)
        w->Unload();
}

// Esc is read while a draws reply trickles in (one byte every 20 ms, minutes for the whole):
// the request stops at once, the archive as it was, no failure message, no other game asked.
TEST_F(Aggiornamenti, EscMentreLaRispostaGocciola)
{
    ServerFinto finto;
    prepara({{0, 3}}, finto.base());
    const QByteArray lotto = byte(0);
    const QByteArray intera = RisposteDelServer::estrazioni(
        riferimento(QString()), 0, Vb::toDate(Principale::ArchivioGioco(0)->getData(Principale::ArchivioGioco(0)->NumeroEstrazioni))).toLatin1();
    finto.imposta(QStringLiteral("/cerulvane_aggdb.php"), {200, intera, 0, ServerFinto::Fine::lunghezza, 20});
    GuardiaModali guardia;
    agg *w = agg::Apri();
    const qsizetype prima = finto.richieste.size();
    {
        // Esc at the third reading of the strip: 300 ms into the Lotto's request.
        EscAlPasso esc(3);
        w->AggiornaEstrazioni();
    }
    EXPECT_EQ(finto.richieste.size() - prima, 1) << finto.richieste.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(byte(0) == lotto);
    EXPECT_TRUE(w->stato(0).isEmpty()) << w->stato(0).toStdString();
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(w->aggiornamentoInCorso());
    w->Unload();
}

// On the next message box: its text, then the button of the given caption clicked.
void allaDomanda(QString &testo, const QString &pulsante)
{
    Modali::allaProssima<QMessageBox>([&testo, pulsante](QMessageBox *m) {
        testo = m->text();
        for (QAbstractButton *b : m->buttons()) {
            if (b->text().remove(QLatin1Char('&')) == pulsante) {
                b->click();
                return;
            }
        }
        m->reject();
    });
}

// A server that offers a corrected SiVinceTutto archive shorter than the one in use: the
// window asks first; "No" leaves the archive, "Sì" installs it over a backup of the longer
// one, which a second short archive installed never replaces.
TEST_F(Aggiornamenti, ArchivioPiuCortoChiestoPrimaDiInstallarlo)
{
    ServerFinto finto;
    prepara({}, finto.base());
    const ArchiviServer &r = riferimento(QString());
    const QByteArray lungo = byte(3);
    const QString backup = m_dati.file(QStringLiteral("Archivi/Backup_archivio_svt.db"));
    finto.imposta(QStringLiteral("/cerulvane_aggzip.php"), {200, (finto.base() + QStringLiteral("archivi/archivio_svt.zip")).toLatin1(), 0});
    const struct
    {
        const char *caso;
        int taglio;
        const char *risposta;
        bool installato;
    } casi[] = {
        {"551 draws lost, no", 5, "No", false},
        {"551 draws lost, yes", 5, "Sì", true},
        {"a second shorter one, yes", 8, "Sì", true},
    };
    int revisione = 90;
    for (const auto &c : casi) {
        // Each offer a revision higher than the archive in use.
        ++revisione;
        finto.imposta(QStringLiteral("/cerulvane_aggversarc.php"),
                      {200, QStringLiteral("0,0,%1,0,0,0,0").arg(revisione).toLatin1(), 0});
        FormatoArchivi::DatiArchivio corto = taglia(3, r.dati(3), c.taglio);
        corto.revisione = revisione;
        const QByteArray archivio = FormatoArchivi::codifica(3, corto);
        finto.imposta(QStringLiteral("/archivi/archivio_svt.zip"),
                      {200, ArchiviServer::comprimi(QStringLiteral("archivio_svt.db"), archivio), 0});
        QStringList elencati;
        alDialogo(elencati, {QStringLiteral("CmdOk")});
        QString domanda;
        allaDomanda(domanda, QString::fromUtf8(c.risposta));
        messaggi.clear();
        agg *w = agg::Apri();
        EXPECT_TRUE(domanda.contains(QStringLiteral("più corto"))) << c.caso << ": " << domanda.toStdString();
        EXPECT_EQ(byte(3) == archivio, c.installato) << c.caso;
        if (!c.installato) {
            EXPECT_TRUE(byte(3) == lungo) << c.caso;
            EXPECT_EQ(w->stato(3), QStringLiteral("Installazione non riuscita")) << c.caso;
        } else {
            EXPECT_EQ(Principale::ArchivioGioco(3)->NumeroEstrazioni, corto.estrazioni()) << c.caso;
            QByteArray salvato;
            ASSERT_TRUE(SafeFile::load(backup, &salvato)) << c.caso;
            EXPECT_TRUE(salvato == lungo) << c.caso << ": the backup is not the longer archive";
        }
        w->Unload();
    }
}

// The server's draws reply: never more than its limit of lines (a WinForLife request from 1900
// held the whole archive), ended by its end line with the count of draws; the last part ends
// with FINE.
TEST(RisposteDelServer, EstrazioniAlPiuIlLimiteConLaRigaDiChiusura)
{
    if (TestPaths::sharedData().isEmpty())
        GTEST_SKIP() << "real archives not found in ../shared/data: test skipped";
    const ArchiviServer &r = riferimento(QString());
    // WinForLife's draws on its last day.
    const QDate ultimoWfl = Vb::toDate(r.dati(6).date.back());
    const int nellUltimo = int(std::count_if(r.dati(6).date.begin() + 1, r.dati(6).date.end(),
                                             [&](double d) { return Vb::toDate(d) == ultimoWfl; }));
    const struct
    {
        int gioco;
        QDate dal;
        int righe;
        const char *fine;
    } casi[] = {
        {6, QDate(1900, 1, 1), RisposteDelServer::kMassimoRighe, "SEGUE"},
        {0, QDate(1900, 1, 1), RisposteDelServer::kMassimoLotto, "SEGUE"},
        {6, ultimoWfl, nellUltimo, "FINE"},
        {0, Vb::toDate(r.dati(0).date.back()), 0, "FINE"},
        {4, QDate(2100, 1, 1), 0, "FINE"},
    };
    for (const auto &c : casi) {
        const QString risposta = RisposteDelServer::estrazioni(r, c.gioco, c.dal);
        EXPECT_TRUE(risposta.endsWith(QStringLiteral("<br />%1,%2").arg(QLatin1String(c.fine)).arg(c.righe)))
            << c.gioco << ": " << risposta.right(40).toStdString();
        EXPECT_LT(risposta.size(), 200 * 1024) << c.gioco;
    }
}

} // namespace agg_test
