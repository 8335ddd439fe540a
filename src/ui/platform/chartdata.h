// How the chart reads its data grid, and the "&Linee" lines over a series. Plain
// computations, kept apart from the chart widget so they are checked without drawing.
#pragma once

#include <QStringList>
#include <QVariant>
#include <QVector>

// A data grid: first index rows (points or categories), second index columns.
using DatiGrafico = QVector<QVector<QVariant>>;

namespace ChartData {

struct Serie
{
    QString nome;      // from the first row's text, or the caller's column label
    QVector<double> x; // XY: the X column; bars: 1, 2, 3 ...
    QVector<double> y;
};

struct Tabella
{
    QStringList etichette; // one label per plotted row (text of the first column or empty)
    QVector<Serie> serie;
    bool intestazione = false;      // row 0 is a header, not plotted
    bool colonnaEtichette = false;  // column 0 labels the rows, not a series
};

// Reads a data grid. Bars: every column is one series. XY: columns in pairs (X, Y) per
// series. A first column holding text labels the rows; a first row whose cells are all
// empty or text is a header (its texts name the series); other empty or non-numeric
// value cells count 0.
[[nodiscard]] Tabella leggi(const DatiGrafico &dati, bool xy);

// The value of a cell (0 when empty or not a number), and whether it is a number.
[[nodiscard]] double valore(const QVariant &v, bool *numero = nullptr);

struct Linee
{
    double massimo = 0;     // the largest Y
    double media = 0;       // the mean of the Y values
    double a = 0, b = 0;    // least squares y = a + b x
    bool valide = false;    // false without points
};

[[nodiscard]] Linee linee(const QVector<double> &x, const QVector<double> &y);

} // namespace ChartData
