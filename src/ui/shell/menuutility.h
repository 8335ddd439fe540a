// The commands of the Utility and Aiuto menus that the main window carries out itself: the
// outside programs (text editor, calculator, system settings), the random-number draw and
// the web pages of the maker. Items whose program is not installed stay disabled.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class kvmain;

namespace MenuUtility {

// Enables and connects the items of the commands above on the main window.
void Installa(kvmain &finestra);
// Enables the outside-program items whose program is installed (run when the menus open).
void aggiorna(kvmain &finestra);

// kvmain.EstrazioneCasuale: asks how many numbers of which set size, draws them and shows
// them with the choice of copying them.
void EstrazioneCasuale(QWidget *finestra);
// Opens the web address of an Aiuto item; a failure is shown in a message owned by the
// window. True when the address was handed to the browser.
bool apriAiuto(QWidget *finestra, int indice);

// For tests: starts programs instead of the system (returns whether it started).
using Avvio = bool (*)(const QString &programma, const QStringList &argomenti);
void ImpostaAvvio(Avvio avvio);

} // namespace MenuUtility
