// The chart control of the chart window: bars (2-D, stacked or side by side, and a 3-D
// look), XY lines, titles, legend, series pens, and the maximum, mean and regression lines
// over the first series. Qt Charts draws the 2-D forms; the 3-D bars are painted here.
#pragma once

#include "chartdata.h"

#include <QFont>
#include <QImage>
#include <QMap>
#include <QWidget>

#include <cstdint>

class QChartView;
class QStackedLayout;
class Barre3D;

class ChartControl : public QWidget
{
    Q_OBJECT

public:
    // Chart types (the control's values).
    enum Tipo { Barre3DTipo = 0, Barre2DTipo = 1, XYTipo = 16 };
    // Legend places (the control's location values).
    enum Posizione { LegendaSopra = 1, LegendaSinistra = 3, LegendaDestra = 4,
                     LegendaSotto = 6 };
    // The "&Linee" lines.
    enum Linea { LineaMassimo = 0, LineaMedia = 1, LineaRegressione = 2 };

    explicit ChartControl(QWidget *parent = nullptr);
    ~ChartControl() override;

    void ClearData();
    void setChartData(const DatiGrafico &dati);
    [[nodiscard]] const DatiGrafico &chartData() const { return m_dati; }
    [[nodiscard]] ChartData::Tabella tabella() const;

    [[nodiscard]] int chartType() const { return m_tipo; }
    void setChartType(int tipo);

    [[nodiscard]] QString TitleText() const { return m_titolo; }
    void setTitleText(const QString &t);
    void setTitleFont(const QFont &f);
    // Axis 0 X (categories), 1 Y (values).
    [[nodiscard]] QString AxisTitle(int asse) const { return m_assi.value(asse); }
    void setAxisTitle(int asse, const QString &t);
    void setGridLineColor(int asse, std::uint32_t colour);

    // Row and column labels, 1-based over the plotted rows and the data columns; a column
    // label names its series (in an XY chart the pair the column belongs to).
    void setRowLabel(int riga, const QString &t);
    void setColumnLabel(int colonna, const QString &t);
    [[nodiscard]] QString ColumnLabel(int colonna) const;
    [[nodiscard]] QString RowLabel(int riga) const { return m_etichetteRighe.value(riga); }

    // Series are numbered from 1.
    [[nodiscard]] int seriesCount() const;
    void setSeriesPenWidth(int serie, double width);
    void setSeriesColor(int serie, std::uint32_t colour);
    void setSeriesHidden(int serie, bool hidden);
    [[nodiscard]] bool SeriesHidden(int serie) const { return m_nascoste.value(serie, false); }
    [[nodiscard]] std::uint32_t seriesColor(int serie) const;

    [[nodiscard]] bool Stacking() const { return m_pila; }
    void setStacking(bool on);
    [[nodiscard]] bool ShowLegend() const { return m_legenda; }
    void setShowLegend(bool on);
    void setLegendLocation(int where);
    // Face of every chart text, and the font of the category labels.
    void setFontName(const QString &face);
    void setCategoryFont(const QFont &f);

    [[nodiscard]] bool linea(int k) const { return m_linee[k]; }
    void setLinea(int k, bool on);

    // The chart as a picture, and on the clipboard (EditCopy).
    [[nodiscard]] QImage immagine();
    void EditCopy();
    // Builds the chart now instead of at the next event turn.
    void Refresh();

    // Every how many categories a label is written so that labels as wide as
    // larghezzaEtichetta never overlap along larghezzaAsse pixels (1: every one).
    [[nodiscard]] static int passoEtichette(int categorie, int larghezzaEtichetta, int larghezzaAsse);

signals:
    // A press on the chart: button 1 left, 2 right; position in the control's pixels.
    void MouseDown(int button, const QPoint &pos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void aggiorna();
    void costruisci();
    [[nodiscard]] QString nomeSerie(int serie, const ChartData::Tabella &t) const;
    [[nodiscard]] QColor coloreSerie(int serie) const;
    // The row labels of the chart, one per category.
    [[nodiscard]] QStringList categorie(const ChartData::Tabella &t) const;
    // The step of the category labels at the present width.
    [[nodiscard]] int passoAttuale(const QStringList &categorie) const;

    QStackedLayout *m_stack = nullptr;
    QChartView *m_view = nullptr;
    Barre3D *m_3d = nullptr;
    DatiGrafico m_dati;
    int m_tipo = Barre2DTipo;
    QString m_titolo;
    QFont m_fontTitolo;
    QFont m_fontCategorie;
    QString m_face;
    QMap<int, QString> m_assi;
    QMap<int, std::uint32_t> m_coloriGriglia;
    QMap<int, QString> m_etichetteRighe;
    QMap<int, QString> m_etichetteColonne;
    QMap<int, double> m_spessori;
    QMap<int, std::uint32_t> m_colori;
    QMap<int, bool> m_nascoste;
    bool m_pila = false;
    bool m_legenda = false;
    int m_posLegenda = LegendaDestra;
    bool m_linee[3] = {false, false, false};
    bool m_pendente = false;
    int m_passo = 1; // the label step of the chart built last
};
