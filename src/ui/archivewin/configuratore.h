// "Configuratore Estrazioni": conditions on a generic draw n, one per line, that decide the
// active draws of a game (ConfiguratoreEstrazioni in the core); examples, formula files
// (".for") and a report in the documents folder.
#pragma once

#include <platform/finestrafiglia.h>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class tipog;
class vqButtons_H;

class configuratore : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit configuratore(QWidget *parent = nullptr);

    tipog *tipog1 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QComboBox *Combo1 = nullptr; // examples
    QCheckBox *Check1 = nullptr; // "Genera report"
    vqButtons_H *CmdOpen = nullptr;
    vqButtons_H *CmdSave = nullptr;
    vqButtons_H *CmdOk = nullptr;

    [[nodiscard]] int gioco() const { return m_gioco; }
    void ImpostaGioco(int gioco);
    // The run; true when the flags were set.
    bool elabora();
    // Formula files; false (after a message) when the file cannot be read or written.
    bool apri(const QString &file);
    bool salva(const QString &file);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_gioco = 0;
};

// "&Configuratore Estrazioni": a new window on the game.
configuratore *ApriConfiguratore(int gioco);
