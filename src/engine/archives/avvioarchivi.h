// Start-up and exit of the eight game archives: they are created in the order Lotto (read
// at once), SuperEnalotto, 10eLotto (derived from the Lotto), SiVinceTutto, VinciCasa,
// EuroJackpot, WinForLife, MillionDay, registered with Principale::ImpostaArchivio, owned
// here for the whole run and released at exit. An archive whose file is missing or
// damaged has shown its message and stays empty and usable.
#pragma once

#include <memory>

namespace Archivi {
class ArchivioBase;
}

namespace AvvioArchivi {

// A new archive of a game with a file of its own (every game but the 10eLotto, which is
// derived from the Lotto), its file read as at start-up; not registered.
[[nodiscard]] std::unique_ptr<Archivi::ArchivioBase> NuovoArchivio(int gioco);

// Creates and registers the eight archives (after the data folder is set). Calling it
// again releases the previous ones first.
void CreaArchivi();

// Unregisters and releases the archives (last created first); nothing is written.
void RilasciaArchivi();

} // namespace AvvioArchivi
