// The search-parameters dialog of one game archive: the range of draws, the draw filters,
// the selected numbers and (Lotto) wheels; Save and Open keep them in a parameters file.
#pragma once

#include <archives/parametriricerca.h>
#include <common/dialogomodale.h>

#include <QList>

#include <array>
#include <vector>

class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;
class QTabWidget;
class QToolButton;
class ctlNumSel;
class SelezRuote;
class vqButtons_H;
class cl_archivio;

class frmParametri : public DialogoModale
{
    Q_OBJECT

public:
    explicit frmParametri(QWidget *parent = nullptr);

    int gioco = 0;
    bool modestraz = false;

    void setGioco(int giocoin);
    void setDateEstr(const std::vector<double> &D);
    void setNumeri(const QList<bool> &nri);
    void getNumeri(QList<bool> &nri) const;
    // The range of the scroll bars (maximum N, minimum 1).
    void impostaLimiti(int n);
    // Number of draws of the scroll bars.
    [[nodiscard]] int massimo() const;
    // List items selected (ticked).
    [[nodiscard]] static bool voce(const QListWidget *l, int i);
    static void setVoce(QListWidget *l, int i, bool v);
    // The commands, as the buttons run them.
    void vaiA(int k);
    void impostaUltime();
    void sposta(bool avanti);
    void tuttiNessuno(int k);
    void predefiniti();
    void ok();
    bool salva(const QString &percorso);
    bool apri(const QString &percorso);

    QTabWidget *SSTab1 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QScrollBar *HScroll2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label5 = nullptr;
    QDateTimeEdit *DTPicker1 = nullptr;
    QDateTimeEdit *DTPicker2 = nullptr;
    vqButtons_H *Command6 = nullptr;
    vqButtons_H *Command7 = nullptr;
    std::array<vqButtons_H *, 2> Command5{};
    QToolButton *UpDown1Giu = nullptr;
    QToolButton *UpDown1Su = nullptr;
    QLineEdit *Text1 = nullptr;
    vqButtons_H *CmdImposta = nullptr;
    ctlNumSel *ctlNumSel1 = nullptr;
    SelezRuote *SelezRuote1 = nullptr;
    std::array<QCheckBox *, 7> ckday{};
    std::array<QCheckBox *, 12> ckmonth{};
    std::array<QCheckBox *, 2> ckidpd{};
    std::array<QCheckBox *, 2> ckapd{};
    QListWidget *List1 = nullptr;
    QListWidget *List2 = nullptr;
    std::array<vqButtons_H *, 6> CmdTuNe{};
    QGroupBox *Frame4 = nullptr, *Frame5 = nullptr, *Frame6 = nullptr, *Frame7 = nullptr, *Frame8 = nullptr;
    QGroupBox *fragiornaliera = nullptr;
    QCheckBox *chkatttutte = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Image1 = nullptr;
    vqButtons_H *CmdOk = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;
    vqButtons_H *CmdSave = nullptr;
    vqButtons_H *CmdOpen = nullptr;
    vqButtons_H *CmdDefault = nullptr;

private:
    void cambiaInizio();
    void cambiaFine();
    void allineaDaPicker(QDateTimeEdit *picker, QScrollBar *barra);
    [[nodiscard]] QString filtroFile() const;
    void avviso(const QString &titolo, const QString &testo);

    cl_archivio *m_arc = nullptr;
    int m_nn = 90;
    std::vector<double> m_date;
    Archivi::ParametriRicerca m_buffer;
    bool m_riempimento = false;
};

namespace DialoghiArchivio {
// Opens the dialog on the archive, applies it on OK (see dialoghiarchivio.h).
bool mostraParametri(cl_archivio &archivio, int pannello);
} // namespace DialoghiArchivio
