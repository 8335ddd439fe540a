// The script library's output on the real windows: the output and debug panes of a script
// window, chart windows, the main window's message strip, the wheel and number choosers and
// keystrokes for the program's own focused widget. Callable from the thread that runs the
// script: output is queued to the window thread, choosers block the run until answered.
// The panes' text from the run's thread waits in one queue with one flush at a time pending
// on the window thread, which takes every piece queued meanwhile; past a bound the run waits
// for the panes. A script writing in an endless loop cannot bury the window's own events
// (Esc among them) under its output.
#pragma once

#include <script/library/uscitaquillex.h>

#include <QColor>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>

class QTextEdit;
class QWidget;

class UscitaFinestre : public QObject, public UscitaQuillex
{
    Q_OBJECT

public:
    // Either pane may be null (its text is then dropped); proprietario owns the dialogs.
    UscitaFinestre(QTextEdit *uscita, QTextEdit *errori, QWidget *proprietario = nullptr);

    void scrivi(const QString &testo, std::uint32_t colore, bool grassetto) override;
    void errore(const QString &testo) override;
    void grafico(const GraficoQuillex &grafico) override;
    void resoconto(const ResocontoGiocate::Resoconto &resoconto) override;
    void messaggio(const QString &testo) override;
    bool avanzamento(double i, double f, double v) override;
    int scegliRuota() override;
    std::optional<QString> scegliNumeri(int gioco) override;
    void sequenzaTasti(const QString &tasti) override;

private:
    // Runs f on the window thread: at once there, else queued (or waited for when blocking).
    template <typename F>
    void sulThreadFinestre(F f, bool attendi);

    // A piece of text for the output pane, or for the debug pane.
    struct Pezzo
    {
        bool debug = false;
        QString testo;
        QColor colore;
        bool grassetto = false;
    };
    void accodaPezzo(Pezzo pezzo);
    // Writes the queued pieces in their panes, runs of one pane and format at once.
    void svuota();

    QPointer<QTextEdit> m_uscita;
    QPointer<QTextEdit> m_errori;
    QPointer<QWidget> m_proprietario;
    QMutex m_blocco;
    QList<Pezzo> m_inAttesa;
    qsizetype m_caratteriInAttesa = 0;
};
