// Safe saving on a failing disk: every save writes the whole new file, or leaves the live
// file and its backup byte for byte as they were and says why.
#include "support/discopieno.h"
#include "support/qtprinters.h"

#include <platform/safefile.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace safefile_test {

QByteArray bytes(qsizetype n, char seed)
{
    QByteArray b(n, '\0');
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char(seed + i % 71);
    return b;
}

std::optional<QByteArray> contents(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

void lay(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(data), data.size());
}

class SafeFileFailing : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    void TearDown() override { SafeFile::simulateFreeSpace(-1); }

    QString live() const { return m_dir.filePath(QStringLiteral("archivio_svt.db")); }
    QString backup() const { return m_dir.filePath(QStringLiteral("Backup_archivio_svt.db")); }
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                                            QDir::Name);
    }
    // Lays the files as they are before the save (nullopt: absent).
    void layBefore(const std::optional<QByteArray> &l, const std::optional<QByteArray> &b)
    {
        if (l)
            lay(live(), *l);
        if (b)
            lay(backup(), *b);
        m_before = entries();
        m_live = l;
        m_backup = b;
    }
    void expectUntouched(const QString &error) const
    {
        EXPECT_TRUE(contents(live()) == m_live) << "the live file changed";
        EXPECT_TRUE(contents(backup()) == m_backup) << "the backup changed";
        EXPECT_EQ(entries(), m_before) << "a temporary file was left behind";
        EXPECT_TRUE(error.contains(QStringLiteral("archivio_svt.db"))) << error.toStdString();
        if (m_live) {
            EXPECT_TRUE(error.contains(QStringLiteral("non è stato modificato"))) << error.toStdString();
        }
    }

    QTemporaryDir m_dir;
    QStringList m_before;
    std::optional<QByteArray> m_live;
    std::optional<QByteArray> m_backup;
};

struct LimitCase
{
    const char *name;
    std::optional<qsizetype> live;   // size of the live file before, if any
    std::optional<qsizetype> backup; // size of the backup before, if any
    qsizetype fresh;                 // size of the new contents
    bool withBackup;
    rlim_t limit;
};

// Files cannot grow past a limit (the same failure as a full disk, down to the write that
// fails at the last flush of a small file).
TEST_F(SafeFileFailing, FilesThatCannotGrowLeaveEverythingAsItWas)
{
    const LimitCase cases[] = {
        {"small settings file", 500, std::nullopt, 2000, false, 1024},
        {"new file", std::nullopt, std::nullopt, 3000, false, 1024},
        {"small archive, its backup fits but not the archive", 300, 200, 16000, true, 4096},
        {"archive whose backup copy cannot be written", 8000, 100, 100, true, 4096},
        {"archive without a backup yet", 900, std::nullopt, 9000, true, 2048},
    };
    for (const LimitCase &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(live());
        QFile::remove(backup());
        layBefore(c.live ? std::optional(bytes(*c.live, 'a')) : std::nullopt,
                  c.backup ? std::optional(bytes(*c.backup, 'A')) : std::nullopt);
        QString error;
        bool saved = true;
        {
            LimiteDimensioneFile limit(c.limit);
            saved = SafeFile::save(live(), bytes(c.fresh, '0'), &error,
                                   c.withBackup ? backup() : QString());
        }
        EXPECT_FALSE(saved);
        expectUntouched(error);
        EXPECT_TRUE(error.contains(QStringLiteral("file troppo grande"))) << error.toStdString();
    }
}

// A disk with room for n more bytes, for every n short of what the save needs and then
// exactly that: the save fails naming the full disk, or writes both files whole.
TEST_F(SafeFileFailing, EveryFreeSpaceShortOfTheNeedFailsAsAFullDisk)
{
    const QByteArray old = bytes(700, 'a');
    const QByteArray oldBackup = bytes(300, 'A');
    const QByteArray fresh = bytes(900, '0');
    const qint64 need = old.size() + fresh.size();
    QList<qint64> rooms;
    for (qint64 room = 0; room < need; room += (room < 20 || need - room < 40) ? 1 : 37)
        rooms << room;
    rooms << need;
    for (const qint64 room : rooms) {
        SCOPED_TRACE(room);
        QFile::remove(live());
        QFile::remove(backup());
        layBefore(old, oldBackup);
        QString error;
        SafeFile::simulateFreeSpace(room);
        const bool saved = SafeFile::save(live(), fresh, &error, backup());
        SafeFile::simulateFreeSpace(-1);
        if (room < need) {
            EXPECT_FALSE(saved);
            expectUntouched(error);
            EXPECT_TRUE(error.contains(QStringLiteral("spazio esaurito sul disco"))) << error.toStdString();
            EXPECT_EQ(SafeFile::lastOsError(), ENOSPC);
        } else {
            EXPECT_TRUE(saved) << error.toStdString();
        }
    }
    EXPECT_TRUE(contents(live()) == fresh);
    EXPECT_TRUE(contents(backup()) == old);
    EXPECT_EQ(entries(), m_before);
}

