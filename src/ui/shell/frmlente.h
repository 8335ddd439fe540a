// The screen magnifier Zoom: a small window above all others that shows, enlarged, the screen
// around the mouse pointer. Where the display server does not let programs read the screen
// (offscreen, most Wayland sessions) the lens says so instead of showing a picture.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QTimer;
class QToolBar;

// The lens picZ: the enlarged picture (or the refusal text) and the zoom text.
class LenteZoom : public QWidget
{
    Q_OBJECT

public:
    explicit LenteZoom(QWidget *parent = nullptr);
    void mostraImmagine(const QImage &immagine, const QString &testoZoom);
    void mostraRifiuto(const QString &messaggio);
    [[nodiscard]] const QImage &immagine() const { return m_immagine; }
    [[nodiscard]] QString rifiuto() const { return m_rifiuto; }

signals:
    void premuto(QPoint globale);
    void trascinato(QPoint globale);
    void rilasciato();
    void doppioClic();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QImage m_immagine;
    QString m_testoZoom;
    QString m_rifiuto;
};

class Zoom : public QWidget
{
    Q_OBJECT

public:
    // Loads: zoom factor, size and place from [Generale] "Lentez", "Lentew", "Lenteh",
    // "Lentey", "Lentex" (twips), topmost; the timer starts.
    explicit Zoom(QWidget *parent = nullptr);

    // The zoom factor becomes the value, the source size follows, the lens is redrawn.
    void ZoomReset(double ZoomValue);
    // One redraw: the screen around the pointer, stretched onto the lens.
    void AggiornaLente();
    // A toolbar choice by key: "2x".."5x", "z1_4", "z1_6", "z1_8", "bar", "exit".
    void scelta(const QString &chiave);

    [[nodiscard]] double zoom() const { return m_zoom; }
    [[nodiscard]] LenteZoom *lente() const { return picZ; }
    [[nodiscard]] QToolBar *toolbar() const { return Toolbar1; }

    // The text shown where the screen cannot be read.
    [[nodiscard]] static QString messaggioRifiuto();

    // Reads a screen rectangle (pixels); tests may put their own reader. Empty: the screen's.
    using Cattura = std::function<QPixmap(const QRect &area)>;
    static Cattura impostaCattura(Cattura cattura);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applicaGeometriaTwips(const QRectF &twips);
    [[nodiscard]] QRectF geometriaTwips() const;
    [[nodiscard]] QSizeF schermoTwips() const;

    LenteZoom *picZ = nullptr;
    QToolBar *Toolbar1 = nullptr;
    QTimer *tmrTimer = nullptr;
    double m_zoom = 4;
    QSize m_schermo;
    QPoint m_offset;
    bool m_trascina = false;
};

// The Utility menu's "Lente": a new magnifier unless one is open. The toolbar's button opens
// one every time (nuova = true).
Zoom *ApriLente(QWidget *owner, bool nuova);
