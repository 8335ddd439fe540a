// The script settings dialog "Configurazione Quillex": the defaults of the script editor
// (section "Quillex"), written only on Ok.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class vqButtons_H;
struct ConfigurazioneQuillex;

class frmCfgQuillex : public QDialog
{
    Q_OBJECT

public:
    explicit frmCfgQuillex(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void mostra(const ConfigurazioneQuillex &c);
    [[nodiscard]] ConfigurazioneQuillex scelta() const;
    void salva();

    QCheckBox *Check1[3] = {};
    QComboBox *Combo3[2] = {};
    QCheckBox *chkOutput[2] = {};
    QComboBox *comboTimeout = nullptr;
    QPushButton *CmdColore[5] = {};
    QLabel *Label3 = nullptr;
    vqButtons_H *CmdOk = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;
};

namespace modCvDialog {

// Shows the script settings dialog modally; true when Ok wrote the settings.
bool ConfiguraQuillex(QWidget *owner);

} // namespace modCvDialog
