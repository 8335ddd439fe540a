// The script editor's typing helpers on its source pane: the completion list opened after a
// pause and following the typing, the parameter hint under the caret line, the keys that
// move, choose and close them, the block indent and the paste that re-cases what it brings.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QAbstractButton;
class QPlainTextEdit;
class frmTooltip;
class frmlbpopup;

class AiutoDigitazione : public QObject
{
    Q_OBJECT

public:
    struct Stato
    {
        std::function<bool()> completa;      // the "completa" toggle
        std::function<bool()> suggerimenti;  // the "suggerimenti" toggle
        std::function<bool()> inEsecuzione;  // a run is in progress
    };
    AiutoDigitazione(QPlainTextEdit *casella, Stato stato);
    ~AiutoDigitazione() override;

    // Follows the word before the caret: scrolls, opens or hides the list.
    void CercaCompletamento();
    // Replaces the typed word with the chosen item.
    void InserisciCompletamento();
    void MostraSuggerimento(const QString &firma, int parametro);
    void chiudiSuggerimento();
    void nascondiLista();
    // Tab over a selection: a TAB at the start of each of its lines, the block left selected.
    void IndentaSelezione();
    // The time of the last edit, click or tab change.
    void attivita() { m_ultimaAttivita.restart(); }

    [[nodiscard]] frmlbpopup *lista() const { return m_lista; }
    [[nodiscard]] frmTooltip *suggerimento() const { return m_suggerimento; }

signals:
    // A key that edits was released or the pane was clicked: the error marking goes and the
    // status line follows the caret.
    void tastoRilasciato();
    // Ctrl+V pasted text between the two positions: it is to be re-cased.
    void incollato(int inizio, int fine);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    bool tastoPremuto(QKeyEvent *k);
    void tastoAlzato(QKeyEvent *k);
    void scansioneSuggerimento();
    void controlloPausa();
    [[nodiscard]] QPoint sottoCursore() const;

    QPlainTextEdit *m_casella;
    Stato m_stato;
    frmlbpopup *m_lista;
    QPointer<frmTooltip> m_suggerimento;
    int m_ancora = 0;
    QTimer m_pausa;
    QElapsedTimer m_ultimaAttivita;
};
