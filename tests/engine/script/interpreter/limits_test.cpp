// Scripts that run out of stack or memory: unbounded Execute and Eval, Class_Terminate making
// its own class, deep recursion, very deep structures freed at once and a Dictionary without
// end all end in a run-time error (28 or 7) and leave the engine usable, never in a crash.
#include "qxtest.h"

#include "support/qtprinters.h"

#include <script/interpreter/runtime.h>

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Quillex;

namespace limits_test {

// Sets a process-wide limit for the length of a test.
template <typename T>
class LimitFor
{
public:
    LimitFor(T &limit, T value) : m_limit(limit), m_saved(limit) { m_limit = value; }
    ~LimitFor() { m_limit = m_saved; }

private:
    T &m_limit;
    T m_saved;
};

TEST(QuillexLimits, UnboundedExecuteAndEvalEndInError28)
{
    const struct {
        const char *code;
        const char *expected;
    } cases[] = {
        // Text that executes or evaluates itself, at module level and inside a procedure.
        {"Dim s\ns = \"Execute s\"\nExecute s\n", "ERR 28@1"},
        {"Dim s\ns = \"ExecuteGlobal s\"\nExecuteGlobal s\n", "ERR 28@1"},
        {"Dim s, x\ns = \"Eval(s)\"\nx = Eval(s)\n", "ERR 28@1"},
        {"Dim s\nSub Main()\ns = \"Execute s\"\nExecute s\nEnd Sub", "ERR 28@1"},
        {"Dim s\nSub Main()\nDim x\ns = \"x = Eval(s)\"\nExecute s\nEnd Sub", "ERR 28@1"},
        // Execute and a procedure calling each other.
        {"Sub P()\nExecute \"P\"\nEnd Sub\nSub Main()\nP\nEnd Sub", "ERR 28@2"},
        // The error is caught like any other.
        {"Dim s\nSub Main()\nOn Error Resume Next\ns = \"Execute s\"\nExecute s\nScrivi Err.Number\nEnd Sub",
         "28"},
    };
    for (const auto &c : cases) {
        QxFixture f;
        EXPECT_EQ(f.run(QString::fromLatin1(c.code)), QString::fromLatin1(c.expected)) << c.code;
        EXPECT_EQ(f.eval("1 + 1"), "Integer:2") << c.code;
    }
}

TEST(QuillexLimits, RecursionIsBoundedByTheScriptStackWhateverTheDepthAllowed)
{
    const char *cases[] = {
        "Function R(n)\nR = R(n + 1)\nEnd Function\nSub Main()\nScrivi R(1)\nEnd Sub",
        "Dim s\nSub Main()\ns = \"Execute s\"\nExecute s\nEnd Sub",
        "Class C\nPublic Function F(n)\nF = Me.F(n + 1)\nEnd Function\nEnd Class\n"
        "Sub Main()\nDim o\nSet o = New C\nScrivi o.F(1)\nEnd Sub",
    };
    for (const char *code : cases) {
        QxFixture f;
        f.engine.setMaxCallDepth(100'000'000);
        EXPECT_TRUE(f.run(QString::fromLatin1(code)).startsWith(QLatin1String("ERR 28@"))) << code;
        EXPECT_EQ(f.eval("1 + 1"), "Integer:2") << code;
    }
    // Within the stack, deep recursion still works.
    QxFixture f;
    f.engine.setMaxCallDepth(100'000'000);
    EXPECT_EQ(f.run("Function S(n)\nIf n = 0 Then\nS = 0\nElse\nS = n + S(n - 1)\nEnd If\nEnd Function\n"
                    "Sub Main()\nScrivi S(900)\nEnd Sub"),
              "405450");
}

TEST(QuillexLimits, ClassTerminateMakingItsOwnClassEndsInError28)
{
    const char *cls = "Class C\nSub Class_Terminate()\nDim x\nSet x = New C\nEnd Sub\nEnd Class\n";
    QxFixture f;
    EXPECT_EQ(f.run(QString::fromLatin1(cls)
                    + "Sub Main()\nDim o\nSet o = New C\nSet o = Nothing\nDim i\nFor i = 1 To 2\nNext\nEnd Sub"),
              "ERR 28@12");
    EXPECT_EQ(f.eval("1 + 1"), "Integer:2");
    // At the end of the run when nothing else follows.
    QxFixture g;
    EXPECT_EQ(g.run(QString::fromLatin1(cls) + "Sub Main()\nDim o\nSet o = New C\nSet o = Nothing\nEnd Sub"),
              "ERR 28@0");
    // Other errors inside Class_Terminate stay there.
    QxFixture h;
    EXPECT_EQ(h.run("Class D\nSub Class_Terminate()\nDim x\nx = 1 / 0\nEnd Sub\nEnd Class\n"
                    "Sub Main()\nDim o\nSet o = New D\nSet o = Nothing\nScrivi \"dopo\"\nEnd Sub"),
              "dopo");
}

// Many objects ending one after the other, each running a Class_Terminate with locals (one of
// them failing inside it): the stack they used is given back each time, never piling up to 28.
TEST(QuillexLimits, ManyClassTerminatesGiveTheirStackBack)
{
    for (const char *corpo : {"a = 1", "a = 1 / 0"}) {
        SCOPED_TRACE(corpo);
        QxFixture f;
        EXPECT_EQ(f.run(QStringLiteral("Class C\nSub Class_Terminate()\nDim a, b, c, d, e, g, h, k\n%1\nEnd Sub\nEnd Class\n"
                                       "Sub Main()\nDim o, i\nFor i = 1 To 20000\nSet o = New C\nNext\nScrivi \"ok\"\nEnd Sub")
                            .arg(QLatin1String(corpo))),
                  "ok");
    }
}

TEST(QuillexLimits, OutOfMemoryInsideClassTerminateStopsTheRun)
{
    QxFixture f;
    auto memory = std::make_shared<HostObject>(QStringLiteral("Memoria"));
    memory->addMember(QStringLiteral("Esaurisci"), {}, [](HostCall &) -> Value { throw std::bad_alloc(); });
    f.engine.addObject(QStringLiteral("Memoria"), memory, true);
    EXPECT_EQ(f.run("Class D\nSub Class_Terminate()\nEsaurisci\nEnd Sub\nEnd Class\n"
                    "Sub Main()\nDim o\nSet o = New D\nSet o = Nothing\nScrivi \"dopo\"\nEnd Sub"),
              "ERR 7@10");
    EXPECT_EQ(f.engine.error().description, QStringLiteral("Memoria esaurita"));
    EXPECT_EQ(f.eval("1 + 1"), "Integer:2");
}

TEST(QuillexLimits, DeepStructuresAreFreedWithoutRecursion)
{
    const struct {
        const char *code;
        const char *expected;
    } cases[] = {
        // 200,000 arrays, each inside the next.
        {"Sub Main()\nDim a, i\na = Array()\nFor i = 1 To 200000\na = Array(a)\nNext\na = Empty\n"
         "Scrivi \"ok\"\nEnd Sub",
         "ok"},
        // A chain of 200,000 objects, dropped from its head.
        {"Class Nodo\nPublic Succ\nEnd Class\n"
         "Sub Main()\nDim t, n, i\nSet t = Nothing\nFor i = 1 To 200000\nSet n = New Nodo\n"
         "Set n.Succ = t\nSet t = n\nNext\nSet n = Nothing\nSet t = Nothing\nScrivi \"ok\"\nEnd Sub",
         "ok"},
        // The same with Class_Terminate: each runs once.
        {"Dim conta\nClass Nodo\nPublic Succ\nSub Class_Terminate()\nconta = conta + 1\nEnd Sub\nEnd Class\n"
         "Sub Main()\nDim t, n, i\nSet t = Nothing\nFor i = 1 To 200000\nSet n = New Nodo\n"
         "Set n.Succ = t\nSet t = n\nNext\nSet n = Nothing\nSet t = Nothing\nScrivi conta\nEnd Sub",
         "200000"},
        // Dictionaries each holding the next, freed when the engine drops its variables.
        {"Dim d\nSub Main()\nDim e, i, n\nSet d = CreateObject(\"Scripting.Dictionary\")\nSet e = d\n"
         "For i = 1 To 200000\nSet n = CreateObject(\"Scripting.Dictionary\")\ne.Add 1, n\nSet e = n\n"
         "Next\nScrivi \"ok\"\nEnd Sub",
         "ok"},
    };
    for (const auto &c : cases) {
        QxFixture f;
        EXPECT_EQ(f.run(QString::fromLatin1(c.code)), QString::fromLatin1(c.expected)) << c.code;
        f.engine.reset();
    }
    // A deep array the host holds, let go outside any run.
    QxFixture f;
    Value v;
    ASSERT_TRUE(f.engine.addCode("Dim a, i\na = Array()\nFor i = 1 To 200000\na = Array(a)\nNext"));
    ASSERT_TRUE(f.engine.eval("a", &v));
    f.engine.reset();
    v = Value();
    EXPECT_EQ(f.eval("1 + 1"), "Integer:2");
}

TEST(QuillexLimits, ClassTerminateRunsInTheOrderOfARecursiveRelease)
{
    QxFixture f;
    // Each object's Terminate, then what it held, field by field, depth first; what a
    // Terminate drops is freed at once.
    EXPECT_EQ(f.run("Class N\nPublic Nome, A, B\nSub Class_Terminate()\nScrivi Nome\nIf Nome = \"b\" Then\n"
                    "Set A = Nothing\nScrivi \"b fine\"\nEnd If\nEnd Sub\nEnd Class\n"
                    "Function Fa(nome)\nSet Fa = New N\nFa.Nome = nome\nEnd Function\n"
                    "Sub Main()\nDim r\nSet r = Fa(\"r\")\nSet r.A = Fa(\"a\")\nSet r.A.A = Fa(\"a1\")\n"
                    "Set r.A.B = Fa(\"a2\")\nSet r.B = Fa(\"b\")\nSet r.B.A = Fa(\"b1\")\n"
                    "Set r.B.B = Fa(\"b2\")\nSet r = Nothing\nEnd Sub"),
              "r|a|a1|a2|b|b1|b fine|b2");
}

TEST(QuillexLimits, DictionaryBeyondItsLimitEndsInError7)
{
    const LimitFor<long long> limit(Runtime::s_maxDictionaryItems, 1000);
    const char *cases[] = {
        "Sub Main()\nDim d, i\nSet d = CreateObject(\"Scripting.Dictionary\")\nDo\nd.Add i, Space(10)\n"
        "i = i + 1\nLoop\nEnd Sub",
        "Sub Main()\nDim d, i\nSet d = CreateObject(\"Scripting.Dictionary\")\nDo\nd(i) = i\n"
        "i = i + 1\nLoop\nEnd Sub",
        "Sub Main()\nDim d, i, x\nSet d = CreateObject(\"Scripting.Dictionary\")\nDo\nx = d(i)\n"
        "i = i + 1\nLoop\nEnd Sub",
    };
    for (const char *code : cases) {
        QxFixture f;
        EXPECT_EQ(f.run(QString::fromLatin1(code)), "ERR 7@5") << code;
        EXPECT_EQ(f.engine.error().description, QStringLiteral("Memoria esaurita"));
        EXPECT_EQ(f.eval("1 + 1"), "Integer:2");
    }
    // Up to the limit all goes in.
    QxFixture f;
    EXPECT_EQ(f.run("Sub Main()\nDim d, i\nSet d = CreateObject(\"Scripting.Dictionary\")\n"
                    "For i = 1 To 1000\nd.Add i, i\nNext\nScrivi d.Count\nEnd Sub"),
              "1000");
}

} // namespace limits_test

