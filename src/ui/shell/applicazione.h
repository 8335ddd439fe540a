// The program's start: data folder, settings, language file and the main window.
#pragma once

namespace Applicazione {

// Runs the program; returns its exit code.
int esegui(int argc, char **argv);

} // namespace Applicazione
