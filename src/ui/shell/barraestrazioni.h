// The draws bar (Picture1): the game selector, the start and end of the active range with
// their arrows, the range picture that can be dragged, and the message strip over it.
#pragma once

#include <shell/logicabarra.h>

#include <QLabel>
#include <QWidget>

#include <array>
#include <functional>

class cl_archivio;
class StrisciaProgresso;
class tipog;
class vqButtons_H;

// picEstremi: the picture of the archive with the active range as a box.
class PicEstremi : public QWidget
{
    Q_OBJECT

public:
    explicit PicEstremi(QWidget *parent = nullptr);

    // The archive shown (nullptr: an empty picture) and its game.
    std::function<cl_archivio *()> archivio;
    std::function<int()> gioco;
    // Decade lines ([Interfaccia] "BarraEstrazioniDiv" = 1).
    bool decenni = false;

    [[nodiscard]] LogicaBarra::Modo modoBarra() const { return m_modo; }
    // stopBarraEstr: ends a hover or drag state.
    void stopBarraEstr();

    // Drawing size in twips (width - 10, height - 10).
    [[nodiscard]] double larghezzaTwips() const;
    [[nodiscard]] double altezzaTwips() const;

signals:
    // The range changed by a drag.
    void intervalloCambiato();
    // A click that is not the end of a drag: the search parameters.
    void cliccato();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    LogicaBarra::Modo m_modo = LogicaBarra::Nessuno;
    LogicaBarra::Presa m_presa;
    bool m_premuto = false;
};

class BarraEstrazioni : public QWidget
{
    Q_OBJECT

public:
    explicit BarraEstrazioni(QWidget *parent = nullptr);

    tipog *tipog1 = nullptr;
    std::array<QLabel *, 4> Image2{};
    vqButtons_H *lblini = nullptr;
    vqButtons_H *lblfin = nullptr;
    PicEstremi *picEstremi = nullptr;
    StrisciaProgresso *pb = nullptr;
    QLabel *Image1 = nullptr;

    // The current game's archive (set by the main window).
    std::function<cl_archivio *()> archivio;

    // Repaints the picture and the captions for the current archive.
    void ridisegna();

signals:
    // The range was changed here (arrows, drag): the main window repaints everything.
    void intervalloCambiato();
    // lblini / lblfin / picture click: the search parameters of the current archive.
    void chiestiParametri();
    // Right button on lblini: the Lotto start presets.
    void chiestiPreset(const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void freccia(int i, int passo);
    void disponi();

    QWidget *m_centro = nullptr;
};
