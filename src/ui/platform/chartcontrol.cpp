#include "chartcontrol.h"

#include "colorevb.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedBarSeries>
#include <QStackedLayout>
#include <QTimer>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// The chart's own series colours when the caller sets none.
const QColor kColori[] = {QColor(0, 0, 255),   QColor(255, 0, 0),   QColor(0, 160, 0),
                          QColor(255, 200, 0), QColor(160, 0, 160), QColor(0, 160, 160),
                          QColor(128, 64, 0),  QColor(128, 128, 128)};

// "Nice" axis bounds: 0 .. a round maximum, with its tick step.
void assiTondi(double maxVal, double &top, double &step)
{
    if (maxVal <= 0) {
        top = 1;
        step = 0.2;
        return;
    }
    const double raw = maxVal / 5.0;
    const double mag = std::pow(10.0, std::floor(std::log10(raw)));
    const double n = raw / mag;
    step = (n <= 1 ? 1 : n <= 2 ? 2 : n <= 5 ? 5 : 10) * mag;
    top = std::ceil(maxVal / step) * step;
}

} // namespace

// What the 3-D bar painter draws.
struct Scena3D
{
    QString titolo;
    QFont fontTitolo;
    QFont fontCategorie;
    QStringList categorie;
    QVector<QVector<double>> valori; // per shown series
    QVector<QColor> colori;
    QStringList nomi;
    bool pila = false;
    bool legenda = false;
    QString assex, assey;
};

// Bars with an oblique depth face: front, top and side of each bar.
class Barre3D : public QWidget
{
public:
    using QWidget::QWidget;
    Scena3D scena;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        const Scena3D &s = scena;
        const QFontMetrics fmT(s.fontTitolo);
        const QFontMetrics fmC(s.fontCategorie);
        int top = 8;
        if (!s.titolo.isEmpty()) {
            p.setFont(s.fontTitolo);
            p.setPen(Qt::black);
            p.drawText(QRect(0, top, width(), fmT.height()), Qt::AlignHCenter, s.titolo);
            top += fmT.height() + 6;
        }
        const int legendH = s.legenda && !s.nomi.isEmpty() ? fmC.height() + 8 : 0;
        const int depth = 10;
        QRect plot(56, top + depth, width() - 56 - 16 - depth,
                   height() - top - depth - fmC.height() - 14 - legendH);
        if (plot.width() < 20 || plot.height() < 20)
            return;
        const int n = s.categorie.size();
        double maxVal = 0;
        for (int i = 0; i < n; ++i) {
            double sum = 0;
            for (const auto &v : s.valori) {
                const double x = i < v.size() ? std::max(0.0, v[i]) : 0;
                sum = s.pila ? sum + x : std::max(sum, x);
            }
            maxVal = std::max(maxVal, sum);
        }
        double axisTop = 1, step = 0.2;
        assiTondi(maxVal, axisTop, step);
        // Walls and value grid.
        p.setFont(s.fontCategorie);
        p.setPen(QColor(160, 160, 160));
        p.setBrush(QColor(245, 245, 245));
        p.drawPolygon(QPolygon({plot.topLeft(), plot.topLeft() + QPoint(depth, -depth),
                                plot.bottomLeft() + QPoint(depth, -depth), plot.bottomLeft()}));
        p.drawPolygon(QPolygon({plot.bottomLeft(), plot.bottomLeft() + QPoint(depth, -depth),
                                plot.bottomRight() + QPoint(depth, -depth), plot.bottomRight()}));
        for (double v = 0; v <= axisTop + step / 2; v += step) {
            const int y = plot.bottom() - int(v / axisTop * plot.height());
            p.setPen(QColor(200, 200, 200));
            p.drawLine(plot.left() + depth, y - depth, plot.right() + depth, y - depth);
            p.drawLine(plot.left(), y, plot.left() + depth, y - depth);
            p.setPen(Qt::black);
            p.drawText(QRect(0, y - fmC.height() / 2, plot.left() - 6, fmC.height()),
                       Qt::AlignRight | Qt::AlignVCenter, QLocale().toString(v, 'g', 6));
        }
        if (n == 0)
            return;
        const double slot = double(plot.width()) / n;
        const int ns = std::max(1, int(s.valori.size()));
        const double barW = s.pila ? slot * 0.6 : slot * 0.8 / ns;
        for (int i = 0; i < n; ++i) {
            double base = 0;
            for (int k = 0; k < s.valori.size(); ++k) {
                const double v = i < s.valori[k].size() ? std::max(0.0, s.valori[k][i]) : 0;
                const double x0 = plot.left() + slot * i + (s.pila ? slot * 0.2
                                                                    : slot * 0.1 + barW * k);
                const double y1 = plot.bottom() - (base + v) / axisTop * plot.height();
                const double y0 = plot.bottom() - base / axisTop * plot.height();
                const QColor c = s.colori.value(k, Qt::blue);
                const double d = std::min<double>(depth, barW * 0.6);
                p.setPen(c.darker(170));
                p.setBrush(c.lighter(130));
                p.drawPolygon(QPolygonF({QPointF(x0, y1), QPointF(x0 + d, y1 - d),
                                         QPointF(x0 + barW + d, y1 - d), QPointF(x0 + barW, y1)}));
                p.setBrush(c.darker(140));
                p.drawPolygon(QPolygonF({QPointF(x0 + barW, y1), QPointF(x0 + barW + d, y1 - d),
                                         QPointF(x0 + barW + d, y0 - d), QPointF(x0 + barW, y0)}));
                p.setBrush(c);
                p.drawRect(QRectF(x0, y1, barW, y0 - y1));
                if (s.pila)
                    base += v;
            }
            p.setPen(Qt::black);
            p.drawText(QRectF(plot.left() + slot * i, plot.bottom() + 4, slot, fmC.height()),
                       Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, s.categorie[i]);
        }
        if (legendH) {
            int x = plot.left();
            const int y = height() - legendH + 4;
            for (int k = 0; k < s.nomi.size(); ++k) {
                p.setBrush(s.colori.value(k));
                p.setPen(Qt::NoPen);
                p.drawRect(x, y + 2, 10, fmC.height() - 4);
                p.setPen(Qt::black);
                p.drawText(x + 14, y + fmC.ascent(), s.nomi[k]);
                x += 24 + fmC.horizontalAdvance(s.nomi[k]);
            }
        }
    }
};

