// The draws browser ("Minibrowser Estrazioni"): a small frameless floating window showing one
// draw of one game as text, moved through the archive with a scroll bar, with going to a draw
// by number or date, copying, reading aloud and closing. It is dragged by its background.
#pragma once

#include <QWidget>

class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class tipog;

class mini : public QWidget
{
    Q_OBJECT

public:
    explicit mini(QWidget *parent = nullptr);

    QScrollBar *VScroll1 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QLabel *Label1 = nullptr;
    tipog *tipog1 = nullptr;
    QPushButton *CmdVaia = nullptr;
    QPushButton *CmdVaiAData = nullptr;
    QPushButton *CmdCopy = nullptr;
    QPushButton *cmdLeggi = nullptr;
    QPushButton *CmdClose = nullptr;

    [[nodiscard]] int gioco() const { return m_gioco; }
    // Makes the game the browser's: its last draw of the search range, and the main window's
    // current game.
    Q_INVOKABLE void setGioco(int ng);
    // Shows the draw at the scroll bar.
    Q_INVOKABLE void mostra();
    // Goes to the draw a typed answer names; false (after the message) when it names none.
    bool vaiANumero(const QString &risposta);
    // Goes to the draw of a date (or one a day away); false (after the message) when none.
    bool vaiAData(const QDate &data);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void trascina();
    int m_gioco = 0;
};

// The browser: the open one raised, or a new one on the game. The button, when given, stays
// pressed while the browser is open.
mini *ApriMiniBrowser(int gioco, QAbstractButton *pulsante = nullptr);
// Closes the open browser, if any.
void ChiudiMiniBrowser();
// Reopens the browser on its last game when it was open at the last exit ([Generale]
// "Minibrowser" > 0, "GiocoMinibrowser").
void RipristinaMiniBrowser(QAbstractButton *pulsante);
