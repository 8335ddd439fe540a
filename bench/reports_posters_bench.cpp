// The poster window on the real Lotto archive, next to its limits measured in the same run:
// the preview of each kind (the Lotto draw with delays and both extra columns, one and four
// per page with "Ultime 4 date"; TOP in one month since 1945; the delay list; the sheet of the
// absolute leading pair) against the same sheet painted on bare pictures from values computed
// beforehand (the same texts in the same fonts, boxes, lines, logos and outlined lettering,
// the posters placed on the sheet and the sheet shrunk for the preview); and the printed sheet
// at 300 dpi.
#ifdef CERULVANE_BENCH_UI
#include "applicazionebench.h"
#include "../tests/engine/stats/tables/archivireali.h"

#include <archives/cl_02_10elotto.h>
#include <common/risorse.h>
#include <archives/cl_archivio.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <reports/elencoritardi.h>
#include <reports/impaginazionemoduli.h>
#include <reports/listetop.h>
#include <reports/ricestr.h>
#include <reports/schedanumero.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

namespace {

double secondi(const std::chrono::steady_clock::time_point &inizio)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
}

// A bare picture in millimetres at k pixels a millimetre.
struct Tela
{
    QImage img;
    QPainter p;
    double k;

    Tela(double W, double H, double k_) : img(int(std::lround(W * k_)), int(std::lround(H * k_)), QImage::Format_RGB32), k(k_)
    {
        img.setDotsPerMeterX(int(std::lround(k * 1000)));
        img.setDotsPerMeterY(int(std::lround(k * 1000)));
        img.fill(Qt::white);
        p.begin(&img);
        p.setRenderHint(QPainter::TextAntialiasing);
    }
    QFont font(const QString &faccia, double punti, bool grassetto) const
    {
        QFont f(faccia);
        f.setPointSizeF(punti);
        f.setBold(grassetto);
        return f;
    }
    double larghezza(const QFont &f, const QString &t) const { return QFontMetricsF(f, &img).horizontalAdvance(t) / k; }
    void testo(const QFont &f, const QColor &c, double x, double y, const QString &t)
    {
        p.setFont(f);
        p.setPen(c);
        p.drawText(QPointF(x * k, y * k + QFontMetricsF(f, &img).ascent()), t);
    }
    void centrato(const QFont &f, const QColor &c, double x0, double w, double y, const QString &t)
    {
        testo(f, c, x0 + (w - larghezza(f, t)) / 2, y, t);
    }
    void box(double x, double y, double w, double h, const QColor &bordo, const QColor &pieno = QColor())
    {
        const QRectF r(x * k, y * k, w * k, h * k);
        if (pieno.isValid())
            p.fillRect(r, pieno);
        p.setPen(bordo);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
    void linea(double x1, double y1, double x2, double y2, const QColor &c)
    {
        p.setPen(c);
        p.drawLine(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
    }
    void immagine(const QImage &i, double x, double y, double w, double h)
    {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(x * k, y * k, w * k, h * k), i);
    }
    // Outlined lettering centred in a band across (x, y, w, h).
    void contorno(const QFont &f, const QString &t, double x, double y, double w, double h, const QColor &riempi,
                  int bordo, bool gradiente)
    {
        p.setRenderHint(QPainter::Antialiasing);
        QFont px = f;
        px.setPixelSize(int(f.pointSizeF() * k * 25.4 / 72 + 0.5));
        const QFontMetricsF fm(px);
        QPainterPath path;
        path.addText(QPointF(x * k + (w * k - fm.horizontalAdvance(t)) / 2, (y + h / 2) * k - fm.height() / 2 + fm.ascent()), px, t);
        if (gradiente) {
            QLinearGradient g(QPointF(0, y * k), QPointF(0, (y + h / 2) * k));
            g.setColorAt(0, riempi);
            g.setColorAt(1, Qt::white);
            g.setSpread(QGradient::RepeatSpread);
            p.fillPath(path, g);
        } else {
            p.fillPath(path, riempi);
        }
        p.strokePath(path, QPen(Qt::black, bordo));
        p.setRenderHint(QPainter::Antialiasing, false);
    }
};

double mm96(int pixel) { return pixel * 25.4 / 96; }

// The Lotto draw poster from its figures.
struct Lotto
{
    QString titolo, data, nota = QStringLiteral("I valori a lato degli estratti rappresentano i ritardi all'estrazione.");
    std::array<std::array<QString, 5>, 11> numeri, ritardi;
    std::array<QString, 20> dieci;
    QString superNumeri, superAltri;
    QImage logo = Risorse::bitmap(103), logoDieci = Risorse::immagineGif(112), logoSuper = Risorse::immagineGif(101);

