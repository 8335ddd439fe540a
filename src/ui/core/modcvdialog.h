// The program's message box with "Ok" and "Help", message boxes with captions of their own,
// and the open, save and colour dialogs that remember the last folder and custom colours.
#pragma once

#include <QString>

#include <cstdint>

class QWidget;

namespace modMsgBox {

// Button ids of the answers: first of two or three (6), second (7), third (2), single (1).
enum Risposta { Primo = 6, Secondo = 7, Terzo = 2, Unico = 1 };
// Added to a style: the last button of the set is a Help button, which Esc never presses.
constexpr int ConAiuto = 16384;
// Style: icon 16 stop, 32 question, 48 exclamation, 64 information, plus the button set
// 0 (one button), 4 (two buttons), 3 (three buttons), plus ConAiuto.
// Shows a box whose buttons carry the given captions in order; answers the id of the button
// pressed. Esc or closing the box answers the last button of the set, or the one before it
// when that last one is a Help button.
int MsgBoxPulsanti(QWidget *owner, const QString &titolo, const QString &testo, int stile,
                   const QString &c1, const QString &c2 = QString(), const QString &c3 = QString(),
                   const QString &c4 = QString());

} // namespace modMsgBox

namespace modCvDialog {

// The message box with "Ok" and "Help" (the standard help button's text in the language of
// Qt's texts); Help opens the help page (the knowledge base when
// the page is empty). icon as in modMsgBox.
void MsgBoxHelp(QWidget *owner, const QString &titolo, const QString &testo,
                const QString &pagina, int icona);

// Installs MsgBoxHelp as the core's way of showing messages (Avvisi).
void InstallaAvvisi();

// The start folder of the next open or save dialog given none; ends with "/".
[[nodiscard]] QString UltimaCartella();
// The folder of a path (up to and including its last "/").
void ImpostaUltimaCartella(const QString &percorso);

// Open dialog. filtro: "description|pattern|...". file gets the full path, *titoloFile the
// name alone. An empty cartella (in/out) is replaced by UltimaCartella. False on cancel
// (file emptied).
bool DialogoApri(QString &file, const QString &filtro, const QString &titolo,
                 const QString &estensione, QWidget *owner, QString *titoloFile,
                 QString &cartella);
// Save dialog; file holds the proposed name on entry.
bool DialogoSalva(QString &file, const QString &filtro, const QString &titolo,
                  const QString &estensione, QWidget *owner, QString *titoloFile,
                  bool chiediSovrascrittura, QString &cartella);
// Forms without the in/out folder.
bool DialogoApri(QString &file, const QString &filtro, const QString &titolo,
                 const QString &estensione, QWidget *owner);
bool DialogoSalva(QString &file, const QString &filtro, const QString &titolo,
                  const QString &estensione, QWidget *owner, bool chiediSovrascrittura = true);

// Colour dialog on a colour 0x00BBGGRR; custom colours kept until the program ends.
// Cancelled: colore = -1 (0xFFFFFFFF) and false.
bool ScegliColore(std::uint32_t &colore, bool qualsiasi, bool aperto, bool impedisciAperto,
                  QWidget *owner);
// Offers a widget's background colour and applies the choice.
void ScegliColoreSfondo(QWidget *controllo, QWidget *owner);

// For tests: a function that answers file dialogs instead of the user (empty: cancel).
using RispostaDialogo = QString (*)(const QString &titolo, const QString &proposto);
void ImpostaRispostaDialoghi(RispostaDialogo risposta);

} // namespace modCvDialog
