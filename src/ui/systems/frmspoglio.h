// The options dialog of the historical check ("Spoglio Storico del Sistema"): the range of
// draws, the game and, for the Lotto, the wheels, "Giocata su Tutte", the estratto
// determinato positions, the chart and the stakes table. It computes nothing but the labels
// of the range and the stakes shown; Ok and Annulla hide it, so it may be shown again with
// every setting as the user left it.
#pragma once

#include <common/dialogomodale.h>

#include <array>
#include <functional>
#include <vector>

class cl_archivio;
class FlexGrid;
class QCheckBox;
class QGroupBox;
class QLabel;
class QScrollBar;
class SelezRuote;
class tipog;
class vqButtons_H;

class frmSpoglio : public DialogoModale
{
    Q_OBJECT
public:
    explicit frmSpoglio(QWidget *parent = nullptr);

    // Makes a game (0..7) the dialog's game: the bars take its archive and range.
    void setGioco(int nuovogioco);
    // Marks a formation length (1..10) as present in the system.
    void setNN(int NN);
    [[nodiscard]] int gioco() const { return m_gioco; }
    // The stakes editor, opened by "Edita Poste" (and by the other systems windows' stakes
    // buttons) with the rows of the ticket sizes (1..10) to paint; true when the stakes were
    // stored. The buttons are disabled without it.
    using EditorPoste = std::function<bool(QWidget *padre, const std::vector<int> &evidenziate)>;
    static EditorPoste impostaEditorPoste(EditorPoste editor);
    [[nodiscard]] static const EditorPoste &editorPoste();

    QLabel *Label18 = nullptr;
    std::array<QScrollBar *, 2> slid{};
    std::array<QLabel *, 2> Label9{};
    QLabel *Label2 = nullptr;
    vqButtons_H *Command1 = nullptr;
    tipog *tipog1 = nullptr;
    SelezRuote *SelezRuote1 = nullptr;
    QCheckBox *chktutte = nullptr;
    QGroupBox *fraedet = nullptr;
    std::array<QCheckBox *, 5> chkedet{};
    QCheckBox *chkgrafico = nullptr;
    QLabel *Label1 = nullptr;
    FlexGrid *grid = nullptr;
    vqButtons_H *cmdPoste = nullptr;
    vqButtons_H *CmdOk = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;

private:
    void costruisci();
    void riempiPoste();
    void barraMossa(int i);
    void ok();
    void editaPoste();

    int m_gioco = -1;
    cl_archivio *m_archivio = nullptr;
    std::array<bool, 11> m_lunghezze{};
    bool m_inAggiornamento = false;
};