ChartControl::ChartControl(QWidget *parent) : QWidget(parent)
{
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_view = new QChartView(this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_3d = new Barre3D(this);
    m_stack->addWidget(m_view);
    m_stack->addWidget(m_3d);
    m_view->viewport()->installEventFilter(this);
    m_3d->installEventFilter(this);
    m_fontTitolo = QFont(QStringLiteral("Arial"), 12);
    m_fontCategorie = font();
    aggiorna();
}

ChartControl::~ChartControl() = default;

void ChartControl::aggiorna()
{
    if (m_pendente)
        return;
    m_pendente = true;
    QTimer::singleShot(0, this, [this] { Refresh(); });
}

void ChartControl::Refresh()
{
    m_pendente = false;
    costruisci();
}

void ChartControl::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_pendente)
        Refresh();
}

void ChartControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A new width may write more or fewer category labels.
    if (m_tipo != XYTipo && passoAttuale(categorie(tabella())) != m_passo)
        aggiorna();
}

int ChartControl::passoEtichette(int categorie, int larghezzaEtichetta, int larghezzaAsse)
{
    if (categorie <= 1 || larghezzaAsse <= 0)
        return 1;
    const int passo = int(std::ceil(double(categorie) * std::max(1, larghezzaEtichetta) / larghezzaAsse));
    return std::clamp(passo, 1, categorie);
}

int ChartControl::passoAttuale(const QStringList &categorie) const
{
    const QFontMetrics fm(m_fontCategorie);
    int larga = 0;
    for (const QString &c : categorie)
        larga = std::max(larga, fm.horizontalAdvance(c));
    // The value axis and the legend take about a quarter of the width.
    const int asse = width() * 3 / 4 - 40;
    return passoEtichette(int(categorie.size()), larga + fm.horizontalAdvance(QLatin1Char('0')) * 2, asse);
}

