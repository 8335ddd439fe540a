// The windows of the game archives: the archive operations that open a dialog (search
// parameters, inserting, editing, deleting and moving draws) reach them through the hooks
// that InstallaDialoghiArchivio() installs at start-up.
#pragma once

#include <archives/cl_archivio.h>

#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace DialoghiArchivio {

// Installs the dialogs as the archives' window hooks (Archivi::impostaFinestre).
void InstallaDialoghiArchivio();

// The operations behind the hooks (callable directly).
bool mostraParametri(cl_archivio &archivio, int pannello = 0);
bool inserisciEstrazione(cl_archivio &archivio, bool fondo, int puntodiinser = 0, bool incolla = false);
bool addEstrazione(cl_archivio &archivio, int dopoestr, bool incolla = false, bool silente = false);
bool editEstrazione(cl_archivio &archivio, int estr);
bool modifica(cl_archivio &archivio, Archivi::FinestreArchivio::Modifica m, int estr);

// ---- How the dialogs meet the user (replaceable, for tests) ----------------------------
// Shows a modal dialog (default: exec()).
using Esecutore = std::function<void(QDialog &dialogo)>;
// A Yes/No question with the question icon: true for Yes.
using Domanda = std::function<bool(QWidget *owner, const QString &titolo, const QString &testo)>;
// A message with "Ok" (and Help on the page, when given); icona as the message boxes (16, 48, 64).
using Messaggio = std::function<void(QWidget *owner, const QString &titolo, const QString &testo,
                                     const QString &pagina, int icona)>;
// An input box: false when cancelled.
using Richiesta = std::function<bool(QWidget *owner, const QString &titolo, const QString &domanda,
                                     QString &risposta)>;
// The clipboard's plain text.
using Appunti = std::function<QString()>;

struct Interazione
{
    Esecutore esegui;
    Domanda domanda;
    Messaggio messaggio;
    Richiesta richiesta;
    Appunti appunti;
};
// Replaces the members that are set; returns the previous set. An empty set restores the
// defaults (message boxes, input box, system clipboard).
Interazione impostaInterazione(const Interazione &i);
const Interazione &interazione();

} // namespace DialoghiArchivio
