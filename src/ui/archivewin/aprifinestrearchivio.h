// Openers of the archive windows, for the main window's menus, palettes and timer.
#pragma once

class archivio2;
class irish;
class QWidget;

// A new Lotto archive window on the newest draw, shown.
archivio2 *ApriArchivioLotto();
// A new archive window of a game 1..7, bound and shown; for game 0 the Lotto window is opened
// instead (returns nullptr then).
irish *ApriArchivioGioco(int gioco);
// The archive window of the game: the Lotto window for 0, the other window otherwise.
QWidget *ApriArchivio(int gioco);
// Installs the dialogs of the highlighter and of the user tables (idempotent; the openers
// call it themselves).
void InstallaFinestreArchivio();
