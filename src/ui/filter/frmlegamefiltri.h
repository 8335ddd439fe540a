// The link and recovery dialog of a filter group: a predefined or specific link between the
// members, and for a group of conditions the recovery counts allowed in each slot A..Z.
#pragma once

#include <common/dialogomodale.h>
#include <filter/recordfiltro.h>

#include <array>

class CvCaption;
class ListaSpunte;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class vqButtons_H;

class frmLegameFiltri : public DialogoModale
{
    Q_OBJECT

public:
    explicit frmLegameFiltri(QWidget *parent = nullptr);

    QTabWidget *SSTab1 = nullptr;
    std::array<QRadioButton *, 2> Option1{};
    QComboBox *Combo1 = nullptr;
    std::array<QComboBox *, 2> Combo2{};
    QLabel *Label3 = nullptr;
    QLabel *lbl = nullptr;
    QComboBox *Combo3 = nullptr;
    ListaSpunte *List1 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    std::array<vqButtons_H *, 2> CmdTuNe{};
    CvCaption *CvCaption1 = nullptr;
    vqButtons_H *CmdOk = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;

    void setNumeroCond(int nc, bool gruppi);
    void setRecuperi(const TabellaRecuperoGruppo &matrice);
    void setCondizLink(const QString &s, int l);
    [[nodiscard]] bool getRecuperi(int I, int J) const { return m_recuperi.cella(I, J); }

private:
    void option1Click();
    void combo1Click();
    void combo3Click();
    void cmdOk();

    int m_elementi = 0;
    TabellaRecuperoGruppo m_recuperi;
    std::array<QString, kSlotRecupero + 1> m_testiLink;
};