QStringList ChartControl::categorie(const ChartData::Tabella &t) const
{
    QStringList c;
    for (int r = 0; r < t.etichette.size(); ++r) {
        QString l = m_etichetteRighe.value(r + 1, t.etichette[r]);
        if (l.isEmpty() && !m_etichetteRighe.contains(r + 1))
            l = QString::number(r + 1);
        c << l;
    }
    return c;
}

void ChartControl::ClearData()
{
    m_dati.clear();
    aggiorna();
}

void ChartControl::setChartData(const DatiGrafico &dati)
{
    m_dati = dati;
    aggiorna();
}

ChartData::Tabella ChartControl::tabella() const
{
    return ChartData::leggi(m_dati, m_tipo == XYTipo);
}

void ChartControl::setChartType(int tipo) { m_tipo = tipo; aggiorna(); }
void ChartControl::setTitleText(const QString &t) { m_titolo = t; aggiorna(); }
void ChartControl::setTitleFont(const QFont &f) { m_fontTitolo = f; aggiorna(); }
void ChartControl::setAxisTitle(int asse, const QString &t) { m_assi[asse] = t; aggiorna(); }
void ChartControl::setGridLineColor(int asse, std::uint32_t c) { m_coloriGriglia[asse] = c; aggiorna(); }
void ChartControl::setRowLabel(int riga, const QString &t) { m_etichetteRighe[riga] = t; aggiorna(); }
void ChartControl::setColumnLabel(int colonna, const QString &t) { m_etichetteColonne[colonna] = t; aggiorna(); }
QString ChartControl::ColumnLabel(int colonna) const { return m_etichetteColonne.value(colonna); }
void ChartControl::setSeriesPenWidth(int serie, double w) { m_spessori[serie] = w; aggiorna(); }
void ChartControl::setSeriesColor(int serie, std::uint32_t c) { m_colori[serie] = c; aggiorna(); }
void ChartControl::setSeriesHidden(int serie, bool h) { m_nascoste[serie] = h; aggiorna(); }
void ChartControl::setStacking(bool on) { m_pila = on; aggiorna(); }
void ChartControl::setShowLegend(bool on) { m_legenda = on; aggiorna(); }
void ChartControl::setLegendLocation(int where) { m_posLegenda = where; aggiorna(); }
void ChartControl::setLinea(int k, bool on) { m_linee[k] = on; aggiorna(); }

void ChartControl::setFontName(const QString &face)
{
    m_face = face;
    m_fontTitolo.setFamily(face);
    m_fontCategorie.setFamily(face);
    aggiorna();
}

void ChartControl::setCategoryFont(const QFont &f) { m_fontCategorie = f; aggiorna(); }

int ChartControl::seriesCount() const { return int(tabella().serie.size()); }

std::uint32_t ChartControl::seriesColor(int serie) const
{
    const QColor c = coloreSerie(serie);
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}

QColor ChartControl::coloreSerie(int serie) const
{
    const auto it = m_colori.constFind(serie);
    if (it != m_colori.constEnd())
        return ColoreVb(*it);
    return kColori[(serie - 1) % int(std::size(kColori))];
}

QString ChartControl::nomeSerie(int serie, const ChartData::Tabella &t) const
{
    const int col = m_tipo == XYTipo ? 2 * serie - 1 : serie;
    if (m_etichetteColonne.contains(col))
        return m_etichetteColonne.value(col);
    if (m_tipo == XYTipo && m_etichetteColonne.contains(col + 1))
        return m_etichetteColonne.value(col + 1);
    const QString n = t.serie.value(serie - 1).nome;
    return n.isEmpty() ? QStringLiteral("C%1").arg(col) : n;
}

