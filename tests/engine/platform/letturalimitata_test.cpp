// Reading a file of a format with a largest length: a longer file is refused before it is
// read (sparse files here, large yet taking no room), one that keeps giving bytes is refused
// once past the limit, and the message names the file and the limit.
#include <platform/safefile.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace letturalimitata_test {

QString esteso(const QTemporaryDir &cartella, const QByteArray &inizio, qint64 lunghezza)
{
    const QString percorso = cartella.filePath(QStringLiteral("prova.dat"));
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inizio) != inizio.size()
        || !f.resize(lunghezza))
        return {};
    return percorso;
}

// The head's first byte gives the length of the file: 1 + 10 x that byte.
qint64 lunghezzaDallaTesta(QByteArrayView testa) { return testa.isEmpty() ? 1 : 1 + 10 * quint8(testa[0]); }

TEST(LetturaLimitata, FileOltreIlLimiteRifiutatiPrimaDellaLettura)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const std::function<qint64(QByteArrayView)> fisso = [](QByteArrayView) { return qint64(4096); };
    const struct
    {
        const char *caso;
        QByteArray inizio;
        qint64 lunghezza;
        std::function<qint64(QByteArrayView)> limite;
        qint64 limiteAtteso; // -1: read whole
    } casi[] = {
        {"empty", QByteArray(), 0, fisso, -1},
        {"at the limit", "x", 4096, fisso, -1},
        {"one byte past it", "x", 4097, fisso, 4096},
        {"1 GB", "x", qint64(1) << 30, fisso, 4096},
        {"16 GB", "x", qint64(16) << 30, fisso, 4096},
        {"head of 3, 31 bytes", QByteArray(1, 3), 31, lunghezzaDallaTesta, -1},
        {"head of 3, 32 bytes", QByteArray(1, 3), 32, lunghezzaDallaTesta, 31},
        {"head of 0, 1 GB", QByteArray(1, 0), qint64(1) << 30, lunghezzaDallaTesta, 1},
        {"shorter than the head", QByteArray(), 0, lunghezzaDallaTesta, -1},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const QString percorso = esteso(cartella, c.inizio, c.lunghezza);
        ASSERT_FALSE(percorso.isEmpty());
        QByteArray dati = "prima";
        QString errore;
        const bool letto = SafeFile::loadAtMost(percorso, 1, c.limite, &dati, &errore);
        if (c.limiteAtteso < 0) {
            EXPECT_TRUE(letto) << errore.toStdString();
            EXPECT_EQ(dati.size(), c.lunghezza);
            continue;
        }
        EXPECT_FALSE(letto);
        EXPECT_EQ(dati, QByteArray("prima"));
        EXPECT_EQ(SafeFile::lastOsError(), EFBIG);
        EXPECT_TRUE(errore.contains(percorso)) << errore.toStdString();
        EXPECT_TRUE(errore.contains(QLocale(QLocale::Italian).toString(c.limiteAtteso))) << errore.toStdString();
    }
}

// A device that never ends says nothing of its length: the read stops past the limit.
TEST(LetturaLimitata, UnFileSenzaFineSiFermaOltreIlLimite)
{
    QByteArray dati;
    QString errore;
    EXPECT_FALSE(SafeFile::loadAtMost(QStringLiteral("/dev/zero"), 100000, &dati, &errore));
    EXPECT_EQ(SafeFile::lastOsError(), EFBIG);
    EXPECT_TRUE(errore.contains(QStringLiteral("100.000"))) << errore.toStdString();
    // A missing file is a reading failure, not a limit.
    EXPECT_FALSE(SafeFile::loadAtMost(QStringLiteral("/nonesiste/prova.dat"), 10, &dati, &errore));
    EXPECT_EQ(SafeFile::lastOsError(), ENOENT);
}

} // namespace letturalimitata_test
