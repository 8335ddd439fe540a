// The check of a downloaded program package against its checksum file, and the leftovers.
#include <online/pacchettoprogramma.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pacchettoprogramma_test {

void scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

TEST(PacchettoProgramma, VerificaLImpronta)
{
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("cerulvaneupdate-2.1.0.tar.gz"));
    const QByteArray dati(5000, 'x');
    scrivi(p, dati);
    const QByteArray giusta = QCryptographicHash::hash(dati, QCryptographicHash::Sha256).toHex();
    QString errore;
    EXPECT_TRUE(PacchettoProgramma::verifica(p, giusta + "  cerulvaneupdate-2.1.0.tar.gz\n", &errore)) << errore.toStdString();
    EXPECT_TRUE(PacchettoProgramma::verifica(p, giusta.toUpper(), &errore));
    QByteArray sbagliata = giusta;
    sbagliata[0] = sbagliata[0] == '0' ? '1' : '0';
    EXPECT_FALSE(PacchettoProgramma::verifica(p, sbagliata, &errore));
    EXPECT_TRUE(errore.contains(QStringLiteral("codice di controllo")));
    EXPECT_FALSE(PacchettoProgramma::verifica(p, "404 Not Found", &errore));
    EXPECT_FALSE(PacchettoProgramma::verifica(p, QByteArray(), &errore));
    // A package cut short no longer matches.
    scrivi(p, dati.left(4000));
    EXPECT_FALSE(PacchettoProgramma::verifica(p, giusta, &errore));
}

TEST(PacchettoProgramma, Residui)
{
    QTemporaryDir d;
    for (const char *n : {"cerulvaneupdate-2.0.tar.gz", "cerulvaneupdate-2.1.tar.gz", "cerulvane.ini", "altro.zip"})
        scrivi(d.filePath(QString::fromLatin1(n)), "x");
    EXPECT_EQ(PacchettoProgramma::residui(d.path()),
              (QStringList{QStringLiteral("cerulvaneupdate-2.0.tar.gz"), QStringLiteral("cerulvaneupdate-2.1.tar.gz")}));
}

} // namespace pacchettoprogramma_test
