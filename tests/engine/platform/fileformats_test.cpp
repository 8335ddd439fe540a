// Windows-1252 text, little-endian records and safe saving.
#include "support/qtprinters.h"

#include <platform/ansicodec.h>
#include <platform/recordio.h>
#include <platform/safefile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fileformats_test {

TEST(AnsiCodec, RoundTripsEveryByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(Ansi::encode(Ansi::decode(all)), all);
}

TEST(AnsiCodec, MapsTheWindowsCharacters)
{
    EXPECT_EQ(Ansi::decode("\x80\x92\xe8"), QStringLiteral("€’è"));
    EXPECT_EQ(Ansi::encode(QStringLiteral("€ è à")), QByteArray("\x80 \xe8 \xe0"));
    EXPECT_EQ(Ansi::encode(QStringLiteral("Ω")), QByteArray("?"));
}

TEST(RecordIo, FieldsAreLittleEndianBackToBack)
{
    RecordWriter w;
    w.i8(0xAB);
    w.i16(-2);
    w.i32(0x01020304);
    w.f64(1.5);
    w.currency(Vb::toCurrency(2.5));
    ASSERT_TRUE(w.string16(QStringLiteral("perché")));
    w.fixedString(QStringLiteral("ab"), 4);
    EXPECT_EQ(w.data().toHex(),
              QByteArray("ab" "feff" "04030201" "000000000000f83f" "a861000000000000" "0600" "7065726368e9"
                         "61622020"));
    RecordReader r(w.data());
    EXPECT_EQ(r.u8(), 0xAB);
    EXPECT_EQ(r.i16(), -2);
    EXPECT_EQ(r.i32(), 0x01020304);
    EXPECT_DOUBLE_EQ(r.f64(), 1.5);
    EXPECT_EQ(r.currency(), 25000);
    EXPECT_EQ(r.string16(), QStringLiteral("perché"));
    EXPECT_EQ(r.fixedString(4), QStringLiteral("ab  "));
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.atEnd());
}

TEST(RecordIo, ReadingPastTheEndFailsWithZeros)
{
    RecordReader r(QByteArray("\x01\x00\x05", 3));
    EXPECT_EQ(r.i16(), 1);
    EXPECT_EQ(r.i32(), 0);
    EXPECT_FALSE(r.ok());
    RecordReader s(QByteArray("\x09\x00" "ab", 4)); // declared 9 bytes, 2 present
    EXPECT_TRUE(s.string16().isEmpty());
    EXPECT_FALSE(s.ok());
}

TEST(SafeFile, WritesBackupThenReplaces)
{
    QTemporaryDir dir;
    const QString live = dir.filePath(QStringLiteral("archivio.db"));
    const QString backup = dir.filePath(QStringLiteral("Backup_archivio.db"));
    ASSERT_TRUE(SafeFile::save(live, "vecchio"));
    QString error;
    ASSERT_TRUE(SafeFile::save(live, "nuovo", &error, backup)) << error.toStdString();
    QByteArray data;
    ASSERT_TRUE(SafeFile::load(live, &data));
    EXPECT_EQ(data, QByteArray("nuovo"));
    ASSERT_TRUE(SafeFile::load(backup, &data));
    EXPECT_EQ(data, QByteArray("vecchio"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2); // no temporary left
}

TEST(SafeFile, FailedBackupLeavesTheLiveFile)
{
    QTemporaryDir dir;
    const QString live = dir.filePath(QStringLiteral("dati.db"));
    ASSERT_TRUE(SafeFile::save(live, "intatto"));
    QString error;
    EXPECT_FALSE(SafeFile::save(live, "perso", &error, dir.filePath(QStringLiteral("manca/Backup_dati.db"))));
    EXPECT_FALSE(error.isEmpty());
    QByteArray data;
    ASSERT_TRUE(SafeFile::load(live, &data));
    EXPECT_EQ(data, QByteArray("intatto"));
}

TEST(SafeFile, UnwritablePlaceIsAnError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(SafeFile::save(dir.filePath(QStringLiteral("file")), "x"));
    QString error;
    EXPECT_FALSE(SafeFile::save(dir.filePath(QStringLiteral("file/sotto.db")), "y", &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace fileformats_test
