// The archive search window ("Ricerche su Archivi"): the user states formations, sorte,
// positions and options, presses "Elabora" and reads the hits with the draw detail, the
// result tables and the cycle tables. The search runs in the core (RicercaArchivio); the
// window reads its choices and fills the grids. Its highlight colours and options are kept
// in the settings file.
#pragma once

#include <platform/finestrafiglia.h>
#include <stats/search/ambiparticolari.h>
#include <stats/search/dettaglioestrazione.h>
#include <stats/search/ricercadate.h>
#include <stats/search/ricercaformazioni.h>

#include <array>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class cl_archivio;
class frmGrafico;
class tipog;

class ricerca : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit ricerca(QWidget *parent = nullptr);
    ~ricerca() override;

    static QString paginaAiuto();

    // Makes the window work on a game: positions, sorte list, spy numbers. The formation
    // text, the results and the tabs stay as they are.
    void setGioco(int nuovogioco);
    [[nodiscard]] int gioco() const { return m_gioco; }
    // "Elabora": runs the chosen search; true when it reached its end.
    bool Elabora();
    // The draw detail of the selected list row.
    void MostraDettaglioEstrazione();
    // A formation dropped on the formation box: appended after ";" when the box holds a
    // number, else in its place.
    void RilasciaFormazione(const QString &testo);

    [[nodiscard]] const RicercaArchivio::Risultato &risultato() const { return m_risultato; }
    [[nodiscard]] const RicercaArchivio::RisultatoDate &risultatoDate() const { return m_date; }
    [[nodiscard]] const RicercaArchivio::RisultatoAmbi &risultatoAmbi() const { return m_ambi; }
    // Combo9.ListIndex at the last "Elabora": 0 formations, 1 date numbers, 2 special pairs.
    [[nodiscard]] int tipoRicerca() const { return m_tipoRicerca; }
    [[nodiscard]] RicercaArchivio::ColoriEvidenza colori() const { return m_colori; }

    // Controls, found by these object names.
    QTabWidget *SSTab1 = nullptr;
    QComboBox *Combo9 = nullptr; // search kind
    QComboBox *Combo2 = nullptr; // formations
    QToolButton *cmdSelnumeri = nullptr;
    QComboBox *Combo3 = nullptr; // sorte
    QListWidget *listpos = nullptr;
    QPushButton *cmdTutte = nullptr;
    QPushButton *CmdNessuna = nullptr;
    tipog *tipog1 = nullptr;
    std::array<QCheckBox *, 7> chkForm{}; // 2 "Elenco ordinato ritardi", 6 "Ricerca per Cicli"
    QGroupBox *frameCicli = nullptr;
    std::array<QRadioButton *, 2> Option2{};
    QComboBox *Combo4 = nullptr; // continuous cycle length
    QComboBox *Combo5 = nullptr; // current position in the cycle
    QComboBox *Combo1 = nullptr; // spy number
    QComboBox *Combo7 = nullptr; // spy cycle length
    QGroupBox *FrameGrafici = nullptr;
    // 0 "Ritardi alla sortita", 1 "Frequenza Ritardi", 2 "Frequenza Mesi",
    // 3 "Ritardi medi singoli numeri", 4 "Presenze nei cicli", 5 "Frequenza Ruote"
    std::array<QCheckBox *, 6> chkgraf{};
    std::array<QGroupBox *, 3> fraTipo{};
    // Date numbers.
    QComboBox *Combo8 = nullptr; // sorte 1..3
    std::array<QCheckBox *, 3> Check10{};
    std::array<QLineEdit *, 3> Text2{};
    // Special pairs on two wheels.
    std::array<QRadioButton *, 8> optAmbi{};
    std::array<QCheckBox *, 3> chkdirezione{};
    QCheckBox *Check1 = nullptr; // "Valore prefissato:"
    QLineEdit *Text1 = nullptr;
    QCheckBox *chkF90 = nullptr;
    QCheckBox *chkIsotopi = nullptr;
    QCheckBox *chkvert = nullptr;
    QCheckBox *chkambi = nullptr; // "Grafico ritardi alla sortita"
    QPushButton *CmdElabora = nullptr;
    FlexGrid *gridLista = nullptr;
    FlexGrid *dettaglio = nullptr;
    std::array<QPushButton *, 11> CmdColor{};
    std::array<FlexGrid *, 7> gridris{};
    std::array<QRadioButton *, 7> Option1{};
    std::array<FlexGrid *, 4> gridcicli{};
    std::array<QRadioButton *, 4> Option3{};

protected:
    // The formation drop on Combo2.
    bool eventFilter(QObject *oggetto, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *paginaParametri();
    QWidget *paginaSerie();
    QWidget *paginaTabelle();
    QWidget *paginaCicli();
    void leggiImpostazioni();
    void scriviImpostazioni();
    void coloreBottone(int i, std::uint32_t colore);
    void regolaCicli();
    void scegliNumeri();
    [[nodiscard]] RicercaArchivio::Parametri parametri() const;
    bool ricercaFormazioni();
    bool ricercaDate();
    QGroupBox *frameDate();
    QGroupBox *frameAmbi();
    void regolaAmbi();
    bool ricercaAmbi();
    void mostraLista(const GrigliaRisultato &lista);
    void mostraRisultati(const cl_archivio &a);
    void mostraCicli(const cl_archivio &a);
    void scriviRitardi(const cl_archivio &a);
    void grafici(const cl_archivio &a);
    frmGrafico *nuovoGrafico(const QString &titolo);
    void messaggio(const QString &titolo, const QString &testo, int icona);
    void menuTabella(const QPoint &pos);
    // The hits of the last search and the archive they were found in.
    [[nodiscard]] const std::vector<RicercaArchivio::Uscita> &usciteMostrate() const;
    [[nodiscard]] const cl_archivio *archivioUscite() const;
    void ricordaDateUscite();
    void ordina(FlexGrid *g, int colonna);

    int m_gioco = -1;
    RicercaArchivio::Risultato m_risultato;
    RicercaArchivio::ColoriEvidenza m_colori{};
    bool m_ordineDiscendente = false;
    std::vector<std::int64_t> m_frequenzeCicli;
    RicercaArchivio::RisultatoDate m_date;
    RicercaArchivio::RisultatoAmbi m_ambi;
    int m_tipoRicerca = 0;
    // The dates of the draws of the hits the list shows, as they were at the search: a draw
    // inserted or deleted since moves other draws under those indices.
    std::vector<double> m_dateUscite;
};