void ChartControl::costruisci()
{
    const ChartData::Tabella t = tabella();
    const bool xy = m_tipo == XYTipo;
    const QStringList categorie = this->categorie(t);
    // Where the labels would crowd, only every m_passo-th is written; the others are blanks,
    // each of a different length, since the axis wants every category different.
    m_passo = passoAttuale(categorie);
    QStringList etichette = categorie;
    for (int i = 0; m_passo > 1 && i < etichette.size(); ++i) {
        if (i % m_passo != 0)
            etichette[i] = QString(i + 1, QLatin1Char(' '));
    }

    if (m_tipo == Barre3DTipo) {
        Scena3D s;
        s.titolo = m_titolo;
        s.fontTitolo = m_fontTitolo;
        s.fontCategorie = m_fontCategorie;
        s.categorie = etichette;
        s.pila = m_pila;
        s.legenda = m_legenda;
        for (int k = 1; k <= t.serie.size(); ++k) {
            if (SeriesHidden(k))
                continue;
            s.valori << t.serie[k - 1].y;
            s.colori << coloreSerie(k);
            s.nomi << nomeSerie(k, t);
        }
        m_3d->scena = s;
        m_stack->setCurrentWidget(m_3d);
        m_3d->update();
        return;
    }

    auto *chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setTitle(m_titolo);
    chart->setTitleFont(m_fontTitolo);
    chart->legend()->setVisible(m_legenda);
    chart->legend()->setFont(m_fontCategorie);
    chart->legend()->setAlignment(m_posLegenda == LegendaSotto ? Qt::AlignBottom
                                  : m_posLegenda == LegendaSopra ? Qt::AlignTop
                                  : m_posLegenda == LegendaSinistra ? Qt::AlignLeft
                                                                    : Qt::AlignRight);
    QFont axisTitleFont = m_fontCategorie;
    axisTitleFont.setBold(true);

    auto *asseY = new QValueAxis;
    asseY->setTitleText(m_assi.value(1));
    asseY->setTitleFont(axisTitleFont);
    asseY->setLabelsFont(m_fontCategorie);
    if (m_coloriGriglia.contains(1))
        asseY->setGridLineColor(ColoreVb(m_coloriGriglia.value(1)));
    chart->addAxis(asseY, Qt::AlignLeft);

    QAbstractAxis *asseX = nullptr;
    QValueAxis *asseLinee = nullptr; // the X scale the "&Linee" lines use
    double minY = 0, maxY = 0;
    bool anyY = false;
    auto track = [&](double y) {
        minY = anyY ? std::min(minY, y) : y;
        maxY = anyY ? std::max(maxY, y) : y;
        anyY = true;
    };

    if (xy) {
        auto *ax = new QValueAxis;
        asseX = ax;
        asseLinee = ax;
        double minX = 0, maxX = 1;
        bool anyX = false;
        for (int k = 1; k <= t.serie.size(); ++k) {
            if (SeriesHidden(k))
                continue;
            const ChartData::Serie &s = t.serie[k - 1];
            auto *ls = new QLineSeries;
            ls->setName(nomeSerie(k, t));
            QPen pen(coloreSerie(k));
            pen.setWidthF(m_spessori.value(k, 1.0));
            ls->setPen(pen);
            for (int i = 0; i < s.x.size(); ++i) {
                ls->append(s.x[i], s.y[i]);
                minX = anyX ? std::min(minX, s.x[i]) : s.x[i];
                maxX = anyX ? std::max(maxX, s.x[i]) : s.x[i];
                anyX = true;
                track(s.y[i]);
            }
            chart->addSeries(ls);
        }
        if (maxX <= minX)
            maxX = minX + 1;
        ax->setRange(minX, maxX);
        ax->applyNiceNumbers();
        ax->setLabelFormat(QStringLiteral("%g"));
        chart->addAxis(ax, Qt::AlignBottom);
        for (QAbstractSeries *s : chart->series()) {
            s->attachAxis(ax);
            s->attachAxis(asseY);
        }
    } else {
        QAbstractBarSeries *bars = m_pila ? static_cast<QAbstractBarSeries *>(new QStackedBarSeries)
                                          : static_cast<QAbstractBarSeries *>(new QBarSeries);
        QVector<double> somme(categorie.size(), 0.0);
        QVector<double> negativi(categorie.size(), 0.0);
        for (int k = 1; k <= t.serie.size(); ++k) {
            if (SeriesHidden(k))
                continue;
            auto *set = new QBarSet(nomeSerie(k, t));
            set->setColor(coloreSerie(k));
            set->setBorderColor(coloreSerie(k).darker(130));
            const ChartData::Serie &s = t.serie[k - 1];
            for (int i = 0; i < s.y.size(); ++i) {
                set->append(s.y[i]);
                if (m_pila) {
                    (s.y[i] >= 0 ? somme[i] : negativi[i]) += s.y[i];
                } else {
                    track(s.y[i]);
                }
            }
            bars->append(set);
        }
        if (m_pila)
            for (int i = 0; i < somme.size(); ++i) {
                track(somme[i]);
                track(negativi[i]);
            }
        bars->setBarWidth(0.7);
        chart->addSeries(bars);
        auto *ax = new QBarCategoryAxis;
        ax->append(etichette);
        // The labels kept have room enough; cut, they would read as "...".
        ax->setTruncateLabels(false);
        asseX = ax;
        chart->addAxis(ax, Qt::AlignBottom);
        bars->attachAxis(ax);
        bars->attachAxis(asseY);
        track(0);
    }
    asseX->setTitleText(m_assi.value(0));
    asseX->setTitleFont(axisTitleFont);
    asseX->setLabelsFont(m_fontCategorie);
    if (m_coloriGriglia.contains(0))
        asseX->setGridLineColor(ColoreVb(m_coloriGriglia.value(0)));

    // The "&Linee" lines over series 1.
    if ((m_linee[0] || m_linee[1] || m_linee[2]) && !t.serie.isEmpty()) {
        const ChartData::Serie &s = t.serie[0];
        const ChartData::Linee l = ChartData::linee(s.x, s.y);
        if (l.valide) {
            if (!asseLinee) {
                asseLinee = new QValueAxis;
                asseLinee->setRange(0.5, s.x.size() + 0.5);
                asseLinee->setVisible(false);
                chart->addAxis(asseLinee, Qt::AlignTop);
            }
            const double x0 = xy ? asseLinee->min() : 0.5;
            const double x1 = xy ? asseLinee->max() : s.x.size() + 0.5;
            auto add = [&](const QString &nome, QColor c, double ya, double yb) {
                auto *ls = new QLineSeries;
                ls->setName(nome);
                QPen pen(c);
                pen.setWidthF(1.5);
                pen.setStyle(Qt::DashLine);
                ls->setPen(pen);
                ls->append(x0, ya);
                ls->append(x1, yb);
                chart->addSeries(ls);
                ls->attachAxis(asseLinee);
                ls->attachAxis(asseY);
                track(ya);
                track(yb);
            };
            if (m_linee[0])
                add(QStringLiteral("Massimo"), QColor(200, 0, 0), l.massimo, l.massimo);
            if (m_linee[1])
                add(QStringLiteral("Media"), QColor(0, 140, 0), l.media, l.media);
            if (m_linee[2])
                add(QStringLiteral("Regressione"), QColor(120, 0, 160), l.a + l.b * x0, l.a + l.b * x1);
        }
    }
    if (!anyY) {
        minY = 0;
        maxY = 1;
    }
    if (maxY <= minY)
        maxY = minY + 1;
    asseY->setRange(std::min(0.0, minY), maxY + (maxY - std::min(0.0, minY)) * 0.05);
    asseY->applyNiceNumbers();
    asseY->setLabelFormat(QStringLiteral("%g"));

    QChart *old = m_view->chart();
    m_view->setChart(chart);
    delete old;
    m_stack->setCurrentWidget(m_view);
}

QImage ChartControl::immagine()
{
    if (m_pendente)
        Refresh();
    QWidget *w = m_stack->currentWidget();
    if (w->size() != size())
        w->resize(size());
    return w->grab().toImage();
}

void ChartControl::EditCopy()
{
    QApplication::clipboard()->setImage(immagine());
}

bool ChartControl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(event);
        auto *w = qobject_cast<QWidget *>(watched);
        const int b = me->button() == Qt::LeftButton ? 1 : me->button() == Qt::RightButton ? 2 : 4;
        emit MouseDown(b, w ? w->mapTo(this, me->position().toPoint()) : QPoint());
    }
    return QWidget::eventFilter(watched, event);
}
