// The first start with a new data folder (the template's real archives of every game),
// offscreen: from the application object made through the start-up code (checks, shared
// tables, splash, main window, archives, user tables, interface) to the main window shown
// and painted, the splash's minimum showing time left out, in a new process on a newly laid
// folder each time; then a start-up repeated in one process and the parts alone. The goal
// is 0.3 s for the whole.
#ifdef CERULVANE_BENCH_UI
#include "applicazionebench.h"

#include <archives/avvioarchivi.h>
#include <core/avvio.h>
#include <core/cartelladati.h>
#include <core/principale.h>
#include <shell/applicazione.h>
#include <shell/kvmain.h>
#include <usertables/cl_tabelle.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// A new data folder: the template, with the real archives of every game, laid in a temporary
// folder as the program's first start lays it. False when the template has no Lotto draws.
bool cartellaNuova(const QTemporaryDir &cartella)
{
    const QString c = cartella.path() + QLatin1Char('/');
    return cartella.isValid() && CartellaDatiSetup::copiaCartella(QStringLiteral(CERULVANE_TEMPLATE_DIR), c) &&
           QFileInfo(c + QLatin1String("Archivi/archivio_ita.db")).size() > 8;
}

// A new data folder made the program's.
struct CartellaReale
{
    QTemporaryDir cartella;
    bool pronta = false;

    CartellaReale()
    {
        applicazioneBench();
        if (!cartellaNuova(cartella))
            return;
        const QString c = cartella.path() + QLatin1Char('/');
        qputenv("CERULVANE_DATA", c.toLocal8Bit());
        Principale::ImpostaCartellaDati(c);
        pronta = true;
    }
};

CartellaReale &cartellaReale()
{
    static CartellaReale c;
    return c;
}

// Skips a benchmark, with the reason, when the real archives are not there.
bool senzaArchivi(benchmark::State &state)
{
    if (cartellaReale().pronta)
        return false;
    state.SkipWithError("real archives missing");
    return true;
}

// Until the window has taken its place and painted.
void disegna(QWidget &w)
{
    QApplication::processEvents();
    w.repaint();
    QApplication::processEvents();
}

// One start-up in a fresh process, as the program starts: run by BM_Avvio in a copy of this
// program (registered only there), it prints the wall and CPU milliseconds from before the
// application object to the main window painted.
void figlio(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer tempo;
        tempo.start();
        rusage prima{};
        getrusage(RUSAGE_SELF, &prima);
        applicazioneBench();
        auto sessione = Applicazione::avvia(0);
        if (!sessione) {
            state.SkipWithError("start-up failed");
            return;
        }
        disegna(*sessione->finestra);
        const qint64 ms = tempo.elapsed();
        rusage dopo{};
        getrusage(RUSAGE_SELF, &dopo);
        auto msCpu = [](const rusage &r) {
            return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
        };
        std::printf("AVVIO %lld %.1f\n", static_cast<long long>(ms), msCpu(dopo) - msCpu(prima));
        std::fflush(stdout);
        Applicazione::chiudi(std::move(sessione));
    }
}

const bool figlioRegistrato = [] {
    if (qEnvironmentVariableIsSet("CERULVANE_BENCH_AVVIO"))
        benchmark::RegisterBenchmark("BM_Avvio_Figlio", figlio)->Iterations(1);
    return true;
}();

// The whole first start, each time in a new process (fonts, styles and pictures made afresh)
// on a newly laid data folder.
void BM_Avvio(benchmark::State &state)
{
    if (senzaArchivi(state))
        return;
    double migliore = 1e9;
    double cpu = 0;
    for (auto _ : state) {
        QTemporaryDir nuova;
        if (!cartellaNuova(nuova)) {
            state.SkipWithError("the template could not be laid");
            return;
        }
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CERULVANE_BENCH_AVVIO"), QStringLiteral("1"));
        env.insert(QStringLiteral("CERULVANE_DATA"), nuova.path() + QLatin1Char('/'));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--benchmark_filter=^BM_Avvio_Figlio")});
        p.waitForFinished(60000);
        const QString uscita = QString::fromLocal8Bit(p.readAllStandardOutput());
        const qsizetype i = uscita.indexOf(QLatin1String("AVVIO "));
        const QStringList campi = uscita.mid(i).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '));
        if (i < 0 || campi.size() < 3) {
            state.SkipWithError("the start-up process gave no figure");
            return;
        }
        const double secondi = campi[1].toDouble() / 1000.0;
        state.SetIterationTime(secondi);
        if (secondi < migliore) {
            migliore = secondi;
            cpu = campi[2].toDouble() / 1000.0;
        }
    }
    state.counters["best_s"] = migliore;
    state.counters["cpu_s"] = cpu;
    state.counters["goal_s"] = 0.3;
}
BENCHMARK(BM_Avvio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A start-up again in the same process (what is made once per process already there).
void BM_Avvio_Ripetuto(benchmark::State &state)
{
    if (senzaArchivi(state))
        return;
    for (auto _ : state) {
        auto sessione = Applicazione::avvia(0);
        if (!sessione) {
            state.SkipWithError("start-up failed");
            return;
        }
        disegna(*sessione->finestra);
        state.PauseTiming();
        Applicazione::chiudi(std::move(sessione));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Avvio_Ripetuto)->Unit(benchmark::kMillisecond)->Iterations(5);

// The parts: the shared tables, the archives, the user tables, the main window built.
void BM_Avvio_StatoComune(benchmark::State &state)
{
    if (senzaArchivi(state))
        return;
    const QString c = Principale::CartellaDati();
    for (auto _ : state)
        Avvio::PreparaStatoComune(c);
}
BENCHMARK(BM_Avvio_StatoComune)->Unit(benchmark::kMillisecond);

void BM_Avvio_Archivi(benchmark::State &state)
{
    if (senzaArchivi(state))
        return;
    for (auto _ : state)
        AvvioArchivi::CreaArchivi();
    AvvioArchivi::RilasciaArchivi();
}
BENCHMARK(BM_Avvio_Archivi)->Unit(benchmark::kMillisecond);

void BM_Avvio_Tabelle(benchmark::State &state)
{
    if (senzaArchivi(state))
        return;
    for (auto _ : state)
        AvvioTabelle::CreaTabelle();
    AvvioTabelle::RilasciaTabelle();
}
BENCHMARK(BM_Avvio_Tabelle)->Unit(benchmark::kMillisecond);

void BM_Avvio_FinestraPrincipale(benchmark::State &state)
{
    if (senzaArchivi(state))
        return;
    AvvioArchivi::CreaArchivi();
    for (auto _ : state)
        kvmain finestra;
    AvvioArchivi::RilasciaArchivi();
}
BENCHMARK(BM_Avvio_FinestraPrincipale)->Unit(benchmark::kMillisecond);

} // namespace
#endif
