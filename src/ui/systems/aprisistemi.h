// The main window's commands of the systems menu and palette.
#pragma once

#include <QString>

namespace AperturaSistemi {
// "Ge&stione Sistemi": a new empty manager window.
void gestione();
// "&Apri sistema...": asks a file and opens it in a new manager window.
void apri();
// A system file given on the command line.
void apriFile(const QString &percorso);
// "&Importa sistema da file di testo...": imports into a new system and saves it at once.
void importa();
// "Database &Matrici".
void database();
} // namespace AperturaSistemi
