// The system manager window ("Gestione Sistemi"): one betting system listed, priced and
// edited, with its files, reports and exports. Each window owns its system from its
// opening to its close; any number of them may be open.
#pragma once

#include <platform/finestrafiglia.h>

#include <QHash>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class cl_sistema;
class ModelloSviluppo;
class QLabel;
class QListView;
class QStatusBar;
class QTimer;
class QToolBar;
class QAction;
class vqButtons_H;

class frmGestSist : public FinestraFiglia
{
    Q_OBJECT
public:
    explicit frmGestSist(QWidget *parent = nullptr);
    ~frmGestSist() override;

    // Opens a system or matrix file into the window (empty name: asks it).
    void SistOpen(QString &nomefile);
    // Takes the system itself; the previous one is dropped without any question.
    void SistSet(std::unique_ptr<cl_sistema> sistin);
    // The forecasts container the series go to: it takes the forecast texts (formation,
    // TAB, wheels or game code, TAB, sorte). The button is disabled without it.
    using Contenitore = std::function<void(const QStringList &testi)>;
    static Contenitore impostaContenitore(Contenitore contenitore);
    [[nodiscard]] static const Contenitore &contenitore();
    [[nodiscard]] cl_sistema *sistema() const { return m_sistema.get(); }

    std::array<vqButtons_H *, 6> btnGest{};
    vqButtons_H *CmdImporta = nullptr;
    vqButtons_H *CmdGaranzie = nullptr;
    vqButtons_H *CmdSpoglio = nullptr;
    vqButtons_H *cmdSpoglioEstr = nullptr;
    vqButtons_H *CmdTest = nullptr;
    vqButtons_H *CmdGrafico = nullptr;
    std::array<vqButtons_H *, 4> CmdEsporta{};
    vqButtons_H *CmdRappFreq = nullptr;
    QListView *List1 = nullptr;
    QLabel *lblcosto = nullptr;
    QToolBar *Toolbar1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    std::array<QLabel *, 3> pannelli{};
    QTimer *Timer1 = nullptr;
    bool InEsecuzione = false;

    // The enabled states (the 55 ms timer runs it too).
    void aggiornaStati();
    // The toolbar's dispatch by key.
    void comandoToolbar(const QString &chiave);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void costruisci();
    void costruisciToolbar();
    bool NuovoSistema(bool senzadomanda);
    // The unsaved-changes question: false when the user cancelled (or the save failed).
    bool chiediSalvataggio(const QString &titolo, const QString &testo);
    void SalvaSistemaCorrente();
    void ScriviSviluppo();
    void AggiornaStato();
    void MostraCosto();
    void aggiornaTitolo();
    void importa();
    void InvertiOrdineSerie();
    void stampa();
    void dopoModifica(bool cambiato);
    [[nodiscard]] int rigaSelezionata() const;
    // Runs a long operation with the busy flag set.
    template <typename F> auto occupato(F &&f);

    // Reports and exports (gestsistrapporti.cpp).
    void RapportoFrequenze();
    void TestFormazione();
    void GraficoFrequenze();
    void EsportaTabella();
    void EsportaMatrice();
    void CopiaSviluppo();
    // "Esp.contenit.": the series as forecasts of a game (the Lotto: a sorte and wheels), to
    // a new forecasts container.
    void EsportaPronostici();

    std::unique_ptr<cl_sistema> m_sistema;
    ModelloSviluppo *m_modello = nullptr;
    QHash<QString, QAction *> m_azioni;
};

// Opens a new manager window in the main window's area: empty, or on a file (asked when
// nomefile is empty; the window is closed again when nothing was opened).
frmGestSist *ApriGestioneSistemi();
frmGestSist *ApriSistemaInGestione(QString nomefile);
