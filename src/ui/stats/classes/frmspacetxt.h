// frmspacetxt ("Spaziometria - Tabella Testuale"): the spaziometria of the last 51 draws of
// the range as a fixed-width text table, one line per draw, the columns grouped by a chosen
// size; "Elabora" builds it, the save button writes it as a text file.
#pragma once

#include <platform/finestrafiglia.h>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTextEdit;
class cl_archivio;
class tipog;
class vqButtons_H;

class frmspacetxt : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmspacetxt(QWidget *parent = nullptr);
    ~frmspacetxt() override;

    static QString paginaAiuto();

    // The game rule: lists, Jolly box and group sizes follow the selector's game.
    void impostaGioco(int gioco);
    [[nodiscard]] int gioco() const { return m_gioco; }
    // The group size of the first selected option.
    [[nodiscard]] int gruppo() const;
    // Builds the table into text1.
    void elabora();
    // Writes text1's plain text; false, with a message, when the file could not be written.
    bool salvaFile(const QString &percorso);
    // The save dialog, then salvaFile.
    void salva();

    QTextEdit *text1 = nullptr;
    tipog *tipog1 = nullptr;
    QCheckBox *chkjolly = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *Combo1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<QRadioButton *, 5> Option1{};
    vqButtons_H *CmdSave = nullptr;
    vqButtons_H *CmdElabora = nullptr;

private:
    int m_gioco = 0;
    cl_archivio *m_archivio = nullptr;
};
