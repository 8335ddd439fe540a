// "Statistiche Tabellone Analitico": the spells and runs of every cell of one Lotto wheel's
// board over the range (StatisticheAnalitico in the core), with the highlight of the delays
// large against their record.
#pragma once

#include <platform/finestrafiglia.h>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class vqButtons_H;

class frmStatAna : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmStatAna(QWidget *parent = nullptr);

    static QString paginaAiuto();
    // The run; false when stopped.
    bool elaboraStatistiche();
    // The highlight with a typed ratio: an empty answer does nothing, a text that is no
    // number is refused with a message.
    bool evidenzia(const QString &risposta);

    QLabel *Text1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QCheckBox *Check1 = nullptr;
    FlexGrid *grid = nullptr;
    vqButtons_H *CmdElabora = nullptr;
    vqButtons_H *CmdTabella = nullptr;
    vqButtons_H *CmdEvidenzia = nullptr;

private:
    // The grid's titles over empty rows, as before any run.
    void grigliaVuota();
};