    Lotto(const cl_archivio &a, int e)
    {
        titolo = QStringLiteral("Estrazione numero %1 di").arg(a.getIndiceAnn(e));
        data = a.StrData(e);
        for (int r = 1; r <= 11; ++r)
            for (int p = 1; p <= 5; ++p) {
                const int n = a.getEstratto(e, r, p);
                numeri[std::size_t(r - 1)][std::size_t(p - 1)] = n < 1 ? QStringLiteral("--") : QString::number(n);
                ritardi[std::size_t(r - 1)][std::size_t(p - 1)] = QString::number(a.getRitardoNumero(n, r, e - 1, false));
            }
        const cl_archivio *d = Principale::ArchivioGioco(2);
        std::array<int, 20> v{};
        for (int i = 0; i < 20; ++i)
            v[std::size_t(i)] = d ? d->getEstratto(e, i + 1) : 0;
        std::sort(v.begin(), v.end());
        for (int i = 0; i < 20; ++i)
            dieci[std::size_t(i)] = QStringLiteral(" %1").arg(v[std::size_t(i)], 2, 10, QLatin1Char('0'));
        const cl_archivio *s = Principale::ArchivioGioco(1);
        const int k = s ? s->getNestrDaData(a.getData(e)) : 0;
        for (int i = 1; i <= 6 && k > 0; ++i)
            superNumeri += QString::number(s->getEstratto(k, i)) + QStringLiteral("  ");
        if (k > 0)
            superAltri = QStringLiteral("Jolly %1  SuperStar %2").arg(s->getEstratto(k, 7)).arg(s->getEstratto(k, 8));
    }

