// Connects the main window's settings, background and about items to their windows.
#pragma once

class kvmain;

// "&Configurazione..." (mnuopzioni(12)) and the toolbar button "config" open the settings
// dialog; "S&fondo" (menucaricasf, sfondomenu) load and switch the background picture;
// "&Informazioni su Cerulvane" (mnuhelp(12)) shows the about window.
void InstallaConfigurazione(kvmain &finestra);
