// frmOmog ("Gruppi Omogenei"): delays, records and frequencies of the groups of a number class
// for a sorte, on the Lotto (the selected wheels together or each apart with a combined
// block), the SuperEnalotto, the 10eLotto and SiVinceTutto, over the flagged positions; a
// stacked bar chart of current delay and record per group.
#pragma once

#include <stats/classes/gruppiomogenei.h>
#include <stats/delays2/finestrastatistica.h>

#include <QList>

class QCheckBox;
class QComboBox;
class frmGrafico;
class vqButtons_H;

class frmOmog : public FinestraStatistica
{
    Q_OBJECT

public:
    explicit frmOmog(QWidget *parent = nullptr);
    ~frmOmog() override;

    static QString paginaAiuto();
    // The first game of 0..3 the window may take: the main window's current one when it is
    // among them, else the first enabled one; -1 when none of them is enabled.
    [[nodiscard]] static int giocoIniziale(int corrente);

    // The game of the window (the palette's key sets the Lotto).
    Q_INVOKABLE void setGioco(int ngioco);

    QComboBox *Combo1 = nullptr;    // Tabella: the class
    QComboBox *Combo2 = nullptr;    // Sorte
    QCheckBox *chkruosep = nullptr; // Ruote Separate
    QCheckBox *Check1 = nullptr;    // Evidenzia Massimi
    vqButtons_H *cmdPos = nullptr;  // Posizioni

    [[nodiscard]] const QList<bool> &posizioni() const { return m_posizioni; }
    // The positions dialog (asked again while refused; cancelled: the flags stay).
    void scegliPosizioni();
    // The chart of the table shown; for the table by wheel, of the block named (the chooser's
    // answer; empty asks for it). Null when nothing is drawn.
    frmGrafico *graficoGruppi(const QString &blocco = QString());
    [[nodiscard]] bool tabellaPerRuota() const { return m_perRuota; }
    // Status panel 2: the flagged positions.
    [[nodiscard]] QString statoPosizioni() const;

protected:
    void giocoImpostato() override;
    bool controlla() override;
    bool calcola(Progress &progresso) override;
    void grafico() override;

private:
    void tabellaGruppi(const GruppiOmogenei::Risultato &r, int classe);
    void tabellaRuote(const GruppiOmogenei::Risultato &r, int classe);

    QList<bool> m_posizioni;
    class QLabel *m_pannello2 = nullptr;
    bool m_perRuota = false;
};
