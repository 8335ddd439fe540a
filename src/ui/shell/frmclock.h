// The desktop clock: an analogue clock floating over the desktop, always on top, of which
// only the dial marks, the hands and the hub are seen (and take the mouse). Dragged by its
// hub, closed by the mark at two o'clock; its place is kept in [Generale] "OrologioX"/"Y".
#pragma once

#include <QPoint>
#include <QWidget>

#include <functional>

class QTimer;

class frmclock : public QWidget
{
    Q_OBJECT

public:
    explicit frmclock(QWidget *mainWindow = nullptr);
    ~frmclock() override;

    // The client size: 4920 x 5460 twips.
    static QSize dimensione();

    // The seconds since midnight the hands show (tests move the clock); local clock by default.
    using Orologio = std::function<int()>;
    void impostaOrologio(Orologio orologio);
    [[nodiscard]] int secondiMostrati() const { return m_secondi; }
    QTimer *Timer1 = nullptr;

    // Areas in client pixels: the hub (drag) and the close mark.
    [[nodiscard]] static QRect areaSposta();
    [[nodiscard]] static QRect areaChiudi();

signals:
    // The close mark was pressed (the window is closing).
    void chiusoDallUtente();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void aggiorna();
    void aggiornaMaschera();
    void salvaPosizione();

    Orologio m_orologio;
    int m_secondi = -1;
    bool m_trascina = false;
    QPoint m_presa; // where the drag began inside the client area
    bool m_posizioneSalvata = false;
};
