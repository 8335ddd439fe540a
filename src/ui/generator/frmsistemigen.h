// The system generator window: the numbers and the source of the columns, the conditioning
// filter and its editor, the reduction's parameters, the status of the run and the result.
// The run goes on a worker thread; a second click on "Genera" or Esc stops it, and the window
// refuses to close while it runs.
#pragma once

#include <generator/generazione.h>
#include <platform/finestrafiglia.h>

#include <QElapsedTimer>
#include <QHash>

#include <atomic>
#include <memory>

class cl_sistema;
class ctlNumSel;
class EditorFiltro;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QSlider;
class QStatusBar;
class QTabWidget;
class QThread;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class vqButtons_H;

class frmSistemiGen : public FinestraFiglia
{
    Q_OBJECT
    Q_PROPERTY(int invocamenugruppi READ invocamenugruppi WRITE setInvocamenugruppi)

public:
    explicit frmSistemiGen(QWidget *parent = nullptr);
    ~frmSistemiGen() override;

    // The main window's shared popups call these on the active window by name.
    Q_INVOKABLE void MenuGruppo(int Index);
    Q_INVOKABLE void MenuCondizione(int Index);
    Q_INVOKABLE void MenuAuto(int indice);
    Q_INVOKABLE void NuovaCondizione(int tipo);
    [[nodiscard]] int invocamenugruppi() const;
    void setInvocamenugruppi(int indice);

    // A click on "Genera": starts a run, or asks the run in progress to stop.
    void CmdGenClick(int indice);
    // Opens a system file as the source (empty name: asks it).
    void ApriSorgente(QString nomefile);
    [[nodiscard]] bool inElaborazione() const { return m_corsa != nullptr; }
    [[nodiscard]] const cl_sistema *sistemaRisultato() const { return m_risultato.get(); }
    [[nodiscard]] EditorFiltro *editor() const { return m_editor; }
    // The summary texts of the reduction tab.
    void AggiornaTipoRiduzione();
    void AggiornaLimiteTeorico();
    void ElencaMatrici();

    QTabWidget *SSTab1 = nullptr;
    ctlNumSel *ctlNumSel1 = nullptr;
    QComboBox *Combo3 = nullptr, *Combo2 = nullptr, *Combo4 = nullptr, *cmbPercCop = nullptr,
              *cmbMultiple = nullptr, *cmbottimizz = nullptr;
    QCheckBox *chktutti = nullptr, *chkcondonoff = nullptr, *chkridonoff = nullptr, *chkvercop = nullptr,
              *Check2 = nullptr;
    QRadioButton *optsorgente[3] = {};
    QSlider *Slider1 = nullptr;
    QPlainTextEdit *Text2 = nullptr;
    QTreeWidget *ListView1 = nullptr;
    QListWidget *List1 = nullptr, *List2 = nullptr;
    vqButtons_H *CmdGen[4] = {};
    QLabel *pannello[4] = {};

signals:
    // The record search found a smaller system: "Ultimo miglioramento" shows the time of the run
    // when it was found (milliseconds since the start), `colonne` is its column count.
    void miglioramentoTrovato(qint64 millisecondi, qint64 colonne);

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *oggetto, QEvent *e) override;

private:
    void costruisci();
    QWidget *tabOrigine();
    QWidget *tabCondizionamento();
    QWidget *tabRiduzione();
    QWidget *tabStato();
    QWidget *tabSviluppo();
    QLabel *etichetta(const char *nome) const;
    void sorgenteCambiata(int indice);
    void selezioneCambiata();
    void lunghezzaCambiata();
    void sorteCambiata();
    void aggiornaFrame();
    void matriceCliccata(QTreeWidgetItem *riga);
    void numeriDaColonne();
    void avvia();
    void concludi();
    void mostraTempo();
    void creaRisultato();
    bool SalvaRisultato();
    void TestFiltro();
    [[nodiscard]] int sorgente() const;
    [[nodiscard]] int lunghezza() const;
    [[nodiscard]] int numNumeri() const;
    [[nodiscard]] generatore::ParametriGenerazione parametri() const;

    EditorFiltro *m_editor = nullptr;
    QHash<QString, QLabel *> m_etichette;
    QGroupBox *m_fraFile = nullptr, *m_fraMatrici = nullptr, *m_fraPar = nullptr, *m_frame2 = nullptr,
              *m_fraRiduzione = nullptr, *m_fraCondizionamento = nullptr, *m_fraott = nullptr, *m_fraflt = nullptr;
    QLabel *m_lblSviluppa = nullptr, *m_lblLivello = nullptr;
    QTimer *m_timerTrasc = nullptr;
    QElapsedTimer m_inizio;
    std::unique_ptr<cl_sistema> m_origine;
    std::unique_ptr<cl_sistema> m_risultato;
    bool m_sistemaSalvato = true;
    std::int64_t m_numColonne = 0;
    // The run in progress.
    QThread *m_corsa = nullptr;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_dueSost{false};
    generatore::ParametriGenerazione m_parametri;
    generatore::EsitoGenerazione m_esito;
    generatore::Interfaccia m_interfaccia;
};

// "&Generatore Sistemi", the systems palette and the manager's "Generatore": a new window.
frmSistemiGen *ApriGeneratoreSistemi();
