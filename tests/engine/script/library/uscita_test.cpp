// The output members through the recording output: text, colours, tables, the output file
// kept in the documents folder, charts, the strip and Esc, keys and included code.
#include "qxlibreria.h"

#include "support/discopieno.h"
#include "support/tempdatafolder.h"

#include <core/impostazioni.h>
#include <core/stringtable.h>
#include <platform/safefile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace uscita_test {

using namespace qxlibreria;

TEST(MembriUscita, TextColoursAndWeight)
{
    Ambiente a;
    ASSERT_EQ(a.esegui(QStringLiteral(
                  "scrivi\n"
                  "scrivi \"a\", False, False\n"
                  "scrivi \"b\"\n"
                  "ColoreTesto 2 : scrivi \"rosso\", True\n"
                  "ColoreTesto \"x\" : scrivi \"ancora\"\n"
                  "ColoreTesto 9 : scrivi \"nero\"\n"
                  "ColoreTesto 1 : scrivi \"blu\"\n"
                  "ColoreTesto 6 : scrivi 12.5\n")),
              0);
    EXPECT_EQ(a.registro.uscita, QStringLiteral("\r\nab\r\nrosso\r\nancora\r\nnero\r\nblu\r\n12,5\r\n"));
    ASSERT_EQ(a.registro.pezzi.size(), 8u);
    const std::uint32_t colori[] = {0, 0, 0, 0x0000FF, 0x0000FF, 0, 0xFF0000, 0xFFFF00};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(a.registro.pezzi[i].colore, colori[i]) << i;
    EXPECT_TRUE(a.registro.pezzi[3].grassetto);
    EXPECT_FALSE(a.registro.pezzi[4].grassetto);
    a.q.inizializza(); // a new run starts in black
    ASSERT_EQ(a.esegui(QStringLiteral("scrivi \"x\"\n")), 0);
    EXPECT_EQ(a.registro.pezzi.back().colore, 0u);
}

TEST(MembriUscita, ScriviMatriceLaysVectorsAndTables)
{
    Ambiente a;
    ASSERT_EQ(a.esegui(QStringLiteral(
                  "Dim v(3) : v(0) = 1 : v(1) = 2 : v(2) = 3 : v(3) = 4\n"
                  "ScriviMatrice v\n"
                  "Dim d(1) : d(0) = 1.5 : d(1) = \"abc\"\n"
                  "ScriviMatrice d, 2\n"
                  "Dim t(1, 1) : t(0, 0) = 1 : t(0, 1) = 2 : t(1, 0) = 1234 : t(1, 1) = -3\n"
                  "ScriviMatrice t, 0, 5\n"
                  "Dim z(0) : ScriviMatrice z\n"
                  "Dim mai : ScriviMatrice mai\n")),
              0);
    EXPECT_EQ(a.registro.uscita, QStringLiteral("     1     2     3     4\r\n"
                                                "  1,50\r\n"
                                                "    1    2\r\n"
                                                "1.234   -3\r\n"
                                                "\r\n"));
    EXPECT_EQ(a.registro.errori, QStringLiteral("Variabile non dichiarata in funzione ScriviMatrice.\r\n"));
}

