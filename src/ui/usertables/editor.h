// "Editor di Tabelle": the user tables of one number set at a time. The set is chosen in a
// list, its tables are listed under a name filter, the formations of the selected table below;
// commands create, rename, delete, move, import, copy, chart, export and merge tables and add,
// edit, annotate, reorder and delete formations. The window works on the global store of the
// set; every change is written to the set's file before a command returns.
#pragma once

#include <platform/finestrafiglia.h>

#include <array>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class cl_tabelle;
class frmGrafico;
class vqButtons_H;

class editor : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit editor(QWidget *parent = nullptr);

    QComboBox *Combo1 = nullptr; // the number sets
    QLabel *Image1 = nullptr;    // the set's picture
    QLineEdit *txtfiltro = nullptr;
    QLabel *lbltitolo = nullptr;
    QLabel *lblnometab = nullptr;
    // Tables: "Pos", "Nome", "Num.Form."; each row carries its table number (column 0,
    // Qt::UserRole), which binds it to its table whatever the filter.
    QTreeWidget *ListView1 = nullptr;
    // Formations: "Pos", "Formazione", "Note"; row position = formation number.
    QTreeWidget *ListView2 = nullptr;
    QLineEdit *Text1 = nullptr; // the full text of the selected formation
    QToolBar *Toolbar1 = nullptr; // cancella, nuovaf, edita, nota, up, dw
    QToolBar *Toolbar2 = nullptr; // rileggi, find
    // The column of table commands, in this order.
    enum Comando : std::size_t {
        cmdImporta,
        cmdNuova,
        cmdElimina,
        cmdSposta,
        cmdCopia,
        cmdGrafico,
        cmdEsporta,
        cmdRinomina,
        cmdFondi,
        kComandi
    };
    std::array<vqButtons_H *, kComandi> CmdEdit{};

    // The toolbar button of a key ("cancella", "nuovaf", ..., "rileggi", "find").
    [[nodiscard]] QAction *pulsante(const QString &chiave) const;
    [[nodiscard]] cl_tabelle *tabelle() const { return m_tabelle; }
    [[nodiscard]] int numeriSet() const { return m_numeri; }

    // The table list reloaded (the store's file read first when rileggi, or when it holds
    // no tables), its first row made current; then the formations of table t are listed (its row
    // made current when listed), or those of the first row when t is 0.
    void RicaricaElenco(bool rileggi, int t = 0);
    // The table list refilled under the filter; the formation list emptied.
    void RiempiElencoTabelle();
    // The formations of table t listed, with the caption.
    void MostraFormazioni(int t);
    // Selects and scrolls to the row of a table number (given as text); false, nothing
    // selected anew, when the row is absent.
    bool SelezionaTabella(const QString &numero);
    // Selects the row of table t and lists t's formations. A table the name filter hides is
    // listed by clearing the filter first: the formation commands act on the selected row, so
    // the formations shown must always be that row's.
    void mostraTabella(int t);

    // The table of the selected row (0: none) and the selected formation row (1-based, 0: none).
    [[nodiscard]] int tabellaSelezionata() const;
    [[nodiscard]] int formazioneSelezionata() const;
    // Enables the commands for the current selections.
    void aggiornaComandi();

    // The table commands.
    void ImportaTesto();
    void NuovaTabella();
    void EliminaTabella();
    void SpostaTabella();
    void CopiaTabella();
    frmGrafico *GraficoFrequenze();
    void EsportaSistema();
    void RinominaTabella();
    void FondiTabelle();
    // The formation commands.
    void Cancella();
    void NuovaFormazione();
    void Edita();
    void Nota();
    void Sposta(int verso); // -1 up, +1 down
    void TrovaNota();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void creaComandi(QWidget *colonna);
    void cambiaSet(int voce);
    // Makes the row the current one of the table list without the list's own reaction.
    void rendiCorrente(QTreeWidgetItem *riga);
    void selezionaRigaTabella(QTreeWidgetItem *riga);
    void selezionaFormazione(int f);
    [[nodiscard]] int tabellaDellaRiga(const QTreeWidgetItem *riga) const;
    // Shows the new table of an import or a merge.
    void mostraNuovaTabella(int t);

    cl_tabelle *m_tabelle = nullptr;
    int m_numeri = 90;
    int m_giocoScelta = 0;
    int m_mostrata = 0;      // the table whose formations are listed
    bool m_occupato = false; // lists being changed by the window itself
};

// "E&ditor di Tabelle": the one editor of the menu, brought forward when open.
editor *ApriEditorTabelle();
// A new editor each time (the user-tables window's "editor" button).
editor *NuovoEditorTabelle();
