// The script wizard "Autocomposizione Script": the range of Lotto draws a test script loops
// over and which draws of it the script acts on.
#pragma once

#include <script/editor/autocomposizionequillex.h>

#include <QDialog>

class QCheckBox;
class QLabel;
class QRadioButton;
class QSlider;
class QTabWidget;
class cl_archivio;

class pmwiz : public QDialog
{
    Q_OBJECT

public:
    explicit pmwiz(const cl_archivio &lotto, QWidget *parent = nullptr);

    [[nodiscard]] AutocomposizioneQuillex::Scelte scelte() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void AggiornaEtichette(bool mossoPrimo);

    const cl_archivio &m_lotto;
    QTabWidget *SSTab1 = nullptr;
    QSlider *Slider1[2] = {};
    QLabel *Label1[2] = {};
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;
    QRadioButton *Option1[3] = {};
    QRadioButton *Option2[3] = {};
};
