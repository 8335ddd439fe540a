// The chart window: one chart control that fills it, the menus "&Linee", "&Dati" and
// "&Tipo", and the "&Grafico" popup (save, copy, print the chart). A new instance per chart.
#pragma once

#include <platform/chartdata.h>
#include <platform/finestrafiglia.h>

#include <QStringList>
#include <QVariant>

class ChartControl;
class QAction;
class QMenu;
class QMenuBar;

class frmGrafico : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmGrafico(QWidget *parent = nullptr);

    ChartControl *MSChart1 = nullptr;
    QMenuBar *barraMenu = nullptr;
    QMenu *menulinee = nullptr; // "&Linee": Massimo, Media, Regressione lineare
    QMenu *menudati = nullptr;  // "&Dati": five choices of the shown series
    QMenu *menutipo = nullptr;  // "&Tipo": 2D, 3D
    QMenu *menugrafico = nullptr; // popup "&Grafico"
    QAction *mnulinee[3] = {};
    QAction *mnudati[5] = {};
    QAction *mnutipo[2] = {};
    QAction *mnugrafico[3] = {};

    // Shows or hides a menu of the bar.
    static void mostraMenu(QMenu *menu, bool visibile);

    // An XY line chart of the X, Y column pairs of dati; caption, chart title, axis titles.
    void graphxy(const DatiGrafico &dati, const QString &titolof, const QString &sottotitolo,
                 const QString &titoloassex, const QString &titoloassey);
    // A 2-D bar chart: one row per bar group, one column per series; titoli[i] (from 1)
    // labels group i. Hides "&Linee".
    void TracciaBarre(const DatiGrafico &dati, const QStringList &titoli,
                      const QString &sottotitolo);
    // One series of values.
    void TracciaBarre(const QVector<QVariant> &valori, const QStringList &titoli,
                      const QString &sottotitolo);

    // The "&Grafico" actions (shared with the main window's chart menu).
    void salvaImmagine();
    void copiaAppunti();
    void stampa();
    // Chooses a "&Dati" item (1..5): only its series shown, the check mark moved.
    void scegliDati(int voce);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void tipoScelto(int k);
    bool m_centrata = false;
};
