// Base of the shared modal dialogs: the public answer, the help page and the F1 key.
#pragma once

#include <QDialog>
#include <QHBoxLayout>
#include <QString>

#include <functional>

class vqButtons_H;

// The dialog convention: the caller creates the dialog, sets `paginahelp` and the fields,
// shows it with exec(), reads `risposta` and the controls, then deletes it. Ok and Cancel
// hide the dialog (it may be shown again); closing it counts as Cancel. F1 opens the help
// page through the opener the program installs.
class DialogoModale : public QDialog
{
    Q_OBJECT

public:
    explicit DialogoModale(QWidget *parent = nullptr);

    bool risposta = false;
    QString paginahelp;

    // Opens help pages (the main program installs one that composes the help site's
    // address with the page). Returns the previous opener.
    using ApriPagina = std::function<void(const QString &pagina)>;
    static ApriPagina impostaApriPagina(ApriPagina apri);

    // Centres the dialog on the screen (its owner's screen when it has one).
    void centra();

public slots:
    // risposta = True, hide.
    void conferma();
    // risposta = False, hide.
    void annulla();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // Appends the standard "Ok" and "Annulla" buttons (CmdOk, CmdAnnulla) to a button row.
    struct PulsantiOkAnnulla
    {
        vqButtons_H *ok = nullptr;
        vqButtons_H *annulla = nullptr;
    };
    PulsantiOkAnnulla aggiungiOkAnnulla(QHBoxLayout *riga);

    // Esc cancels unless cleared (the text input keeps Esc without effect).
    bool m_escAnnulla = true;
    // Centre on the first show.
    bool m_centraAllAvvio = true;

private:
    void fissaDimensione();

    bool m_centrato = false;
};