namespace limits_test {

TEST(QuillexLimits, ObjectsHoldingEachOtherAreFreedWhenTheEngineDropsItsVariables)
{
    QxFixture f;
    ASSERT_TRUE(f.engine.addCode("Class N\nPublic Succ\nEnd Class\nDim a, b, d\nSet a = New N\nSet b = New N\n"
                                 "Set a.Succ = b\nSet b.Succ = a\nSet a = Nothing\n"
                                 "Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add \"io\", d\nd.Add 1, b\n"));
    EXPECT_NE(f.engine.runtime().m_listed, nullptr);
    f.engine.reset();
    EXPECT_EQ(f.engine.runtime().m_listed, nullptr);
    EXPECT_EQ(f.eval("1 + 1"), "Integer:2");
}

// Every way a text grows keeps the limit of texts, with error 14 beyond it: Replace, Join
// and Escape as the & operator does (Replace once grew a text to gigabytes).
TEST(QuillexLimits, TextsGrowWithinTheirLimitEverywhere)
{
    const LimitFor<qsizetype> limit(Runtime::s_maxStringLength, 10000);
    const struct {
        const char *expr;
        const char *expected;
    } cases[] = {
        {"Len(Replace(Space(1000), \" \", \"0123456789\"))", "Long:10000"},
        {"Len(Replace(Space(1000), \" \", \"0123456789a\"))", "ERR 14"},
        {"Len(Replace(\"a\" & Space(5000), \"a\", Space(5001)))", "ERR 14"},
        {"Len(Join(Array(Space(5000), Space(4999))))", "Long:10000"},
        {"Len(Join(Array(Space(5000), Space(5000))))", "ERR 14"},
        {"Len(Join(Array(Space(5000), Space(4000)), Space(1001)))", "ERR 14"},
        {"Len(Escape(Space(3333)))", "Long:9999"},
        {"Len(Escape(Space(3334)))", "ERR 14"},
        {"Len(Escape(String(1667, ChrW(300))))", "ERR 14"},
        {"Len(Space(5000) & Space(5001))", "ERR 14"},
    };
    for (const auto &c : cases) {
        QxFixture f;
        EXPECT_EQ(f.eval(QString::fromLatin1(c.expr)), QString::fromLatin1(c.expected)) << c.expr;
    }
    // A loop growing a text through Replace ends in error 14, not in memory running out.
    QxFixture f;
    EXPECT_EQ(f.run("Sub Main()\nDim s\ns = \"ab\"\nDo\ns = Replace(s, \"a\", \"aa\")\nLoop\nEnd Sub"), "ERR 14@5");
    EXPECT_EQ(f.eval("1 + 1"), "Integer:2");
}

// A script run in a child process whose memory is limited, as on a machine with little of
// it: esito() gives what the run gave, then what "1 + 1" evaluates to after it, then "fine"
// once the engine is gone; or how the child ended when it did not end well. Children run side
// by side.
class SottoLimiteDiMemoria
{
public:
    SottoLimiteDiMemoria(const QString &code, rlim_t limite)
    {
        int tubo[2];
        if (::pipe(tubo) != 0)
            return;
        m_figlio = ::fork();
        if (m_figlio == 0) {
            ::close(tubo[0]);
            const rlimit r{limite, limite};
            ::setrlimit(RLIMIT_AS, &r);
            QByteArray esito;
            // Whatever escapes ends the child here with its name: the child must never go back
            // into the test program and run the tests after this one.
            try {
                {
                    QxFixture f;
                    // Room for this test's own texts once the script has filled the memory: the
                    // engine reports error 7, the test must still be able to write it down.
                    std::vector<char> riserva(std::size_t(16) << 20, 1);
                    bool fatto = f.engine.addCode(code);
                    fatto = fatto && f.engine.run(QStringLiteral("main"));
                    std::vector<char>().swap(riserva);
                    const QString corsa = fatto ? QString()
                                                : QStringLiteral("ERR %1@%2").arg(f.engine.error().number).arg(f.engine.error().line);
                    esito = (corsa + QLatin1Char('|') + f.eval("1 + 1")).toUtf8();
                }
                esito += "|fine";
            } catch (const std::exception &e) {
                esito = QByteArray("eccezione: ") + e.what();
            }
            const ssize_t scritti = ::write(tubo[1], esito.constData(), size_t(esito.size()));
            ::_exit(scritti == esito.size() ? 0 : 1);
        }
        ::close(tubo[1]);
        m_tubo = tubo[0];
    }
    SottoLimiteDiMemoria(const SottoLimiteDiMemoria &) = delete;
    SottoLimiteDiMemoria &operator=(const SottoLimiteDiMemoria &) = delete;

