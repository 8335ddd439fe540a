// Base of the windows that live as children of the main window's MDI area: a new instance
// per use, shown not modal. Geometry in twips (of the child window's frame), F1 opens
// paginahelp, Show() puts the window into the MDI area (a top-level window without one).
#pragma once

#include <QPointer>
#include <QWidget>

class QMdiArea;
class QMdiSubWindow;
class QTableView;

class FinestraFiglia : public QWidget
{
    Q_OBJECT

public:
    explicit FinestraFiglia(QWidget *parent = nullptr);

    // Help page opened by F1 when not empty.
    QString paginahelp;

    [[nodiscard]] QString Caption() const { return windowTitle(); }
    void setCaption(const QString &c) { setWindowTitle(c); }

    [[nodiscard]] int Top() const;
    [[nodiscard]] int Left() const;
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    void setTop(int twips);
    void setLeft(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    // 0 normal, 1 minimised, 2 maximised.
    [[nodiscard]] int WindowState() const;
    void setWindowState(int state);

    // Shows the window, not modal, in the main window's MDI area when there is one, grown
    // (never shrunk) to the size its layout asks for and to the columns of its shown tables.
    void Show();
    // Centres the window in the MDI area (or on the screen without one).
    void centra();
    // Grows the frame until the window's layout has the room it asks for, never shrinking
    // it: for controls shown after opening, since an MDI child window does not grow by itself
    // (a top-level window does) and squeezes the controls instead.
    void cresciFinoAlMinimo();
    // Grows the frame, never past the area (or the screen) that holds the window, until the
    // window has the size its layout asks for and `griglia`, when given, shows every column
    // and row whole; never shrinks it. For windows whose content is wider or taller than
    // their opening size.
    void cresciAlContenuto(const QTableView *griglia = nullptr);
    // Grows the frame's width, never past the area (or the screen), until every column of
    // `griglia` shows; never shrinks it. A grid calls it when its columns grow.
    void allargaAlleColonne(const QTableView &griglia);
    // Asks Show() to open the window at the size of its content with `griglia` whole too.
    void apriAlContenuto(const QTableView *griglia = nullptr);
    // The widget that carries the frame: the MDI child window or this window.
    [[nodiscard]] QWidget *cornice() const;
    [[nodiscard]] QMdiSubWindow *subWindow() const { return m_sub; }

    // The main window's MDI area; nullptr when there is no main window.
    [[nodiscard]] static QMdiArea *areaMdi();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Puts the window into the MDI area without showing it (load).
    void carica();

private:
    // The room the window may take: the MDI area's or the screen's, empty when none.
    [[nodiscard]] QRect spazio() const;
    // Resizes the frame to hold the window at `voluta`, kept within `spazio`.
    void ridimensiona(QSize voluta, const QRect &spazio);

    QMdiSubWindow *m_sub = nullptr;
    bool m_alContenuto = false;
    QPointer<const QTableView> m_grigliaIntera;
};
