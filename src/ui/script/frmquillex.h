// The script window: the source with its colouring, the output and debug panes on three
// tabs, the toolbar, and the run of the script on a worker thread (Esc stops it).
#pragma once

#include <platform/finestrafiglia.h>

#include <QDateTime>
#include <QString>
#include <QTextCursor>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class AiutoDigitazione;
class RecentiQuillex;
class AnnullaEditor;
class cl_Quillex;
class EsecuzioneScript;
class EvidenziatoreQuillex;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QTabBar;
class QTextEdit;
class QToolBar;
class QToolButton;
class UscitaFinestre;

class frmQuillex : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmQuillex(QWidget *parent = nullptr);
    ~frmQuillex() override;

    // A new script window in the main window's area; with a path, that script opened in it.
    static frmQuillex *apri(const QString &percorso = QString());

    // A new script (after the unsaved-changes prompt); false when the prompt was cancelled or
    // a run is in progress (its error is marked on the script that ran).
    bool NuovoScript();
    // Opens a script; an empty name asks for one. False when nothing was opened (the choice
    // or the prompt cancelled, the file unreadable, a run in progress).
    bool apriScript(const QString &nome);
    // Recolours and re-cases the text (s, e as selection start and end position; 0, 0 all).
    void VerificaTutto(int s, int e);
    // Runs the script (F5, "avvia").
    void EseguiScript();

    [[nodiscard]] const QString &nomeFile() const { return m_nomeFile; }
    [[nodiscard]] bool modificato() const { return m_modificato; }

protected:
    // Takes the keys of the window's own commands before the main window's menu does.
    bool event(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void costruisciToolbar();
    // The undo history, the typing helpers and the error line's marking on the source pane.
    void collegaAiuti();
    QToolButton *pulsante(const QString &chiave, const QString &suggerimento, bool interruttore);
    // Gives a button its drop-down: each entry (key, caption) runs comando(key).
    void menuPulsante(QToolButton *b, std::initializer_list<std::pair<const char *, const char *>> voci);
    void comando(const QString &chiave);
    void selezionaScheda(int indice);
    // The unsaved-changes prompt; false when the command is cancelled.
    bool confermaAbbandono();
    // Saves the script; false when nothing was saved.
    bool SalvaScript(bool chiediNome);
    bool scriviFile(const QString &percorso, const QByteArray &dati);
    void salvaPannello(QTextEdit *pannello, const QString &titolo);
    // The pane of the selected tab as an HTML fragment.
    void SalvaHtml();
    void aggiornaTitolo();
    // The recent-scripts list of the open key's menu, kept in the settings.
    void CaricaRecenti();
    void AggiungiRecente(const QString &percorso);
    void SalvaRecenti();
    void aggiornaMenuRecenti();
    // The script wizard: the skeleton of a loop over chosen Lotto draws.
    void Autocomposizione();
    // Colours and font sizes from the settings.
    void LeggiColori();
    void aggiornaAnnulla();
    // A text put in place of the script's own (a new script, one opened, the enciphered
    // notice) starts an empty undo history: an undo never brings back another text.
    void nuovaStoria();
    void ricasaParolaDigitata(int posizione, int tolti, int aggiunti);
    void esecuzioneTerminata(int numero, const QString &descrizione, int riga, const QString &fileIncluso,
                             int rigaSegnata);
    void EvidenziaErrore(int riga);
    // The commands that start a run or put another text in place of the script's: off
    // while a run goes.
    void abilitaComandi(bool abilita);
    [[nodiscard]] QString sorgente(QString *errore) const;
    [[nodiscard]] QTextEdit *pannelloTesto() const;
    // Prints the pane of the selected tab.
    void Stampa();
    // Status panel 3: "INS" while the source pane inserts.
    void aggiornaInserimento();

    QPlainTextEdit *text1 = nullptr;
    QTextEdit *text2 = nullptr;
    QTextEdit *text3 = nullptr;
    QTabBar *TabStrip1 = nullptr;
    QStackedWidget *m_pannelli = nullptr;
    QToolBar *Toolbar1 = nullptr;
    QLabel *m_stato = nullptr;
    QLabel *m_maiuscole = nullptr;
    QLabel *m_inserimento = nullptr;
    QLabel *m_blocNum = nullptr;
    QLabel *m_tempoLimite = nullptr;
    EvidenziatoreQuillex *m_evidenziatore = nullptr;
    AnnullaEditor *m_annulla = nullptr;
    AiutoDigitazione *m_aiuto = nullptr;
    std::unique_ptr<RecentiQuillex> m_recenti;
    std::unique_ptr<UscitaFinestre> m_uscita;
    std::unique_ptr<cl_Quillex> motoreScript;
    EsecuzioneScript *m_esecuzione = nullptr;
    // The start of every line of the text that ran, followed by the document through the
    // edits made during the run: an error's line is marked where that line now stands.
    std::vector<QTextCursor> m_righeEseguite;
    QString m_nomeFile;
    bool m_modificato = false;
    bool m_ricasando = false;
    bool m_chiudiDopo = false;
    QDateTime m_avvio;
};
