// Result grids: filling the 117,480-row triple table, scrolling it, and the spreadsheet
// export of a 4,005-row pair table.
#include <platform/excelfile.h>
#include <platform/gridsnapshot.h>
#include <platform/progress.h>

#ifdef CERULVANE_BENCH_UI
#include "applicazionebench.h"

#include <platform/flexgrid.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#endif

#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kTerzine = 117480;

// The text of each triple of 1..90 in lexicographic order, as the triple tables show it.
template<typename Cell>
void riempiTerzine(Cell &&cell)
{
    int r = 1;
    for (int a = 1; a <= 88; ++a)
        for (int b = a + 1; b <= 89; ++b)
            for (int c = b + 1; c <= 90; ++c, ++r) {
                cell(r, 0, QString::number(r));
                cell(r, 1, QStringLiteral("%1.%2.%3").arg(a, 2, 10, QLatin1Char('0'))
                               .arg(b, 2, 10, QLatin1Char('0')).arg(c, 2, 10, QLatin1Char('0')));
                cell(r, 2, QString::number((a * 7 + b * 3 + c) % 97));
                cell(r, 3, QString::number((a + b * c) % 211));
            }
}

void BM_SnapshotFillTriples(benchmark::State &state)
{
    for (auto _ : state) {
        GridSnapshot g(kTerzine + 1, 4);
        g.setFixedRows(1);
        riempiTerzine([&](int r, int c, const QString &t) { g.setText(r, c, t); });
        benchmark::DoNotOptimize(g.textRef(kTerzine, 1));
    }
}
BENCHMARK(BM_SnapshotFillTriples)->Unit(benchmark::kMillisecond);

GridSnapshot tabellaAmbi()
{
    GridSnapshot g(4006, 5);
    g.setFixedRows(1);
    const char *head[] = {"N.", "Ambo", "Rit", "Sto", "Fre"};
    for (int c = 0; c < 5; ++c)
        g.setText(0, c, QString::fromLatin1(head[c]));
    int r = 1;
    for (int a = 1; a <= 89; ++a)
        for (int b = a + 1; b <= 90; ++b, ++r) {
            g.setText(r, 0, QString::number(r));
            g.setText(r, 1, QStringLiteral("%1.%2").arg(a, 2, 10, QLatin1Char('0'))
                                .arg(b, 2, 10, QLatin1Char('0')));
            g.setText(r, 2, QString::number((a * b) % 400));
            g.setText(r, 3, QString::number((a * b) % 900 + 400));
            g.setText(r, 4, QString::number((a + b) % 60));
        }
    return g;
}

void BM_BiffExportPairs(benchmark::State &state)
{
    const GridSnapshot g = tabellaAmbi();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ambi.xls"));
    for (auto _ : state) {
        const int e = EsportaExcel::esportaGriglia(g, path, QStringLiteral("www.cerulvane.it"),
                                                    NullProgress::instance());
        if (e)
            state.SkipWithError("export failed");
    }
}
BENCHMARK(BM_BiffExportPairs)->Unit(benchmark::kMillisecond);

#ifdef CERULVANE_BENCH_UI
QApplication &app() { return applicazioneBench(); }

// Through the grid control, as a statistics window fills it: hidden, then shown.
void BM_FlexGridFillTriples(benchmark::State &state)
{
    app();
    for (auto _ : state) {
        FlexGrid g;
        g.resize(800, 600);
        g.setVisible(false);
        g.setCols(4);
        g.setRows(kTerzine + 1);
        g.setFixedRows(1);
        g.setFixedCols(0);
        riempiTerzine([&](int r, int c, const QString &t) { g.setTextMatrix(r, c, t); });
        g.setVisible(true);
        g.Refresh();
        QApplication::processEvents();
        benchmark::DoNotOptimize(g.TextMatrix(kTerzine, 1));
    }
}
BENCHMARK(BM_FlexGridFillTriples)->Unit(benchmark::kMillisecond);

// One scroll step and a full repaint of the visible cells (a frame while scrolling).
void BM_FlexGridScrollFrame(benchmark::State &state)
{
    app();
    FlexGrid g;
    g.resize(800, 600);
    g.setCols(4);
    g.setRows(kTerzine + 1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    riempiTerzine([&](int r, int c, const QString &t) { g.setTextMatrix(r, c, t); });
    g.show();
    g.Refresh();
    QApplication::processEvents();
    QImage frame(g.size(), QImage::Format_RGB32);
    int pos = 0;
    for (auto _ : state) {
        pos = (pos + 997) % g.verticalScrollBar()->maximum();
        g.verticalScrollBar()->setValue(pos);
        QPainter p(&frame);
        g.render(&p);
    }
}
BENCHMARK(BM_FlexGridScrollFrame)->Unit(benchmark::kMillisecond);
#endif

} // namespace
