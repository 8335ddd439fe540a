// The main window's background picture and the Sfondo submenu of the Options menu: the
// picture file chosen with "Carica sfondo...", shown while "Visualizza sfondo" is ticked.
// kvmain::DisegnaSfondo paints it (see kvmain.h).
#pragma once

class kvmain;

// Enables and connects "menucaricasf" and "sfondomenu" and repaints the background when the
// main window moves to a monitor of another size.
void InstallaSfondo(kvmain &finestra);
// "Carica sfondo...": chooses the picture, stores it ([app] for the program's folder),
// ticks "Visualizza sfondo" and paints it. False when cancelled.
bool CaricaSfondo(kvmain &finestra);
