// The spaziometria windows on the real Lotto archive, next to their limits measured in the
// same run: the graphic picture redrawn at 1920 x 1080 (the window's drawing and its repaint)
// against the same bands, lines and texts painted on a bare picture with the texts ready; the
// text table of 51 rows built by its window against its pieces laid in a bare document.
#ifdef CERULVANE_BENCH_UI
#include "applicazionebench.h"
#include "lottoreale.h"

#include <core/principale.h>
#include <stats/classes/disegnospazio.h>
#include <stats/classes/frmspace.h>
#include <stats/classes/frmspacetxt.h>
#include <stats/classes/spaziometriatesto.h>
#include <stats/classes/spaziometria.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QFontDatabase>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

double secondi(const std::chrono::steady_clock::time_point &inizio)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
}

// The same picture painted on a bare image: what any drawing of it costs.
struct DisegnoNudo
{
    struct Riga
    {
        QString data;
        std::array<int, 5> numeri{};
        std::array<QString, 5> testi;
    };
    std::vector<Riga> righe;

    DisegnoNudo(const cl_archivio &a, int e, int r)
    {
        for (int i = e - r + 1; i <= e; ++i) {
            Riga x;
            x.data = QLatin1Char(' ') + a.StrData(i);
            for (int p = 0; p < 5; ++p) {
                x.numeri[std::size_t(p)] = a.getEstratto(i, 1, p + 1);
                x.testi[std::size_t(p)] = QString::number(x.numeri[std::size_t(p)]);
            }
            righe.push_back(x);
        }
    }

    void disegna(QImage &img) const
    {
        const double k = 15.0;
        img.fill(QColor(240, 240, 240));
        QPainter p(&img);
        p.setPen(Qt::NoPen);
        for (int r = 1; r <= int(righe.size()); ++r)
            p.fillRect(QRectF(0, (300 + 150.0 * (r - 1)) / k, img.width(), 10), r % 2 ? QColor(245, 245, 245) : Qt::white);
        p.setPen(QColor(222, 222, 222));
        for (int d = 0; d <= 9; ++d)
            p.drawLine(QPointF((1100 + 1050.0 * d) / k, 20), QPointF((1100 + 1050.0 * d) / k, img.height()));
        QFont t(QStringLiteral("Tahoma"));
        t.setPointSizeF(10);
        t.setBold(true);
        p.setFont(t);
        p.setPen(Qt::black);
        for (int d = 0; d < 9; ++d)
            p.drawText(QPointF((1100 + 1050.0 * d) / k, 14), QStringLiteral("Decina %1").arg(d));
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(8);
        f.setBold(true);
        p.setFont(f);
        const double asc = QFontMetricsF(f).ascent();
        for (int r = 1; r <= int(righe.size()); ++r) {
            const Riga &x = righe[std::size_t(r - 1)];
            const double y = (300 + 150.0 * (r - 1) - 30) / k + asc;
            p.setPen(Qt::black);
            p.drawText(QPointF(0, y), x.data);
            for (int q = 0; q < 5; ++q) {
                const int n = x.numeri[std::size_t(q)];
                p.setPen(((n - 1) / 10) % 2 ? Qt::blue : Qt::black);
                p.drawText(QPointF((1100 + (n - 1) * 105.0) / k, y), QString::number(n % 10));
            }
            p.setPen(Qt::black);
            for (int q = 0; q < 5; ++q)
                p.drawText(QPointF((10550 + 260.0 * (q + 1)) / k, y), x.testi[std::size_t(q)]);
        }
    }
};

void BM_SpaziometriaRidisegno1920(benchmark::State &state)
{
    applicazioneBench();
    cl_00_archivioita *a = LottoBench::lottoOSalta(state);
    if (!a)
        return;
    Principale::ImpostaArchivio(0, a);
    auto *f = new frmSpace;
    f->impostaGioco(0);
    f->show();
    // The drawing surface 1920 x 1080.
    f->resize(1920 + (f->width() - f->superficie->width()), 1080 + (f->height() - f->superficie->height()));
    QCoreApplication::processEvents();
    f->resize(1920 + (f->width() - f->superficie->width()), 1080 + (f->height() - f->superficie->height()));
    QCoreApplication::processEvents();
    const int e = a->finric;
    double migliore = 1e9;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        f->disegna(e);
        f->superficie->repaint();
        migliore = std::min(migliore, secondi(inizio));
    }
    const DisegnoNudo nudo(*a, e, f->righe());
    QImage img(f->superficie->size(), QImage::Format_RGB32);
    double base = 1e9;
    for (int k = 0; k < 20; ++k) {
        const auto inizio = std::chrono::steady_clock::now();
        nudo.disegna(img);
        base = std::min(base, secondi(inizio));
    }
    state.counters["surface_w"] = f->superficie->width();
    state.counters["surface_h"] = f->superficie->height();
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 10;
    state.counters["bare_ms"] = base * 1e3;
    state.counters["x_bare"] = migliore / base;
    state.counters["goal_x"] = 3;
    delete f;
    Principale::ImpostaArchivio(0, nullptr);
}
BENCHMARK(BM_SpaziometriaRidisegno1920)->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_SpaziometriaTesto51Righe(benchmark::State &state)
{
    applicazioneBench();
    cl_00_archivioita *a = LottoBench::lottoOSalta(state);
    if (!a)
        return;
    Principale::ImpostaArchivio(0, a);
    auto *f = new frmspacetxt;
    f->resize(1300, 700);
    f->show();
    QCoreApplication::processEvents();
    double migliore = 1e9, tabella = 1e9;
    for (int k = 0; k < 10; ++k) {
        const auto inizio = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(SpaziometriaTesto::Tabella(*a, SpaziometriaTesto::Opzioni{}).size());
        tabella = std::min(tabella, secondi(inizio));
    }
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        f->elabora();
        QCoreApplication::processEvents();
        migliore = std::min(migliore, secondi(inizio));
    }
    // Its document alone: the same pieces, ready, in a bare document, laid out.
    const std::vector<SpaziometriaTesto::Pezzo> pezzi = SpaziometriaTesto::Tabella(*a, SpaziometriaTesto::Opzioni{});
    double base = 1e9;
    for (int k = 0; k < 20; ++k) {
        const auto inizio = std::chrono::steady_clock::now();
        QTextDocument d;
        QTextCursor c(&d);
        QFont carattere = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        c.beginEditBlock();
        for (const SpaziometriaTesto::Pezzo &x : pezzi) {
            QTextCharFormat fm;
            carattere.setPointSize(x.dimensione);
            fm.setFont(carattere);
            fm.setForeground(QColor::fromRgb(x.colore));
            c.insertText(x.testo, fm);
        }
        c.endEditBlock();
        benchmark::DoNotOptimize(d.documentLayout()->documentSize());
        base = std::min(base, secondi(inizio));
    }
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 20;
    state.counters["doc_ms"] = base * 1e3;
    state.counters["core_ms"] = tabella * 1e3;
    state.counters["x_doc"] = migliore / base;
    state.counters["goal_x"] = 8;
    delete f;
    Principale::ImpostaArchivio(0, nullptr);
}
BENCHMARK(BM_SpaziometriaTesto51Righe)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
#endif
