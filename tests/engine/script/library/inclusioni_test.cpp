// Errors of included code: the file and the line they lie in, and the script's line to mark,
// through a real engine that runs include statements, the script's code and its Main.
#include "qxlibreria.h"

#include <script/editor/esecuzionequillex.h>
#include <script/library/filescript.h>
#include <script/library/inclusioniquillex.h>

#include <QFile>
#include <QTemporaryDir>

namespace inclusioni_test {

using namespace qxlibreria;

struct Esito
{
    int numero = 0;
    LuogoErrore luogo;
    QString errori; // the debug pane
};

// A run as the script window makes it.
Esito corri(const QString &cartella, const QString &sorgente)
{
    Ambiente a;
    a.q.impostaCartellaScript(cartella);
    const EsecuzioneQuillex::Esito esito =
        EsecuzioneQuillex::esegui(a.engine, a.q.inclusioni, EsecuzioneQuillex::separaInclusioni(sorgente));
    Esito e;
    e.errori = a.registro.errori;
    e.numero = esito.ok ? 0 : a.engine.error().number;
    e.luogo = esito.luogo;
    return e;
}

void scrivi(const QTemporaryDir &d, const char *nome, const char *testo)
{
    QFile f(d.filePath(QString::fromUtf8(nome)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
}

TEST(InclusioniQuillex, AnErrorOfIncludedCodeNamesItsFileAndMarksOnlyTheScriptsLines)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    scrivi(d, "sintassi.qx", "' non compila\r\nSub Rotta(\r\nEnd Sub\r\n");      // line 2
    scrivi(d, "carica.qx", "x = 1\r\ny = x / 0\r\n");                          // fails as it loads, line 2
    scrivi(d, "libreria.qx", "' libreria\r\nSub Bar()\r\n  y = 1 / 0\r\nEnd Sub\r\n"); // Bar fails on line 3
    scrivi(d, "esterno.qx", "' esterno\r\nIncludi \"sintassi.qx\"\r\n");         // includes a broken file
    scrivi(d, "usa.qx", "' usa\r\n\r\nBar\r\n");                               // calls Bar as it loads
    // Traps the failure of carica.qx, then fails on line 4 with the same error.
    scrivi(d, "intrappola.qx", "On Error Resume Next\r\nIncludi \"carica.qx\"\r\nOn Error GoTo 0\r\ny = 1 / 0\r\n");
    const QString main = QStringLiteral("Sub Main()\r\n  Scrivi 1\r\nEnd Sub\r\n");
    const struct
    {
        const char *nome;
        QString sorgente;
        const char *file; // the file named by the report, "" for the script's own text
        int riga;         // the report's line
        int segnata;      // the script's marked line
    } casi[] = {
        {"syntax error in the included file", "' a\r\nIncludi \"sintassi.qx\"\r\n" + main, "sintassi.qx", 2, 2},
        {"run-time error as it loads", "' a\r\n' b\r\nIncludi \"carica.qx\"\r\n" + main, "carica.qx", 2, 3},
        {"error in an included Sub called by Main", "Includi \"libreria.qx\"\r\nSub Main()\r\n  Bar\r\nEnd Sub\r\n",
         "libreria.qx", 3, 0},
        {"error in an included Sub through a Sub of the script",
         "Includi \"libreria.qx\"\r\nSub Main()\r\n  Locale\r\nEnd Sub\r\nSub Locale()\r\n  Bar\r\nEnd Sub\r\n",
         "libreria.qx", 3, 0},
        {"an included file that includes a broken one", "Includi \"esterno.qx\"\r\n" + main, "sintassi.qx", 2, 1},
        {"an included file whose loading calls a Sub of another",
         "Includi \"libreria.qx\"\r\nIncludi \"usa.qx\"\r\n" + main, "libreria.qx", 3, 2},
        {"Includi run by Main", "Sub Main()\r\n  x = 1 : Includi \"sintassi.qx\"\r\nEnd Sub\r\n", "sintassi.qx", 2, 2},
        {"the script's own run-time error", "Includi \"libreria.qx\"\r\nSub Main()\r\n  z = 1 / 0\r\n  Bar\r\nEnd Sub\r\n",
         "", 3, 3},
        {"the script's own syntax error", "Includi \"libreria.qx\"\r\nSub Main()\r\n  If\r\nEnd Sub\r\n", "", 3, 3},
        {"a missing file leaves the script's own error", "Includi \"manca.qx\"\r\nSub Main()\r\n  Bar\r\nEnd Sub\r\n",
         "", 3, 3},
        {"the script's own error after a failed Includi that was trapped",
         "Sub Main()\r\n  On Error Resume Next\r\n  x = 1 : Includi \"carica.qx\"\r\n  On Error GoTo 0\r\n"
         "  z = 1 / 0\r\nEnd Sub\r\n",
         "", 5, 5},
        {"an included file that trapped the failure of another fails itself",
         "' a\r\nIncludi \"intrappola.qx\"\r\n" + main, "intrappola.qx", 4, 2},
        {"an include statement that is not one", "' a\r\nIncludi \"libreria.qx\" +\r\n" + main, "", 2, 2},
    };
    for (const auto &c : casi) {
        const Esito e = corri(d.path(), c.sorgente);
        EXPECT_NE(e.numero, 0) << c.nome;
        EXPECT_EQ(e.luogo.fileIncluso, QString::fromUtf8(c.file)) << c.nome;
        EXPECT_EQ(e.luogo.riga, c.riga) << c.nome;
        EXPECT_EQ(e.luogo.rigaSegnata, c.segnata) << c.nome;
    }
}

TEST(InclusioniQuillex, AMissingFileIsNotedAndTheRunGoesOn)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const Esito e = corri(d.path(), QStringLiteral("Includi \"manca.qx\"\r\nSub Main()\r\n  Scrivi 1\r\nEnd Sub\r\n"));
    EXPECT_EQ(e.numero, 0);
    EXPECT_EQ(e.errori, QStringLiteral("Istruzione Includi: il file da includere non é stato trovato ( manca.qx ).\r\n"));
}

// Files longer than the largest script Includi adds are refused unread, the error naming the
// file and the limit; the run goes on as after a missing file. Sparse files: large, no room.
TEST(InclusioniQuillex, AFileLongerThanTheLimitIsRefusedUnread)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const qint64 lunghezze[] = {FileScript::kMassimoByteInclusione + 1, qint64(3) << 29};
    for (const qint64 lunghezza : lunghezze) {
        SCOPED_TRACE(lunghezza);
        {
            QFile f(d.filePath(QStringLiteral("grande.qx")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("x = 1\r\n");
            ASSERT_TRUE(f.resize(lunghezza));
        }
        const Esito e = corri(d.path(), QStringLiteral("Includi \"grande.qx\"\r\nSub Main()\r\n  Scrivi 1\r\nEnd Sub\r\n"));
        EXPECT_EQ(e.numero, 0);
        EXPECT_TRUE(e.errori.startsWith(QStringLiteral("Istruzione Includi: Il file ") + d.filePath(QStringLiteral("grande.qx"))))
            << e.errori.toStdString();
        EXPECT_TRUE(e.errori.contains(QStringLiteral("16.777.216 byte"))) << e.errori.toStdString();
    }
}

TEST(InclusioniQuillex, ANewRunForgetsTheFilesOfThePreviousOne)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    scrivi(d, "carica.qx", "x = 1\r\ny = x / 0\r\n");
    Ambiente a;
    a.q.impostaCartellaScript(d.path());
    ASSERT_FALSE(a.engine.executeStatement(QStringLiteral("Includi \"carica.qx\"")));
    const Quillex::ScriptErrorInfo errore = a.engine.error();
    EXPECT_EQ(a.q.inclusioni.luogo(errore, 0, 1).fileIncluso, QStringLiteral("carica.qx"));
    a.q.inizializza();
    // The same error met afresh in the script's own text.
    EXPECT_EQ(a.q.inclusioni.luogo(errore, 0, 1).fileIncluso, QString());
}

} // namespace inclusioni_test
