// frmSpace ("Spaziometria"): the draws of a game drawn as bands on the window's persistent
// picture, the bottom band at the scroll bar's draw; hovering shows a draw in the main
// window's strip; the line tool measures distances in draws, the freehand, rectangle and
// circle tools leave marks in the pen colour until the next drawing; the picture is saved as
// BMP, JPEG or GIF.
#pragma once

#include <platform/finestrafiglia.h>

#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>

#include <functional>

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QScrollBar;
class QToolBar;
class QToolButton;
class cl_archivio;
class tipog;

class frmSpace : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmSpace(QWidget *parent = nullptr);
    ~frmSpace() override;

    static QString paginaAiuto();

    enum Strumento { Retta = 0, Libera = 1, Rettangolo = 2, Cerchio = 3 };

    // Sets the window up for a game: lists, caption, the scroll range of its archive (up to
    // its finric), the picture.
    void impostaGioco(int gioco);
    [[nodiscard]] int gioco() const { return m_gioco; }
    // Draws the picture whose bottom band is draw e; the marks go.
    void disegna(int e);
    // The picture, marks included.
    [[nodiscard]] const QImage &immagine() const { return m_immagine; }
    // The bands of the surface now.
    [[nodiscard]] int righe() const;
    [[nodiscard]] Strumento strumento() const;
    void scegliStrumento(Strumento s);
    [[nodiscard]] QColor colorePenna() const { return m_penna; }
    void setColorePenna(const QColor &c);
    // Writes the picture by the file's extension (bmp, jpg, jpeg, gif, any case); false, with
    // a message, when nothing was written.
    bool salvaFile(const QString &percorso);
    // The save dialog, then salvaFile.
    void salvaDisegno();

    // The pointer over the surface, in twips from its top left (the mouse handlers).
    void premi(QPointF twips, Qt::MouseButton b);
    void muovi(QPointF twips, Qt::MouseButtons b);
    void rilascia(QPointF twips, Qt::MouseButton b);

    QWidget *superficie = nullptr;
    QToolBar *Toolbar1 = nullptr;
    QToolButton *Command1 = nullptr;
    tipog *tipog1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QCheckBox *chkjolly = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QActionGroup *strumenti = nullptr;
    QAction *azionePulisci = nullptr;
    QAction *azioneSalva = nullptr;

    // The guides over the picture (pixels), shown while a tool drags.
    struct Guide
    {
        bool linea = false, rettangolo = false, cerchio = false;
        QLineF segmento;
        QRectF riquadro{QPointF(26, 80), QSizeF(67, 45)};
        QRectF tondo;
    };
    [[nodiscard]] const Guide &guide() const { return m_guide; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ridisegna();
    // The hover information; false when the pointer shows no draw.
    bool informa(QPointF twips);
    void segna(const std::function<void(class QPainter &)> &tratto);

    int m_gioco = 0;
    cl_archivio *m_archivio = nullptr;
    QImage m_immagine;
    QColor m_penna{255, 255, 0};
    QPointF m_ancora; // (0, 0) none
    QPointF m_matita;
    Guide m_guide;
};
