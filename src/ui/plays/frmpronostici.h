// The forecasts container ("Contenitore Pronostici"): a list of forecasts kept in a model
// (Pronostici in the core) and shown in a grid, their statistics kept current, added by the
// new forecast dialog, by dropping a formation from another window or by a system, edited,
// annotated, deleted, copied, sorted, dragged out; the convergences, the verification script,
// the archive search and the cyclometric circle of a forecast; predictions files.
#pragma once

#include <platform/finestrafiglia.h>
#include <plays/pronostici.h>

#include <QHash>

#include <vector>

class FlexGrid;
class QAction;
class QCheckBox;
class QMdiArea;
class QMimeData;
class QToolBar;
class frmMultiTab;

class frmPronostici : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmPronostici(QWidget *parent = nullptr);

    bool modificato = false;

    // Adds forecast texts (numbers TAB wheels or game TAB sorte) as new rows, unchecked.
    void aggiungiTesti(const QStringList &testi);
    // Recomputes every forecast's statistics and refills the grid.
    void aggiornaRits();

    // The commands, by toolbar key.
    void comando(const QString &chiave);
    bool nuovo();
    bool apri(const QString &percorso = QString());
    bool salva();
    void cancella();
    void copia();
    frmMultiTab *convergenze();
    bool script();
    void ricerca();
    void ciclo();
    bool aggiungi();
    bool modifica();
    bool nota();
    // A header press on a column: sorts by it, descending first.
    void ordina(int colonna);
    // A dropped text: added unless it repeats a row and the user says no.
    bool rilascia(const QString &testo);
    // A drop: its text added, unless the drag came from this very container.
    bool rilasciaDati(const QMimeData &dati);
    // The text a drag out of a row carries.
    [[nodiscard]] QString testoTrascinato(int riga) const;

    [[nodiscard]] const std::vector<Pronostici::Pronostico> &lista() const { return m_lista; }
    [[nodiscard]] QAction *azione(const QString &chiave) const { return m_azioni.value(chiave); }
    [[nodiscard]] const QString &fileContenitore() const { return m_file; }
    void aggiornaPulsanti();

    QToolBar *Toolbar1 = nullptr;
    QCheckBox *chkjolly = nullptr;
    FlexGrid *grid = nullptr;

    // The MIME type of a forecast dragged out of a container; its data names the container.
    static QString tipoTrascinamento();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void riempi();
    void didascalia();
    [[nodiscard]] int rigaCorrente() const;
    [[nodiscard]] bool duplicato(const QString &testo) const;
    bool chiediSalvataggio(bool conAnnulla, bool *annullato);
    void trascina(int riga);

    std::vector<Pronostici::Pronostico> m_lista;
    QHash<QString, QAction *> m_azioni;
    QString m_file;
    int m_ordineInverso = 0;
};

// Item 14 of the functions menu and the toolbar button "contenitore".
frmPronostici *ApriContenitore(QMdiArea *area);
