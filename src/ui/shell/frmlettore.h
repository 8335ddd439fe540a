// The text reader frmreader: the settings dialog of the speech voice and speed, and the
// reader that other windows use to read texts aloud (one window per use).
#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class SintesiVocale;
class vqButtons_H;

class frmreader : public QDialog
{
    Q_OBJECT

public:
    // Opens at once with the test text and the speed from [SpeakEngine]; the voices, the
    // stored voice and the pitch follow as soon as the speech engine is ready. With no voice
    // installed the user is told so and the voice list stays empty.
    explicit frmreader(QWidget *parent = nullptr);
    // Writes the speed to [SpeakEngine] "Velocità".
    ~frmreader() override;

    // Set by Stop, the close buttons and the stopping press of the test button; never cleared.
    bool stopped = false;

    // Speaks a text and waits, keeping the window system going, until it is spoken or the
    // reading is stopped; true when it was not stopped. Once stopped every later call starts
    // its text and answers false at once.
    bool parla(const QString &testo);
    // Reader use: the reader caption, the test text, its button and the close button hidden.
    void setSoloLettore();
    // Settings use: the close button shown, the reading notice and Stop hidden.
    void setConfigurazione();

    [[nodiscard]] SintesiVocale &ds() { return *m_ds; }
    // The message of a test reading that could not be heard.
    [[nodiscard]] static QString testoSenzaAudio();

    QComboBox *Combo1 = nullptr;
    QSlider *Slider1 = nullptr;
    QLabel *Label2_0 = nullptr;
    QLabel *Label2_1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command2 = nullptr;
    QLabel *Label1 = nullptr;
    vqButtons_H *CmdStop = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;

public slots:
    // The close button and Esc: stop speaking, stopped, hide.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void caricaVoci();
    void cambiaVoce(int indice);
    void premiTest();

    std::unique_ptr<SintesiVocale> m_ds;
    QString m_ultimoTesto;
};

// The readers' pattern: a new reader-only window, shown (not modal) when the user may stop
// it, reads the texts in turn until one is stopped, then goes. True when all were read.
bool LeggiTesti(const QStringList &testi, bool mostra, QWidget *owner = nullptr);

// Configurazione Sintesi Vocale: a settings-mode reader shown modal over the owner, deleted
// when it returns.
void ApriConfigurazioneSintesi(QWidget *owner);