    void disegna(Tela &t, double W, double H) const
    {
        const auto l = ImpaginazioneModuli::lotto(W, H, true, true, true, false);
        const QString arial = QStringLiteral("Arial");
        const auto g = ImpaginazioneModuli::logoLotto(W, mm96(logo.width()), mm96(logo.height()));
        t.immagine(logo, g.x, 0, g.larghezza, g.altezza);
        t.centrato(t.font(arial, 24, true), Qt::black, 0, W, 25, titolo);
        t.centrato(t.font(arial, 36, true), Qt::blue, 0, W, 35, data);
        const QFont nome = t.font(arial, 28, true), numero = t.font(arial, 32, true), rit = t.font(arial, 18, true);
        const double h = l.altezzaRiga, c = l.larghezzaColonna;
        for (int r = 0; r < 11; ++r) {
            const double y = r * h + 53;
            t.testo(nome, Qt::black, 4, y, Principale::NomeRuota(r + 1));
            t.box(3, y, 48, h - 1.5, QColor(99, 99, 99));
            for (int p = 0; p < 5; ++p) {
                const double x = p * c + 53;
                t.box(x, y, c - 2, h - 1.5, QColor(99, 99, 220));
                const QString &n = numeri[std::size_t(r)][std::size_t(p)], &d = ritardi[std::size_t(r)][std::size_t(p)];
                t.testo(numero, Qt::black, x - 3 + (c - 2 - t.larghezza(numero, n)) / 2, y, n);
                t.testo(rit, QColor(20, 140, 20), x - 0.5 + c - 2 - t.larghezza(rit, d), y + h - 8, d);
            }
        }
        t.centrato(t.font(arial, 12, false), Qt::black, 0, W, l.fineTabella, nota);
        const double Y = H - l.super - l.dieci - l.piede - 5;
        t.immagine(logoDieci, 2, Y, mm96(logoDieci.width()), mm96(logoDieci.height()));
        const QFont dieciF = t.font(arial, 26, true);
        for (int i = 0; i < 20; ++i) {
            const double x = mm96(logoDieci.width()) + 5 + (i % 10) * t.larghezza(dieciF, dieci[0]);
            t.testo(dieciF, i % 2 ? Qt::blue : Qt::black, x, Y + (i / 10) * 10, dieci[std::size_t(i)]);
        }
        const double Ys = H - l.super - l.piede - 5, M = mm96(logoSuper.height());
        t.immagine(logoSuper, (W - mm96(logoSuper.width())) / 2, Ys, mm96(logoSuper.width()), M);
        t.contorno(t.font(arial, 40, true), superNumeri, 0, Ys + M, W, 10, Qt::black, 2, false);
        t.contorno(t.font(arial, 30, true), superAltri, 0, Ys + M + 10, W, 10, QColor(255, 127, 80), 2, false);
    }
};

// The TOP poster (top 5) from its ranking.
struct Top
{
    ListeTop::Classifica cl;
    std::vector<std::pair<int, int>> righe;
    QString titolo = QStringLiteral("TOP 5 Frequenze in marzo"), data;
    QImage logo = Risorse::bitmap(103);

    Top(const cl_archivio &a, int e)
    {
        cl = ListeTop::classifica(ListeTop::valori(a, e, ListeTop::Misura::Mese, 3));
        righe = ListeTop::righe(cl, false, false);
        data = a.StrData(e);
    }
    void disegna(Tela &t, double W, double H) const
    {
        const auto g = ImpaginazioneModuli::top(W, H, ImpaginazioneModuli::ElencoTop::Top5, false);
        const auto l = ImpaginazioneModuli::logoTop(W, mm96(logo.width()), mm96(logo.height()));
        t.immagine(logo, l.x, 5, l.larghezza, l.altezza);
        const QString tahoma = QStringLiteral("Tahoma");
        t.centrato(t.font(tahoma, 30, true), QColor(100, 100, 200), 0, W, 20, titolo);
        t.centrato(t.font(tahoma, 30, false), Qt::blue, 0, W, 34, data);
        const QFont sigla = t.font(tahoma, 36, false), numero = t.font(tahoma, 28, false), valore = t.font(tahoma, 16, false);
        for (std::size_t p = 0; p < righe.size(); ++p) {
            const int w = righe[p].first;
            const double y = g.cima + double(p) * g.altezzaRiga, cw = g.larghezzaColonna;
            t.testo(sigla, Qt::black, 2, y, Principale::SiglaRuota(w));
            for (int k = 0; k < 5; ++k) {
                const double x = 20 + k * cw;
                t.box(x, y, cw - 2, g.altezzaRiga - 2, k ? QColor(180, 180, 180) : QColor(50, 50, 222), QColor(233, 233, 233));
                const auto &v = cl.top[std::size_t(w)][std::size_t(k)];
                const QString n = QStringLiteral("%1").arg(v.numero, 2, 10, QLatin1Char('0'));
                const QString c = QStringLiteral("%1").arg(v.valore, 2, 10, QLatin1Char('0'));
                t.centrato(numero, k ? Qt::black : Qt::blue, x, cw - 2, y - 1, n);
                t.centrato(valore, Qt::red, x, cw - 2, y + 9, c);
            }
        }
    }
};

// The delay list's first page from its table.
struct Ritardi
{
    ElencoRitardi::Tabella tab;
    QString sottotitolo;

