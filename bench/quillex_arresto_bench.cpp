// Stopping a script that never ends, through the real script window offscreen: the script
// runs for a while, then Esc is pressed on the window; the time measured goes from the key
// to the window telling the user the run has stopped (its report box shown; the box is then
// answered). The goal is 100 ms. The baseline, measured in the same run, is a whole run of
// an empty script, from the start to the window's handling of its end: the fixed cost of
// starting and ending a run on its thread.
#ifdef CERULVANE_BENCH_UI
#include "applicazionebench.h"

#include "support/tempdatafolder.h"

#include <script/esecuzionescript.h>
#include <script/frmquillex.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace quillex_arresto_bench {

struct Caso
{
    const char *nome;
    const char *script;
};

const Caso kCasi[] = {
    {"empty_run_baseline", "Sub Main()\nEnd Sub\n"},
    {"do_loop", "Sub Main()\n  Do\n  Loop\nEnd Sub\n"},
    {"do_loop_arithmetic", "Sub Main()\n  Do\n    x = (x + 1) Mod 7\n  Loop\nEnd Sub\n"},
    {"while_calls", "Function Uno(v)\n  Uno = v + 1\nEnd Function\n"
                    "Sub Main()\n  While True\n    x = Uno(x)\n  Wend\nEnd Sub\n"},
    {"for_long_library",
     "Sub Main()\n  For i = 1 To 2000000000\n    s = NomeRuota(1 + i Mod 10)\n  Next\nEnd Sub\n"},
};

// Notes when the window's first message box shows, then presses its Ok.
class Risposta : public QObject
{
public:
    QElapsedTimer tempo;
    double secondi = -1;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        auto *box = qobject_cast<QMessageBox *>(oggetto);
        if (box && evento->type() == QEvent::Show) {
            if (secondi < 0)
                secondi = double(tempo.nsecsElapsed()) / 1e9;
            QTimer::singleShot(0, box, [box] {
                for (QAbstractButton *b : box->buttons()) {
                    if (b->text() == QLatin1String("Ok")) {
                        b->click();
                        return;
                    }
                }
                box->buttons().value(0)->click();
            });
        }
        return false;
    }
};

// Lets the window's events through for ms milliseconds.
void attendi(int ms)
{
    QEventLoop ciclo;
    QTimer::singleShot(ms, &ciclo, &QEventLoop::quit);
    ciclo.exec();
}

// Until the run has ended and the window has handled its end.
void attendiFine(frmQuillex &f, EsecuzioneScript &esecuzione)
{
    QEventLoop ciclo;
    QObject::connect(&esecuzione, &EsecuzioneScript::terminata, &ciclo, &QEventLoop::quit, Qt::QueuedConnection);
    if (!f.findChild<QToolButton *>(QStringLiteral("avvia"))->isEnabled())
        ciclo.exec();
}

void BM_QuillexArrestoEsc(benchmark::State &state)
{
    applicazioneBench();
    const Caso &caso = kCasi[state.range(0)];
    const bool baseline = state.range(0) == 0;
    TempDataFolder dati;
    frmQuillex f;
    f.show();
    auto *esecuzione = f.findChild<EsecuzioneScript *>();
    f.findChild<QPlainTextEdit *>(QStringLiteral("text1"))->setPlainText(QString::fromUtf8(caso.script));
    double peggiore = 0;
    double totale = 0;
    Risposta risposta;
    qApp->installEventFilter(&risposta);
    for (auto _ : state) {
        risposta.secondi = -1;
        if (baseline)
            risposta.tempo.start();
        f.EseguiScript();
        if (!baseline) {
            attendi(30); // well inside the loop
            if (f.findChild<QToolButton *>(QStringLiteral("avvia"))->isEnabled()) {
                state.SkipWithError("the script ended by itself");
                break;
            }
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            risposta.tempo.start();
            QApplication::sendEvent(&f, &esc);
        }
        attendiFine(f, *esecuzione);
        const double secondi =
            risposta.secondi >= 0 ? risposta.secondi : double(risposta.tempo.nsecsElapsed()) / 1e9;
        state.SetIterationTime(secondi);
        peggiore = std::max(peggiore, secondi);
        totale += secondi;
    }
    qApp->removeEventFilter(&risposta);
    state.SetLabel(caso.nome);
    state.counters["mean_ms"] = totale * 1000.0 / double(state.iterations());
    state.counters["worst_ms"] = peggiore * 1000.0;
    state.counters["goal_ms"] = 100;
    state.counters["worst_over_goal"] = peggiore * 1000.0 / 100.0;
}
BENCHMARK(BM_QuillexArrestoEsc)
    ->DenseRange(0, int(std::size(kCasi)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace quillex_arresto_bench
#endif
