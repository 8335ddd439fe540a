// The four floating tool palettes of the main window (frmtoolstat, frmtoolecon,
// frmToolInter, frmtoolsistemi): small tool windows with a bar of picture buttons that open
// the windows of one area of the program. Each is switched by a check button of the main
// toolbar, keeps its place in the settings and reopens at start-up when it was open at exit.
#pragma once

#include <shell/tabellepalette.h>

#include <QList>
#include <QWidget>

#include <functional>

class QToolButton;
class kvmain;

// A toolbar that wraps its buttons into as many rows as its width needs.
class BarraPalette : public QWidget
{
    Q_OBJECT

public:
    explicit BarraPalette(QWidget *parent = nullptr);

    QToolButton *aggiungi(const QString &chiave, const QString &tooltip, const QIcon &icona);
    [[nodiscard]] const QList<QToolButton *> &pulsanti() const { return m_pulsanti; }
    // The size of one button's cell.
    [[nodiscard]] QSize cella() const;
    // The height that shows every button at that width, and the rows it takes.
    [[nodiscard]] int altezzaPer(int larghezza) const;
    [[nodiscard]] int righePer(int larghezza) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void disponi();

    QList<QToolButton *> m_pulsanti;
};

class PaletteStrumenti : public QWidget
{
    Q_OBJECT

public:
    PaletteStrumenti(TabellePalette::Tipo tipo, kvmain &principale);

    [[nodiscard]] TabellePalette::Tipo tipo() const { return m_tipo; }
    [[nodiscard]] BarraPalette *Toolbar1() const { return m_barra; }
    [[nodiscard]] QToolButton *pulsante(const QString &chiave) const;
    // Brings every button in line with what it opens (menu item enabled, command set,
    // calculator installed).
    void aggiornaPulsanti();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void clic(const TabellePalette::Pulsante &p);
    void aggiornaPulsante(QToolButton *b, const TabellePalette::Pulsante &p);
    void avviaCalcolatrice();
    bool tastoAiuto(QEvent *event);

    TabellePalette::Tipo m_tipo;
    kvmain &m_principale;
    BarraPalette *m_barra = nullptr;
};

// Connects the main toolbar's four palette buttons ("statistiche", "economia", "giochi",
// "sistemi") of the main window: pressed opens the palette, released closes it.
void InstallaPalette(kvmain &finestra);
// Start-up: presses the buttons of the palettes open at the last exit and opens them, the
// statistics, economy and games palettes (RipristinaPalette) and, after the clock, magnifier
// and draws browser, the systems palette (RipristinaPaletteSistemi).
void RipristinaPalette(kvmain &finestra);
void RipristinaPaletteSistemi(kvmain &finestra);
// Opens or closes a palette as its toolbar button does, setting the button.
void ApriPalette(kvmain &finestra, TabellePalette::Tipo tipo);
void ChiudiPalette(kvmain &finestra, TabellePalette::Tipo tipo);
// The open palette of a kind; nullptr when closed.
[[nodiscard]] PaletteStrumenti *PaletteAperta(kvmain &finestra, TabellePalette::Tipo tipo);

// The command of a palette button that no menu item runs (by button key: "se", "superena",
// "poste"), or one that replaces the menu item's; it gets the palette as owner. A button
// without a command and without an enabled menu item stays disabled. An empty function
// removes the command.
using AperturaPalette = std::function<void(QWidget *palette)>;
void ImpostaAperturaPalette(const QString &chiave, AperturaPalette apertura);
