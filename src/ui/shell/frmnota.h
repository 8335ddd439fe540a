// A desktop note: a borderless child of the main window's MDI area with a title bar to drag
// it by, a text, the creation moment and a size grip. Every change goes at once to the list
// of notes (GestoreNote) by the note's id; the window never touches the list itself.
#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <cstdint>

class GestoreNote;
class QLabel;
class QMdiSubWindow;
class QPlainTextEdit;
class QToolButton;

class frmNota : public QWidget
{
    Q_OBJECT

public:
    explicit frmNota(GestoreNote *gestore, QWidget *parent = nullptr);

    // The id of the note this window shows; 0 while the window is being filled.
    std::int32_t idNota = 0;

    QToolButton *cmdOpt = nullptr;
    QToolButton *CmdLeggi = nullptr;
    QLabel *lbltitolo = nullptr;
    QToolButton *CmdTrash = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;

    // The frame the window lives in (the MDI child), or the window itself without one.
    [[nodiscard]] QWidget *cornice() const;

    // The note's background colour (0x00BBGGRR) and title.
    void impostaColore(std::int32_t colore);
    void impostaTitolo(const QString &titolo);

    // Called once the window sits in its frame: the frame's moves and resizes are recorded
    // and it keeps the smallest size of a note.
    void aggancia();

    // Smallest size of a note, twips.
    static constexpr int kLarghezzaMinima = 1400;
    static constexpr int kAltezzaMinima = 800;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void testoCambiato();
    void registraGeometria();
    void cestina();
    void disponi();

    GestoreNote *m_gestore = nullptr;
    bool m_sposta = false;
    QPoint m_scarto;      // frame position minus the pointer's global position
    bool m_ridimensiona = false;
    QPoint m_inizioGrip;  // pointer's global position at the start of a resize
    QSize m_dimensioneIniziale;
};
