// The INI rules the program relies on.
#include "support/discopieno.h"
#include "support/qtprinters.h"

#include <platform/ansicodec.h>
#include <platform/inifile.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace inifile_test {

class IniFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path() const { return m_dir.filePath(QStringLiteral("prova.ini")); }
    void writeRaw(const QByteArray &content)
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QByteArray raw() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
};

struct ReadCase
{
    const char *name;
    QByteArray file;
    const char *section;
    const char *key;
    int cap;
    std::optional<QString> expected;
};

TEST_F(IniFileTest, ReadFollowsTheProfileRules)
{
    const QString v300(300, QLatin1Char('x'));
    const ReadCase cases[] = {
        {"plain", "[Generale]\r\nChiave=valore\r\n", "Generale", "Chiave", 254, QStringLiteral("valore")},
        {"section and key ignore case", "[Generale]\r\nCartellaDocumenti=c:/x\r\n", "GENERALE",
         "cartelladocumenti", 254, QStringLiteral("c:/x")},
        {"blanks around value and key", "[A]\r\n  k  =   a b  \r\n", "A", "k", 254, QStringLiteral("a b")},
        {"value holding =", "[A]\r\nk=x=y\r\n", "A", "k", 254, QStringLiteral("x=y")},
        {"empty value", "[A]\r\nk=\r\n", "A", "k", 254, QString()},
        {"blank value", "[A]\r\nk=    \r\n", "A", "k", 254, QString()},
        {"missing key", "[A]\r\nk=1\r\n", "A", "j", 254, std::nullopt},
        {"missing section", "[A]\r\nk=1\r\n", "B", "k", 254, std::nullopt},
        {"key of another section", "[A]\r\nk=1\r\n[B]\r\nj=2\r\n", "B", "k", 254, std::nullopt},
        {"cut at the cap", "[A]\r\nk=" + v300.toLatin1() + "\r\n", "A", "k", 254, QString(254, QLatin1Char('x'))},
        {"LF line ends", "[A]\nk=1\n", "A", "k", 254, QStringLiteral("1")},
        {"ANSI text", "[A]\r\nk=perch\xe9\r\n", "A", "k", 254, QStringLiteral("perché")},
    };
    for (const ReadCase &c : cases) {
        writeRaw(c.file);
        EXPECT_EQ(IniFile::read(path(), QString::fromLatin1(c.section), QString::fromLatin1(c.key), c.cap),
                  c.expected)
            << c.name;
    }
}

TEST_F(IniFileTest, MissingFileReadsAsMissing)
{
    EXPECT_FALSE(IniFile::read(path(), u"A", u"k", 254).has_value());
}

TEST_F(IniFileTest, WriteReplacesAddsAndAppends)
{
    writeRaw("[Generale]\r\nA=1\r\nB=2\r\n\r\n[Stampa]\r\nC=3\r\n");
    ASSERT_TRUE(IniFile::write(path(), u"generale", u"b", u"nuovo valore"));
    ASSERT_TRUE(IniFile::write(path(), u"Generale", u"D", u"4"));
    ASSERT_TRUE(IniFile::write(path(), u"Nuova", u"E", u"x=5"));
    EXPECT_EQ(raw(), QByteArray("[Generale]\r\nA=1\r\nb=nuovo valore\r\nD=4\r\n\r\n[Stampa]\r\nC=3\r\n"
                                "[Nuova]\r\nE=x=5\r\n"));
    EXPECT_EQ(IniFile::read(path(), u"NUOVA", u"e", 254), QStringLiteral("x=5"));
}

// A line end in what is written would make a second line of the file (a key of its own, or a
// section): the write is refused and the file left as it was, still read as before.
TEST_F(IniFileTest, LineEndsAreRefusedAndTheFileKept)
{
    const QByteArray before = "[Generale]\r\nA=1\r\nURLAgg=http://127.0.0.1:8080/\r\n";
    const struct
    {
        const char *caso;
        QString sezione, chiave, valore;
    } casi[] = {
        {"LF in the value", QStringLiteral("Generale"), QStringLiteral("A"), QStringLiteral("2\nURLAgg=http://x/")},
        {"CR LF in the value", QStringLiteral("Generale"), QStringLiteral("A"), QStringLiteral("2\r\n[Altra]")},
        {"CR alone in the value", QStringLiteral("Generale"), QStringLiteral("A"), QStringLiteral("2\r3")},
        {"LF in the key", QStringLiteral("Generale"), QStringLiteral("B\nURLAgg"), QStringLiteral("x")},
        {"LF in the section", QStringLiteral("Nuova]\n[Generale"), QStringLiteral("URLAgg"), QStringLiteral("x")},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        writeRaw(before);
        QString error;
        EXPECT_FALSE(IniFile::write(path(), c.sezione, c.chiave, c.valore, &error));
        EXPECT_TRUE(error.contains(path())) << error.toStdString();
        EXPECT_EQ(raw(), before);
        EXPECT_EQ(IniFile::read(path(), u"Generale", u"URLAgg", 254), QStringLiteral("http://127.0.0.1:8080/"));
    }
}

TEST_F(IniFileTest, WriteCreatesTheFile)
{
    ASSERT_TRUE(IniFile::write(path(), u"A", u"k", u"v"));
    EXPECT_EQ(raw(), QByteArray("[A]\r\nk=v\r\n"));
}

TEST_F(IniFileTest, KeysAndSectionsInFileOrder)
{
    writeRaw("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
    EXPECT_EQ(IniFile::sections(path()), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(IniFile::keys(path(), u"a"), (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    ASSERT_TRUE(IniFile::remove(path(), u"A", u"X"));
    EXPECT_EQ(IniFile::keys(path(), u"A"), QStringList{QStringLiteral("y")});
}

// A settings file that is there but cannot be read is never rewritten from nothing: the
// write and the removal fail and leave it as it is.
TEST_F(IniFileTest, UnreadableFileIsLeftAsItIs)
{
    const QByteArray before("[Generale]\r\nA=1\r\nB=2\r\n[Stampa]\r\nC=3\r\n");
    writeRaw(before);
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner | QFileDevice::WriteGroup |
                                                  QFileDevice::WriteOther)); // write-only
    apriATutti(m_dir.path());
    const QString file = path();
    const int written = comeUtenteComune([&] {
        QString error;
        const bool w = IniFile::write(file, u"Generale", u"LastGame", u"3", &error);
        const bool r = IniFile::remove(file, u"Generale", u"A");
        const bool named = error.contains(QStringLiteral("permesso negato"));
        return (w ? 1 : 0) | (r ? 2 : 0) | (named ? 0 : 4);
    });
    EXPECT_EQ(written, 0) << "1: the write succeeded, 2: the removal did, 4: no cause given";
    EXPECT_EQ(raw(), before);
}

// On a full disk every write of the exit fails and the file keeps all its keys.
TEST_F(IniFileTest, WritesOnAFullDiskKeepEveryKey)
{
    QByteArray before("[Generale]\r\n");
    for (int i = 0; i < 200; ++i)
        before += "Chiave" + QByteArray::number(i) + "=valore di prova\r\n";
    writeRaw(before);
    QStringList failed;
    {
        LimiteDimensioneFile full(1024);
        for (const char16_t *key : {u"LastGame", u"posTop", u"Chiave7"}) {
            QString error;
            if (!IniFile::write(path(), u"Generale", key, u"1", &error))
                failed << error;
        }
    }
    EXPECT_EQ(failed.size(), 3);
    EXPECT_EQ(raw(), before);
}

} // namespace inifile_test
