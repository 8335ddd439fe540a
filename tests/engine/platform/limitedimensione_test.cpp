// A real file-size limit (RLIMIT_FSIZE, as `ulimit -f` or a quota set it) on the program's own
// writes: each write runs in a child process that starts as the program does, then meets the
// limit. The write must fail and be undone, never kill the process half-way through.
#include <platform/avvioprocesso.h>
#include <platform/safefile.h>
#include <script/library/filescript.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace limitedimensione_test {

constexpr rlim_t kLimite = 16 * 1024;
const QByteArray kPrima(3000, 'p'); // the file before the write, within the limit

// How the child ended: its exit code, or the signal that killed it (negated).
int esegui(bool comeIlProgramma, const std::function<bool()> &scrittura)
{
    const pid_t figlio = ::fork();
    if (figlio < 0)
        return 1000;
    if (figlio == 0) {
        std::signal(SIGXFSZ, SIG_DFL); // whatever the test process inherited
        if (comeIlProgramma)
            AvvioProcesso::prepara();
        const rlimit r{kLimite, kLimite};
        if (::setrlimit(RLIMIT_FSIZE, &r) != 0)
            ::_exit(3);
        ::_exit(scrittura() ? 1 : 0);
    }
    int stato = 0;
    if (::waitpid(figlio, &stato, 0) != figlio)
        return 1001;
    return WIFSIGNALED(stato) ? -WTERMSIG(stato) : WEXITSTATUS(stato);
}

struct Caso
{
    const char *nome;
    std::function<bool(const QString &file)> scrittura; // true when it reports success
};

const QString kRigaLunga(40000, QLatin1Char('x'));

const Caso kCasi[] = {
    {"salvataggio sicuro", [](const QString &f) { return SafeFile::save(f, QByteArray(40000, 's')); }},
    {"salvataggio con copia di sicurezza",
     [](const QString &f) { return SafeFile::save(f, QByteArray(40000, 's'), nullptr, f + QStringLiteral(".bak")); }},
    {"accodamento", [](const QString &f) { return SafeFile::append(f, QByteArray(40000, 'a')); }},
    {"ScriviFile in coda", [](const QString &f) { return !FileScript::scriviRiga(f, kRigaLunga, false).has_value(); }},
    {"ScriviFile da capo", [](const QString &f) { return !FileScript::scriviRiga(f, kRigaLunga, true).has_value(); }},
};

// Started as the program starts, the write fails and leaves the file whole, with nothing
// beside it. The limit is real: a process that does not start so is killed by it in the
// middle of the write, and leaves the cut file or its temporary beside it.
TEST(LimiteDimensioneFile, LaScritturaOltreIlLimiteFallisceELasciaIlFileIntero)
{
    for (const bool comeIlProgramma : {true, false}) {
        for (const Caso &c : kCasi) {
            SCOPED_TRACE(std::string(c.nome) + (comeIlProgramma ? "" : ", senza l'avvio del programma"));
            QTemporaryDir cartella;
            ASSERT_TRUE(cartella.isValid());
            const QString file = cartella.filePath(QStringLiteral("uscita.txt"));
            {
                QFile f(file);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                ASSERT_EQ(f.write(kPrima), kPrima.size());
            }
            const int esito = esegui(comeIlProgramma, [&] { return c.scrittura(file); });
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const bool intero = f.readAll() == kPrima
                && QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden)
                       == QStringList{QStringLiteral("uscita.txt")};
            EXPECT_EQ(esito, comeIlProgramma ? 0 : -SIGXFSZ)
                << "negative: killed by that signal; 1: the write reported success";
            EXPECT_EQ(intero, comeIlProgramma);
        }
    }
}

} // namespace limitedimensione_test
