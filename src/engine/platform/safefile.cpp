#include "safefile.h"

#include "oserror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {
namespace {

std::atomic<qint64> g_room{-1};
thread_local int t_lastError = 0;

QByteArray nativeName(const QString &path) { return QFile::encodeName(path); }

bool fail(QString *error, const QString &text, int err)
{
    t_lastError = err;
    if (error)
        *error = text;
    return false;
}

// A file descriptor closed when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    [[nodiscard]] int fd() const { return m_fd; }
    // Closes now and reports the close's own failure.
    bool close(int *err)
    {
        const int r = ::close(m_fd);
        m_fd = -1;
        if (r != 0)
            *err = errno;
        return r == 0;
    }

private:
    int m_fd;
};

// One write call, cut short by the simulated disk when there is one.
qint64 writeSome(int fd, const char *p, qint64 n)
{
    const qint64 room = g_room.load();
    if (room == 0) {
        errno = ENOSPC;
        return -1;
    }
    if (room > 0)
        n = std::min(n, room);
    const qint64 w = ::write(fd, p, std::size_t(n));
    if (w > 0 && room > 0)
        g_room.fetch_sub(w);
    return w;
}

bool writeAll(int fd, const QByteArray &data, int *err)
{
    const char *p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const qint64 w = writeSome(fd, p, left);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            *err = w < 0 ? errno : ENOSPC;
            return false;
        }
        p += w;
        left -= w;
    }
    return true;
}

// One read, made again when a signal interrupts it: the bytes read, 0 at the end of the file,
// -1 (and *err) on failure.
ssize_t readSome(int fd, char *p, std::size_t n, int *err)
{
    for (;;) {
        const ssize_t r = ::read(fd, p, n);
        if (r >= 0)
            return r;
        if (errno != EINTR) {
            *err = errno;
            return -1;
        }
    }
}

// A read that stops past the limit the file's first bytes give (none when limitOf is empty):
// *tooLong is then set and nothing is returned.
bool readAll(const QString &path, QByteArray *out, int *err, qint64 headSize = 0,
             const std::function<qint64(QByteArrayView)> &limitOf = {}, qint64 *tooLong = nullptr)
{
    Descriptor d(::open(nativeName(path).constData(), O_RDONLY | O_CLOEXEC));
    if (d.fd() < 0) {
        *err = errno;
        return false;
    }
    QByteArray data;
    qint64 limit = -1;
    const auto past = [&](qint64 size) {
        if (limit < 0 || size <= limit)
            return false;
        *tooLong = limit;
        *err = EFBIG;
        return true;
    };
    if (limitOf) {
        struct stat st{};
        if (::fstat(d.fd(), &st) != 0) {
            *err = errno;
            return false;
        }
        data.resize(headSize);
        qint64 got = 0;
        while (got < headSize) {
            const std::size_t left = std::size_t(headSize - got);
            const ssize_t r = readSome(d.fd(), data.data() + got, left, err);
            if (r < 0)
                return false;
            if (r == 0)
                break;
            got += r;
        }
        data.resize(got);
        limit = std::max<qint64>(limitOf(data), 0);
        if (S_ISREG(st.st_mode) && past(st.st_size))
            return false;
    }
    char block[65536];
    for (;;) {
        const ssize_t r = readSome(d.fd(), block, sizeof block, err);
        if (r < 0)
            return false;
        if (r == 0)
            break;
        data.append(block, r);
        if (past(data.size()))
            return false;
    }
    *out = std::move(data);
    return true;
}

// The file a save replaces: the target of a symbolic link, the path itself otherwise.
QString finalTarget(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty())
            return canonical;
    }
    return info.absoluteFilePath();
}

