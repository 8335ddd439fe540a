// The lock of the running copy: another copy is told apart from a data folder that cannot
// be written.
#include "support/discopieno.h"
#include "support/qtprinters.h"

#include <shell/bloccocopia.h>

#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace bloccocopia_test {

QString cartella(const QTemporaryDir &d) { return d.path() + QLatin1Char('/'); }

TEST(BloccoCopia, ASecondCopyFindsTheLockTaken)
{
    QTemporaryDir dir;
    const BloccoCopia::Esito prima = BloccoCopia::prendi(cartella(dir), 0);
    ASSERT_TRUE(prima.blocco);
    EXPECT_TRUE(prima.erroreCartella.isEmpty());
    const BloccoCopia::Esito seconda = BloccoCopia::prendi(cartella(dir), 0);
    EXPECT_FALSE(seconda.blocco);
    EXPECT_TRUE(seconda.erroreCartella.isEmpty()) << seconda.erroreCartella.toStdString();
}

// A folder the user may not write into (as root, a child process that is "nobody").
TEST(BloccoCopia, AFolderWithoutWritePermissionIsNamedAsSuch)
{
    QTemporaryDir dir;
    apriATutti(dir.path());
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                      QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString c = cartella(dir);
    const int esito = comeUtenteComune([&] {
        const BloccoCopia::Esito e = BloccoCopia::prendi(c, 0);
        if (e.blocco)
            return 1;
        if (e.erroreCartella.isEmpty())
            return 2;
        return e.erroreCartella.contains(QStringLiteral("permesso negato")) ? 0 : 3;
    });
    apriATutti(dir.path());
    EXPECT_EQ(esito, 0) << "1: locked, 2: taken for another copy, 3: no cause given";
}

// A data folder on a disk mounted for reading only (where the tests may mount one).
TEST(BloccoCopia, AReadOnlyDiskIsNamedAsSuch)
{
    QTemporaryDir dir;
    DiscoPiccolo disco(dir.path(), 64, true);
    if (!disco.montato())
        GTEST_SKIP() << "a read-only memory disk cannot be mounted here: the folder without "
                        "write permission covers this";
    const BloccoCopia::Esito e = BloccoCopia::prendi(cartella(dir), 0);
    EXPECT_FALSE(e.blocco);
    EXPECT_TRUE(e.erroreCartella.contains(QStringLiteral("di sola lettura"))) << e.erroreCartella.toStdString();
    EXPECT_TRUE(e.erroreCartella.contains(QDir::toNativeSeparators(dir.path())));
}

// No room for the lock's bytes: a real file-size limit of 0 bytes (an empty file can still be
// made, so the folder's own check passes), and a full memory disk where one can be mounted.
// The message names the lock file and the cause.
TEST(BloccoCopia, ALockThatCannotBeWrittenNamesTheCause)
{
    QTemporaryDir dir;
    const QString blocco = QDir::toNativeSeparators(dir.filePath(QStringLiteral("cerulvane.lock")));
    {
        LimiteDimensioneFile limite(0);
        const BloccoCopia::Esito e = BloccoCopia::prendi(cartella(dir), 0);
        EXPECT_FALSE(e.blocco);
        EXPECT_TRUE(e.erroreCartella.contains(QStringLiteral("Impossibile creare il file ") + blocco + QStringLiteral(": file troppo grande")))
            << e.erroreCartella.toStdString();
    }
    DiscoPiccolo disco(dir.path(), 64);
    if (!disco.montato())
        return; // the file-size limit above covers this
    disco.riempi();
    const BloccoCopia::Esito e = BloccoCopia::prendi(cartella(dir), 0);
    EXPECT_FALSE(e.blocco);
    EXPECT_TRUE(e.erroreCartella.contains(QStringLiteral("spazio esaurito sul disco"))) << e.erroreCartella.toStdString();
}

} // namespace bloccocopia_test