    Ritardi(const cl_archivio &a, int e) : tab(ElencoRitardi::tabellaRitardi(a, e)), sottotitolo(ElencoRitardi::sottotitolo(a, e)) {}
    void disegna(Tela &t, double W, double H) const
    {
        const auto g = ElencoRitardi::geometria(W, H, false);
        const QString arial = QStringLiteral("Arial");
        t.centrato(t.font(arial, 24, false), Qt::black, 0, W, 0, ElencoRitardi::titolo());
        t.linea(3, 9, W - 3, 9, Qt::red);
        const QFont f12 = t.font(arial, 12, false), f10 = t.font(arial, 10, false);
        t.centrato(f12, Qt::black, 0, W, 10, sottotitolo);
        const double cw = g.larghezzaColonna, rh = g.altezzaRiga;
        for (int d = 0; d <= g.colonne; ++d)
            t.linea(d * cw + 2, g.cima, d * cw + 2, g.cima + g.righe * rh, QColor(155, 155, 155));
        for (int k = 0; k <= g.righe; ++k)
            t.linea(2, g.cima + k * rh, 2 + g.colonne * cw, g.cima + k * rh, QColor(155, 155, 155));
        const QList<int> ruote = ElencoRitardi::ruoteColonne(false);
        for (int c = 0; c < ruote.size(); ++c) {
            t.centrato(f10, Qt::black, c * cw + 2, cw, 16.5, ElencoRitardi::intestazione(ruote[c]));
            const auto righe = ElencoRitardi::pagina(tab, ruote[c], false);
            for (int k = 1; k <= ElencoRitardi::kRighePagina; ++k) {
                const auto &v = righe[std::size_t(k - 1)];
                const QString n = ElencoRitardi::testoNumero(v), r = ElencoRitardi::testoRitardo(v);
                const double x = c * cw + 2 + (cw - t.larghezza(f12, n + r)) / 2, y = k * rh + g.cima + 0.5;
                t.testo(f12, Qt::black, x, y, n);
                t.testo(f12, Qt::red, x + t.larghezza(f12, n), y, r);
            }
        }
        t.testo(f10, Qt::black, 2, g.yNota, ElencoRitardi::nota());
    }
};

// The sheet of the absolute leading pair from its figures.
struct Scheda
{
    SchedaNumero::Dati d;