void syncFolder(const QString &folder)
{
    Descriptor d(::open(nativeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.fd() >= 0)
        ::fsync(d.fd());
}

// A new file beside the target, created empty with a name no one else uses.
int createTemporary(const QString &target, QString *temp, int *err)
{
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = info.absolutePath() + QLatin1String("/.") + info.fileName() +
                             QLatin1Char('.') +
                             QString::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(nativeName(name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            *temp = name;
            return fd;
        }
        if (errno != EEXIST) {
            *err = errno;
            return -1;
        }
    }
    *err = EEXIST;
    return -1;
}

// The new bytes of one file in a temporary file beside it, forced to the disk and read
// back; publish() renames it over the target. Removed unless published.
class Staged
{
public:
    Staged() = default;
    Staged(const Staged &) = delete;
    Staged &operator=(const Staged &) = delete;
    ~Staged()
    {
        if (!m_temp.isEmpty())
            ::unlink(nativeName(m_temp).constData());
    }

    bool write(const QString &target, const QByteArray &data, int *err)
    {
        m_target = finalTarget(target);
        if (QFileInfo(m_target).isDir()) {
            *err = EISDIR;
            return false;
        }
        // A file the user may not write is not replaced either.
        if (::access(nativeName(m_target).constData(), W_OK) != 0 && errno != ENOENT) {
            *err = errno;
            return false;
        }
        Descriptor d(createTemporary(m_target, &m_temp, err));
        if (d.fd() < 0)
            return false;
        keepAttributes(d.fd());
        if (!writeAll(d.fd(), data, err))
            return false;
        if (::fsync(d.fd()) != 0) {
            *err = errno;
            return false;
        }
        if (!d.close(err))
            return false;
        QByteArray back;
        if (!readAll(m_temp, &back, err))
            return false;
        if (back != data) {
            *err = EIO;
            return false;
        }
        return true;
    }

    bool publish(int *err)
    {
        if (::rename(nativeName(m_temp).constData(), nativeName(m_target).constData()) != 0) {
            *err = errno;
            return false;
        }
        m_temp.clear();
        return true;
    }

    [[nodiscard]] QString folder() const { return QFileInfo(m_target).absolutePath(); }

private:
    // A replaced file keeps its permissions and, where allowed, its owner.
    void keepAttributes(int fd) const
    {
        struct stat st{};
        if (::stat(nativeName(m_target).constData(), &st) != 0)
            return;
        ::fchmod(fd, st.st_mode & 07777);
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) {
            // Where that is not allowed the new file stays the saver's.
            const int kept = ::fchown(fd, st.st_uid, st.st_gid);
            Q_UNUSED(kept);
        }
    }

    QString m_target;
    QString m_temp;
};

QString cause(int err) { return OsError::describe(err); }

QString untouched(const QString &path)
{
    return QFileInfo::exists(path)
               ? QStringLiteral(" Il file esistente non è stato modificato.")
               : QString();
}

} // namespace

bool save(const QString &path, const QByteArray &data, QString *error, const QString &backupPath)
{
    t_lastError = 0;
    int err = 0;
    Staged backup;
    const bool withBackup = !backupPath.isEmpty() && QFileInfo::exists(path);
    if (withBackup) {
        QByteArray old;
        if (!readAll(path, &old, &err))
            return fail(error, QStringLiteral("Impossibile leggere il file %1: %2.")
                                   .arg(path, cause(err)), err);
        if (!backup.write(backupPath, old, &err))
            return fail(error, QStringLiteral("Impossibile scrivere la copia di sicurezza %1: %2."
                                              " Il file %3 non è stato modificato.")
                                   .arg(backupPath, cause(err), path), err);
    }
    Staged live;
    if (!live.write(path, data, &err))
        return fail(error, QStringLiteral("Impossibile scrivere il file %1: %2.").arg(path, cause(err)) +
                               untouched(path), err);
    if (withBackup && !backup.publish(&err))
        return fail(error, QStringLiteral("Impossibile sostituire la copia di sicurezza %1: %2."
                                          " Il file %3 non è stato modificato.")
                               .arg(backupPath, cause(err), path), err);
    if (!live.publish(&err))
        return fail(error, QStringLiteral("Impossibile sostituire il file %1: %2.").arg(path, cause(err)) +
                               untouched(path), err);
    syncFolder(live.folder());
    return true;
}

