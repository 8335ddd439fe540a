// The highlighter settings dialog: for each of the ten groups its numbers, for the Lotto its
// wheels, its colour and its minimum sorte; it saves the rows to a highlighter file and
// loads them from one. Only the model's editColors opens it.
#pragma once

#include <common/dialogomodale.h>

#include <archivewin/cl_evidenziatore.h>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class vqButtons_H;

class frmEvidenzia : public DialogoModale
{
    Q_OBJECT

public:
    explicit frmEvidenzia(QWidget *parent = nullptr);

    void setGioco(int tipo);

    // Rows 0..9 are groups 1..10.
    std::array<QLineEdit *, 10> txtnumeri{};
    std::array<QPushButton *, 10> cmdselnum{};
    std::array<QPushButton *, 10> Command1{};
    std::array<QPushButton *, 110> BtnRuote{}; // r * 11 + w - 1
    std::array<QPushButton *, 10> cmdTu{};
    std::array<QPushButton *, 10> CmdColore{};
    std::array<QComboBox *, 10> Combo1{};
    vqButtons_H *CmdOk = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;
    vqButtons_H *CmdAzzera = nullptr;
    vqButtons_H *CmdApri = nullptr;
    vqButtons_H *CmdSalva = nullptr;

    // Row state as the caller reads and writes it.
    [[nodiscard]] bool ruotaSelezionata(int r, int w) const;
    void setRuotaSelezionata(int r, int w, bool selezionata);
    [[nodiscard]] std::uint32_t colore(int r) const;
    void setColore(int r, std::uint32_t colore);

    // Loads the rows from groups / builds groups from the rows (numbers parsed up to 90, no
    // message; a text the parser rejects gives no numbers).
    void caricaGruppi(const GruppiEvidenza &g);
    [[nodiscard]] GruppiEvidenza gruppiDaRighe(bool messaggi) const;

    // The file commands, with the file already chosen.
    bool salvaSu(const QString &file);
    bool apriDa(const QString &file);

    // Ok: every text must parse for the game's numbers.
    void CmdOk_Click();
    void CmdAzzera_Click();
    void cmdTu_Click(int r);

private:
    int m_gioco = 0;
    int m_NN = 90;
    std::array<bool, 10> m_tutte{};
    QLabel *m_capRuote = nullptr;
};

// Installs the dialog as the editor of every highlighter model.
void InstallaEditorEvidenziatore();