    Scheda(const cl_archivio &a, int e)
    {
        SchedaNumero::Richiesta r;
        r.ambo = true;
        r.capolista = true;
        d = SchedaNumero::dati(a, r, e);
    }
    void disegna(Tela &t, double W, double H) const
    {
        const QString arial = QStringLiteral("Arial");
        t.box(5, 0, W - 10, 12, QColor(0x77, 0x88, 0x99), QColor(0x77, 0x88, 0x99));
        t.contorno(t.font(QStringLiteral("Verdana"), 32, true), d.titolo, 5, 0, W - 10, 12, Qt::white, 2, true);
        t.contorno(t.font(arial, 150, true), d.numeri, 0, 30, W, 60, Qt::red, 3, true);
        t.contorno(t.font(arial, 80, true), d.ruota, 0, 100, W, 30, Qt::blue, 3, true);
        t.box(5, 20, W - 10, 110, Qt::blue);
        t.contorno(t.font(arial, 50, true), d.attuale, 0, 145, W, 20, QColor(255, 165, 0), 2, false);
        t.contorno(t.font(arial, 50, true), d.storico, 0, 170, W, 20, QColor(0, 128, 0), 2, false);
        t.contorno(t.font(arial, 40, true), QStringLiteral("Ultima sortita: "), 0, 200, W, 15, QColor(34, 139, 34), 2, true);
        t.contorno(t.font(arial, 40, true), d.data, 0, 215, W, 15, QColor(34, 139, 34), 2, true);
        t.centrato(t.font(arial, 20, true), Qt::black, 0, W, H - 20, d.piede);
    }
};

using Disegno = std::function<void(Tela &, double W, double H, int quarto)>;

// The bare sheet: four posters (or one), the footer on each, laid on the sheet, the sheet
// shrunk for the preview box.
QPixmap foglioNudo(const Disegno &poster, bool quattro, double k, const QSize &box)
{
    const double W = 175, H = 265;
    Tela foglio(210, 297, k);
    const QFont piede1(QStringLiteral("Arial"), 22), piede2(QStringLiteral("Arial"), 10);
    for (int q = 0; q < (quattro ? 4 : 1); ++q) {
        // Four per page: each poster straight at the quarter's resolution.
        Tela tela(W, H, quattro ? k / 2 : k);
        poster(tela, W, H, q);
        tela.centrato(piede1, Qt::red, 0, W, H - 15, QStringLiteral("RICEVITORIA ROSSI"));
        tela.centrato(piede2, Qt::black, 0, W, H - 5, QStringLiteral("Cerulvane 2.0.1"));
        tela.p.end();
        const double x = 25 + (q % 2) * W / 2, y = 10 + (q / 2) * H / 2;
        foglio.p.drawImage(QPoint(int(std::lround(x * k)), int(std::lround(y * k))), tela.img);
    }
    foglio.p.end();
    const double s = 0.9 * std::min(double(box.width()) / foglio.img.width(), double(box.height()) / foglio.img.height());
    return QPixmap::fromImage(foglio.img.scaled(int(std::lround(foglio.img.width() * s)), int(std::lround(foglio.img.height() * s)),
                                                Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

struct Ambiente
{
    ArchiviReali::Caricati *s = nullptr;
    std::unique_ptr<cl_02_10elotto> dieci;

    Ambiente()
    {
        applicazioneBench();
        s = &ArchiviReali::installati();
        if (!s->lotto || !s->superena)
            return;
        dieci = std::make_unique<cl_02_10elotto>(s->lotto.get());
        dieci->calcola();
        Principale::ImpostaArchivio(2, dieci.get());
    }
    ~Ambiente()
    {
        Principale::ImpostaArchivio(2, nullptr);
        ArchiviReali::disinstalla();
    }
};

enum class Tipo { Lotto, Lotto4, Top, Ritardi, Scheda };

void scegli(ricEstr &f, Tipo t)
{
    f.Text2->setText(QStringLiteral("RICEVITORIA ROSSI"));
    switch (t) {
    case Tipo::Lotto:
    case Tipo::Lotto4:
        f.Check1->setChecked(true);
        f.chk10elotto->setChecked(true);
        f.chksuper->setChecked(true);
        f.chk4->setChecked(t == Tipo::Lotto4);
        f.chkdatediff->setChecked(t == Tipo::Lotto4);
        break;
    case Tipo::Top:
        f.optTipoModulo[1]->click();
        f.Option2[3]->click();
        f.Combo1->setCurrentIndex(2);
        break;
    case Tipo::Ritardi:
        f.optTipoModulo[2]->click();
        break;
    case Tipo::Scheda:
        f.optTipoModulo[3]->click();
        f.Combo5->setCurrentIndex(1);
        emit f.Combo5->activated(1);
        f.chkcapo->setChecked(true);
        break;
    }
}

Disegno disegnoNudo(const cl_archivio &a, int e, Tipo t)
{
    switch (t) {
    case Tipo::Lotto: {
        auto l = std::make_shared<Lotto>(a, e);
        return [l](Tela &tela, double W, double H, int) { l->disegna(tela, W, H); };
    }
    case Tipo::Lotto4: {
        std::vector<std::shared_ptr<Lotto>> q;
        for (int i = 0; i < 4; ++i)
            q.push_back(std::make_shared<Lotto>(a, e - 3 + i));
        return [q](Tela &tela, double W, double H, int i) { q[std::size_t(i)]->disegna(tela, W, H); };
    }
    case Tipo::Top: {
        auto x = std::make_shared<Top>(a, e);
        return [x](Tela &tela, double W, double H, int) { x->disegna(tela, W, H); };
    }
    case Tipo::Ritardi: {
        auto x = std::make_shared<Ritardi>(a, e);
        return [x](Tela &tela, double W, double H, int) { x->disegna(tela, W, H); };
    }
    case Tipo::Scheda: {
        auto x = std::make_shared<Scheda>(a, e);
        return [x](Tela &tela, double W, double H, int) { x->disegna(tela, W, H); };
    }
    }
    return {};
}

// The poster window on the Lotto with the kind's choices; none, the benchmark skipped, when
// the real archives are missing.
std::unique_ptr<ricEstr> finestra(benchmark::State &state, const Ambiente &amb, Tipo tipo)
{
    if (!amb.dieci) {
        state.SkipWithError("real Lotto and SuperEnalotto archives missing");
        return nullptr;
    }
    auto f = std::make_unique<ricEstr>(0);
    scegli(*f, tipo);
    return f;
}

void BM_Anteprima(benchmark::State &state, Tipo tipo)
{
    Ambiente amb;
    const auto f = finestra(state, amb, tipo);
    if (!f)
        return;
    const cl_archivio &a = *amb.s->lotto;
    const int e = f->estrazionerif();
    double migliore = 1e9;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(f->StampaModuli(true));
        migliore = std::min(migliore, secondi(inizio));
    }
    // The same sheet from figures computed beforehand, on bare pictures at the screen's
    // resolution.
    const Disegno nudo = disegnoNudo(a, e, tipo);
    const double k = f->foglio().width() / 210.0;
    double base = 1e9;
    for (int i = 0; i < 10; ++i) {
        const auto inizio = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(foglioNudo(nudo, tipo == Tipo::Lotto4, k, f->picantep->size()).cacheKey());
        base = std::min(base, secondi(inizio));
    }
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 50;
    state.counters["bare_ms"] = base * 1e3;
    state.counters["x_bare"] = migliore / base;
    state.counters["goal_x"] = 3;
}
BENCHMARK_CAPTURE(BM_Anteprima, lotto_ritardi_10elotto_superenalotto, Tipo::Lotto)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Anteprima, lotto_4_per_pagina_ultime_4_date, Tipo::Lotto4)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Anteprima, top_nel_mese_dal_1945, Tipo::Top)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Anteprima, elenco_ritardi, Tipo::Ritardi)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Anteprima, scheda_capolista_assoluto_ambi, Tipo::Scheda)->Iterations(20)->Unit(benchmark::kMillisecond);

// The printed sheet at 300 dpi (the delay list's two sheets count as one print each).
void BM_Foglio300dpi(benchmark::State &state, Tipo tipo)
{
    Ambiente amb;
    const auto f = finestra(state, amb, tipo);
    if (!f)
        return;
    double migliore = 1e9;
    std::size_t fogli = 1;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        const auto v = f->fogli(300);
        fogli = std::max<std::size_t>(1, v.size());
        migliore = std::min(migliore, secondi(inizio));
    }
    state.counters["best_ms_sheet"] = migliore * 1e3 / double(fogli);
    state.counters["goal_ms"] = 500;
    state.counters["x_goal"] = migliore * 1e3 / double(fogli) / 500;
}
BENCHMARK_CAPTURE(BM_Foglio300dpi, lotto_ritardi_10elotto_superenalotto, Tipo::Lotto)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Foglio300dpi, lotto_4_per_pagina_ultime_4_date, Tipo::Lotto4)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Foglio300dpi, top_nel_mese_dal_1945, Tipo::Top)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Foglio300dpi, elenco_ritardi, Tipo::Ritardi)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Foglio300dpi, scheda_capolista_assoluto_ambi, Tipo::Scheda)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
#endif