bool append(const QString &path, const QByteArray &data, QString *error)
{
    t_lastError = 0;
    const QString notRegular = QStringLiteral("Impossibile scrivere %1: non è un file ordinario.").arg(path);
    const QFileInfo info(path);
    const bool existed = info.exists();
    if (existed && !info.isFile())
        return fail(error, notRegular, 0);
    const QString failed = QStringLiteral("Impossibile scrivere il file %1: %2.");
    // Without waiting: a FIFO put there since the check above must not hold the writer.
    Descriptor d(::open(nativeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
    if (d.fd() < 0)
        return fail(error, failed.arg(path, cause(errno)), errno);
    struct stat st{};
    if (::fstat(d.fd(), &st) != 0)
        return fail(error, failed.arg(path, cause(errno)), errno);
    if (!S_ISREG(st.st_mode))
        return fail(error, notRegular, 0);
    // A second name of a file (a hard link) may lie in any folder of the disk: whoever chose the
    // path, the bytes would land in that other file.
    if (st.st_nlink > 1)
        return fail(error, QStringLiteral("Impossibile scrivere %1: il file ha altri nomi "
                                          "(collegamenti fisici) e potrebbe trovarsi fuori "
                                          "dalla cartella.").arg(path), 0);
    // On failure the new bytes go (the file made here with them), the old ones stay untouched.
    const auto undo = [&](int err) {
        if (!existed) {
            ::unlink(nativeName(path).constData());
            return fail(error, failed.arg(path, cause(err)), err);
        }
        const int cut = ::truncate(nativeName(path).constData(), st.st_size);
        Q_UNUSED(cut);
        return fail(error, failed.arg(path, cause(err)) + untouched(path), err);
    };
    int err = 0;
    if (!writeAll(d.fd(), data, &err) || !d.close(&err))
        return undo(err);
    return true;
}

bool load(const QString &path, QByteArray *data, QString *error)
{
    return loadAtMost(path, 0, {}, data, error);
}

bool loadAtMost(const QString &path, qint64 limit, QByteArray *data, QString *error)
{
    return loadAtMost(path, 0, [limit](QByteArrayView) { return limit; }, data, error);
}

bool loadAtMost(const QString &path, qint64 headSize,
                const std::function<qint64(QByteArrayView)> &limitOf, QByteArray *data,
                QString *error)
{
    t_lastError = 0;
    int err = 0;
    qint64 tooLong = -1;
    if (readAll(path, data, &err, headSize, limitOf, &tooLong))
        return true;
    if (tooLong >= 0)
        return fail(error, QStringLiteral("Il file %1 è troppo grande: un file di questo tipo non "
                                          "supera %2 byte.")
                               .arg(path, QLocale(QLocale::Italian).toString(tooLong)), err);
    return fail(error, QStringLiteral("Impossibile leggere il file %1: %2.").arg(path, cause(err)),
                err);
}

bool copy(const QString &from, const QString &to, QString *error)
{
    QByteArray data;
    return load(from, &data, error) && save(to, data, error);
}

bool canWriteIn(const QString &folder, QString *error)
{
    t_lastError = 0;
    int err = 0;
    QString temp;
    Descriptor d(createTemporary(QDir::cleanPath(folder) + QLatin1String("/prova"), &temp, &err));
    if (d.fd() < 0)
        return fail(error, QStringLiteral("Impossibile scrivere nella cartella %1: %2.")
                               .arg(QDir::toNativeSeparators(folder), cause(err)), err);
    ::unlink(nativeName(temp).constData());
    return true;
}

int lastOsError() { return t_lastError; }

void simulateFreeSpace(qint64 bytes) { g_room.store(bytes < 0 ? -1 : bytes); }

} // namespace SafeFile
