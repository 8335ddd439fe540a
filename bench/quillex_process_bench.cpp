// Quillex against Lua 5.4 and Debian's CPython 3 as whole processes: each program of
// peers/ (NAME.qx, NAME.lua, NAME.py) runs in its own process, Quillex through the qxrun
// tool, and is timed by the CPU time (user + system) the process used, start-up included;
// the three take turns, best of three runs each (ten for the empty script). The three must
// print the same answer. Each benchmark reports
// the ratios x_lua = Quillex / Lua and x_python = Quillex / CPython beside their goals
// (goal_lua 2: within twice Lua's time; goal_python 1: faster than CPython). The runner
// can be swapped through the environment (CERULVANE_QXRUN=path) to compare two builds.
#include <script/interpreter/scriptapi.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>
#include <string>
#include <tuple>

extern char **environ;

namespace {

constexpr int kRuns = 3;

struct ProcessRun {
    double cpuSeconds = -1; // -1: the program is missing or failed
    QString answer;
};

// Runs `program file` once; CPU time of the whole process and its trimmed output.
ProcessRun runOnce(const QString &program, const QString &file)
{
    ProcessRun r;
    int out[2];
    if (pipe(out) != 0)
        return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const QByteArray exe = program.toLocal8Bit();
    const QByteArray arg = file.toLocal8Bit();
    char *argv[] = {const_cast<char *>(exe.constData()), const_cast<char *>(arg.constData()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    QByteArray text;
    char buf[4096];
    for (ssize_t n; spawned == 0 && (n = read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, n);
    close(out[0]);
    if (spawned != 0)
        return r;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return r;
    auto secs = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    r.cpuSeconds = secs(usage.ru_utime) + secs(usage.ru_stime);
    r.answer = QString::fromLocal8Bit(text).trimmed();
    return r;
}

// Keeps r in best when it ran and took less time.
void tieni(ProcessRun &best, const ProcessRun &r)
{
    if (r.cpuSeconds >= 0 && (best.cpuSeconds < 0 || r.cpuSeconds < best.cpuSeconds))
        best = r;
}

// One turn of a program: a run, and a second one right after when the first took a few
// milliseconds, so that a short program is timed with the caches it warmed itself rather than
// those the other program of the turn left. The better of the two.
ProcessRun turno(const QString &program, const QString &file)
{
    ProcessRun r = runOnce(program, file);
    if (r.cpuSeconds >= 0 && r.cpuSeconds < 0.05)
        tieni(r, runOnce(program, file));
    return r;
}

QString peerFile(const char *name, const char *ext)
{
    return QDir(QStringLiteral(CERULVANE_BENCH_PEERS_DIR)).filePath(QString::fromLatin1(name) + QLatin1String(ext));
}

void BM_QuillexProcess(benchmark::State &state, const char *name)
{
    // CERULVANE_QXRUN may name another build of the runner (an earlier version, to compare).
    const QString qxrun = qEnvironmentVariableIsSet("CERULVANE_QXRUN") ? qEnvironmentVariable("CERULVANE_QXRUN")
                                                                         : QStringLiteral(CERULVANE_BENCH_QXRUN);
    const QString luaExe = QStandardPaths::findExecutable(QStringLiteral("lua5.4"));
    const QString pyExe = QStringLiteral("/usr/bin/python3");
    // The three take turns, so that the machine's load weighs on all alike; best of each.
    ProcessRun quillex, lua, py;
    bool peerFailed = false;
    for (auto _ : state) {
        const ProcessRun r = turno(qxrun, peerFile(name, ".qx"));
        if (r.cpuSeconds < 0) {
            state.SkipWithError("the Quillex script failed");
            return;
        }
        state.SetIterationTime(r.cpuSeconds);
        tieni(quillex, r);
        for (auto [exe, ext, best] : {std::tuple{&luaExe, ".lua", &lua}, std::tuple{&pyExe, ".py", &py}}) {
            if (exe->isEmpty() || !QFileInfo::exists(*exe))
                continue;
            const ProcessRun p = turno(*exe, peerFile(name, ext));
            peerFailed |= p.cpuSeconds < 0;
            tieni(*best, p);
        }
    }
    if (peerFailed)
        state.SkipWithError("a peer's program failed");
    else if ((lua.cpuSeconds >= 0 && lua.answer != quillex.answer) || (py.cpuSeconds >= 0 && py.answer != quillex.answer))
        state.SkipWithError("the programs disagree on the answer");
    state.SetLabel("whole process, CPU time");
    state.counters["quillex_s"] = quillex.cpuSeconds;
    if (lua.cpuSeconds > 0) {
        state.counters["lua_s"] = lua.cpuSeconds;
        state.counters["x_lua"] = quillex.cpuSeconds / lua.cpuSeconds;
        state.counters["goal_lua"] = 2;
    }
    if (py.cpuSeconds > 0) {
        state.counters["python_s"] = py.cpuSeconds;
        state.counters["x_python"] = quillex.cpuSeconds / py.cpuSeconds;
        state.counters["goal_python"] = 1;
    }
}

#define QX_PROCESS_BENCH(name, runs) \
    BENCHMARK_CAPTURE(BM_QuillexProcess, name, #name)->UseManualTime()->Iterations(runs)->Unit(benchmark::kMillisecond)
QX_PROCESS_BENCH(fib, kRuns);
QX_PROCESS_BENCH(wordcount, kRuns);
// A word count as scripts write it: words joined from two or three syllables with &, then
// Exists and the count read and written again, or Add.
QX_PROCESS_BENCH(sillabe, kRuns);
QX_PROCESS_BENCH(doubles, kRuns);
QX_PROCESS_BENCH(grid, kRuns);
QX_PROCESS_BENCH(concat, kRuns);
// Milliseconds each: more turns, as the machine's noise weighs more.
QX_PROCESS_BENCH(empty, 10);

// The floor under the empty script: a process that only loads Qt Core, as the runner does,
// against Lua's empty script. The three processes take turns (best of ten each), so that
// the machine's load weighs on all alike. x_lua is the floor's ratio, the best the runner
// can reach while it links Qt Core; x_lua_quillex the runner's own, in the same runs.
void BM_QuillexProcess_SoloQtCore(benchmark::State &state)
{
    const QString luaExe = QStandardPaths::findExecutable(QStringLiteral("lua5.4"));
    ProcessRun floor, quillex, lua;
    for (auto _ : state) {
        const ProcessRun r = turno(QStringLiteral(CERULVANE_BENCH_SOLOQT), peerFile("empty", ".qx"));
        if (r.cpuSeconds < 0) {
            state.SkipWithError("the Qt Core process failed");
            return;
        }
        state.SetIterationTime(r.cpuSeconds);
        tieni(floor, r);
        tieni(quillex, turno(QStringLiteral(CERULVANE_BENCH_QXRUN), peerFile("empty", ".qx")));
        if (!luaExe.isEmpty())
            tieni(lua, turno(luaExe, peerFile("empty", ".lua")));
    }
    state.SetLabel("Qt Core loaded, nothing run");
    state.counters["qtcore_s"] = floor.cpuSeconds;
    state.counters["quillex_s"] = quillex.cpuSeconds;
    if (lua.cpuSeconds > 0) {
        state.counters["lua_s"] = lua.cpuSeconds;
        state.counters["x_lua"] = floor.cpuSeconds / lua.cpuSeconds;
        state.counters["x_lua_quillex"] = quillex.cpuSeconds / lua.cpuSeconds;
        state.counters["goal_lua"] = 2;
    }
}
BENCHMARK(BM_QuillexProcess_SoloQtCore)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Creating and dropping an engine, in process (goal: under 1 ms).
void BM_QuillexEngineCreate(benchmark::State &state)
{
    for (auto _ : state) {
        Quillex::Engine engine;
        benchmark::DoNotOptimize(&engine);
    }
    state.counters["goal_ms"] = 1;
}
BENCHMARK(BM_QuillexEngineCreate)->Unit(benchmark::kMicrosecond);

} // namespace
