// The system monitor frmMonitor: processor load and physical memory, refreshed every 500 ms,
// above the other windows of the desktop.
#pragma once

#include <QWidget>

class CvCaption;
class QLabel;
class QTimer;
class vqButtons_H;

namespace modSystemMonitorSupport {
struct InfoMemoria;
}

// A bar with the percentage written at its top-left corner: the picture boxes of the monitor.
class BarraPercento : public QWidget
{
    Q_OBJECT

public:
    explicit BarraPercento(QWidget *parent = nullptr);
    // Percent; values outside 0..100 draw no (or a full) bar but are written as they are.
    void imposta(double percento);
    [[nodiscard]] double valore() const { return m_valore; }
    [[nodiscard]] QSize sizeHint() const override { return {220, 20}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_valore = 0;
};

class frmMonitor : public QWidget
{
    Q_OBJECT

public:
    explicit frmMonitor(QWidget *parent = nullptr);

    // One tick of Timer1: reads the figures of the system and shows them.
    void aggiorna();
    // Shows the given figures (load -1: the reading failed).
    void mostra(const modSystemMonitorSupport::InfoMemoria &memoria, double carico);

    // Label1(0..2) captions, Label2(0..2) figures: 0 free memory, 1 total memory, 2 load.
    QLabel *Label1[3] = {};
    QLabel *Label2[3] = {};
    BarraPercento *Picture1 = nullptr; // memory in use
    BarraPercento *Picture2 = nullptr; // processor load
    QTimer *Timer1 = nullptr;
    vqButtons_H *cmdOk = nullptr;
    CvCaption *CvCaption1 = nullptr;
};

// Opens a new system monitor (it deletes itself when closed).
frmMonitor *ApriMonitorSistema(QWidget *owner);
