// A downloaded archive zip is installed only when it holds exactly the game's own archive
// file, whole and valid; every refusal leaves the archive in use byte for byte as it was, and
// a zip that a full disk keeps from unpacking is refused for the disk, not as damaged; an
// archive shorter than the one in use only when the user agrees, and never over the backup of
// a longer one.
#include "support/archiviprova.h"
#include "support/discopieno.h"
#include "support/zipprova.h"

#include <archives/avvioarchivi.h>
#include <core/avvisi.h>
#include <core/principale.h>
#include <online/installazionearchivio.h>

#include <QFile>

#include <gtest/gtest.h>

namespace installazionearchivio_test {

using namespace ArchiviProva;

QByteArray zipDi(const std::vector<ZipProva::Voce> &voci) { return ZipProva::crea(voci); }

class Installazione : public ::testing::Test, public CartellaArchivi
{
protected:
    void SetUp() override
    {
        for (int g : kGiochi)
            ASSERT_TRUE(SafeFile::save(file(g), FormatoArchivi::codifica(g, archivio(g, 6))));
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        AvvioArchivi::CreaArchivi();
    }
    void TearDown() override
    {
        AvvioArchivi::RilasciaArchivi();
        Avvisi::imposta(m_avvisi);
    }
    QString zip(const QByteArray &byte)
    {
        const QString p = m_dati.file(QStringLiteral("scaricato.zip"));
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(byte);
        return p;
    }
    bool installa(int g, const QByteArray &byte, QString *errore, const InstallazioneArchivio::Conferma &conferma = {})
    {
        return InstallazioneArchivio::installa(zip(byte), *Principale::ArchivioGioco(g), errore, conferma);
    }
    QStringList messaggi;
    Avvisi::Gestore m_avvisi;
};

TEST_F(Installazione, ArchivioValidoSostituitoConCopiaDiSicurezza)
{
    for (int g : kGiochi) {
        const QByteArray vecchio = byte(g);
        FormatoArchivi::DatiArchivio nuovo = archivio(g, 9);
        nuovo.revisione = 12;
        const QByteArray atteso = FormatoArchivi::codifica(g, nuovo);
        QString errore;
        ASSERT_TRUE(installa(g, zipDi({{QByteArray(kFile[g]), atteso}}), &errore)) << g << errore.toStdString();
        EXPECT_EQ(byte(g), atteso) << g;
        QByteArray backup;
        ASSERT_TRUE(SafeFile::load(m_dati.file(QStringLiteral("Archivi/Backup_") + QLatin1String(kFile[g])), &backup));
        EXPECT_EQ(backup, vecchio) << g;
    }
}

TEST_F(Installazione, UnArchivioInUsoDanneggiatoNonSostituisceLaCopiaDiSicurezza)
{
    for (int g : kGiochi) {
        const QString salvata = m_dati.file(QStringLiteral("Archivi/Backup_") + QLatin1String(kFile[g]));
        const QByteArray buono = byte(g);
        ASSERT_TRUE(SafeFile::save(salvata, buono));
        ASSERT_TRUE(SafeFile::save(file(g), buono.left(buono.size() - 1)));
        const QByteArray atteso = FormatoArchivi::codifica(g, archivio(g, 9));
        QString errore;
        ASSERT_TRUE(installa(g, zipDi({{QByteArray(kFile[g]), atteso}}), &errore)) << g << errore.toStdString();
        EXPECT_EQ(byte(g), atteso) << g;
        QByteArray backup;
        ASSERT_TRUE(SafeFile::load(salvata, &backup));
        EXPECT_EQ(backup, buono) << g;
    }
}

// The file refused at reading, then the archive written in its place (a draw added by hand):
// the file in use is a good archive again, but not the user's draws; the backup keeps them.
TEST_F(Installazione, DopoUnFileRifiutatoLaCopiaDiSicurezzaResta)
{
    for (int g : kGiochi) {
        const QString salvata = m_dati.file(QStringLiteral("Archivi/Backup_") + QLatin1String(kFile[g]));
        const QByteArray buono = FormatoArchivi::codifica(g, archivio(g, 12));
        ASSERT_TRUE(SafeFile::save(salvata, buono));
        const QByteArray danneggiato = byte(g).left(byte(g).size() - 1);
        ASSERT_TRUE(SafeFile::save(file(g), danneggiato));
        cl_archivio &a = *Principale::ArchivioGioco(g);
        ASSERT_FALSE(a.LeggiArchivio()) << g;
        ASSERT_TRUE(a.ScriviArchivio()) << g;
        ASSERT_NE(byte(g), danneggiato) << g;
        QString errore;
        ASSERT_TRUE(installa(g, zipDi({{QByteArray(kFile[g]), FormatoArchivi::codifica(g, archivio(g, 9))}}), &errore))
            << g << errore.toStdString();
        QByteArray backup;
        ASSERT_TRUE(SafeFile::load(salvata, &backup));
        EXPECT_EQ(backup, buono) << g;
    }
}

TEST_F(Installazione, RifiutiLascianoLArchivioComEra)
{
    const QByteArray lotto = FormatoArchivi::codifica(0, archivio(0, 9));
    FormatoArchivi::DatiArchivio fuori = archivio(0, 9);
    fuori.estratti.set(3, 2, 4, 91); // a number out of range, still decodable
    const QByteArray valido = zipDi({{"archivio_ita.db", lotto}});
    QByteArray corrotto = valido;
    corrotto[corrotto.size() / 2] = char(corrotto[corrotto.size() / 2] ^ 0x5A);
    corrotto[40] = char(corrotto[40] ^ 0x5A);
    const struct
    {
        const char *caso;
        QByteArray byte;
        const char *voce; // the entry refused, named whole in the message
    } casi[] = {
        {"29 byte", valido.left(29), nullptr},
        {"zip troncato", valido.left(valido.size() - 40), nullptr},
        {"zip corrotto", corrotto, nullptr},
        {"non uno zip", QByteArray(4000, 'A'), nullptr},
        {"un'altra voce", zipDi({{"leggimi.txt", lotto}}), "\"leggimi.txt\""},
        {"due voci", zipDi({{"archivio_ita.db", lotto}, {"altro.db", lotto}}), nullptr},
        {"percorso ../", zipDi({{"../archivio_ita.db", lotto}}), "\"../archivio_ita.db\""},
        {"in una cartella", zipDi({{"Archivi/archivio_ita.db", lotto}}),
         "\"Archivi/archivio_ita.db\""},
        {"l'archivio di un altro gioco",
         zipDi({{"archivio_sup.db", FormatoArchivi::codifica(1, archivio(1, 9))}}),
         "\"archivio_sup.db\""},
        {"decodificabile ma di un altro gioco",
         zipDi({{"archivio_ita.db", FormatoArchivi::codifica(1, archivio(1, 9))}}), nullptr},
        {"numeri fuori intervallo",
         zipDi({{"archivio_ita.db", FormatoArchivi::codifica(0, fuori)}}), nullptr},
        {"archivio troncato", zipDi({{"archivio_ita.db", lotto.left(lotto.size() - 70)}}), nullptr},
    };
    const QByteArray prima = byte(0);
    for (const auto &c : casi) {
        QString errore;
        EXPECT_FALSE(installa(0, c.byte, &errore)) << c.caso;
        EXPECT_FALSE(errore.isEmpty()) << c.caso;
        if (c.voce) {
            EXPECT_TRUE(errore.contains(QString::fromUtf8(c.voce)))
                << c.caso << ": " << errore.toStdString();
        }
        EXPECT_EQ(byte(0), prima) << c.caso;
        EXPECT_FALSE(QFile::exists(m_dati.file(QStringLiteral("Archivi/Backup_archivio_ita.db")))) << c.caso;
        EXPECT_FALSE(QFile::exists(m_dati.file(QStringLiteral("archivio_ita.db")))) << c.caso;
    }
    EXPECT_TRUE(QFile::exists(m_dati.file(QStringLiteral("scaricato.zip"))));
}

// A sound zip that cannot be unpacked because the disk is full is not called damaged: the
// message gives the disk's cause.
TEST_F(Installazione, UnDiscoPienoNonRendeDanneggiatoLoZip)
{
    const QByteArray grande(256 * 1024, '\0'); // a few hundred bytes once compressed
    const QString percorso = zip(zipDi({{"archivio_ita.db", grande}}));
    QString errore;
    QByteArray contenuto;
    {
        LimiteDimensioneFile pieno(64 * 1024);
        EXPECT_FALSE(InstallazioneArchivio::leggiZip(percorso, QStringLiteral("archivio_ita.db"), &contenuto, &errore));
    }
    EXPECT_FALSE(errore.contains(QStringLiteral("danneggiato"))) << errore.toStdString();
    EXPECT_TRUE(errore.contains(QStringLiteral("file troppo grande per il disco"))) << errore.toStdString();
    // With room on the disk the same zip unpacks.
    ASSERT_TRUE(InstallazioneArchivio::leggiZip(percorso, QStringLiteral("archivio_ita.db"), &contenuto, &errore))
        << errore.toStdString();
    EXPECT_EQ(contenuto, grande);
}

// An archive with fewer draws, or ending earlier, than the one in use: asked first, refused
// without a yes; a second short install leaves the backup of the longer archive in place.
TEST_F(Installazione, ArchivioPiuCortoSoloSeConfermato)
{
    for (int g : kGiochi) {
        const QString salvata = m_dati.file(QStringLiteral("Archivi/Backup_") + QLatin1String(kFile[g]));
        const QByteArray lungo = byte(g); // 6 draws
        FormatoArchivi::DatiArchivio prima = archivio(g, 6);
        for (std::size_t e = 1; e < prima.date.size(); ++e)
            prima.date[e] -= 1; // the same draws, each a day earlier
        const struct
        {
            const char *caso;
            QByteArray archivio;
        } corti[] = {
            {"meno estrazioni", FormatoArchivi::codifica(g, archivio(g, 4))},
            {"finisce prima", FormatoArchivi::codifica(g, prima)},
        };
        for (const auto &c : corti) {
            QStringList domande;
            QString errore;
            EXPECT_FALSE(installa(g, zipDi({{QByteArray(kFile[g]), c.archivio}}), &errore, [&](const QString &d) {
                domande << d;
                return false;
            })) << g << c.caso;
            EXPECT_EQ(byte(g), lungo) << g << c.caso;
            EXPECT_FALSE(errore.isEmpty());
            ASSERT_EQ(domande.size(), 1) << g << c.caso;
            EXPECT_TRUE(domande[0].contains(QStringLiteral("6 estrazioni"))) << domande[0].toStdString();
            // No one to ask: refused too.
            EXPECT_FALSE(installa(g, zipDi({{QByteArray(kFile[g]), c.archivio}}), &errore)) << g << c.caso;
            EXPECT_EQ(byte(g), lungo) << g << c.caso;
        }
        EXPECT_FALSE(QFile::exists(salvata)) << g;
        // Agreed: installed, the long archive backed up; a second shorter one agreed too leaves
        // that backup as it is.
        auto si = [](const QString &) { return true; };
        QString errore;
        ASSERT_TRUE(installa(g, zipDi({{QByteArray(kFile[g]), FormatoArchivi::codifica(g, archivio(g, 5))}}), &errore, si))
            << g << errore.toStdString();
        ASSERT_TRUE(Principale::ArchivioGioco(g)->LeggiArchivio());
        ASSERT_TRUE(installa(g, zipDi({{QByteArray(kFile[g]), FormatoArchivi::codifica(g, archivio(g, 4))}}), &errore, si))
            << g << errore.toStdString();
        EXPECT_EQ(byte(g), FormatoArchivi::codifica(g, archivio(g, 4))) << g;
        QByteArray backup;
        ASSERT_TRUE(SafeFile::load(salvata, &backup));
        EXPECT_EQ(backup, lungo) << g;
        // A longer archive than the backup is asked nothing and becomes the backup's source again.
        ASSERT_TRUE(Principale::ArchivioGioco(g)->LeggiArchivio());
        bool chiesto = false;
        ASSERT_TRUE(installa(g, zipDi({{QByteArray(kFile[g]), FormatoArchivi::codifica(g, archivio(g, 9))}}), &errore,
                             [&](const QString &) { return chiesto = true; }));
        EXPECT_FALSE(chiesto) << g;
        ASSERT_TRUE(Principale::ArchivioGioco(g)->LeggiArchivio());
        ASSERT_TRUE(installa(g, zipDi({{QByteArray(kFile[g]), FormatoArchivi::codifica(g, archivio(g, 10))}}), &errore));
        ASSERT_TRUE(SafeFile::load(salvata, &backup));
        EXPECT_EQ(backup, FormatoArchivi::codifica(g, archivio(g, 9))) << g;
    }
}

TEST_F(Installazione, NomeDelloZip)
{
    EXPECT_EQ(InstallazioneArchivio::nomeZip(QStringLiteral("archivio_ita.db")), QStringLiteral("archivio_ita.zip"));
}

} // namespace installazionearchivio_test
