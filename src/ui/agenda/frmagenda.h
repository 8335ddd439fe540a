// "Agenda Giocate": the plays of an agenda file in a grid, each followed over the archive from
// its start date (draws played, spending so far and to come, wins, outcome, gain), with the file
// operations, the play editor, the check, the scan, the script and the chart of one play.
#pragma once

#include <agenda/giocataagenda.h>
#include <platform/finestrafiglia.h>

#include <array>

class FlexGrid;
class QAction;
class QLabel;
class QStatusBar;
class QToolBar;
class vqButtons_H;

class frmAgenda : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmAgenda(QWidget *parent = nullptr);

    std::array<vqButtons_H *, 7> btnage{};
    QToolBar *Toolbar1 = nullptr;
    FlexGrid *Grid = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    std::array<QLabel *, 3> pannelli{};

    // The toolbar button of a key ("prop", "cancella", "copy", "ciclo", "ricerca", "analisi",
    // "quillex", "ordinadata").
    [[nodiscard]] QAction *pulsante(const QString &chiave) const;

    [[nodiscard]] const Agenda &agenda() const { return m_agenda; }
    [[nodiscard]] bool salvato() const { return m_salvato; }
    [[nodiscard]] QString fileCorrente() const { return m_file; }

    // Replaces the agenda with the file's plays (asks for the file when the name is empty);
    // a file that does not read whole changes nothing.
    void ApriFileAg(const QString &nomefile = QString());
    // Asks for a file name and writes the agenda; false when cancelled or not written.
    bool SalvaFileAg(const QString &nomefile = QString());
    // Appends the plays of a file (asked for when the name is empty).
    void ImportaFileAg(const QString &nomefile = QString());
    // An empty agenda, after offering to save unsaved changes.
    void NuovoFileAg();
    // Refills the grid, every play followed over the archive.
    void AggiornaGriglia();
    // The play p (1..N): edit, copy into a new play, or a new play (p 0, copia true).
    void EditaGiocata(int p, bool copia);
    void EliminaGiocata(int p, bool chiedi = true);
    void OrdinaPerData();
    void DettaglioGiocata(int p);
    void SpoglioGiocata(int p);
    void GeneraScriptGiocata(int p, const QString &nomefile = QString());
    void GraficoGiocate();
    void ApriCerchio(int p);
    void ScegliCarattere();

    static QString paginaAiuto();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void creaControlli();
    void creaBarra();
    void leggiImpostazioni();
    void aggiornaTitolo();
    void aggiornaPulsanti(bool focus);
    void scriviConteggio();
    [[nodiscard]] int giocataCorrente() const;
    // Offers to save unsaved changes: false when the caller must stop.
    bool confermaAbbandono();
    void messaggio(const QString &titolo, const QString &testo) const;

    Agenda m_agenda;
    bool m_salvato = true;
    QString m_file;
};

// Opens a new agenda window, as the functions menu and the palette do.
frmAgenda *ApriAgenda(QWidget *area = nullptr);
