// Quillex against Lua 5.4 and Debian's CPython 3 (/usr/bin/python3), in process: the same
// small programs (nested loops, array reads and writes, string building, function calls, a
// sieve) timed side by side in CPU time. Each benchmark times Quillex (manual time) and
// reports the peers' own timings and the ratios x_lua = Quillex / Lua and
// x_python = Quillex / Python (below 1 means Quillex is faster).
#include <script/interpreter/scriptapi.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <ctime>
#include <limits>

namespace {

struct Program {
    const char *name;
    const char *code; // a Main that stores its answer in the global "result"
};

const Program kPrograms[] = {
    {"loops",
     "Dim result\n"
     "Sub Main()\n"
     "  Dim i, j, s\n"
     "  s = 0\n"
     "  For i = 1 To 3000\n"
     "    For j = 1 To 3000\n"
     "      s = s + (i * j) Mod 7\n"
     "    Next\n"
     "  Next\n"
     "  result = s\n"
     "End Sub\n"},
    {"arrays",
     "Dim result\n"
     "Sub Main()\n"
     "  Dim n, a(), i, k, s\n"
     "  n = 100000\n"
     "  ReDim a(n - 1)\n"
     "  For i = 0 To n - 1\n"
     "    a(i) = 0\n"
     "  Next\n"
     "  For k = 1 To 20\n"
     "    For i = 0 To n - 1\n"
     "      a(i) = a(i) + i\n"
     "    Next\n"
     "  Next\n"
     "  s = 0\n"
     "  For i = 0 To n - 1\n"
     "    s = s + a(i)\n"
     "  Next\n"
     "  result = s\n"
     "End Sub\n"},
    {"strings",
     "Dim result\n"
     "Sub Main()\n"
     "  Dim s, i\n"
     "  s = \"\"\n"
     "  For i = 1 To 20000\n"
     "    s = s & \"ab\" & (i Mod 10)\n"
     "  Next\n"
     "  result = Len(s)\n"
     "End Sub\n"},
    {"calls",
     "Dim result\n"
     "Function Add1(x)\n"
     "  Add1 = x + 1\n"
     "End Function\n"
     "Sub Main()\n"
     "  Dim i, s\n"
     "  s = 0\n"
     "  For i = 1 To 3000000\n"
     "    s = Add1(s)\n"
     "  Next\n"
     "  result = s\n"
     "End Sub\n"},
    {"sieve",
     "Dim result\n"
     "Sub Main()\n"
     "  Dim n, flags(2000000), i, k, count\n"
     "  n = 2000000\n"
     "  For i = 2 To n\n"
     "    flags(i) = True\n"
     "  Next\n"
     "  count = 0\n"
     "  For i = 2 To n\n"
     "    If flags(i) Then\n"
     "      count = count + 1\n"
     "      For k = i + i To n Step i\n"
     "        flags(k) = False\n"
     "      Next\n"
     "    End If\n"
     "  Next\n"
     "  result = count\n"
     "End Sub\n"},
};

QString peersDir() { return QStringLiteral(CERULVANE_BENCH_PEERS_DIR); }

// Runs a peer program; it prints "<answer> <seconds>". Best of two runs; -1 when missing.
double peerSeconds(const QString &interpreter, const QString &file, QString *answer)
{
    if (QStandardPaths::findExecutable(interpreter).isEmpty())
        return -1;
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < 2; ++run) {
        QProcess p;
        p.start(interpreter, {QDir(peersDir()).filePath(file)});
        if (!p.waitForFinished(300000) || p.exitCode() != 0)
            return -1;
        const QStringList parts = QString::fromUtf8(p.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
        if (parts.size() < 2)
            return -1;
        *answer = parts[0];
        best = std::min(best, parts[1].toDouble());
    }
    return best;
}

void BM_QuillexVsPeers(benchmark::State &state, const Program &prog)
{
    QString answer;
    double best = std::numeric_limits<double>::max();
    for (auto _ : state) {
        Quillex::Engine engine;
        if (!engine.addCode(QString::fromLatin1(prog.code))) {
            state.SkipWithError("compile error");
            return;
        }
        // CPU time, as the peers measure themselves (os.clock, time.process_time).
        const std::clock_t start = std::clock();
        const bool ok = engine.run(QStringLiteral("Main"));
        const double secs = double(std::clock() - start) / CLOCKS_PER_SEC;
        if (!ok) {
            state.SkipWithError(engine.error().description.toUtf8().constData());
            return;
        }
        state.SetIterationTime(secs);
        best = std::min(best, secs);
        Quillex::Value v;
        engine.eval(QStringLiteral("result"), &v);
        answer = Quillex::HostCall::text(v);
    }
    QString luaAnswer, pyAnswer;
    const double lua = peerSeconds(QStringLiteral("lua5.4"), QString::fromLatin1(prog.name) + QStringLiteral(".lua"), &luaAnswer);
    const double py = peerSeconds(QStringLiteral("/usr/bin/python3"), QString::fromLatin1(prog.name) + QStringLiteral(".py"), &pyAnswer);
    if ((lua >= 0 && luaAnswer != answer) || (py >= 0 && pyAnswer != answer))
        state.SkipWithError("the programs disagree on the answer");
    state.counters["quillex_s"] = best;
    if (lua > 0) {
        state.counters["lua_s"] = lua;
        state.counters["x_lua"] = best / lua;
    }
    if (py > 0) {
        state.counters["python_s"] = py;
        state.counters["x_python"] = best / py;
    }
}

BENCHMARK_CAPTURE(BM_QuillexVsPeers, loops, kPrograms[0])->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuillexVsPeers, arrays, kPrograms[1])->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuillexVsPeers, strings, kPrograms[2])->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuillexVsPeers, calls, kPrograms[3])->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuillexVsPeers, sieve, kPrograms[4])->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