// A real full disk: a small memory disk filled up (where the tests may mount one).
TEST_F(SafeFileFailing, AFullMemoryDiskLeavesEverythingAsItWas)
{
    DiscoPiccolo disk(m_dir.path(), 64);
    if (!disk.montato())
        GTEST_SKIP() << "a memory disk cannot be mounted here: the simulated disk covers this";
    layBefore(bytes(1500, 'a'), bytes(1200, 'A'));
    disk.riempi();
    m_before = entries();
    QString error;
    EXPECT_FALSE(SafeFile::save(live(), bytes(3000, '0'), &error, backup()));
    expectUntouched(error);
    EXPECT_TRUE(error.contains(QStringLiteral("spazio esaurito sul disco"))) << error.toStdString();
}

TEST(SafeFile, KeepsPermissionsAndWritesThroughALink)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("note.dat"));
    const QString link = dir.filePath(QStringLiteral("collegamento.dat"));
    lay(target, "prima");
    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup));
    ASSERT_TRUE(QFile::link(target, link));
    QString error;
    ASSERT_TRUE(SafeFile::save(link, "dopo", &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contents(target), QByteArray("dopo"));
    constexpr int kOwnerGroupOther = 0x7077;
    EXPECT_EQ(QFile::permissions(target) & kOwnerGroupOther, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup);
}

// As before, a file the user may not write is not replaced through its folder.
TEST(SafeFile, AReadOnlyFileIsNotReplaced)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tabelle90.kvb"));
    lay(file, "tabelle");
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
    apriATutti(dir.path());
    const int esito = comeUtenteComune([&] {
        QString error;
        if (SafeFile::save(file, "altro", &error))
            return 1;
        return error.contains(QStringLiteral("permesso negato")) ? 0 : 2;
    });
    EXPECT_EQ(esito, 0) << "1: replaced, 2: no cause given";
    EXPECT_EQ(contents(file), QByteArray("tabelle"));
}

TEST(SafeFile, ReadingAFolderOrAMissingFileSaysWhy)
{
    QTemporaryDir dir;
    QByteArray data;
    QString error;
    EXPECT_FALSE(SafeFile::load(dir.path(), &data, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("il percorso è una cartella"))) << error.toStdString();
    EXPECT_FALSE(SafeFile::load(dir.filePath(QStringLiteral("manca")), &data, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("non esiste"))) << error.toStdString();
}

// An addition at the end of a file goes whole or not at all: at every amount of room short of
// it the file keeps its bytes (a file it would have made is not left behind), and the cause
// is named. A FIFO is refused at once, whether a reader waits at its other end or not.
TEST_F(SafeFileFailing, AppendGoesWholeOrLeavesTheFileAsItWas)
{
    const QByteArray old = bytes(300, 'a');
    const QByteArray more = bytes(100, 'k');
    for (const bool existed : {true, false}) {
        for (qint64 room = 0; room <= more.size(); room += room < 3 || more.size() - room < 3 ? 1 : 19) {
            SCOPED_TRACE(room);
            QFile::remove(live());
            if (existed)
                lay(live(), old);
            QString error;
            SafeFile::simulateFreeSpace(room);
            const bool added = SafeFile::append(live(), more, &error);
            SafeFile::simulateFreeSpace(-1);
            if (room < more.size()) {
                EXPECT_FALSE(added);
                EXPECT_EQ(contents(live()), existed ? std::optional<QByteArray>(old) : std::nullopt);
                EXPECT_TRUE(error.contains(QStringLiteral("spazio esaurito sul disco"))) << error.toStdString();
            } else {
                EXPECT_TRUE(added) << error.toStdString();
                EXPECT_EQ(contents(live()), existed ? old + more : more);
            }
        }
    }
    const QString fifo = m_dir.filePath(QStringLiteral("tubo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    QString error;
    EXPECT_FALSE(SafeFile::append(fifo, more, &error));
    char got[16];
    EXPECT_LE(::read(reader, got, sizeof got), 0);
    ::close(reader);
    EXPECT_TRUE(error.contains(QStringLiteral("non è un file ordinario"))) << error.toStdString();
    EXPECT_FALSE(SafeFile::append(fifo, more, &error));
}

} // namespace safefile_test
