// The chart's data-grid reading rule, the "&Linee" lines and the control's rendering.
#include "support/qtprinters.h"

#include <platform/chartcontrol.h>
#include <platform/chartdata.h>

#include <QApplication>
#include <QChart>
#include <QBarCategoryAxis>
#include <QChartView>
#include <QDir>

#include <gtest/gtest.h>

namespace chartcontrol_test {

TEST(ChartDataTest, LinesOverTheFirstSeries)
{
    const ChartData::Linee l = ChartData::linee({1, 2, 3}, {1, 3, 5});
    ASSERT_TRUE(l.valide);
    EXPECT_DOUBLE_EQ(l.massimo, 5);
    EXPECT_DOUBLE_EQ(l.media, 3);
    EXPECT_DOUBLE_EQ(l.b, 2);
    EXPECT_DOUBLE_EQ(l.a, -1);
    EXPECT_FALSE(ChartData::linee({}, {}).valide);
    const ChartData::Linee flat = ChartData::linee({2, 2}, {4, 6});
    EXPECT_DOUBLE_EQ(flat.b, 0) << "all points on one x: no slope, no division by zero";
    EXPECT_DOUBLE_EQ(flat.a, 5);
}

TEST(ChartDataTest, HeaderRowLabelColumnAndPairs)
{
    struct Case
    {
        const char *what;
        DatiGrafico dati;
        bool xy;
        bool intestazione, etichette;
        int serie, punti;
    };
    const QVariant E;
    const Case cases[] = {
        {"row 0 empty is not plotted", {{E, E}, {1, 2}, {2, 3}}, true, true, false, 1, 2},
        {"numeric row 0 is plotted", {{0, 0}, {1, 2}, {2, 3}}, true, false, false, 1, 3},
        {"texts name the series", {{E, "A", "B"}, {"x", 1, 2}, {"y", 3, 4}}, false, true, true, 2, 2},
        {"bars, one column per series", {{1, 2, 3}, {4, 5, 6}}, false, false, false, 3, 2},
        {"xy, columns in pairs", {{1, 2, 3, 4}, {5, 6, 7, 8}}, true, false, false, 2, 2},
    };
    for (const Case &c : cases) {
        const ChartData::Tabella t = ChartData::leggi(c.dati, c.xy);
        EXPECT_EQ(t.intestazione, c.intestazione) << c.what;
        EXPECT_EQ(t.colonnaEtichette, c.etichette) << c.what;
        ASSERT_EQ(t.serie.size(), c.serie) << c.what;
        EXPECT_EQ(t.serie[0].y.size(), c.punti) << c.what;
    }
    const ChartData::Tabella t = ChartData::leggi({{E, "A", "B"}, {"x", 1, "z"}, {"y", E, 4}}, false);
    EXPECT_EQ(t.serie[1].nome, QStringLiteral("B"));
    EXPECT_EQ(t.etichette, (QStringList{"x", "y"}));
    EXPECT_EQ(t.serie[1].y, (QVector<double>{0, 4})) << "text and empty value cells count 0";
    EXPECT_EQ(t.serie[0].y, (QVector<double>{1, 0}));
}

TEST(ChartControlTest, SeriesLabelsAndHiddenSeriesReachTheChart)
{
    ChartControl c;
    c.resize(500, 350);
    c.setChartData({{1, 5}, {2, 3}});
    c.setColumnLabel(2, QStringLiteral("Storico"));
    c.setSeriesHidden(1, true);
    c.setShowLegend(true);
    c.Refresh();
    auto *view = c.findChild<QChartView *>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->chart()->series().size(), 1);
    EXPECT_EQ(c.seriesCount(), 2);
    c.setLinea(ChartControl::LineaMassimo, true);
    c.setChartType(ChartControl::XYTipo);
    c.setSeriesHidden(1, false);
    c.Refresh();
    EXPECT_EQ(view->chart()->series().size(), 2) << "one XY series and the maximum line";
    EXPECT_FALSE(c.immagine().isNull());
}

// Ninety bars: every label written is whole and none overlaps the next; at a larger width
// more of them are written, and a few bars keep all their labels.
TEST(ChartControlTest, CrowdedCategoryLabelsAreThinnedNotCut)
{
    EXPECT_EQ(ChartControl::passoEtichette(90, 20, 1800), 1);
    EXPECT_EQ(ChartControl::passoEtichette(90, 20, 450), 4);
    EXPECT_EQ(ChartControl::passoEtichette(90, 20, 0), 1);
    EXPECT_EQ(ChartControl::passoEtichette(3, 500, 10), 3);

    ChartControl c;
    DatiGrafico dati;
    for (int n = 1; n <= 90; ++n)
        dati.append({double(n % 17), double(n % 5)});
    c.setChartData(dati);
    for (int n = 1; n <= 90; ++n)
        c.setRowLabel(n, QString::number(n));
    c.setShowLegend(true);
    auto *view = c.findChild<QChartView *>();
    ASSERT_NE(view, nullptr);
    c.show();
    auto scritte = [&](int larghezza) {
        c.resize(larghezza, 400);
        c.Refresh();
        QApplication::processEvents();
        auto *asse = qobject_cast<QBarCategoryAxis *>(view->chart()->axes(Qt::Horizontal).value(0));
        EXPECT_NE(asse, nullptr);
        QStringList l;
        if (!asse)
            return l;
        EXPECT_EQ(asse->count(), 90);
        EXPECT_FALSE(asse->truncateLabels());
        for (const QString &e : asse->categories()) {
            if (!e.trimmed().isEmpty())
                l << e;
        }
        const QFontMetrics fm(asse->labelsFont());
        const double posto = double(view->chart()->plotArea().width()) / 90 * (90.0 / l.size());
        for (const QString &e : l)
            EXPECT_LT(fm.horizontalAdvance(e), posto) << e.toStdString() << " at width " << larghezza;
        return l;
    };
    const QStringList stretta = scritte(600);
    ASSERT_FALSE(stretta.isEmpty());
    EXPECT_LT(stretta.size(), 90);
    EXPECT_EQ(stretta.first(), QStringLiteral("1"));
    const QStringList larga = scritte(2400);
    EXPECT_GT(larga.size(), stretta.size());

    ChartControl pochi;
    pochi.resize(600, 400);
    pochi.setChartData({{1}, {2}, {3}});
    pochi.Refresh();
    auto *v = pochi.findChild<QChartView *>();
    auto *asse = qobject_cast<QBarCategoryAxis *>(v->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(asse, nullptr);
    EXPECT_EQ(asse->categories(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

} // namespace chartcontrol_test
