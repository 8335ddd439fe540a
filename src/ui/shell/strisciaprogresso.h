// The main window's message and progress strip (pb): one line of text over a bar that
// recolours the strip's own pixels as a run advances. It is the Progress of every long
// computation: while a run is on, no user input reaches any window, and Esc stops the run.
// A modal dialog that opens during the run (a message, a question, a file dialog) takes its
// input as usual, under the normal pointer: the run waits for it. A run that goes on while the
// windows take their events (a script) hears of Esc and of a close at once (seguiArresto);
// its window's frame (title bar buttons, system menu) then stays usable, so that it can be
// closed.
#pragma once

#include <platform/progress.h>
#include <shell/striscia.h>

#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class StrisciaProgresso : public QWidget, public Progress
{
    Q_OBJECT

public:
    explicit StrisciaProgresso(QWidget *parent = nullptr);
    ~StrisciaProgresso() override;

    // kvmain.msgShow: an empty text becomes "elabincorso" (also in the caller's variable).
    void msgShow(QString &mess);
    void msgShow(const QString &message) override;
    // kvmain.doPercent: advances the bar; true when Esc was pressed since the last call.
    bool doPercent(double minnum, double maxnum, double valnum) override;
    // kvmain.msgHide: pointer back, strip hidden.
    void msgHide() override;
    void seguiArresto(QObject *finestra, std::function<void(bool chiusura)> ferma) override;
    // kvmain.SoloMessaggio: a single message, over the last run's bar when mantienibarra.
    void SoloMessaggio(const QString &testo, bool mantienibarra);

    [[nodiscard]] bool inCorso() const { return m_inCorso; }
    [[nodiscard]] const QImage &immagine() const { return m_img; }
    [[nodiscard]] const Striscia::Stato &stato() const { return m_stato; }

    // Colours of the strip.
    static constexpr QRgb kBianco = 0xFFFFFFFF;
    static constexpr QRgb kNero = 0xFF000000;
    static constexpr QRgb kLilla = 0xFFAC8DF5; // RGB(172, 141, 245)

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pulisci();
    void scriviTesto(const QString &testo, int y, bool grassetto);
    void ricolora(const Striscia::Colonne &c);
    void aggiornaSchermo();
    // Modal dialogs shown during the run: noted when they show, dropped when they hide.
    void notaDialogo(QObject *watched, QEvent::Type tipo);
    [[nodiscard]] bool perDialogoDellaCorsa(QObject *watched) const;
    void rilasciaDialoghi();
    // Input for the frame of the window of a run followed by seguiArresto.
    [[nodiscard]] bool perCorniceDellaCorsa(QObject *watched, QEvent::Type tipo) const;
    // An object of the window of the run (its own widgets), or any while its frame is the
    // active child window.
    [[nodiscard]] bool nellaFinestraDellaCorsa(QObject *watched) const;
    void avvisaArresto(bool chiusura);

    Striscia::Stato m_stato;
    QImage m_img;
    bool m_inCorso = false;
    bool m_esc = false;
    bool m_cursore = false;
    bool m_bordo = true;
    QElapsedTimer m_ultimoGiro;
    QList<QPointer<QWidget>> m_dialoghi;
    QPointer<QObject> m_finestraCorsa;
    std::function<void(bool)> m_ferma;
};