TEST(MembriUscita, ScriviFileStaysInsideTheDocumentsFolder)
{
    TempDataFolder cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString documenti = Principale::CartellaDocumenti();
    Ambiente a;
    ASSERT_EQ(a.esegui(QStringLiteral(
                  "ScriviFile \"uscita.txt\", \"prima è\"\n"
                  "ScriviFile \"uscita.txt\", 2\n")),
              0);
    QFile f(documenti + QStringLiteral("uscita.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("prima \xE8\r\n2\r\n"));
    f.close();
    ASSERT_EQ(a.esegui(QStringLiteral("ScriviFile \"uscita.txt\", \"sola\", True\n")), 0);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("sola\r\n"));
    f.close();
    EXPECT_EQ(a.registro.errori, QString());
    // paths that would leave the folder are refused, with a message, and write nothing
    const QString fuori = cartella.path() + QStringLiteral("fuori.txt");
    for (const QString &nome : {QStringLiteral("../fuori.txt"), fuori, QStringLiteral("sub/../../fuori.txt"),
                                QStringLiteral("..\\\\fuori.txt"), QString(), QStringLiteral("/tmp")}) {
        a.registro.errori.clear();
        ASSERT_EQ(a.esegui(QStringLiteral("ScriviFile \"%1\", \"no\"\n").arg(nome)), 0);
        EXPECT_FALSE(QFile::exists(fuori)) << nome.toStdString();
        EXPECT_TRUE(a.registro.errori.startsWith(QStringLiteral("Istruzione ScriviFile"))) << nome.toStdString();
    }
    // a link inside the folder that leads out of it is refused too
    ASSERT_TRUE(QFile::link(cartella.path(), documenti + QStringLiteral("link")));
    ASSERT_EQ(a.esegui(QStringLiteral("ScriviFile \"link/fuori.txt\", \"no\"\n")), 0);
    EXPECT_FALSE(QFile::exists(fuori));
    // a path inside a sub-folder that is there is accepted; a failed write is reported
    ASSERT_TRUE(QDir(documenti).mkdir(QStringLiteral("sotto")));
    ASSERT_EQ(a.esegui(QStringLiteral("ScriviFile \"sotto/x.txt\", \"ok\"\n")), 0);
    EXPECT_TRUE(QFile::exists(documenti + QStringLiteral("sotto/x.txt")));
    a.registro.errori.clear();
    ASSERT_EQ(a.esegui(QStringLiteral("ScriviFile \"manca/x.txt\", \"no\"\n")), 0);
    EXPECT_TRUE(a.registro.errori.startsWith(QStringLiteral("Istruzione ScriviFile"))) << a.registro.errori.toStdString();
}

QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
}

// A full disk (simulated, and a real limit on the size of files) never spoils the output
// file: a line that does not fit leaves it as it was, in either mode, a new file is not
// left behind, and the message names the cause.
TEST(MembriUscita, ScriviFileOnAFullDiskLeavesTheFileAsItWas)
{
    TempDataFolder cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString uscita = Principale::CartellaDocumenti() + QStringLiteral("uscita.txt");
    const QString nuovo = Principale::CartellaDocumenti() + QStringLiteral("nuovo.txt");
    const QByteArray prima("prima riga\r\n");
    struct SpazioSimulato
    {
        explicit SpazioSimulato(qint64 byte) { SafeFile::simulateFreeSpace(byte); }
        ~SpazioSimulato() { SafeFile::simulateFreeSpace(-1); }
    };
    const struct {
        const char *come;
        const char *causa;
    } casi[] = {{"disco pieno", "spazio esaurito sul disco"}, {"limite dei file", "file troppo grande"}};
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.come);
        Ambiente a;
        ASSERT_EQ(a.esegui(QStringLiteral("ScriviFile \"uscita.txt\", \"prima riga\", True\n")), 0);
        ASSERT_EQ(contenuto(uscita), prima);
        for (const char *codice : {"ScriviFile \"uscita.txt\", \"una seconda riga che non entra\"\n",
                                   "ScriviFile \"uscita.txt\", \"una riga nuova che non entra\", True\n",
                                   "ScriviFile \"nuovo.txt\", \"una riga che non entra\"\n"}) {
            SCOPED_TRACE(codice);
            a.registro.errori.clear();
            {
                const bool simulato = QByteArray(caso.come) == "disco pieno";
                std::optional<SpazioSimulato> spazio;
                std::optional<LimiteDimensioneFile> limite;
                if (simulato)
                    spazio.emplace(5);
                else
                    limite.emplace(prima.size() + 5);
                ASSERT_EQ(a.esegui(QString::fromLatin1(codice)), 0);
            }
            EXPECT_EQ(contenuto(uscita), prima);
            EXPECT_FALSE(QFile::exists(nuovo));
            EXPECT_TRUE(a.registro.errori.startsWith(QStringLiteral("Istruzione ScriviFile"))) << a.registro.errori.toStdString();
            EXPECT_TRUE(a.registro.errori.contains(QString::fromUtf8(caso.causa))) << a.registro.errori.toStdString();
        }
        // With room again the line goes on.
        a.registro.errori.clear();
        ASSERT_EQ(a.esegui(QStringLiteral("ScriviFile \"uscita.txt\", \"seconda\"\n")), 0);
        EXPECT_EQ(contenuto(uscita), prima + "seconda\r\n");
        EXPECT_EQ(a.registro.errori, QString());
    }
}

