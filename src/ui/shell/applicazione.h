// The program's start: data folder, settings, language file and the main window.
#pragma once

#include <memory>

class QLockFile;
class kvmain;

namespace Applicazione {

// How long the splash shows at least, in milliseconds.
inline constexpr int kSplashMinimo = 1500;

// A running copy of the program: the lock of the data folder and the main window.
struct Sessione
{
    Sessione();
    ~Sessione();

    std::unique_ptr<QLockFile> blocco;
    std::unique_ptr<kvmain> finestra;
};

// The start-up, once the application object exists: the checks of the data folder (a failed
// one shows its message and gives null), then the splash, shown while the shared tables, the
// main window, the archives, the user tables and the interface are prepared; it closes when
// they are ready and it has shown for splashMinimo ms; then the main window is shown.
[[nodiscard]] std::unique_ptr<Sessione> avvia(int splashMinimo);
// The end of a session after the message loop: the user tables and the archives released,
// then the main window, then the lock. True when the program asked to be started again.
bool chiudi(std::unique_ptr<Sessione> sessione);

// Runs the program; returns its exit code.
int esegui(int argc, char **argv);

} // namespace Applicazione
