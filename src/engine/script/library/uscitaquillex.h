// Where the function library of the scripts shows what it produces: the output and debug
// panes of the script window, charts, the message strip, the choosers and the keys. The
// script window (and any other host) implements it; the tests use a recording one.
#pragma once

#include "resocontogiocate.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

// A chart asked for by a script: the script's two-dimensional array, first index the row
// (point or category), second the column; cells are numbers (double) or texts.
struct GraficoQuillex
{
    QList<QList<QVariant>> celle;
    bool xy = true;     // an XY chart (with the "&Linee" menu), else 2-D bars
    bool inPila = false;
    QString titolo;
    QString titoloX;
    QString titoloY;
    QString didascalia;                 // the window's caption (empty: the title)
    int spessore = 3;                   // pen width of the first series
    std::uint32_t coloreGriglia = 0xDEDEDE; // grid lines of both axes, blue-green-red
};

class UscitaQuillex
{
public:
    virtual ~UscitaQuillex() = default;
    // Appends text to the output pane; colour in blue-green-red order (0 black).
    virtual void scrivi(const QString &testo, std::uint32_t colore, bool grassetto) = 0;
    // Appends text to the debug pane.
    virtual void errore(const QString &testo) = 0;
    // Opens a new chart window.
    virtual void grafico(const GraficoQuillex &grafico) = 0;
    // Opens a play report window beside the calling window (while the plays table is on).
    virtual void resoconto(const ResocontoGiocate::Resoconto &) {}
    // Shows the message strip with a text (empty: the default text).
    virtual void messaggio(const QString &testo) = 0;
    // Advances the strip's bar to v within i..f; true when the user asked to stop (Esc).
    virtual bool avanzamento(double i, double f, double v) = 0;
    // The wheel chooser: 0 when cancelled, else the entry chosen, 1..10 Bari..Venezia,
    // 11 the Nazionale.
    virtual int scegliRuota() = 0;
    // The number picker of a game: the confirmed formation text, nullopt when cancelled.
    virtual std::optional<QString> scegliNumeri(int gioco) = 0;
    // Sends keystrokes to the program's own focused widget.
    virtual void sequenzaTasti(const QString &tasti) = 0;
};
