// Real failures of the system for the tests of the saves: a process whose files cannot grow
// past a size (as on a full disk, without privileges), a small memory disk that fills up
// (when the tests may mount one), and an ordinary user that permissions stop (when the
// tests run as root, a child process becomes "nobody").
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <functional>

#include <grp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// While it lives, no file of this process can grow past `bytes`: the write that would
// fails (EFBIG) instead of killing the process.
class LimiteDimensioneFile
{
public:
    explicit LimiteDimensioneFile(rlim_t bytes)
    {
        m_segnale = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_prima);
        rlimit nuovo = m_prima;
        nuovo.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &nuovo);
    }
    ~LimiteDimensioneFile()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_prima);
        std::signal(SIGXFSZ, m_segnale);
    }
    LimiteDimensioneFile(const LimiteDimensioneFile &) = delete;
    LimiteDimensioneFile &operator=(const LimiteDimensioneFile &) = delete;

private:
    rlimit m_prima{};
    void (*m_segnale)(int) = nullptr;
};

// A memory disk of `kib` KiB mounted on `cartella` (which must exist) while it lives, for
// reading only when asked; montato() is false where the tests may not mount.
class DiscoPiccolo
{
public:
    DiscoPiccolo(const QString &cartella, int kib, bool soloLettura = false)
        : m_cartella(QFile::encodeName(cartella))
    {
        const QByteArray opzioni = "size=" + QByteArray::number(kib) + "k";
        m_montato = ::mount("tmpfs", m_cartella.constData(), "tmpfs", soloLettura ? MS_RDONLY : 0,
                            opzioni.constData()) == 0;
    }
    ~DiscoPiccolo()
    {
        if (m_montato)
            ::umount2(m_cartella.constData(), MNT_DETACH);
    }
    DiscoPiccolo(const DiscoPiccolo &) = delete;
    DiscoPiccolo &operator=(const DiscoPiccolo &) = delete;
    [[nodiscard]] bool montato() const { return m_montato; }

    // Fills the disk with one file until a write fails.
    void riempi() const
    {
        QFile f(QFile::decodeName(m_cartella) + QLatin1String("/riempimento"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray blocco(512, 'x');
        while (f.write(blocco) == blocco.size()) {
        }
        while (f.write("x", 1) == 1) {
        }
    }

private:
    QByteArray m_cartella;
    bool m_montato = false;
};

// Runs fn in a child process as an ordinary user ("nobody" when the tests run as root, so
// that permissions apply) and gives its result; -1 when the child could not be made so.
inline int comeUtenteComune(const std::function<int()> &fn)
{
    const pid_t figlio = ::fork();
    if (figlio < 0)
        return -1;
    if (figlio == 0) {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(255);
        ::_exit(fn());
    }
    int stato = 0;
    if (::waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato))
        return -1;
    const int codice = WEXITSTATUS(stato);
    return codice == 255 ? -1 : codice;
}

// Lets every user into a test folder (for the child that is "nobody").
inline void apriATutti(const QString &cartella)
{
    QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                        QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                        QFileDevice::ReadOther | QFileDevice::WriteOther |
                                        QFileDevice::ExeOther);
}
