// The settings dialog "Configurazione": five tabs over the program-wide settings and the
// shop-data file. It shows the stored values when it opens, writes on Ok what the user
// changed, applies the moon picture and the active games at once and asks whether to start
// the program again. Opened by kvmain::ApriConfigurazione.
#pragma once

#include <common/dialogomodale.h>
#include <shell/configurazione.h>

#include <QList>

#include <array>

class CvCaption;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QSlider;
class QTabWidget;
class SelezRuote;
class cl_archivio;
class tipog;
class vqButtons_H;

class cfgform : public DialogoModale
{
    Q_OBJECT

public:
    explicit cfgform(QWidget *parent = nullptr);
    ~cfgform() override;

    // The controls, by the names the help pages and the tests use.
    QTabWidget *SSTab2 = nullptr;
    // Generale
    QLabel *lblCartellaDoc = nullptr;
    vqButtons_H *cmdCartellaDoc = nullptr;
    QLabel *Label4 = nullptr;
    vqButtons_H *cmdAgenda = nullptr;
    vqButtons_H *cmdNoAgenda = nullptr;
    QComboBox *CmbHtml = nullptr;
    QCheckBox *chkBordoHtml = nullptr;
    QCheckBox *chkRuoTA = nullptr;
    SelezRuote *SelezRuote1 = nullptr;
    std::array<QRadioButton *, 5> optSorte{};
    std::array<QRadioButton *, 2> OptSto{};
    QCheckBox *chkavvio2 = nullptr;
    // Stampa 1
    std::array<QCheckBox *, 5> chkStampa{};
    std::array<QRadioButton *, 3> optStampa{};
    QCheckBox *chkFileDialogo = nullptr;
    std::array<QRadioButton *, 2> optSovrascrivi{};
    // Stampa 2
    QComboBox *Combo2 = nullptr;
    QLabel *lblFontNome = nullptr;
    QLabel *lblFontDim = nullptr;
    QLabel *lblFontGrassetto = nullptr;
    QLabel *lblFontCorsivo = nullptr;
    vqButtons_H *cmdFont = nullptr;
    QPlainTextEdit *txtdatiric = nullptr;
    QCheckBox *chkDatiRic = nullptr;
    QCheckBox *chkCentraDatiRic = nullptr;
    QLineEdit *txtpie = nullptr;
    QComboBox *Combo1 = nullptr;
    // Archivi
    QLineEdit *txtAggUrl = nullptr;
    QCheckBox *chkArcTest = nullptr;
    tipog *tipog1 = nullptr;
    QSlider *Slider1 = nullptr;
    QLabel *lblestrinizio = nullptr;
    QLabel *lblPredef = nullptr;
    QComboBox *cmbIniPredef = nullptr;
    QCheckBox *chkmeminizio = nullptr;
    // Interfaccia
    QListWidget *ListView1 = nullptr;
    QComboBox *cmbGiochi = nullptr;
    QCheckBox *chkMenu3D = nullptr;
    QCheckBox *ChkSfondoMenu = nullptr;
    QLabel *lblnomefile = nullptr;
    vqButtons_H *cmdSfondoMenu = nullptr;
    vqButtons_H *cmdNoSfondoMenu = nullptr;
    std::array<QCheckBox *, 3> chkBarSel{};
    std::array<QCheckBox *, 2> ChkBarPuls{}; // ChkBarPuls(1), ChkBarPuls(2)
    std::array<QCheckBox *, 4> chkInterfaccia{};
    vqButtons_H *CmdSalva = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;

    // Texts shown for an empty agenda file and an empty menu picture.
    static QString testoNessunFile();
    static QString testoSelezionaBmp();

public slots:
    // Ok: checks, writes, applies, asks about the restart, hides.
    void salva();

private:
    void costruisci();
    void LeggiImpostazioni();
    void leggiFontStampante();
    void impostaFont();
    void cambiaGioco();
    void cambiaSlider(int valore);
    void sceltaPreset(int indice);
    void sceltaRapidaGiochi(int indice);
    [[nodiscard]] Configurazione::Valori valoriControlli() const;

    struct Casella
    {
        QCheckBox *casella;
        const char *sezione;
        QString chiave;
    };
    QList<Casella> m_caselle;
    Configurazione::Valori m_letti;
    std::array<int, 8> InizioGioco{};
    cl_archivio *ArchivioMostrato = nullptr;
};
