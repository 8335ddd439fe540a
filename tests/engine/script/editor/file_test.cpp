// The script files as bytes: a new script, plain save and open cycles, the enciphered line
// with quotes and line breaks inside, the kinds by name and the names a save proposes.
#include <platform/ansicodec.h>
#include <script/editor/filequillex.h>

#include <gtest/gtest.h>

namespace file_test {

TEST(FileQuillex, ANewScriptAndPlainSaveCyclesAddOneLineBreakEach)
{
    EXPECT_EQ(FileQuillex::testoNuovo(), QStringLiteral("\r\nSub main()\r\n\r\n\r\n\r\nEnd Sub\r\n"));
    QByteArray file = FileQuillex::bytesPiano(FileQuillex::testoNuovo());
    EXPECT_EQ(file, QByteArray("\r\nSub main()\r\n\r\n\r\n\r\nEnd Sub\r\n\r\n"));
    for (int ciclo = 1; ciclo <= 2; ++ciclo) {
        const QByteArray prima = file;
        const QString editor = FileQuillex::versoEditor(FileQuillex::leggiPiano(file));
        file = FileQuillex::bytesPiano(FileQuillex::versoFile(editor));
        EXPECT_EQ(file, prima + "\r\n") << ciclo;
    }
    // Windows-1252 text, not UTF-8.
    EXPECT_EQ(FileQuillex::bytesPiano(QStringLiteral("è")), QByteArray("\xe8\r\n"));
}

TEST(FileQuillex, TheEncipheredLineRoundTripsQuotesAndLineBreaks)
{
    const QString testo = QStringLiteral("Sub Main()\r\n  Scrivi \"a \"\"b\"\"\" ' nota\r\nEnd Sub");
    const std::optional<QByteArray> b = FileQuillex::bytesCriptato(testo);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->size(), testo.size() + 4);
    EXPECT_TRUE(b->startsWith('"'));
    EXPECT_TRUE(b->endsWith("\"\r\n"));
    EXPECT_NE(b->mid(1, testo.size()), testo.toLatin1()); // scrambled
    EXPECT_EQ(FileQuillex::leggiCriptato(*b), testo);
    // The same character is shifted differently at different places.
    const QString aaa = *FileQuillex::cripta(QStringLiteral("aaaa"));
    EXPECT_NE(aaa.at(0), aaa.at(1));
}

TEST(FileQuillex, EveryScrambledByteStillReadsBack)
{
    // Scrambled bytes may be quotes or line breaks themselves: the text up to the last quote
    // before the final break is taken whole.
    QString tutti;
    for (int c = 1; c < 200; ++c)
        tutti.append(QChar(c));
    const QString testo = Ansi::decode(Ansi::encode(tutti));
    const std::optional<QByteArray> b = FileQuillex::bytesCriptato(testo);
    ASSERT_TRUE(b);
    EXPECT_EQ(FileQuillex::leggiCriptato(*b), testo);
    EXPECT_FALSE(FileQuillex::leggiCriptato("nessuna virgoletta\r\n"));
}

TEST(FileQuillex, ACodeBeyondTheByteRangeCannotBeScrambled)
{
    EXPECT_FALSE(FileQuillex::cripta(QStringLiteral("\u00ff")));
    EXPECT_FALSE(FileQuillex::bytesCriptato(QStringLiteral("abc\u00ff")));
    EXPECT_FALSE(FileQuillex::decripta(QString(QChar(1))));
}

TEST(FileQuillex, KindsAndProposedNames)
{
    struct Caso { const char *nome; FileQuillex::Tipo tipo; bool avviso; const char *salva; const char *proposto; };
    const Caso casi[] = {
        {"/d/prova.qx", FileQuillex::Tipo::Piano, false, "/d/prova.qx", "/d/prova"},
        {"/d/prova.QXK", FileQuillex::Tipo::Criptato, false, "/d/prova.QXK", "/d/prova"},
        {"/d/prova.Cvs", FileQuillex::Tipo::Vecchio, true, "/d/prova.qx", "/d/prova"},
        {"/d/prova.cvs", FileQuillex::Tipo::Vecchio, false, "/d/prova.qx", "/d/prova"},
        {"/d/dati.v2/prova.qx", FileQuillex::Tipo::Piano, false, "/d/dati.v2/prova.qx", "/d/dati.v2/prova"},
        {"/d/dati.v2/prova", FileQuillex::Tipo::Piano, false, "/d/dati.v2/prova", "/d/dati.v2/prova"},
        {"", FileQuillex::Tipo::Piano, false, "", "script"},
    };
    for (const Caso &c : casi) {
        const QString nome = QString::fromLatin1(c.nome);
        EXPECT_EQ(FileQuillex::tipo(nome), c.tipo) << c.nome;
        EXPECT_EQ(FileQuillex::avvisoVecchio(nome), c.avviso) << c.nome;
        const QString salva = FileQuillex::nomeDaSalvare(nome);
        EXPECT_EQ(salva, QString::fromLatin1(c.salva)) << c.nome;
        EXPECT_EQ(FileQuillex::nomeProposto(salva), QString::fromLatin1(c.proposto)) << c.nome;
    }
}

} // namespace file_test
