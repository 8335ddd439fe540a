// The INI rules the program relies on.
#include "support/qtprinters.h"

#include <platform/ansicodec.h>
#include <platform/inifile.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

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

} // namespace
