// The play editor of the agenda: numbers (one formation, or formations of a system or a user
// table), wheels, start date and note on the first tab; fixed or progression stakes, duration,
// multiplier and stop condition on the second. Each tab shows whether it is complete and what
// is missing; "Ok" closes only when both are.
#pragma once

#include <agenda/editoregiocata.h>
#include <common/dialogomodale.h>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class SelezRuote;
class ctlNumSel;
class txteuro;
class vqButtons_H;

class agenuova : public DialogoModale
{
    Q_OBJECT

public:
    explicit agenuova(QWidget *parent = nullptr);

    QTabWidget *SSTab2 = nullptr;
    QLabel *lblhelp = nullptr;
    vqButtons_H *CmdOk = nullptr, *CmdAnnulla = nullptr, *CmdSvuota = nullptr;
    // First tab.
    QDateEdit *DTPicker1 = nullptr;
    QPlainTextEdit *Text3 = nullptr;
    std::array<QRadioButton *, 3> Option3{};
    ctlNumSel *ctlNumSel1 = nullptr;
    QListWidget *List2 = nullptr;
    QPushButton *CmdListClear = nullptr, *CmdSist = nullptr, *Command3 = nullptr;
    QCheckBox *Check1 = nullptr;
    SelezRuote *SelezRuote1 = nullptr;
    // Second tab.
    std::array<QRadioButton *, 2> Option1{};
    QGroupBox *frameFisse = nullptr, *frameProgress = nullptr;
    std::array<QCheckBox *, 11> Check2{};
    std::array<txteuro *, 7> txtEuro1{};
    std::array<QCheckBox *, 7> Check3{};
    std::array<QRadioButton *, 11> Option2{};
    QListWidget *List1 = nullptr;
    QLabel *lblprog = nullptr;
    QPushButton *CmdNewVal = nullptr, *CmdDelVal = nullptr, *CmdAddProg = nullptr, *cmdPoste = nullptr;
    QComboBox *Combo2 = nullptr, *Combo1 = nullptr, *cmbInterr = nullptr;
    QLabel *Label5 = nullptr, *lblspesatot = nullptr;

    // The controls as the rules read them, and back.
    [[nodiscard]] EditoreGiocata::Stato stato() const;
    void impostaStato(const EditoreGiocata::Stato &s);
    // Validates a tab (1 numbers and wheels, 2 stakes); its picture and the help label follow.
    bool verificapannello(int pannello);
    void scriviTotale();
    void scriviPoste(int tipo);
    // Edit mode: one formation only.
    void soloFormazione();

    // Adds the ticked formations of a system or a table (the dialogs' results).
    bool aggiungiFormazioniSistema(const QStringList &scelte, const QString &nomeSistema, int totali);

    static QString paginaAiuto();

private:
    QWidget *schedaNumeri();
    QWidget *schedaPoste();
    void sorgenteCambiata();
    void modoCambiato();
    void tipoCliccato(int tipo);
    void nuovaPosta();
    void eliminaPosta();
    void caricaProgressione();
    void selettorePoste();
    void daSistema();
    void daTabella();
    void svuota();
    void ok();
    [[nodiscard]] int tipoScelto() const;

    EditoreGiocata::Matrice m_matrice{};
    std::array<bool, 3> m_valido{};
};

namespace EditoreAgenda {
// The editor on play p of the agenda (p 0: a new play; copia: into new plays at the end);
// true when the agenda changed.
bool edita(QWidget *owner, Agenda &agenda, int p, bool copia);
} // namespace EditoreAgenda
