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

TEST(LimiteDimensioneFile, LaScritturaOltreIlLimiteFallisceELasciaIlFileIntero)
{
    for (const Caso &c : kCasi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir cartella;
        ASSERT_TRUE(cartella.isValid());
        const QString file = cartella.filePath(QStringLiteral("uscita.txt"));
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(kPrima), kPrima.size());
        }
        const int esito = esegui(true, [&] { return c.scrittura(file); });
        EXPECT_EQ(esito, 0) << "negative: killed by that signal; 1: the write reported success";
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll() == kPrima);
        EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("uscita.txt")});
    }
}

// The limit of the cases above is real: a process that does not start as the program does is
// killed by it in the middle of the write, and leaves the cut file or its temporary beside it.
TEST(LimiteDimensioneFile, SenzaLAvvioDelProgrammaIlProcessoMuoreAMetaScrittura)
{
    for (const Caso &c : kCasi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir cartella;
        ASSERT_TRUE(cartella.isValid());
        const QString file = cartella.filePath(QStringLiteral("uscita.txt"));
        EXPECT_EQ(esegui(false, [&] { return c.scrittura(file); }), -SIGXFSZ);
    }
}

} // namespace limitedimensione_test