    QString esito()
    {
        if (m_figlio <= 0)
            return QStringLiteral("nessun processo");
        QByteArray letto;
        char blocco[256];
        for (ssize_t n; (n = ::read(m_tubo, blocco, sizeof blocco)) > 0;)
            letto.append(blocco, n);
        ::close(m_tubo);
        int stato = 0;
        ::waitpid(m_figlio, &stato, 0);
        m_figlio = 0;
        if (WIFSIGNALED(stato))
            return QStringLiteral("segnale %1").arg(WTERMSIG(stato));
        return QString::fromUtf8(letto);
    }

private:
    pid_t m_figlio = -1;
    int m_tubo = -1;
};

// Scripts that fill the memory of a machine with little of it end in error 7 with the program
// alive, whatever allocation fails: the index of a Dictionary of integer keys as it grows,
// objects holding each other in pairs by the million (and the freeing of those pairs when the
// engine goes). Under a limit of 1 GB both once aborted the process; the test fills 256 MB,
// which fails alike in a quarter of the time and memory.
TEST(QuillexLimits, RunningOutOfMemoryUnderALimitEndsInError7)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
#endif
    constexpr rlim_t kLimite = rlim_t(256) << 20;
    const struct {
        const char *code;
        const char *expected;
    } cases[] = {
        {"Sub Main()\nDim d, i\nSet d = CreateObject(\"Scripting.Dictionary\")\nDo\nd(i) = i\ni = i + 1\nLoop\n"
         "End Sub",
         "ERR 7@5|Integer:2|fine"},
        {"Sub Main()\nDim d, i\nSet d = CreateObject(\"Scripting.Dictionary\")\nDo\nd.Add i, i\ni = i + 1\nLoop\n"
         "End Sub",
         "ERR 7@5|Integer:2|fine"},
        {"Class N\nPublic Succ\nEnd Class\nSub Main()\nDim a, b, i\nFor i = 1 To 10000000\nSet a = New N\n"
         "Set b = New N\nSet a.Succ = b\nSet b.Succ = a\nNext\nEnd Sub",
         "ERR 7@"},
    };
    std::vector<std::unique_ptr<SottoLimiteDiMemoria>> figli;
    for (const auto &c : cases)
        figli.push_back(std::make_unique<SottoLimiteDiMemoria>(QString::fromLatin1(c.code), kLimite));
    for (std::size_t i = 0; i < figli.size(); ++i) {
        const QString esito = figli[i]->esito();
        EXPECT_TRUE(esito.startsWith(QString::fromLatin1(cases[i].expected))) << cases[i].code << "\n" << esito.toStdString();
        EXPECT_TRUE(esito.endsWith(QLatin1String("|Integer:2|fine"))) << cases[i].code << "\n" << esito.toStdString();
    }
}

} // namespace limits_test
