// The start-up window: the program's picture, its version and a status line, shown while
// the user tables are read and the interface is prepared.
#pragma once

#include <QWidget>

#include <array>

class QLabel;

class frmsplashw : public QWidget
{
    Q_OBJECT

public:
    explicit frmsplashw(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label2 = nullptr;
    std::array<QLabel *, 2> Label4{};
    QLabel *Label3 = nullptr;
    QLabel *Label1 = nullptr;

    // Created, centred on the screen, shown and drawn at once (the start-up does not yield
    // before its next step). The window deletes itself when closed.
    static frmsplashw *avvia();
    // The status line ("Lettura configurazione...", "Inizializzazione interfaccia..."),
    // drawn at once.
    void stato(const QString &testo);
    // The status text of a string-table entry: 1506 "Lettura configurazione...", 1507
    // "Inizializzazione interfaccia...".
    void stato(int idTesto);
    // Closes the window after a while (the start-up leaves it up 1.5 s), without blocking.
    void chiudiTra(int millisecondi);

    // The program's picture, drawn by the program.
    static QPixmap immagine(const QSize &dimensione);

protected:
    void paintEvent(QPaintEvent *event) override;
};