// A FIFO in the documents folder is refused in either mode, with a reader at its other end
// (nothing is written into it) and without one (no wait: the open would block for good).
TEST(MembriUscita, ScriviFileRefusesAnythingButARegularFile)
{
    TempDataFolder cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString tubo = Principale::CartellaDocumenti() + QStringLiteral("tubo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
    Ambiente a;
    {
        const int lettore = ::open(QFile::encodeName(tubo).constData(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(lettore, 0);
        ASSERT_EQ(a.esegui(QStringLiteral("ScriviFile \"tubo\", \"no\"\n")), 0);
        char letto[16];
        const ssize_t n = ::read(lettore, letto, sizeof letto);
        ::close(lettore);
        EXPECT_LE(n, 0);
        ASSERT_TRUE(a.registro.errori.contains(QStringLiteral("non è un file ordinario"))) << a.registro.errori.toStdString();
    }
    for (const char *codice : {"ScriviFile \"tubo\", \"no\"\n", "ScriviFile \"tubo\", \"no\", True\n"}) {
        SCOPED_TRACE(codice);
        a.registro.errori.clear();
        ASSERT_EQ(a.esegui(QString::fromLatin1(codice)), 0);
        EXPECT_TRUE(a.registro.errori.contains(QStringLiteral("non è un file ordinario"))) << a.registro.errori.toStdString();
        EXPECT_TRUE(QFileInfo(tubo).exists() && !QFileInfo(tubo).isFile());
    }
}

// A folder of the documents folder is named as a folder; a second name (a hard link) of a file
// outside the documents folder is never appended to, and writing anew replaces the name
// alone: the file outside keeps its bytes.
TEST(MembriUscita, ScriviFileOnAFolderOrAHardLink)
{
    TempDataFolder cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString documenti = Principale::CartellaDocumenti();
    ASSERT_TRUE(QDir(documenti).mkdir(QStringLiteral("sub")));
    const QString fuori = cartella.path() + QStringLiteral("segreto.txt");
    {
        QFile f(fuori);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("segreto\r\n");
    }
    const QString legame = documenti + QStringLiteral("legame.txt");
    ASSERT_EQ(::link(QFile::encodeName(fuori).constData(), QFile::encodeName(legame).constData()), 0);
    Ambiente a;
    const struct
    {
        const char *codice;
        const char *errore; // part of the message; "" for none
    } casi[] = {
        {"ScriviFile \"sub\", \"no\"\n", "è una cartella"},
        {"ScriviFile \"sub\", \"no\", True\n", "è una cartella"},
        {"ScriviFile \"legame.txt\", \"no\"\n", "collegamenti fisici"},
        {"ScriviFile \"legame.txt\", \"nuovo\", True\n", ""},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.codice);
        a.registro.errori.clear();
        ASSERT_EQ(a.esegui(QString::fromUtf8(c.codice)), 0);
        if (*c.errore) {
            EXPECT_TRUE(a.registro.errori.contains(QString::fromUtf8(c.errore))) << a.registro.errori.toStdString();
            EXPECT_FALSE(a.registro.errori.contains(QStringLiteral("deve trovarsi"))) << a.registro.errori.toStdString();
        } else {
            EXPECT_EQ(a.registro.errori, QString());
        }
        EXPECT_EQ(contenuto(fuori), QByteArray("segreto\r\n"));
        EXPECT_TRUE(QFileInfo(documenti + QStringLiteral("sub")).isDir());
    }
    EXPECT_EQ(contenuto(legame), QByteArray("nuovo\r\n"));
}

TEST(MembriUscita, ChartsStripAndKeys)
{
    Ambiente a;
    ASSERT_EQ(a.esegui(QStringLiteral(
                  "Dim g(2, 1) : g(0, 0) = \"x\" : g(0, 1) = \"serie\" : g(1, 0) = 1 : g(1, 1) = 10 : g(2, 0) = 2 : g(2, 1) = 20\n"
                  "Grafico g\n"
                  "Grafico g, 2, \"titolo\", \"asse x\", \"asse y\", True\n"
                  "Messaggio \"lavoro\"\n"
                  "AvanzamentoElab 1, 100, 50\n"
                  "AvanzamentoElab 1, 100, 150\n"
                  "AvanzamentoElab 5, 5, 5\n"
                  "SequenzaTasti \"{F5}\"\n")),
              0);
    ASSERT_EQ(a.registro.grafici.size(), 2u);
    const GraficoQuillex &g = a.registro.grafici[0];
    EXPECT_TRUE(g.xy);
    ASSERT_EQ(g.celle.size(), 3);
    EXPECT_EQ(g.celle[0][1].toString(), QStringLiteral("serie"));
    EXPECT_EQ(g.celle[2][1].toDouble(), 20.0);
    EXPECT_FALSE(a.registro.grafici[1].xy);
    EXPECT_TRUE(a.registro.grafici[1].inPila);
    EXPECT_EQ(a.registro.grafici[1].titoloY, QStringLiteral("asse y"));
    EXPECT_EQ(a.registro.messaggi, QStringList{QStringLiteral("lavoro")});
    ASSERT_EQ(a.registro.avanzamenti.size(), 1u);
    EXPECT_EQ(a.registro.avanzamenti[0][2], 50.0);
    EXPECT_EQ(a.registro.tasti, QStringList{QStringLiteral("{F5}")});
    EXPECT_EQ(a.errore(QStringLiteral("Messaggio(Null)")), 94);
    EXPECT_EQ(a.errore(QStringLiteral("AvanzamentoElab(\"a\", 1, 2)")), 13);
}

TEST(MembriUscita, EscOnTheStripStopsEvenALoopWithoutMembers)
{
    Ambiente a;
    a.registro.esc = true;
    const int e = a.esegui(QStringLiteral(
        "Sub Main\n"
        "  AvanzamentoElab 1, 10, 5\n"
        "  Dim i : For i = 1 To 100000000 : Next\n"
        "End Sub\n"));
    EXPECT_EQ(e, 18);
    a.q.inizializza(); // the next run starts afresh
    a.registro.esc = false;
    EXPECT_EQ(a.esegui(QStringLiteral("Dim k : For k = 1 To 1000 : Next\n")), 0);
}

TEST(MembriUscita, IncludiAddsCodeToTheRunningEngineFromTheScriptFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath(QStringLiteral("lib.qx")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Function Doppio(x)\r\n  Doppio = x * 2\r\nEnd Function\r\nDim caricata : caricata = \"s\xEC\"\n");
    f.close();
    Ambiente a;
    Ambiente altro; // another window's engine must not get the code
    a.q.impostaCartellaScript(dir.path());
    ASSERT_EQ(a.esegui(QStringLiteral("Sub Main\n  Includi \"lib.qx\"\nEnd Sub\n")), 0);
    EXPECT_EQ(a.intero(QStringLiteral("Doppio(21)")), 42);
    EXPECT_EQ(a.testo(QStringLiteral("caricata")), QStringLiteral("sì"));
    EXPECT_NE(altro.errore(QStringLiteral("Doppio(1)")), 0);
    ASSERT_EQ(a.esegui(QStringLiteral("Includi \"manca.qx\"\n")), 0);
    EXPECT_EQ(a.registro.errori, QStringLiteral("Istruzione Includi: il file da includere non é stato trovato ( manca.qx ).\r\n"));
    QFile rotto(dir.filePath(QStringLiteral("rotto.qx")));
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    rotto.write("Function (\r\n");
    rotto.close();
    EXPECT_NE(a.esegui(QStringLiteral("Includi \"rotto.qx\"\n")), 0);
}

} // namespace uscita_test
